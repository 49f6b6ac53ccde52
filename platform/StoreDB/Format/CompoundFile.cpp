/*
 * Packs named byte streams into OLE compound files or zip archives in memory, and reads them back,
 * through libgsf. Both kinds are written by composeContainer, which is handed the function that
 * makes the container, and read by readWhole, which bounds the size before it allocates. A
 * CompoundFile keeps its parsed root open over its own bytes, while the zip functions keep nothing
 * between calls. Failures come back as an empty optional or a file that is not open.
 */
#include "CompoundFile.h"

#include <gsf/gsf.h>
#include <memory>
#include <zlib.h>

namespace tlv {
namespace {

// 256 MiB, the most that unzipFirst allocates for an entry, whatever size the archive claims for
// it.
constexpr std::size_t largestZipEntry = std::size_t(256) << 20;

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class Object>
using GObjectOwner = std::unique_ptr<Object, GObjectRelease>;

/// The library complains about damaged files on the standard error stream; here they are reported by the caller.
class QuietLibraryScope : NonCopyable {
public:
    // The handlers belong to the whole process, so those found at the start are put back; nested
    // scopes unwind in reverse order.
    ~QuietLibraryScope()
    {
        g_log_set_default_handler(m_log, nullptr);
        g_set_printerr_handler(m_print);
    }

private:
    GLogFunc m_log = g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    GPrintFunc m_print = g_set_printerr_handler([](const gchar*) {});
};

// FALSE leaves the bytes with the caller: the library neither copies nor frees them, so they must
// outlive the input and whatever is opened on it.
GObjectOwner<GsfInput> inputFrom(std::string_view bytes)
{
    return GObjectOwner<GsfInput>(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                                       static_cast<gsf_off_t>(bytes.size()), FALSE));
}

/// Takes the input over.
std::optional<std::string> readWhole(GsfInput* child, std::size_t limit)
{
    const GObjectOwner<GsfInput> input(child);
    // A child that was not found arrives here as null. A negative size turns into a huge one in
    // the cast and fails the limit too.
    if (!input || static_cast<std::size_t>(gsf_input_size(child)) > limit)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(gsf_input_size(child)), '\0');
    // An empty stream is a valid result and skips the read, where null means failure.
    if (!bytes.empty() && !gsf_input_read(child, bytes.size(), reinterpret_cast<guint8*>(bytes.data())))
        return std::nullopt;
    return bytes;
}

/// The library unpacks an entry without looking at the checksum in the archive's directory.
bool zipDirectoryLists(std::string_view archive, std::string_view entry)
{
    constexpr std::string_view recordMark = "PK\x01\x02";
    constexpr std::size_t checksumOffset = 16;
    const std::string checksum = checksumOf(entry);
    for (auto record = archive.find(recordMark); record != archive.npos;
         record = archive.find(recordMark, record + 1)) {
        // The min keeps substr from throwing for a mark near the end: at 100 in 110 bytes, 116 is
        // cut to 110 and the empty rest does not match.
        if (archive.substr(std::min(record + checksumOffset, archive.size())).starts_with(checksum))
            return true;
    }
    return false;
}

template <class MakeContainer>
std::optional<std::string> composeContainer(MakeContainer make, std::span<const CompoundFile::Stream> streams)
{
    const GObjectOwner<GsfOutput> sink(gsf_output_memory_new());
    const GObjectOwner<GsfOutfile> container(make(sink.get()));
    if (!container)
        return std::nullopt;
    bool written = true;
    for (const auto& [name, bytes] : streams) {
        const GObjectOwner<GsfOutput> stream(gsf_outfile_new_child(container.get(), name, FALSE));
        // After one failure written stays false, and the later streams are no longer written.
        written = written && stream &&
                  gsf_output_write(stream.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data())) &&
                  gsf_output_close(stream.get());
    }
    // Closing the container completes the file in the sink, so it must come before the bytes are
    // taken; it is closed even when a stream failed.
    if (!gsf_output_close(GSF_OUTPUT(container.get())) || !written)
        return std::nullopt;
    // Copied, since the buffer goes with the sink on return.
    return std::string(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()))),
                       static_cast<std::size_t>(gsf_output_size(sink.get())));
}

} // namespace

std::optional<std::string> CompoundFile::composeAll(std::span<const Stream> streams)
{
    return composeContainer(gsf_outfile_msole_new, streams);
}

std::optional<std::string> CompoundFile::compose(std::initializer_list<Stream> streams)
{
    return composeAll(std::span<const Stream>(streams.begin(), streams.size()));
}

bool CompoundFile::hasSignature(std::string_view bytes)
{
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

CompoundFile::CompoundFile(std::string bytes) : m_bytes(std::move(bytes))
{
    const QuietLibraryScope quiet;
    // The input is released at the end of this statement, as the root holds its own reference to
    // it. The root goes on reading from m_bytes, which must not change while it is open.
    if (hasSignature(m_bytes))
        m_root = gsf_infile_msole_new(inputFrom(m_bytes).get(), nullptr);
}

CompoundFile::~CompoundFile()
{
    // Runs before the members are destroyed, so the root goes while its bytes are still there.
    if (m_root)
        g_object_unref(m_root);
}

std::optional<std::string> CompoundFile::readStream(const char* name) const
{
    const QuietLibraryScope quiet;
    // No stream can be larger than the file that holds it, so the file's size is the limit.
    return m_root ? readWhole(gsf_infile_child_by_name(m_root, name), m_bytes.size()) : std::nullopt;
}

std::string checksumOf(std::string_view bytes)
{
    const auto crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    // Taken as the number lies in memory, lowest byte first on a little-endian machine:
    // "123456789" has the CRC 0xCBF43926 and gives 26 39 F4 CB.
    return {reinterpret_cast<const char*>(&crc), checksumSize};
}

std::optional<std::string> zipOne(const char* name, std::string_view bytes)
{
    const CompoundFile::Stream one[] = {{name, bytes}};
    return composeContainer([](GsfOutput* sink) { return gsf_outfile_zip_new(sink, nullptr); }, one);
}

std::optional<std::string> unzipFirst(std::string_view archive)
{
    const QuietLibraryScope quiet;
    const GObjectOwner<GsfInfile> zip(archive.empty() ? nullptr
                                                      : gsf_infile_zip_new(inputFrom(archive).get(), nullptr));
    if (!zip || gsf_infile_num_children(zip.get()) < 1)
        return std::nullopt;
    std::optional<std::string> entry = readWhole(gsf_infile_child_by_index(zip.get(), 0), largestZipEntry);
    // An entry that unpacked without complaint still counts as damaged unless a directory record
    // carries its checksum.
    return entry && zipDirectoryLists(archive, *entry) ? entry : std::nullopt;
}

} // namespace tlv
