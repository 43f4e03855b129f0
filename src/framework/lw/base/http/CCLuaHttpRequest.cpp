/*
 * Passes a script's request to the shared HTTP client and the reply's five parts to the script's
 * handler.
 */
#include "framework/lw/base/http/CCLuaHttpRequest.h"

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

CCLuaHttpRequest::~CCLuaHttpRequest() {
    engine::log("CCLuaHttpRequest is destory.");
}

void CCLuaHttpRequest::setResponseScriptCallback(engine::ScriptHandler handler) {
    handler_ = std::move(handler);
    isWaitingToBeSent_ = true;
}

void CCLuaHttpRequest::send() {
    isWaitingToBeSent_ = false;
    // The callback holds a reference to this object, so handler_ still exists when the reply
    // comes.
    engine::HttpClient::shared().send(*request_, [self = engine::RefPtr(this)](const engine::HttpResponse& response) {
        self->handler_(response.succeeded, response.body, response.headers, response.statusCode, response.error);
    });
}
