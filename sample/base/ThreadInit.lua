-- Runs in the Lua state of each worker channel, before its first command.

-- Calls a global function of the main state with one text.
function answer(functionName, text)
    MainThread:sharedManager():pushCommand(string.format("%s(%q)", functionName, text))
end

-- The package gets its real name only when it is whole, so that a launch never sees half of one.
function downloadUpdate(url)
    local path = LWPathUtil:getAbsolutelyWritePath("lw_base_update.zpk")
    local request = HttpRequest:create()
    local arrived = request:downloadWithChannel(url, path .. ".part", g_curLWThreadCh:getName(), nil, false)
    HttpRequest:destroy(request)
    local isReady = arrived and zpk_test(path .. ".part") and os.rename(path .. ".part", path)
    answer("onUpdateDownloaded", isReady and "The update is ready for the next launch" or "The download failed")
end
