/*
 * Starts, ticks, stops and restarts one run of the game, and passes network results on to scripts
 * and event listeners. start brings up scripts, interface, events, registries and network in that
 * order; stop takes down what belongs to the run, while the singletons released in the destructor
 * last across restarts. isRunning_ guards against stopping twice, and restartCount_ lets a start
 * notice that it was overtaken by a nested one. HTTP responses are wrapped as messages and take
 * the same route as received ones.
 */
#include "app/LWGameClient.h"

#include "app/WorldActionHandler.h"
#include "app/scene/GUIManager.h"
#include "app/scene/SceneManager.h"
#include "app/script/ScriptManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/script/LuaEngine.h"
#include "framework/lw/base/config/LWConfigManager.h"
#include "framework/lw/base/config/XMLLoader.h"
#include "framework/lw/base/event/LWEventSystem.h"
#include "framework/lw/base/net/LWGameSimulator.h"
#include "framework/lw/base/net/LWMessageFactory.h"
#include "framework/lw/base/net/LWNetEventCenter.h"
#include "framework/lw/base/net/Messages.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "framework/lw/base/util/LWStringUtil.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "framework/lw/base/util/LWTimeAxis.h"
#include "framework/lw/scene/LWGamePresenter.h"
#include "platform/VoiceManager.h"
#include "toolkit/image/ImageLocator.h"
#include "world/object/CComponentSystem.h"
#include "world/object/CObjectManager.h"

namespace {

void startEventSystem() {
    LWEventSystem* events = LWEventSystem::sharedSystem();
    events->initial();
    // The events pointer is also the key by which stopEventSystem unschedules this. Priority 0
    // runs after LWApp's update, which has the lowest possible number.
    engine::Scheduler::shared().scheduleUpdate(events, 0, [events](float seconds) { events->update(seconds); });
}

void stopEventSystem() {
    LWEventSystem* events = LWEventSystem::sharedSystem();
    events->release();
    engine::Scheduler::shared().unscheduleAll(events);
}

// The two registries refer to each other, so the link back to the component system is made last,
// after both have been initialised.
void startRegistries() {
    CObjectManager::GetInstance()->Init();
    CComponentSystem::GetInstance()->Init(CObjectManager::GetInstance());
    CObjectManager::GetInstance()->SetComponentSystem(CComponentSystem::GetInstance());
}

void stopRegistries() {
    CObjectManager::GetInstance()->DeInit();
    CComponentSystem::GetInstance()->DeInit();
}

std::string tidyResponseBody(std::string body) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A body of three bytes or fewer comes back as it is, untrimmed.
    if (body.size() <= kByteOrderMark.size()) return body;
    // The mark is removed before trimming, since it would otherwise stand in front of the leading
    // white space.
    if (body.starts_with(kByteOrderMark)) body.erase(0, kByteOrderMark.size());
    LWStringUtil::trim(body);
    return body;
}

}  // namespace

LWGameClient::~LWGameClient() {
    // The simulator goes first, because initNetWork has made this client its listener.
    LWGameSimulator::purgeGameSimulator();
    LWNetEventCenter::purgePriorityNotificationCenter();
    SceneManager::purgeSceneMgr();
    LWTickMrg::releaseInstance();
    LWEventSystem::releaseInstance();
    LWMessageFactory::releaseInstance();
    XMLLoader::releaseInstance();
    LWTimeAxis::releaseInstance();
}

void LWGameClient::init(engine::Scene* applicationScene, bool offline) {
    LWGameSimulator::sharedGameSimulator()->getGamePresenter()->replaceScene(applicationScene);
    isOffline_ = offline;
}

void LWGameClient::start() {
    // This is set before the start-up script runs, so that a restart called from that script is
    // not ignored.
    isRunning_ = true;
    // If the script restarts the client during a first start, run is 0 while restartCount_ has
    // become 1. The nested start has then done all the steps below, and going on would register
    // the handlers a second time.
    const int run = restartCount_;
    ScriptManager::sharedManager()->init();
    if (run != restartCount_) return;  // the start-up script has restarted the client, and that start did the rest
    GUIManager::sharedManager()->init();
    startEventSystem();
    startRegistries();
    initEventHandle();
    if (!isOffline_) initNetWork();
}

void LWGameClient::tick(int milliseconds) {
    LWGameSimulator::sharedGameSimulator()->tick();
    LWTickMrg::getInstancePtr()->tick(milliseconds);
    SceneManager::sharedSceneMgr()->tick(milliseconds);
    VoiceManager::getManager()->mainLoop();
}

void LWGameClient::stop() {
    // The flag is cleared before anything is taken down, so a restart or a second stop called from
    // a callback on the way does nothing.
    if (!std::exchange(isRunning_, false)) return;
    // The scene, the interface and the event handlers go while the script manager is still up. The
    // caches are purged last, after their users have let go.
    SceneManager::sharedSceneMgr()->switchScene(eEmptyScene);
    GUIManager::sharedManager()->release();
    stopEventSystem();
    stopRegistries();
    // This also empties the registry of the HTTP response message, which initEventHandle adds
    // again on the next start.
    LWMessageFactory::getInstancePtr()->clearMessage();
    eventHandlers_.clearEventHandler();
    zpk_cache_clear();
    ScriptManager::sharedManager()->release();
    LWConfigManager::shareConfigManager()->releaseReaders();
    engine::Director::shared().purgeCachedData();
    CCGUI::ImageLocator::sharedImageLocator()->purgeCachedEntries();
}

void LWGameClient::restart() {
    if (!isRunning_) return;
    stop();
    // The count must change before the nested start, as an outer start that is still running
    // compares it with its own copy.
    ++restartCount_;
    start();
}

void LWGameClient::exitGame() {
    // The client is not stopped here; that happens through LWGameApp when the scene exits.
    engine::Director::shared().end();
}

void LWGameClient::handleConnected(LWNetConnectEvent* event) {
    engine::log("GameClient::handleConnected %s", event->connected ? "succeed" : "failed");
    engine::LuaEngine::shared().callGlobal(event->connected ? "handleConnected_success" : "handleConnected_failed");
}

void LWGameClient::handleDisconnected(LWNetCloseEvent* event) {
    // The script gets the code in decimal and the log shows it in hexadecimal: code 10 is passed
    // as 10 and logged as a.
    ScriptManager::sharedManager()->executeString(engine::format("GameApp.onDisconnect(%d)", event->code));
    engine::log("GameClient::handleDisconnected code:%x", static_cast<unsigned>(event->code));
}

void LWGameClient::handleRecv(LWNetEventBase* message) {
    LWNetEventCenter::sharedPriorityNotificationCenter()->sendEvent(message->getMsgId(), message);
}

void LWGameClient::handleHttpResponse(int code, const char* tag, const char* body) {
    LWNetEventBase* prototype = LWMessageFactory::getInstancePtr()->getMessage(LWHttpResponseEvent::kId);
    // The cast gives null for a null pointer as well as for another message type, and in both
    // cases the response is dropped.
    auto* response = dynamic_cast<LWHttpResponseEvent*>(prototype);
    if (!response) return;
    response->code = code;
    response->tag = engine::textOrEmpty(tag);
    response->body = tidyResponseBody(std::string(engine::textOrEmpty(body)));
    handleRecv(response);
}

// start calls this before initNetWork, so the response message is registered by the time the
// listeners are set.
void LWGameClient::initEventHandle() {
    eventHandlers_.registerEventHandler(engine::makeRef<WorldActionHandler>());
    LWMessageFactory::getInstancePtr()->addMessage(LWHttpResponseEvent::kId, engine::makeRef<LWHttpResponseEvent>());
}

// stop does not undo this, so the connection outlives a restart, and the next start sets the same
// listeners again.
void LWGameClient::initNetWork() {
    LWGameSimulator* hub = LWGameSimulator::sharedGameSimulator();
    hub->enableTcpCommService();
    hub->setTcpConnectionListener(this);
    hub->setCommunicationListener(this);
    hub->setHttpResponseListener(this);
}
