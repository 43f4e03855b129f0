#pragma once

#include "framework/lw/base/net/LWNetEventBase.h"

// What the network hub reports to, on the GL thread. Everything passed is valid during the call only.

struct LWNetConnectEvent : LWNetEventBase {
    bool connected = false;
    /// 0 when connected, else libcurl's error code.
    int code = 0;
};

struct LWNetCloseEvent : LWNetEventBase {
    int code = 0;
};

class LWTcpConnectionListener : public virtual engine::Trackable {
public:
    virtual void handleConnected(LWNetConnectEvent* event) = 0;
    virtual void handleDisconnected(LWNetCloseEvent* event) = 0;
};

class LWCommunicationListener : public virtual engine::Trackable {
public:
    virtual void handleRecv(LWNetEventBase* message) = 0;
};

class LWHttpResponseListener : public virtual engine::Trackable {
public:
    /// The code is the HTTP status, or 0 when no complete answer came.
    virtual void handleHttpResponse(int code, const char* tag, const char* body) = 0;
};
