/*
 * Answers what is selected, what to highlight and what to draw while something is edited, by
 * asking the mod scope of a document or the active editors. The view editor goes before the
 * document editor wherever one answer is wanted. For an edit mode or an active design option it
 * also creates a handle, which tells which elements are faint and which style replaces their own.
 * The handles hold their document through a link that they test before they use it.
 */
#include "TalvoDB/Selection/TemporaryGraphicsInterface.h"

#include "DrawKernel/Nodes/GMultiStyleOverrider.h"
#include "DrawKernel/Nodes/GRep.h"
#include "EditModeMgrUI.h"
#include "ShellMFC/Editing/Editor.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/DesignOptions/DesignOptionMgr.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Groups/GroupMembership.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <array>

namespace tlv {
namespace {

/// The view editor, then the document editor; either may be null.
std::array<Editor*, 2> activeEditors()
{
    const ManageEditing& editing = ManageEditing::instance();
    return {editing.getActiveViewEditor(), editing.getActiveDocEditor()};
}

const Element* singleSelectedElement(const ADocument* document)
{
    const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
    // The order matters: the document is read only once a scope was found, and `getPick(0)` only
    // once there is exactly one pick. A selection with picks of parts does not count as a selected
    // element, nor does anything from the `Placed` state of pasting onwards.
    if (!scope || document->getPasteModeState() >= PasteModeState::Placed || scope->size() != 1 ||
        scope->hasPartPicks())
        return nullptr;
    return document->getElement(scope->getPick(0)->getElementId());
}

bool isEditableWhenSelected(const Element& element)
{
    const ElementId category = element.getCategoryId();
    if (category == CAT_ReferenceViewer)
        return true;
    // For these categories only the lock by a group counts; the two facts tested below are not
    // consulted for them.
    if (category == CAT_Grids || category == CAT_Levels || category == CAT_CLines)
        return !isLockedByGroupMembership(element);
    return !element.fact(SelectionFacts::lockedForRegen) && !element.fact(SelectionFacts::lockedByFamily);
}

/// Follows its manager by id, and so turns neutral should the manager or the document go first.
class EditModeDataCacheHandleUI final : public EditModeDataCacheHandle {
public:
    EditModeDataCacheHandleUI(ADocument& document, ElementId manager, Owner<const EditModeMgrUI> helper)
        : m_document(&document), m_managerId(manager), m_helper(std::move(helper))
    {
        // The faint-element cache is set for the lifetime of the handle, and the destructor clears
        // it. The overrider is filled once, here, and afterwards only handed out.
        m_helper->setFaintElemCache();
        m_helper->initGStyleOverrider(&document, &m_overrider);
    }

    ~EditModeDataCacheHandleUI() override
    {
        // The helper is called only while the manager can still be found, here as in
        // `faintWhileEditing`.
        if (manager())
            m_helper->clearFaintElemCache();
    }

    bool faintWhileEditing(const Element* element) const override
    {
        return manager() && m_helper->faintWhileEditing(element);
    }

    // The pointer leads into this handle, so it must not be kept longer than the handle. Null
    // means that the element keeps its own style.
    const GMultiStyleOverrider* getStyleOverrider(const Element* element) const override
    {
        const EditModeMgr* mode = manager();
        return mode && mode->shouldOverrideGStyle(element) ? &m_overrider : nullptr;
    }

    /// Those out of the mode are faint, and those in it drawn in its style.
    std::optional<EditModeSingledOut> singledOut() const override
    {
        const EditModeMgr* mode = manager();
        std::optional<EditModeMgr::ModeMembers> members = mode ? mode->getModeMembers() : std::nullopt;
        // Empty both when the manager is gone and when the mode does not state its members.
        if (!members)
            return std::nullopt;
        // The mode lists either its own members or the elements outside it. With `othersInMode`
        // false the second value is true and no overrider goes along; with it true, the second
        // value is false and the overrider is passed. Moving `ids` leaves `othersInMode`
        // untouched, so it can still be read.
        return EditModeSingledOut{std::move(members->ids), !members->othersInMode,
                                  members->othersInMode ? &m_overrider : nullptr};
    }

private:
    const EditModeMgr* manager() const
    {
        // Looked up anew at each call, so a deleted manager is noticed at the next question
        // instead of leaving a dangling pointer.
        return m_document ? m_document->getElement<EditModeMgr>(m_managerId) : nullptr;
    }

    ProxyLink<ADocument> m_document;
    ElementId m_managerId;
    Owner<const EditModeMgrUI> m_helper;
    GMultiStyleOverrider m_overrider;
};

/// While a design option is edited, the rest of the model stands back as it does in an edit mode.
class DesignOptionDataCacheHandle final : public EditModeDataCacheHandle {
public:
    DesignOptionDataCacheHandle(const ADocument& document, ElementId option) : m_document(&document), m_option(option)
    {
    }

    bool faintWhileEditing(const Element* element) const override
    {
        // An element of the main model or of another option has a different id and so is faint; a
        // null element is not.
        return element && element->getDesignOptionId() != m_option;
    }
    const GMultiStyleOverrider* getStyleOverrider(const Element*) const override { return nullptr; }

    /// The elements of the option, which hold a link to it; all the others are faint.
    std::optional<EditModeSingledOut> singledOut() const override
    {
        const ADocument* document = m_document.get();
        if (!document)
            return std::nullopt;
        EditModeSingledOut inOption;
        for (const auto& [id, link] : document->elements().dependentsOf(m_option)) {
            // An element may depend on the option without belonging to it, so its own option id
            // decides.
            if (document->getElement(id)->getDesignOptionId() == m_option)
                inOption.ids.push_back(id);
        }
        return inOption;
    }

private:
    ProxyLink<const ADocument> m_document;
    ElementId m_option;
};

class TemporaryGraphicsInterfaceUI final : public TemporaryGraphicsInterfaceBase {
public:
    bool isInSelectionScope(ADocument* document, ElementId element) override
    {
        const ModScope* scope = ModScopeUtil::getModScopeOrNull(document);
        return scope && scope->contains(element);
    }

    Err updateTempElements(ADocument* document, ElementId view, const GView* gView) override
    {
        ModScope* scope = ModScopeUtil::getModScope(document);
        return scope ? scope->updateTempElements(view, gView, RestrictTempElemCreation::Default) : Err::Failure;
    }

    const Selection& getSelectionPicks(const ADocument* document) override
    {
        // The result is a reference, so without a scope it needs an empty selection that outlives
        // the call.
        static const Selection none;
        const Selection* scope = ModScopeUtil::getModScope(document);
        return scope ? *scope : none;
    }

    ElementId getSingleEditableSelectedElement(const ADocument* document) override
    {
        const Element* element = singleSelectedElement(document);
        return element && isEditableWhenSelected(*element) ? element->getId() : ElementId();
    }

    bool isSingleEditableSelectedElement(const ADocument* document, ElementId element) override
    {
        // An invalid id is refused first. Otherwise it would equal the invalid id that stands for
        // "no such element", and the answer would be true with nothing selected.
        return element.isValid() && element == getSingleEditableSelectedElement(document);
    }

    const Set<ElementId>& getServiceIds(const ADocument* document) override
    {
        static const Set<ElementId> none;
        const ModScope* scope = ModScopeUtil::getModScope(document);
        return scope ? scope->getServiceElemIds() : none;
    }

    bool isElementSelected(const ADocument* document, ElementId element) override
    {
        return ModScopeUtil::isElementSelected(document, element, false);
    }

    void getSelectedElements(const ADocument* document, Set<ElementId>& out) override
    {
        ModScopeUtil::getSelectedElements(document, out, false);
    }

    bool hasActiveEditor() override { return ManageEditing::instance().getActiveEditor() != nullptr; }

    Selection* getSelectionToHilite(HiliteKind kind, bool forDrawing) override
    {
        // The document editor is asked when the view editor is missing or has nothing to
        // highlight. A preselection is given only for drawing: `PreSelected` with `forDrawing`
        // false ends in null.
        for (Editor* editor : activeEditors()) {
            Selection* selection = nullptr;
            if (editor && kind == HiliteKind::Selected)
                selection = editor->getSelectionToHilite(forDrawing);
            else if (editor && kind == HiliteKind::PreSelected && forDrawing)
                selection = editor->getSelectionToPreHilite();
            if (selection)
                return selection;
        }
        return nullptr;
    }

    bool appendGRepsToDraw(bool force, Arr<GRepPtr>& graphics) override
    {
        const auto [viewEditor, docEditor] = activeEditors();
        if (viewEditor)
            viewEditor->appendGRepsToDraw(graphics);
        // The document editor draws when forced, or when there is no view editor now and there was
        // none at the previous call. Say a view editor closes between two calls without `force`:
        // the first call after that draws nothing of the document editor but returns true, and the
        // second one draws it.
        if (docEditor && (force || (m_docEditorDraws && !viewEditor)))
            docEditor->appendGRepsToDraw(graphics);
        // Set only after the test above, which needs the value of the previous call.
        m_docEditorDraws = !viewEditor;
        return m_docEditorDraws;
    }

    void movePendingTmpDrawListToTmpDrawList() override
    {
        // Both editors move their lists, unlike the questions here that stop at the first answer.
        for (Editor* editor : activeEditors()) {
            if (editor)
                editor->movePendingTmpDrawListToTmpDrawList();
        }
    }

    Owner<GRep> generatePostMortemGRep() override
    {
        for (Editor* editor : activeEditors()) {
            // The first editor that yields graphics wins, and the other is then not asked.
            if (Owner<GRep> graphics = editor ? editor->generatePostMortemGRep() : nullptr)
                return graphics;
        }
        return nullptr;
    }

    bool inEditMode(ADocument* document) override { return EditModeMgr::inEditMode(document); }

    Owner<EditModeDataCacheHandle> createEditModeDataCacheHandle(ADocument* document) override
    {
        const EditModeMgr* manager = nullptr;
        // Fills `manager` when an edit mode is active; otherwise it is taken to stay null.
        EditModeMgr::inEditMode(document, &manager);
        Owner<const EditModeMgrUI> helper = EditModeMgrUI::createHelper(manager);
        // A helper is taken as proof that there is a document and a manager, since both are
        // dereferenced here. `createHelper` must therefore return null for a null manager. An edit
        // mode goes before an active design option.
        if (helper)
            return std::make_unique<EditModeDataCacheHandleUI>(*document, manager->getId(), std::move(helper));
        // Without a document the option is an invalid id, which `isOptionNotMainModel` has to
        // refuse, because the document is dereferenced when it accepts.
        const ElementId option = document ? DesignOptionMgr::of(*document).getActiveOption() : ElementId();
        return isOptionNotMainModel(option) ? std::make_unique<DesignOptionDataCacheHandle>(*document, option)
                                            : nullptr;
    }

private:
    // Whether the last call of `appendGRepsToDraw` found no view editor. The single object below
    // serves all documents, so this carries over from one document to the next.
    bool m_docEditorDraws = true;
};

TemporaryGraphicsInterfaceUI temporaryGraphicsInterface;

} // namespace
} // namespace tlv
