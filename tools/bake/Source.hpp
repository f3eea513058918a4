#pragma once

#include "bake/Files.hpp"
#include "engine/Error.hpp"
#include "engine/Geometry.hpp"

#include <optional>

namespace kipzo::bake {

/// A fault in a source. Its message starts with the file and, unless that is 0, the line.
class SourceError : public Error {
public:
    SourceError(const Path& file, int line, std::string_view fault);
};

std::vector<std::string> split(std::string_view text, char separator);
std::optional<float> parseNumber(std::string_view text);

/// One line of a text source, read word by word. Every reader throws a SourceError that names the line.
class Line {
public:
    /// Blanks part words, except between double quotes; a word that starts with # begins a comment.
    Line(Path file, int number, std::string text);

    const Path& file() const { return file_; }
    /// As written, comment included.
    const std::string& text() const { return text_; }
    bool isIndented() const { return text_.starts_with(' ') || text_.starts_with('\t'); }

    bool atEnd() const { return next_ == words_.size(); }
    /// Empty at the end.
    std::string_view peek() const { return atEnd() ? std::string_view() : words_[next_]; }
    bool atNumber() const { return parseNumber(peek()).has_value(); }

    /// `meaning` tells the author what is missing.
    std::string word(std::string_view meaning);
    float number(std::string_view meaning);
    /// Two numbers.
    Vec2 point();
    /// One number for both axes, or "x,y".
    Vec2 pair(std::string_view meaning);
    /// Takes the next word if it is this one.
    bool accept(std::string_view keyword);
    /// Takes the next word if it is key=value.
    std::optional<std::pair<std::string, std::string>> assignment();
    void expectEnd() const;

    float toNumber(std::string_view text) const;
    Vec2 toPair(std::string_view text) const;

    [[noreturn]] void fail(std::string_view fault) const;
    /// Fails on the next word.
    [[noreturn]] void unexpected() const;

private:
    Path file_;
    int number_;
    std::string text_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// The lines that say something.
std::vector<Line> readLines(const Path& file);

/// A line and the indented lines under it.
struct Block {
    Line head;
    std::vector<Line> body;
};

std::vector<Block> readBlocks(const Path& file);

} // namespace kipzo::bake
