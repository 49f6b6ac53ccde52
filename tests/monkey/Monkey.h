#pragma once

#include "Answers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Resources/CoreId.h"
#include "Dice.h"
#include "ShapeKit/XYZ.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "Tally.h"

#include <functional>

namespace tlv {

class DBView;
class Element;
struct BrowserRow;
class Editor;

/// The commands that the monkey never runs on purpose: those that end the program, crash it, exhaust its memory or end
/// the journal that the run is checked by.
bool endsTheRun(CoreId command);
/// The commands that the monkey never chooses, from the catalogue or from a menu: those that end the run, and those
/// that warn or fail by design in a run like this one.
bool isSparedCommand(CoreId command);
/// Where others work on the same central model, the developers' write tests of the server are spared as well: each
/// writes a version of random bytes, which no copy can take in, and warns when another synchronise comes first. A user
/// alone on a central is spared them after the first, as the copy is then behind the version that it wrote.
void spareTheServerWriteTests();

/// A user who does at random whatever the program allows, by the same ways in as a person, so that it is all journaled.
/// Each seed has habits of its own: a run that hardly ever undoes or closes gets to states that an even mix does not.
class Monkey : NonCopyable {
public:
    explicit Monkey(std::uint64_t seed);

    /// One command, gesture or entry, with the answers to whatever it asks.
    void step();
    /// Lets go of the mouse and ends the running tool.
    void comeToRest();

    const Tally& tally() const { return m_tally; }
    /// The commands of the catalogue that have not run, but for the spared ones.
    Arr<CoreId> neverRan() const;
    /// How often each command of the catalogue ran, but for the spared ones.
    Arr<std::pair<CoreId, int>> timesEachRan() const;
    /// Whether a command was ever enabled where the monkey looked for one that had not run.
    bool wasOffered(CoreId command) const { return m_offered.contains(command); }

private:
    using Action = void (Monkey::*)();

    void chooseHabits();
    void findWork();
    void noteEditor();

    bool isOffered(CoreId command) const;
    int timesRun(CoreId command) const;
    void run(CoreId command);
    void runAnyCommand();
    void runEditingCommand();
    void runNeglectedCommand();
    Arr<CoreId> neglectedAndOffered() const;
    bool runNeglectedIfOffered();
    void seekNeglectedCommand();
    /// Runs one of the commands that had not run and are offered now but not in `offeredBefore`, if there is one.
    bool runWhatIsOfferedNow(const Arr<CoreId>& offeredBefore);
    void openAnUnusualView();
    std::optional<UV> aimAtAnUnusualElement();
    std::optional<UV> aimAtAnUnusualControl();
    std::optional<UV> aimAtTheSelection();
    std::optional<UV> aimAtAShownElementWhere(const std::function<bool(const Element&)>& wanted);
    UV aimAtAPartOf(ElementId shown);
    void runOneOf(const Arr<CoreId>& commands);
    void switchADebugMode();
    void runCommandOfMode();
    void copyAndPaste();
    void activateView();
    void editPalette();
    void workOptionBar();
    void workBrowser();
    const BrowserRow& rowOfAnUnusualKind(Arr<const BrowserRow*> rows);

    // Situations.cpp
    /// Whether the user is where `workTheSituation` has something to do that chance seldom offers.
    bool isInARareState() const;
    void workTheSituation();
    void startASolarStudy();
    void editTheWalkthrough();
    void stepTheSolarStudy();
    void dragTheWalkthroughCamera();
    void placeAScheduleOnASheet();
    void askAboutALinkedCentral();
    void positionAViewport();
    void selectADependentCrop();
    void chooseFromTheContextMenuOf(const BrowserRow& row);

    // MonkeyInput.cpp
    UV aim();
    UV aimAt(const std::optional<XYZ>& target);
    std::optional<XYZ> pointOfAGrip();
    std::optional<XYZ> pointOfAGripWhere(const std::function<bool(const Element&)>& wanted);
    bool showsOnScreen(const XYZ& point) const;
    std::optional<XYZ> pointOfAnElement();
    UV near(const UV& pixel, int reach);
    unsigned modifiers();
    void mouse(MouseEvent::Kind kind, const UV& pixel, unsigned modifiers = 0);
    void hover();
    void click();
    void doubleClick();
    void rightClick();
    void drag();
    void dragFrom(const UV& start);
    void selectAndPullAGrip();
    void releaseButtons();
    void navigate();
    void pressKey();
    void pressMetaKey();
    void typeText();

    Dice m_dice;
    Tally m_tally;
    Answers m_answers{m_dice, m_tally, [this](CoreId command) { return timesRun(command) == 0; }};
    /// An action or command stands in these as often as it is to be likely.
    Arr<Action> m_actions;
    Arr<CoreId> m_commands;
    Arr<CoreId> m_editingCommands;
    /// The commands that only the toolbar of a mode offers.
    Map<CoreId, CoreId> m_modeOfCommand;
    /// Each command of the catalogue once, for the search for those that have not run yet.
    Arr<CoreId> m_everyCommand;
    /// How often the monkey has opened each view, by its document and name, and aimed at an element of each class.
    Map<AString, int> m_viewsOpened;
    Map<AString, int> m_classesAimedAt;
    /// How often the monkey has chosen a row of the browser of each kind.
    Map<AString, int> m_rowKindsChosen;
    /// How often each command that had not run yet was found enabled where the monkey looked for one.
    mutable Map<CoreId, int> m_offered;
    /// Counts each command that an editor or handler takes, however it was given.
    Connection m_commandsTaken;
    const Editor* m_lastEditor = nullptr;
};

} // namespace tlv
