#include "ADocument.h"

#include "TalvoDB/Worksharing/CentralModelLocation.h"

#include "DocumentEvents.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Debug/ExpansionData.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Resources/ExternalResourceErrorAppInfo.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Warnings/ADocWarnings.h"

#include <algorithm>

namespace tlv {

ADocument::ADocument(DocumentKind kind) : m_elements(*this), m_undoMgr(std::make_unique<UndoMgr>(*this)), m_kind(kind)
{
}

ADocument::~ADocument()
{
    // A service may use the others as it ends, so each leaves the list before it is destroyed.
    while (!m_services.empty()) {
        const auto newest = std::move(m_services.back());
        m_services.pop_back();
    }
}

void* ADocument::findService(std::type_index type) const
{
    const auto entry = std::ranges::find(m_services, type, [](const auto& service) { return service.first; });
    return entry == m_services.end() ? nullptr : entry->second.get();
}

const CategoryTable& ADocument::getCategoryTable() const
{
    return CategoryTable::builtIn();
}

bool ADocument::isModifiable() const
{
    return m_undoMgr->isaTransactionPending() && !m_readOnly && !m_changesForbiddenBy;
}

bool ADocument::isModified() const
{
    return m_undoMgr->isModified();
}

Err ADocument::regenerate(const RegenerateOptions& options)
{
    if (m_regenSteps.isRestricted())
        return Err::Success;
    RegenCounter::noteRegeneration();
    return m_regenSteps.run(*this, options);
}

void ADocument::postFailure(const FailureMessage& failure)
{
    m_undoMgr->post(failure);
}

void ADocument::postError(const FailureMessage& failure)
{
    FailureMessage error = failure;
    error.setSeverity(FailureSeverity::Error);
    postFailure(error);
}

Arr<ElementId> ADocument::getAllDBViews() const
{
    return idsOf<DBView>();
}

Arr<ElementId> ADocument::getOpenDBViews() const
{
    Arr<ElementId> views;
    for (ElementId view : m_windowViews) {
        if (isElementValid(view) && std::ranges::find(views, view) == views.end())
            views.push_back(view);
    }
    return views;
}

void ADocument::viewOpened(ElementId view)
{
    m_windowViews.push_back(view);
}

void ADocument::viewClosed(ElementId view)
{
    if (const auto window = std::ranges::find(m_windowViews, view); window != m_windowViews.end())
        m_windowViews.erase(window);
}

void ADocument::updateAllViews(ViewUpdate update)
{
    ViewsOutdatedEvent(this, update).raise();
}

void ADocument::updateToolbarAndMenu()
{
    CommandStateOutdatedEvent(this).raise();
}

void ADocument::setSavePath(ModelPath path)
{
    m_savePath = std::move(path);
}

AString ADocument::getTitleForDisplay() const
{
    return m_savePath.isEmpty() ? m_untitledName : m_savePath.getModelName();
}

AString ADocument::getTitleNoExtension() const
{
    return m_savePath.isEmpty() ? m_untitledName : m_savePath.getModelNameWithoutExtension();
}

bool ADocument::isWorksharingEnabled() const
{
    return fact(worksharingEnabled);
}

ModelPath ADocument::getWorksharingCentralModelPath() const
{
    const CentralModelLocation* location = findService<CentralModelLocation>();
    return location && location->centralPath ? location->centralPath() : ModelPath();
}

bool ADocument::hasServerBasedCentral() const
{
    const ModelPath central = getWorksharingCentralModelPath();
    return !central.isEmpty() && !central.isFilePath();
}

bool ADocument::isLinked() const
{
    return fact(documentIsLinked);
}

void ADocument::visitFields(FieldVisitor& visit)
{
    visit("kind", m_kind, DocumentKind::FamilyTemplate);
    visit("units", m_unitSystem, UnitSystem::Imperial);
    visit("activeView", m_activeViewId);
    visit("facts", m_facts);
    if (visit.since(ModelFormat::v2))
        ADocWarnings::of(*this).visitFields(visit);
    if (visit.since(ModelFormat::v3))
        ExternalResourceErrorAppInfo::of(*this).visitFields(visit);
}

} // namespace tlv
