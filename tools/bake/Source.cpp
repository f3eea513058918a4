/*
 * Turns text files into lines of words that callers take one after another. readLines splits a
 * file and drops the lines without words, and readBlocks groups the rest by indentation. The
 * constructor of Line does all the splitting into words, after which the readers just move next_
 * forward. Faults in a line end in fail, which throws with the file and the line number.
 */
#include "bake/Source.hpp"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace kipzo::bake {

SourceError::SourceError(const Path& file, int line, std::string_view fault)
    : Error(fmt::format("{}{}: {}", proximate(file).string(), line > 0 ? fmt::format(":{}", line) : "",
                        fault)) {}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        pieces.emplace_back(text.substr(0, length));
        // The last piece may have no separator after it, so the step is capped at what is left. A
        // separator at the very end adds no piece: "a,b," gives two, while "a,,b" gives three with
        // an empty one between.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::optional<float> parseNumber(std::string_view text) {
    // from_chars does not take a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number is refused, so "12px" yields nothing. The same goes for
    // "inf" and "nan", which from_chars would accept.
    if (fault != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Line::Line(Path file, int number, std::string text)
    : file_(std::move(file)), number_(number), text_(std::move(text)) {
    bool inWord = false;
    bool inQuotes = false;
    for (const char letter : text_) {
        if (!inQuotes && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // Inside a word or quotes a # is an ordinary letter: a#b stays one word.
        if (!inWord && letter == '#')
            break;
        // An opening quote starts a word too, so a pair of quotes with nothing between them gives
        // an empty word.
        if (!std::exchange(inWord, true))
            words_.emplace_back();
        if (letter == '"')
            inQuotes = !inQuotes;
        else
            words_.back() += letter;
    }
    if (inQuotes)
        fail("a quote is not closed");
}

std::string Line::word(std::string_view meaning) {
    if (atEnd())
        fail(fmt::format("{} is missing", meaning));
    return words_[next_++];
}

float Line::number(std::string_view meaning) {
    return toNumber(word(meaning));
}

Vec2 Line::point() {
    // Braces evaluate from left to right, so x is taken before y.
    return {number("x"), number("y")};
}

Vec2 Line::pair(std::string_view meaning) {
    return toPair(word(meaning));
}

bool Line::accept(std::string_view keyword) {
    if (peek() != keyword)
        return false;
    ++next_;
    return true;
}

std::optional<std::pair<std::string, std::string>> Line::assignment() {
    // Splits at the first equals sign, so a=b=c gives a and b=c. A word without one is left for
    // the next reader.
    const std::size_t equals = peek().find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string& both = words_[next_++];
    return std::pair{both.substr(0, equals), both.substr(equals + 1)};
}

void Line::expectEnd() const {
    if (!atEnd())
        unexpected();
}

float Line::toNumber(std::string_view text) const {
    const auto value = parseNumber(text);
    if (!value)
        fail(fmt::format("'{}' is not a number", text));
    return *value;
}

Vec2 Line::toPair(std::string_view text) const {
    const std::size_t comma = text.find(',');
    const float x = toNumber(text.substr(0, comma));
    // Without a comma, x was read from the whole text and serves both axes: "2" gives 2,2.
    return {x, comma == std::string_view::npos ? x : toNumber(text.substr(comma + 1))};
}

void Line::fail(std::string_view fault) const {
    throw SourceError(file_, number_, fault);
}

void Line::unexpected() const {
    fail(fmt::format("'{}' means nothing here", peek()));
}

std::vector<Line> readLines(const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    // The number rises for blank lines too, so that faults name the line as counted in the file.
    for (std::string& text : split(readFile(file), '\n'))
        if (Line line(file, ++number, std::move(text)); !line.atEnd())
            lines.push_back(std::move(line));
    return lines;
}

std::vector<Block> readBlocks(const Path& file) {
    std::vector<Block> blocks;
    for (Line& line : readLines(file)) {
        // An indented line with no head above it becomes a head itself.
        if (line.isIndented() && !blocks.empty())
            blocks.back().body.push_back(std::move(line));
        else
            blocks.push_back({std::move(line), {}});
    }
    return blocks;
}

} // namespace kipzo::bake
