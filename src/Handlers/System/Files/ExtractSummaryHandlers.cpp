// Extracts the XML that describes a family or a project from its file, without opening it as a document.

#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "StoreDB/DocTemplateSpec.h"
#include "StoreDB/Format/CompoundFile.h"
#include "StoreDB/ModelFile.h"
#include "TalvoUI/Commands/ACommandHandler.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

// Holds what differs between the two commands, so that extractSummary and the handler can serve
// both without asking which one is running. The three ids at the end name the messages for a
// missing stream, a file that cannot be written, and success.
struct SummaryKind {
    DocumentKind fileKind;
    const char* stream;
    // True for the family kind alone: its stream may hold the XML as it is, while a project's
    // stream goes straight to the unzip step.
    bool mayBePlainXml;
    ResourceId noStream;
    ResourceId cannotCreate;
    ResourceId done;
};

constexpr SummaryKind partSummary{DocumentKind::Family,
                                  partSummaryStream,
                                  true,
                                  ResourceId("PartSummary_NoStream"),
                                  ResourceId("PartSummary_CannotCreate"),
                                  ResourceId("PartSummary_Done")};

constexpr SummaryKind projectSummary{DocumentKind::Project,
                                     projectInformationStream,
                                     false,
                                     ResourceId("ProjectSummary_NoStream"),
                                     ResourceId("ProjectSummary_CannotCreate"),
                                     ResourceId("ProjectSummary_Done")};

AString textAbout(const ResourceId& text, const FilePath& path)
{
    return AString::formatRes(text, path.asAString());
}

/// Answers what to tell the user. An archive that cannot be unpacked is left beside the file.
AString extractSummary(const SummaryKind& kind, const CompoundFile& file, const FilePath& path)
{
    // A missing stream ends the work before anything is written, and its message names the chosen
    // file. The later messages name the file that was written or could not be.
    const std::optional<std::string> stream = file.readStream(kind.stream);
    if (!stream)
        return textAbout(kind.noStream, path);

    const FilePath xmlPath = path.withExtension(AString(kind.stream) + ".xml");
    // Looks at the first five characters only. A stream that has anything in front of them, even a
    // space, is treated as an archive.
    if (kind.mayBePlainXml && stream->starts_with("<?xml"))
        return textAbout(FileUtil::memoryToFile(*stream, xmlPath) ? kind.done : kind.cannotCreate, xmlPath);

    const std::optional<std::string> xml = unzipFirst(*stream);
    if (xml && FileUtil::memoryToFile(*xml, xmlPath))
        return textAbout(kind.done, xmlPath);
    // The archive holds the stream's bytes just as they were read.
    const FilePath archivePath = xmlPath.withExtension("zip");
    const bool archiveKept = FileUtil::memoryToFile(*stream, archivePath);
    return textAbout(archiveKept ? ResourceId("Summary_CannotUnzip") : kind.cannotCreate, archivePath);
}

class ExtractSummaryHandler final : public ACommandHandler {
public:
    explicit ExtractSummaryHandler(const SummaryKind& kind) : m_kind(kind) {}

    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext&) const override
    {
        AFileDialog dialog(AFileDialog::Mode::Open, DocTemplateSpec(m_kind.fileKind).getFilter());
        dialog.setTitle(AString::loadString(ResourceId("FileDialog_Open")));
        // Cancelling is no failure: the command ends with Success and shows no message.
        if (dialog.doModal() != ButtonId::Ok)
            return Err::Success;

        const FilePath path = dialog.getPathName();
        // A file that cannot be read gets no branch of its own: its contents become empty, and the
        // isOpen check below decides.
        const CompoundFile file(FileUtil::readFile(path).value_or(""));
        if (!file.isOpen()) {
            stdMessageBoxAsIs(textAbout(ResourceId("Summary_CannotOpenStorage"), path));
            return Err::Failure;
        }
        // From here on the message alone carries the outcome. The command returns Success even
        // when the text says that the stream is missing.
        stdMessageBoxAsIs(extractSummary(m_kind, file, path));
        return Err::Success;
    }

private:
    SummaryKind m_kind;
};

const RegisteredHandler<ExtractSummaryHandler> extractPartSummary{Cmd::ExtractPartSummary, partSummary};
const RegisteredHandler<ExtractSummaryHandler> extractProjectSummary{Cmd::ExtractProjectSummary, projectSummary};

} // namespace
} // namespace tlv
