/*
 * Turns what is done in the browser into journal entries and plays such entries back on the shown
 * panel. The functions at the end write the entries and the action table reads them, so the two
 * must agree on names and arguments. A row travels as its path of texts, with an id where a
 * sibling element reads alike, and playing looks it up in the panel's tree. Whatever cannot be
 * found or turns out differently from the record raises JournalFormatError.
 */
#include "BrowserRecords.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "BrowserPanel.h"
#include "TalvoHost/Replay/JournalCheck.h"

namespace tlv {
namespace {

constexpr const char* browserSelectRecord = "BrowserSelect";
constexpr const char* browserExpandRecord = "BrowserExpand";
constexpr const char* browserCollapseRecord = "BrowserCollapse";
constexpr const char* browserFindRecord = "BrowserFind";
constexpr const char* browserRenameRecord = "BrowserRename";
constexpr const char* browserMenuRecord = "BrowserMenu";

/// A row is named by its texts, and by its element too where another row beside it reads alike.
JournalEntry recordAbout(const char* name, const BrowserRow* row)
{
    JournalEntry record(name);
    for (const AString& text : row ? row->path() : Arr<AString>())
        record.add(text);
    // Two links that both read "annex.tlx" share one path, so only the id tells them apart. A row
    // that is no element goes by its path even with a namesake.
    if (row && row->key.isElement() && BrowserTree::hasNamesake(*row))
        record.add("id", row->key.id.value());
    return record;
}

BrowserPanel& shownPanel()
{
    BrowserPanel* panel = BrowserPanel::instance();
    if (!panel || !panel->isVisible())
        throw JournalFormatError("The project browser is not shown.");
    return *panel;
}

const BrowserRow& rowWithPath(const Arr<AString>& path)
{
    if (const BrowserRow* row = shownPanel().tree().find(path))
        return *row;
    throw JournalFormatError(AString::format("The project browser shows no \"%s\".", AString::join(path, " > ")));
}

const BrowserRow& rowNamedBy(const JournalEntry& entry)
{
    // The unnamed values are the path from the top down; "id" is a named value and is not counted
    // among them.
    Arr<AString> path;
    for (std::size_t position = 0; position < entry.positionalCount(); ++position)
        path.push_back(entry.at(position).asString());
    const JournalValue* id = entry.find("id");
    if (!id)
        return rowWithPath(path);
    // With an id there is no falling back on the text alone: the wrong one of two like rows must
    // not be taken.
    if (const BrowserRow* row = shownPanel().tree().find(path, ElementId(id->asInt64())))
        return *row;
    throw JournalFormatError(
        AString::format("The project browser shows no \"%s\" of id %s.", AString::join(path, " > "), id->asString()));
}

void playBrowserSelect(const JournalEntry& entry)
{
    // recordAbout() writes no texts for a null row, so an entry without them clears the selection
    // here. Passed on to rowNamedBy() it would be an empty path, which finds nothing and throws.
    shownPanel().selectRow(entry.positionalCount() > 0 ? &rowNamedBy(entry) : nullptr,
                           entry.get("add", false).asBool());
}

void playBrowserRename(const JournalEntry& entry)
{
    BrowserPanel& panel = shownPanel();
    const Arr<const BrowserRow*> selected = panel.selectedRows();
    // An entry without a path means the one selected row. With none or several selected, the empty
    // path makes rowNamedBy() throw.
    const BrowserRow& row =
        entry.positionalCount() == 0 && selected.size() == 1 ? *selected.front() : rowNamedBy(entry);
    // The outcome must match the record both ways: a name refused now but taken then fails with
    // the panel's reason, and one taken now but refused then fails too.
    const bool refused = !panel.rename(row, entry.get("to").asString());
    if (refused != entry.get("refused", false).asBool())
        throw JournalFormatError(refused ? panel.message() : "The project browser took a name that it had refused.");
}

template <class Rows>
AString joinedTexts(const Rows& rows)
{
    Arr<AString> texts;
    for (const auto& row : rows)
        texts.push_back(row->text);
    return AString::join(texts, ", ");
}

const JournalAction browserActions[] = {
    {browserSelectRecord, playBrowserSelect},
    {browserExpandRecord, [](const JournalEntry& entry) { shownPanel().expandRow(rowNamedBy(entry), true); }},
    {browserCollapseRecord, [](const JournalEntry& entry) { shownPanel().expandRow(rowNamedBy(entry), false); }},
    {browserFindRecord, [](const JournalEntry& entry) { shownPanel().lookFor(entry.at(0).asString()); }},
    {browserRenameRecord, playBrowserRename},
    {browserMenuRecord, [](const JournalEntry&) { shownPanel().showContextMenu(); }},
};

const JournalCheck browserChecks[] = {
    {"BrowserSelection", [](const CheckQuery&) { return joinedTexts(shownPanel().selectedRows()); }},
    {"BrowserRows",
     [](const CheckQuery& query) {
         // The argument is a single text, so a row deeper in the tree is found as the first one
         // whose path ends with it.
         const BrowserRow& row = rowWithPath({query.argument(0).asString()});
         return joinedTexts(shownPanel().tree().childrenOf(row));
     }},
};

} // namespace

JournalEntry BrowserRecords::select(const BrowserRow* row, bool addToSelection)
{
    JournalEntry record = recordAbout(browserSelectRecord, row);
    // Written only when true; playing reads a missing "add" as false.
    return addToSelection ? record.add("add", true) : record;
}

JournalEntry BrowserRecords::expand(const BrowserRow& row, bool expanded)
{
    return recordAbout(expanded ? browserExpandRecord : browserCollapseRecord, &row);
}

JournalEntry BrowserRecords::find(const AString& text)
{
    return JournalEntry(browserFindRecord).add(text);
}

JournalEntry BrowserRecords::rename(const BrowserRow& row, const AString& name, bool refused)
{
    JournalEntry record = recordAbout(browserRenameRecord, &row).add("to", name);
    return refused ? record.add("refused", true) : record;
}

JournalEntry BrowserRecords::menu()
{
    return JournalEntry(browserMenuRecord);
}

} // namespace tlv
