#include "engine/SharedLibrary.hpp"
#include "platform/sdl/Keyring.hpp"
#include "playtest/pilot/Pilot.hpp"
#include "progress/LoopbackServer.hpp"
#include "support/Launch.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace kipzo {
namespace {

bool isLoaded(const char* library) {
    return dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

/// The networking and the keyring are only recommended by the package, so the game must do without them.
struct OptionalLibraries : Launch {
    ~OptionalLibraries() override {
        play.reset();
        unsetenv(SharedLibrary::folderVariable);
    }

    /// Signs in from the main menu while the loopback host answers, and gives how many alerts that raised.
    std::size_t alertsOfSignIn() {
        launch({.connectivityHost = server.host, .connectivityPort = server.port()});
        awaitMenu();
        const std::size_t before = play->system.alerts.size();
        press(*play, "btnGPlus");
        play->run(1s);
        return play->system.alerts.size() - before;
    }

    LoopbackServer server;
    TemporaryFolder emptyFolder;
};

TEST_F(OptionalLibraries, WithoutLibcurlOrLibsecretTheGamePlaysAStageAndSignInFindsNoNetwork) {
    save({.currentMap = {"Valley", 1}});
    setenv(SharedLibrary::folderVariable, emptyFolder.path().c_str(), 1);
    ASSERT_EQ(alertsOfSignIn(), 1);
    EXPECT_EQ(play->system.alerts.back().message, "No intenet conection, please check and try again!");

    press(*play, "btnPlay");
    ASSERT_TRUE(reaches(*play, sceneName::ingame));
    Pilot pilot(*play);
    ASSERT_TRUE(pilot.autoplay(30min)) << pilot.report();
    EXPECT_EQ(play->game.userData.getCurrentMap(), "Valley 2");
    EXPECT_FALSE(Keyring().store("token", "secret"));
    EXPECT_FALSE(isLoaded("libcurl.so.4"));
    EXPECT_FALSE(isLoaded("libsecret-1.so.0"));

    // The same host is reached as soon as the library can be found.
    unsetenv(SharedLibrary::folderVariable);
    EXPECT_EQ(alertsOfSignIn(), 0);
    EXPECT_TRUE(isLoaded("libcurl.so.4"));
}

} // namespace
} // namespace kipzo
