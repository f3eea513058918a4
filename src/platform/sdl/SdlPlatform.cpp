#include "platform/sdl/SdlPlatform.hpp"

#include "platform/sdl/AlertPanel.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlFiles.hpp"
#include "platform/sdl/SdlGraphics.hpp"
#include "platform/sdl/SdlInput.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kipzo {

namespace {

/// In the documents directory, apart from the player record: how the game is shown on this computer.
constexpr const char* displaySettings = "display.json";

Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

bool isRunningOnAndroid() {
    return std::string_view(SDL_GetPlatform()) == "Android";
}

sdl::Subsystem startVideo() {
    // Without this folder there can be no Wayland, whose library would complain of that on stderr.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

/// Installed, the icons lie where the desktop looks for them, named as the package names the game to it.
constexpr const char* installedIcon = "../../icons/hicolor/128x128/apps/io.github.skychimeworks.kipzo.png";

/// For the window manager's title bar, and for docks that cannot tie the window to the desktop entry.
void showIcon(SDL_Window* window, const Files& files, const std::filesystem::path& resources) {
    constexpr const char* baked = "icons/128.png";
    const std::filesystem::path path = files.exists(baked)
                                           ? std::filesystem::path(files.fullPath(baked, Directory::Resource))
                                           : resources / installedIcon;
    if (const sdl::Surface icon(IMG_Load(path.c_str())); icon)
        SDL_SetWindowIcon(window, icon.get());
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
bool hasDisplay(const sdl::Subsystem& video) {
    if (!video.isUp())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// Beside the program in the build tree; where Debian puts a game's data once it is installed, counted from
/// the program so that any prefix, or a folder moved elsewhere, works.
std::filesystem::path findResources(const std::filesystem::path& program) {
    const std::filesystem::path built = program / "resources";
    const std::filesystem::path installed = (program / "../share/games/kipzo").lexically_normal();
    for (const std::filesystem::path& folder : {built, installed})
        if (std::filesystem::is_directory(folder))
            return folder;
    throw Error("There are no resources in " + built.string() + " or " + installed.string() +
                "; scripts/build bakes them");
}

SdlFiles::Folders findFolders(const char* title) {
    using Path = sdl::Handle<char, SDL_free>;
    std::filesystem::path resources;
    if (!isRunningOnAndroid())
        resources =
            findResources(Path(sdl::check(SDL_GetBasePath(), "Cannot find the program's folder")).get());
    const Path documents(sdl::check(SDL_GetPrefPath("", title), "There is no folder for saves"));
    std::error_code ignored;
    return {{resources}, documents.get(), std::filesystem::temp_directory_path(ignored)};
}

class WindowGraphics : public SdlGraphics {
public:
    WindowGraphics(const Files& files, const char* title, Size size)
        : SdlGraphics(files),
          renderer(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC),
          shape_(renderer.outputSize()) {}

    Size pixelSize() const override {
        const SDL_Rect area = viewport();
        return {static_cast<float>(area.w), static_cast<float>(area.h)};
    }

    void draw(const DrawList& list) override { draw(list, nullptr); }

    /// With an overlay drawn over the game's picture, in the same pixels.
    void draw(const DrawList& list, const DrawList* overlay) {
        std::vector<std::shared_ptr<const sdl::LazyTexture>> fresh;
        for (const auto& texture : std::exchange(loaded_, {}))
            if (auto alive = texture.lock())
                fresh.push_back(std::move(alive));
#ifdef __GLIBC__
        // Pictures come with a change of screen, and the last screen has just been freed: its pages go back
        // before these take their place.
        if (!fresh.empty())
            malloc_trim(0);
#endif
        for (const auto& texture : fresh)
            decoding_.emplace_back(texture);
        std::erase_if(decoding_, [](const std::weak_ptr<const sdl::LazyTexture>& pending) {
            const auto texture = pending.lock();
            return !texture || texture->isUploaded();
        });
        // What this picture shows is uploaded as it is drawn; the rest once decoded, one a frame, so that no
        // frame takes long. One that failed waits for what loaded it to hear of it, and to let it go.
        const auto decoded = std::ranges::find_if(decoding_, [](const auto& pending) {
            const auto texture = pending.lock();
            return texture->hasStartedDecoding() && !texture->hasFailed() && texture->isDecoded();
        });
        if (decoded != decoding_.end()) {
            const auto texture = decoded->lock();
            try {
                texture->awaitDecoded();
                renderer.upload(*texture);
                decoding_.erase(decoded);
            } catch (const Error&) {
            }
        }
        // One at a time, the largest first: the driver holds a copy of each uploaded picture, so decoded
        // pixels waiting beside those copies would add up to a screen's worth, where the last and smallest
        // are the most that wait so. Between frames nobody waits for them, and the screen that loaded them
        // is still shown.
        constexpr std::ptrdiff_t decodedAtOnce = 1;
        for (auto busy = std::ranges::count_if(decoding_,
                                               [](const auto& pending) {
                                                   const auto texture = pending.lock();
                                                   return texture->hasStartedDecoding() &&
                                                          !texture->hasFailed();
                                               });
             busy < decodedAtOnce; ++busy) {
            std::shared_ptr<const sdl::LazyTexture> largest;
            for (const auto& pending : decoding_) {
                const auto texture = pending.lock();
                if (!texture->hasStartedDecoding() && (!largest || pixelsOf(*texture) > pixelsOf(*largest)))
                    largest = texture;
            }
            if (!largest)
                break;
            largest->decodeAhead();
        }
        renderer.draw(list, viewport());
        if (overlay)
            renderer.drawOver(*overlay);
        renderer.present();
    }

    void finishLoading() override {
        std::vector<std::shared_ptr<const sdl::LazyTexture>> pending;
        for (const auto* textures : {&loaded_, &decoding_})
            for (const auto& texture : *textures)
                if (auto alive = texture.lock(); alive && !alive->isUploaded())
                    pending.push_back(std::move(alive));
        // Here the screen waits, so two are decoded side by side; each is uploaded as soon as it is decoded,
        // the largest first, so that only those two are ever held twice.
        std::ranges::sort(pending, std::ranges::greater(),
                          [](const auto& texture) { return pixelsOf(*texture); });
        constexpr std::size_t decodedWhileWaiting = 2;
        for (std::size_t next = 0, started = 0; next < pending.size(); ++next) {
            for (; started < std::min(pending.size(), next + decodedWhileWaiting); ++started)
                pending[started]->decodeAhead();
            pending[next]->awaitDecoded();
            renderer.upload(*pending[next]);
        }
    }

    /// From shares of the window to content coordinates.
    Transform toContent(const Screen& screen) const {
        const Size output = renderer.outputSize();
        const float scale = screen.actualWidth / pixelSize().width;
        const Size seen{output.width * scale, output.height * scale};
        const Rect window = Rect::around(screen.center(), seen);
        return Transform::of({window.left, window.top}, 0, seen.width, seen.height);
    }

    /// From shares of the window to pixels of the picture.
    Transform toPixels() const {
        const Size output = renderer.outputSize();
        const SDL_Rect area = viewport();
        return Transform::of({static_cast<float>(-area.x), static_cast<float>(-area.y)}, 0, output.width,
                             output.height);
    }

    sdl::Renderer renderer;

private:
    /// The largest centred part of the window that has the shape it started with.
    SDL_Rect viewport() const {
        const Size output = renderer.outputSize();
        const float scale = std::min(output.width / shape_.width, output.height / shape_.height);
        const int width = std::max(static_cast<int>(std::lround(shape_.width * scale)), 1);
        const int height = std::max(static_cast<int>(std::lround(shape_.height * scale)), 1);
        return {(static_cast<int>(output.width) - width) / 2, (static_cast<int>(output.height) - height) / 2,
                width, height};
    }

    /// Decoded side by side from the next picture on, when the step has freed what it removed, whose pictures
    /// might otherwise share the memory with these.
    void onLoaded(const std::shared_ptr<const sdl::LazyTexture>& texture) override {
        loaded_.push_back(texture);
    }

    static float pixelsOf(const sdl::LazyTexture& texture) {
        return texture.size().width * texture.size().height;
    }

    Size shape_;
    std::vector<std::weak_ptr<const sdl::LazyTexture>> loaded_;
    std::vector<std::weak_ptr<const sdl::LazyTexture>> decoding_;
};

class SdlSystem : public System {
public:
    SdlSystem(SDL_Window* window, AlertPanel& alerts) : window_(window), alerts_(alerts) {}

    Millis frameClock() const override { return frameTime * frames; }
    Millis wallClock() const override { return std::chrono::system_clock::now().time_since_epoch(); }
    bool isAndroid() const override { return isRunningOnAndroid(); }

    void showAlert(Alert alert, std::function<void(int)> onDismiss) override {
        alerts_.add(std::move(alert), std::move(onDismiss));
    }
    void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
    void requestExit() override { isExiting = true; }

    void setImmersive() override { SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP); }
    void hideStatusBar() override {
        if (std::string_view(SDL_GetPlatform()) == "iOS")
            setImmersive();
    }
    void keepScreenOn() override { SDL_DisableScreenSaver(); }
    void setActivityIndicator(bool isShown) override {
        cursor_.reset(isShown ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW) : nullptr);
        SDL_SetCursor(isShown ? cursor_.get() : SDL_GetDefaultCursor());
    }
    void writeLog(std::string_view line) override { fmt::print("{}\n", line); }

    long frames = 0;
    bool isExiting = false;

private:
    SDL_Window* window_;
    AlertPanel& alerts_;
    sdl::Handle<SDL_Cursor, SDL_FreeCursor> cursor_;
};

} // namespace

struct SdlPlatform::Parts {
    Parts(SdlFiles::Folders folders, const char* title, Size windowSize)
        : files(std::move(folders)), graphics(files, title, windowSize), audio(files),
          alerts(graphics, graphics.renderer.window()), system(graphics.renderer.window(), alerts),
          input(graphics.renderer.window()) {}

    SdlFiles files;
    WindowGraphics graphics;
    SdlAudio audio;
    AlertPanel alerts;
    SdlSystem system;
    SdlInput input;
    /// Where the window was before it went full screen.
    std::optional<SDL_Rect> windowed;
};

SdlPlatform::SdlPlatform(const char* title, Size windowSize) {
#ifdef __GLIBC__
    // By default the allocator learns to keep blocks as large as a decoded atlas, long after their upload.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto folders = findFolders(title);
    const std::filesystem::path resources = folders.resources.empty() ? "" : folders.resources.front();
    // Docks tie the window to the desktop entry by its class, which should not hang on the program's name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", title, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", title, 0);
    // Held until the window holds it: an X server may reset when its last client leaves, and refuse the next.
    const sdl::Subsystem video = startVideo();
    if (!hasDisplay(video))
        throw Error("There is no display to open a window on");
    parts_ = std::make_unique<Parts>(std::move(folders), title, windowSize);
    showIcon(parts_->graphics.renderer.window(), parts_->files, resources);
    const auto settings = nlohmann::json::parse(
        parts_->files.read(displaySettings, Directory::Documents).value_or(""), nullptr, false);
    if (settings.is_object() && settings.value("fullScreen", false))
        setFullScreen(true);
}

SdlPlatform::~SdlPlatform() = default;

PlatformInterfaces SdlPlatform::interfaces() {
    return {parts_->files, parts_->graphics, parts_->audio, parts_->system};
}

void SdlPlatform::run(Engine& engine) {
    engine.input.setTiltSensor(parts_->input.hasTiltSensor());
    pacer_.restart(realTime());
    while (!parts_->system.isExiting) {
        handleEvents(engine);
        if (!isSuspended_)
            stepDueFrames(engine);
        AlertPanel& alerts = parts_->alerts;
        // An alert takes the input from its first picture on, so the game lets go of what it held, as when
        // the window loses the focus.
        if (const bool wasShowing = std::exchange(isShowingAlert_, alerts.isShowing());
            alerts.isShowing() && !wasShowing) {
            engine.input.cancelTouches();
            parts_->input.releaseAll(engine.input);
        }
        const DrawList& game = engine.buildDrawList();
        parts_->graphics.draw(game,
                              alerts.isShowing() ? &alerts.draw(parts_->graphics.pixelSize()) : nullptr);
        if (isSuspended_)
            SDL_WaitEventTimeout(nullptr, 250);
        else
            std::this_thread::sleep_for(pacer_.nextStep() - realTime());
    }
    setSuspended(engine, true);
    engine.systemEvent.emit(SystemEvent::Exit);
    // The player need not watch the game being taken down.
    SDL_HideWindow(parts_->graphics.renderer.window());
}

void SdlPlatform::stepDueFrames(Engine& engine) {
    // The game stands still while an alert is up, and the pictures keep their pace.
    for (int steps = pacer_.takeSteps(realTime()); steps > 0 && !parts_->alerts.isShowing(); --steps) {
        ++parts_->system.frames;
        engine.input.accelerometer.emit(parts_->input.readTilt());
        engine.step();
    }
}

void SdlPlatform::handleEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const int windowEvent =
            event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)
            parts_->system.isExiting = true;
        else if (event.type == SDL_APP_WILLENTERBACKGROUND || windowEvent == SDL_WINDOWEVENT_FOCUS_LOST ||
                 windowEvent == SDL_WINDOWEVENT_MINIMIZED)
            setSuspended(engine, true);
        else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 windowEvent == SDL_WINDOWEVENT_RESTORED)
            setSuspended(engine, false);
        else if (!parts_->alerts.handle(event, parts_->graphics.toPixels()) && !isSuspended_ &&
                 parts_->input.handle(event, engine.input, parts_->graphics.toContent(engine.screen)))
            setFullScreen(!parts_->windowed);
    }
}

void SdlPlatform::setFullScreen(bool isFullScreen) {
    SDL_Window* window = parts_->graphics.renderer.window();
    if (isFullScreen == parts_->windowed.has_value())
        return;
    // Not SDL's own full screen: without a window manager that leaves the X window as it was.
    SDL_Rect place{};
    if (isFullScreen) {
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.w, &place.h);
        parts_->windowed = place;
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &place);
    } else {
        place = *std::exchange(parts_->windowed, std::nullopt);
    }
    SDL_SetWindowBordered(window, isFullScreen ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
    if (!parts_->files.write(displaySettings, nlohmann::json{{"fullScreen", isFullScreen}}.dump()))
        fmt::print(stderr, "Cannot keep the choice of full screen in {}\n",
                   parts_->files.fullPath(displaySettings, Directory::Documents));
}

void SdlPlatform::setSuspended(Engine& engine, bool isSuspended) {
    if (std::exchange(isSuspended_, isSuspended) == isSuspended)
        return;
    engine.input.cancelTouches();
    parts_->input.releaseAll(engine.input);
    engine.systemEvent.emit(isSuspended ? SystemEvent::Suspend : SystemEvent::Resume);
    // Afterwards, so that what the game starts as it pauses itself is held too.
    parts_->audio.setSuspended(isSuspended);
    pacer_.restart(realTime());
}

void SdlPlatform::reportFatalError(const char* title, const char* message) {
    fmt::print(stderr, "{}: {}\n", title, message);
    if (const sdl::Subsystem video = startVideo(); hasDisplay(video))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

} // namespace kipzo
