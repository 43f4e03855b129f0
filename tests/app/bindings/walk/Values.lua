-- Numbers and texts for a parameter: one that makes sense, and hostile ones. No path leaves the working folder or the
-- writable root, and no address leaves this machine.
local Values = {}

local NAN, INF = 0 / 0, math.huge
local HUGE_TEXT = ("a汉 "):rep(14000)
local CLOSED_URL = "http://127.0.0.1:1/"

Values.integers = {0, -1, 1, 255, 40000, 2 ^ 31 - 1, -2 ^ 31}
Values.wideIntegers = {0, -1, 40000, 2 ^ 31, 2 ^ 53, INF, -INF}
Values.reals = {0, -1, 1e-30, 30000, 3e9, 3e38, -3e38, INF, -INF, NAN}
Values.texts = {"", HUGE_TEXT, "\0", "\255\192\n%s%n,-1,<a \240", "picture.png", "layout.xml"}

-- By parameter name, the sensible one first. These take none of the values above.
Values.confined = {
    -- Wider than any texture. Rich text makes a widget of each line, so more would only be slow.
    text = {"a", "", HUGE_TEXT:sub(1, 1500), "\0", "\255\192\n%s%n,-1,<a \240", "\n\n"},
    url = {CLOSED_URL, "", CLOSED_URL .. HUGE_TEXT, CLOSED_URL .. "\255\n%s"},
    host = {"127.0.0.1", ""},
    port = {serverPort, 1, 0, -1, 65537, NAN},
}

-- Patterns over "Class.function(parameter)"; the first that fits holds.
local SENSIBLE_TEXTS = {
    {"^ImageGIF.*%(path", "moving.gif"},
    {"[fF]rames.*File%(path", "sheet.plist"},
    {"Morn.*ath%)", "layout.xml"},
    {"layoutPath", "layout.xml"},
    {"Audio", "sound.wav"},
    {"ffect.*%(f.*ile", "effect.fsh"},
    {"vertexSource", Program:defaultVertexSource()},
    {"fragmentSource", "void main() { gl_FragColor = vec4(1.0); }"},
    {"fontFile", "font.fnt"},
    {"Font%)", "font.fnt"},
    {"[fF]ontName", "WRYH.ttf"},
    {"rameName", "frame"},
    {"^CardSprite.*Name%)", "frame"},
    {"FrameByName", "frame"},
    {"sizeGrid", "2,2,2,2"},
    {"gridFile", "map.grid"},
    {"packagePath", "extra.zpk"},
    {"file.*%(path", "script.lua"},
    {"Player.*%(folder", "actors/"},
    {"%(action", "M"},
    {"%(part", "clothes"},
    {"%(source", "return"},
    {"%(groupName", "pathfinding"},
    {"^HelperThread.*%(name", "dzpk"},
    {"%(format", "YYYY-MM-DD hh:mm:ss"},
    {"^CDateTime", "2020-02-29 12:00:00"},
    {"%(folder", "folder/"},
    {"%(path", "picture.png"},
    {"%(file", "picture.png"},
    {"Picture%)", "picture.png"},
}

function Values.sensibleText(place)
    for _, entry in ipairs(SENSIBLE_TEXTS) do
        if place:find(entry[1]) then return entry[2] end
    end
    return "a"
end

local SENSIBLE_NUMBERS = {
    seconds = 0.05, duration = 0.05, secondsPerFrame = 0.02, interval = 0, delay = 0, fontSize = 12, size = 12,
    width = 60, height = 40, lineHeight = 14, radius = 20, index = 0, row = 0, column = 0, x = 5, y = 5, ex = 9, x2 = 9,
    scale = 1, speed = 100, opacity = 200, a = 200,
}

function Values.sensibleNumber(name)
    return SENSIBLE_NUMBERS[name] or 2
end

function Values.describe(value)
    if type(value) == "string" then
        return #value > 40 and ("<%d bytes>"):format(#value) or ("%q"):format(value):gsub("\n", "n")
    end
    return (select(2, pcall(tostring, value)):gsub(": 0x%x+", ""))
end

return Values
