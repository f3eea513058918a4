#pragma once

#include "engine/Signal.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kipzo {

class HttpPoster;
class Toolkit;
struct OutsideServices;

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    std::optional<int> value;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

/// Sends events as hits of the Measurement Protocol, without waiting for an answer.
class Analytics {
public:
    static constexpr std::string_view defaultLabel = "Tolvane";

    Analytics(Toolkit& toolkit, const OutsideServices& services);
    ~Analytics();

    /// Every event, also in a build that sends none anywhere.
    Signal<const AnalyticsEvent&> sent;

    void sendEvent(std::string_view category, std::string_view action, std::string_view label = defaultLabel,
                   std::optional<int> value = {});

private:
    /// The parameters that every hit begins with.
    std::string hitPrefix_;
    std::unique_ptr<HttpPoster> poster_;
};

} // namespace kipzo
