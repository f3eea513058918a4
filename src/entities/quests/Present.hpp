#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class LevelMap;
class SpineObject;

/// A quest giver's gift, unwrapped over the paused level.
class Present : public Group {
public:
    Present(LevelMap& map, const std::string& skeletonName);

    /// Ends when it has faded away. Its music plays on.
    Task open(bool showersStars);

private:
    LevelMap& map_;
    Ref<SpineObject> gift_;
};

} // namespace kipzo
