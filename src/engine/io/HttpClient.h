#pragma once

#include <functional>
#include <memory>

#include "engine/core/Trackable.h"
#include "engine/io/HttpClientRequest.h"

namespace engine {

/// Runs web requests side by side on a thread of its own, following redirects. GL thread only: callbacks are called,
/// from a scheduler timer, and destroyed there.
class HttpClient : public virtual Trackable {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient() override;

    /// The callback is called once, in a later frame, also when the request fails; unless `reset` comes first.
    void send(const HttpClientRequest& request, Callback callback);

    /// Both hold for the requests sent from now on. The read time-out is the longest silence, not the whole transfer.
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    void setReadTimeout(int seconds) { readTimeout_ = seconds; }
    int connectTimeout() const { return connectTimeout_; }
    int readTimeout() const { return readTimeout_; }

    /// Abandons every request, ends the thread and restores the time-outs. A callback may call it.
    void reset();

private:
    class Transfer;
    class Worker;

    static constexpr int kDefaultTimeout = 30;

    void dispatchResponses();

    std::unique_ptr<Worker> worker_;
    int connectTimeout_ = kDefaultTimeout;
    int readTimeout_ = kDefaultTimeout;
};

}  // namespace engine
