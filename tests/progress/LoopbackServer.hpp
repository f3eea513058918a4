/*
 * Gives tests an HTTP endpoint that needs no thread of its own. The kernel completes connections
 * into the listening queue, so a client can connect and send before answer is called, which then
 * takes one connection, reads it and replies 204. The accept and both waits share one poll helper
 * with a limit of 20 seconds.
 */
#pragma once

#include "engine/Error.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace kipzo {

/// Listens on a free port of this machine, and answers only when asked to.
class LoopbackServer {
public:
    static constexpr const char* host = "127.0.0.1";

    LoopbackServer() {
        // The port stays zero, so bind picks a free one and getsockname reads back which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 16) != 0 ||
            getsockname(socket_, generic, &size) != 0)
            throw Error("Cannot listen on loopback");
        port_ = ntohs(address.sin_port);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { stop(); }

    int port() const { return port_; }
    std::string url() const {
        return std::string("http://") + host + ":" + std::to_string(port_) + "/collect";
    }
    // The exchange leaves -1 behind, so the destructor after an explicit stop cannot close a
    // descriptor number that has since been reused.
    void stop() { close(std::exchange(socket_, -1)); }

    /// Waits for a client, and says whether one came.
    bool hasClient() const { return isReadable(socket_); }

    /// Answers the next HTTP request and gives it whole; empty when none comes.
    std::string answer() const {
        if (!hasClient())
            return {};
        const int client = accept(socket_, nullptr, nullptr);
        std::string request;
        char buffer[512];
        for (ssize_t count;
             !isComplete(request) && isReadable(client) && (count = read(client, buffer, sizeof buffer)) > 0;)
            request.append(buffer, count);
        constexpr std::string_view reply = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

private:
    static bool isReadable(int descriptor) {
        pollfd request{.fd = descriptor, .events = POLLIN};
        return poll(&request, 1, 20'000) == 1;
    }

    static bool isComplete(const std::string& request) {
        constexpr std::string_view length = "Content-Length: ";
        const std::size_t end = request.find("\r\n\r\n");
        // With the blank line found at 80 and a length of 5, the request is whole at 80 + 4 + 5 =
        // 89 bytes.
        return end != std::string::npos &&
               request.size() >= end + 4 + std::stoul(request.substr(request.find(length) + length.size()));
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

} // namespace kipzo
