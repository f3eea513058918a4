/*
 * Builds the platform, the engine and the app in that order, runs the game, and turns an escaping
 * standard exception into an error report and a failure exit code.
 */
#include "app/App.hpp"
#include "app/Config.hpp"
#include "engine/BuildSettings.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "toolkit/extras/RemDebug.hpp"

#include <cstdlib>

namespace kipzo {

namespace {

void play(SdlPlatform& platform, Engine& engine) {
    // The app is local, so its destructor shuts the engine down while engine and platform are
    // still alive.
    App app(engine, OutsideServices::fromBuildSettings());
    app.start();
    platform.run(engine);
}

void playWithLog(SdlPlatform& platform, Engine& engine) {
    engine.debugMode = true;
    // Declared outside the try block so that the handler can still ask it for the traceback.
    const RemDebug mirror(engine, {});
    try {
        play(platform, engine);
    } catch (const std::exception& error) {
        engine.system.writeLog(mirror.traceback(error));
        throw;
    }
}

} // namespace

} // namespace kipzo

int main() {
    using namespace kipzo;
    try {
        SdlPlatform platform(config::title, config::window);
        Engine engine(platform.interfaces(), config::content);
        if (settings::debugMode)
            playWithLog(platform, engine);
        else
            play(platform, engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        SdlPlatform::reportFatalError(config::title, error.what());
        return EXIT_FAILURE;
    }
}
