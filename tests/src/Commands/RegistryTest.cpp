/*
 * Tests how command handlers are registered, refused and looked up, and two structures over
 * commands: the context menu with its groups and flyouts, and the galleries that link a group
 * command to sketch options. Scripted handlers register when constructed and unregister when
 * destroyed, so block scope decides what the registry holds. Bad input is refused with a warning,
 * which the tests take from a log and compare.
 */
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "ScriptedHandler.h"
#include "TalvoUI/Commands/ACommandRegistry.h"
#include "TalvoUI/Commands/ContextMenuLayout.h"
#include "TalvoUI/Commands/SketchGalleryOptionsRegistry.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CommandRegistrar, RefusesAnInconsistentHandler)
{
    struct Case {
        Script script;
        const char* warning;
        // Qualified because the member hides the function of the same name. It is the default for
        // the rows that do not need the wildcard.
        ACommand command = tlv::command();
    };
    const Case cases[] = {
        {{.need = H::Ns(1)}, "Handler needs something unexpected."},
        {{.will = H::Ws(1)}, "Handler wants to do something unexpected."},
        {{.will = H::W_ReturnEditor, .request = H::R_Regenerate}, "Handler requests something unexpected."},
        {{.will = H::W_DoNothing | H::W_Execute}, "Handler may not do anything else if W_DoNothing is set"},
        {{.will = H::W_ReturnChecked}, "Handler must do something."},
        {{.will = H::W_Execute | H::W_ReturnViewEditor}, "may not return an editor and execute"},
        {{.will = H::W_ReturnEditor | H::W_ReturnViewEditor}, "may not return a doc editor and a view editor"},
        {{.will = H::W_Redirect}, "Only element handler may redirect."},
        {{.will = H::W_DoNothing}, "Wildcard handler may only redirect.", ACommand::wildcard()},
    };
    for (const Case& refused : cases) {
        WarningLog log;
        {
            const Scripted<> handler(refused.command, refused.script);
            EXPECT_THAT(log.take(), ElementsAre(HasSubstr(refused.warning)));
            // The handler object is alive, but being refused means that nothing was entered.
            EXPECT_EQ(ACommandRegistry::lookupHandler(nullptr, command()), nullptr);
        }
        // A refused handler still tries to unregister when the block ends, which gives this second
        // warning.
        EXPECT_THAT(log.take(), ElementsAre("Trying to unregister missing handler."));
    }
}

TEST(CommandRegistry, TheNearestClassWinsAndThereTheExactCommand)
{
    const auto found = [] { return ACommandRegistry::lookupHandler(TestElement::s_GetARunTimeClass(), command()); };

    const Scripted<> system(testCommand);
    // A handler registered without a class is no fallback for a lookup by class.
    EXPECT_EQ(found(), nullptr);
    const Scripted<Element> base(testCommand);
    EXPECT_EQ(found(), &base.handler());
    {
        const Scripted<TestElement> wildcard(ACommand::wildcard(), Script{.will = H::W_Redirect});
        // The nearer class wins even with a wildcard, over an exact command on its base class.
        EXPECT_EQ(found(), &wildcard.handler());
        const Scripted<TestElement> exact(testCommand);
        // Within one class the exact command beats the wildcard, although it was registered later.
        EXPECT_EQ(found(), &exact.handler());
    }
    // Both handlers of this class went with the block, and no empty entry stays behind for it.
    EXPECT_EQ(ACommandRegistry::lookupHandlers(TestElement::s_GetARunTimeClass()), nullptr);
    EXPECT_EQ(ACommandRegistry::lookupHandler(nullptr, command()), &system.handler());
}

TEST(CommandRegistry, ARefusedDuplicateLeavesTheLiveHandlerWhenItGoes)
{
    const Scripted<> live(testCommand);
    WarningLog log;
    {
        const Scripted<> duplicate(testCommand);
        EXPECT_THAT(log.take(), ElementsAre("Handler already defined for class/command."));
    }
    // Discards what the duplicate logged on its way out, which is not checked here.
    log.take();
    // The duplicate has the same class and command, so unregistering by these alone would take the
    // live handler out too.
    EXPECT_EQ(ACommandRegistry::lookupHandler(nullptr, command()), &live.handler());
}

TEST(CommandRegistry, DumpsOneRowForEachHandler)
{
    const Scripted<> system({testCommand, CoreId(64002)}, Script{.will = H::W_ReturnEditor});
    const Scripted<TestElement> wildcard(ACommand::wildcard(), Script{.will = H::W_Redirect});
    const Scripted<TestElement> named(CoreId(57665));

    ADumpContext out;
    ACommandRegistry::dump(out);
    // Rows are searched one by one because the dump also holds handlers that this test did not
    // register. The newline at the front ties a match to the start of a row.
    for (const char* row : {"Handler,Command descriptor,Command ID,Command string,Affected Element,Handler action\n",
                            "\nACommandDummyHandler,56806,56806,\"\",<System>,Nothing\n",
                            "\nScriptedHandler,64002,64002,\"\",<System>,Return Editor\n",
                            "\nScriptedHandler,<Wildcard>,-1,\"\",TestElement,Redirect\n",
                            "\nScriptedHandler,ID_APP_EXIT,57665,\"Exit\",TestElement,Execute\n"})
        EXPECT_THAT(out.text().utf8(), HasSubstr(row));
}

TEST(ContextMenuLayout, LinksEveryEntryToItsGroupAndFlyout)
{
    const Arr<ACommand>& entries = ContextMenuLayout::elementMenu().commands();
    Map<ACommandType, int> counts;
    for (const ACommand entry : entries)
        ++counts[entry.getType()];
    using enum ACommandType;
    // Each begin count equals its end count: 33 for groups and 5 for flyouts.
    EXPECT_EQ(counts, (Map<ACommandType, int>{
                          {COMMAND, 225}, {BEGIN_GROUP, 33}, {END_GROUP, 33}, {BEGIN_FLYOUT, 5}, {END_FLYOUT, 5}}));

    const ACommand flyout = command(CoreId(51831));
    // One step up from the entry is what directly encloses it, and the flyout is one step further.
    EXPECT_EQ(command(CoreId(51830)).getParent().getParent(), flyout);
    // The flyout and command 56339 have the same parent, so they lie side by side.
    EXPECT_EQ(flyout.getParent(), command(CoreId(56339)).getParent());
    EXPECT_EQ(flyout.getTerminator().getType(), END_FLYOUT);
    EXPECT_EQ(command().getType(), RESOURCE);
    EXPECT_EQ(command(), command());
}

TEST(ContextMenuLayout, WarnsOfEachMisplacedEntry)
{
    using enum ACommandType;
    // A row may hold only one fault, since exactly one warning is expected. In the row with
    // END_FLYOUT 8, that entry fails to match the open flyout 7, and the END_FLYOUT 7 after it
    // closes the flyout properly.
    const std::pair<Arr<ContextMenuLayout::Entry>, const char*> cases[] = {
        {{7}, "must be within other groups"},
        {{{RESOURCE, 7}}, "Rich commands must be ordered"},
        {{{BEGIN_GROUP, 7}}, "can't have command IDs"},
        {{BEGIN_GROUP, BEGIN_GROUP, END_GROUP}, "cannot be within other groups"},
        {{BEGIN_GROUP, BEGIN_FLYOUT, END_GROUP}, "need a command ID"},
        {{BEGIN_GROUP, {BEGIN_FLYOUT, 7}, {END_FLYOUT, 8}, {END_FLYOUT, 7}, END_GROUP}, "without matching beginning"},
        {{BEGIN_GROUP, 7, 7, END_GROUP}, "flyout 7 (7) created multiple times"},
        {{BEGIN_GROUP, 7}, "don't all have matching END_GROUPs"},
    };
    for (const auto& [entries, warning] : cases) {
        WarningLog log;
        const ContextMenuLayout layout(entries);
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(warning)));
    }
}

TEST(SketchGalleries, LeadFromAGroupToItsOptionsAndBack)
{
    using Registry = SketchGalleryOptionsRegistry;
    using namespace SketchGalleryOptions;
    const CoreId walls(64100), floors(64101), line(64110), circle(64111), defaultLine(64112), standalone(33312);
    // Registered before line but listed after it below, so the options are not reported in order
    // of registration.
    Registry::registerCommand(walls, {circle, SGO_Circle});
    Registry::registerCommand(walls, {line, SGO_Line});
    Registry::registerCommand(Registry::defaultGroup, {defaultLine, SGO_Line});
    Registry::registerCommand(Registry::defaultGroup, {standalone, SGO_Rect});

    WarningLog log;
    // The line command already belongs to walls. The warning concerns only the way back from
    // command to group: floors with SGO_Rect still leads to line, while line itself keeps walls as
    // its group.
    Registry::registerCommand(floors, {line, SGO_Rect});
    EXPECT_THAT(log.take(), ElementsAre("group entry already defined for command."));
    EXPECT_EQ(Registry::getCommandFromGroupCommandAndSGO(floors, SGO_Rect), line);
    EXPECT_TRUE(Registry::commandsHaveIdenticalSketchRegistryGroups(line, walls));
    EXPECT_FALSE(Registry::commandsHaveIdenticalSketchRegistryGroups(line, floors));
    // Both were registered under the default group, which does not count as having a group in
    // common.
    EXPECT_FALSE(Registry::commandsHaveIdenticalSketchRegistryGroups(defaultLine, standalone));
    EXPECT_TRUE(Registry::isNonTopLevelSketchOption(defaultLine));

    Arr<CommandWithSGO> options;
    // Zero is no registered group, so the options of walls are found by way of circle.
    EXPECT_TRUE(Registry::reportSketchingOptions(CoreId(0), circle, &options));
    EXPECT_EQ(options, (Arr<CommandWithSGO>{{line, SGO_Line}, {circle, SGO_Circle}}));
    options.clear();
    // The test command is neither a group nor an option here, so the default group's options are
    // reported.
    EXPECT_TRUE(Registry::reportSketchingOptions(testCommand, testCommand, &options));
    EXPECT_EQ(options.back().command, defaultLine);

    // Starts out valid, so that the check below shows it being reset on failure.
    CoreId found = line;
    // An option is not a group, so the question does not apply. For walls it does, but the group
    // has no spline, which is a failure.
    EXPECT_EQ(Registry::convertGroupCommandToDefaultOption(line, SGO_Line, &found), Err::NotApplicable);
    EXPECT_EQ(Registry::convertGroupCommandToDefaultOption(walls, SGO_Spline, &found), Err::Failure);
    EXPECT_FALSE(found.isValid());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("cannot report"), HasSubstr("proper default option")));
}

} // namespace
} // namespace tlv
