#pragma once

#include "engine/Group.hpp"

#include <string>
#include <vector>

namespace kipzo {

class Text;

/// Types lines of UTF-8 text, a character at a time, each on a row of its own below the origin.
class TypewriterText : public Group {
public:
    using Group::Group;

    /// Clears what it shows, and ends after the last of the new lines. `stop` cancels it.
    Task startShowText(std::vector<std::string> lines);
    bool isTyping() const { return typing_.isRunning(); }
    /// Writes every line out in full.
    void stop();

private:
    Text& row(std::size_t index);
    Transition typeLine(std::size_t index);
    Task type();

    std::vector<std::string> lines_;
    Task typing_;
};

} // namespace kipzo
