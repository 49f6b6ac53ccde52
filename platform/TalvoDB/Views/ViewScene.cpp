/*
 * Keeps a scene of element graphics for each view that was asked for one, and brings it up to date
 * when it is read. Changes only mark ids, or the whole scene, as stale; `of` then runs `update`,
 * which redraws the stale ids or rebuilds everything when the view's appearance differs. Pictures
 * and outlines are put together from blocks of neighbouring ids, so that a change makes only the
 * touched blocks anew. This rests on `noteChanged` being told of every lasting element whose entry
 * changes, or old pictures would stay.
 */
#include "ViewScene.h"

#include "Bedrock/Core/ScopedValue.h"
#include "DBView.h"
#include "DBViewSheet.h"
#include "Displacement.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/View/CutPicture.h"
#include "TalvoDB/Boxes/ModelClipBox.h"
#include "TalvoDB/DesignOptions/DesignOption.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "Viewer.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

constexpr GScene::Backdrop skyBackdrop{Color::rgb(0xc9d9e8), Color::rgb(0xf7f8f8)};
constexpr GScene::Backdrop deskBackdrop{Color::rgb(0xaeb4bb), Color::rgb(0xaeb4bb)};

/// The scenes of a document's views, as far as they have been asked for.
struct ViewScenes {
    HashMap<ElementId, std::shared_ptr<ViewScene>> byView;

    // Scenes are handed out as shared pointers and can outlive this map, so those still held are
    // told that what they show is out of date.
    ~ViewScenes()
    {
        for (const auto& [id, scene] : byView)
            scene->markAllChanged();
    }
};

// Heard before anyone else, who may well read a scene in answer to the same event.
constexpr ObserverId firstObserver{std::numeric_limits<int>::min()};

const Connection onElementsChanged = observe<const ElementsChangedEvent>(
    [](const ElementsChangedEvent& event) {
        if (auto* scenes = event.getDocument()->findService<ViewScenes>()) {
            for (const auto& [id, scene] : scenes->byView)
                scene->markChanged(event.ids);
        }
    },
    firstObserver);

bool isTransientId(ElementId id)
{
    return id.value() >= ElemTable::firstTransientId;
}

/// Large enough that a picture of the largest model has few blocks, small enough that a change makes little anew.
constexpr std::int64_t idsPerBlock = 256;

std::int64_t blockKeyOf(ElementId id)
{
    // The division drops the remainder, so the key is the lowest id of the block: 700 / 256 is 2,
    // which gives block 512 with the ids 512 to 767.
    return id.value() / idsPerBlock * idsPerBlock;
}

GRepPtr graphicsOf(const Element* element, const DBView& view)
{
    return element && view.admits(*element) ? element->createGraphics(view) : nullptr;
}

/// What may be drawn differently when another option is edited: the elements of the options, what annotates them,
/// and the groups of both.
void addWhatOptionsDecide(const ADocument& document, const Arr<ElementId>& options, IdSet& ids)
{
    const ElemTable& elements = document.elements();
    const auto addWithGroups = [&](ElementId id) {
        // Climbs from the element to its group and on to the groups around that, until a group id
        // finds no element.
        for (const Element* element = elements.find(id); element; element = elements.find(element->getGroupId()))
            ids.insert(element->getId());
    };
    for (const ElementId option : options) {
        for (const auto& inOption : elements.dependentsOf(option)) {
            addWithGroups(inOption.first);
            for (const auto& dependent : elements.dependentsOf(inOption.first))
                addWithGroups(dependent.first);
        }
    }
}

} // namespace

ViewScene::Appearance ViewScene::Appearance::of(const DBView& view)
{
    // Gathers what can alter the drawing of elements that have not changed themselves. A
    // difference in any of these makes `update` rebuild the scene, except for the active option,
    // which it handles by itself.
    return {view.getViewScale(),
            view.getPlanRange(),
            view.getHiddenCategories(),
            view.getShownDesignOptionId(),
            view.getDocument()->idsOf<DesignOption>(),
            DesignOptionMgr::of(*view.getDocument()).getActiveOption(),
            ViewSunStudy::currentStudy(view) ? ViewSunStudy::currentStudy(view)->getId() : ElementId(),
            ViewSunStudy::showsSunPath(view),
            view.isExplodedViewMode()};
}

void ViewScene::markChangedInAll(const ADocument& document, const Arr<ElementId>& ids)
{
    if (auto* scenes = document.findService<ViewScenes>()) {
        ChangedIds changed;
        changed.modified = ids;
        for (const auto& [id, scene] : scenes->byView)
            scene->markChanged(changed);
    }
}

std::shared_ptr<ViewScene> ViewScene::of(const DBView& view)
{
    // Held by reference, so that a new scene is stored in the map and found by the next call.
    std::shared_ptr<ViewScene>& slot = view.getDocument()->service<ViewScenes>().byView[view.getId()];
    if (!slot)
        slot = std::make_shared<ViewScene>(view);
    slot->update();
    return slot;
}

void ViewScene::markElementsChanged(const DBView& view, const std::optional<Arr<ElementId>>& ids)
{
    ADocument* document = view.getDocument();
    const auto* scenes = document->findService<ViewScenes>();
    // Without a map there is no end to compare with, so a blank iterator stands in and the test
    // below asks for the map first. A view without a scene is not given one here, as its first
    // reading draws everything anyway.
    const auto found = scenes ? scenes->byView.find(view.getId()) : decltype(scenes->byView.end()){};
    if (scenes && found != scenes->byView.end()) {
        if (ids)
            found->second->markChanged({.modified = *ids});
        else
            found->second->markAllChanged();
    }
    document->updateAllViews(ids ? ViewUpdate::Changed : ViewUpdate::Everything);
}

ViewScene::ViewScene(const DBView& view) : m_document(view.getDocument()), m_viewId(view.getId())
{
    setBackdrop(standardBackdrop(view.getViewType()));
}

GScene::Backdrop ViewScene::standardBackdrop(ViewType type)
{
    switch (type) {
    case ViewType::ThreeD:
        return skyBackdrop;
    case ViewType::Sheet:
        return deskBackdrop;
    default:
        return {};
    }
}

void ViewScene::resetBackdrops(const ADocument& document)
{
    for (const auto& [id, scene] : document.service<ViewScenes>().byView) {
        if (const DBView* view = scene ? scene->findView() : nullptr)
            scene->setBackdrop(standardBackdrop(view->getViewType()));
    }
}

const DBView* ViewScene::findView() const
{
    const ADocument* document = m_document.get();
    return document ? document->getElement<DBView>(m_viewId) : nullptr;
}

void ViewScene::markChanged(const ChangedIds& ids)
{
    // A scene that will be rebuilt as a whole needs no list of ids.
    if (m_allStale)
        return;
    if (const ADocument* document = m_document.get())
        markDisplacedChanged(*document, ids);
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        m_stale.insert(*list);
        // One lasting id is enough to make the viewports stale. An empty list does not, since
        // `all_of` holds for it.
        m_viewportsStale |= !std::all_of(list->begin(), list->end(), isTransientId);
    }
    // A scene that nobody reads must not collect ids for ever.
    if (m_stale.size() > 2 * m_document.get()->elements().size())
        markAllChanged();
}

ViewScene::WorksetsLeftOut ViewScene::WorksetsLeftOut::of(const ADocument& document)
{
    const Worksets* worksets = document.findService<Worksets>();
    return {document.isWorksharingEnabled(), worksets ? worksets->closingRevision() : 0};
}

void ViewScene::update()
{
    // Should drawing an element lead back to this scene, the inner call returns at once and leaves
    // the work to the outer one.
    if (m_updating)
        return;
    if (const ADocument* document = m_document.get()) {
        const WorksetsLeftOut leftOut = WorksetsLeftOut::of(*document);
        // Stores the new state and compares the old one with it. A difference here can change what
        // is drawn without any element id being marked.
        if (std::exchange(m_worksetsLeftOut, leftOut) != leftOut)
            m_allStale = true;
    }
    if (!m_allStale && m_stale.empty())
        return;
    const ScopedValue updating(m_updating, true);
    const DBView* view = findView();
    // Taken out before anything is drawn, so that ids marked during the redrawing wait for the
    // next update and do not alter the set that is being walked.
    IdSet stale = std::exchange(m_stale, {});
    const bool viewportsStale = std::exchange(m_viewportsStale, false);

    if (m_allStale || !view)
        return rebuild(view);
    const Appearance appearance = Appearance::of(*view);
    // The active option is copied into the kept appearance before the comparison below. Switching
    // options therefore adds only the elements that options decide to the stale ones, where a
    // plain comparison would rebuild the whole scene.
    if (std::exchange(m_appearance.activeOption, appearance.activeOption) != appearance.activeOption)
        addWhatOptionsDecide(*view->getDocument(), appearance.options, stale);
    if (appearance != m_appearance)
        return rebuild(view);

    for (const ElementId id : stale)
        redraw(*view, id);
    updateSunlight(*view);
    // A viewport can look different although only elements of the view in it have changed, so
    // every viewport of the sheet is drawn again.
    if (const auto* sheet = kindCast<DBViewSheet>(view); sheet && viewportsStale) {
        for (const ElementId id : sheet->getViewportIds())
            redraw(*view, id);
    }
}

/// A set that changes moves what it displaces, and what it displaced before, of which only the scene knows.
void ViewScene::markDisplacedChanged(const ADocument& document, const ChangedIds& ids)
{
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified, &ids.deleted}) {
        for (const ElementId id : *list) {
            const auto* set = document.getElement<DisplacementElement>(id);
            if (set && set->getOwnerDBViewId() == m_viewId) {
                for (const ElementId displaced : set->getDisplacedElementIdsFromAllChildren())
                    m_stale.insert(displaced);
            }
            // A deleted set can no longer be asked, and a changed one names only its present
            // elements. If a set displaced 4 and 5 and now displaces 5 and 6, the lookup above
            // marks 5 and 6, and this one adds 4.
            if (const auto drawn = m_displacedBySet.find(id); drawn != m_displacedBySet.end()) {
                for (const ElementId displaced : drawn->second)
                    m_stale.insert(displaced);
            }
        }
    }
}

// Returns the graphics as they are, or wrapped in a shifted instance when a set displaces the
// element in an exploded view. On the way it keeps `m_displacedBySet` in step with what is drawn,
// each element under one set at most.
GRepPtr ViewScene::graphicsAtItsPlace(const DBView& view, ElementId id, GRepPtr rep)
{
    const ElementId set =
        rep && view.isExplodedViewMode() ? DisplacementElement::getDisplacementElementId(view, id) : ElementId();
    for (auto drawn = m_displacedBySet.begin(); drawn != m_displacedBySet.end(); ++drawn) {
        // Takes the element out of a set that it no longer belongs to. Erasing an emptied set ends
        // the iterator's life, so the loop must stop there; it may, as no other set lists the
        // element.
        if (drawn->first != set && drawn->second.erase(id) && drawn->second.empty()) {
            m_displacedBySet.erase(drawn);
            break;
        }
    }
    if (!set.isValid())
        return rep;
    const XYZ offset = DisplacementElement::getDisplacementInView(view, id);
    // Recorded before the offset is tested: an element that is not shifted now must still be
    // redrawn when its set changes.
    m_displacedBySet[set].insert(id);
    if (offset.length() < lengthTolerance)
        return rep;
    // The wrapper is a new element, so the listed flags are set on it again; otherwise they would
    // be found only on the graphics inside.
    auto moved = std::make_shared<GElement>(rep->getObjectType());
    for (const GRepFlag flag :
         {GRepFlag::Underlay, GRepFlag::HasComponents, GRepFlag::IsComponent, GRepFlag::Framed, GRepFlag::Symbol}) {
        if (rep->hasRepFlag(flag))
            moved->setRepFlag(flag);
    }
    moved->add<GInstance>(rep, Trf::translation(offset));
    return moved;
}

void ViewScene::redraw(const DBView& view, ElementId id)
{
    GRepPtr rep = graphicsAtItsPlace(view, id, graphicsOf(view.linked(id), view));
    // Must come before the entry is replaced: `find` still gives the old one, so an element that
    // loses its graphics is noted too. Transient ids belong to no block and are passed over.
    if (!isTransientId(id) && (rep || find(id)))
        noteChanged(id);
    // The planes come from the clip box and the view's viewer. The remembered id is compared as
    // well, since a box that was deleted can no longer be looked up.
    if (id == m_clipBoxId || view.linked<ModelClipBox>(id) || id == m_viewId ||
        (view.getViewer() && id == view.getViewer()->getId()))
        updateClipPlanes(view);
    set(id, std::move(rep));
}

void ViewScene::rebuild(const DBView* view)
{
    // Cleared before the drawing starts, so that a mark set meanwhile lasts until the next update.
    m_allStale = false;
    // Set before `updateClipPlanes` runs, whose calls to `noteChanged` would otherwise list ids
    // for blocks that are about to be regrouped from all entries.
    m_blocksAreStale = true;
    m_blocks.clear();
    m_changedByBlock.clear();
    forgetCutPieces();
    forgetSummaries();
    m_appearance = view ? Appearance::of(*view) : Appearance{};
    if (!view)
        return reset();
    updateClipPlanes(*view);
    updateSunlight(*view);

    const ElemTable& elements = view->getDocument()->elements();
    // A model view may show any element, the other kinds only what they own. The view's own id is
    // added in either case; should it be there twice, the later drawing replaces the earlier one.
    Arr<ElementId> candidates = isModelViewType(view->getViewType()) ? elements.all() : elements.ownedByView(m_viewId);
    candidates.push_back(m_viewId);

    m_displacedBySet.clear();
    Entries entries(candidates.size());
    for (const ElementId id : candidates) {
        GRepPtr rep = graphicsAtItsPlace(*view, id, graphicsOf(elements.find(id), *view));
        if (const Outline outline = rep ? rep->outline() : Outline{}; !outline.isEmpty())
            entries[id] = {std::move(rep)};
    }
    reset(std::move(entries));
}

void ViewScene::updateClipPlanes(const DBView& view)
{
    const ModelClipBox* box = ModelClipBox::findIn(view);
    // The kept pieces were cut by the old planes, so they go even when the box is still the same
    // element.
    forgetCutPieces();
    // The clip box is left out of the pictures.
    if (const ElementId clipBox = box ? box->getId() : ElementId(); clipBox != m_clipBoxId) {
        // Both boxes are noted: the old one may come back into the pictures, and the new one has
        // to leave them.
        for (const ElementId id : {m_clipBoxId, clipBox}) {
            if (id.isValid())
                noteChanged(id);
        }
        m_clipBoxId = clipBox;
    }
    Arr<Plane> planes = box ? box->getClipPlanes() : Arr<Plane>();
    if (const Viewer* viewer = view.getViewer()) {
        const Arr<Plane> depth = viewer->getDepthClipPlanes();
        planes.insert(planes.end(), depth.begin(), depth.end());
    }
    setClipPlanes(std::move(planes));
}

void ViewScene::updateSunlight(const DBView& view)
{
    const SunAndShadowSettings* study = ViewSunStudy::currentStudy(view);
    // Default sunlight is set here, so that the last study's light does not remain when the
    // shadows are switched off.
    if (!study || !ViewSunStudy::castsShadows(view))
        return setSunlight({});
    const SunPosition sun = study->getSunPosition();
    const double maximum = SunAndShadowSettings::maxIntensity;
    // A sun at or below the horizon casts no shadows. The intensities are turned into fractions of
    // the greatest one.
    setSunlight({.castsShadows = sun.altitude > 0,
                 .towardsSun = towardsSun(sun),
                 .sunlight = float(study->getSunlightIntensity() / maximum),
                 .shadow = float(study->getShadowsIntensity() / maximum)});
}

void ViewScene::noteChanged(ElementId id)
{
    // While all blocks wait to be regrouped, `updateBlocks` will read the ids from the entries,
    // and a list of changes would be of no use.
    if (!m_blocksAreStale)
        m_changedByBlock[blockKeyOf(id)].push_back(id);
    m_cutPieces.erase(id);
    forgetSummaries();
}

void ViewScene::forgetSummaries()
{
    // These span all blocks, so a single changed element outdates them. The blocks themselves are
    // replaced later, in `updateBlocks`.
    m_picture = m_cutPicture = nullptr;
    m_outlineFrame.reset();
}

void ViewScene::forgetCutPieces()
{
    m_cutPieces.clear();
    m_cutPicture = nullptr;
    // The uncut pictures of the blocks stay, as neither camera nor clip planes have a part in
    // them.
    for (auto& [key, block] : m_blocks)
        block.cut = nullptr;
}

void ViewScene::updateBlocks()
{
    // After a rebuild all lasting ids are grouped from the entries. They are sorted first, so each
    // block lists its ids in ascending order, as the merging below does too.
    if (std::exchange(m_blocksAreStale, false)) {
        Arr<ElementId> ids;
        ids.reserve(entries().size());
        for (const auto& [id, entry] : entries()) {
            if (!isTransientId(id))
                ids.push_back(id);
        }
        std::ranges::sort(ids);
        for (const ElementId id : ids)
            m_blocks[blockKeyOf(id)].ids.push_back(id);
        return;
    }
    // Merges the changed ids into their block, then drops doubles and ids without an entry. A
    // block of 3 and 5 with the changes 5 and 9, where 5 has lost its graphics, ends as 3 and 9.
    for (auto& [key, changed] : std::exchange(m_changedByBlock, {})) {
        Arr<ElementId> ids = std::move(m_blocks[key].ids);
        ids.insert(ids.end(), changed.begin(), changed.end());
        std::ranges::sort(ids);
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        std::erase_if(ids, [this](ElementId id) { return !find(id); });
        // An empty block is removed; any other is replaced by one that has only its ids, so its
        // pictures and outline are made anew when next needed.
        if (ids.empty())
            m_blocks.erase(key);
        else
            m_blocks[key] = Block{std::move(ids)};
    }
}

/// The graphics of the block's elements that a picture shows, which `graphics` makes of their entries.
template <class Graphics>
GPictureBlockPtr ViewScene::pictureBlock(std::int64_t key, const Block& block, Graphics graphics) const
{
    auto made = std::make_shared<GPictureBlock>(key);
    for (const ElementId id : block.ids) {
        // Read without a test for null, which relies on `updateBlocks` having run since the last
        // change: it leaves only ids that have an entry.
        const GSceneEntry& entry = *find(id);
        if (id == m_clipBoxId || entry.rep->hasFlag(GNodeFlag::HighlightOnly))
            continue;
        if (GNodePtr shown = graphics(id, entry))
            made->add(id, std::move(shown));
    }
    return made;
}

const Outline& ViewScene::outlineIn(const Trf& frame)
{
    // The outline is kept at two levels, for the scene and for each block, each with the frame it
    // was measured in. After one element changes, the same frame costs a new measurement of that
    // element's block only.
    if (m_outlineFrame != frame) {
        updateBlocks();
        m_outlineFrame = frame;
        m_outline = {};
        const Trf toFrame = frame.inverse();
        for (auto& [key, block] : m_blocks) {
            if (block.outlineFrame != frame) {
                block.outlineFrame = frame;
                block.outline = {};
                for (const ElementId id : block.ids)
                    block.outline.add(find(id)->outline().transformed(toFrame));
            }
            m_outline.add(block.outline);
        }
    }
    // The reference is to a member, which a later call with another frame overwrites.
    return m_outline;
}

GNodePtr ViewScene::picture(const Camera& camera)
{
    const GNodePtr cut = pictureCutFor(camera);
    // The cut picture lies in the camera's frame, so an instance carries it back into the model's.
    // The whole picture is there already.
    return cut ? std::make_shared<GInstance>(cut, camera.frame()) : wholePicture();
}

Outline ViewScene::pictureOutline(const Camera& camera)
{
    const GNodePtr cut = pictureCutFor(camera);
    return cut ? cut->outline() : outlineIn(camera.frame());
}

GNodePtr ViewScene::pictureCutFor(const Camera& camera)
{
    // With nothing to cut, null sends the callers to the whole picture, which does not depend on
    // the camera and so survives its moves.
    if (!camera.crop && !camera.perspective && clipPlanes().empty())
        return nullptr;
    // Pieces are kept for one camera at a time; any difference in it drops them all.
    if (std::exchange(m_cutCamera, camera) != camera)
        forgetCutPieces();
    if (!m_cutPicture) {
        updateBlocks();
        Arr<GPictureBlockPtr> blocks;
        for (auto& [key, block] : m_blocks) {
            if (!block.cut) {
                block.cut = pictureBlock(key, block, [&](ElementId id, const GSceneEntry& entry) {
                    // Pieces are kept by element besides the blocks. When one element of a block
                    // changes, `noteChanged` erases its piece alone, and the new block takes the
                    // others as they are.
                    GNodePtr& piece = m_cutPieces[id];
                    if (!piece)
                        piece = cutPicture(*entry.rep, camera, clipPlanes());
                    return piece;
                });
            }
            blocks.push_back(block.cut);
        }
        m_cutPicture = std::make_shared<GViewPicture>(std::move(blocks));
    }
    return m_cutPicture;
}

GNodePtr ViewScene::wholePicture()
{
    if (!m_picture) {
        updateBlocks();
        Arr<GPictureBlockPtr> blocks;
        for (auto& [key, block] : m_blocks) {
            // Blocks that no change has touched still have their picture and go into the new one
            // unaltered.
            if (!block.whole)
                block.whole = pictureBlock(key, block, [](ElementId, const GSceneEntry& entry) { return entry.rep; });
            blocks.push_back(block.whole);
        }
        m_picture = std::make_shared<GViewPicture>(std::move(blocks));
    }
    return m_picture;
}

} // namespace tlv
