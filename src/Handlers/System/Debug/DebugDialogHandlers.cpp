// The developers' commands that talk through dialogs, the check of a model file, and the class dictionary of files.

#include "Bedrock/Diagnostics/ADumpContext.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Resources/CommandIds.h"
#include "DebugDumpFile.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/Checks/FCDetectingTask.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementFactoryCatalog.h"
#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Worksharing/DocumentHistory.h"
#include "TalvoDB/Worksharing/ElementHistory.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <fstream>

namespace tlv {
namespace {

constexpr char modelFileFilter[] = "Models (*.tlx)|*.tlx|All files|*||";

namespace DebugPathsControl {
constexpr ControlId CommandLine = 2400, Journal = 2401;
}

/// The program's arguments joined by blanks, each that holds a blank between double quotes.
AString processCommandLine()
{
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string line;
    for (std::string argument; std::getline(file, argument, '\0');) {
        if (!line.empty())
            line += ' ';
        line += argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"";
    }
    return AString(line);
}

class ShowDebugPathsDlg final : public ADialog {
public:
    ShowDebugPathsDlg(AString commandLine, AString journalName)
        : ADialog(ResourceId("Dialog_Talvo_ShowDebugPaths", 1276)),
          m_commandLine(std::move(commandLine)),
          m_journalName(std::move(journalName))
    {
    }

private:
    void onInitDialog() override
    {
        setTitle("Debug Paths");
        control(DebugPathsControl::CommandLine).setText(m_commandLine);
        control(DebugPathsControl::Journal).setText(m_journalName);
    }

    AString m_commandLine;
    AString m_journalName;
};

class ShowDebugPathsHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    Err execute(const ACommandContext&) const override
    {
        const FilePath journal = AutoName::recordingJournalName();
        ShowDebugPathsDlg dialog(processCommandLine(), journal.empty() ? AString("<No journal>") : journal.asAString());
        dialog.doModal();
        return Err::Success;
    }
};

namespace DocumentVersionControl {
constexpr ControlId VersionGuid = 4642, Episodes = 4643, Result = 4644;
}

/// "-----Added Elements----", "-----Modified Elements----" and "-----Deleted Elements----", each followed by its ids.
AString differenceText(const DocumentDifference& difference)
{
    const std::pair<const char*, const Arr<ElementId>*> parts[] = {
        {"-----Added Elements----", &difference.getCreatedElementIds()},
        {"-----Modified Elements----", &difference.getModifiedElementIds()},
        {"-----Deleted Elements----", &difference.getDeletedElementIds()},
    };
    AString text;
    for (const auto& [title, ids] : parts) {
        text += AString(text.empty() ? "" : "\n") + title + "\n";
        for (const ElementId id : *ids)
            text += AString::format("%ld ", id.value());
    }
    return text;
}

/// Lists the document's episodes and shows what differs from the version whose GUID is in the box, which starts with
/// the version before the latest. It stays open for another GUID until it is closed.
class ShowInputDocumentVersionDlg final : public ADialog {
public:
    explicit ShowInputDocumentVersionDlg(const ADocument& document)
        : ADialog(ResourceId("Dialog_Talvo_InputDocumentVersion", 1492)), m_document(document)
    {
    }

private:
    void onInitDialog() override
    {
        setTitle("Input document version(episode)");
        const DocumentHistory& history = *DocumentHistoryAccess(m_document).ptr();
        for (const EpisodeId id : history.getAllEpisodeIds(nullptr, false))
            m_episodes.try_emplace(id, *history.getEpisode(id));
        AString text = "EpisodeId: EpisodeGuid";
        int counted = 0;
        for (auto episode = m_episodes.rbegin(); episode != m_episodes.rend(); ++episode, ++counted) {
            const AString guid = episode->second.guid.asAString();
            text += "\n" + AString::format("%d: %s ", episode->first, guid);
            if (counted == secondNewest)
                m_versionGuidText = guid;
        }
        control(DocumentVersionControl::Episodes).setText(text);
        control(DocumentVersionControl::VersionGuid).setText(m_versionGuidText);
    }

    void onOK() override
    {
        m_versionGuidText = control(DocumentVersionControl::VersionGuid).text().trimmed();
        const GUIDvalue guid = GUIDvalue::parse(m_versionGuidText.utf8()).value_or(GUIDvalue());
        if (!isValidVersionGUID(m_document, guid))
            return;
        control(DocumentVersionControl::Result).setText(differenceText(getChangedElements(m_document, guid)));
    }

    static constexpr int secondNewest = 1;

    AString m_versionGuidText;
    Map<EpisodeId, Episode> m_episodes;
    const ADocument& m_document;
};

class DocumentVersionDiffHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    Err execute(const ACommandContext& context) const override
    {
        ShowInputDocumentVersionDlg dialog(*context.getADocument());
        dialog.doModal();
        return Err::Success;
    }
};

/// The last part of the file's name, after its last "_", names the state that a played journal expects of it.
std::optional<int> expectedModelState(const FilePath& path)
{
    const std::string stem = path.stem().utf8();
    const std::size_t underscore = stem.rfind('_');
    const AString suffix(underscore == std::string::npos ? stem : stem.substr(underscore + 1));
    for (int state = 0; state < fcModelStateCount; ++state) {
        if (suffix.compareNoCase(*fcModelStateName(state)) == 0)
            return state;
    }
    return std::nullopt;
}

class FileCorruptionCheckHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    Err execute(const ACommandContext&) const override
    {
        AFileDialog dialog(AFileDialog::Mode::Open, modelFileFilter, "tlx");
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;
        const FilePath path(dialog.getPathName());
        const FCModelState state = FCDetectingTask::runAndGetResult(path, false);
        const int value = static_cast<int>(state);
        if (state == FCModelState::Normal)
            stdMessageBoxAsIs(AString::format("'%s' is a normal model, and should be opened successfully by Talvo!",
                                              path.asAString()));
        else
            stdMessageBoxAsIs(AString::format("Model '%s' is corrupt due to the state is '%s'.", path.asAString(),
                                              fcModelStateName(value).value_or("")));
        if (!FYI::filePlaying())
            return Err::Success;
        const std::optional<int> expected = expectedModelState(path);
        if (!expected || *expected == value)
            return Err::Success;
        dbgWarn(AString::format("Detected model state is '%s', but expected is '%s'", *fcModelStateName(value),
                                *fcModelStateName(*expected)));
        return Err::Failure;
    }
};

/// Collects the names of the fields that a class lists.
class FieldNames final : public FieldVisitor {
public:
    Arr<std::string> names;

protected:
    void visitBool(const char* name, bool&) override { names.emplace_back(name); }
    void visitInteger(const char* name, std::int64_t&) override { names.emplace_back(name); }
    void visitDouble(const char* name, double&) override { names.emplace_back(name); }
    void visitString(const char* name, AString&) override { names.emplace_back(name); }
    void visitId(const char* name, ElementId&, Link) override { names.emplace_back(name); }
    void visitIds(const char* name, Arr<ElementId>&, Link) override { names.emplace_back(name); }
    void enter(const char* name) override { names.emplace_back(name); }
};

void dumpDD(ADumpContext& output)
{
    const Arr<std::string_view> classes = allElementClassNames();
    output.printf("Classes that model files may hold: %d\n", static_cast<int>(classes.size()));
    for (const std::string_view name : classes) {
        FieldNames fields;
        ElementFactoryBase::find(name)->create()->visitFields(fields);
        AString list;
        for (const std::string& field : fields.names)
            list += AString(list.empty() ? "" : ", ") + AString(field);
        output.printf("%s\t%d fields\t%s\n", AString(std::string(name)), static_cast<int>(fields.names.size()), list);
    }
}

/// The classes of the dictionary that no open document has an element of.
int optimizeDD(ADumpContext& output)
{
    Set<std::string_view> used;
    for (const ADocument* document : TalvoApplication::get().documents()) {
        for (const ElementId id : document->elements().all())
            used.insert(document->getElement(id)->getClassName());
    }
    int unused = 0;
    for (const std::string_view name : allElementClassNames()) {
        if (used.contains(name))
            continue;
        output.printf("Unused: %s\n", AString(std::string(name)));
        ++unused;
    }
    return unused;
}

class DumpDDHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext&) const override
    {
        if (const std::optional<FilePath> path = writeJournalDumpFile("dd", "txt", dumpDD))
            stdMessageBox(ResourceId("String_Talvo_DDDumped", 12004), path->asAString());
        return Err::Success;
    }
};

class OptimizeDDHandler final : public ACommandHandler {
public:
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    Err execute(const ACommandContext&) const override
    {
        int unused = 0;
        if (const std::optional<FilePath> path =
                writeJournalDumpFile("optimize-dd", "txt", [&](ADumpContext& output) { unused = optimizeDD(output); }))
            stdMessageBox(ResourceId("String_Talvo_OptimizeDD", 12008), AString::format("%d", unused),
                          path->asAString());
        return Err::Success;
    }
};

const RegisteredHandler<DumpDDHandler> dumpDD_{Cmd::DebugDumpDd};
const RegisteredHandler<OptimizeDDHandler> optimizeDD_{Cmd::DebugOptimizeDd};
const RegisteredHandler<FileCorruptionCheckHandler> fileCorruptionCheck{Cmd::DebugFileCorruptionCheck};
const RegisteredHandler<ShowDebugPathsHandler> showDebugPaths{Cmd::DebugShowPaths};
const RegisteredHandler<DocumentVersionDiffHandler> documentVersionDiff{Cmd::DebugDocumentVersionDiff};

} // namespace
} // namespace tlv
