/*
 * Connects the world's network messages to the game. init registers an object for each message id
 * with the factory and subscribes two handlers at the event center. Area-of-interest events go on
 * to a global Lua function, and a refused move is printed as a warning.
 */
#include "app/WorldActionHandler.h"

#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"
#include "framework/lw/base/net/LWMessageFactory.h"
#include "framework/lw/base/net/LWNetEventCenter.h"
#include "framework/lw/base/net/Messages.h"
#include "toolkit/core/CCGUIUtil.h"

using CCGUI::CCGUIUtil;

WorldActionHandler::~WorldActionHandler() {
    // The center holds a plain pointer to this handler, so both subscriptions must end here. At
    // shutdown the center itself may already be gone.
    if (LWNetEventCenter* center = LWNetEventCenter::existingInstance()) {
        center->removeObserver(this, G2C_Scene_AOI_Event::kId);
        center->removeObserver(this, CGWPlayerMoveResponse::kId);
    }
}

void WorldActionHandler::initMsgEvents() {
    LWMessageFactory* factory = LWMessageFactory::getInstancePtr();
    factory->addMessage(G2C_Scene_AOI_Event::kId, engine::makeRef<G2C_Scene_AOI_Event>());
    // The request is registered but has no observer; only the response is listened for.
    factory->addMessage(CGWPlayerMoveRequest::kId, engine::makeRef<CGWPlayerMoveRequest>());
    factory->addMessage(CGWPlayerMoveResponse::kId, engine::makeRef<CGWPlayerMoveResponse>());

    LWNetEventCenter* center = LWNetEventCenter::sharedPriorityNotificationCenter();
    center->addObserver(G2C_Scene_AOI_Event::kId, this, &WorldActionHandler::rAOI_Event);
    center->addObserver(CGWPlayerMoveResponse::kId, this, &WorldActionHandler::rPlayerMove);
}

void WorldActionHandler::rAOI_Event(engine::Object* message) {
    // The cast gives null for a null message or one of another type, and both are ignored.
    const auto* event = dynamic_cast<G2C_Scene_AOI_Event*>(message);
    if (event && event->result == 0) engine::LuaEngine::shared().callGlobal("global_AOIHandlerRecv", event->buffer);
}

void WorldActionHandler::rPlayerMove(engine::Object* message) {
    const auto* response = dynamic_cast<CGWPlayerMoveResponse*>(message);
    // A result of 0 needs no action here, whereas in rAOI_Event 0 is the result that lets the
    // buffer through.
    if (!response || response->result == 0) return;
    const int x = response->x;
    const int y = response->y;
    CCGUIUtil::print(engine::format("SERVER: return 0x80030005 Hero's location error (%d , %d)\n", x, y),
                     CCGUIUtil::kWarningColor);
}
