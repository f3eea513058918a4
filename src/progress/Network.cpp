#include "progress/Network.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <optional>

namespace kipzo {

namespace {

constexpr Millis postLimit = 10s;

using Request = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Transfers = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

Request newRequest(const std::string& url, Millis limit) {
    Request request(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a lookup that is still under way.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    return request;
}

std::size_t discardAnswer(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

bool hasLeft(CURL* request, const std::string& form) {
    curl_off_t sent = 0;
    curl_easy_getinfo(request, CURLINFO_SIZE_UPLOAD_T, &sent);
    return sent >= std::ssize(form);
}

/// How long the worker may go on: without end until it is told to stop, and from then for its last chance.
class Patience {
public:
    Patience(std::stop_token stop, Millis lastChance) : stop_(std::move(stop)), lastChance_(lastChance) {}

    bool isStopping() const { return stop_.stop_requested(); }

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

void send(CURLM* transfers, const std::string& url, const std::string& form, Patience& patience) {
    const Request request = newRequest(url, postLimit);
    curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(request.get(), CURLOPT_USERAGENT, "Kipzo");
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, discardAnswer);
    curl_multi_add_handle(transfers, request.get());
    for (int running = 0; curl_multi_perform(transfers, &running) == CURLM_OK && running > 0;) {
        const Millis left = patience.left();
        if (left <= 0ms || (patience.isStopping() && hasLeft(request.get(), form)))
            break;
        curl_multi_poll(transfers, nullptr, 0, static_cast<int>(left.count()) + 1, nullptr);
    }
    curl_multi_remove_handle(transfers, request.get());
}

} // namespace

bool canConnect(const std::string& host, int port, Millis limit) {
    if (host.empty())
        return false;
    const Request request = newRequest(fmt::format("http://{}:{}", host, port), limit);
    curl_easy_setopt(request.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(request.get(), CURLOPT_PROXY, "");
    return curl_easy_perform(request.get()) == CURLE_OK;
}

HttpPoster::HttpPoster(std::string url, Millis lastChance) : url_(std::move(url)), lastChance_(lastChance) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

bool HttpPoster::post(std::string form) {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() >= capacity)
        return false;
    waiting_.push_back(std::move(form));
    hasWork_.notify_one();
    return true;
}

void HttpPoster::run(std::stop_token stop) {
    const Transfers transfers(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback interrupt(stop, [&] { curl_multi_wakeup(transfers.get()); });
    Patience patience(stop, lastChance_);
    std::unique_lock lock(mutex_);
    while (hasWork_.wait(lock, stop, [this] { return !waiting_.empty(); }) && patience.left() > 0ms) {
        const std::string form = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        send(transfers.get(), url_, form, patience);
        lock.lock();
    }
}

} // namespace kipzo
