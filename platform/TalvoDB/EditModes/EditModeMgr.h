#pragma once

#include "Bedrock/Resources/CoreId.h"
#include "TalvoDB/Elements/Element.h"

#include <functional>

namespace tlv {

enum class EndOrCancelEditMode : int { End = 0, Cancel = 1 };

/// The commands that started an edit mode, latest last.
class EditModeCmds {
public:
    void saveCommand(CoreId command) { m_commands.push_back(command); }
    /// `CoreId()` when there is none.
    CoreId getCommand() const { return m_commands.empty() ? CoreId() : m_commands.back(); }
    void removeLastCommand();

private:
    Arr<CoreId> m_commands;
};

/// A mode in which one element is edited and the rest of the model stands back: a group, a paste, a filter.
///
/// A document has at most one manager of each class. It is an element, so that entering and leaving its mode are part
/// of the open transaction, and are undone with it. It is deleted with the element that it edits.
class EditModeMgr : public Element {
    TLV_RUNTIME_CLASS(EditModeMgr, Element);

public:
    static constexpr int noRestartAction = -1;

    /// Whether any mode runs. Of several, the manager made last is answered.
    static bool inEditMode(const ADocument* document, const EditModeMgr** manager = nullptr);
    /// The document's managers, running or not.
    static Arr<EditModeMgr*> collectAll(ADocument* document);
    /// Those that cannot be selected while their mode runs.
    static Arr<ElementId> getAllEditedElements(const ADocument* document);
    /// Whether the edited element is itself what the mode works on, and so stays selectable.
    virtual bool editedElementIsSelectable() const { return false; }

    bool isEditing() const { return m_editedElemId.isValid(); }
    ElementId getEditedElemId() const { return m_editedElemId; }
    const Element* getEditedElem() const;

    /// These raise the events of "EditModeEvents.h". `restartAction` is the negated command with which the mode
    /// begins.
    void startEditing(ElementId element, int restartAction = noRestartAction);
    void endEditing(EndOrCancelEditMode mode);
    /// Cancels the mode from outside it, as a save does, in the open transaction. A manager that exists only while its
    /// mode runs is deleted with it, as leaving the mode deletes it: one left behind would be found in place of the
    /// next one of its class.
    virtual void abandonEditing();

    /// Adds a manager made by `add` and starts its mode on `element`, as one undo step named `stepName`.
    static Err beginAsOneStep(ADocument* document, const ResourceId& stepName, const std::function<EditModeMgr&()>& add,
                              ElementId element);
    /// Ends the mode and deletes the manager. At the end, `lastChange` is made first and everything done in the mode
    /// becomes one step; a cancel takes all of it back.
    Err leaveAsOneStep(EndOrCancelEditMode mode, const ResourceId& stepName,
                       const std::function<void()>& lastChange = {});

    /// By default everything is, but for the edited element and its members.
    virtual bool isOutOfModeElement(const Element* element) const;

    /// The elements that a mode singles out, for a mode that can name them without asking each element of the model:
    /// those in the mode, all other lasting elements being out of it, or with `othersInMode` those out of it.
    struct ModeMembers {
        Arr<ElementId> ids;
        bool othersInMode = false;
    };
    /// Must agree with `isOutOfModeElement`. Empty for a mode that cannot tell.
    virtual std::optional<ModeMembers> getModeMembers() const;
    /// Whether the element is drawn in the mode's own style.
    virtual bool shouldOverrideGStyle(const Element* element) const { return !isOutOfModeElement(element); }

    const EditModeCmds& getEditModeCmds() const { return m_commands; }
    EditModeCmds& getEditModeCmdsForWrite() { return m_commands; }

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_editedElemId;
    EditModeCmds m_commands;
};

} // namespace tlv
