// Typing over the length of a selected wall, and over the label of a selected tag.

#include "Bedrock/Resources/ControlCommandIds.h"
#include "Bedrock/Resources/StdMessage.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Controls/ValueControl.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/ParamText.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/TextControl/TextControlParamUI.h"
#include "TalvoUI/Editors/TextControl/TextValueEditors.h"
#include "TalvoUI/UIHelpers/DMHelper.h"

namespace tlv {
namespace {

/// Moves the end of a wall, and keeps its start.
class WallLengthEditor final : public TextLengthEditor {
public:
    // The wall is kept by id and looked up at each use, so an edit that ends after the wall is
    // gone finds null and not a dangling pointer.
    WallLengthEditor(ElementId wall, const TextPlacement& shownAt)
        : TextLengthEditor(AllowedValues::Positive), m_wallId(wall), m_shownAt(shownAt)
    {
    }

    EditorResult onLoadEditor() override
    {
        if (wall())
            create(getCanvasInterface(), wall()->getLength(), AUnits(*getADocument()), m_shownAt.anchor,
                   m_shownAt.align(), {}, true);
        return EditorResult::Continue;
    }

private:
    Wall* wall() const { return getADocument()->getElement<Wall>(m_wallId); }

    // The base class checks the text as a positive length first, and then the length parameter
    // applies its own limits. A text can therefore be a proper length and still be refused.
    bool validate(const AString& text, StdMessage* message) override
    {
        if (!TextLengthEditor::validate(text, message))
            return false;
        // The result can be dereferenced because the base class has just accepted the same text.
        const double length = *parse(text);
        *message = StdMessage({}, ParamText(Param::length, *getADocument()).whyRefused(length));
        // The message has been filled in either way; it is this result that decides whether the
        // length is taken.
        return Param::length.accepts(length);
    }

    bool valueSet(CanvasInterface*, double length) override
    {
        // False is returned both when the wall no longer exists and when the parameter can't be
        // set.
        return wall() && succeeded(wall()->setParam(Param::length.getId(), length));
    }

    ElementId m_wallId;
    TextPlacement m_shownAt;
};

// Holds what the two value commands share: their needs, the undo transaction and the way from the
// control to the element it controls. The derived classes differ in the editor they open.
class EditValueHandler : public ACommandHandler {
public:
    Ns need() const override { return N_Document | N_DBView | N_Element; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return !context.getADocument()->isReadOnly();
    }

protected:
    static ElementId controlledId(const ACommandContext& context)
    {
        // The context holds the control that was clicked, not the wall or tag. The unchecked cast
        // is valid because the handlers are registered for control classes only, so a new
        // registration must keep to those.
        return static_cast<const ValueControl*>(context.getElement())->getControlledId();
    }
};

class EditWallLengthHandler final : public EditValueHandler {
public:
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        // The text is looked up in the graphics of the control in this view, so that the edit box
        // opens where the length is shown. If the control isn't drawn or has no text node, no
        // editor is opened.
        const GRepPtr graphics = context.getDBView()->getGRep_Impl(context.getElement()->getId());
        const GNode* text = graphics ? graphics->findNode(ValueControl::textTag) : nullptr;
        return text ? std::make_shared<WallLengthEditor>(controlledId(context), text->as<GText>()->placement())
                    : nullptr;
    }
};

class EditTagLabelHandler final : public EditValueHandler {
public:
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        std::shared_ptr<Editor> editor;
        // If the tag is gone, the editor stays null and the command starts nothing.
        if (const auto* tag = context.getADocument()->getElement<IndependentTag>(controlledId(context))) {
            const Pick label(tag->getId(), IndependentTag::labelTag);
            // The value belongs to the tagged element, while the tag and its label pick say where
            // the text is. The editor comes back through the last argument.
            onTagElemParamCommand(context.getADocument(), context.getDBView(), &label, {tag->getTaggedId()},
                                  tag->getId(), tag->getId(), nullptr, TagParamControl(), &editor);
        }
        return editor;
    }
};

/// Makes the label of a selected tag a control, if what it shows can be changed.
class TagDMHelper final : public DMHelper {
public:
    using DMHelper::DMHelper;

private:
    void createControlsImpl_(ADocument* document, Arr<ElementId>* controlIds, ElementId view, const GView*,
                             RestrictTempElemCreation) const override
    {
        const auto& tag = static_cast<const IndependentTag&>(*getElement());
        const Element* holder = tag.getLabelHolder();
        // The label becomes a control only if it has a holder, the holder lets the shown parameter
        // be changed, and the tag belongs to the view being updated. The holder is tested first,
        // as it may be null.
        if (holder && holder->isParamModifiable(tag.getLabelParamId()) && tag.getOwnerDBViewId() == view)
            ControlElem::add(*document, std::make_unique<TagLabelControl>(tag), view, controlIds);
    }
};

// Both handlers answer to the same command, and the class of the control selects between them.
const RegisteredHandler<EditWallLengthHandler, WallLengthControl> editWallLength{ControlCmd::EditValue};
const RegisteredHandler<EditTagLabelHandler, TagLabelControl> editTagLabel{ControlCmd::EditValue};
const HelperFactory<TagDMHelper, IndependentTag> tagDMHelperFactory;

} // namespace
} // namespace tlv
