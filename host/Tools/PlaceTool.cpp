// The Place Component command: puts free-standing instances of an existing type on a level.

#include "Bedrock/Resources/CommandIds.h"
#include "ModelTool.h"
#include "ShellMFC/Editing/Editor.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Elements/CreateSimilar.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Families/FamilySymbol.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Dialog/MultiAnythingDBar.h"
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
        for (const ElementId id : m_types) {
            const auto& symbol = *m_document.getElement<FamilySymbol>(id);
            list.addItem(AString::format("%s: %s", symbol.getFamilyName(), symbol.getName()));
            if (id == m_preferredType)
                list.setCurrentIndex(list.itemCount() - 1);
        }
    }

    const ADocument& m_document;
    Arr<ElementId> m_types;
    ElementId m_preferredType;
};

/// Each click places an instance, as an undo step of its own.
class PlaceTool final : public Editor {
public:
    PlaceTool(const ADocument& document, ElementId preferredType) : m_bar(document, preferredType) {}

    ResourceId statusPrompt() const override { return ResourceId("IDS_PLACE_PROMPT"); }

    /// The chosen type stays when the user turns to another view.
    bool restartOnViewSwitch() const override { return false; }

    bool isActionForbidden(AString* reason) const override
    {
        if (isViewAllowedByRules(getDBView(), modelToolViews))
            return false;
        if (reason)
            *reason = AString::loadString(ResourceId("IDS_PLACE_WRONG_VIEW"));
        return true;
    }

    EditorResult onLoadEditor() override { return m_bar.createBar() ? EditorResult::Continue : EditorResult::NoChange; }

    EditorResult onLButtonUp(MouseEvent* event) override
    {
        const Level* level = workLevel();
        const std::optional<XYZ> point = pointAtElevation(*event, level ? level->getElevation() : 0);
        const FamilySymbol* type = m_bar.type();
        if (isActionForbidden(nullptr) || !type || !point || point->length() > longestLength)
            return EditorResult::Continue;

        m_bar.setOverriden(event->has(MouseEvent::Control));
        const EditorResult next = m_bar.usingMultipleNow() ? EditorResult::Continue : EditorResult::Finished;
        ADocument& document = *getADocument();
        Transaction transaction(TransactionIdentity(placeTransactionName), &document, Cmd::PlaceComponent);
        auto& placed = document.add<FamilyInstance>(*type, level ? level->getId() : ElementId(), point->withZ(0));
        placed.setDesignOptionId(DesignOptionMgr::of(document).getActiveOption());
        transaction.commit();
        document.updateAllViews();
        return next;
    }

private:
    /// That of the plan, or else the model's first.
    const Level* workLevel() const
    {
        const Level* level = getADocument()->getElement<Level>(getDBView()->getLevelId());
        return level ? level : getADocument()->findFirst<Level>();
    }

    PlaceBar m_bar;
};

class PlaceHandler final : public ModelToolHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return *ModelToolHandler::isEnabled(context) && !placeableTypes(*context.getADocument()).empty();
    }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        ADocument& document = *context.getADocument();
        if (const ElementId requested = document.service<TypeToCreate>().take(); requested.isValid())
            return std::make_shared<PlaceTool>(document, requested);
        const Arr<Pick>& selected = ModScopeUtil::getModScope(&document)->getPicks();
        const Element* model = selected.empty() ? nullptr : document.getElement(selected.front().getElementId());
        return std::make_shared<PlaceTool>(document, model ? model->getTypeId() : ElementId());
    }
};

const RegisteredHandler<PlaceHandler> placeHandler{Cmd::PlaceComponent};

} // namespace
} // namespace tlv
