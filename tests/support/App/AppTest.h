#pragma once

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Samples/SampleHouse.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/PopupMenu.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {

class Application;
class Selection;
class TlxLinkSymbol;

/// The real application, run hidden, for the length of one test. Each helper acts as the user would and then lets the
/// application idle. Mouse positions are model points as the active view shows them, in a canvas of 1280 by 800 pixels.
///
/// A journal error that the test has not taken fails it; an exception caught at the dispatch is such an error.
class AppTest : public testing::Test {
protected:
    static constexpr unsigned shift = MouseEvent::Shift;
    static constexpr unsigned ctrl = MouseEvent::Control;

    AppTest();
    ~AppTest() override;

    // Documents and views

    /// Opens the first views of the document that `fill` builds. If it adds no view, it gets one named "Top" that
    /// looks down on the origin and shows 100 feet from bottom to top, so that a foot is 8 pixels.
    ADocument& openDocument(const std::function<void(ADocument&)>& fill = {});
    /// With its ground plan active and its 3D view open.
    SampleHouse openSampleHouse();
    /// Saves the house into `file`, renames its south wall and deletes its living-room window, and saves again: two
    /// episodes of its history, the second with a change and a deletion.
    void saveTwiceAroundAnEdit(const SampleHouse& house, const FilePath& file);
    /// The active document; an empty one is opened if there is none. Likewise for its view and window.
    ADocument& document();
    DBView& view();
    GView& gView();
    CanvasInterface& window();

    void openView(DBView& view);
    void openView(ElementId view) { openView(*document().getElement<DBView>(view)); }
    /// Centres the active view on a point, showing `height` feet from bottom to top.
    void lookAt(const XYZ& center, double height);

    /// Runs `change` in a transaction on the active document and commits it.
    TransactionStatus edit(const std::function<void()>& change, const char* name = "Edit");
    /// Adds an element in a transaction of its own.
    template <class Class = TestElement, class... Arguments>
    Class& add(Arguments&&... arguments)
    {
        Class* element = nullptr;
        edit([&] { element = &document().add<Class>(std::forward<Arguments>(arguments)...); }, "Add");
        return *element;
    }

    /// Links the model of `file` into the active document at its origin, in a transaction of its own, and loads it.
    /// Null when the link does not load.
    TlxLinkSymbol* linkAndLoad(const FilePath& file);

    // Commands

    static ManageEditing& editing() { return ManageEditing::instance(); }
    CommandOutcome command(CoreId id);
    ActionUI commandState(CoreId id);
    bool isEnabled(CoreId id) { return commandState(id).isEnabled(); }
    /// Runs an editor as the tool of `command`.
    void startEditor(std::shared_ptr<Editor> editor, CoreId command = Cmd::Modify);

    // The mouse and the keyboard

    void mouse(MouseEvent::Kind kind, const XYZ& point, unsigned modifiers = 0);
    void moveTo(const XYZ& point, unsigned modifiers = 0) { mouse(MouseEvent::Kind::Move, point, modifiers); }
    /// Moves there first.
    void press(const XYZ& point, unsigned modifiers = 0);
    void release(const XYZ& point, unsigned modifiers = 0) { mouse(MouseEvent::Kind::LButtonUp, point, modifiers); }
    void click(const XYZ& point, unsigned modifiers = 0);
    void doubleClick(const XYZ& point, unsigned modifiers = 0);
    void drag(const XYZ& from, const XYZ& to, unsigned modifiers = 0);
    /// Answers the context menu that opened, if any, having chosen `choice` from it.
    Arr<PopupMenuItem> rightClick(const XYZ& point, std::optional<CoreId> choice = {});
    void wheel(const XYZ& point, int notches, unsigned modifiers = 0);
    void leaveView();

    /// A character or one of `Char`.
    void key(unsigned character, unsigned modifiers = 0);
    /// One of `MetaKey`.
    void keyDown(unsigned key, unsigned modifiers = 0);
    void keyUp(unsigned key, unsigned modifiers = 0);

    /// Serves what was posted, the toolkit's events and idle processing.
    void idle();

    // What the user sees

    Selection& selection();
    Arr<ElementId> selectedIds();
    void select(const Arr<ElementId>& ids);
    AString statusPrompt() const;
    AString undoName();

    // Journals

    /// Replays these records (no heading, no `End`) up to the first error. Answers the errors as "line: text"; the
    /// first record is on line 2.
    std::vector<std::string> replay(const std::string& records);
    /// The texts of the journal errors so far.
    std::vector<std::string> takeErrors();

private:
    Owner<Application> m_application;
};

} // namespace tlv
