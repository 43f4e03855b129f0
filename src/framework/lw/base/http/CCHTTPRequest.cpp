#include "framework/lw/base/http/CCHTTPRequest.h"

#include <algorithm>
#include <variant>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Curl.h"
#include "engine/io/DiskFile.h"

namespace {

bool requireThat(bool condition, const char* operation, const char* problem) {
    return ENGINE_ASSERT_MSG(condition, engine::format("CCHTTPRequest::%s() - %s", operation, problem).c_str());
}

std::string percentEncoded(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return std::string(engine::textOrEmpty(encoded.get()));
}

int abortUnlessInProgress(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<CCHTTPRequest*>(request)->getState() != CCHTTPRequest::kInProgress;
}

}  // namespace

CCHTTPRequest* CCHTTPRequest::createWithUrlLua(engine::ScriptHandler listener, const char* url, int method) {
    const auto request = engine::makeRef<CCHTTPRequest>();
    return request->initWithListener(std::move(listener), url, method) ? request.autoreleased() : nullptr;
}

// A request may outlive the application's own hold on libcurl.
CCHTTPRequest::CCHTTPRequest() {
    curl_global_init(CURL_GLOBAL_ALL);
}

CCHTTPRequest::~CCHTTPRequest() {
    cleanup();
    curl_global_cleanup();
}

bool CCHTTPRequest::initWithListener(engine::ScriptHandler listener, const char* url, int method) {
    listener_ = std::move(listener);
    return initWithUrl(url, method);
}

bool CCHTTPRequest::initWithUrl(const char* url, int method) {
    if (!requireIdle("initWithUrl") || !requireThat(url, "initWithUrl", "invalid url")) return false;
    url_ = url;
    isPost_ = method == kPost;
    return true;
}

void CCHTTPRequest::setRequestUrl(const char* url) {
    if (requireIdle("setRequestUrl") && requireThat(url, "setRequestUrl", "invalid url")) url_ = url;
}

void CCHTTPRequest::setAcceptEncoding(int encoding) {
    if (!requireIdle("setAcceptEncoding")) return;
    acceptEncoding_ = encoding == kGzip ? "gzip" : encoding == kDeflate ? "deflate" : "identity";
}

void CCHTTPRequest::setTimeout(float seconds) {
    if (requireIdle("setTimeout")) timeoutMilliseconds_ = std::max(engine::truncate(seconds * 1000), 0);
}

void CCHTTPRequest::addRequestHeader(const char* line) {
    if (!requireIdle("addRequestHeader") || !requireThat(line, "addRequestHeader", "invalid header")) return;
    headers_.emplace_back(line);
}

void CCHTTPRequest::addPOSTValue(const char* key, const char* value) {
    if (!requireIdle("addPOSTValue") || !requireThat(key, "addPOSTValue", "invalid key")) return;
    postValues_[key] = engine::textOrEmpty(value);
    isPost_ = true;
}

void CCHTTPRequest::setPOSTData(const char* data) {
    if (!requireIdle("setPOSTData") || !requireThat(data, "setPOSTData", "invalid post data")) return;
    postValues_.clear();
    postData_ = data;
    isPost_ = true;
}

void CCHTTPRequest::start() {
    if (!requireIdle("start")) return;
    state_ = kInProgress;
    thread_ = std::thread([this] {
        onRequest();
        hasThreadEnded_ = true;
    });
    engine::Scheduler::shared().scheduleUpdate(this, 0, [self = engine::RefPtr(this)](float) { self->update(); });
}

void CCHTTPRequest::cancel() {
    State expected = kInProgress;
    state_.compare_exchange_strong(expected, kCancelled);
}

void CCHTTPRequest::cleanup() {
    state_ = kCleanedUp;
    if (thread_.joinable()) thread_.join();
    response_ = {};
    listener_ = nullptr;
}

std::string CCHTTPRequest::getErrorMessage() const {
    return getErrorCode() == CURLE_OK ? "" : curl_easy_strerror(static_cast<CURLcode>(getErrorCode()));
}

std::vector<std::string> CCHTTPRequest::getResponseHeaders() const {
    std::vector<std::string> lines;
    for (std::string_view rest = response("getResponseHeaders").headers; !rest.empty();) {
        const size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
        lines.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return lines;
}

size_t CCHTTPRequest::saveResponseData(const std::string& path) const {
    if (!requireThat(state_ == kCompleted, "saveResponseData", "request not completed")) return 0;
    const bool isSaved = engine::writeFileAtomically(path, engine::asBytes(response_.body));
    return requireThat(isSaved, "saveResponseData", "open file failure") ? response_.body.size() : 0;
}

bool CCHTTPRequest::requireIdle(const char* operation) const {
    return requireThat(state_ == kIdle, operation, "request not idle");
}

const CCHTTPRequest::Response& CCHTTPRequest::response(const char* operation) const {
    static const Response kNone;
    return requireThat(state_ == kCompleted, operation, "request not completed") ? response_ : kNone;
}

std::string CCHTTPRequest::postBody() const {
    if (postValues_.empty()) return postData_;
    std::string body;
    for (const auto& [key, value] : postValues_) body += percentEncoded(key) + '=' + percentEncoded(value) + '&';
    return body;
}

void CCHTTPRequest::onRequest() {
    const engine::CurlList headers = engine::makeHeaderList(headers_);
    const engine::CurlHandle handle = engine::makeHttpHandle(url_);
    const auto set = [&handle](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    set(CURLOPT_USERAGENT, "libcurl");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMilliseconds_));
    set(CURLOPT_ACCEPT_ENCODING, acceptEncoding_);
    set(CURLOPT_HTTPHEADER, headers.get());
    if (isPost_) set(CURLOPT_COPYPOSTFIELDS, postBody().c_str());
    set(CURLOPT_WRITEFUNCTION, engine::appendToString);
    set(CURLOPT_WRITEDATA, &response_.body);
    set(CURLOPT_HEADERFUNCTION, engine::appendToString);
    set(CURLOPT_HEADERDATA, &response_.headers);
    set(CURLOPT_XFERINFOFUNCTION, abortUnlessInProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);

    response_.result = curl_easy_perform(handle.get());
    // The status is all that scripts see of a failure, so half a body must not come with a 200.
    long status = 0;
    if (response_.result == CURLE_OK) curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.statusCode = static_cast<int>(status);

    State expected = kInProgress;
    state_.compare_exchange_strong(expected, kCompleted);
}

void CCHTTPRequest::update() {
    const State state = state_;
    if (state == kInProgress) return;
    if (hasThreadEnded_) engine::Scheduler::shared().unscheduleUpdate(this);
    if (const engine::ScriptHandler listener = std::exchange(listener_, nullptr)) {
        using Event = std::map<std::string_view, std::variant<std::string_view, CCHTTPRequest*>>;
        listener(Event{{"name", state == kCompleted ? "completed" : "failed"}, {"request", this}});
    }
}
