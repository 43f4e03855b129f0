-- Runs at every start of the client. A restart keeps the Lua state, so the modules are loaded once and started again.

function __G__TRACKBACK__(message)
    local traceback = debug.traceback("", 2)
    print("script error: " .. tostring(message) .. traceback)
    onLuaException(tostring(message), traceback)
end

local Login = require "script.Login"
local Server = require "script.Server"

-- The client calls this when it stops, also for a restart.
EventSystem = {}
function EventSystem.close()
    Server.disconnect()
end

-- Sounds that the toolkit plays are read from the writable root.
local CLICK = "release/sound/ui/Button2.mp3"
local clickPath = LWPathUtil:getAbsolutelyWritePath("Resources/" .. CLICK)
LWPathUtil:makeSureDirectoryPathExists(clickPath)
zpk_file_extract(CLICK, clickPath)

local audio = LWAudioEngine:shareAudioEngine()
audio:setSoundVolume(70)
audio:setBgMusicVolume(40)

ImageLocator:sharedImageLocator():parseSpriteFramesFile("ui/sheet.plist")
Login.show()
