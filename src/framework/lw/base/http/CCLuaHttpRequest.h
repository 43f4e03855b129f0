#pragma once

#include "engine/io/HttpClientRequest.h"
#include "engine/script/ScriptHandler.h"

/// Sends one request through the engine's HTTP client for a script. GL thread only.
class CCLuaHttpRequest : public engine::Object {
public:
    static CCLuaHttpRequest* create() { return engine::makeAutoreleased<CCLuaHttpRequest>(); }
    ~CCLuaHttpRequest() override;

    /// To be filled in before `send`.
    engine::HttpClientRequest* getReq() const { return request_; }
    /// Is called with the success flag, the body, the headers, the status code and the error text.
    void setResponseScriptCallback(engine::ScriptHandler handler);
    /// True from `setResponseScriptCallback` to `send`.
    bool isWaitingToBeSent() const { return isWaitingToBeSent_; }
    void send();

private:
    const engine::RefPtr<engine::HttpClientRequest> request_ = engine::makeRef<engine::HttpClientRequest>();
    engine::ScriptHandler handler_;
    bool isWaitingToBeSent_ = false;
};
