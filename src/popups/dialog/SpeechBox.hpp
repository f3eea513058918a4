#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class Toolkit;

/// The box behind a speaker's words: two caps and a middle that stretches. Its origin is its left edge.
class SpeechBox : public Group {
public:
    static constexpr float maxWidth = 650;

    explicit SpeechBox(Toolkit& toolkit);

    float minWidth() const { return leftCap_.width() + middle_.width() + rightCap_.width(); }
    /// Replaces a change that is still running.
    Transition setWidth(float newWidth, Millis time);

private:
    DisplayObject& addPiece(const Toolkit& toolkit, std::string_view file);
    void placeRightCap();

    DisplayObject& leftCap_;
    DisplayObject& middle_;
    DisplayObject& rightCap_;
};

} // namespace kipzo
