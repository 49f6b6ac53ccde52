#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Events/EventArgs.h"
#include "TalvoDB/Parameters/ParameterValue.h"

namespace tlv {

class ADocument;
class FailureMessage;

using ParameterSourceType = GUIDvalue;

/// Tells one source of parameters from every other of its document.
struct ParameterSourceKey {
    ParameterSourceType type;
    std::int64_t id = 0;

    bool operator==(const ParameterSourceKey&) const = default;
};

/// Anything whose parameters can be shown and edited: an element, a tool.
class IParameters {
public:
    virtual ~IParameters() = default;

    virtual ParameterSourceKey getSourceKey() const = 0;

    /// Appends to `parameters`.
    virtual Err listParameters(Arr<ElementId>* parameters) const = 0;
    /// Whether listing succeeds and names the parameter.
    virtual bool hasParameter(ElementId parameter) const;
    /// Sources that answer the same address, other than null, list the same parameters and let the same of them be
    /// modified; only one need be asked.
    virtual const void* sharedListKey() const { return nullptr; }

    virtual ParameterValue getParameterValue(ElementId parameter) const = 0;
    virtual Err setParameterValue(ElementId parameter, const ParameterValue& value) = 0;
    virtual bool isParameterModifiable(ElementId parameter) const = 0;
    /// `failure`, which may be null, receives the reason for a false answer.
    virtual bool isValidParameterValue(ElementId parameter, const ParameterValue& value,
                                       Owner<FailureMessage>* failure) const = 0;

    /// When several sources are set together, the first that can lead is offered the others that can, and is set last.
    virtual bool canLeadBatch() const { return false; }
    /// Called when the source becomes the leader, and again once it has been set.
    virtual void resetBatch() {}
    /// True when setting this source will set `other` too.
    virtual bool takeIntoBatch(IParameters& /*other*/) { return false; }
};

/// A source has changed one of its parameters.
class ParameterChangedEvent : public EventArgs {
    TLV_EVENT_CLASS(ParameterChangedEvent, EventArgs);

public:
    ParameterChangedEvent(const ADocument* ofDocument, ParameterSourceKey ofSource, ElementId changedParameter)
        : document(ofDocument), source(ofSource), parameter(changedParameter)
    {
    }

    const ADocument* document; ///< Null for a source that belongs to none.
    ParameterSourceKey source;
    ElementId parameter;
    /// Not only the value has changed, but also whether it may be edited.
    bool affectsEnabling = false;
};

} // namespace tlv

template <>
struct std::hash<tlv::ParameterSourceKey> {
    std::size_t operator()(const tlv::ParameterSourceKey& key) const noexcept
    {
        return static_cast<std::size_t>(key.id);
    }
};
