-- The first script that the client runs, before any resource package is open.

-- Labels read their fonts from the writable root only.
local function installFont(name)
    local target = "Resources/" .. name
    local path = LWPathUtil:getAbsolutelyWritePath(target)
    if LWPathUtil:fileSize(path) == LWPathUtil:getAppFolderFileSize(name) then return end
    LWPathUtil:makeSureDirectoryPathExists(path)
    LWPathUtil:apk2fileUpdate(LWPathUtil:apk2fileBegin(name, target))
end

installFont("WRYH.ttf")
