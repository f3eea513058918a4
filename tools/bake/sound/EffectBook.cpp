/*
 * Turns effect definitions into lists of layers. define() just files a line by name, as a block or
 * an effect, and effects() expands the recipes afterwards, so a block may be defined below the
 * effects that use it. Expanding alternates between expandSum(), which reads terms joined by `+`,
 * and expandSource(), which replaces a block by its text and hands that back to expandSum().
 * Errors thrown on the way are reported by effects() at the line of the effect, even if they arise
 * inside a block.
 */
#include "bake/sound/EffectBook.hpp"

#include "engine/Error.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <span>

namespace kipzo::bake {
namespace {

constexpr int maxBlockDepth = 16;
constexpr const char* signs = ":=";

using Words = std::vector<std::string>;

/// Splits at the spaces that are outside parentheses.
Words splitWords(const std::string& text) {
    Words words(1);
    int open = 0;
    for (const char letter : text) {
        // Counted before the test, so a closing parenthesis still joins its word: `hit(a b) @1`
        // gives `hit(a b)` and `@1`.
        open += (letter == '(') - (letter == ')');
        if (open != 0 || !std::isspace(static_cast<unsigned char>(letter))) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (open != 0)
        throw Error("unbalanced parentheses");
    if (words.back().empty())
        words.pop_back();
    return words;
}

std::string joinWords(std::span<const std::string> words) {
    return fmt::to_string(fmt::join(words, " "));
}

double toNumber(std::string_view word) {
    if (const std::optional<float> number = parseNumber(word))
        return *number;
    throw Error(fmt::format("'{}' is not a number", word));
}

/// What stands between the name's sign and the comment.
std::string recipeOf(const Line& line) {
    const std::string code = line.text().substr(0, line.text().find('#'));
    return code.substr(code.find_first_of(signs) + 1);
}

// `$1` takes the first argument and `$*` the whole list, joined by spaces. One digit is read, so
// `$10` is the first argument and a 0. For `$0` or a `$` at the very end, the subtraction wraps to
// a huge index, which leads to the error.
std::string substitute(const std::string& block, const std::string& body, const Words& arguments) {
    std::string text;
    for (std::size_t at = 0; at < body.size(); ++at) {
        if (body[at] != '$') {
            text += body[at];
        } else if (body[++at] == '*') {
            text += joinWords(arguments);
        } else if (const std::size_t index = static_cast<std::size_t>(body[at] - '1');
                   index < arguments.size()) {
            text += arguments[index];
        } else {
            throw Error(fmt::format("'{}' lacks its argument ${}", block, body[at]));
        }
    }
    return text;
}

// Delays add up and volumes multiply, so modifiers inside a block combine with those after its
// use: `*0.5` in both places gives 0.25.
void modify(Layer& layer, const std::string& word) {
    if (word.starts_with('@')) {
        const double delay = toNumber(word.substr(1));
        if (delay < 0)
            throw Error("a layer cannot start early");
        layer.delaySeconds += delay;
    } else if (word.starts_with('*')) {
        layer.volume *= toNumber(word.substr(1));
    } else {
        layer.soxChain.push_back(word);
    }
}

} // namespace

void EffectBook::define(const Line& line) {
    const std::string& text = line.text();
    const std::size_t sign = text.find_first_of(signs);
    // Without a sign, the position is npos, which is not below that of `#`, so this catches it
    // along with a sign inside a comment.
    if (sign == 0 || sign >= text.find('#'))
        line.fail("expected 'effect: level layers' or 'block = layers'");
    const std::string name = text.substr(0, text.find_last_not_of(' ', sign - 1) + 1);
    // Blocks and effects are held apart, so one of each may share a name.
    if (!(text[sign] == '=' ? blocks_ : effects_).try_emplace(name, line).second)
        line.fail(fmt::format("'{}' is defined twice", name));
}

std::vector<Effect> EffectBook::effects() const {
    std::vector<Effect> all;
    for (const auto& [name, line] : effects_) {
        try {
            all.push_back(effect(name, line));
        } catch (const Error& error) {
            line.fail(error.what());
        }
    }
    return all;
}

Effect EffectBook::effect(const std::string& name, const Line& line) const {
    const Words words = splitWords(recipeOf(line));
    if (words.empty())
        throw Error("expected a level and layers");
    return {.name = name,
            .definition = line,
            .level = toNumber(words.front()),
            .layers = expandSum(joinWords(std::span(words).subspan(1)), 0)};
}

std::vector<Layer> EffectBook::expandSum(const std::string& text, int depth) const {
    std::vector<Layer> layers;
    std::size_t termStart = 0;
    for (const std::string& word : splitWords(text)) {
        // Equal when a source is due: at the start or after `+`. A source yields at least one
        // layer, so the words after it are modifiers, which apply to the layers of this term and
        // not to earlier ones.
        if (termStart == layers.size()) {
            const std::vector<Layer> term = expandSource(word, depth);
            layers.insert(layers.end(), term.begin(), term.end());
        } else if (word == "+") {
            termStart = layers.size();
        } else {
            for (Layer& layer : std::span(layers).subspan(termStart))
                modify(layer, word);
        }
    }
    if (termStart == layers.size())
        throw Error("expected a layer");
    return layers;
}

std::vector<Layer> EffectBook::expandSource(const std::string& word, int depth) const {
    const std::size_t open = word.find('(');
    const std::string name = word.substr(0, open);
    // For `hit(a b)`, open is 3 and the size 8, so 3 letters are taken: `a b`.
    const Words arguments =
        open == std::string::npos ? Words() : splitWords(word.substr(open + 1, word.size() - open - 2));
    if (word == "synth")
        return {Layer{.phrase = std::nullopt, .soxChain = {word}}};
    if (name == "notes") {
        if (arguments.size() < 2)
            throw Error("'notes' needs an instrument and notes");
        const Phrase phrase{.program = static_cast<int>(toNumber(arguments.front())),
                            .notes = joinWords(std::span(arguments).subspan(1))};
        return {Layer{.phrase = phrase, .soxChain = {}}};
    }
    const auto block = blocks_.find(name);
    if (block == blocks_.end())
        throw Error(fmt::format("unknown block '{}'", name));
    // The effect's own text has depth 0, so 16 blocks can nest before this stops one that contains
    // itself.
    if (depth == maxBlockDepth)
        throw Error(fmt::format("the block '{}' is made of itself", name));
    return expandSum(substitute(name, recipeOf(block->second), arguments), depth + 1);
}

} // namespace kipzo::bake
