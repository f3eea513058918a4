#include "toolkit/extras/RemDebug.hpp"

#include "engine/Engine.hpp"
#include "toolkit/extras/StackTrace.hpp"

#include <arpa/inet.h>
#include <unistd.h>

namespace kipzo {

namespace {

std::uint32_t parseAddress(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        throw Error("RemDebug: Not an IPv4 address: " + text);
    return address.s_addr;
}

} // namespace

RemDebug::RemDebug(Engine& engine, const Destination& destination)
    : address_(parseAddress(destination.address)), port_(destination.port),
      udp_(socket(AF_INET, SOCK_DGRAM, 0)) {
    const int isAllowed = 1;
    if (setsockopt(udp_, SOL_SOCKET, SO_BROADCAST, &isAllowed, sizeof isAllowed) != 0)
        engine.print("RemDebug: Cannot open a socket for broadcasting");
    engine.print("overwrite print in remdebug");
    engine.printed.connect(*this, [this](std::string_view line) { send(line); });
    send("Debug initialized");
}

RemDebug::~RemDebug() {
    if (udp_ >= 0)
        close(udp_);
}

std::string RemDebug::traceback(const std::exception& error) const {
    std::vector<std::string> pieces{error.what()};
    if (const auto* raised = dynamic_cast<const Error*>(&error)) {
        pieces.emplace_back("Stack Traceback");
        std::ranges::move(describeCallStack(raised->callStack()), std::back_inserter(pieces));
    }
    send(error.what());
    std::string trace;
    for (std::string& piece : pieces) {
        send(piece += '\n');
        trace += piece;
    }
    return trace;
}

void RemDebug::send(std::string_view text) const {
    const std::string datagram = fmt::format("\t{}", text);
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {address_}};
    sendto(udp_, datagram.data(), datagram.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
}

} // namespace kipzo
