/*
 * Measures the whole game and reports through counters, as each benchmark runs a single iteration
 * and does its own timing. Most of them use a Playtest, in which a pilot plays stages while the
 * logic and the drawing of frames are timed apart. Preloading and scene changes run on the SDL
 * platform instead. Stage timings are also set against a plain frame drawn on the same machine, or
 * against the same stage with more scenery.
 */
#include "app/Config.hpp"
#include "engine/Image.hpp"
#include "level/LevelExit.hpp"
#include "level/ParseXmlData.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "playtest/pilot/Pilot.hpp"
#include "popups/SceneNames.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/Preload.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>
#include <numeric>
#include <sstream>

namespace kipzo {
namespace {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Millis(std::chrono::steady_clock::now() - start).count();
}

struct Costs {
    /// Of each frame: the step and the draw list; and of every tenth, the same with the pixels.
    std::vector<double> logic;
    std::vector<double> whole;
    std::size_t mostDrawCalls = 0;
    /// Those with more draw calls than the goal allows.
    int framesOverGoal = 0;
};

/// At most this many draw calls a frame.
constexpr std::size_t drawCallGoal = 30;

// The samples must not be empty, here and in the percentile below.
double meanOf(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile99Of(std::vector<double> samples) {
    std::ranges::sort(samples);
    // The index stays below the size: 3600 samples give 3564. Up to 100 samples, the result is
    // simply the largest.
    return samples[samples.size() * 99 / 100];
}

/// Lets the pilot play a stage, for a minute at most.
Costs play(Playtest& playtest, const std::string& mapKey) {
    playtest.enterMap(mapKey);
    // The first draw of the stage is done before sampling starts and so stays out of the figures.
    playtest.draw();
    Pilot pilot(playtest);
    Costs costs;
    const Ref<LevelMap> map = playtest.map();
    for (int frame = 0; map && frame < 60 * framesPerSecond; ++frame) {
        pilot.playFrame();
        const double step = millisecondsOf([&] { playtest.step(); });
        // The step may have ended the stage, so the map is tested again. Frames in which it is not
        // running are played but not sampled.
        if (!map || !map->isRunning())
            continue;
        const DrawList* list = nullptr;
        // The pilot's own thinking is outside both times.
        costs.logic.push_back(step + millisecondsOf([&] { list = &playtest.engine.buildDrawList(); }));
        // A command that begins a mask is not counted as a draw call; every other command is.
        const auto isDrawing = [](const auto& command) {
            return !std::holds_alternative<DrawList::BeginMask>(command);
        };
        const auto drawCalls = static_cast<std::size_t>(std::ranges::count_if(list->commands(), isDrawing));
        costs.mostDrawCalls = std::max(costs.mostDrawCalls, drawCalls);
        costs.framesOverGoal += drawCalls > drawCallGoal ? 1 : 0;
        // Drawing pixels is slow, so only frames 0, 10, 20 and so on pay for it. The step's time
        // is reused, while the list built above is left out.
        if (frame % 10 == 0)
            costs.whole.push_back(step + millisecondsOf([&] { playtest.draw(); }));
    }
    return costs;
}

/// What this machine takes to draw three full-screen layers and 500 sprites.
double plainFrame() {
    Playtest playtest;
    playtest.passStartUp();
    Engine& engine = playtest.engine;
    // Clears what the start-up left on the stage, so that the frame holds just the layers and
    // sprites added below.
    engine.stage.removeAllChildren();
    for (const char* file : {"valley_sky_1.jpg", "valley_peaks_1.png", "valley_hills_1.png"}) {
        auto& layer = engine.stage.add<Image>(std::string("gfx/hd/bkg/") + file);
        layer.setPosition(engine.screen.center());
        // The scale is the screen's size over the picture's: 1920 over 960 gives 2.
        layer.scale(engine.screen.actualWidth / layer.width(), engine.screen.actualHeight / layer.height());
    }
    const Rect screen = engine.screen.visible();
    for (int i = 0; i < 500; ++i)
        engine.stage.insert(playtest.game.textures.getSprite("star_1.png"))
            .setPosition({engine.random.real(screen.left, screen.right),
                          engine.random.real(screen.top, screen.bottom)});
    std::vector<double> frames(200);
    for (double& frame : frames)
        frame = millisecondsOf([&] { playtest.draw(); });
    // The first ten frames are dropped as warm-up, which leaves the mean of 190.
    return meanOf({frames.begin() + 10, frames.end()});
}

/// The same level with nine more copies of its scenery and stars, one behind the other.
std::string tenfold(const std::string& level) {
    pugi::xml_document document;
    document.load_string(level.c_str());
    // The set is complete before the loop starts, so the copies added there are not found and
    // copied again.
    const pugi::xpath_node_set nodes = document.select_nodes(
        "//*[@Type='Layer']/*/*[@Type='Sprite' or @Reflection='Coin' or contains(@Reflection, 'Sprite')]");
    for (const pugi::xpath_node& found : nodes) {
        for (int copy = 1; copy < 10; ++copy) {
            pugi::xml_attribute x = found.parent().append_copy(found.node()).attribute("PositionX");
            // Copies stand 20000 apart: something at x 150 is repeated at 20150, 40150 and so on
            // up to 180150.
            x.set_value(x.as_float() + 20000.f * static_cast<float>(copy));
        }
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

void frames(benchmark::State& state, const std::string& mapKey) {
    for ([[maybe_unused]] const auto run : state) {
        Playtest playtest;
        const Costs costs = play(playtest, mapKey);
        state.counters["logic_p99_ms"] = percentile99Of(costs.logic);
        state.counters["draw_calls"] = static_cast<double>(costs.mostDrawCalls);
        state.counters[fmt::format("frames_over_{}", drawCallGoal)] = costs.framesOverGoal;
        state.counters["frame_ms"] = meanOf(costs.whole);
        state.counters["frame_p99_ms"] = percentile99Of(costs.whole);
    }
    // Dividing by the plain frame takes out much of the machine's own speed: 2 means twice the
    // cost of that frame, on whatever computer it ran.
    state.counters["of_plain_frame"] = state.counters["frame_ms"] / plainFrame();
}

void tenTimesTheScenery(benchmark::State& state) {
    const std::string mapKey = "Valley 1";
    const auto costsWith = [&](bool isTenfold) {
        Playtest playtest;
        const std::string file = levelFileOf(mapKey);
        // The larger level has to be in place before play enters the map, which is when the file
        // is needed.
        if (isTenfold)
            playtest.addResource(file, tenfold(playtest.engine.files.read(file).value()));
        return play(playtest, mapKey);
    };
    for ([[maybe_unused]] const auto run : state) {
        const Costs once = costsWith(false);
        const Costs tenTimes = costsWith(true);
        // A ratio near 1 means that the added scenery costs next to nothing, and one near 10 that
        // the cost grows along with it.
        state.counters["logic_ratio"] = meanOf(tenTimes.logic) / meanOf(once.logic);
        state.counters["frame_ratio"] = meanOf(tenTimes.whole) / meanOf(once.whole);
    }
}

void wholeJourney(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        Playtest playtest;
        const double realTime = millisecondsOf([&] {
            playtest.enterMap("Tutorial 1");
            // All the work is in the condition. Each round makes a new pilot, and the loop ends
            // when no level scene is left or autoplay returns false.
            while (playtest.levelScene() && Pilot(playtest).autoplay(20min)) {
            }
        });
        state.counters["game_minutes"] = playtest.engine.now() / 1min;
        // Game time over real time: 30 means that half an hour of play took one minute.
        state.counters["times_real_time"] = playtest.engine.now().count() / realTime;
    }
}

void fiftyVisits(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        // One game lives through all the visits. A fresh one for each would hide memory that is
        // kept from visit to visit.
        Playtest playtest;
        for (int visit = 1; visit <= 50; ++visit) {
            playtest.enterMap("Valley 3");
            playtest.engine.scenes.gotoScene(sceneName::mainMenu);
            playtest.run(2s);
            playtest.draw();
            playtest.state();
            // The first visit is the baseline, as it also pays for what is loaded just once.
            // Growth from there to the fiftieth is memory that the visits hold on to.
            if (visit == 1 || visit == 50)
                state.counters[fmt::format("heap_kB_after_{}", visit)] =
                    static_cast<double>(mallinfo2().uordblks) / 1024;
        }
    }
}

/// The way that a boss's exit takes once the game is complete.
Task leaveForLevelSelect(LevelMap& map) {
    levelExit::holdWorldAtlases(map);
    // The scene changes only after the level has closed. The map is held by reference across this
    // wait and must live until the end of it.
    co_await levelExit::closeLevel(map, false);
    levelExit::leaveForScene(map, sceneName::selectLevel);
}

/// On the real platform, until the pictures are uploaded for the next frame.
void preload(benchmark::State& state) {
    // SDL reads these variables when it starts, so they are set before the platform is built. They
    // let it run without a window or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for ([[maybe_unused]] const auto run : state) {
        SdlPlatform platform(config::title, config::window);
        Engine engine(platform.interfaces(), config::content);
        App app(engine, {});
        // Building the platform, the engine and the app stays out of the time.
        state.counters["preload_ms"] = millisecondsOf([&] {
            loadResource(app.game);
            engine.graphics.draw(engine.buildDrawList());
        });
    }
}

/// On the real platform, in real time: the longest frame, its pixels included, while the screen changes from
/// the menu to a stage (the travel, the loading and the stage's first seconds), from there to the level
/// select, from there to the intro, to a stage again, and from there to the level select as at the end of a
/// completed game.
void sceneChanges(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] const auto run : state) {
        SdlPlatform platform(config::title, config::window);
        Engine engine(platform.interfaces(), config::content);
        App app(engine, {});
        struct Change {
            const char* counter;
            std::function<void()> start;
            // How long frames are watched after the start, before the result is written and the
            // next change begins.
            Millis time;
        };
        const auto pressPlay = [&] {
            // A touch that begins and ends at one point, halfway across and three quarters down
            // the content height, is a tap on the button there.
            const Vec2 button{engine.screen.center().x, 0.75f * engine.screen.contentHeight};
            engine.input.sendTouch(TouchPhase::Began, 0, button);
            engine.input.sendTouch(TouchPhase::Ended, 0, button);
        };
        // The order matters, because each change starts from the screen that the one before it led
        // to. Both taps need the main menu, and the last change needs a level scene: its cast to a
        // reference throws on any other.
        const std::vector<Change> changes{
            {"to_stage_ms",
             [&] {
                 UserData& record = app.game.userData.getData();
                 record.currentMap = record.preMap = MapRecord::fromKey("Forest 2");
                 pressPlay();
             },
             14s},
            {"to_main_menu_ms", [&] { engine.scenes.gotoScene(sceneName::mainMenu); }, 4s},
            {"to_level_select_ms",
             [&] {
                 // The same button now leads to the level select instead of a stage.
                 app.game.userData.getData().isCompleted = true;
                 pressPlay();
             },
             5s},
            {"to_intro_ms", [&] { engine.scenes.gotoScene(sceneName::intro); }, 4s},
            {"intro_to_stage_ms",
             [&] {
                 UserData& record = app.game.userData.getData();
                 record.currentMap = record.preMap = MapRecord::fromKey("Forest 2");
                 engine.scenes.gotoScene(sceneName::ingame);
             },
             14s},
            {"stage_to_level_select_ms",
             [&] { leaveForLevelSelect(*dynamic_cast<LevelScene&>(*engine.scenes.current()).currentMap); },
             5s},
        };
        // The index of the change to start next; the one being watched is next - 1.
        std::size_t next = 0;
        std::optional<Millis> changedAt;
        Clock::time_point last = Clock::now();
        double longest = 0;
        // Declared after the variables that the listener captures, and so destroyed before them.
        Owner listening;
        engine.enterFrame.connect(listening, [&](const FrameEvent& frame) {
            const Clock::time_point now = Clock::now();
            // This is real time between two frame events, whereas the waits below go by the
            // frame's own time.
            longest = std::max(longest, Millis(now - last).count());
            last = now;
            if (!changedAt) {
                if (engine.scenes.currentName() != sceneName::mainMenu)
                    return;
                // Dating the change three seconds back makes the first wait already over: in the
                // menu at 5 s, changedAt is 2 s and the first change starts in this very frame.
                changedAt = frame.time - 3s;
            }
            if (frame.time < *changedAt + (next == 0 ? 3s : changes[next - 1].time))
                return;
            // The change that was being watched is over, so its longest frame is written before
            // the next start resets the value.
            if (next > 0)
                state.counters[changes[next - 1].counter] = longest;
            if (next == changes.size()) {
                engine.system.requestExit();
                return;
            }
            // The clock was read before this call, so the work done in start counts towards the
            // next frame's interval.
            changes[next++].start();
            changedAt = frame.time;
            longest = 0;
        });
        // The listener is connected first, so it sees the frames from the beginning. The run goes
        // on until the listener asks for the exit after the last change.
        app.start();
        platform.run(engine);
    }
}

// Registers one benchmark per stage while the program's statics are set up, before the benchmarks
// are run. A stage added to the list is measured without a change here, under a name such as
// "frames/Forest 2".
const bool areStagesRegistered = [] {
    for (const MapRecord& stage : allStages())
        benchmark::RegisterBenchmark(("frames/" + stage.key()).c_str(), frames, stage.key())
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

BENCHMARK(tenTimesTheScenery)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(fiftyVisits)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(preload)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sceneChanges)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(wholeJourney)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kipzo
