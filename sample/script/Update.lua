-- Fetches a new base package on the download channel. The next launch takes it up; see docs/settings.md.
local Pages = require "script.Pages"

local Update = {}

function Update.runningVersion()
    return zpk_get_reserved(LWPathUtil:getAbsolutelyWritePath("lw_base.zpk"), 0)
end

-- Called by the channel.
function onUpdateDownloaded(outcome)
    if SceneManager:sharedSceneMgr():getCurSceneType() == eLoginScene then Pages.say(outcome) end
end

function Update.download()
    local url = os.getenv("LW_SAMPLE_UPDATE_URL")
    if not url then return Pages.say("Set LW_SAMPLE_UPDATE_URL to the address of a package") end
    Pages.say("Downloading…")
    HelperThread:sharedManager():getChannel("dzpk"):pushCommand(string.format("downloadUpdate(%q)", url))
end

return Update
