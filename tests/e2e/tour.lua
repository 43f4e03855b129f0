-- Follows the tour of SampleTest.cpp from inside the client, as its "Test.lua". It only watches: the input is the shell's.
local ffi = require "ffi"
ffi.cdef "int usleep(unsigned microseconds);"

-- Frames do not wait, but servers and workers take real time. While a stop's goal is not reached, each of its last
-- frames sleeps twice as long as the one before.
local PATIENT_FRAMES, FIRST_SLEEP = 12, 8000

local lines, log = "", print
function print(text)
    lines = lines .. tostring(text) .. "\n"
    log(text)
end

-- Since the last stop.
function said(text)
    return lines:find(text, 1, true) ~= nil
end

function heroCell()
    return LWGameWorld:shareGameWorld():getHero():getGridPos()
end

-- The test replaces the server when it sees this file, and then deletes it.
function replaceServer()
    local path = LWPathUtil:getAbsolutelyWritePath("replace-server")
    io.open(path, "w"):close()
    while os.rename(path, path) do ffi.C.usleep(FIRST_SLEEP) end
    return true
end

-- Each stop is {name, the number of its last drawn frame, a function that tells whether its goal is reached}.
function follow(stops)
    local frame, isReached = 0, false
    local clock = Node:create()
    clock:retain()
    Scheduler.scheduleUpdate(clock, function()
        frame = frame + 1
        if #stops == 0 then return end
        local name, last, goal = unpack(stops[1])
        if frame <= last - PATIENT_FRAMES then return end
        isReached = isReached or goal()
        if frame == last then
            log((isReached and "reached: " or "missed: ") .. name)
            table.remove(stops, 1)
            lines, isReached = "", false
        elseif not isReached then
            ffi.C.usleep(FIRST_SLEEP * 2 ^ (frame - last + PATIENT_FRAMES - 1))
        end
    end)
end
