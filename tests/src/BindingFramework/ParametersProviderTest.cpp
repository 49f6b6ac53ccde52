/*
 * Tests the provider that merges the parameters of several sources into one list with one value
 * each, and the registry in which exposed providers are found by name. Some tests use a plain map
 * as source; others use real elements, which bring in transactions, undo and closing of the
 * document. A set goes out to the sources at once, or waits for a commit when deferred, and later
 * changes of the model come back as events. Adapters handed out by a provider, and listeners
 * called by it, must cope with its end.
 */
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Contextual/VisibleConditions.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Parameters/ElementParameters.h"
#include "TalvoUI/BindingFramework/DocumentChangeOptions.h"
#include "TalvoUI/BindingFramework/ParametersExposureMgr.h"
#include "TalvoUI/BindingFramework/ParametersProviderEvents.h"
#include "TalvoUI/BindingFramework/UIBindingSelectionChangedObserver.h"
#include "TalvoUI/ModScope/GetModScopeParametersProviderInfo.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"
#include "TestBase/WarningLog.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using PropertiesFramework::ControlType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ParametersProvider::ListParamOption;

/// A tool's parameters: a map of values.
struct ToolSource : IParameters {
    // Keeps the ids in the order given as well, since the tests check the order of the merged
    // lists and the map does not record it.
    ToolSource(int number, const Arr<std::pair<const ParamDef*, ParamStorage>>& initial) : id(number)
    {
        for (const auto& [definition, value] : initial) {
            order.push_back(definition->getId());
            values[definition->getId()] = value;
        }
    }

    // The number alone tells tool sources apart, so two tools in one test need different numbers.
    ParameterSourceKey getSourceKey() const override { return {{}, id}; }
    // Fills the list even when it then returns an error, so a test can pair a failure with a full
    // list.
    Err listParameters(Arr<ElementId>* parameters) const override
    {
        *parameters = order;
        return listing;
    }
    ParameterValue getParameterValue(ElementId parameter) const override { return values.at(parameter); }
    // Passes the value on to the followers, then counts the call. A follower set by its leader and
    // again by the provider would show 2 in sets.
    Err setParameterValue(ElementId parameter, const ParameterValue& value) override
    {
        values[parameter] = value;
        for (IParameters* follower : batch)
            follower->setParameterValue(parameter, value);
        ++sets;
        return Err::Success;
    }
    bool isParameterModifiable(ElementId) const override { return true; }
    bool isValidParameterValue(ElementId, const ParameterValue&, Owner<FailureMessage>*) const override { return true; }
    bool canLeadBatch() const override { return leads; }
    void resetBatch() override { batch.clear(); }
    // The comma operator adds the source and then yields true for accepted. The pointer is
    // borrowed, not owned.
    bool takeIntoBatch(IParameters& other) override { return batch.push_back(&other), true; }

    int id;
    Arr<ElementId> order;
    Map<ElementId, ParameterValue> values;
    Err listing = Err::Success;
    bool leads = false;
    Arr<IParameters*> batch;
    int sets = 0;
};

// Drops the error code; a test that needs it calls listParameters itself.
Arr<ElementId> listOf(const ParametersProvider& provider)
{
    Arr<ElementId> parameters;
    provider.listParameters(parameters);
    return parameters;
}

class Binding : public testing::Test {
protected:
    // Sources are borrowed through plain pointers, so they must live as long as the provider uses
    // them. The tests declare them before the provider for that reason of lifetime.
    Owner<ParametersProvider> over(std::initializer_list<IParameters*> sources,
                                   ParametersProvider::ListParamOption option = Intersection) const
    {
        auto provider = ParametersProvider::create("Tools", document.get(), option);
        for (IParameters* source : sources)
            provider->addParameters(source);
        return provider;
    }

    // Unlike over, this hands the sources to the provider to own.
    Owner<ParametersProvider> overElements(DocumentChangeOptions options = {TransactionIdentity(), "Set"},
                                           bool defer = false) const
    {
        auto provider = ParametersProvider::create("Elements", document.get(), Intersection, std::move(options), defer);
        // The first element goes in twice through separate objects, so the repeat cannot be
        // recognised by address.
        for (const Element* element : {&first, &second, &first})
            provider->addOwnedParameters(std::make_unique<ElementParameters>(document.get(), element->getId()));
        return provider;
    }

    // Must stay ahead of the members below, which are initialised from it in order of declaration.
    TestDocument document;
    TestElement& first = document.add(1);
    TestElement& second = document.add(2);
    UndoMgr& history = document->getUndoMgr();
    const ElementId value = TestElement::valueParam.getId();
    const ElementId comments = Param::comments.getId();
};

TEST_F(Binding, CombinesTheListsAndValuesOfItsSources)
{
    const ElementId height = Param::height.getId(), width = Param::width.getId(), depth = Param::depth.getId();
    ToolSource a(1, {{&Param::height, 1.0},
                     {&Param::name, AString("a")},
                     {&Param::comments, AString(" x ")},
                     {&Param::width, 2.0}});
    ToolSource b(
        2,
        {{&Param::width, 3.0}, {&Param::comments, AString(" x ")}, {&Param::name, AString("b")}, {&Param::depth, 4.0}});

    // The same source twice counts as one: the name is still listed, which it is not for two
    // different sources.
    EXPECT_THAT(listOf(*over({&a, &a})), ElementsAre(height, Param::name.getId(), comments, width));
    // Both sources have a name, yet it is left out. The order is that of the first source:
    // comments come before width, although b lists width first.
    EXPECT_THAT(listOf(*over({&a, &b})), ElementsAre(comments, width));
    // Only a has a height, so the intersection does not know it: reading gives nullopt and setting
    // fails.
    EXPECT_EQ(over({&a, &b})->getParameterValue(height), std::nullopt);
    EXPECT_EQ(over({&a, &b})->setParameterValue(height, ParamStorage(5.0)), Err::Failure);

    const auto all = over({&a, &b}, Union);
    // The parameters of a come first in their own order, then depth, the one that only b adds. The
    // name is left out here too.
    EXPECT_THAT(listOf(*all), ElementsAre(height, comments, width, depth));
    EXPECT_EQ(all->getParameterValue(depth), ParameterValue(4.0));
    // Both sources hold " x ", and the shared text comes back trimmed.
    EXPECT_EQ(all->getParameterValue(comments), ParameterValue(AString("x")));
    // Widths 2 and 3 disagree, which gives a value that is present but null. An unknown parameter
    // gives nullopt instead, so callers must tell the two apart.
    EXPECT_TRUE(all->getParameterValue(width)->isNull());
    ASSERT_EQ(all->numberOfGroups(), 2U);
    EXPECT_EQ(all->getGroupAt(0)->name(), paramGroupName(ParamGroup::Dimensions));

    // The source still fills its list but now reports an error, which the provider passes on. The
    // count is 4 while index 0 gives null, so an index below the count is no promise of a
    // property.
    b.listing = Err::BadInput;
    const auto partial = over({&a, &b});
    Arr<ElementId> listed;
    EXPECT_EQ(partial->listParameters(listed), Err::BadInput);
    EXPECT_EQ(partial->numberOfProperties(), 4U);
    EXPECT_EQ(partial->getPropertyAt(0), nullptr);
}

TEST_F(Binding, ALeaderSetsItsFollowersOnce)
{
    ToolSource plain(1, {{&Param::width, 1.0}}), leader(2, {{&Param::width, 2.0}}), follower(3, {{&Param::width, 3.0}});
    leader.leads = follower.leads = true;
    // The plain source stands between the two that can lead, so the batch has to be gathered from
    // sources that are not neighbours.
    const auto provider = over({&leader, &plain, &follower});
    EXPECT_EQ(provider->setParameterValue(Param::width.getId(), ParamStorage(7.0)), Err::Success);
    EXPECT_EQ(provider->getParameterValue(Param::width.getId()), ParameterValue(7.0));
    // Each source is set once: the leader passes 7 to the follower, and the provider must not set
    // that one again.
    EXPECT_THAT((Arr<int>{plain.sets, leader.sets, follower.sets}), ElementsAre(1, 1, 1));
    // The batch holds borrowed pointers, so it is emptied after the set and none of them lingers.
    EXPECT_THAT(leader.batch, IsEmpty());
}

TEST_F(Binding, EachKindOfParameterAsksForItsControl)
{
    const Arr<ParamChoice> choices{{1, ResourceId("Param_Yes")}};
    const ARuntimeClass* elements = Element::s_GetARunTimeClass();
    // Neighbouring rows differ in few fields, which shows what decides. Choices turn a spin into a
    // combo, and takesOtherValues makes that editable. For element ids, browsed wins over the
    // choice class, and with neither there is no control.
    std::pair<ParamSpec, ControlType> cases[] = {
        {{}, ControlType::Button},
        {{.storage = StorageType::Integer, .unit = UnitKind::YesNo}, ControlType::Checkbox},
        {{.storage = StorageType::Integer, .choices = choices}, ControlType::Combo},
        {{.storage = StorageType::Integer, .choices = choices, .takesOtherValues = true}, ControlType::EditableCombo},
        {{.storage = StorageType::Integer}, ControlType::NumericSpin},
        {{.storage = StorageType::Double}, ControlType::Edit},
        {{.storage = StorageType::String, .browsed = true}, ControlType::EditBrowse},
        {{.storage = StorageType::ElementId, .choiceClass = elements}, ControlType::Combo},
        {{.storage = StorageType::ElementId, .choiceClass = elements, .browsed = true}, ControlType::Browse},
        {{.storage = StorageType::ElementId}, ControlType::Undefined},
    };
    for (auto& [spec, control] : cases) {
        spec.id = ElementId(-77);
        const ParamDef definition(spec);
        ToolSource source(1, {{&definition, {}}});
        const auto provider = over({&source});
        provider->numberOfProperties();
        EXPECT_EQ(provider->getPropertyAt(0)->definition()->controlType(), control);
    }
}

TEST_F(Binding, AdaptersMayOutliveTheirProvider)
{
    ToolSource source(1, {{&Param::width, 2.0}});
    auto provider = over({&source});
    provider->numberOfProperties();
    const auto property = provider->getPropertyAt(0);
    const auto definition = provider->getPropertyDefinition(Param::width.getId());
    const auto snapshot = property->value();
    // Compared by content, since the two values need not be the same object.
    EXPECT_TRUE(snapshot->isEqual(property->value().get()));
    provider.reset();

    // The snapshot carries its own number and still gives 2. The property has to ask its provider,
    // so from here on it gives a null value and no definition.
    EXPECT_EQ(snapshot->asDouble(), 2);
    // A double is not converted when asked for as an integer; the mismatch throws.
    EXPECT_THROW(snapshot->asInteger64(), std::invalid_argument);
    EXPECT_EQ(property->definition(), nullptr);
    EXPECT_TRUE(property->value()->isNull());
    EXPECT_THROW(property->value()->asDouble(), std::invalid_argument);
    // Without its provider a definition falls back to read-only, nameless and without a group, and
    // does not fail.
    EXPECT_TRUE(definition->isReadOnly() && definition->name().empty() && !definition->hasParentGroup());
}

TEST_F(Binding, ASetIsOneUndoStepAndUndoingItIsAnnounced)
{
    const auto provider = overElements();
    Arr<ElementId> ids;
    provider->getSourceElementIds(&ids);
    // The first element was added twice but is reported once.
    EXPECT_THAT(ids, ElementsAre(first.getId(), second.getId()));

    const int steps = history.undoCount();
    EXPECT_EQ(provider->setParameterValue(value, ParamStorage(5.0)), Err::Success);
    // Two elements change in one set, but the history grows by a single step.
    EXPECT_EQ(history.undoCount(), steps + 1);
    EXPECT_EQ(history.undoName(), "Set");
    EXPECT_EQ(provider->getParameterValue(value), ParameterValue(5.0));
    // Both parameters have now been read, so the undo has to pick out the one that changed:
    // comments must not be announced.
    provider->getParameterValue(comments);

    Arr<ElementId> announced;
    const Connection listener = observe<const ParametersProviderParameterChangedEvent>([&](const auto& event) {
        announced.push_back(event.getParamId());
        // Reads back into the provider while it is announcing, which must work and must not cause
        // a second announcement.
        provider->getParameterValue(event.getParamId());
    });
    // The same element id is changed in another document. Matching by id without the document
    // would announce it here by mistake.
    const TestDocument other;
    other.add();
    other.edit([&] { ElementParameters(other.get(), first.getId()).setParameterValue(value, ParamStorage(9.0)); });
    EXPECT_THAT(announced, IsEmpty());
    history.undo();
    // The undo restores two elements, yet the parameter is announced once.
    EXPECT_THAT(announced, ElementsAre(value));
}

TEST_F(Binding, DeferredSetsWaitForTheCommitOrAreDroppedByAChange)
{
    const auto provider = overElements({TransactionIdentity(), "Set"}, true);
    provider->setParameterValue(value, ParamStorage(5.0));
    provider->setParameterValue(value, ParamStorage(6.0));
    // The element still has its initial 1, since both sets are only pending. The later one
    // replaces the earlier, so the commit writes 6 and not 5.
    EXPECT_EQ(first.value(), 1);
    EXPECT_EQ(provider->commitParameterChanges(), Err::Success);
    EXPECT_EQ(provider->getParameterValue(value), ParameterValue(6.0));

    provider->setParameterValue(value, ParamStorage(7.0));
    // An unrelated new element is enough to drop the pending 7, so the commit after it leaves 6 in
    // place.
    document.add();
    provider->commitParameterChanges();
    EXPECT_EQ(first.value(), 6);
}

TEST_F(Binding, ASetThatCannotBeCarriedOutFailsAndChangesNothing)
{
    // Stands for a running process that does not let itself be interrupted, which makes the set
    // fail.
    struct Busy : IProcessInterruptionHandler {
        bool mayInterrupt() const override { return false; }
        bool onInterruptionStarting() override { return true; }
        bool onInterruptionCompleted() override { return true; }
    } busy;
    const FailureLog failures;
    // Taken before the first refused set, so one comparison at the end covers them all.
    const std::string before = modelSnapshot(*document);

    EXPECT_EQ(overElements()->setParameterValue(value, ParamStorage(TestElement::unsolvable)), Err::Failure);
    // Text for a numeric parameter is bad input, while a number that the model cannot take is a
    // failure.
    EXPECT_EQ(overElements()->setParameterValue(value, ParamStorage(AString("text"))), Err::BadInput);
    EXPECT_EQ(overElements({TransactionIdentity(), "Set", &busy})->setParameterValue(value, ParamStorage(5.0)),
              Err::Failure);
    // This option relies on a transaction of the caller, and none is open here.
    EXPECT_EQ(overElements(DocumentChangeOptions(DocChangeType::InCallersTransaction))
                  ->setParameterValue(value, ParamStorage(5.0)),
              Err::Failure);
    document->setReadOnly(true);
    EXPECT_FALSE(overElements()->isParameterEnabled(value));
    EXPECT_EQ(overElements()->setParameterValue(value, ParamStorage(5.0)), Err::Failure);
    EXPECT_EQ(modelSnapshot(*document), before);

    const auto orphan = overElements();
    // Lists while the document is open, so the provider has already dealt with the elements that
    // closing takes away.
    listOf(*orphan);
    TalvoApplication::get().closeDocument(*document);
    // The parameter is still known and gives a null value, not nullopt.
    EXPECT_TRUE(orphan->getParameterValue(value)->isNull());
    EXPECT_EQ(orphan->setParameterValue(value, ParamStorage(5.0)), Err::Failure);
}

TEST_F(Binding, ASelectionProviderSurvivesTheCommitThatReplacesItAndEndsWithItsDocument)
{
    const auto expose = [&] {
        Arr<ModScopeParametersProviderInfo> infos(2);
        infos[0].key = "PP_Test";
        infos[0].ownedSources.push_back(std::make_unique<ElementParameters>(document.get(), first.getId()));
        // Differs from the first key only in case and so means the same provider, which gets both
        // elements as sources. That is why the two values add up to 5 + 5 = 10 below.
        infos[1].key = "pp_test";
        infos[1].ownedSources.push_back(std::make_unique<ElementParameters>(document.get(), second.getId()));
        getUIBindingSelectionChangedObserver().exposeSelectionProviders(document.get(), std::move(infos));
    };
    ModScopeUtil::getModScope(document.get());
    expose();
    // The link turns false when its provider goes, where a plain pointer would dangle.
    const ProxyLink provider(ParametersExposureMgr::UISeekingParameters("PP_Test", value));
    // The commit inside this call replaces the provider that is still running it, so that object
    // has to last until the call returns.
    EXPECT_EQ(provider->setParameterValue(value, ParamStorage(5.0)), Err::Success);
    EXPECT_FALSE(provider) << "the commit rebuilt the bars";
    EXPECT_EQ(first.value() + second.value(), 10);

    // The commit left the first link empty, so providers are exposed again before the closing of
    // the document is tried.
    expose();
    EXPECT_TRUE(getVisibleConditions().holds("PP_Test"));
    TalvoApplication::get().closeDocument(*document);
    EXPECT_EQ(ParametersExposureMgr::getProvider("PP_Test"), nullptr);
    EXPECT_FALSE(getVisibleConditions().holds("PP_Test"));
}

TEST_F(Binding, ADyingProviderCannotBeFoundWhileItsNestedOnesGo)
{
    auto parent = over({});
    parent->expose();
    OwnerArr<IParameters> sources;
    sources.push_back(std::make_unique<ElementParameters>(document.get(), first.getId()));
    // Finds the parent registered as "Tools", since case is ignored. Nested providers take the
    // parent's name with a running number: Tools_1, then Tools_2.
    ParametersProvider* child = ParametersExposureMgr::createNestedParametersProvider("TOOLS", &sources);
    ParametersProvider::createNested(parent.get(), &sources);
    EXPECT_EQ(ParametersExposureMgr::getParametersProviderIdList(), "Tools,Tools_1,Tools_2");
    EXPECT_EQ(child->setParameterValue(value, ParamStorage(5.0)), Err::Success);
    // Success does not mean written here: the nested provider still reads the initial 1 after a
    // set of 5.
    EXPECT_EQ(child->getParameterValue(value), ParameterValue(1.0));

    // Runs while the providers are being taken out of the registry. The parent must already be out
    // of reach by name, or a listener could get hold of an object that is half destroyed.
    const Connection listener = observe<const ParametersProviderRegistrationEvent>(
        [](const auto&) { EXPECT_EQ(ParametersExposureMgr::getProvider("Tools"), nullptr); });
    // The nested providers end with their parent, so child must not be used after this.
    parent.reset();
    EXPECT_EQ(ParametersExposureMgr::getParametersProviderIdList(), "");
}

TEST_F(Binding, AButtonFlipsAnIntegerParameter)
{
    DLLAccess_TalvoUI& access = *DLLAccess_TalvoUI::getInstance();
    const ElementId flag = Param::leader.getId();
    ToolSource source(1, {{&Param::leader, 5}, {&Param::comments, AString()}});
    const auto provider = over({&source});

    WarningLog log;
    EXPECT_FALSE(access.getParametersProviderToggleState("Tools", flag).available);
    // The provider exists but is not exposed yet, so its name leads nowhere.
    access.parametersProviderOnToggle("Tools", flag);
    provider->expose();
    access.parametersProviderOnToggle("Tools", value);
    // This parameter holds text, so there is no integer to flip.
    access.parametersProviderOnToggle("Tools", comments);
    EXPECT_THAT(log.take(),
                ElementsAre(HasSubstr("not available"), HasSubstr("not enabled"), HasSubstr("does not exist")));

    // Any integer but 0 would do for on; here it is 5. The flip writes 0, not 5 with its bits
    // inverted.
    EXPECT_TRUE(access.getParametersProviderToggleState("Tools", flag).on);
    access.parametersProviderOnToggle("Tools", flag);
    EXPECT_EQ(source.values[flag], ParameterValue(0));
}

TEST_F(Binding, DumpsTheExposedProvidersOrWarnsThatItCannot)
{
    ToolSource source(1, {{&Param::width, 2.5}});
    const auto provider = over({&source});
    // Must be on before expose, because the dump is written when the exposed providers change.
    const DebugModes::ScopedDebugMode dumping(*DebugModes::find("Props_DumpIPropertiesProviders"));
    provider->expose();

    const FilePath folder = AutoName::journalDirectory();
    // Compared in full, spaces included, so a change to the dump's layout has to be repeated here.
    EXPECT_EQ(FileUtil::readFile(FileUtil::listFiles(folder, "Props_*.log").at(0)), R"(ParametersProvider List: [Tools]
 *** start of IPropertiesProvider list ***
IPropertiesProvider id: [Tools]  property count: [1]  group count: [1]
   IProperty [ 0]: id=[  -1300102]  asParamId=[-1300102]
      name=[Width]
      hasParentGroup=[yes]
      parentGroupId=[talvo.group.dimensions]  asElementId=[talvo.group.dimensions]
      isReadOnly=[no]
      valueType=[Double]
      controlType=[Edit]
      value=[2.5]
   IGroup [ 0]: id=[talvo.group.dimensions]  asElementId=[talvo.group.dimensions]
      name=[Dimensions]
      hasParentGroup=[no]
 *** end of IPropertiesProvider list ***
)");

    // A plain file now sits where the folder was, so no dump can be created inside it.
    FileUtil::remove(folder);
    FileUtil::memoryToFile("a file in the folder's place", folder);
    WarningLog log;
    // Hiding changes the exposed providers and so calls for another dump. Its failure ends in a
    // warning, not an exception.
    provider->hide();
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("Cannot write the dump")));
}

} // namespace
} // namespace tlv
