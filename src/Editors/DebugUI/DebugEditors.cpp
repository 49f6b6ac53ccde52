// The developer's element editors: dump and debug elements by id, and validate their geometry.

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Core/IdSet.h"
#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Files/TextFile.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/ControlCommandIds.h"
#include "Bedrock/Text/Unicode.h"
#include "DebugEditor.h"
#include "GeometryVisitors.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/ElemTable.h"
#include "TalvoDB/Links/ContentDocuments.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/DebugUI/DebugEditorHandler.h"
#include "TalvoUI/Editors/DebugUI/ValidateGeometryDlg.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <limits>
#include <optional>

namespace tlv {
namespace {

// Checked in onLButtonUp after the picked ids have been written to the bar, so a click still fills
// the id box when this is set; only the dump that would follow is left out.
DebugModes::DebugMode noDumpOnSelect("DumpOpt_NoDumpOnSelect", DebugModes::Category::Testing,
                                     "Only dump on Dump button or Enter. Why is this not the default behavior?!");
// Read once, in the constructor of DebugEditor: a change takes effect with the next editor
// started. When set, the editor works on `m_ownSelection`, and refreshTempElements does nothing
// for it, as it compares the selection with the document's ModScope.
DebugModes::DebugMode noModscope("DumpOpt_NoModscope", DebugModes::Category::Testing,
                                 "Make a separate selection to avoid crashing in updateTempElements in corrupt files.");

constexpr char anyDocumentKeyword[] = "any";

/// Where the colon after a document's name ends the text's prefix, if there can be one: the name is "any" or a GUID, in
/// braces at most, before the first colon or comma. The search ends where what it passed is too long for a name, so
/// that a long list of ids is not read through once more for a colon that could not end one.
std::size_t documentSeparator(std::u16string_view units)
{
    // 38 units: the 36 of a GUID with its hyphens, and two braces.
    constexpr std::size_t longestName = std::string_view("{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}").size();
    std::size_t first = std::u16string_view::npos;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        if (unit == u':')
            return at;
        // A comma before any colon means a list of ids, as in "12,13:14", so no name can come
        // first.
        if (unit == u',')
            return std::u16string_view::npos;
        // Blanks neither start a name nor end the search, so blanks around the name are allowed;
        // the reader trims them off the prefix.
        if (Unicode::isSpace(unit))
            continue;
        // `first` is where the name begins. A name of 38 units that begins at 0 fills 0 to 37, and
        // its colon at 38 has already been answered above. Any other non-blank unit at 38 makes
        // the text too long for a name and ends the search.
        if (first == std::u16string_view::npos)
            first = at;
        else if (at - first >= longestName)
            return std::u16string_view::npos;
    }
    return std::u16string_view::npos;
}

// Accepts only the ASCII digits, which is what lets readNumber take `*digit - u'0'` as a value
// from 0 to 9.
bool isDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

/// Reads a number as `std::from_chars` does: an optional minus and digits; one out of range is the nearest there is.
/// Where no digit follows, it reads as 0 and nothing is consumed.
std::int64_t readNumber(const char16_t*& position, const char16_t* end)
{
    constexpr std::uint64_t base = 10;
    constexpr std::uint64_t most = std::numeric_limits<std::int64_t>::max();
    const char16_t* from = position;
    // A plus is stepped over before the minus is looked for. `position` itself moves only once a
    // digit has been read, so a sign without digits stays unread.
    if (from < end && *from == u'+')
        ++from;
    const bool negative = from < end && *from == u'-';
    const char16_t* const first = from + (negative ? 1 : 0);
    // The negative range reaches one further than the positive: 9223372036854775808 fits only with
    // a minus.
    const std::uint64_t limit = most + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    bool outOfRange = false;
    const char16_t* digit = first;
    for (; digit < end && isDigit(*digit); ++digit) {
        const std::uint64_t value = static_cast<std::uint64_t>(*digit - u'0');
        // Tests before multiplying, so `magnitude` cannot wrap. For the last 8 of
        // 9223372036854775808, `magnitude` is 922337203685477580 and (limit - 8) / 10 is
        // 922337203685477579 without a minus, which is out of range. With a minus the limit is one
        // higher, the quotient is 922337203685477580, and the number fits.
        outOfRange = outOfRange || magnitude > (limit - value) / base;
        // Once out of range the value is frozen, but the loop still consumes the remaining digits;
        // otherwise they would be read as another number by the next call.
        magnitude = outOfRange ? magnitude : magnitude * base + value;
    }
    if (digit == first)
        return 0;
    position = digit;
    if (outOfRange)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // Negates in unsigned arithmetic, because the magnitude of the lowest number has no positive
    // counterpart in std::int64_t.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Relies on the number modes standing together in DumpMode, from 26 to 34; a mode inserted between
// them is treated as one too. It takes the list's raw index, so -1 for no choice answers false.
bool isTypedNumberMode(int mode)
{
    return mode >= static_cast<int>(DebugEditor::DumpMode::AsEpisode) &&
           mode <= static_cast<int>(DebugEditor::DumpMode::AsAppInfoYaml);
}

// Blanks between the ids let TypedIdReader read the text back as the same list. No ids give an
// empty text.
AString joinIds(const Arr<ElementId>& ids)
{
    AString text;
    for (const ElementId id : ids)
        text += AString(text.empty() ? "" : " ") + AString::format("%d", id.value());
    return text;
}

// Acts only when `selection` is the document's ModScope itself. A selection of the editor's own is
// left alone, which is the purpose of the noModscope mode.
void refreshTempElements(Selection& selection, ADocument* document, ElementId view, const GView* gView)
{
    if (ModScope* scope = ModScopeUtil::getModScopeOrNull(document); scope && &selection == scope)
        scope->updateTempElements(view, gView, RestrictTempElemCreation::Default);
}

// Validates the geometry of picked or typed elements. A click only writes the picked ids into the
// bar; the validation command reads them back, makes them the selection and validates that, so ids
// edited by hand after a click are the ones that count.
class DebugValidateGeometryEditor final : public PickEditor {
public:
    explicit DebugValidateGeometryEditor(ADocument* document)
    {
        setSelectionPtr(ModScopeUtil::getModScope(document), SelectionMode::ByModifierKeys);
        setTarget(GTarget::Element);
    }

    ResourceId statusPrompt() const override { return {}; }
    bool restartOnViewSwitch() const override { return false; }

    EditorResult onLoadEditor() override
    {
        // The bar is made here and not in the constructor, so the other handlers, which use
        // `m_bar` unchecked, need this to have run first.
        m_bar = std::make_unique<ValidateGeometryDlg>();
        if (!m_bar->createBar())
            return EditorResult::NoChange;
        m_bar->fillTypes();
        m_bar->updateData(false);
        return EditorResult::Continue;
    }

    EditorResult onLButtonUp(MouseEvent*) override
    {
        // Replaces whatever was typed in the id box; nothing is validated until the command comes.
        m_bar->idText = joinIds(getSelectionPtr()->getSelectedElements());
        m_bar->updateData(false);
        return EditorResult::Continue;
    }

    bool onUpdateCommand(CoreId command, ActionUI* ui) override
    {
        if (command != Cmd::DoGeometryValidation)
            return false;
        ui->enable();
        return true;
    }

    bool onCommand(CoreId command, EditorResult*) override
    {
        if (command != Cmd::DoGeometryValidation)
            return false;
        // Both outcomes without ids end in a message, and the command still counts as handled.
        // NothingFound and Failed are kept apart only to choose the text.
        if (const DebugEditor::Reading reading = readIdsFromDialog(); reading != DebugEditor::Reading::Read) {
            stdMessageBoxAsIs(reading == DebugEditor::Reading::NothingFound
                                  ? "Nothing was selected for geometry validation."
                                  : "Cannot determine selection.");
            return true;
        }
        // An index that stands for no type is reported, and the validation then goes on with
        // Sheet.
        const std::optional<GeomValidationType> type = ValidateGeometryDlg::typeAt(m_bar->getTypeIndex());
        if (!type)
            stdMessageBoxAsIs("Internal error: unexpected GeomValidationType");
        const GeomValidationOptions options{type.value_or(GeomValidationType::Sheet),
                                            m_bar->allowBorderlineIntersections(), m_bar->checkForShortEdges()};
        validateElementGeometry(getADocument(), getSelectionPtr()->getSelectedElements(), options);
        return true;
    }

private:
    /// An emptied id box, or ids none of which is an element, select nothing to validate.
    DebugEditor::Reading readIdsFromDialog()
    {
        // Takes the box into `idText` first; without this the ids of the last click would be used
        // instead of the typed ones.
        m_bar->updateData(true);
        if (m_bar->idText.trimmed().empty())
            return DebugEditor::Reading::NothingFound;
        Arr<ElementId> ids;
        // The reader points into `idText`, so the text must not change before the lookup has
        // finished. Ids are looked up in the editor's own document, whatever document a prefix
        // names.
        if (!findTypedElements(*getADocument(), TypedIdReader(m_bar->idText), &ids))
            return DebugEditor::Reading::Failed;
        if (ids.empty())
            return DebugEditor::Reading::NothingFound;
        // Reached only when the ids were read without a duplicate and at least one exists, so a
        // failed reading leaves the earlier selection in place.
        getSelectionPtr()->setSelectedElements(ids);
        refreshTempElements(*getSelectionPtr(), getADocument(), getDBViewId(), getGView());
        return DebugEditor::Reading::Read;
    }

    Owner<ValidateGeometryDlg> m_bar;
};

/// Closes the debug output's file; the next write begins a new one.
class DebugStartNewDumpFileHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    Rs request() const override { return R_UndoTransaction; }

    Err execute(const ACommandContext&) const override
    {
        ManageLogging::startNewDebugOutput();
        return Err::Success;
    }
};

// Both editors start through the same handler template, which constructs the editor on the
// document of the command's context.
const RegisteredHandler<DebugEditorHandler<DebugEditor>> debugEditor{Cmd::DebugEditor};
const RegisteredHandler<DebugStartNewDumpFileHandler> startNewDumpFile{Cmd::DebugStartNewDumpFile};
const RegisteredHandler<DebugEditorHandler<DebugValidateGeometryEditor>> validateGeometry{Cmd::DebugValidateGeometry};

} // namespace

TypedIdReader::TypedIdReader(const AString& text)
    : m_position(text.view().data()), m_end(text.view().data() + text.view().size())
{
    // Decides where reading starts. "any:12 13" has its separator at 3, so the name is "any" and
    // reading begins at the 1 of 12. In "12:13" the prefix is neither the keyword nor a GUID, so
    // the position stays at the start and both numbers are read.
    const std::u16string_view units = text.view();
    if (const std::size_t separator = documentSeparator(units); separator != std::u16string_view::npos) {
        const AString prefix = AString(std::u16string(units.substr(0, separator))).trimmed();
        const bool isAny = prefix.compareNoCase(anyDocumentKeyword) == 0;
        if (isAny || GUIDvalue::parse(prefix.utf8()).has_value()) {
            m_position += separator + 1;
            // The keyword is stored in its own spelling whatever case was typed, while a GUID
            // keeps the typed form, trimmed.
            m_documentName = isAny ? AString(anyDocumentKeyword) : prefix;
        }
    }
}

bool TypedIdReader::next(std::int64_t* number)
{
    // The first call reads right where the text stands; later ones first skip to a digit. In "12,
    // 13" the comma and the blank are passed over between the two calls. A minus is skipped the
    // same way, so only the first number can be negative: "5 -3" gives 5 and 3.
    if (m_started) {
        while (m_position < m_end && !isDigit(*m_position))
            ++m_position;
        if (m_position == m_end)
            return false;
    }
    m_started = true;
    *number = readNumber(m_position, m_end);
    return true;
}

// An empty text gives one number, 0, because the first call of `next` succeeds whatever the text
// holds. `guid` is written only when a prefix names a document; otherwise the caller's value
// stays.
Arr<std::int64_t> parseIdText(const AString& text, AString* guid)
{
    TypedIdReader reader(text);
    if (guid && !reader.documentName().empty())
        *guid = reader.documentName();
    Arr<std::int64_t> numbers;
    for (std::int64_t number = 0; reader.next(&number);)
        numbers.push_back(number);
    return numbers;
}

// Takes the reader by value, so the caller's own copy keeps its position and can be read again. A
// missing id is reported and skipped without failing the lookup. A duplicate fails it, but the
// loop runs on so that later problems are reported as well.
bool findTypedElements(const ADocument& document, TypedIdReader numbers, Arr<ElementId>* found)
{
    bool read = true;
    // Ids in ascending order, as a selection lists them, cannot repeat one another: the set of the ids found is made
    // only once one comes out of order.
    const std::size_t first = found->size();
    std::optional<IdSet> seen;
    ElemTable::Finder element(document.elements());
    for (std::int64_t number = 0; numbers.next(&number);) {
        const ElementId id(number);
        if (!element(id)) {
            stdMessageBoxAsIs(AString::format("Element with id %I64d does not exist", number));
            continue;
        }
        // Compares with the last id found. For "3 8 5" the 5 comes after 8, so the set starts as
        // {3, 8} and takes in 5; from then on each id goes through the set. For "3 8 8" the second
        // 8 is not above the last either, and its insertion fails. Ids that stood in `found`
        // before the call are left out of the comparison.
        if (!seen && found->size() > first && !(found->back() < id))
            seen.emplace(Arr<ElementId>(found->begin() + static_cast<std::ptrdiff_t>(first), found->end()));
        if (seen && !seen->insert(id)) {
            stdMessageBoxAsIs(AString::format("Duplicate id %I64d", number));
            read = false;
            continue;
        }
        found->push_back(id);
    }
    return read;
}

DebugEditor::DebugEditor(ADocument* document)
{
    // A click replaces the selection whatever the keys, for Shift asks for more of the dump instead.
    setSelectionPtr(noModscope.isSet() ? &m_ownSelection : ModScopeUtil::getModScope(document), SelectionMode::Single);
    setSelectOnRightClick(true);
    setTarget(GTarget::Element);
    setAllowDisplacedElements(true);
}

DebugEditor::~DebugEditor() = default;

// Must run before a click or a command, since those use `m_bar` unchecked. Filling the lists also
// chooses the first mode and action, so a dump is possible at once.
EditorResult DebugEditor::onLoadEditor()
{
    m_bar = std::make_unique<DumpIdDialog>();
    if (!m_bar->createBar())
        return EditorResult::NoChange;
    m_bar->fillLists();
    return EditorResult::Continue;
}

EditorResult DebugEditor::onLButtonUp(MouseEvent* event)
{
    m_bar->idText = joinIds(editorSelection().getSelectedElements());
    // Passing false shows the new text without reading the controls first, which would overwrite
    // the picked ids with the old contents of the box.
    m_bar->exchangeData(false);
    if (noDumpOnSelect.isSet())
        return EditorResult::Continue;
    int mode = m_bar->getModeIndex();
    // Shift adds geometry and memory only to the plain Element mode; any other chosen mode is
    // dumped as it is.
    if (mode == static_cast<int>(DumpMode::Element) && event->has(MouseEvent::Shift))
        mode = static_cast<int>(DumpMode::ElementGeometryAndMemory);
    dumpSelection(static_cast<DumpMode>(mode));
    return EditorResult::Continue;
}

bool DebugEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (command != Cmd::DumpIdDump && command != Cmd::DumpIdAction)
        return false;
    ui->enable();
    return true;
}

bool DebugEditor::onCommand(CoreId command, EditorResult*)
{
    // Return arrives as Ok and is treated like the Dump button, so anything that is not the action
    // button's command dumps.
    const bool isAction = command == Cmd::DumpIdAction;
    if (!isAction && command != Cmd::DumpIdDump && command != ControlCmd::Ok)
        return false;
    // Failed and NothingFound both end the command here, with no dump or action; it still counts
    // as handled.
    if (readIdsFromDialog(isAction) != Reading::Read)
        return true;
    if (isAction)
        debugSelection(static_cast<ElemDebugAction>(m_bar->getActionIndex()));
    else
        dumpSelection(static_cast<DumpMode>(m_bar->getModeIndex()));
    // Views are updated after dumps and actions alike, whatever result debugSelection answered.
    if (ADocument* document = getADocument())
        document->updateAllViews();
    return true;
}

DebugEditor::Reading DebugEditor::readIdsFromDialog(bool forAction)
{
    // Results of the previous reading are dropped first, so that a reading that fails early leaves
    // no old ids behind.
    m_typedNumbers.clear();
    m_typedIds.clear();
    m_documentGuid = GUIDvalue();
    if (!m_bar->exchangeData(true))
        return Reading::Failed;

    // Points into `m_bar->idText`, which therefore has to stay unchanged until the end of this
    // method.
    const TypedIdReader numbers(m_bar->idText);
    const AString& guidText = numbers.documentName();
    const bool anyDocument = guidText.compareNoCase(anyDocumentKeyword) == 0;
    const ADocument* content = nullptr;
    if (!guidText.empty() && !anyDocument) {
        // The reader accepts a name other than "any" only if it parses as a GUID, so the fallback
        // value is a formality.
        m_documentGuid = GUIDvalue::parse(guidText.utf8()).value_or(GUIDvalue());
        content = ContentDocuments::find(m_documentGuid);
        if (!content) {
            dbgWarn("Bad GUID - no ADoc!");
            return Reading::Failed;
        }
    }
    // In these modes the numbers are not element ids, so they are kept as typed without looking
    // for elements. A GUID prefix has no effect on them beyond having to name a loaded model
    // above. Actions pass this by, as the mode does not concern them.
    if (!forAction && isTypedNumberMode(m_bar->getModeIndex())) {
        if (anyDocument)
            stdMessageBoxAsIs("The 'any' GUID keyword is meaningless unless followed by an ElementId!");
        m_typedNumbers = parseIdText(m_bar->idText);
        m_documentGuid = GUIDvalue();
        return Reading::Read;
    }
    if (anyDocument) {
        // The first id that the host or a loaded model holds decides where all of them are looked up.
        bool fixed = false;
        // Reads ahead through a copy; `numbers` stays at the beginning for the lookup further
        // down.
        TypedIdReader reader = numbers;
        for (std::int64_t number = 0; reader.next(&number);) {
            const GUIDvalue found = ContentDocuments::findGUID4ElementId(*getADocument(), ElementId(number));
            // An id held by the host gives an invalid GUID but is still held, which fixes the host
            // as the document with a null `m_documentGuid` and no `content`.
            const bool held = found.isValid() || getADocument()->isElementValid(ElementId(number));
            if (!fixed) {
                fixed = held;
                m_documentGuid = found;
                content = found.isValid() ? ContentDocuments::find(found) : nullptr;
                if (found.isValid() && !content) {
                    dbgWarn("Oops - failed to get a Content Doc!");
                    return Reading::Failed;
                }
            } else if (held && found != m_documentGuid) {
                stdMessageBoxAsIs("Elements belong to different Documents - we don't handle this case. Some will be "
                                  "reported as non-existent!");
            }
        }
    }
    // When no element is found, or an action is given ids of a loaded model, the reading ends
    // without touching the selection. An action with text in the box then answers NothingFound. An
    // action with a blank box answers Read and so works on the current selection, and a dump
    // answers Read as well.
    if (!findTypedElements(content ? *content : *getADocument(), numbers, &m_typedIds))
        return Reading::Failed;
    // Actions change the host alone: ids of a loaded model give it nothing to act on.
    if (m_typedIds.empty() || (forAction && content))
        return forAction && !m_bar->idText.trimmed().empty() ? Reading::NothingFound : Reading::Read;
    // The ids belong to another document, so they stay in `m_typedIds` and the host's selection is
    // emptied rather than filled with them.
    if (content) {
        editorSelection().clearSelected();
        return Reading::Read;
    }
    // For the host's own ids the selection is the hand-over: debugSelection takes its elements
    // from there and not from `m_typedIds`.
    editorSelection().setSelectedElements(m_typedIds);
    refreshTempElements(editorSelection(), getADocument(), getDBViewId(), getGView());
    return Reading::Read;
}

Owner<FileUtil::TextFile> openDumpFile(const FilePath& path)
{
    auto file = std::make_unique<FileUtil::TextFile>();
    if (!file->open(path, FileUtil::TextFile::Access::Write))
        return nullptr;
    // Comes after the open has succeeded; the caller owns the returned file, and so decides how
    // long it stays open.
    file->lockAgainstWriters();
    return file;
}

} // namespace tlv
