#include "ui/version_check.h"

#include <curl/curl.h>

#include <QEventLoop>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace carvex {
namespace {

constexpr std::size_t kMaxVersionBytes = 1000;
// The status line and headers of one answer; a real one takes a few hundred bytes.
constexpr std::size_t kMaxHeaderBytes = 4096;
constexpr int kMaxRedirects = 5;

struct Answer {
    std::string body;
    std::size_t headerBytes = 0;
    bool headersTooLong = false;
};

std::size_t TakeHeader(char*, std::size_t size, std::size_t count, void* user) {
    Answer& answer = *static_cast<Answer*>(user);
    answer.headerBytes += size * count;
    if (answer.headerBytes > kMaxHeaderBytes) {
        answer.headersTooLong = true;
        return 0;  // ends the transfer
    }
    return size * count;
}

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
    Answer& answer = *static_cast<Answer*>(user);
    const std::size_t length = size * count;
    answer.body.append(data, std::min(length, kMaxVersionBytes - answer.body.size()));
    // Once the 1,000 bytes are there, the rest is not read.
    return answer.body.size() >= kMaxVersionBytes ? 0 : length;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Scheme, host and port of an address ("http", "example.org", "80"); empty when unreadable.
std::string OriginOf(const std::string& address) {
    std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
            return {};
        }
        origin += std::string(text) + "\n";
        curl_free(text);
    }
    return origin;
}

struct Hop {
    bool answered = false;
    std::string redirect;  // where a 3xx answer points, when it does
};

Hop Request(CURL* curl, const std::string& address, const VersionCheck& check,
            long timeoutMilliseconds, Answer& answer) {
    curl_easy_reset(curl);
    std::unique_ptr<curl_slist, CurlDeleter> headers(
        curl_slist_append(nullptr, "Cache-Control: no-cache"));
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Get Carvex version");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    if (!check.systemProxy) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    curl_easy_perform(curl);
    Hop hop;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    hop.answered = status > 0 && !answer.headersTooLong;
    char* redirect = nullptr;
    if (hop.answered && status >= 300 && status < 400 &&
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK &&
        redirect != nullptr) {
        hop.redirect = redirect;
    }
    return hop;
}

std::optional<std::string> Fetch(const VersionCheck& check) {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return std::nullopt;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(check.timeoutMilliseconds);
    std::string address = check.address.toStdString();
    const std::string origin = OriginOf(address);
    for (int hops = 0; hops <= kMaxRedirects; ++hops) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return std::nullopt;
        }
        Answer answer;
        const Hop hop = Request(curl.get(), address, check, static_cast<long>(left), answer);
        if (!hop.answered) {
            return std::nullopt;
        }
        if (hop.redirect.empty()) {
            return answer.body;
        }
        // Another host, port or scheme would make whatever answers there the latest version.
        if (origin.empty() || OriginOf(hop.redirect) != origin) {
            return std::nullopt;
        }
        address = hop.redirect;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FetchLatestVersion(const VersionCheck& check) {
    std::optional<std::string> result;
    std::atomic<bool> done = false;
    QEventLoop loop;
    std::thread worker([&] {
        result = Fetch(check);
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!done) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
    return result;
}

}  // namespace carvex
