// A model file is a compound file with three streams: the header, the model, and a summary for other programs.
// The header ends with its own checksum and holds that of the model.

#include "ModelFile.h"

#include "Bedrock/Files/FileUtil.h"
#include "DocTemplateSpec.h"
#include "Format/CompoundFile.h"
#include "Format/ModelStream.h"
#include "Format/Summary.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementState.h"

#include <cerrno>
#include <cstring>
#include <zlib.h>

namespace tlv {
namespace {

constexpr const char* headerStream = "TalvoHeader";
constexpr const char* modelStream = "Model";
constexpr std::size_t checksumSize = sizeof(std::uint32_t);

template <class... Details>
Unexpected<StoreFailure> storeFailure(StoreError error, const char* text, const Details&... details)
{
    return Unexpected<StoreFailure>({error, AString::formatRes(ResourceId(text), details...)});
}

Unexpected<StoreFailure> damagedFile(const AString& name, const char* detail)
{
    return storeFailure(StoreError::Corrupt, "Store_Corrupt", name, detail);
}

std::uint32_t checksumOf(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string checksumBytes(std::string_view bytes)
{
    const std::uint32_t checksum = checksumOf(bytes);
    return {reinterpret_cast<const char*>(&checksum), checksumSize};
}

void visitHeader(FieldVisitor& visit, ModelFileHeader& header, std::uint32_t& modelChecksum)
{
    visit("version", header.version);
    visit("readableFrom", header.readableFrom);
    visit("producer", header.producer);
    visit("kind", header.kind);
    visit("checksum", modelChecksum);
}

std::string encodeHeader(ModelFileHeader header, std::uint32_t modelChecksum)
{
    std::string bytes;
    FieldWriter writer(bytes);
    visitHeader(writer, header, modelChecksum);
    return bytes + checksumBytes(bytes);
}

/// Answers the checksum of the model. What a later version may add to the header is passed over.
std::uint32_t decodeHeader(std::string_view bytes, ModelFileHeader& header)
{
    const std::string_view fields = bytes.substr(0, bytes.size() - std::min(bytes.size(), checksumSize));
    if (bytes.substr(fields.size()) != checksumBytes(fields))
        throw MalformedData("the header does not match its checksum");
    std::uint32_t modelChecksum = 0;
    FieldReader reader(fields);
    visitHeader(reader, header, modelChecksum);
    if (header.readableFrom < 1 || header.readableFrom > header.version)
        throw MalformedData("the format version is not valid");
    return modelChecksum;
}

} // namespace

Stored<ModelFile> ModelFile::read(const FilePath& path)
{
    ModelFile file{.name = path.asAString()};
    if (!FileUtil::fileExists(path))
        return storeFailure(StoreError::NotFound, "Store_NotFound", file.name);
    std::optional<std::string> bytes = FileUtil::readFile(path);
    if (!bytes)
        return storeFailure(StoreError::CannotRead, "Store_CannotRead", file.name, std::strerror(errno));
    if (!CompoundFile::hasSignature(*bytes))
        return storeFailure(StoreError::NotAModel, "Store_NotAModel", file.name);

    const CompoundFile compound(std::move(*bytes));
    const std::optional<std::string> header = compound.readStream(headerStream);
    if (!header)
        return damagedFile(file.name, "it has no header");
    try {
        const std::uint32_t checksum = decodeHeader(*header, file.header);
        if (file.header.readableFrom > modelFormatVersion) {
            return storeFailure(StoreError::NewerVersion, "Store_NewerVersion", file.name, file.header.version,
                                modelFormatVersion);
        }
        file.model = compound.readStream(modelStream).value_or("");
        if (checksumOf(file.model) != checksum)
            throw MalformedData("the model does not match its checksum");
    } catch (const MalformedData& error) {
        return damagedFile(file.name, error.what());
    }
    return file;
}

Stored<void> ModelFile::write(const FilePath& path) const
{
    // Renaming would replace even a file that its owner has write-protected.
    if (FileUtil::fileExists(path) && !FileUtil::fileIsWritable(path))
        return storeFailure(StoreError::CannotWrite, "Store_CannotWrite", path.asAString(), std::strerror(EACCES));

    const bool isFamily = DocTemplateSpec(header.kind).isFamily();
    const std::string headerBytes = encodeHeader(header, checksumOf(model));
    const std::optional<std::string> summaryBytes = isFamily ? summary : zipOne("ProjectInformation.xml", summary);
    std::optional<std::string> bytes;
    if (summaryBytes) {
        bytes = CompoundFile::compose({{headerStream, headerBytes},
                                       {modelStream, model},
                                       {isFamily ? partSummaryStream : projectInformationStream, *summaryBytes}});
    }
    if (bytes && FileUtil::memoryToFile(*bytes, path))
        return {};
    const int reason = bytes ? errno : ENOMEM;
    return storeFailure(StoreError::CannotWrite, "Store_CannotWrite", path.asAString(), std::strerror(reason));
}

Stored<ModelFile> ModelFile::of(const ADocument& document)
{
    const AString title = document.getTitleForDisplay();
    try {
        return ModelFile{title, {.kind = document.getKind()}, writeModelStream(document), summaryXml(document)};
    } catch (const MalformedData& error) {
        return storeFailure(StoreError::Unsavable, "Store_Unsavable", title, error.what());
    }
}

Stored<ADocument*> ModelFile::load(const std::function<void(ADocument&)>& prepare) const
{
    try {
        return &TalvoApplication::get().createDocument(header.kind, [&](ADocument& document) {
            readModelStream(model, document);
            if (document.getKind() != header.kind)
                throw MalformedData("the header and the model disagree");
            prepare(document);
        });
    } catch (const MalformedData& error) {
        return damagedFile(name, error.what());
    }
}

Stored<void> saveModel(const ADocument& document, const FilePath& path)
{
    return ModelFile::of(document).and_then([&](const ModelFile& file) { return file.write(path); });
}

Stored<ADocument*> openModel(const FilePath& path)
{
    return ModelFile::read(path).and_then([&](const ModelFile& file) {
        return file.load([&](ADocument& document) { document.setSavePath(ModelPath(FileUtil::canonicalPath(path))); });
    });
}

} // namespace tlv
