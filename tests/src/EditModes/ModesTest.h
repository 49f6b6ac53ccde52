/*
 * Fixture shared by the edit mode tests: it opens the sample house, empties the user clipboard, so
 * no test starts with something to paste, and frames the plan so that clicks land on it.
 */
#pragma once

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Paste/Clipboard.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoHost/EditModes/ActiveMode.h"
#include "TestApp/AppTest.h"
#include "TestApp/DialogScript.h"
#include "TestBase/WarningLog.h"

namespace tlv {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The ground plan of the sample house, and an empty clipboard.
class ModesTest : public AppTest {
protected:
    static constexpr XYZ at(double x, double y) { return {meters(x), meters(y), 0}; }

    ModesTest()
    {
        Clipboard::find(ClipboardType::User)->clear();
        lookAt(at(6, 0), meters(30));
    }

    UndoMgr& history() { return document().getUndoMgr(); }
    static AString modeTitle() { return ActiveMode::current().title; }

    // Opened as a member, so the document is there before the constructor's body sets the view.
    const SampleHouse house = openSampleHouse();
    const XYZ onSouthWall = at(11.4, 0);
    const XYZ onEastWall = at(12, 7.3);
    const XYZ onNorthWall = at(2, 8);
    const XYZ nowhere = at(-8, -8);
    DialogScript dialogs;
};

} // namespace tlv
