-- The peer's side of the sprite bench: a window of the bench's size, no frame cap, and nothing but graphics.
function love.conf(t)
    t.identity = "lwclient-bench"
    t.window.title = "bench"
    t.window.width = 960
    t.window.height = 640
    t.window.vsync = 0
    t.window.highdpi = false
    for _, unused in ipairs({"audio", "sound", "joystick", "physics", "touch", "video", "thread"}) do
        t.modules[unused] = false
    end
end
