-- The first page: a name and a password, then the platform's login, then the game server.
local Gallery = require "script.Gallery"
local Pages = require "script.Pages"
local Update = require "script.Update"
local World = require "script.World"

local Login = {}

local SDK_READY, SDK_LOGGED_IN = 9, 1
local platform = LWPlatform:sharedPlatform()
local hasSdk = false

local function enterWorld()
    local page, defaults = Pages.current(), UserDefaults:shared()
    local name = page:get("name"):getText()
    defaults:setString("name", page:get("remember"):isSelected() and name or "")
    World.enter(name ~= "" and name or "Traveller", Login.show)
end

local function onPlatformEvent(event)
    if event == SDK_READY then hasSdk = true end
    if event == SDK_LOGGED_IN and SceneManager:sharedSceneMgr():getCurSceneType() == eLoginScene then enterWorld() end
end

local function logIn()
    -- Without a Java shell there is no SDK, and nobody would answer.
    if not hasSdk then return enterWorld() end
    local page = Pages.current()
    Pages.say("Logging in…")
    platform:login(page:get("name"):getText(), page:get("password"):getText())
end

function Login.show()
    SceneManager:sharedSceneMgr():switchScene(eLoginScene)
    platform:initSDK(onPlatformEvent)

    local page, client = Pages.current(), Application:shared():getGameClient()
    local remembered = UserDefaults:shared():getString("name")
    page:get("name"):setText(remembered)
    page:get("remember"):setSelected(remembered ~= "")
    page:get("name"):registerEnter(function() page:get("password"):attachIME() end)
    Pages.onClicks(page, {
        enter = logIn,
        gallery = Gallery.open,
        update = Update.download,
        restart = function() client:restart() end,
        exit = function() client:exitGame() end,
    })
    Pages.say(string.format("Version %d, start %d", Update.runningVersion(), client:getRestartCount() + 1))
end

return Login
