#pragma once

#include "engine/Blend.hpp"
#include "engine/Geometry.hpp"

#include <array>
#include <vector>

namespace kipzo::skeleton {

/// How a value travels from one key to the next. The default one is linear.
class Curve {
public:
    static Curve stepped();
    /// A cubic from (0, 0) to (1, 1), given by its two handles.
    static Curve bezier(Vec2 first, Vec2 second);

    /// The share of the way after a share of the time, which is from 0 to 1.
    float operator()(float time) const {
        if (kind_ != Kind::Sampled)
            return kind_ == Kind::Linear ? time : 0;
        const float place = time * segments;
        const int segment = std::min(static_cast<int>(place), segments - 1);
        return samples_[segment] + (samples_[segment + 1] - samples_[segment]) * (place - segment);
    }

private:
    enum class Kind { Linear, Stepped, Sampled };
    static constexpr int segments = 24;

    Kind kind_ = Kind::Linear;
    std::array<float, segments + 1> samples_{};
};

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve;
};

/// The keys of one value of one bone or slot, in order of time. There is at least one.
template <class Value>
struct Timeline {
    int target = 0;
    std::vector<Key<Value>> keys;

    bool hasBegun(float time) const { return time >= keys.front().time; }

    /// The last key at or before a time at which the timeline has begun.
    const Key<Value>& keyAt(float time) const {
        return *(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key<Value>::time) - 1);
    }

    Value valueAt(float time) const {
        const Key<Value>& from = keyAt(time);
        if (&from == &keys.back())
            return from.value;
        const Key<Value>& to = *(&from + 1);
        return blend(from.value, to.value, from.curve((time - from.time) / (to.time - from.time)));
    }
};

} // namespace kipzo::skeleton
