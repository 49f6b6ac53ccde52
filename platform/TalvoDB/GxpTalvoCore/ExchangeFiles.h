#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <optional>
#include <string_view>

namespace tlv::gxp {

/// The whole file, refused when missing, empty or larger than `largestExchangeFile`.
ExchangeResult<std::string> readFileBytes(const std::string& path);
/// Writes a file beside `path` and renames it over `path`.
ExchangeResult<void> replaceFile(const std::string& path, std::string_view bytes);

/// A zip archive of one entry, and its first entry back; both refuse damaged or oversized archives.
std::optional<std::string> zipEntry(const char* name, std::string_view bytes);
std::optional<std::string> unzipEntry(std::string_view archive);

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
    virtual ExchangeResult<ExchangeModel> parse(const std::string& path, const std::string& bytes) const = 0;
    /// Nothing when the bytes cannot be made.
    virtual std::optional<std::string> compose(const ExchangeModel& model, const WriteOptions& options) const = 0;
};

/// The readers and writers of our own formats.
const ExchangeFormat& gxpXmlFormat();
const ExchangeFormat& gxpXFormat();
const ExchangeFormat& nzjJsonFormat();
const ExchangeFormat& nzjJsonFolderFormat();

} // namespace tlv::gxp
