#include "playtest/Script.hpp"

#include "playtest/Monkey.hpp"
#include "playtest/pilot/Pilot.hpp"

#include <ostream>
#include <sstream>

namespace kipzo {

namespace {

/// The words of a line after its command.
class Arguments {
public:
    explicit Arguments(std::istream& line) : line_(line) {}

    template <class T>
    T next(std::string_view what) {
        T value{};
        if (!(line_ >> value))
            throw Error(fmt::format("expected {}", what));
        return value;
    }

    Millis time() {
        const auto milliseconds = next<double>("a time in ms");
        if (milliseconds < 0)
            throw Error("a time cannot be negative");
        return Millis{milliseconds};
    }

    Vec2 point() { return {next<float>("an x"), next<float>("a y")}; }

    TouchPhase phase() {
        const auto word = next<std::string>("down, move or up");
        if (word != "down" && word != "move" && word != "up")
            throw Error("expected down, move or up");
        return word == "down" ? TouchPhase::Began : word == "move" ? TouchPhase::Moved : TouchPhase::Ended;
    }

    std::string rest(std::string_view what) {
        std::string text;
        if (!std::getline(line_ >> std::ws, text))
            throw Error(fmt::format("expected {}", what));
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    void expectEnd() {
        if (std::string extra; line_ >> extra)
            throw Error(fmt::format("unexpected \"{}\"", extra));
    }

private:
    std::istream& line_;
};

void runCommand(Playtest& playtest, std::string_view command, Arguments arguments, std::ostream& output) {
    if (command == "wait") {
        playtest.run(arguments.time());
    } else if (command == "tilt") {
        playtest.tilt = arguments.next<float>("a reading");
    } else if (command == "tap") {
        playtest.tap(arguments.point());
    } else if (command == "touch") {
        const TouchPhase phase = arguments.phase();
        const auto id = arguments.next<TouchId>("a finger's number");
        playtest.touch(phase, arguments.point(), id);
    } else if (command == "back") {
        playtest.pressBack();
    } else if (command == "suspend") {
        playtest.suspend();
    } else if (command == "resume") {
        playtest.resume();
    } else if (command == "shot") {
        playtest.shot(arguments.rest("a file"));
    } else if (command == "scene") {
        playtest.passStartUp();
        playtest.engine.scenes.gotoScene(arguments.rest("a scene"));
    } else if (command == "map") {
        playtest.enterMap(arguments.rest("a map key"));
    } else if (command == "autoplay") {
        Pilot pilot(playtest);
        if (!pilot.autoplay(arguments.time()))
            throw Error("the time ran out. " + pilot.report());
    } else if (command == "stranger") {
        Pilot pilot(playtest, Pilot::Stranger{playtest.seed});
        if (!pilot.autoplay(arguments.time()))
            throw Error("the time ran out. " + pilot.report());
    } else if (command == "monkey") {
        Monkey(playtest).play(arguments.time());
    } else if (command == "state") {
        output << playtest.state() << std::endl;
    } else {
        throw Error("unknown command");
    }
    arguments.expectEnd();
}

} // namespace

void runScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#'))
            continue;
        try {
            runCommand(playtest, command, Arguments(words), output);
        } catch (const std::exception& error) {
            throw Error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

} // namespace kipzo
