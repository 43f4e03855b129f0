-- Makes specimens and arguments, and calls one member with them.
local Interface = require "Interface"
local Specimens = require "Specimens"
local Values = require "Values"

local Calls = {}

-- Stands for nil in lists.
local NIL = {}
local TEXT_TYPES = {["char*"] = true, ["std::string"] = true, ["std::string_view"] = true}
local REAL_TYPES = {float = true, double = true}
local WIDE_TYPES = {size_t = true, int64_t = true, uint64_t = true}
local SHAPES = {
    Point = function(a, b) return Point(a, b) end,
    Size = function(a, b) return Size(a, b) end,
    Rect = function(a, b) return Rect(b, b, a, a) end,
    Color4F = function(a, b) return Color4F(a, b, a, b) end,
    BlendFunc = function(a, b) return BlendFunc(a, b) end,
}

function Calls.pick(list) return list[math.random(#list)] end
local pick = Calls.pick

--- The object, if it is of that class and alive.
local function as(object, className)
    return type(object) == "userdata" and tolua.cast(object, className) or nil
end
Calls.as = as

local function classOf(parameter)
    local name = parameter.type:gsub("%*", "")
    return Interface.classes[name == "Trackable" and "Node" or name]
end

local function elementOf(parameter)
    local type = parameter.type == "TreeControlNodes" and "TreeControlNode*" or parameter.type:match("vector<(.*)>")
    return type and {type = type, name = parameter.name}
end

------------------------------------------------------------------------------------------------------------- specimens

local sensible

local function makePlain(class)
    local best
    for _, member in ipairs(class.members) do
        local name = member.name
        local isMaker = name == "create" or name == "new_local" or name:find("^share")
        if member.isStatic and isMaker and not (best and best.name == "create") then best = member end
    end
    if not best then return class.kinds[2] and Calls.make(class.kinds[2].name) end
    local arguments = {}
    for index, parameter in ipairs(best.parameters) do arguments[index] = sensible(best, parameter) end
    return _G[class.name][best.name](unpack(arguments, 1, #best.parameters))
end

function Calls.make(className)
    local class = Interface.classes[className]
    local function plain() return makePlain(class) end
    return (Specimens[className] or plain)(Calls.make, plain)
end

--- Earlier calls may have spoilt what a maker needs.
local function tryMake(className)
    local isMade, object = pcall(Calls.make, className)
    return isMade and object or nil
end
Calls.tryMake = tryMake

--- Takes from the object all that keeps it alive.
function Calls.destroy(object)
    if as(object, "LWBaseEntity") then pcall(object.dispose, object) end
    if as(object, "Widget") then pcall(object.removeFromParentWidget, object) end
    if as(object, "Node") then pcall(object.removeFromParent, object) end
    if as(object, "Action") and object:getTarget() then object:getTarget():stopAllActions() end
    while as(object, "Object") and pcall(Object.release, object) do end
    pcall(function() object:delete() end)
end

--- All the nodes below the object.
function Calls.partsOf(object, parts)
    parts = parts or {}
    for _, child in ipairs(as(object, "Node") and object:getChildren() or {}) do
        table.insert(parts, child)
        Calls.partsOf(child, parts)
    end
    return parts
end

-------------------------------------------------------------------------------------------------------------- handlers

-- What the handlers of a step may still do: they set each other off.
Calls.mischiefLeft = 0

local function mischief(name, action)
    return function(subject, member)
        return function(...)
            if Calls.mischiefLeft == 0 then return true end
            Calls.mischiefLeft = Calls.mischiefLeft - 1
            Walk.note(("a handler of %s %s"):format(member.name, name))
            action(subject, ...)
            return true
        end
    end
end

Calls.handlers = {
    mischief("fails", function() error({}) end),
    mischief("destroys its caller", function(subject, ...)
        for _, object in pairs {subject, ...} do Calls.destroy(object) end
    end),
    mischief("empties its caller", function(subject)
        for _, name in ipairs {"clearItems", "clearAllGrids", "clearContents", "clearWidgets", "removeAllChildren",
                               "stopAllActions", "clearPath", "closeFile", "clearData"} do
            pcall(function() subject[name](subject) end)
        end
    end),
    mischief("calls back", function(subject) Calls.again(subject) end),
}

Calls.upheaval = mischief("tears the screen down", function()
    pick {
        function() client:restart() end,
        function() SceneManager:sharedSceneMgr():reloadScene() end,
        function() LWGameWorld:shareGameWorld():clearAllActor(true) end,
        SceneManager.purgeSceneMgr,
        widget_manager_release,
    }()
end)

------------------------------------------------------------------------------------------------------------- arguments

function sensible(member, parameter)
    local type, class, element = parameter.type, classOf(parameter), elementOf(parameter)
    if Values.confined[parameter.name] then return Values.confined[parameter.name][1] end
    if TEXT_TYPES[type] then
        return Values.sensibleText(("%s.%s(%s)"):format(member.class.name, member.name, parameter.name))
    end
    if type == "bool" then return true end
    if type == "ScriptHandler" then return function() return true end end
    if type == "void*" then return CCGUIUtil:emptydata() end
    if element then return {sensible(member, element), sensible(member, element), sensible(member, element)} end
    if class then return tryMake(class.name == "Object" and "Node" or class.name) end
    return Values.sensibleNumber(parameter.name)
end

local function constants(values, list)
    list = list or {}
    for _, value in ipairs(values) do
        table.insert(list, function() if value ~= NIL then return value end end)
    end
    return list
end

local function relativesOf(class)
    local function ofNode(find)
        return function(subject) return as(subject, "Node") and as(find(subject), class.name) end
    end
    local function childOf(node)
        local children = node and node:getChildren() or {}
        return children[1] and pick(children)
    end
    return {
        function() return nil end,
        function(subject) return as(subject, class.name) end,
        function() return tryMake(pick(class.kinds).name) end,
        function() return Calls.seenOf(class.name) end,
        ofNode(Node.getParent),
        ofNode(childOf),
        ofNode(function(node) return childOf(childOf(node)) end),
    }
end

--- Makers of the hostile values of the parameter's own type. Each gets the subject and the member.
local function listHostile(parameter)
    local type, class, element = parameter.type, classOf(parameter), elementOf(parameter)
    local confined = Values.confined[parameter.name]
    if confined or TEXT_TYPES[type] then
        return constants(confined or Values.texts, constants {type == "char*" and NIL or nil})
    end
    if type == "bool" then return constants {false} end
    if type == "ScriptHandler" then return constants({NIL}, {unpack(Calls.handlers)}) end
    if type == "void*" then return relativesOf(Interface.classes.Object) end
    local list = {}
    if element then
        for _, maker in ipairs(listHostile(element)) do
            table.insert(list, function(...) local value = maker(...) return {value, value, maker(...)} end)
        end
        return constants({{}}, list)
    elseif SHAPES[type] then
        for _, number in ipairs(Values.reals) do
            table.insert(list, function() return SHAPES[type](number, pick {number, number, 10}) end)
        end
        return list
    end
    if class then return relativesOf(class) end
    return constants(REAL_TYPES[type] and Values.reals or WIDE_TYPES[type] and Values.wideIntegers or Values.integers)
end

function Calls.hostile(parameter)
    parameter.hostile = parameter.hostile or listHostile(parameter)
    return parameter.hostile
end

--- `choose(index, parameter)` gives the maker of an argument, or nothing for a sensible one.
function Calls.arguments(subject, member, choose)
    local arguments = {}
    for index, parameter in ipairs(member.parameters) do
        local maker = choose(index, parameter)
        if maker then arguments[index] = maker(subject, member) else arguments[index] = sensible(member, parameter) end
    end
    return arguments
end

----------------------------------------------------------------------------------------------------------------- calls

-- The objects that the calls of this step have been given or have returned.
Calls.seen = {}

function Calls.seenOf(className)
    local fitting = {}
    for _, object in ipairs(Calls.seen) do fitting[#fitting + 1] = as(object, className) end
    return fitting[1] and pick(fitting)
end

local OPERATORS = {
    __add = function(a, b) return a + b end,
    __sub = function(a, b) return a - b end,
    __mul = function(a, b) return a * b end,
    __div = function(a, b) return a / b end,
    __unm = function(a) return -a end,
    __eq = function(a, b) return a == b end,
    __tostring = tostring,
    __geti = function(a, index) return a[index] end,
    __seti = function(a, index, value) a[index] = value end,
}

local function invoke(subject, member, ...)
    if member.isField then
        if member.parameters[1] then subject[member.name] = ... end
        return subject[member.name]
    end
    if OPERATORS[member.name] then return OPERATORS[member.name](subject, ...) end
    local method = _G[member.class.name][member.name]
    if member.isStatic then return method(...) end
    return method(subject, ...)
end

--- Gives whether the arguments got past the bridge, and the result or the error.
function Calls.call(subject, member, arguments)
    local count, words = #member.parameters, {}
    for index = 1, count do
        words[index] = Values.describe(arguments[index])
        if type(arguments[index]) == "userdata" then table.insert(Calls.seen, arguments[index]) end
    end
    local owner = member.isStatic and member.class.name or select(2, pcall(tostring, subject))
    Walk.note(("%s  %s(%s)"):format(owner, member.name, table.concat(words, ", ")))
    local succeeded, result = pcall(invoke, subject, member, unpack(arguments, 1, count))
    if type(result) == "userdata" then table.insert(Calls.seen, result) end
    return succeeded or not tostring(result):find(" expected$"), result
end

return Calls
