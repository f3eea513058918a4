/*
 * Turns a text script into calls on a Playtest, line by line. runScript() takes the command word
 * off a line and hands the rest of the stream to runCommand() as Arguments, which reads typed
 * words in turn and throws when one is missing or wrong. The order of the reads is therefore the
 * order of the words on the line. The first error ends the script, wrapped with the line's number
 * and text.
 */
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
    // Holds a reference, so a copy reads on from the same place and the stream must outlive it.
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

    // Braces evaluate from left to right, so x is read before y; among the arguments of an
    // ordinary call the order would be open.
    Vec2 point() { return {next<float>("an x"), next<float>("a y")}; }

    TouchPhase phase() {
        const auto word = next<std::string>("down, move or up");
        if (word != "down" && word != "move" && word != "up")
            throw Error("expected down, move or up");
        return word == "down" ? TouchPhase::Began : word == "move" ? TouchPhase::Moved : TouchPhase::Ended;
    }

    /// A name of one or more words, then down or up.
    std::pair<std::string, bool> nameAndPhase(std::string_view what) {
        // The phase is the last word and the name is all before it, so "left shift down" gives
        // "left shift" and true. One word alone is an error.
        std::string text = rest(what);
        const auto blank = text.find_last_of(" \t");
        const std::string phase = blank == std::string::npos ? "" : text.substr(blank + 1);
        if (phase != "down" && phase != "up")
            throw Error(fmt::format("expected {}, then down or up", what));
        // Searching back from the last blank drops a run of several: with two blanks in "a  down"
        // it finds the a at 0 and cuts from 1.
        text.erase(text.find_last_not_of(" \t", blank) + 1);
        return {text, phase == "down"};
    }

    // Inner blanks are kept, so a file name may hold them. The trim also removes the carriage
    // return of a line that ends in CR LF. A remainder of nothing but blanks counts as missing.
    std::string rest(std::string_view what) {
        std::string text;
        if (!std::getline(line_ >> std::ws, text))
            throw Error(fmt::format("expected {}", what));
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    /// Whether the next word is there, and that one.
    bool word(std::string_view expected) {
        std::string found;
        // No word at all gives false, whereas a different word throws, so a misspelt option is not
        // taken for the default.
        if (!(line_ >> found))
            return false;
        if (found != expected)
            throw Error(fmt::format("expected {} or nothing", expected));
        return true;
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
    } else if (command == "click") {
        playtest.click(arguments.point());
    } else if (command == "sensor") {
        const auto word = arguments.next<std::string>("on or off");
        if (word != "on" && word != "off")
            throw Error("expected on or off");
        playtest.setTiltSensor(word == "on");
    } else if (command == "touch") {
        // The phase and the number get statements of their own because they must be read before
        // the point: in "touch down 1 300 200" the finger is 1 and the point is 300, 200.
        const TouchPhase phase = arguments.phase();
        const auto id = arguments.next<TouchId>("a finger's number");
        playtest.touch(phase, arguments.point(), id);
    } else if (command == "key") {
        const auto [name, isDown] = arguments.nameAndPhase("a key");
        playtest.key(name, isDown);
    } else if (command == "pad") {
        const auto [name, isDown] = arguments.nameAndPhase("a pad button");
        playtest.padButton(name, isDown);
    } else if (command == "stick") {
        const auto x = arguments.next<float>("the stick's position");
        if (x < -1 || x > 1)
            throw Error("the stick goes from -1 to 1");
        playtest.stick(x);
    } else if (command == "back") {
        playtest.pressBack();
    } else if (command == "suspend") {
        playtest.suspend();
    } else if (command == "resume") {
        playtest.resume();
    } else if (command == "shot") {
        playtest.shot(arguments.rest("a file"));
    } else if (command == "scene") {
        // Leaves the loading scene first, so this can be the first command of a script.
        playtest.passStartUp();
        playtest.engine.scenes.gotoScene(arguments.rest("a scene"));
    } else if (command == "map") {
        playtest.enterMap(arguments.rest("a map key"));
    } else if (command == "journey") {
        playtest.enterStageOfJourney(arguments.rest("a map key"));
    } else if (command == "autoplay") {
        // The time must be read before the optional word that follows it.
        const Millis limit = arguments.time();
        const auto hands = arguments.word("pad") ? Pilot::Hands::Pad : Pilot::Hands::Touch;
        Pilot pilot(playtest, hands);
        if (!pilot.autoplay(limit))
            throw Error("the time ran out. " + pilot.report());
    } else if (command == "stranger") {
        Pilot pilot(playtest, Pilot::Stranger{playtest.seed});
        if (!pilot.autoplay(arguments.time()))
            throw Error("the time ran out. " + pilot.report());
    } else if (command == "monkey") {
        // Each command makes a new Monkey, seeded by the clock, so a later one does not repeat the
        // draws of an earlier one once time has passed.
        Monkey(playtest).play(arguments.time());
    } else if (command == "state") {
        // std::endl flushes, so a program that drives this through a pipe gets the line at once.
        output << playtest.state() << std::endl;
    } else {
        throw Error("unknown command");
    }
    // Comes after the command has run: "back now" presses back first and then throws.
    arguments.expectEnd();
}

} // namespace

void runScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    std::string line;
    // The increment also runs on continue, so blank and comment lines count and the number matches
    // the one in an editor.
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
