/*
 * Evaluates sums by splitting the text at an operator and recursing into both sides, down to w, h
 * or a number. Spans and points come from the words of a line, each handed to that evaluation.
 */
#include "bake/stage/Measure.hpp"

namespace kipzo::bake {

float Measure::value(std::string_view text, const Line& line) const {
    constexpr auto nowhere = std::string_view::npos;
    // Splitting at the last sign groups from the left: "10-4-3" is (10-4)-3 = 3. A leading sign
    // gets 0 as its left side, so "-w/2" is 0-(w/2).
    if (const auto at = text.find_last_of("+-"); at != nowhere) {
        const float left = at == 0 ? 0 : value(text.substr(0, at), line);
        const float right = value(text.substr(at + 1), line);
        return text[at] == '+' ? left + right : left - right;
    }
    if (const auto at = text.find_last_of("*/"); at != nowhere) {
        const float left = value(text.substr(0, at), line);
        const float right = value(text.substr(at + 1), line);
        if (text[at] == '/' && right == 0)
            line.fail("division by zero");
        return text[at] == '*' ? left * right : left / right;
    }
    return text == "w" ? size.width : text == "h" ? size.height : line.toNumber(text);
}

Span Measure::span(Line& line) const {
    constexpr std::string_view dots = "..";
    const std::string text = line.word("a coordinate");
    const auto at = text.find(dots);
    const float start = value(text.substr(0, at), line);
    if (at == std::string::npos)
        return {.middle = start};
    const float end = value(text.substr(at + dots.size()), line);
    // The ends may stand in either order: "100..40" gives middle 70 and length 60.
    return {.middle = (start + end) / 2, .length = std::abs(end - start)};
}

Vec2 Measure::point(Line& line) const {
    return {value(line.word("x"), line), value(line.word("y"), line)};
}

} // namespace kipzo::bake
