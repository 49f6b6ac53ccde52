#pragma once

#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tlv::gxp {

/// How long an exchange service may take: to answer at all, and to finish a transfer.
struct UrlTimeouts {
    std::chrono::seconds connect{10};
    std::chrono::seconds transfer{120};
};

/// The URL as it may be shown or logged: its user name and password removed. A text that is no URL comes back as
/// "the URL".
std::string shownUrl(std::string_view url);

/// The text unchanged, unless it is a URL with a user or password: then that URL without them.
std::string withoutCredentials(std::string_view text);

/// Whether the URL's scheme is one that exchanges go through: http, https or file.
bool isExchangeUrl(std::string_view url);

/// The body of a GET, refused when the service fails, answers with an error status or sends more than
/// `largestExchangeFile`. Messages name the URL without its credentials.
ExchangeResult<std::string> fetchUrl(const std::string& url, const UrlTimeouts& timeouts = {});
/// Stores the bytes at the URL with a PUT (for a file URL, writes the file).
ExchangeResult<void> putUrl(const std::string& url, std::string_view bytes, const UrlTimeouts& timeouts = {});

/// Reads an NZJ JSON payload from an exchange URL, and publishes one there.
ExchangeResult<ExchangeModel> readNzjFromUrl(const std::string& url, const UrlTimeouts& timeouts = {});
ExchangeResult<void> publishNzjToUrl(const ExchangeModel& model, const std::string& url, const WriteOptions& options,
                                     const UrlTimeouts& timeouts = {});

/// How much a publication's log says: from its outcome alone up to every object (4).
enum class NZJLogVerbosity : std::int32_t { Outcome = 0, Objects = 4 };

/// Writes the log of a publication to the URL: the URL without its credentials, the outcome and, at `Objects`, the
/// id and name of every object published.
ExchangeResult<void> writeNzjLog(const std::string& logPath, const ExchangeModel& model, const std::string& url,
                                 NZJLogVerbosity verbosity, const ExchangeResult<void>& outcome);

/// What an import or an update of free shapes from one file or URL did.
struct ImportReport {
    bool update = false;
    std::size_t objects = 0; ///< in the file
    std::size_t added = 0;
    std::size_t changed = 0;
    std::size_t kept = 0;
    std::size_t deleted = 0;
    std::optional<std::string> error; ///< why nothing was imported
};

/// Writes the report as JSON into `folder`, named after the file or URL, such as "house.import.json", and answers its
/// path. The source is named without its credentials.
ExchangeResult<std::string> writeImportLog(const std::string& folder, const std::string& source,
                                           const ImportReport& report);

} // namespace tlv::gxp
