#pragma once

#include "bake/Files.hpp"
#include "bake/sound/Effect.hpp"
#include "bake/sound/Wave.hpp"

#include <string>

namespace kipzo::bake {

/// Records sounds with abc2midi, fluidsynth and sox; one source always gives the same bytes. A warning of any
/// of them is an error.
class Studio {
public:
    /// `scratch` is a folder for the studio alone, which it removes when it goes.
    explicit Studio(Path scratch);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// The effect as a mono Ogg file.
    std::string recordEffect(const Effect& effect) const;

    /// The tune as a stereo Ogg file that loops.
    std::string recordTune(const std::string& abc) const;

private:
    Wave record(const Layer& layer) const;
    Path compose(const std::string& abc) const;
    Path perform(const Path& midi) const;
    std::string encode(const Wave& wave, int quality) const;

    Path scratch_;
};

} // namespace kipzo::bake
