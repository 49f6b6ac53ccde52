#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "TestBase/ScratchFolder.h"

#include <string>
#include <sys/types.h>

namespace tlv {

/// A real web server for exchange tests: nginx, started with a private configuration on 127.0.0.1 and a free port,
/// whose WebDAV module takes PUT and serves GET from a folder of its own, and stopped by its pid. Below "/private/"
/// it asks for the user "ana" with the password `password`.
class ExchangeServer : NonCopyable {
public:
    static constexpr const char* password = "s3cret-Pa55";

    ExchangeServer();
    ~ExchangeServer();

    /// "http://127.0.0.1:<port>" and the path, which starts with "/".
    std::string url(const std::string& path) const;
    /// The same with the user and password in the URL.
    std::string urlWithCredentials(const std::string& path, const std::string& userPassword) const;
    /// Where the server keeps what it was sent.
    FilePath documentRoot() const { return m_folder / "www"; }

private:
    ScratchFolder m_folder;
    int m_port = 0;
    pid_t m_pid = -1;
};

/// A port on 127.0.0.1 that takes connections and never answers: a service that hangs.
class SilentPort : NonCopyable {
public:
    SilentPort();
    ~SilentPort();

    std::string url(const std::string& path) const;

private:
    int m_socket = -1;
    int m_port = 0;
};

/// A port on 127.0.0.1 with nothing behind it.
int deadPort();

} // namespace tlv
