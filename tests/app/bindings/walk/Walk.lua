-- The steps of the walk over one .pkg file. Each has its own seed, and leaves the client as it found it or asks for a
-- new one.
--   For each function: wrong types and destroyed objects; and, each on a specimen of its own, each hostile value of
--   each parameter, each kind of hostile handler, and a node robbed of its parts.
--   For each class: random sequences of its own and its inherited methods.
-- The specimens are in the scene, where they are then updated, drawn, touched and typed into.
local Calls = require "Calls"
local Interface = require "Interface"
local as, pick = Calls.as, Calls.pick

local EXCEPTIONS = {
    ["Director.end"] = "ends the client",
    ["LWGameClient.exitGame"] = "ends the client",
    ["SignalSystem.init"] = "takes over the fatal signals of the process for good",
}

-- The values of `Need` in ScriptWalkTest.cpp.
local NOTHING, DRAIN, TICK, FRAME, NEW_CONTEXT, TYPING, LAUNCH = 0, 1, 2, 3, 4, 5, 6
local need = coroutine.yield

local COLUMNS, CELLS, CELL_WIDTH, CELL_HEIGHT = 6, 30, 160, 128
local SUBJECTS_OF_A_SEQUENCE, PASSES, CALLS_OF_A_PASS, MISCHIEF_OF_A_STEP = 8, 3, 6, 100

local scene, root, layer, panel, subjects

local function fail(...) LuaProbe.error(string.format(...)) end
local function nameOf(member) return member.class.name .. "." .. member.name end

function __G__TRACKBACK__() end

----------------------------------------------------------------------------------------------------------------- stage

local function cellCorner(index)
    index = (index - 1) % CELLS
    return index % COLUMNS * CELL_WIDTH, math.floor(index / COLUMNS) * CELL_HEIGHT
end

local function placeNode(node, x, y)
    if node:getParent() then return end
    if as(node, "LWBaseEntity") then
        return Calls.make("LWGameWorld"):addActor(#subjects + 1, node, x + 20, y + 20, false)
    end
    node:setPosition(x, y)
    if not as(node, "Widget") then return layer:addChild(node) end
    if node:getContentSize().width == 0 then node:setContentSize(Size(120, 90)) end
    node:setTouchable(true)
    panel:addWidget(node)
end

--- Puts the object where frames and touches reach it, or else only keeps it alive.
local function place(object)
    table.insert(subjects, object)
    table.insert(Calls.seen, object)
    if as(object, "Node") then
        pcall(placeNode, object, cellCorner(#subjects))
    elseif as(object, "Action") then
        pcall(function()
            local target = Calls.make(pick {"Sprite", "Sprite", "ProgressTimer", "Node"})
            layer:addChild(target)
            target:runAction(object)
        end)
    elseif as(object, "Object") then
        Object.retain(object)
    end
    return object
end

local function pass(what, description)
    Walk.note(description)
    need(what)
end

--- `gesture(x, y)` for the corner of each node's cell.
local function touchAll(gesture)
    for index, subject in ipairs(subjects) do
        if as(subject, "Node") and index <= CELLS then
            Walk.note("touching " .. tostring(subject))
            gesture(cellCorner(index))
        end
    end
end

local function tapAndDrag(x, y)
    Walk.touch(kTouchBegan, x + 4, y + 4)
    Walk.touch(kTouchEnded, x + 4, y + 4)
    Walk.touch(kTouchBegan, x + 20, y + 20)
    Walk.touch(kTouchMoved, x + 30, y + 50)
    Walk.touch(kTouchEnded, x + 90, y + 50)
end

--- Two fingers anywhere near, with time and calls between their phases.
local function fumble(x, y)
    for _ = 1, 4 do
        local phase = pick {kTouchBegan, kTouchBegan, kTouchMoved, kTouchMoved, kTouchEnded, kTouchCancelled}
        Walk.touch(phase, x + math.random(-20, 70), y + math.random(-20, 50), math.random(0, 1))
    end
end

local function play(gesture)
    pass(TICK, "a tick")
    touchAll(gesture)
    pass(TYPING, "typing")
    for _ = 1, 3 do pass(TICK, "a tick") end
    pass(FRAME, "a frame")
end

local function setStage()
    if not scene then
        SceneManager:sharedSceneMgr():switchScene(eGameScene)
        scene, root = Director:shared():getRunningScene(), widget_manager_root()
    end
    ImageLocator:sharedImageLocator():parseSpriteFramesFile("sheet.plist")
    SpriteFrameCache.addSpriteFramesWithFile("sheet.plist")
    layer, panel = Node:create(), Widget:create("panel", Point(), Director:shared():getWinSize())
    scene:addChild(layer)
    root:addWidget(panel)
    subjects, Calls.seen, Calls.mischiefLeft = {}, {}, MISCHIEF_OF_A_STEP
end

--- False when the step has left the client unfit for the next.
local function clearStage()
    Walk.note("clearing the stage")
    Calls.mischiefLeft = 0
    for finger = 0, 1 do Walk.touch(kTouchCancelled, 0, 0, finger) end
    LWGameWorld:shareGameWorld():clearAllActor(true)
    Calls.destroy(layer)
    Calls.destroy(panel)
    for _, object in ipairs(Calls.seen) do
        -- A widget that has been put into one of its own parts keeps itself alive.
        if as(object, "Node") and not object:isRunning() then object:removeFromParent() end
        while as(object, "Object") and pcall(Object.release, object) do end
    end
    need(DRAIN)
    return as(root, "Widget") and root == widget_manager_root() and root:isRunning() and root:isAbsolutelyVisible()
        and scene == Director:shared():getRunningScene() and zpk_file_existed("picture.png")
end

----------------------------------------------------------------------------------------------------------------- steps

local function sensibly() end

local function sometimesHostile(_, parameter)
    return math.random(2) == 1 and pick(Calls.hostile(parameter)) or nil
end

local function call(subject, member, choose)
    if EXCEPTIONS[nameOf(member)] then return end
    return Calls.call(subject, member, Calls.arguments(subject, member, choose))
end

--- A call of one of the subject's methods; of the class's own as often as of all the others.
local function callAny(subject, class)
    local members = (math.random(2) == 1 or not class.methods[1]) and class.members or class.methods
    if members[1] then call(subject, pick(members), sometimesHostile) end
end

function Calls.again(subject)
    local class = Interface.classes[tolua.type(subject)]
    if class then callAny(subject, class) end
end

--- Registers that kind of handler wherever the subject takes one.
local function arm(subject, class, handler)
    local function choose(_, parameter) return parameter.type == "ScriptHandler" and handler or nil end
    for _, member in ipairs(class.methods) do
        for _, parameter in ipairs(member.parameters) do
            if choose(nil, parameter) then call(subject, member, choose) end
        end
    end
end

local function newSubject(class)
    local object = class.hasInstances and Calls.tryMake(class.name)
    return object and place(object) or nil
end

local function callIllTyped(member)
    local destroyed = Node:create()
    need(DRAIN)
    local subject = not member.isStatic and newSubject(member.class) or nil
    local arguments = Calls.arguments(subject, member, sensibly)
    -- Each in a table of its own, so that nil can be one.
    local wrongs = {{}, {true}, {{{}}}, {print}, {destroyed}, {io.stdout}, {CCGUIUtil:emptydata()}, {Point()}}
    for _, wrong in ipairs(wrongs) do
        if not member.isStatic then Calls.call(wrong[1], member, arguments) end
        for index = 1, #member.parameters do
            local spoilt = {unpack(arguments, 1, #member.parameters)}
            spoilt[index] = wrong[1]
            Calls.call(subject, member, spoilt)
        end
    end
end

local function trialsOf(member)
    local trials = {{choose = sensibly}}
    for position, parameter in ipairs(member.parameters) do
        for _, maker in ipairs(Calls.hostile(parameter)) do
            table.insert(trials, {choose = function(index) return index == position and maker or nil end})
        end
    end
    for _ = 2, #member.parameters do
        table.insert(trials, {choose = function(_, parameter) return pick(Calls.hostile(parameter)) end})
    end
    if not member.isStatic and not member.name:find("^get") and not member.name:find("^is") then
        for _, handler in ipairs(Calls.handlers) do table.insert(trials, {choose = sensibly, handler = handler}) end
    end
    if not member.isStatic and _G[member.class.name].addChild then
        table.insert(trials, {choose = sensibly, isGutted = true})
    end
    return trials
end

local function walkMember(member)
    local trials = trialsOf(member)
    for _, trial in ipairs(trials) do
        trial.subject = not member.isStatic and newSubject(member.class) or nil
        if trial.subject and trial.handler then arm(trial.subject, member.class, trial.handler) end
        for _, part in ipairs(trial.isGutted and Calls.partsOf(trial.subject) or {}) do Calls.destroy(part) end
    end
    -- From here on only the scene keeps them alive.
    need(DRAIN)
    for index, trial in ipairs(trials) do
        local isReached, result = call(trial.subject, member, trial.choose)
        if index == 1 and not isReached then fail("%s is not reached: %s", nameOf(member), result) end
        if member.isStatic and as(result, "Object") then place(result) end
    end
    if #trials > 2 then play(tapAndDrag) end
    callIllTyped(member)
end

--- Mostly a call on the subject; else on one of its parts or on what calls have returned, or the end of such an object.
local function meddle(subject, class)
    if math.random(3) > 1 then return callAny(subject, class) end
    local parts = Calls.partsOf(subject)
    local other = parts[1] and math.random(3) > 1 and pick(parts) or Calls.seenOf("Object")
    if not other then return end
    if math.random(4) > 1 then return Calls.again(other) end
    Walk.note("destroying " .. tostring(other))
    Calls.destroy(other)
end

local function walkSequence(class)
    local walked = {}
    for index = 1, SUBJECTS_OF_A_SEQUENCE do
        local subject = newSubject(class)
        walked[index] = subject
        if subject and Calls.handlers[index] then arm(subject, class, Calls.handlers[index]) end
    end
    need(DRAIN)
    for number = 1, PASSES do
        if number == PASSES and math.random(8) == 1 then arm(walked[#walked], class, Calls.upheaval) end
        for index = 1, SUBJECTS_OF_A_SEQUENCE do
            for _ = 1, CALLS_OF_A_PASS do meddle(walked[index], class) end
        end
        play(pick {tapAndDrag, fumble})
        if math.random(100) == 1 then pass(NEW_CONTEXT, "losing the context") end
    end
end

local function checkClass(class)
    for _, name in ipairs(Interface.missedIn(class)) do fail("%s.%s is not walked", class.name, name) end
    if class.hasInstances and class.methods[1] and class.members[1] and not Calls.make(class.name) then
        fail("there is no specimen of %s", class.name)
    end
end

local steps = {}
local function addStep(walk, what, seed) table.insert(steps, {walk = walk, what = what, seed = seed}) end

for _, member in ipairs(Interface.members) do
    if member.file == walkedFile and not EXCEPTIONS[nameOf(member)] then addStep(walkMember, member) end
end
for _, class in ipairs(Interface.sorted) do
    if class.file == walkedFile and class.name ~= "_G" then
        addStep(checkClass, class)
        for _ = 1, walkRounds do addStep(walkSequence, class) end
    end
end
stepCount = #steps

local function takeStep(number)
    math.randomseed(walkSeed * 100000 + number)
    setStage()
    steps[number].walk(steps[number].what)
    return clearStage() and NOTHING or LAUNCH
end

local running

function continueStep(number)
    running = running or coroutine.create(takeStep)
    local succeeded, result = coroutine.resume(running, number)
    if not succeeded then fail("step %d: %s", number, debug.traceback(running, tostring(result))) end
    if coroutine.status(running) == "dead" then running = nil end
    return succeeded and result or LAUNCH
end
