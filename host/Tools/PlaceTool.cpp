// The Place Component command: puts free-standing instances of an existing type on a level.

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GInstance.h"
#include "DrawKernel/Nodes/GRep.h"
#include "ModelTool.h"
#include "ShellMFC/Editing/Editor.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/GPicker.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Floor.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Creation/Dummy.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Elements/CreateSimilar.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Dialog/MultiAnythingDBar.h"
#include "TalvoUI/Editors/Creation/DummyElemUtil.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

namespace tlv {
namespace {

const AString placeTransactionName = registerTransaction("PlaceTool");

/// Doors and windows are left out: they need a wall.
Arr<ElementId> placeableTypes(const ADocument& document)
{
    Arr<ElementId> types = document.idsOf<FamilySymbol>();
    std::erase_if(types, [&](ElementId id) { return document.getElement<FamilySymbol>(id)->getShape().isOpening(); });
    return types;
}

/// Offers the types, and whether to place more than one.
class PlaceBar final : public MultiAnythingDBar {
public:
    PlaceBar(const ADocument& document, ElementId preferredType)
        : MultiAnythingDBar(ResourceId("Dialog_Talvo_PlaceTool"), multipleBox, nullptr, false),
          m_document(document),
          m_types(placeableTypes(document)),
          m_preferredType(preferredType)
    {
    }

    /// Null when it has been deleted meanwhile.
    const FamilySymbol* type() const
    {
        // A negative index becomes a huge unsigned number, so this one comparison covers both no
        // choice and an index past the end.
        const auto position = static_cast<std::size_t>(control(typeList).currentIndex());
        return position < m_types.size() ? m_document.getElement<FamilySymbol>(m_types[position]) : nullptr;
    }

private:
    static constexpr ControlId typeList = 1;
    static constexpr ControlId multipleBox = 2;

    void onInitDialog() override
    {
        MultiAnythingDBar::onInitDialog();
        DialogControl list = control(typeList);
        // Items are added in the order of `m_types`, because `type` uses the list position as an
        // index into it. Sorting the list or skipping a type here would place the wrong one.
        for (const ElementId id : m_types) {
            const auto& symbol = *m_document.getElement<FamilySymbol>(id);
            list.addItem(AString::format("%s: %s", symbol.getFamilyName(), symbol.getName()));
            // The item just added is the last, hence the count less one. A preferred type that
            // isn't placeable matches nothing and leaves the list's own choice.
            if (id == m_preferredType)
                list.setCurrentIndex(list.itemCount() - 1);
        }
    }

    const ADocument& m_document;
    // Taken once when the bar is made. Types added later aren't offered, and those deleted later
    // are caught by the lookup in `type`.
    Arr<ElementId> m_types;
    ElementId m_preferredType;
};

/// An element stays on the level of the view in which it is made, whatever values it is given.
class LevelKeeper final : public ParamsUpdaterForCopyParams {
public:
    Err updateNewElemParams(const ADocument*, const DBView*, Element* element, bool after, const ParamSet* before,
                            ParamSet* out) const override
    {
        // Works in two calls around the copying of parameters. With `after` false it saves the
        // element's level in `out`, and with `after` true it writes the saved set back over
        // whatever level was copied in.
        if (after)
            copyParams(*before, *element);
        else
            out->emplace(Param::level.getId(), element->getLevelId());
        return Err::Success;
    }
};

/// Where a click puts an instance, and what hosts it there.
struct Placement {
    // The height is measured from the work level, not from the model's origin.
    XYZ position;
    HostOrLinkElementId host;
};

struct LinkedFloor {
    HostOrLinkElementId host;
    double top = 0;
};

/// Shows a dummy under the cursor. Each click places an instance like it, as an undo step of its own.
class PlaceTool final : public Editor {
public:
    PlaceTool(ADocument& document, ElementId preferredType) : m_bar(document, preferredType) {}
    // The dummy is a real element of the document, so it has to be deleted when the tool ends.
    ~PlaceTool() override { discardDummy(); }

    ResourceId statusPrompt() const override { return ResourceId("IDS_PLACE_PROMPT"); }

    EditorResult onLoadEditor() override { return m_bar.createBar() ? EditorResult::Continue : EditorResult::NoChange; }

    EditorResult onMouseMove(MouseEvent* event) override
    {
        const std::optional<Placement> place = placeOf(*event);
        showDummyAt(place ? std::optional(place->position) : std::nullopt);
        return EditorResult::Continue;
    }

    EditorResult onMouseLeave() override
    {
        showDummyAt(std::nullopt);
        return EditorResult::Continue;
    }

    EditorResult onChar(unsigned character, MouseEvent* event, bool* handled) override
    {
        // Space is left to the base class when there is no dummy to turn, as are all other
        // characters.
        FamilyInstance* turned = character == Char::Space ? dummy() : nullptr;
        if (!turned)
            return Editor::onChar(character, event, handled);
        *handled = true;
        // Adds a quarter turn and keeps the angle between -pi and pi. Starting from 0, four
        // presses give pi/2, pi, -pi/2 and 0 again.
        turned->setRotation(std::remainder(turned->getRotation() + pi / 2, 2 * pi));
        // Treated as a mouse move, so the turned dummy is drawn at once and not when the cursor
        // next moves.
        return onMouseMove(event);
    }

    EditorResult onLButtonUp(MouseEvent* event) override
    {
        const std::optional<Placement> place = placeOf(*event);
        if (!place || !dummy())
            return EditorResult::Continue;
        m_bar.setOverriden(event->has(MouseEvent::Control));

        // Placing may end this editor and destroy it. The weak pointer and the status are locals,
        // so they can still be read afterwards, but no member may be touched until the pointer has
        // been tested.
        const std::weak_ptr<Editor> self = weak_from_this();
        const DummyElemUtil::DummyCreationStatus status = placeLike(*dummy(), *place);
        if (self.expired())
            return EditorResult::Killed;
        getADocument()->updateAllViews();
        // The next use of `dummy` then makes a new one, without the values that the old one
        // carried.
        if (status == DummyElemUtil::DummyCreationStatus::StartAfresh)
            discardDummy();
        // Any status but `Created` keeps the tool running, even when a single instance was asked
        // for.
        const bool isDone = status == DummyElemUtil::DummyCreationStatus::Created && !m_bar.usingMultipleNow();
        return isDone ? EditorResult::Finished : EditorResult::Continue;
    }

private:
    /// That of the plan, or else the model's first.
    const Level* workLevel() const
    {
        const Level* level = getADocument()->getElement<Level>(getDBView()->getLevelId());
        return level ? level : getADocument()->findFirst<Level>();
    }

    /// Relative to the work level: on the top of a floor of a linked model under the cursor, which hosts it, or else
    /// on the level itself.
    std::optional<Placement> placeOf(const MouseEvent& event) const
    {
        const double levelElevation = workLevel() ? workLevel()->getElevation() : 0;
        const std::optional<LinkedFloor> floor = linkedFloorAt(event);
        // The floor is looked for first because its height decides where the line of sight is cut.
        // In a slanted view, cutting it at the level instead would put the instance to one side of
        // the cursor.
        const std::optional<XYZ> point = pointAtElevation(event, floor ? floor->top : levelElevation);
        if (!point || point->length() > longestLength)
            return std::nullopt;
        // With the level at 3 and the floor at 4.5 the instance gets a height of 1.5. Without a
        // floor the height is 0 and the host stays empty.
        return Placement{point->withZ(floor ? floor->top - levelElevation : 0),
                         floor ? floor->host : HostOrLinkElementId()};
    }

    /// The top of the foremost floor of a loaded linked model under the cursor, in the host's coordinates.
    std::optional<LinkedFloor> linkedFloorAt(const MouseEvent& event) const
    {
        const GView* view = getGView();
        if (!view)
            return std::nullopt;
        GPicker picker(*view, event.point);
        picker.setTarget(GTarget::Element | GTarget::SubElement);
        // Lets a point in the middle of a floor count as a hit, not just one near its edges.
        picker.setPickFaceInterior(true);
        picker.setPickFacesThatDisableFaceSelection(true);
        DBPicker(getADocument()).traverse(picker);
        for (const Pick& pick : picker.getPicks()) {
            // Picks that don't lead to a linked floor are passed over, so something in front of
            // the floor doesn't hide it from the search.
            const auto* floor = kindCast<Floor>(TlxLinkInstance::getLinkedElement(*getADocument(), pick));
            if (!floor)
                continue;
            const auto* instance = getADocument()->getElement<TlxLinkInstance>(pick.getElementId());
            // The floor's elevation is in the linked model's coordinates. If the link is raised by
            // 2, a floor at 3 there is at 5 here.
            const double top = instance->getTransform().transformPoint(XYZ{0, 0, floor->getBaseElevation()}).z;
            return LinkedFloor{{instance->getId(), {floor->getId()}}, top};
        }
        return std::nullopt;
    }

    /// At the origin, and of the type that the bar shows; null when that type is gone.
    FamilyInstance* dummy()
    {
        const FamilySymbol* type = m_bar.type();
        if (!type)
            return nullptr;
        // Made when first needed, and again after `discardDummy` or when the element has been
        // deleted by other means.
        if (!m_dummy.get())
            createDummy(*type);
        // Set on each call, so a new choice in the bar shows at the next mouse move without a new
        // dummy.
        m_dummy.get()->setTypeId(type->getId());
        return m_dummy.get();
    }

    void createDummy(const FamilySymbol& type)
    {
        auto dummy = std::make_unique<FamilyInstance>(type, workLevel() ? workLevel()->getId() : ElementId(), XYZ());
        // Both marks are set before the element is added, so the document doesn't receive it as an
        // ordinary instance.
        dummy->setTransientBeforeAddingToDocument();
        dummy->setFact(isDummyElement, true);
        m_dummy = getADocument()->getElement<FamilyInstance>(getADocument()->addElement(std::move(dummy)));
        // There is no element to copy from yet, hence the null. The result is dropped, and the
        // dummy is used as it stands even if this fails.
        std::ignore = DummyElemUtil::copyParamsAfterElemCreation(getADocument(), getDBView(), ParamSetKey::Component,
                                                                 nullptr, LevelKeeper(), m_dummy.get());
    }

    void discardDummy()
    {
        // Goes through the dummy's own document and does nothing when the element is already gone,
        // so calling it again does no harm.
        if (const FamilyInstance* dummy = m_dummy.get())
            dummy->getDocument()->deleteElementAndChildren(dummy->getId());
    }

    void showDummyAt(const std::optional<XYZ>& place)
    {
        giveTmpDrawListToUndrawList();
        // `place` is tested first, so a cursor that has left the view doesn't cause a dummy to be
        // made.
        if (const GRepPtr graphics = place && dummy() ? dummy()->createGraphics(*getDBView()) : nullptr) {
            auto moved = std::make_shared<GRep>();
            // The graphics are moved and not the element, which stays at the origin, so following
            // the cursor doesn't edit its position in the document.
            moved->add<GInstance>(graphics, Trf::translation(*place));
            lendToTmpDrawList(std::move(moved));
        }
        dynamicRedrawRequest();
    }

    DummyElemUtil::DummyCreationStatus placeLike(const FamilyInstance& dummy, const Placement& place) const
    {
        constexpr ParamSetKey key = ParamSetKey::Component;
        ADocument* document = getADocument();
        Transaction transaction(TransactionIdentity(placeTransactionName), document, Cmd::PlaceComponent);
        DummyElemUtil::updateSymbolIdMgrPerDummy(document, &dummy, key, getDBViewId());
        // Remembers the type as the default, which `getEditor` offers the next time the tool
        // starts with nothing more specific to go by.
        getSymbolIdMgrForWrite(*document).setDefaultSymId(key, dummy.getTypeId());

        auto& placed = document->add<FamilyInstance>(*dummy.getSymbol(), dummy.getLevelId(), place.position);
        placed.setLinkHost(place.host);
        placed.setDesignOptionId(DesignOptionMgr::of(*document).getActiveOption());
        // The new instance takes its values from the dummy, while `LevelKeeper` holds on to the
        // level it was created with.
        const Err copied =
            DummyElemUtil::copyParamsAfterElemCreation(document, getDBView(), key, &dummy, LevelKeeper(), &placed);
        // The transaction isn't committed here. It is handed over with the result of the copying,
        // and the status that comes back tells `onLButtonUp` whether to finish, go on or start
        // afresh.
        return DummyElemUtil::finishDummyCreationTransaction(document, &placed, copied, key, &transaction);
    }

    PlaceBar m_bar;
    // The document owns the dummy, and this empties when the element is deleted.
    WeakPointer<FamilyInstance> m_dummy;
};

class PlaceHandler final : public ModelToolHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        // The result is dereferenced without a test, which relies on the base method returning a
        // plain bool and not an error.
        return *ModelToolHandler::isEnabled(context) && !placeableTypes(*context.getADocument()).empty();
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        // The first type to be found wins: one that was explicitly requested, then that of the
        // first selected element if it is a family instance, and last the default type.
        if (const ElementId requested = document.service<TypeToCreate>().take(); requested.isValid())
            return std::make_shared<PlaceTool>(document, requested);
        const Arr<Pick>& selected = ModScopeUtil::getModScope(&document)->getPicks();
        const Element* model = selected.empty() ? nullptr : document.getElement(selected.front().getElementId());
        const ElementId lastPlaced = getSymbolIdMgr(document).getDefaultSymId(ParamSetKey::Component);
        return std::make_shared<PlaceTool>(document, isKind<FamilyInstance>(model) ? model->getTypeId() : lastPlaced);
    }
};

const RegisteredHandler<PlaceHandler> placeHandler{Cmd::PlaceComponent};

} // namespace
} // namespace tlv
