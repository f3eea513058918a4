#include "progress/Analytics.hpp"

#include "progress/Network.hpp"
#include "progress/OutsideServices.hpp"
#include "toolkit/TextUtils.hpp"
#include "toolkit/Toolkit.hpp"

#include <random>

namespace kipzo {

namespace {

/// A version 4 UUID. It must differ between installations, so it does not come from the game's generator.
std::string randomUuid() {
    std::random_device device;
    const auto word = [&] { return device() & 0xffff; };
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", word(), word(), word(),
                       word() >> 4, 0x8000 | word() >> 2, word(), word(), word());
}

/// Tells this installation's hits from others', and says nothing else about it.
std::string clientId(Toolkit& toolkit) {
    constexpr std::string_view file = "analytics.id";
    std::string id = toolkit.engine.files.read(file, Directory::Documents).value_or("");
    if (id.empty()) {
        id = randomUuid();
        toolkit.saves.writeContent(id, file);
    }
    return id;
}

} // namespace

Analytics::Analytics(Toolkit& toolkit, const OutsideServices& services) {
    if (services.analyticsUrl.empty() || services.trackingId.empty())
        return;
    const std::string trackingId = services.trackingId + (services.isAnalyticsLive ? "" : "-test");
    hitPrefix_ =
        fmt::format("v=1&tid={}&cid={}&t=event", url_encode(trackingId), url_encode(clientId(toolkit)));
    poster_ = std::make_unique<HttpPoster>(services.analyticsUrl);
}

Analytics::~Analytics() = default;

void Analytics::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                          std::optional<int> value) {
    sent.emit({std::string(category), std::string(action), std::string(label), value});
    if (!poster_)
        return;
    std::string hit = fmt::format("{}&ec={}&ea={}&el={}", hitPrefix_, url_encode(category),
                                  url_encode(action), url_encode(label));
    // The protocol rejects a whole hit for a negative value, which the lives are after a game over.
    if (value && *value >= 0)
        hit += fmt::format("&ev={}", *value);
    poster_->post(std::move(hit));
}

} // namespace kipzo
