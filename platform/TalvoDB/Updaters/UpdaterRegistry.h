#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class ADocument;
struct ChangedIds;

/// Which changes of an element wake an updater.
class ChangeType {
public:
    enum class Kind { Any, Addition, Modification };

    explicit ChangeType(Kind kind = Kind::Any) : m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

/// Which elements an updater watches.
class ElementFilter {
public:
    virtual ~ElementFilter() = default;
    virtual bool passesFilter(const ADocument& document, ElementId id) const = 0;
    virtual Owner<ElementFilter> clone() const = 0;
};

/// The elements of one category.
class ElementCategoryFilter final : public ElementFilter {
public:
    explicit ElementCategoryFilter(ElementId category) : m_category(category) {}

    bool passesFilter(const ADocument& document, ElementId id) const override;
    Owner<ElementFilter> clone() const override { return std::make_unique<ElementCategoryFilter>(*this); }

private:
    ElementId m_category;
};

using UpdaterId = int;
/// The lower runs first.
using ChangePriority = int;

/// What an updater is told when elements that it watches changed in the commit that is under way.
struct UpdaterData {
    ADocument& document;
    Arr<ElementId> added;
    Arr<ElementId> modified;
};

/// Code that follows changes of the model within the commit that makes them.
class IUpdater : public ReferenceableClass {
public:
    virtual ~IUpdater() = default;
    virtual void execute_(const UpdaterData& data) = 0;
    virtual UpdaterId getUpdaterId_() const = 0;
    virtual ChangePriority getChangePriority_() const = 0;
    virtual AString getUpdaterName_() const = 0;
    virtual AString getAdditionalInformation_() const = 0;
};

/// An updater for tests: it writes its number and the changed ids to the journal, and changes nothing.
class TestUpdater final : public IUpdater {
public:
    TestUpdater(int number, ChangePriority priority) : m_number(number), m_priority(priority) {}

    void execute_(const UpdaterData& data) override;
    UpdaterId getUpdaterId_() const override { return m_number; }
    ChangePriority getChangePriority_() const override { return m_priority; }
    AString getUpdaterName_() const override;
    AString getAdditionalInformation_() const override { return {}; }

private:
    int m_number;
    ChangePriority m_priority;
};

/// The updaters of each document and what wakes them. Each commit hands them the elements that it added or changed
/// and that one of their triggers matches, in the order of their priority; what they see is the change, never the
/// whole model.
namespace UpdaterRegistry {

/// Takes the updater over. False, leaving it with the caller, for a null document or an id that is taken.
bool registerUpdater(Owner<IUpdater>& updater, const ADocument* document);
/// False when the document has no updater of that id.
bool addTrigger(UpdaterId updater, const ADocument* document, const ElementFilter* filter, const ChangeType* change);

/// Called by the commit, before it regenerates.
void runUpdaters(ADocument& document, const ChangedIds& changed);

} // namespace UpdaterRegistry
} // namespace tlv
