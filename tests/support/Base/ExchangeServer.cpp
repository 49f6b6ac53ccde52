/*
 * Supplies HTTP endpoints on the loopback address for tests: a forked nginx that stores and serves
 * files, a port that accepts but does not reply, and a port that refuses. Each gets its number by
 * binding port 0 and reading back what the system chose. The server must give that socket up
 * before nginx can bind the same number, so its constructor polls for a connection and tries a new
 * port when the child ends or stays silent.
 */
#include "ExchangeServer.h"

#include "Bedrock/Files/FileUtil.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tlv {
namespace {

constexpr const char* nginxProgram = "/usr/sbin/nginx";
constexpr auto startupLimit = std::chrono::seconds(10);
constexpr auto startupPoll = std::chrono::milliseconds(20);
constexpr int startAttempts = 5;

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A socket bound to a port that the system chose; the caller closes it.
int boundSocket(int* port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    *port = ntohs(address.sin_port);
    return socket;
}

bool accepts(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

// The doubled braces come out single, while {0} becomes the folder and {1} the port. With no
// daemon and no master process, the forked child is itself the server, so its pid is the one to
// signal and reap.
std::string configuration(const FilePath& folder, int port)
{
    const std::string root = folder.native();
    return fmt::format(R"(daemon off;
master_process off;
error_log {0}/error.log;
pid {0}/nginx.pid;
events {{ worker_connections 64; }}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    server {{
        listen 127.0.0.1:{1};
        root {0}/www;
        dav_methods PUT;
        create_full_put_path on;
        location /private/ {{
            auth_basic "exchange";
            auth_basic_user_file {0}/users;
            dav_methods PUT;
            create_full_put_path on;
        }}
    }}
}}
)",
                       root, port);
}

} // namespace

ExchangeServer::ExchangeServer()
{
    FileUtil::createDirectory(m_folder / "www");
    m_folder.write("users", fmt::format("ana:{{PLAIN}}{}\n", password));
    // Every attempt takes a new port and rewrites the configuration; setting m_pid ends the loop.
    // If nothing answers, five attempts of ten seconds each give up after about 50 seconds.
    for (int attempt = 0; attempt < startAttempts && m_pid < 0; ++attempt) {
        const int held = boundSocket(&m_port);
        close(held); // the port is free again, for nginx to take
        const std::string config = m_folder.write("nginx.conf", configuration(m_folder.path(), m_port)).native();
        const std::string prefix = m_folder.path().native() + "/";
        const pid_t child = fork();
        if (child == 0) {
            execl(nginxProgram, nginxProgram, "-p", prefix.c_str(), "-c", config.c_str(), "-e",
                  (prefix + "error.log").c_str(), static_cast<char*>(nullptr));
            // Reached only if execl failed; _exit leaves without running the exit handlers or
            // flushing the stdio buffers copied from the test process.
            _exit(127);
        }
        const auto limit = std::chrono::steady_clock::now() + startupLimit;
        while (std::chrono::steady_clock::now() < limit) {
            if (accepts(m_port)) {
                m_pid = child;
                break;
            }
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                break; // it could not start, perhaps because another took the port first
            std::this_thread::sleep_for(startupPoll);
        }
        // Zero means that the child still runs, so the time ran out. A child already reaped in the
        // loop gives -1 here, and its pid, which may be reused, is not signalled.
        if (m_pid < 0 && waitpid(child, nullptr, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    if (m_pid < 0)
        throw std::runtime_error("nginx did not start; see " + (m_folder / "error.log").native());
}

ExchangeServer::~ExchangeServer()
{
    // m_pid is a real pid here, as a constructor that throws leaves no object to destroy; the wait
    // leaves no zombie behind.
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

std::string ExchangeServer::url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

std::string ExchangeServer::urlWithCredentials(const std::string& path, const std::string& userPassword) const
{
    return fmt::format("http://{}@127.0.0.1:{}{}", userPassword, m_port, path);
}

SilentPort::SilentPort()
{
    m_socket = boundSocket(&m_port);
    // Nothing calls accept: the kernel completes connections into the backlog, so a client
    // connects and then waits for a reply.
    listen(m_socket, SOMAXCONN);
}

SilentPort::~SilentPort()
{
    close(m_socket);
}

std::string SilentPort::url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

int deadPort()
{
    int port = 0;
    close(boundSocket(&port));
    return port;
}

} // namespace tlv
