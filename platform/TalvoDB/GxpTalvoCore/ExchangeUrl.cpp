// Exchange services at URLs, through libcurl: GET to read a payload, PUT to publish one. Only http, https and file
// URLs are followed, also on redirection, and every transfer has its time-outs. A URL's credentials go to the
// service and nowhere else: messages name the URL without them.

#include "ExchangeUrl.h"
#include "ExchangeFiles.h"

#include <curl/curl.h>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace tlv::gxp {
namespace {

// These schemes must match those in isExchangeUrl, which checks the first URL; redirects are held
// to this list by curl alone.
constexpr const char* exchangeProtocols = "http,https,file";
constexpr long firstErrorStatus = 400;
/// A transfer slower than this many bytes a second for the whole transfer time-out is given up.
constexpr long slowestTransfer = 1;

// The pointer's type selects the overload, so one deleter pairs each kind of curl object with its
// own release call.
struct CurlRelease {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
    void operator()(char* text) const { curl_free(text); }
};

void initialiseCurl()
{
    // curl's global set-up must come before its other calls. call_once makes threads that arrive
    // together wait until it is done.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view schemeOf(std::string_view url)
{
    // Text without "://" gives an empty scheme, which matches none of the accepted ones.
    const std::size_t colon = url.find("://");
    return colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
}

ExchangeError errorAboutUrl(const std::string& url, std::string_view cause)
{
    return {fmt::format("The exchange URL \"{}\" could not be used: {}.", shownUrl(url), cause)};
}

struct Download {
    std::string body;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& download = *static_cast<Download*>(target);
    const std::size_t bytes = size * count;
    // curl delivers the body in pieces, so the limit is tested before each append. Taking fewer
    // bytes than offered makes curl stop with a write error, and the flag lets fetchUrl tell this
    // case from other write failures.
    if (download.body.size() + bytes > largestExchangeFile) {
        download.tooLarge = true;
        return 0; // ends the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

struct Upload {
    std::string_view rest;
};

std::size_t supply(char* buffer, std::size_t size, std::size_t count, void* source)
{
    auto& upload = *static_cast<Upload*>(source);
    // Each call hands over what fits and moves the view forward: 100000 bytes through a buffer of
    // 65536 go as 65536, then 34464. A return of 0 means the end of the data.
    const std::size_t bytes = std::min(size * count, upload.rest.size());
    std::copy_n(upload.rest.data(), bytes, buffer);
    upload.rest.remove_prefix(bytes);
    return bytes;
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*)
{
    // Without a write function curl would print the service's answer to standard output. Claiming
    // every byte as taken keeps the transfer going.
    return size * count;
}

/// A transfer handle for the URL with the protocols and time-outs of every exchange.
std::unique_ptr<CURL, CurlRelease> transferFor(const std::string& url, const UrlTimeouts& timeouts)
{
    initialiseCurl();
    std::unique_ptr<CURL, CurlRelease> handle(curl_easy_init());
    if (!handle)
        return handle;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, exchangeProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, exchangeProtocols);
    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as the type the
    // option reads; hence 1L and the casts to long.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeouts.transfer.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, slowestTransfer);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.transfer.count()));
    // Keeps curl from using signals for its time-outs, which would be unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return handle;
}

/// Why a finished transfer failed, in the user's words; nothing when it succeeded.
std::optional<std::string> failureOf(CURL* curl, CURLcode code, const std::string& url)
{
    // Frequent failures get plain words and the rest curl's own text. The status is looked at only
    // once the transfer itself has succeeded.
    if (code == CURLE_OPERATION_TIMEDOUT)
        return std::string("the exchange service did not answer in time");
    if (code == CURLE_COULDNT_CONNECT)
        return std::string("the exchange service cannot be reached");
    if (code == CURLE_COULDNT_RESOLVE_HOST)
        return std::string("its host is not known");
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return std::string("only http, https and file URLs can be used");
    if (code != CURLE_OK)
        return std::string(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR is not set, so a 404 arrives with CURLE_OK and has to be caught by its
    // status. File URLs have no HTTP status to judge.
    if (schemeOf(url) != "file" && status >= firstErrorStatus)
        return fmt::format("the exchange service answered with status {}", status);
    return std::nullopt;
}

} // namespace

std::string shownUrl(std::string_view url)
{
    initialiseCurl();
    const std::unique_ptr<CURLU, CurlRelease> parsed(curl_url());
    const std::string text(url);
    // The flag lets schemes that curl does not support be parsed too, so a message refusing such a
    // URL can still name it. Text that cannot be parsed is replaced by fixed words, because its
    // credentials could not be cut out.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return "the URL";
    // Setting a part to null removes it: user:pw@host becomes host.
    curl_url_set(parsed.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_OPTIONS, nullptr, 0);
    char* shown = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &shown, 0) != CURLUE_OK)
        return "the URL";
    // curl allocated the text; owned frees it after the return value has been copied from it.
    const std::unique_ptr<char, CurlRelease> owned(shown);
    return shown;
}

std::string withoutCredentials(std::string_view text)
{
    const std::size_t authority = text.find("://");
    const std::size_t at = text.find('@');
    if (authority == std::string_view::npos || at == std::string_view::npos ||
        text.find_first_of("/?#", authority + 3) < at)
        return std::string(text);
    return std::string(text.substr(0, authority + 3)) + std::string(text.substr(at + 1));
}

bool isExchangeUrl(std::string_view url)
{
    const std::string_view scheme = schemeOf(url);
    return scheme == "http" || scheme == "https" || scheme == "file";
}

ExchangeResult<std::string> fetchUrl(const std::string& url, const UrlTimeouts& timeouts)
{
    if (!isExchangeUrl(url))
        return Unexpected(errorAboutUrl(url, "only http, https and file URLs can be used"));
    const auto handle = transferFor(url, timeouts);
    if (!handle)
        return Unexpected(errorAboutUrl(url, "no transfer could be started"));
    Download download;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &download);
    const CURLcode code = curl_easy_perform(handle.get());
    // This comes before failureOf, which would report the stopped transfer only as a write error.
    if (download.tooLarge)
        return Unexpected(errorAboutUrl(url, "what it sends is too large"));
    if (const std::optional<std::string> failure = failureOf(handle.get(), code, url))
        return Unexpected(errorAboutUrl(url, *failure));
    // An empty answer counts as a failure even when curl and the status report success, so callers
    // can rely on a body that is not empty.
    if (download.body.empty())
        return Unexpected(errorAboutUrl(url, "it sent nothing"));
    // A member of a local object is not moved on return by itself; without the move, up to 512 MiB
    // would be copied.
    return std::move(download.body);
}

ExchangeResult<void> putUrl(const std::string& url, std::string_view bytes, const UrlTimeouts& timeouts)
{
    if (!isExchangeUrl(url))
        return Unexpected(errorAboutUrl(url, "only http, https and file URLs can be used"));
    const auto handle = transferFor(url, timeouts);
    if (!handle)
        return Unexpected(errorAboutUrl(url, "no transfer could be started"));
    // The upload only views the caller's bytes, which works because the transfer below runs to its
    // end before this function returns.
    Upload upload{bytes};
    curl_easy_setopt(handle.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_READFUNCTION, supply);
    curl_easy_setopt(handle.get(), CURLOPT_READDATA, &upload);
    // Tells curl the length in advance. The option reads a curl_off_t, so the cast must stay.
    curl_easy_setopt(handle.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, discard);
    const CURLcode code = curl_easy_perform(handle.get());
    if (const std::optional<std::string> failure = failureOf(handle.get(), code, url))
        return Unexpected(errorAboutUrl(url, *failure));
    return {};
}

ExchangeResult<ExchangeModel> readNzjFromUrl(const std::string& url, const UrlTimeouts& timeouts)
{
    auto bytes = fetchUrl(url, timeouts);
    if (!bytes)
        return Unexpected(bytes.error());
    // The parser names its source in messages, so it is given the URL without credentials.
    return parseNzjPayload(shownUrl(url), *bytes);
}

ExchangeResult<void> publishNzjToUrl(const ExchangeModel& model, const std::string& url, const WriteOptions& options,
                                     const UrlTimeouts& timeouts)
{
    // The payload is made before any connection, so a model that cannot be composed sends nothing.
    const std::optional<std::string> bytes = composeNzjPayload(model, options);
    if (!bytes)
        return Unexpected(errorAboutUrl(url, "the payload could not be made"));
    return putUrl(url, *bytes, timeouts);
}

ExchangeResult<void> writeNzjLog(const std::string& logPath, const ExchangeModel& model, const std::string& url,
                                 NZJLogVerbosity verbosity, const ExchangeResult<void>& outcome)
{
    nlohmann::json log = {{"url", shownUrl(url)},
                          {"view", model.name},
                          {"objects", model.objects.size()},
                          {"published", outcome.has_value()}};
    // A failed publication is recorded in the log and not returned; this function's result tells
    // only whether the log was written.
    if (!outcome)
        log["error"] = outcome.error().message;
    // Levels are compared by their order, so any level from Objects upwards lists the objects.
    if (verbosity >= NZJLogVerbosity::Objects) {
        nlohmann::json objects = nlohmann::json::array();
        for (const ExchangeObject& object : model.objects)
            objects.push_back({{"id", object.id}, {"name", object.name}, {"category", object.category}});
        log["published objects"] = std::move(objects);
    }
    try {
        // dump throws when a string is not valid UTF-8, which text taken from exchange files may
        // not be; the catch turns that into an ordinary error.
        return replaceFile(logPath, log.dump(1));
    } catch (const nlohmann::json::exception&) {
        return Unexpected(errorAbout(logPath, "the log could not be made"));
    }
}

ExchangeResult<std::string> writeImportLog(const std::string& folder, const std::string& source,
                                           const ImportReport& report)
{
    const std::string shown = isExchangeUrl(source) ? shownUrl(source) : source;
    // The log is named after the source: tower.json gives tower.import.json, or tower.update.json
    // for an update. A URL that ends in a slash has no file name, so "exchange" is used.
    std::string stem = std::filesystem::path(shown).stem().string();
    if (stem.empty())
        stem = "exchange";
    const std::string path =
        (std::filesystem::path(folder) / (stem + (report.update ? ".update.json" : ".import.json"))).string();
    nlohmann::json log = {{"source", shown},           {"action", report.update ? "update" : "import"},
                          {"objects", report.objects}, {"added", report.added},
                          {"changed", report.changed}, {"kept", report.kept},
                          {"deleted", report.deleted}};
    // The error of a failed import goes into the log. The returned error concerns only the writing
    // of the log, and success returns the log's path.
    if (report.error)
        log["error"] = *report.error;
    try {
        const ExchangeResult<void> written = replaceFile(path, log.dump(1));
        if (!written)
            return Unexpected(written.error());
        return path;
    } catch (const nlohmann::json::exception&) {
        return Unexpected(errorAbout(path, "the log could not be made"));
    }
}

} // namespace tlv::gxp
