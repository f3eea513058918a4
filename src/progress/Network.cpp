/*
 * Reaches the network through libcurl, which is opened at run time. canConnect() tries a bare
 * connection on the caller's thread. HttpPoster queues forms under a mutex, and its one worker
 * sends them in order with the mutex released, so post() does not wait for a transfer. When the
 * poster is destroyed, the stop request wakes the worker from its wait for work or for the
 * network, and Patience gives everything still queued one common deadline.
 */
#include "progress/Network.hpp"

#include "engine/SharedLibrary.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <optional>

namespace kipzo {

/// libcurl, opened by the first request: the game as it is built here posts nothing.
struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
    KIPZO_FUNCTION(curl_, global_init);
    KIPZO_FUNCTION(curl_, easy_init);
    KIPZO_FUNCTION(curl_, easy_setopt);
    KIPZO_FUNCTION(curl_, easy_getinfo);
    KIPZO_FUNCTION(curl_, easy_perform);
    KIPZO_FUNCTION(curl_, easy_cleanup);
    KIPZO_FUNCTION(curl_, multi_init);
    KIPZO_FUNCTION(curl_, multi_add_handle);
    KIPZO_FUNCTION(curl_, multi_perform);
    KIPZO_FUNCTION(curl_, multi_poll);
    KIPZO_FUNCTION(curl_, multi_wakeup);
    KIPZO_FUNCTION(curl_, multi_remove_handle);
    KIPZO_FUNCTION(curl_, multi_cleanup);
};

namespace {

constexpr Millis postLimit = 10s;

using Curl = CurlLibrary;
using Request = std::unique_ptr<CURL, decltype(Curl::easy_cleanup)>;
using Transfers = std::unique_ptr<CURLM, decltype(Curl::multi_cleanup)>;

// The deleter is a function from the opened library, so the CurlLibrary must outlive the request.
Request newRequest(const Curl& curl, const std::string& url, Millis limit) {
    Request request(curl.easy_init(), curl.easy_cleanup);
    curl.easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl.easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // easy_setopt is variadic and reads this option as a long, hence the cast here and the L
    // suffixes below.
    curl.easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    // Keeps curl from using signals for its timeouts, which do not suit requests made on several
    // threads.
    curl.easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a lookup that is still under way.
    curl.easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    return request;
}

// Curl takes any count but the full one as a failed write. Without this function it would print
// the answer to standard output.
std::size_t discardAnswer(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

bool hasLeft(const Curl& curl, CURL* request, const std::string& form) {
    curl_off_t sent = 0;
    curl.easy_getinfo(request, CURLINFO_SIZE_UPLOAD_T, &sent);
    return sent >= std::ssize(form);
}

/// How long the worker may go on: without end until it is told to stop, and from then for its last chance.
class Patience {
public:
    Patience(std::stop_token stop, Millis lastChance) : stop_(std::move(stop)), lastChance_(lastChance) {}

    bool isStopping() const { return stop_.stop_requested(); }

    // The first call after the stop fixes the end, and min() keeps later calls from moving it.
    // With a last chance of 250 ms and a first call at 1000, the end is 1250; a call at 1100
    // compares it with 1350 and returns 150.
    Millis left() {
        if (!isStopping())
            return postLimit;
        const Millis now = std::chrono::steady_clock::now().time_since_epoch();
        end_ = std::min(end_, now + lastChance_);
        return end_ - now;
    }

private:
    std::stop_token stop_;
    Millis lastChance_;
    Millis end_ = Millis::max();
};

void send(const Curl& curl, CURLM* transfers, const std::string& url, const std::string& form,
          Patience& patience) {
    const Request request = newRequest(curl, url, postLimit);
    // Curl keeps this pointer without copying the text, so the form must stay unchanged until the
    // transfer is over.
    curl.easy_setopt(request.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl.easy_setopt(request.get(), CURLOPT_USERAGENT, "Kipzo");
    curl.easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, discardAnswer);
    curl.multi_add_handle(transfers, request.get());
    for (int running = 0; curl.multi_perform(transfers, &running) == CURLM_OK && running > 0;) {
        const Millis left = patience.left();
        // Once stopping, a form that is fully sent is not held up for its answer. Before that, the
        // request's own time limit ends a slow transfer.
        if (left <= 0ms || (patience.isStopping() && hasLeft(curl, request.get(), form)))
            break;
        // The count may have a fraction: 0.4 ms would be cut to 0 and make the loop spin, so one
        // is added.
        curl.multi_poll(transfers, nullptr, 0, static_cast<int>(left.count()) + 1, nullptr);
    }
    // The request must leave the transfers before its destructor cleans it up.
    curl.multi_remove_handle(transfers, request.get());
}

} // namespace

bool canConnect(const std::string& host, int port, Millis limit) {
    if (host.empty())
        return false;
    const auto curl = openTable<Curl>();
    if (!curl)
        return false;
    const Request request = newRequest(*curl, fmt::format("http://{}:{}", host, port), limit);
    // Stops after connecting, so no HTTP request is sent and the address serves only to carry host
    // and port.
    curl->easy_setopt(request.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl->easy_setopt(request.get(), CURLOPT_PROXY, "");
    return curl->easy_perform(request.get()) == CURLE_OK;
}

HttpPoster::HttpPoster(std::string url, Millis lastChance)
    : url_(std::move(url)), lastChance_(lastChance), curl_(openTable<Curl>()) {
    if (!curl_)
        return;
    // Curl's global state has to be ready before the worker uses it, so the thread starts last.
    curl_->global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

HttpPoster::~HttpPoster() = default;

bool HttpPoster::post(std::string form) {
    const std::lock_guard lock(mutex_);
    // The form being sent has already left the queue, so 64 can wait besides it.
    if (!curl_ || waiting_.size() >= capacity)
        return false;
    waiting_.push_back(std::move(form));
    hasWork_.notify_one();
    return true;
}

void HttpPoster::run(std::stop_token stop) {
    const Transfers transfers(curl_->multi_init(), curl_->multi_cleanup);
    // Declared after the transfers and so destroyed before them, which keeps a late stop from
    // waking a handle that is gone.
    const std::stop_callback interrupt(stop, [&] { curl_->multi_wakeup(transfers.get()); });
    Patience patience(stop, lastChance_);
    std::unique_lock lock(mutex_);
    // After a stop the wait still returns true while forms are queued, so the loop drains them
    // until the queue is empty or the time is up.
    while (hasWork_.wait(lock, stop, [this] { return !waiting_.empty(); }) && patience.left() > 0ms) {
        const std::string form = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        send(*curl_, transfers.get(), url_, form, patience);
        lock.lock();
    }
}

} // namespace kipzo
