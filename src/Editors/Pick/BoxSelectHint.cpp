/*
 * Turns a box selection into a journal record and compares it with the record being played. The
 * constructor takes a count from each of three selections, plus a breakdown by category of the
 * last one. `serialize` serves both writing and reading, and `matchFromFile` accepts a played
 * record only if the three counts and the breakdown agree.
 */
#include "BoxSelectHint.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "PickJournal.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

namespace {

const JournalDataClass boxSelectHintClass{journalFactory<BoxSelectHint>, "Box Select", "1.014", JournalRole::Data};

/// "Doors 1,Walls 3".
AString countPerCategory(const ADocument& document, const Selection& selection)
{
    Map<ElementId, int> counts;
    for (const Pick& pick : selection.getPicks()) {
        // A pick whose element is gone is left out, so these numbers can add up to less than the
        // selection's size.
        if (const Element* element = document.getElement(pick.getElementId()))
            ++counts[NamingHelper::getCategoryIdForStatusPrompt(*element)];
        else
            dbgWarn("Could not get element.");
    }
    Arr<AString> entries;
    for (const auto& [category, count] : counts) {
        const AString name = document.getCategoryTable().getName(category);
        entries.push_back(AString::format("%s %d", name.empty() ? AString("Other") : name, count));
    }
    return AString::join(entries, ",");
}

} // namespace

BoxSelectHint::Count::Count(const ADocument& document, const Selection& selection) : number(selection.size())
{
    // The class name stays empty for no element, for several, and for a single one that the
    // document can't find.
    if (const Element* only = number == 1 ? document.getElement(selection.getPick(0)->getElementId()) : nullptr)
        className = only->getClassName();
}

void BoxSelectHint::Count::serialize(JournalEntry& entry, std::string_view key, const char* word)
{
    // When reading, this text is only a placeholder that `field` replaces before it is parsed
    // below.
    AString text = number == 1 ? AString::format("1 %s (%s)", word, className) : AString::format("%d %s", number, word);
    entry.field(key, text);
    if (entry.isWriting())
        return;

    const std::optional<int> read = text.split(u' ').front().toInt();
    const int bracket = text.find("(");
    // A single element must carry its class in brackets, while "3 before" passes without any.
    if (!read || (read == 1 && (bracket == AString::notFound || !text.endsWith(")"))))
        throw JournalFormatError(AString::format("\"%s\" is no count of elements", text));
    number = *read;
    // In "1 before (Wall)" the bracket is at 9 and the length is 15, so 4 characters from 10 on
    // give "Wall".
    className = number == 1 ? text.mid(bracket + 1, text.length() - bracket - 2) : AString();
}

bool BoxSelectHint::Count::matches(const Count& played) const
{
    return number == played.number && compareJournalClassNames(className, played.className);
}

BoxSelectHint::BoxSelectHint(const ADocument& document, const Selection& before, const Selection& boxed,
                             const Selection& after)
    : m_before(document, before),
      m_boxed(document, boxed),
      m_after(document, after),
      m_perCategory(countPerCategory(document, after))
{
}

void BoxSelectHint::serialize(JournalEntry& entry)
{
    m_before.serialize(entry, "NumSelectedBefore", "before");
    m_boxed.serialize(entry, "NumBoxed", "boxed");
    m_after.serialize(entry, "NumSelectedAfter", "after");
    entry.field("NumSelectedElementsPerCategory", m_perCategory);
}

bool BoxSelectHint::matchFromFile()
{
    // Without a played record of this class there is no match.
    const auto* played = boxSelectHintClass.fromFile<BoxSelectHint>();
    return played && m_before.matches(played->m_before) && m_boxed.matches(played->m_boxed) &&
           m_after.matches(played->m_after) && m_perCategory == played->m_perCategory;
}

const JournalDataClass& BoxSelectHint::getJournalDataClass() const
{
    return boxSelectHintClass;
}

} // namespace tlv
