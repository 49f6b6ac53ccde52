/*
 * Checks the text class, which counts in UTF-16 units but takes and gives UTF-8, along with GUID
 * values and the catalogue of texts. Most tests put awkward input beside the exact result, since
 * malformed bytes, positions out of range and odd formats must give a defined answer. The
 * catalogue tests use a scratch folder with planted mistakes first and the shipped texts last.
 */
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Resources/StringCatalogue.h"
#include "TestBase/ScratchFolder.h"
#include "TestBase/WarningLog.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(AString, CountsUtf16UnitsAndReplacesMalformedInput)
{
    // The first three characters take one unit apiece and the house takes two, which makes 5.
    // Cutting after 4 splits that pair, and the lone half comes out as U+FFFD.
    const AString text = "aé€🏠";
    EXPECT_EQ(text.length(), 5);
    EXPECT_EQ(text.utf8(), "aé€🏠");
    EXPECT_EQ(text.left(4).utf8(), "aé€\uFFFD");

    // Cut short, overlong, a surrogate, beyond Unicode, a stray continuation.
    for (const char* malformed : {"\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_EQ(AString(std::string(malformed) + "x"), "\uFFFDx");
}

TEST(AString, ClampsPositionsAndIgnoresCaseBeyondAscii)
{
    const AString text = "Wände";
    // left(-1) and mid(9) are empty, mid(3, 9) stops at the end with "de", and right(9) gives the
    // whole word.
    EXPECT_EQ(text.left(-1) + text.mid(9) + text.mid(3, 9) + text.right(9), "deWände");
    EXPECT_EQ(text.compareNoCase("WÄNDE"), 0);
    EXPECT_LT(text.compareNoCase("wändes"), 0);
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(AString("aaa").replaced("a", "aa"), "aaaaaa");
    EXPECT_THAT(AString(",a,").split(u','), ElementsAre("", "a", ""));
}

TEST(AString, ReadsOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(AString(" +12 ").toInt(), 12);
    // The sum is not exactly 0.3, so the text needs enough digits to read back as the same double.
    EXPECT_EQ(AString(AString::number(0.1 + 0.2)).toDouble(), 0.1 + 0.2);
    // The last number does not fit in 32 bits and is refused, not clipped.
    for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(AString(text).toInt()) << text;
    for (const char* text : {"", "1,5", "inf", "nan", "1e999"})
        EXPECT_FALSE(AString(text).toDouble()) << text;
}

TEST(AString, FormatsEachArgumentAsWhatItIs)
{
    // The argument's own type decides what is printed, so "%d" given 1.5 prints 1.5. In the last
    // case the argument "%d" fills the first %s and is not expanded again, while the second %s, %n
    // and the lone percent signs stay as written.
    const std::pair<AString, AString> cases[] = {
        {AString::format("%hs %s %ls", "narrow", AString("wide €"), std::string("é")), "narrow wide € é"},
        {AString::format("%I64d %d %lu", ElementId(1LL << 40), Err::Disabled, ~0ULL),
         "1099511627776 95 18446744073709551615"},
        {AString::format("%04d|%-3s|%3s|%.2s", 7, "a", "é", "abc"), "0007|a  |  é|ab"},
        {AString::format("%x %02X %c", -1, 10, 'q'), "ffffffff 0A q"},
        {AString::format("%.2f %g %.1f", 1.005e2, 0.5, 2), "100.50 0.5 2.0"},
        {AString::format("%s %d %d", 42, "text", 1.5), "42 text 1.5"},
        {AString::format("%2$s before %1$s", "a", "b"), "b before a"},
        {AString::format("100%% %s %s %n 5% done %", "%d"), "100% %d %s %n 5% done %"},
    };
    for (const auto& [formatted, expected] : cases)
        EXPECT_EQ(formatted, expected);
}

TEST(GUIDvalue, ReadsWhatItWrites)
{
    const GUIDvalue guid = GUIDvalue::generate();
    EXPECT_EQ(GUIDvalue::parse(guid.asAString().utf8()), guid);
    EXPECT_NE(GUIDvalue::generate(), guid);
    // Braces and capitals are accepted on reading, but the text written back is bare and in small
    // letters.
    EXPECT_EQ(GUIDvalue("{94936981-9C41-5396-98E9-3BFAD416636B}").asAString(), "94936981-9c41-5396-98e9-3bfad416636b");
    EXPECT_FALSE(GUIDvalue::parse("94936981-9C41-5396-98E9-3BFAD416636G"));
}

TEST(StringCatalogue, FindsByNameAndNumberAndNotesWhatIsWrong)
{
    const ScratchFolder folder;
    folder.write("a.json", R"({"IDS_A": "a", "ID_B": {"id": 5, "text": "b"}})");
    folder.write("b.json", R"({"IDS_A": "again", "ID_C": {"id": 5, "text": "c"}})");
    folder.write("c.json", "{");

    const StringCatalogue catalogue(folder.path());
    EXPECT_EQ(catalogue.find("IDS_A")->text, "a");
    EXPECT_EQ(catalogue.find(CoreId(5))->name, "ID_B");
    // The three are the repeated name IDS_A, the number 5 given twice, and the broken JSON in
    // c.json. For both duplicates the entry from a.json stays.
    EXPECT_THAT(catalogue.problems(), SizeIs(3));

    WarningLog log;
    // A missing text yields its own name and one warning, so the caller still has something to
    // show.
    EXPECT_EQ(AString::loadString(ResourceId("NoSuchText")), "NoSuchText");
    EXPECT_THAT(log.take(), SizeIs(1));
}

TEST(StringCatalogue, ShippedTextsAreSound)
{
    // Guards the real resource files: a mistake of the kinds planted above would fail here.
    EXPECT_THAT(StringCatalogue::instance().problems(), testing::IsEmpty());
}

} // namespace
} // namespace tlv
