#pragma once

#include "framework/lw/base/event/LWEventHandlerRegister.h"

/// Registers the world's messages, and acts on the server's answers to moves and on its area-of-interest events.
class WorldActionHandler : public LWEventHandler {
public:
    ~WorldActionHandler() override;

    void init() override { initMsgEvents(); }

private:
    void initMsgEvents();
    void rAOI_Event(engine::Object* message);
    void rPlayerMove(engine::Object* message);
};
