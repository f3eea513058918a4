#pragma once

#include "engine/Time.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace kipzo {

/// Opens a TCP connection and closes it again. Blocks for the limit at most, the name's lookup included.
bool canConnect(const std::string& host, int port, Millis limit);

/// Posts forms to one address from a thread of its own, in order and without retrying.
class HttpPoster {
public:
    static constexpr std::size_t capacity = 64;

    /// Destroying it still sends what waits, but waits for no answer. What has not left within `lastChance`
    /// is lost.
    explicit HttpPoster(std::string url, Millis lastChance = 250ms);

    /// False, and the form is dropped, when `capacity` others are waiting.
    bool post(std::string form);

private:
    void run(std::stop_token stop);

    const std::string url_;
    const Millis lastChance_;
    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::string> waiting_;
    // Last, so that it is stopped before the rest goes.
    std::jthread worker_;
};

} // namespace kipzo
