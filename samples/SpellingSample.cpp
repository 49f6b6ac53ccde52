/*
 * Builds the sample house, then adds four notes in a new drafting view and two grouped notes in
 * the ground plan. The house has to come first, because the new notes borrow the type of its
 * existing note and the group needs its ground plan.
 */
#include "SpellingSample.h"

#include "ShapeKit/Lengths.h"
#include "TalvoDB/Annotation/TextNote.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Views/DBViewDrafting.h"

namespace tlv {
namespace {

constexpr XYZ spot(double x, double y)
{
    return {meters(x), meters(y), 0};
}

// "Seperate" and "Recieve" are misspelt on purpose, as is "levle" below. Correcting them would
// leave a spelling check nothing to find.
constexpr const char* constructionNotes[] = {
    "All timber to be treated against rot before it is fixed.",
    "Seperate the decking boards by a gap of five millimeters.",
    "Fix the balustrade posts to the joists with galvanized bolts.",
    "Recieve the rainwater from the veranda roof in a steel gutter.",
};

constexpr const char* groupedNotes[] = {"Keep the levle of the threshold.", "Slope the deck away from the house."};

} // namespace

SpellingSample buildSpellingSample(ADocument& document)
{
    SpellingSample sample{.house = buildSampleHouse(document)};
    const ElementId noteType = document.getElement(sample.house.note)->getTypeId();

    auto& drafting = document.add<DBViewDrafting>("Construction Notes");
    sample.draftingView = drafting.getId();
    double y = 0;
    for (const char* text : constructionNotes) {
        document.add<TextNote>(noteType, sample.draftingView, spot(0, y), text);
        // Notes go down the view 0.8 m apart, at y = 0, -0.8, -1.6 and -2.4 m.
        y -= 0.8;
    }

    auto& groupType = document.add<ElementType>();
    groupType.setCategoryId(CAT_SysDetailGroups);
    groupType.setFamilyName("Detail Group");
    groupType.setName("Deck Notes");
    sample.noteGroupType = groupType.getId();
    // The group is made before its notes, since each note joins it by id.
    sample.noteGroup = document.add<ElementGroup>(groupType.getId()).getId();
    // The notes stand at y = -2.2 and -2.8 m, south of the house, and start 0.7 m east of the east
    // wall's centre line at x = 12 m.
    y = -2.2;
    for (const char* text : groupedNotes) {
        auto& note = document.add<TextNote>(noteType, sample.house.groundPlan, spot(12.7, y), text);
        note.setGroupId(sample.noteGroup);
        y -= 0.6;
    }
    return sample;
}

} // namespace tlv
