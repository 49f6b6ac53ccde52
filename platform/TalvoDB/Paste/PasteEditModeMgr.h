#pragma once

#include "TalvoDB/EditModes/EditModeMgr.h"

namespace tlv {

/// Of a pasted group: its elements cannot be finished as they stand.
inline constexpr Fact<bool> pasteNeedsEditing{"pasteNeedsEditing"};

/// Holds what was just pasted, as one group, until the paste is finished or quit. The manager exists for that time.
/// Its mode is the optional part of a paste in which the group is open and its members are edited one by one.
class PasteEditModeMgr : public EditModeMgr {
    TLV_RUNTIME_CLASS(PasteEditModeMgr, EditModeMgr);

public:
    explicit PasteEditModeMgr(ElementId group = {}) : m_groupId(group) {}

    /// False when the mode runs and none of the pasted elements is left.
    static bool isPasteEditModeValidOrNotPresent(const ADocument* document);
    /// Whether the model has changed since the paste was opened for editing.
    static bool didSomething(const ADocument* document);
    /// Whether any of these is a pasted element that can be finished by itself.
    static bool containsRealElts(const ADocument* document, const Arr<ElementId>& ids);

    static Err selectAllPasted(ADocument* document);
    /// Makes ordinary elements of the selected ones, with what they host and what hosts them. Needs a transaction.
    static Err finalizeSelected(ADocument* document);
    /// Precedes the finishing of a placed paste. One that needs editing is opened for that, as a step of its own.
    static void testPEMOnFinishPaste(ADocument* document);
    /// Needs a transaction. The elements stay together as they were placed.
    static void endPasteEditMode(ADocument* document);
    /// Deletes the elements that are not finished yet, in a transaction of its own.
    static Err abortPasteAndPasteEditModeIfApplicable(ADocument* document);

    ElementId getPastedGroupId() const { return m_groupId; }
    /// Whether the element was pasted and is not finished yet. A grip is active when `withTransients`.
    bool isActiveElem(ElementId element, bool withTransients) const;

    /// The paste stays placed: its manager holds it until it is finished or quit.
    void abandonEditing() override { endEditing(EndOrCancelEditMode::Cancel); }
    bool isOutOfModeElement(const Element* element) const override;
    std::optional<ModeMembers> getModeMembers() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_groupId;
};

/// Null unless a paste is unfinished.
PasteEditModeMgr* getPasteEditModeMgr(const ADocument* document);

/// The ids, with the members of an unfinished paste in place of its group.
Set<ElementId> withPastedGroupOpened(const ADocument& document, Set<ElementId> ids);

} // namespace tlv
