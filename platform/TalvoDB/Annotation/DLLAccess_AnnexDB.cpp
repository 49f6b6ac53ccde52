/*
 * Finds and replaces text in the text parameter of an element, counting in UTF-16 units.
 * findMatchingSubstrings collects offsets, and replaceSubstring reads the text afresh and takes
 * its range in that. A caller that replaces several matches of one search should go from the last
 * to the first, since a replacement of another length shifts the offsets behind it.
 */
#include "DLLAccess_AnnexDB.h"

#include "Bedrock/Text/Unicode.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Elements/Element.h"

#include <cwctype>
#include <locale.h>

namespace tlv {
namespace {

bool isWordUnit(char16_t unit)
{
    // Made once and kept for the whole run. Naming the locale keeps the answer independent of the
    // one the process has set.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // The two halves of a pair of surrogates stand for a letter as often as not.
    return (unit >= 0xD800 && unit < 0xE000) || iswalnum_l(unit, unicode) != 0;
}

bool unitsMatch(char16_t a, char16_t b, bool matchCase)
{
    return a == b || (!matchCase && Unicode::toLower(a) == Unicode::toLower(b));
}

bool matchesAt(const AString& text, const AString& search, int start, bool matchCase)
{
    for (int i = 0; i < search.length(); ++i)
        if (!unitsMatch(text[start + i], search[i], matchCase))
            return false;
    return true;
}

bool isWholeWord(const AString& text, int start, int end)
{
    // The ends of the text are tested first, so no unit outside it is read. In "cat, concat" the
    // word "cat" is whole at 0 but not at 8.
    return (start == 0 || !isWordUnit(text[start - 1])) && (end == text.length() || !isWordUnit(text[end]));
}

} // namespace

DLLAccess_AnnexDB* DLLAccess_AnnexDB::getInstance()
{
    static DLLAccess_AnnexDB instance;
    return &instance;
}

AString searchableTextOf(const Element& element)
{
    return element.getParam(Param::text.getId()).as<AString>();
}

void DLLAccess_AnnexDB::findMatchingSubstrings(const Element* element, const AString& search, bool matchCase,
                                               bool matchWholeWord, Set<int>& matches) const
{
    if (!element || search.empty())
        return;
    const AString text = searchableTextOf(*element);
    for (int start = 0; start + search.length() <= text.length();) {
        const int end = start + search.length();
        if (matchesAt(text, search, start, matchCase) && (!matchWholeWord || isWholeWord(text, start, end))) {
            matches.insert(start);
            // Going on behind the match keeps matches apart: "aa" in "aaaa" is found at 0 and 2,
            // not at 1.
            start = end;
        } else {
            ++start;
        }
    }
}

bool DLLAccess_AnnexDB::replaceSubstring(Element* element, const AString& replacement, int start, int end) const
{
    if (!element)
        return false;
    const AString text = searchableTextOf(*element);
    // An empty range is allowed and inserts the replacement at `start`.
    if (start < 0 || end < start || end > text.length())
        return false;
    const AString changed = text.left(start) + replacement + text.mid(end);
    // Text that would stay the same counts as success without setting the parameter.
    if (changed == text)
        return true;
    return element->setParam(Param::text.getId(), changed) == Err::Success;
}

} // namespace tlv
