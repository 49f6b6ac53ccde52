#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::gxp {

/// The whole file, refused when missing, empty or larger than `largestExchangeFile`.
ExchangeResult<std::string> readFileBytes(const std::string& path);
/// Writes a file beside `path` and renames it over `path`.
ExchangeResult<void> replaceFile(const std::string& path, std::string_view bytes);
/// The same, with the bytes that `write` puts into the stream; it answers false when it could not make them all.
ExchangeResult<void> replaceFileWith(const std::string& path, const std::function<bool(std::ostream&)>& write);

/// A zip archive of one entry, and its first entry back; both refuse damaged or oversized archives.
std::optional<std::string> zipEntry(const char* name, std::string_view bytes);
std::optional<std::string> unzipEntry(std::string_view archive);

/// Why the text of an ISO 10303-21 exchange file is not whole: it lacks its opening or its closing line. Nothing when
/// it is whole.
std::optional<std::string> isoTextProblem(std::string_view bytes);
/// The schemas that the header of such a text names, in its order.
std::vector<std::string> isoTextSchemas(std::string_view bytes);

/// The bytes of a gzip stream; nothing when it is damaged or would grow past `largestExchangeFile`.
std::optional<std::string> gunzip(std::string_view bytes);

/// Whether the mesh's indices all name vertices and its points are all finite.
bool isSoundMesh(const Mesh& mesh);

/// A format of our own, read and written whole.
class WholeFileFormat : public ExchangeFormat {
public:
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    ExchangeResult<ExchangeModel> read(const std::string& path) const override;
    ExchangeResult<void> write(const ExchangeModel& model, const std::string& path,
                               const WriteOptions& options) const override;

protected:
    /// `bytes` are the parser's own, to change as it reads.
    virtual ExchangeResult<ExchangeModel> parse(const std::string& path, std::string bytes) const = 0;
    /// Nothing when the bytes cannot be made.
    virtual std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const = 0;
};

/// An NZJ JSON payload from its bytes, and its bytes; `path` names it in messages.
ExchangeResult<ExchangeModel> parseNzjPayload(const std::string& path, const std::string& bytes);
std::optional<std::string> composeNzjPayload(const ExchangeModel& model, const WriteOptions& options);

/// The readers and writers of our own formats.
const ExchangeFormat& gxpXmlFormat();
const ExchangeFormat& gxpXFormat();
const ExchangeFormat& nzjJsonFormat();
const ExchangeFormat& nzjJsonFolderFormat();

} // namespace tlv::gxp
