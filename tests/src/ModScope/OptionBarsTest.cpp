/*
 * Tests what the user interface offers for a selection: option bars in the first fixture,
 * parameter providers in the second. For the bars, BarsByName turns an element's name into
 * factories, the controller keeps those that the whole selection has in common, and shown() reads
 * the visible result back as letters. Names therefore act as the test data, and renaming an
 * element changes its offer. For the providers, facts set on the elements decide which keys
 * SelectionOffers collects.
 */
#include "ScopeTest.h"

#include "ShellMFC/Contextual/ContextualUIRefreshScope.h"
#include "ShellMFC/Dialogs/ADialogBar.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoDB/Shapes/FreeShape.h"
#include "TalvoDB/Views/Viewer.h"
#include "TalvoUI/ModScope/ProviderKeys.h"
#include "TalvoUI/ModScope/SelectionOffers.h"
#include "TalvoUI/ModScope/SelectionUIController.h"

namespace tlv {
namespace {

// Counts constructions across all tests, so a test has to set it to 0 before it relies on the
// number.
int barsMade = 0;

struct LetterBar : ADialogBar {
    explicit LetterBar(char letter) : ADialogBar(ResourceId("Dialog_Talvo_Name")), letter(letter) { ++barsMade; }

    // The letter is a template argument, so every letter has a factory of its own that needs no
    // captured state. "AB" and "BC" thus share exactly one factory, that of B.
    template <char Letter>
    static Owner<ADialogBar> make(ADocument*, const DialogBarOptions&)
    {
        return std::make_unique<LetterBar>(Letter);
    }

    char letter;
};

/// An element offers the bars that its name spells.
struct BarsByName : GetDialogBars {
    BarsByName() : GetDialogBars(Element::s_GetARunTimeClass()) {}

    void appendFactories(const GetDialogBarsOptions& options, GetDialogBarsResults* results) const override
    {
        constexpr DialogBarFactory factories[] = {LetterBar::make<'A'>, LetterBar::make<'B'>, LetterBar::make<'C'>};
        // The letter is the index into the table: B gives 1. Names of selected elements may
        // therefore hold only A, B and C; an empty name offers nothing.
        for (const char16_t letter : options.element->getName())
            results->push_back(factories[letter - u'A']);
    }
};

class OptionBars : public ScopeTest {
protected:
    OptionBars()
    {
        // The third element is given no letters, so any selection that includes it has no bar in
        // common.
        edit([&] {
            element(a).setName("AB");
            element(b).setName("BC");
        });
        // Pushes onto a stack of settings. This entry stays at the bottom, and a test that pushes
        // false gets back to it by popping.
        controller().pushUpdateDialogBars(true);
    }

    SelectionUIController& controller() { return *scope().getController(); }

    static std::string shown()
    {
        std::string letters;
        // The cast passes over bars that are not made here, and hidden bars are left out, so an
        // empty result does not mean that no LetterBar exists.
        for (const ADialogBar* bar : ADialogBar::all()) {
            if (const auto* lettered = dynamic_cast<const LetterBar*>(bar); lettered && bar->isBarVisible())
                letters += lettered->letter;
        }
        return letters;
    }

    // Initialized before the constructor's body runs, so the offer is in place when updating is
    // switched on.
    const BarsByName slot;
};

TEST_F(OptionBars, AreThoseThatAllSelectedElementsOffer)
{
    const std::pair<Arr<ElementId>, const char*> cases[] = {{{a}, "AB"}, {{a, b}, "B"}, {{b, c}, ""}, {{}, ""}};
    for (const auto& [selected, bars] : cases) {
        select(selected);
        EXPECT_EQ(shown(), bars);
    }
}

TEST_F(OptionBars, FollowRequestsAtIdleOrAtOnce)
{
    select({a});
    // This is only a request: the bars stay until the next idle pass. In the debug mode below, the
    // opposite request takes effect within the call.
    scope().hideElementDialogBars();
    EXPECT_EQ(shown(), "AB");
    idle();
    EXPECT_EQ(shown(), "");
    {
        const DebugModes::ScopedDebugMode atOnce(DebugModes::ContextualUISyncUpdate);
        scope().showElementDialogBars();
        EXPECT_EQ(shown(), "AB");
    }

    controller().pushUpdateDialogBars(false);
    idle();
    EXPECT_EQ(shown(), "");
    controller().popUpdateDialogBars();
    // With updating on again, a change to the selected element itself is enough to have its bars
    // collected anew.
    edit([&] { element(a).setName("C"); });
    idle();
    EXPECT_EQ(shown(), "C");
}

TEST_F(OptionBars, AreNotMadeAgainWithoutCause)
{
    select({a});
    barsMade = 0;
    // None of these is a cause: a change to an element that is not selected, a pan command that
    // starts and ends, and a change to the selected element inside the disabling scope.
    edit([&] { element(b).setName("C"); });
    ActiveCommandChanged(&document(), Cmd::DynamicPan).raise();
    ActiveCommandChanged(&document(), Cmd::None).raise();
    {
        const DisableUpdateUIWhileChangingTheObject byTheBar(&document());
        edit([&] { element(a).setName("BA"); });
    }
    idle();
    EXPECT_EQ(barsMade, 0);

    // The element stays in the selection although select() is given nothing. Its name now spells
    // "BA", but the bars still read "AB" because the old ones are kept.
    scope().addToAlwaysSelected(a);
    select({});
    EXPECT_EQ(shown(), "AB");
    EXPECT_EQ(barsMade, 0);
}

class SelectionProviders : public ScopeTest {
protected:
    // Keeps the order in which the providers are collected, and ElementsAre checks that order too.
    Arr<AString> keysFor(const Arr<ElementId>& selected)
    {
        select(selected);
        Arr<AString> keys;
        for (const ModScopeParametersProviderInfo& info : SelectionOffers::collect(scope()).providers)
            keys.push_back(info.key);
        return keys;
    }

    ElementId addCoordinationModel(ExternalGraphics graphics)
    {
        const ElementId type = add<ElementType>().getId();
        // The kind of graphics is a fact of the type, not of the shape, so the shape has to be
        // given this type to be recognized.
        setFact(type, externalGraphicsOfType, graphics);
        FreeShape& shape = add<FreeShape>();
        edit([&] {
            shape.setCategoryId(CAT_Coordination_Model);
            shape.setTypeId(type);
        });
        return shape.getId();
    }
};

TEST_F(SelectionProviders, AreThoseThatSuitTheWholeSelection)
{
    setFact(a, SelectionFacts::hasWatches, true);
    setFact(b, SelectionFacts::hasWatches, true);
    setFact(a, SelectionFacts::canEditWorkPlane, true);
    const ElementId fromFile = addCoordinationModel(ExternalGraphics::File);
    const ElementId fromService = addCoordinationModel(ExternalGraphics::Service);
    auto& camera = add<Viewer3d>();
    edit([&] { camera.setWalkthroughPath({}); });

    EXPECT_THAT(keysFor({a}), ElementsAre(ProviderKey::RemoveWatches, ProviderKey::EditSketchPlane));
    // Both elements have watches but only the first can edit its work plane, so one of its two
    // keys remains.
    EXPECT_THAT(keysFor({a, b}), ElementsAre(ProviderKey::RemoveWatches));
    EXPECT_THAT(keysFor({fromFile}), ElementsAre(ProviderKey::CoordinationModel));
    EXPECT_THAT(keysFor({fromService}), ElementsAre(ProviderKey::Coordination));
    // Each of the two models has a provider when selected alone, but neither provider suits the
    // pair.
    EXPECT_THAT(keysFor({fromFile, fromService}), IsEmpty());
    EXPECT_THAT(keysFor({camera.getId()}), ElementsAre(ProviderKey::EditWalkthrough));
    EXPECT_THAT(keysFor({camera.getId(), fromFile}), IsEmpty());
}

} // namespace
} // namespace tlv
