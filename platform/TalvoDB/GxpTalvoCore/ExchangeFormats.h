#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Core/Expected.h"
#include "TalvoDB/GxpTalvoCore/ExchangeModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tlv {

/// The exchange file types, numbered as add-ins and journals see them.
enum class GxpCADSystemFileType : std::int32_t {
    ACIS = 2,
    Rhino = 3,
    GxpXML = 4,
    STL = 6,
    OBJ = 7,
    NZJJSONFolder = 8,
    IFC = 9,
    GxpX = 10,
    NZJJSON = 11,
    STEP = 12,
    GBXML = 13,
};

/// The developers' switches of the extended data that the XML writer adds to each object. Not saved.
struct ExportXDataUtil {
    /// The object's id.
    static inline bool s_DebugExportElementIdXData = false;
    /// Its class, category and number of parameters.
    static inline bool s_DebugExportAdditionalInfoXData = false;
};

} // namespace tlv

namespace tlv::gxp {

/// Why a file could not be read or written, in a sentence that names the file.
struct ExchangeError {
    std::string message;
};

template <class T>
using ExchangeResult = Expected<T, ExchangeError>;

/// "\"name\" could not be used: cause."
ExchangeError errorAbout(const std::string& path, std::string_view cause);

/// How a writer words what it writes.
struct WriteOptions {
    bool withParameters = true;
};

/// A reader, a writer or both, of one file type.
class ExchangeFormat {
public:
    virtual ~ExchangeFormat() = default;

    virtual bool canRead() const { return false; }
    virtual bool canWrite() const { return false; }
    virtual ExchangeResult<ExchangeModel> read(const std::string& path) const;
    /// Writes beside `path` first and renames, so a failed write leaves what was there.
    virtual ExchangeResult<void> write(const ExchangeModel& model, const std::string& path,
                                       const WriteOptions& options) const;
};

/// The format of a file type; every type has one, which refuses what it cannot do.
const ExchangeFormat& formatOf(GxpCADSystemFileType type);

/// Where a writer of `type` puts its file for `path`: a folder export writes one file into the folder.
std::string writtenPathFor(GxpCADSystemFileType type, const std::string& path, const std::string& modelName);

/// Where the conversions below tell the user why they failed; the model layer sets it as it loads.
void setFailureReporter(std::function<void(const std::string&)> reporter);

/// Files larger than this are refused before they are read.
inline constexpr std::size_t largestExchangeFile = std::size_t(512) << 20;

} // namespace tlv::gxp

namespace tlv::GxpDataConverter {

/// Reads the input with the reader of one type and writes it with the writer of another. A failure is told to the user
/// through the failure reporter, once.
Err dbgUseGxpToConvertBetweenFormats(GxpCADSystemFileType inputType, const std::string& inputPath,
                                     GxpCADSystemFileType outputType, const std::string& outputPath);

/// The same, with the reason of a failure.
gxp::ExchangeResult<void> convertBetweenFormats(GxpCADSystemFileType inputType, const std::string& inputPath,
                                                GxpCADSystemFileType outputType, const std::string& outputPath);

/// Writes each solid of a solid file to a file of its own.
Err dbgSeparateEachBRepUsingGxp(GxpCADSystemFileType type, const std::string& path);

} // namespace tlv::GxpDataConverter
