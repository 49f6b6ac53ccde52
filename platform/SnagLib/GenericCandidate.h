#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Objects/AObject.h"
#include "DrawKernel/Picks/GPick.h"
#include "DrawKernel/Picks/Pick.h"

#include <span>

namespace tlv {

class AString;
class Element;

/// Something that the user could mean by pointing where the cursor is.
class GenericCandidate : public AObject {
    TLV_RUNTIME_CLASS(GenericCandidate, AObject);

public:
    virtual bool isEqual(const GenericCandidate& other) const = 0;
    virtual Owner<GenericCandidate> copyGenericCandidate() const = 0;
    /// Appends a short description. Without one the candidate stands in journals under its class name alone.
    virtual AString& appendDebugStr(AString* text) const { return *text; }
    /// What is highlighted for the candidate.
    virtual std::span<const Pick> picks() const { return {}; }

    /// Writes the candidate into the journal, or checks it against the one that the journal being played holds here.
    void matchCandidate() const;
};

/// A candidate that stands for one pick.
class SinglePickCand : public GenericCandidate {
    TLV_RUNTIME_CLASS(SinglePickCand, GenericCandidate);

public:
    const Pick& getPick() const { return m_pick; }

    bool isEqual(const GenericCandidate& other) const override;
    AString& appendDebugStr(AString* text) const override;
    std::span<const Pick> picks() const override { return {&m_pick, 1}; }

protected:
    explicit SinglePickCand(Pick pick) : m_pick(std::move(pick)) {}

private:
    Pick m_pick;
};

/// Graphics that the picker found: an element, a piece of its geometry, or a control.
class Cand final : public SinglePickCand {
    TLV_RUNTIME_CLASS(Cand, SinglePickCand);

public:
    static constexpr int unclassified = 9999;

    Cand(Pick pick, GPick gpick) : SinglePickCand(std::move(pick)), m_gpick(std::move(gpick)) {}

    const GPick& getGPick() const { return m_gpick; }
    const GNode* getLastGNode() const { return m_gpick.getLastNode(); }
    bool isControl() const { return m_gpick.isControl(); }

    bool isEqual(const GenericCandidate& other) const override;
    Owner<GenericCandidate> copyGenericCandidate() const override { return std::make_unique<Cand>(*this); }
    AString& appendDebugStr(AString* text) const override;

    /// Lower ranks are offered first.
    int classifierRank = unclassified;
    int elementRank = 0;

private:
    GPick m_gpick;
};

/// A pick that an external data server reported, on graphics which the picker cannot see.
class NonGeometricPickCand final : public SinglePickCand {
    TLV_RUNTIME_CLASS(NonGeometricPickCand, SinglePickCand);

public:
    NonGeometricPickCand(Pick pick, const GUIDvalue& serverId) : SinglePickCand(std::move(pick)), m_serverId(serverId)
    {
    }

    const GUIDvalue& getServerId() const { return m_serverId; }
    Owner<GenericCandidate> copyGenericCandidate() const override;

private:
    GUIDvalue m_serverId;
};

/// Several picks that are offered as one.
class MultiPickCand : public GenericCandidate {
    TLV_RUNTIME_CLASS(MultiPickCand, GenericCandidate);

public:
    explicit MultiPickCand(Arr<Pick> picks) : m_picks(std::move(picks)) {}

    /// What the status bar says of the candidate.
    virtual AString getPrompt() const;

    /// The order of the picks does not matter.
    bool isEqual(const GenericCandidate& other) const override;
    Owner<GenericCandidate> copyGenericCandidate() const override { return std::make_unique<MultiPickCand>(*this); }
    AString& appendDebugStr(AString* text) const override;
    std::span<const Pick> picks() const override { return m_picks; }

private:
    Arr<Pick> m_picks;
};

/// Elements that are joined end to end.
class PickChainCand final : public MultiPickCand {
    TLV_RUNTIME_CLASS(PickChainCand, MultiPickCand);

public:
    using MultiPickCand::MultiPickCand;

    AString getPrompt() const override;
    Owner<GenericCandidate> copyGenericCandidate() const override { return std::make_unique<PickChainCand>(*this); }
};

/// Lets a tool say which candidates it would rather have.
class PickClassifier {
public:
    virtual ~PickClassifier() = default;
    /// Lower is better.
    virtual int classify(const Pick& pick, const Element& element) const = 0;
};

} // namespace tlv
