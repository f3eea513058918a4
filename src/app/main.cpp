#include "app/App.hpp"
#include "app/Config.hpp"
#include "engine/BuildSettings.hpp"
#include "platform/sdl/SdlPlatform.hpp"

#include <cstdlib>

int main() {
    using namespace kipzo;
    try {
        SdlPlatform platform(config::title, config::window);
        Engine engine(platform.interfaces(), config::content);
        engine.debugMode = settings::debugMode;
        App app(engine, OutsideServices::fromBuildSettings());
        app.start();
        platform.run(engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        SdlPlatform::reportFatalError(config::title, error.what());
        return EXIT_FAILURE;
    }
}
