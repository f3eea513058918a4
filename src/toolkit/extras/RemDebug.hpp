#pragma once

#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace kipzo {

class Engine;

/// The debug log mirror: while it exists, every printed line also leaves as a UDP datagram, by default to the
/// whole local network. Nothing is awaited or verified. Follow it with `nc -kul 9024`.
class RemDebug : public Owner {
public:
    struct Destination {
        /// An IPv4 address; anything else throws.
        std::string address = "255.255.255.255";
        std::uint16_t port = 9024;
    };

    RemDebug(Engine& engine, const Destination& destination);
    ~RemDebug() override;

    void setRemotePort(std::uint16_t port) { port_ = port; }

    /// Sends the error's message, then its trace piece by piece, and gives the whole trace. Only an Error
    /// knows where it was raised.
    std::string traceback(const std::exception& error) const;

private:
    void send(std::string_view text) const;

    std::uint32_t address_;
    std::uint16_t port_;
    int udp_;
};

} // namespace kipzo
