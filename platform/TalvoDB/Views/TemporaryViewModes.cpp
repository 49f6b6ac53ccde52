/*
 * Switches a view's temporary modes and tells which of them are on. Three modes are facts kept on
 * the view itself, while hiding and isolating live in a map that the document holds, keyed by view
 * id. An entry in that map is what makes the hide and isolate mode active. Since the map is no
 * field of the view, the methods that change it also tell the view's scene which elements to draw
 * anew.
 */
#include "TemporaryViewModes.h"

#include "Bedrock/Resources/ResourceId.h"
#include "DBView.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "ViewScene.h"

namespace tlv {
namespace {

struct TempViewModeRow {
    TemporaryViewMode mode;
    const char* name;
};

// The order of the rows becomes the order of `getAllTempViewModes` and so of the active modes. A
// mode without a row would be missing from both and have an empty name.
constexpr TempViewModeRow tempViewModeRows[] = {
    {TemporaryViewMode::TemporaryHideIsolate, "String_Talvo_TVMTemporaryHideIsolate"},
    {TemporaryViewMode::RevealConstraints, "String_Talvo_TVMRevealConstraints"},
    {TemporaryViewMode::WorksharingDisplay, "String_Talvo_TVMWorksharingDisplay"},
    {TemporaryViewMode::PreviewFamilyVisibility, "String_Talvo_TVMPreviewFamilyVisibility"},
};

/// The temporary hiding of every view of a document that has some.
struct TemporaryVisibilities {
    HashMap<ElementId, TemporaryVisibility> byView;
};

} // namespace

const Arr<TemporaryViewMode>& getAllTempViewModes()
{
    // Filled on the first call and kept, so the reference that is returned stays valid for later
    // callers.
    static const Arr<TemporaryViewMode> modes = [] {
        Arr<TemporaryViewMode> all;
        for (const TempViewModeRow& row : tempViewModeRows)
            all.push_back(row.mode);
        return all;
    }();
    return modes;
}

AString getNameForTempViewMode(TemporaryViewMode mode, const DBView*)
{
    for (const TempViewModeRow& row : tempViewModeRows) {
        if (row.mode == mode)
            return AString::loadString(ResourceId(row.name));
    }
    return {};
}

PreviewFamilyVisibilityMode TemporaryViewModes::getPreviewFamilyVisibility() const
{
    return m_view.fact(previewFamilyVisibility);
}

void TemporaryViewModes::setPreviewFamilyVisibility(PreviewFamilyVisibilityMode mode)
{
    m_view.setFact(previewFamilyVisibility, mode);
}

bool DBView::canUseTemporaryVisibilityModes() const
{
    return isModelViewType(m_viewType) || m_viewType == ViewType::Drafting;
}

bool DBView::isInTemporaryViewMode(TemporaryViewMode mode) const
{
    switch (mode) {
    case TemporaryViewMode::TemporaryHideIsolate:
        // The mode is on as long as the map has an entry for the view, whatever the entry holds.
        return getTemporaryVisibility() != nullptr;
    case TemporaryViewMode::RevealConstraints:
        return getRevealConstraintsMode();
    case TemporaryViewMode::WorksharingDisplay:
        return fact(worksharingDisplayMode) != WorksharingDisplayMode::Off;
    case TemporaryViewMode::PreviewFamilyVisibility:
        return fact(previewFamilyVisibility) != PreviewFamilyVisibilityMode::Off;
    }
    return false;
}

Arr<TemporaryViewMode> DBView::getActiveTempViewModes() const
{
    Arr<TemporaryViewMode> active;
    for (const TemporaryViewMode mode : getAllTempViewModes()) {
        if (isInTemporaryViewMode(mode))
            active.push_back(mode);
    }
    return active;
}

void DBView::disableTemporaryViewMode(TemporaryViewMode mode)
{
    switch (mode) {
    case TemporaryViewMode::TemporaryHideIsolate:
        return resetTemporaryHideIsolate();
    case TemporaryViewMode::RevealConstraints:
        return setRevealConstraintsMode(false);
    case TemporaryViewMode::WorksharingDisplay:
        return setFact(worksharingDisplayMode, WorksharingDisplayMode::Off);
    case TemporaryViewMode::PreviewFamilyVisibility:
        return setFact(previewFamilyVisibility, PreviewFamilyVisibilityMode::Off);
    }
}

std::optional<TemporaryViewModes> DBView::getTemporaryViewModes()
{
    if (!canUseTemporaryVisibilityModes())
        return std::nullopt;
    return TemporaryViewModes(*this);
}

bool DBView::getRevealConstraintsMode() const
{
    return fact(revealConstraintsMode);
}

void DBView::setRevealConstraintsMode(bool on)
{
    setFact(revealConstraintsMode, on);
}

const TemporaryVisibility* DBView::getTemporaryVisibility() const
{
    // A view that is in no document counts as hiding nothing.
    const auto* all = getDocument() ? getDocument()->findService<TemporaryVisibilities>() : nullptr;
    if (!all)
        return nullptr;
    const auto found = all->byView.find(getId());
    // The pointer leads into the map, so it must not be kept across `resetTemporaryHideIsolate`,
    // which erases the entry.
    return found == all->byView.end() ? nullptr : &found->second;
}

bool DBView::isElementTemporarilyHidden(ElementId element) const
{
    const TemporaryVisibility* temporary = getTemporaryVisibility();
    return temporary && temporary->hides(element);
}

void DBView::hideElementTemporary(ElementId element)
{
    hideElementsTemporary({element});
}

void DBView::hideElementsTemporary(const Arr<ElementId>& elements)
{
    // Must come before the map is touched: the subscript below makes an entry where there is none,
    // which would switch the mode on with nothing hidden.
    if (elements.empty())
        return;
    TemporaryVisibility& temporary = getDocument()->service<TemporaryVisibilities>().byView[getId()];
    Arr<ElementId> changed;
    for (const ElementId id : elements) {
        // Asked before the insertion, after which every id would count as hidden. Only ids that
        // were still shown are redrawn: given 5, 7 and 5 again, with 7 hidden already, `changed`
        // holds a single 5.
        const bool shown = !temporary.hides(id);
        temporary.hidden.insert(id);
        if (shown)
            changed.push_back(id);
    }
    ViewScene::markElementsChanged(*this, changed);
}

void DBView::isolateElementsTemporary(const Set<ElementId>& elements)
{
    TemporaryVisibility& temporary = getDocument()->service<TemporaryVisibilities>().byView[getId()];
    // Replaces an earlier isolated set but leaves `hidden` alone, so an element that is both
    // hidden and isolated stays hidden. What disappears is everything outside the set, which is
    // why the whole scene is marked below instead of a list.
    temporary.isolated = elements;
    ViewScene::markElementsChanged(*this, std::nullopt);
}

void DBView::resetTemporaryHideIsolate()
{
    auto* all = getDocument()->findService<TemporaryVisibilities>();
    if (!all || !all->byView.contains(getId()))
        return;
    // The sets are moved out before the entry goes, as they are still needed to tell what to
    // redraw. The scene is told afterwards, when the mode is already off.
    const TemporaryVisibility was = std::move(all->byView.at(getId()));
    all->byView.erase(getId());
    // Isolation also hid elements that neither set lists, so their ids are not at hand and
    // everything is redrawn. Without it, the hidden ids are the full list.
    if (was.isolated)
        return ViewScene::markElementsChanged(*this, std::nullopt);
    ViewScene::markElementsChanged(*this, Arr<ElementId>(was.hidden.begin(), was.hidden.end()));
}

void DBView::refreshTemporaryVisibility()
{
    getDocument()->updateAllViews(ViewUpdate::Everything);
}

} // namespace tlv
