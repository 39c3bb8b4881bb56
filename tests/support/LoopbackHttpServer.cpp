/*
 * Answers HTTP requests on the loopback address from a table of replies keyed by path. The
 * constructor opens the listener and starts a thread, on which Run accepts connections and Answer
 * handles them one at a time. Tests fill the table and read the request count from their own
 * threads, so a mutex guards both. A pipe tells the thread to end.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace TestSupport {
namespace {

// Limits each wait for more data, not the reading of the whole head.
constexpr int RequestReadMilliseconds = 5000;

void SendAll(int connection, std::string_view data)
{
    while (!data.empty()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a departed
        // client into an error instead of a SIGPIPE that would end the test process.
        const ssize_t sent = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The request head, or nothing when the client went away or took too long.
std::string ReadHead(int connection)
{
    std::string head;
    char buffer[1024];
    // Searches all the text so far, since the blank line that ends the head may be split between
    // two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, RequestReadMilliseconds) <= 0) {
            return {};
        }
        const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) {
            return {};
        }
        head.append(buffer, static_cast<std::size_t>(received));
    }
    return head;
}

}

LoopbackHttpServer::LoopbackHttpServer()
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reports.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 16) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(_wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("the loopback test server cannot listen");
    }
    _port = ntohs(address.sin_port);
    // Starts last because Run needs both the listener and the pipe.
    _thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The byte wakes the poll in Run. A connection being answered is finished first, and the
    // descriptors are closed only after the join, when the thread no longer uses them.
    const char stop = 'x';
    (void)::write(_wake[1], &stop, 1);
    _thread.join();
    for (const int connection : _heldConnections) {
        ::close(connection);
    }
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply)
{
    // A later reply for the same path replaces the earlier one, also while the server is running.
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::string LoopbackHttpServer::Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(_port) + target; }

int LoopbackHttpServer::RequestCount() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::Run()
{
    for (;;) {
        pollfd waiting[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Checked before accepting, so a stop wins over a connection that is ready at the same
        // time.
        if ((waiting[1].revents & POLLIN) != 0) {
            return;
        }
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            Answer(connection);
        }
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    const std::string head = ReadHead(connection);
    // "GET /path?query HTTP/1.1"
    const std::size_t start = head.find(' ');
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving the target "/a?x=1" and the
    // path "/a". An empty head has no spaces, so its connection is closed uncounted.
    const std::size_t end = start == std::string::npos ? std::string::npos : head.find(' ', start + 1);
    if (end == std::string::npos) {
        ::close(connection);
        return;
    }
    const std::string target = head.substr(start + 1, end - start - 1);
    const std::string path = target.substr(0, target.find('?'));
    Reply reply;
    {
        std::lock_guard lock(_mutex);
        // Unknown paths and silent replies count too.
        ++_requests;
        const auto found = _replies.find(path);
        reply = found != _replies.end() ? found->second : Reply::With(404, "not found");
        if (reply.silent) {
            // Kept open without an answer, so the client goes on waiting until it gives up or the
            // server is destroyed.
            _heldConnections.push_back(connection);
            return;
        }
    }
    std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nConnection: close\r\n";
    if (!reply.location.empty()) {
        response += "Location: " + reply.location + "\r\n";
    }
    // Without the length, the client can tell the end of the body only by the connection closing.
    if (reply.announceLength) {
        response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    response += "\r\n" + reply.body;
    SendAll(connection, response);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}
