/*
 * Pairs each exchange file type with an object that reads it, writes it or refuses it, and holds
 * the file, zip and mesh helpers for such formats. A conversion looks up the input's format, reads
 * an ExchangeModel and hands that to the output's format. Failures travel as results with a
 * message; the dbg functions turn them into an Err and tell the one reporter that the whole
 * process shares.
 */
#include "ExchangeFormats.h"

#include "ExchangeFiles.h"
#include "GbXml.h"
#include "IfcImportRules.h"
#include "StepFormat.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gsf/gsf.h>
#include <map>
#include <memory>

namespace tlv::gxp {
namespace {

/// A type that this system describes or knows by name, but does not read or write.
class RefusedFormat : public ExchangeFormat {
public:
    explicit RefusedFormat(std::string reason) : m_reason(std::move(reason)) {}

    // canRead and canWrite keep the base's false, so callers can ask beforehand; those who call
    // anyway get the stored reason.
    ExchangeResult<ExchangeModel> read(const std::string& path) const override
    {
        return Unexpected(errorAbout(path, m_reason));
    }
    ExchangeResult<void> write(const ExchangeModel&, const std::string& path, const WriteOptions&) const override
    {
        return Unexpected(errorAbout(path, m_reason));
    }

private:
    std::string m_reason;
};

/// IFC files with the default categories by class.
class IfcFormat final : public ExchangeFormat {
public:
    bool canRead() const override { return true; }
    ExchangeResult<ExchangeModel> read(const std::string& path) const override
    {
        return readIfc(path, GxpIFCImportRules::makeDefaultCategoryRuleProvider());
    }
};

class StepFormat final : public ExchangeFormat {
public:
    bool canRead() const override { return true; }
    ExchangeResult<ExchangeModel> read(const std::string& path) const override { return readStep(path); }
};

/// gbXML, written with no more of the project than its surfaces; the document's export adds the rest.
class GbXmlFormat final : public ExchangeFormat {
public:
    bool canWrite() const override { return true; }
    ExchangeResult<void> write(const ExchangeModel& model, const std::string& path, const WriteOptions&) const override
    {
        return writeGbXml(model, {}, path);
    }
};

const std::map<GxpCADSystemFileType, const ExchangeFormat*>& formatTable()
{
    static const GbXmlFormat gbXml;
    static const IfcFormat ifc;
    static const StepFormat step;
    static const RefusedFormat acis("solid files of this kind cannot be read or written here: no reader of the format "
                                    "is available on this system");
    static const RefusedFormat rhino("files of this kind cannot be read here: no reader of the format is available on "
                                     "this system");
    static const RefusedFormat described("this file type is listed for its description only; it cannot be read or "
                                         "written");
    // The rows hold plain pointers to objects that live as long as the program. A type added to
    // the enum needs a row here, or formatOf treats it as unknown.
    static const std::map<GxpCADSystemFileType, const ExchangeFormat*> table = {
        {GxpCADSystemFileType::ACIS, &acis},
        {GxpCADSystemFileType::Rhino, &rhino},
        {GxpCADSystemFileType::GxpXML, &gxpXmlFormat()},
        {GxpCADSystemFileType::STL, &described},
        {GxpCADSystemFileType::OBJ, &described},
        {GxpCADSystemFileType::NZJJSONFolder, &nzjJsonFolderFormat()},
        {GxpCADSystemFileType::IFC, &ifc},
        {GxpCADSystemFileType::GxpX, &gxpXFormat()},
        {GxpCADSystemFileType::NZJJSON, &nzjJsonFormat()},
        {GxpCADSystemFileType::STEP, &step},
        {GxpCADSystemFileType::GBXML, &gbXml},
    };
    return table;
}

// unique_ptr does not call its deleter on null, so a failed GObject constructor needs no special
// release.
struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class Object>
using GObjectOwner = std::unique_ptr<Object, GObjectRelease>;

// The reporter is created at first use, so it can be set during the static initialisation of
// another file, whatever the order.
std::function<void(const std::string&)>& failureReporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

Err toldIfFailed(const ExchangeResult<void>& result)
{
    if (result)
        return Err::Success;
    // Calling an empty std::function throws, so with no reporter set the failure is only returned.
    if (failureReporter())
        failureReporter()(result.error().message);
    return Err::Failure;
}

} // namespace

void setFailureReporter(std::function<void(const std::string&)> reporter)
{
    // The latest reporter replaces the earlier one, and an empty function turns the telling off.
    failureReporter() = std::move(reporter);
}

// A format overrides read or write for what it can do; the half it leaves out ends in these
// defaults, which refuse with a message.
ExchangeResult<ExchangeModel> ExchangeFormat::read(const std::string& path) const
{
    return Unexpected(errorAbout(path, "files of this type can be written but not read"));
}

ExchangeResult<void> ExchangeFormat::write(const ExchangeModel&, const std::string& path, const WriteOptions&) const
{
    return Unexpected(errorAbout(path, "files of this type can be read but not written"));
}

const ExchangeFormat& formatOf(GxpCADSystemFileType type)
{
    static const RefusedFormat unknown("this is not a known exchange file type");
    const auto& table = formatTable();
    const auto found = table.find(type);
    // A number outside the enum, such as 5, has no row and gets the refusing format, so the
    // reference is valid for any value.
    return found == table.end() ? unknown : *found->second;
}

std::string writtenPathFor(GxpCADSystemFileType type, const std::string& path, const std::string& modelName)
{
    if (type != GxpCADSystemFileType::NZJJSONFolder)
        return path;
    // For a folder "out", a model named "Tower" goes to out/Tower.payload.json and a nameless one
    // to out/model.payload.json.
    const std::string stem = modelName.empty() ? std::string("model") : modelName;
    return (std::filesystem::path(path) / (stem + ".payload.json")).string();
}

ExchangeError errorAbout(const std::string& path, std::string_view cause)
{
    // Only the file name is shown, without its folders. The full stop is added here, so causes are
    // passed without one.
    return {fmt::format("\"{}\" could not be used: {}.", std::filesystem::path(path).filename().string(), cause)};
}

ExchangeResult<std::string> readFileBytes(const std::string& path)
{
    // The error_code overload reports a missing file as a value instead of throwing.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return Unexpected(errorAbout(path, "the file does not exist or cannot be read"));
    if (size == 0)
        return Unexpected(errorAbout(path, "the file is empty"));
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > largestExchangeFile)
        return Unexpected(errorAbout(path, "the file is too large"));
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    // If the file has shrunk since its size was taken, the read comes up short and fails, instead
    // of returning a tail of zero bytes.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return Unexpected(errorAbout(path, "the file cannot be read"));
    return bytes;
}

ExchangeResult<void> replaceFile(const std::string& path, std::string_view bytes)
{
    return replaceFileWith(path, [bytes](std::ostream& out) {
        return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    });
}

ExchangeResult<void> replaceFileWith(const std::string& path, const std::function<bool(std::ostream&)>& write)
{
    // The partial file lies in the same folder as the target, which keeps the rename within one
    // directory. Until that rename the target is untouched.
    const std::string partial = path + ".partial";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The flush pushes buffered bytes out while an error can still be seen; the destructor
        // would swallow it.
        if (!out || !write(out) || !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return Unexpected(errorAbout(path, "the file cannot be written there"));
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return Unexpected(errorAbout(path, "the file cannot be replaced"));
    }
    return {};
}

std::optional<std::string> zipEntry(const char* name, std::string_view bytes)
{
    const GObjectOwner<GsfOutput> sink(gsf_output_memory_new());
    const GObjectOwner<GsfOutfile> zip(gsf_outfile_zip_new(sink.get(), nullptr));
    if (!zip)
        return std::nullopt;
    bool written = false;
    {
        const GObjectOwner<GsfOutput> entry(gsf_outfile_new_child(zip.get(), name, FALSE));
        // The entry is closed and released before the archive, since the archive can only be
        // completed once its child is finished.
        written = entry && gsf_output_write(entry.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data())) &&
                  gsf_output_close(entry.get());
    }
    // The archive is closed even when the entry failed. Its bytes are complete only after this
    // close, so the sink must not be read earlier.
    if (!gsf_output_close(GSF_OUTPUT(zip.get())) || !written)
        return std::nullopt;
    // The memory belongs to the sink, so it is copied into the string before the sink is released.
    return std::string(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()))),
                       static_cast<std::size_t>(gsf_output_size(sink.get())));
}

std::optional<std::string> unzipEntry(std::string_view archive)
{
    // FALSE leaves ownership of the bytes with the caller; the input reads them in place, and the
    // archive view must stay valid until this function returns.
    const GObjectOwner<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(archive.data()),
                                                            static_cast<gsf_off_t>(archive.size()), FALSE));
    const GObjectOwner<GsfInfile> zip(input ? gsf_infile_zip_new(input.get(), nullptr) : nullptr);
    if (!zip || gsf_infile_num_children(zip.get()) < 1)
        return std::nullopt;
    const GObjectOwner<GsfInput> entry(gsf_infile_child_by_index(zip.get(), 0));
    // The size that the entry declares is checked before allocating, so a small archive that
    // claims to unpack past the limit is refused without reserving the memory.
    if (!entry || gsf_input_size(entry.get()) < 0 ||
        static_cast<std::size_t>(gsf_input_size(entry.get())) > largestExchangeFile)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(gsf_input_size(entry.get())), '\0');
    // An empty entry skips the read and comes back as an empty string, which is distinct from the
    // nullopt of a failure.
    if (!bytes.empty() && !gsf_input_read(entry.get(), bytes.size(), reinterpret_cast<guint8*>(bytes.data())))
        return std::nullopt;
    return bytes;
}

ExchangeResult<ExchangeModel> WholeFileFormat::read(const std::string& path) const
{
    auto bytes = readFileBytes(path);
    if (!bytes)
        return Unexpected(bytes.error());
    return parse(path, std::move(*bytes));
}

ExchangeResult<void> WholeFileFormat::write(const ExchangeModel& model, const std::string& path,
                                            const WriteOptions& options) const
{
    // The contents are composed in full before any file is touched, so a model that cannot be
    // composed leaves the target as it was.
    const std::optional<std::string> bytes = compose(model, options);
    if (!bytes)
        return Unexpected(errorAbout(path, "its contents could not be made"));
    return replaceFile(path, *bytes);
}

bool isSoundMesh(const Mesh& mesh)
{
    for (const XYZ& point : mesh.vertices)
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            return false;
    // Indices count from zero: with 3 vertices, 2 passes and 3 fails. A mesh without vertices
    // passes only if it has no triangles either.
    for (const Mesh::Triangle& triangle : mesh.triangles)
        for (const std::uint32_t index : triangle)
            if (index >= mesh.vertices.size())
                return false;
    return true;
}

} // namespace tlv::gxp

namespace tlv::GxpDataConverter {

gxp::ExchangeResult<void> convertBetweenFormats(GxpCADSystemFileType inputType, const std::string& inputPath,
                                                GxpCADSystemFileType outputType, const std::string& outputPath)
{
    auto model = gxp::formatOf(inputType).read(inputPath);
    if (!model)
        return Unexpected(model.error());
    // The output path can depend on the name in the model just read, so it is worked out after
    // reading. The default options write parameters.
    return gxp::formatOf(outputType).write(*model, gxp::writtenPathFor(outputType, outputPath, model->name), {});
}

Err dbgUseGxpToConvertBetweenFormats(GxpCADSystemFileType inputType, const std::string& inputPath,
                                     GxpCADSystemFileType outputType, const std::string& outputPath)
{
    return gxp::toldIfFailed(convertBetweenFormats(inputType, inputPath, outputType, outputPath));
}

Err dbgSeparateEachBRepUsingGxp(GxpCADSystemFileType type, const std::string& path)
{
    const auto read = gxp::formatOf(type).read(path);
    return gxp::toldIfFailed(read ? gxp::ExchangeResult<void>() : Unexpected(read.error()));
}

} // namespace tlv::GxpDataConverter
