#include "PickEditor.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "ExternalInstances.h"
#include "SharedPickState.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/ExternalData/SubelementHelper.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {

namespace {

Arr<int> subelementsUnderCursor(const ExternalInstance& instance, const MouseEvent& event, const DBView& view,
                                const GView& gView)
{
    const ADocument& document = *view.getDocument();
    const ElementId id = instance.element.getId();
    const std::optional<XYZ> mirrored = instance.server.adjustLocalPointForMirroring(document, view, id, event.point);

    int x = event.x;
    int y = event.y;
    if (mirrored || event.has(MouseEvent::InOutputView)) {
        const XYZ page = gView.localToPage(mirrored.value_or(event.point));
        x = wholePixels(page.x);
        y = wholePixels(page.y);
    }
    return instance.server.pickPoint(document, view, instance.data, id, x, y, gView.getGlobalPickEps_NON_PERSPECTIVE());
}

bool hasGeometricCandidate(const Candidates& candidates, ElementId id)
{
    return std::ranges::any_of(candidates.all(), [id](const auto& listed) {
        const Cand* candidate = kindCast<Cand>(listed.get());
        return candidate && candidate->getPick().getElementId() == id;
    });
}

} // namespace

void PickEditor::updateExternalCandidates(const MouseEvent& event)
{
    Candidates& candidates = sharedCandidates();
    const auto allowed = [&](const Pick& pick) {
        return !m_pickFilter || m_pickFilter->allowPick(getADocument(), pick, event.point, getGView());
    };
    const auto addInstance = [&](const ExternalInstance& instance) {
        const Arr<int> hits = subelementsUnderCursor(instance, event, *getDBView(), *getGView());
        if (hits.empty())
            return;
        const auto add = [&](Pick pick) {
            candidates.addOrReplace(
                std::make_unique<NonGeometricPickCand>(std::move(pick), instance.server.getServerId()));
        };
        if (const Pick whole(instance.element.getId());
            !hasGeometricCandidate(candidates, whole.getElementId()) && allowed(whole))
            add(whole);

        // The filter's word on the first sub-element stands for all of them.
        const Owner<const SubelementHelper> helper = SubelementHelper::createHelper(&instance.element);
        if (!helper || !allowed(helper->getSubelementPick(hits.front())))
            return;
        for (const int index : hits)
            add(helper->getSubelementPick(index));
    };
    forEachPickableExternalInstance(*getDBView(), m_pickFilter, std::cref(addInstance));
}

void PickEditor::preHiliteExternalCandidate(const Pick& pick, OnOff onOff)
{
    const ADocument* document = getADocument();
    const Element* element = document ? document->getElement(pick.getElementId()) : nullptr;
    const auto data = element ? ExternalDataTypeManager::getExternalDataType(*element) : std::nullopt;
    IExternalDataTypeServer* server =
        data ? ExternalDataTypeManager::getExternalDataTypeServer(data->serverId) : nullptr;
    const Owner<const SubelementHelper> helper = server ? SubelementHelper::createHelper(element) : nullptr;
    const int index = helper ? helper->getSubelementIndex(pick) : SubelementHelper::noIndex;
    if (index != SubelementHelper::noIndex &&
        server->preselected(onOff == OnOff::On, *document, getDBView(), *data, element->getId(), index))
        ManageEditing::instance().refreshActiveView(document);
}

} // namespace tlv
