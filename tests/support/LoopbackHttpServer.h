#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// A small HTTP/1.1 server on 127.0.0.1 (a free port) that answers each path with a set reply and
// counts the requests. Nothing it does leaves the machine.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // A redirect's target, sent as the Location header when not empty.
        std::string location;
        // Without a length the body ends when the connection closes, so a client learns its size only
        // by counting.
        bool announceLength = true;
        // The request is read and never answered.
        bool silent = false;

        [[nodiscard]] static Reply With(int status, std::string body)
        {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            return reply;
        }
        [[nodiscard]] static Reply RedirectTo(int status, std::string location)
        {
            Reply reply = With(status, {});
            reply.location = std::move(location);
            return reply;
        }
        [[nodiscard]] static Reply Unannounced(std::string body)
        {
            Reply reply = With(200, std::move(body));
            reply.announceLength = false;
            return reply;
        }
        [[nodiscard]] static Reply Silent()
        {
            Reply reply;
            reply.silent = true;
            return reply;
        }
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Paths without a reply get a 404.
    void Serve(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port>" followed by the path (and query).
    [[nodiscard]] std::string Url(const std::string& target) const;
    [[nodiscard]] int Port() const { return _port; }
    [[nodiscard]] int RequestCount() const;

private:
    void Run();
    void Answer(int connection);

    int _listener = -1;
    int _wake[2] = {-1, -1};
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    int _requests = 0;
    std::vector<int> _heldConnections;
    std::thread _thread;
};

}
