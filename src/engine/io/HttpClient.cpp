/*
 * Runs HTTP requests on one background thread and delivers the responses from a scheduler timer.
 * `send` wraps a request in a `Transfer` and gives it to the `Worker`, whose thread drives it
 * through a libcurl multi handle and puts it in the finished queue. `dispatchResponses` takes it
 * from there and calls the callback. A transfer has one owner at a time, so the mutex guards just
 * the two queues.
 */
#include "engine/io/HttpClient.h"

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Curl.h"

namespace engine {
namespace {

constexpr char kDispatchTimer[] = "dispatchResponses";
// Long because new work and shutdown wake the poll early, and libcurl shortens the wait when it
// has timeouts of its own.
constexpr int kIdlePollMilliseconds = 60'000;

}  // namespace

// One request with its response. libcurl keeps pointers to the buffers in here, so the object must
// stay at its address while the handle lives; it is passed around by `unique_ptr` for that reason.
class HttpClient::Transfer {
public:
    Transfer(const HttpClientRequest& request, const HttpClient& client, Callback callback)
        : headers_(makeHeaderList(request.getHeaders())),
          handle_(makeHttpHandle(request.getUrl())),
          callback_(std::move(callback)) {
        response_.tag = request.getTag();
        if (!handle_ || !setMethod(request)) {
            // Having no handle marks the transfer as failed, and `start` then sends it straight to
            // the finished queue.
            handle_.reset();
            response_.error = "the request has no valid type or address";
            return;
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(client.connectTimeout()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(client.readTimeout()));
        set(CURLOPT_WRITEFUNCTION, appendToString);
        set(CURLOPT_WRITEDATA, &response_.body);
        set(CURLOPT_HEADERFUNCTION, appendToString);
        set(CURLOPT_HEADERDATA, &response_.headers);
        set(CURLOPT_ERRORBUFFER, errorText_.data());
    }

    /// Null when the request has failed before it began.
    CURL* handle() const { return handle_.get(); }

    // Called on the worker's thread, after the handle has left the multi handle. The status has to
    // be read before the handle is freed.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        handle_.reset();
        response_.statusCode = static_cast<int>(status);
        // Integer division accepts 200 to 299: 204 / 100 is 2, while 304 / 100 is 3 and counts as
        // a failure although the transfer itself went well.
        response_.succeeded = result == CURLE_OK && status / 100 == 2;
        if (result != CURLE_OK) {
            // The error buffer starts zeroed, so an empty first character means that libcurl wrote
            // no detail and the general text for the code is used.
            response_.error = errorText_.front() ? errorText_.data() : curl_easy_strerror(result);
        } else if (!response_.succeeded) {
            response_.error = format("HTTP status %ld", status);
        }
    }

    void deliver() const {
        if (callback_) callback_(response_);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // The size must be set first, because `CURLOPT_COPYPOSTFIELDS` copies that many bytes at once.
    // This also lets a body contain zero bytes.
    void setBody(const std::string& body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.data());
    }

    // GET is libcurl's default. PUT is sent as a POST with another verb, so that it can use the
    // same in-memory body.
    bool setMethod(const HttpClientRequest& request) {
        switch (request.getRequestType()) {
            case HttpClientRequest::kHttpGet: return true;
            case HttpClientRequest::kHttpPost: setBody(request.getRequestData()); return true;
            case HttpClientRequest::kHttpPut:
                setBody(request.getRequestData());
                set(CURLOPT_CUSTOMREQUEST, "PUT");
                set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));  // or a redirect would PUT nothing
                return true;
            case HttpClientRequest::kHttpDelete: set(CURLOPT_CUSTOMREQUEST, "DELETE"); return true;
            default: return false;
        }
    }

    HttpResponse response_;
    std::array<char, CURL_ERROR_SIZE> errorText_ = {};
    // Declared before the handle and so destroyed after it, since libcurl does not copy the header
    // list.
    CurlList headers_;
    CurlHandle handle_;
    Callback callback_;
};

/// The thread, and the transfers on their way to it, on it and back from it.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_ALL);
        multi_ = curl_multi_init();
        // Started last, because `run` uses the multi handle at once.
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        // The flag goes before the wake-up, or the thread could go back to a long poll without
        // seeing it. After the join nothing else touches the queues or the multi handle, so no
        // lock is needed.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        // Handles must leave the multi handle before `clear` frees them, and the multi handle is
        // cleaned up after that.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        running_.clear();
        waiting_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(std::unique_ptr<Transfer> transfer) {
        Queue& queue = transfer->handle() ? waiting_ : finished_;
        put(queue, std::move(transfer));
        // Comes after the queueing, so that the woken thread finds the transfer. A wake-up sent
        // while the thread is not polling makes its next poll return at once.
        curl_multi_wakeup(multi_);
    }

    size_t finishedCount() {
        const std::lock_guard lock(mutex_);
        return finished_.size();
    }

    std::unique_ptr<Transfer> takeFinished() { return take(finished_); }

private:
    using Queue = std::deque<std::unique_ptr<Transfer>>;

    void put(Queue& queue, std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        queue.push_back(std::move(transfer));
    }

    std::unique_ptr<Transfer> take(Queue& queue) {
        const std::lock_guard lock(mutex_);
        if (queue.empty()) return nullptr;
        std::unique_ptr<Transfer> transfer = std::move(queue.front());
        queue.pop_front();
        return transfer;
    }

    void run() {
        while (!stopping_) {
            while (auto transfer = take(waiting_)) {
                CURL* handle = transfer->handle();
                // The raw handle was read before this move empties `transfer`. As the key it leads
                // back from libcurl's messages to the transfer.
                running_[handle] = std::move(transfer);
                // A transfer that cannot be added still goes through `finish`, so its callback
                // hears of the failure.
                if (curl_multi_add_handle(multi_, handle) != CURLM_OK) finish(handle, CURLE_FAILED_INIT);
            }
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // Removing the handle invalidates `message`, so both values are passed by value
                // and the message is not read again.
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi_, handle);
        // Takes ownership out of the map; `handle` must be a key in it, as it is for both callers.
        std::unique_ptr<Transfer> transfer = std::move(running_.extract(handle).mapped());
        transfer->finish(result);
        // Last, because the delivering thread may take the transfer as soon as it is queued.
        put(finished_, std::move(transfer));
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;  // the thread's own
    std::mutex mutex_;
    Queue waiting_;
    Queue finished_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient& HttpClient::shared() {
    return immortal<HttpClient>();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpClientRequest& request, Callback callback) {
    // The thread starts with the first request, and again with the first one after a `reset`.
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->start(std::make_unique<Transfer>(request, *this, std::move(callback)));
    Scheduler& scheduler = Scheduler::shared();
    // One timer serves all requests and stays scheduled until `reset`.
    if (!scheduler.hasTimer(this, kDispatchTimer)) {
        scheduler.scheduleTimer(this, kDispatchTimer, [this](float) { dispatchResponses(); });
    }
}

void HttpClient::reset() {
    Scheduler::shared().unscheduleAll(this);
    // Waits for the thread to end and drops what is waiting, running or finished but undelivered;
    // those callbacks are not called.
    worker_.reset();
    connectTimeout_ = readTimeout_ = kDefaultTimeout;
}

void HttpClient::dispatchResponses() {
    // Counted first, so that a callback that retries a request which fails at once cannot hold up the frame.
    for (size_t count = worker_ ? worker_->finishedCount() : 0; count > 0 && worker_; --count) {
        // Taken out of the queue first, so the callback runs without the mutex and may send again.
        if (const auto transfer = worker_->takeFinished()) transfer->deliver();
    }
}

}  // namespace engine
