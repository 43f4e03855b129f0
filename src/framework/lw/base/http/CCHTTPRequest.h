#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/script/ScriptHandler.h"

/// One web request on a thread of its own. From `start` on it keeps itself alive, and calls its listener once, with a
/// table of "name" ("completed", or "failed" when it was cancelled) and "request". GL thread only.
///
/// The setters need an idle request and the response's getters a completed one; anything else fails an assertion.
class CCHTTPRequest : public engine::Object {
public:
    enum State : int { kIdle = 0, kInProgress = 1, kCompleted = 2, kCancelled = 3, kCleanedUp = 4 };
    enum Method : int { kGet = 0, kPost = 1 };
    enum AcceptEncoding : int { kIdentity = 0, kGzip = 1, kDeflate = 2 };

    static CCHTTPRequest* createWithUrlLua(engine::ScriptHandler listener, const char* url, int method = kGet);
    CCHTTPRequest();
    ~CCHTTPRequest() override;
    bool initWithListener(engine::ScriptHandler listener, const char* url, int method);
    bool initWithUrl(const char* url, int method);

    void setRequestUrl(const char* url);
    void setAcceptEncoding(int encoding);
    /// For the whole request; 0 is none.
    void setTimeout(float seconds);
    void addRequestHeader(const char* line);
    /// Both make it a POST: of the form's fields in the order of their keys, or of exactly this body.
    void addPOSTValue(const char* key, const char* value);
    void setPOSTData(const char* data);

    void start();
    void cancel();
    /// Waits for the thread, for a second at most, and frees the response and the listener.
    void cleanup();
    State getState() const { return state_; }

    /// 0 until it has completed, and when the transfer failed: that completes the request too.
    int getResponseStatusCode() const { return state_ == kCompleted ? response_.statusCode : 0; }
    /// libcurl's; 0 and empty on success.
    int getErrorCode() const { return state_ == kCompleted ? response_.result : 0; }
    std::string getErrorMessage() const;
    std::string getResponseString() const { return response("getResponseString").body; }
    engine::ByteSpan getResponseDataLua() const { return engine::asBytes(response("getResponseDataLua").body); }
    /// The lines as they were received.
    std::vector<std::string> getResponseHeaders() const;
    /// Gives the number of bytes written.
    size_t saveResponseData(const std::string& path) const;

private:
    static constexpr int kDefaultTimeoutMilliseconds = 10'000;

    struct Response {
        int result = 0;
        int statusCode = 0;
        std::string headers;
        std::string body;
    };

    bool requireIdle(const char* operation) const;
    /// An empty one unless it has completed.
    const Response& response(const char* operation) const;
    std::string postBody() const;
    void onRequest();
    void update();

    // Fixed once the thread has started.
    std::string url_;
    bool isPost_ = false;
    std::string postData_;
    std::map<std::string, std::string> postValues_;
    std::vector<std::string> headers_;
    const char* acceptEncoding_ = nullptr;
    int timeoutMilliseconds_ = kDefaultTimeoutMilliseconds;

    engine::ScriptHandler listener_;
    std::thread thread_;
    std::atomic<State> state_ = kIdle;
    std::atomic<bool> hasThreadEnded_ = false;
    Response response_;  // the thread's until it sets the state
};
