#pragma once

#include "level/LevelMap.hpp"
#include "level/MultySprites.hpp"

namespace kipzo {

/// A switch that the hero presses by touching it, and passes through.
///
/// Level data: `listPlatform`, the names of its platforms joined by "-"; `sfx`.
class PlatformSwitch : public MultySprites {
public:
    void collision(const Contact& contact) override;

    /// Those of its platforms that exist and are of that class.
    template <class Target>
    std::vector<Target*> targets() const {
        std::vector<Target*> found;
        for (const std::string& platformName : listPlatform_)
            if (auto* target = LevelMap::findIn<Target>(map.tablePlatform, platformName))
                found.push_back(target);
        return found;
    }

protected:
    PlatformSwitch(LevelMap& levelMap, const LevelNode& node);

    virtual void movePlatform() = 0;

private:
    std::vector<std::string> listPlatform_;
    std::optional<std::string> sfx_;
};

} // namespace kipzo
