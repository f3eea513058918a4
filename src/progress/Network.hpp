#pragma once

#include "engine/Time.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kipzo {

struct CurlLibrary;

/// Opens a TCP connection and closes it again. Blocks for the limit at most, the name's lookup included.
/// False where the system has no libcurl.
bool canConnect(const std::string& host, int port, Millis limit);

/// Posts forms to one address from a thread of its own, in order and without retrying. Where the system has
/// no libcurl, every form is dropped.
class HttpPoster {
public:
    static constexpr std::size_t capacity = 64;

    /// Destroying it still sends what waits, but waits for no answer. What has not left within `lastChance`
    /// is lost.
    explicit HttpPoster(std::string url, Millis lastChance = 250ms);
    ~HttpPoster();

    /// False, and the form is dropped, when `capacity` others are waiting or nothing can be sent.
    bool post(std::string form);

private:
    void run(std::stop_token stop);

    const std::string url_;
    const Millis lastChance_;
    const std::unique_ptr<const CurlLibrary> curl_;
    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::string> waiting_;
    // Last, so that it is stopped before the rest goes.
    std::jthread worker_;
};

} // namespace kipzo
