-- Draws the bench's sprites as a game on the peer would: moved from Lua every frame, either with plain draws, which
-- the peer batches itself, or through a sprite batch. The bench sets it up through the environment and reads one
-- line of figures from standard output.
local ffi = require("ffi")

-- A mistake ends the run at once, where the peer would otherwise wait on its error screen.
function love.errorhandler(message)
    io.stderr:write(debug.traceback(tostring(message), 2), "\n")
    os.exit(1)
end

ffi.cdef([[
struct bench_timespec { long tv_sec; long tv_nsec; };
int clock_gettime(int clock, struct bench_timespec* time);
void* SDL_GL_GetProcAddress(const char* name);
]])

local kThreadCpuClock = 3
local kSpriteWidth, kSpriteHeight, kColumns, kCells = 64, 96, 8, 40

local count = tonumber(os.getenv("BENCH_SPRITES"))
local usesBatch = os.getenv("BENCH_MODE") == "batch"
local warmFrames = tonumber(os.getenv("BENCH_WARM_FRAMES"))
local timedFrames = tonumber(os.getenv("BENCH_TIMED_FRAMES"))
local sheetPath = os.getenv("BENCH_SHEET")
local shotPath = os.getenv("BENCH_SCREENSHOT")

local finish = ffi.cast("void (*)(void)", ffi.C.SDL_GL_GetProcAddress("glFinish"))
local now = ffi.new("struct bench_timespec")

local function threadSeconds()
    ffi.C.clock_gettime(kThreadCpuClock, now)
    return tonumber(now.tv_sec) + tonumber(now.tv_nsec) * 1e-9
end

local function readFile(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local sheet = love.graphics.newImage(love.filesystem.newFileData(readFile(sheetPath), "sheet.png"))
local width, height = sheet:getDimensions()
local quads = {}
for cell = 0, kCells - 1 do
    quads[cell] = love.graphics.newQuad(cell % kColumns * kSpriteWidth, math.floor(cell / kColumns) * kSpriteHeight,
                                        kSpriteWidth, kSpriteHeight, width, height)
end
local batch = usesBatch and love.graphics.newSpriteBatch(sheet, count, "stream")
if batch then
    for i = 0, count - 1 do batch:add(quads[i % kCells], 0, 0) end
end

-- The same places as the engine's side of the bench, from the top left.
local function placeOf(i, frame)
    return (i * 37 + frame * 3) % (960 - kSpriteWidth), (i * 53 + frame * 2) % (640 - kSpriteHeight)
end

local function drawFrame(frame)
    love.graphics.clear(0, 0, 0, 1)
    if batch then
        for i = 0, count - 1 do
            local x, y = placeOf(i, frame)
            batch:set(i + 1, quads[i % kCells], x, y)
        end
        love.graphics.draw(batch)
    else
        for i = 0, count - 1 do
            local x, y = placeOf(i, frame)
            love.graphics.draw(sheet, quads[i % kCells], x, y)
        end
    end
    local calls = love.graphics.getStats().drawcalls
    love.graphics.flushBatch()
    finish()
    return calls
end

local function saveScreenshot()
    love.graphics.captureScreenshot(function(picture)
        local file = assert(io.open(shotPath, "wb"))
        file:write(picture:getString())
        file:close()
    end)
end

function love.run()
    return function()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 1 end
        end
        local frame, calls = 0, 0
        for _ = 1, warmFrames do
            frame = frame + 1
            calls = drawFrame(frame)
            if frame == warmFrames then saveScreenshot() end
            love.graphics.present()
        end
        local cpuStart, wallStart = threadSeconds(), love.timer.getTime()
        for _ = 1, timedFrames do
            frame = frame + 1
            love.event.pump()
            love.timer.step()
            drawFrame(frame)
            love.graphics.present()
        end
        local cpu, wall = threadSeconds() - cpuStart, love.timer.getTime() - wallStart
        io.write(string.format("frame cpu %.9f wall %.9f calls %d\n", cpu / timedFrames, wall / timedFrames, calls))
        io.flush()
        return 0
    end
end
