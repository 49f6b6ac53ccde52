/*
 * Edits a spell-checked field in several ways and checks that the ranges it marks keep up with the
 * text.
 */
#include "TalvoHost/Palette/SpellingLineEdit.h"
#include "TestApp/AppTest.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using Ranges = Arr<std::pair<int, int>>;

class SpellingField : public AppTest {};

TEST_F(SpellingField, UnderlinesWhatIsTypedAndForgetsWhatIsMended)
{
    SpellingLineEdit field(nullptr);
    field.setText("The levle deck");
    // A range runs from its first character to one past its last: "levle" fills positions 4 to 8.
    EXPECT_EQ(field.misspelledRanges(), (Ranges{{4, 9}}));

    // Typed at the end, then in the middle: the ranges after the edit move with it.
    field.setCursorPosition(14);
    field.insert(" teh");
    EXPECT_EQ(field.misspelledRanges(), (Ranges{{4, 9}, {15, 18}}));
    field.setCursorPosition(0);
    field.insert("A ");
    EXPECT_EQ(field.misspelledRanges(), (Ranges{{6, 11}, {17, 20}}));

    const std::optional<Arr<AString>> suggestions = field.suggestionsAt(7);
    ASSERT_TRUE(suggestions);
    ASSERT_FALSE(suggestions->empty());
    EXPECT_EQ(suggestions->front(), "level");
    // The new word is as long as the old one, so the range of "teh" stays at 17 to 20.
    field.replaceWordAt(7, "level");
    EXPECT_EQ(field.text().toStdString(), "A The level deck teh");
    EXPECT_EQ(field.misspelledRanges(), (Ranges{{17, 20}}));
    EXPECT_FALSE(field.suggestionsAt(7));

    field.setText("Zorbl deck");
    // Position 1 lies within "Zorbl"; the text stays, and its mark goes.
    field.addWordAtToDictionary(1);
    EXPECT_TRUE(field.misspelledRanges().empty());
}

} // namespace
} // namespace tlv
