#pragma once

#include "level/MultySprites.hpp"

namespace kipzo {

/// A decoration that may show its "onAction" now and then.
///
/// Level data: `timeCircle` between two actions and `timeAction` of one, in milliseconds.
class SpecialSprite : public MultySprites {
public:
    SpecialSprite(LevelMap& levelMap, const LevelNode& node);

private:
    Task cycle(Millis timeCircle, Millis timeAction);
};

} // namespace kipzo
