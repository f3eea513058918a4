/*
 * Checks the remote print mirror over real UDP sockets on the loopback interface, and the
 * performance overlay on simulated time. A receiver has to be bound before the mirror is created,
 * because the mirror announces itself at once and needs the port. Datagrams are read one by one in
 * the order they were sent, so each test must consume even the ones it does not care about.
 */
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/PerformanceOutput.hpp"
#include "toolkit/extras/RemDebug.hpp"

#include <netinet/in.h>
#include <unistd.h>

namespace kipzo {

namespace {

using testing::HasSubstr;

/// Receives datagrams on a free port of this machine.
class Receiver {
public:
    Receiver() {
        // The port is left at zero, which lets the system pick a free one, so tests running side
        // by side do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // A datagram that does not come ends the wait after 20 seconds instead of hanging the
        // test.
        const timeval patience{.tv_sec = 20};
        // getsockname overwrites the address with the port chosen by bind, so the two have to run
        // in this order.
        if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0 ||
            setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0)
            throw Error("Cannot receive on loopback");
        destination.port = ntohs(address.sin_port);
    }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    Receiver(const Receiver&) = delete;
    ~Receiver() { close(socket_); }

    RemDebug::Destination destination{.address = "127.0.0.1"};

    // Text of the next datagram. recv returns -1 when the wait runs out; that is raised to zero
    // and gives an empty string.
    std::string next() const {
        char buffer[4096];
        return {buffer,
                static_cast<std::size_t>(std::max<ssize_t>(0, recv(socket_, buffer, sizeof buffer, 0)))};
    }

private:
    int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};

using DebugTools = ExtrasFixture;

TEST_F(DebugTools, TheMirrorSendsEveryPrintedLine) {
    const Receiver first;
    const Receiver second;
    // The log starts before the mirror exists, so the mirror's own message is in it too.
    const auto& log = startLog();
    RemDebug mirror(engine, first.destination);
    engine.print("a\t{}\t{}", 1, true);
    // Only later lines go to the new port; "a" has already gone to the first receiver.
    mirror.setRemotePort(second.destination.port);
    engine.print("b");
    EXPECT_EQ(first.next(), "\tDebug initialized");
    // A mirrored line gets a leading tab that the local log does not have.
    EXPECT_EQ(first.next(), "\ta\t1\ttrue");
    EXPECT_EQ(second.next(), "\tb");
    EXPECT_THAT(log, ElementsAre("overwrite print in remdebug", "a\t1\ttrue", "b"));
}

TEST_F(DebugTools, ATraceNamesWhereTheErrorWasRaised) {
    const Receiver receiver;
    const RemDebug mirror(engine, receiver.destination);
    std::string trace;
    try {
        toolkit.textures.getSprite("none.png");
    } catch (const std::exception& error) {
        trace = mirror.traceback(error);
    }
    ASSERT_THAT(trace, HasSubstr("kipzo::TextureManager::"));
    // Skips the greeting that the mirror sends on creation.
    receiver.next();
    EXPECT_THAT(receiver.next(), HasSubstr("Unknown sprite"));
    std::string pieces;
    // The trace comes as one datagram per line, each with its newline and a leading tab that is
    // cut off here. If one is missing, substr(1) on the empty string throws and the test fails.
    for (auto lines = std::ranges::count(trace, '\n'); lines > 0; --lines)
        pieces += receiver.next().substr(1);
    EXPECT_EQ(pieces, trace);
}

TEST_F(DebugTools, TheOverlayAveragesEachWindowWhateverItsFrames) {
    auto& overlay = PerformanceOutput::of(toolkit);
    EXPECT_EQ(&PerformanceOutput::of(toolkit), &overlay);
    // One frame short of the two second window, so the label still has its first text.
    sim.run(1980ms);
    EXPECT_EQ(overlay.framerate.text(), "FPS average: 0");
    sim.step();
    EXPECT_EQ(overlay.framerate.text(), "FPS average: 60");

    const auto stall = [&] {
        // The clock jumps 200 frames, more than the 120 of a whole window, so a single step closes
        // it.
        sim.system.frames += 200;
        sim.step();
        return overlay.framerate.text();
    };
    EXPECT_EQ(stall(), "FPS average: 0");
    // This frame goes straight to the engine and not through the simulation. The window holding it
    // has to show a finite rate.
    engine.step();
    EXPECT_EQ(stall(), "FPS average: 1000");
    // A megabyte is a million bytes here, and digits are cut, not rounded: 12.345678 gives 12.34,
    // and 0.059999 below gives 0.05.
    EXPECT_EQ(PerformanceOutput::describeMemory(12'345'678), "Text Mem: 12.34 MB");
    EXPECT_EQ(PerformanceOutput::describeMemory(59'999), "Text Mem: 0.05 MB");
}

} // namespace

} // namespace kipzo
