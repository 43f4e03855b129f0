-- The hook file of tolua++ (option -L). tolua++ splits a .pkg file into declarations; these hooks take the place of
-- its code generator, whose output casts through void* and raises Lua errors inside native frames. Types are passed on
-- as they are written, and the templates of engine/script/bridge/Binding.h decide how each one converts.
-- docs/bindings.md describes the input.

local includes, helpers, code = {}, {}, {}
local scopes = {}
local scope
local nextIsAnyThread = false
local functionCount = 0
--- The number of parameters of each overload, by name, `self` left out.
local lengths = {}

local function trim(text)
    return (text:gsub("^%s+", ""):gsub("%s+$", ""))
end

local function reject(reason)
    error(reason, 0)
end

--- Undoes the spellings that tolua++ puts in while it reads.
local function cpp(text)
    return trim((text:gsub("%f[%w_]_userdata ", "void* "):gsub("%f[%w_]_cstring ", "char* ")))
end

--- Splits at the commas that stand outside brackets and quotes.
local function splitList(text)
    local hidden = text
    for _, pattern in ipairs { '"[^"]*"', "%b()", "%b{}", "%b<>" } do
        hidden = hidden:gsub(pattern, function(part) return ("x"):rep(#part) end)
    end
    local items = {}
    for first, last in (hidden .. ","):gmatch("()[^,]*(),") do
        local item = trim(text:sub(first, last - 1))
        if item ~= "" then items[#items + 1] = item end
    end
    return items
end

--- The text without a leading keyword, and whether it had it.
local function takeKeyword(text, keyword)
    local rest, count = text:gsub("^" .. keyword .. "%s+", "")
    return rest, count > 0
end

--- "native@script" or "both".
local function splitName(name)
    local native, script = name:match("^(.-)@(.*)$")
    return native or name, script or name:match("[%w_]+$")
end

local function takeAnyThread()
    local marked = nextIsAnyThread or scope.anyThread
    nextIsAnyThread = false
    return marked
end

---------------------------------------------------------------------------------------------------------------- scopes

local function newScope(fields)
    fields.members, fields.constants, fields.bases = {}, {}, fields.bases or {}
    scopes[#scopes + 1] = fields
    return fields
end

local function parseScope(fields, body)
    if scope.name then reject("classes and modules do not nest") end
    local outer = scope
    fields.anyThread = takeAnyThread()
    scope = newScope(fields)
    classContainer.curr:parse(body:sub(2, -2))
    scope = outer
end

local function qualified(name)
    return scope.type and scope.type .. "::" .. name or name
end

local function addOverload(name, kind, anyThread, overload)
    local member = scope.members[name]
    if not member then
        member = { name = name, kind = kind, anyThread = anyThread }
        scope.members[name] = member
        table.insert(scope.members, member)
    elseif member.kind ~= kind or member.anyThread ~= anyThread then
        reject("the overloads of '" .. name .. "' differ in 'static' or 'anythread'")
    end
    table.insert(member, overload)
end

local function addConstant(name, value)
    table.insert(scope.constants, ('{"%s", static_cast<double>(%s)}'):format(name, value))
end

------------------------------------------------------------------------------------------------------------- functions

local TYPE_WORDS = { int = true, char = true, short = true, long = true, double = true }

local function parseParameter(text)
    local declaration, default = text:match("^(.-)%s*=%s*(.*)$")
    declaration = declaration or text
    local type, name = declaration:match("^(.*[%s*&>])([%a_][%w_]*)$")
    if not type or TYPE_WORDS[name] or trim(type) == "const" then type, name = declaration, "" end
    return { type = trim(type), name = name, default = default }
end

local function parseParameters(list)
    local parameters = {}
    for _, text in ipairs(splitList(cpp(list:sub(2, -2)))) do
        if text ~= "void" then parameters[#parameters + 1] = parseParameter(text) end
    end
    return parameters
end

--- Writes one overload. `statement` makes its work out of the expressions of the arguments, `self` first.
local function emitOverload(hasSelf, parameters, statement)
    functionCount = functionCount + 1
    local name = "overload" .. functionCount
    lengths[name] = #parameters
    local lines = { "// " .. cpp(_curr_code):match("[^\n]*"), ("void %s(bridge::Call& call) {"):format(name) }
    local conditions, arguments, outs, shape = {}, {}, {}, {}
    if hasSelf then parameters = { { type = scope.type .. "&" }, unpack(parameters) } end
    for index, parameter in ipairs(parameters) do
        local omitted = parameter.default and " | bridge::kOmitted" or ""
        shape[index] = ("bridge::exactLuaTypes<%s>()%s"):format(parameter.type, omitted)
    end
    table.insert(lines, ("    if (!call.mayFit<%s>()) return;"):format(table.concat(shape, ", ")))
    for index, parameter in ipairs(parameters) do
        local variable = "argument" .. index
        local condition = variable .. ".read(call)"
        table.insert(lines, ("    bridge::Argument<%s> %s;"):format(parameter.type, variable))
        if parameter.default and parameter.default ~= "nullptr" then
            table.insert(lines, ("    %s.value = %s;"):format(variable, parameter.default))
        end
        conditions[index] = parameter.default and "(call.skipOmitted() || " .. condition .. ")" or condition
        arguments[index] = variable .. ".get()"
        if parameter.name and parameter.type:find("[*&]$") and not parameter.type:find("^const ") then
            table.insert(outs, ("    bridge::giveIfOut(call, %s);\n"):format(variable))
        end
    end
    table.insert(conditions, "call.begin()")
    table.insert(lines, ("    if (!(%s)) return;"):format(table.concat(conditions, " && ")))
    table.insert(lines, ("    %s;\n%s}\n"):format(statement(arguments), table.concat(outs)))
    table.insert(code, table.concat(lines, "\n"))
    return name
end

--- Writes the body that a .pkg file gives a function; it takes `call` and `self` ahead of its own parameters.
local function emitBody(result, hasSelf, parameters, body)
    local name = "body" .. functionCount + 1
    local list = { "[[maybe_unused]] bridge::Call& call", hasSelf and "[[maybe_unused]] " .. scope.type .. "& self" or nil }
    for _, parameter in ipairs(parameters) do table.insert(list, parameter.type .. " " .. parameter.name) end
    table.insert(code, ("%s %s(%s) %s\n"):format(result, name, table.concat(list, ", "), cpp(body)))
    return name
end

local function addDelete(anyThread)
    if scope.members.delete then return end
    addOverload("delete", "Method", anyThread, emitOverload(true, {}, function() return "call.deleteSelf()" end))
end

local function addConstructor(parameters, anyThread)
    local overload = emitOverload(false, parameters, function(arguments)
        return ("bridge::construct<%s>(%s)"):format(scope.type, table.concat({ "call", unpack(arguments) }, ", "))
    end)
    addOverload("new", "Constructor", anyThread, overload)
    addOverload("new_local", "LocalConstructor", anyThread, overload)
    addDelete(anyThread)
end

local function parseFunctionHead(text)
    local head = {}
    text, head.isProperty = takeKeyword(text, "tolua_property")
    text, head.isOutside = takeKeyword(text, "tolua_outside")
    text, head.isStatic = takeKeyword(text, "static")
    local result, name = text:match("^(.-[%s*&>])([%w_:@]+)$")
    if not result then reject("a function needs a result type and a name") end
    head.result = trim(result)
    head.nativeName, head.scriptName = splitName(name)
    head.hasSelf = scope.type ~= nil and not head.isStatic
    return head
end

local function kindOf(head)
    if head.isProperty then return "Field" end
    if head.hasSelf then return head.scriptName:find("^__") and "Metamethod" or "Method" end
    return scope.name and "Static" or "Function"
end

local function callExpression(head, bodyName, arguments)
    local callee = head.nativeName
    if bodyName then
        callee = bodyName
        table.insert(arguments, 1, "call")
    elseif head.isOutside then
        if head.hasSelf then arguments[1] = "&" .. arguments[1] end
    elseif head.hasSelf then
        callee = table.remove(arguments, 1) .. "." .. callee
    else
        callee = qualified(callee)
    end
    return ("%s(%s)"):format(callee, table.concat(arguments, ", "))
end

local DIRECT_TYPES = { float = true, double = true }

--- Writes the overload that reads a method's plain numbers without the chooser, when its parameters are just that.
local function emitDirect(head, bodyName, parameters)
    if #parameters == 0 then return nil end
    local variables, declarations = {}, {}
    for index, parameter in ipairs(parameters) do
        if not DIRECT_TYPES[parameter.type] or parameter.default then return nil end
        variables[index] = "argument" .. index + 1
        declarations[index] = ("    %s %s = 0;"):format(parameter.type, variables[index])
    end
    local name = "direct" .. functionCount
    local form = head.result == "void" and "static_cast<void>(%s)" or "bridge::give(call, %s)"
    local arguments = { "(*self)", unpack(variables) }
    table.insert(code, table.concat({
        ("void %s(bridge::Call& call) {"):format(name),
        ("    %s* self = nullptr;"):format(scope.type),
        table.concat(declarations, "\n"),
        ("    if (!bridge::readDirectly(call, %s)) return;"):format(table.concat({ "self", unpack(variables) }, ", ")),
        ("    %s;\n}\n"):format(form:format(callExpression(head, bodyName, arguments))),
    }, "\n"))
    return { name = name, length = #parameters, of = "overload" .. functionCount }
end

function Function(declaration, parameterList)
    local text = takeKeyword(cpp(declaration), "explicit")
    if text:find("[;{}]") then reject("each declaration needs a line of its own") end
    local parameters, anyThread = parseParameters(parameterList), takeAnyThread()
    if text == scope.type then return addConstructor(parameters, anyThread) end
    if text:find("^~") then return addDelete(anyThread) end

    local head = parseFunctionHead(text)
    local body = _curr_code:match("^[^(]*%b()[^;{]*(%b{})")
    local bodyName = body and emitBody(head.result, head.hasSelf, parameters, body)
    addOverload(head.scriptName, kindOf(head), anyThread, emitOverload(head.hasSelf, parameters, function(arguments)
        local form = head.result == "void" and "static_cast<void>(%s)" or "bridge::give(call, %s)"
        return form:format(callExpression(head, bodyName, arguments))
    end))
    if kindOf(head) == "Method" then
        local member = scope.members[head.scriptName]
        member.directs = member.directs or {}
        table.insert(member.directs, emitDirect(head, bodyName, parameters))
    end
end

---------------------------------------------------------------------------------------------------- other declarations

function Variable(declaration)
    if not scope.type then reject("only classes have fields; list a constant in an enum") end
    local text, isReadOnly = takeKeyword(cpp(declaration), "tolua_readonly")
    local type, name = text:match("^(.-[%s*&>])([%w_@]+)$")
    local nativeName, scriptName = splitName(name)
    local anyThread = takeAnyThread()
    addOverload(scriptName, "Field", anyThread, emitOverload(true, {}, function(arguments)
        return ("bridge::giveField<%s>(call, %s.%s)"):format(scope.type, arguments[1], nativeName)
    end))
    if isReadOnly then return end
    addOverload(scriptName, "Field", anyThread, emitOverload(true, { { type = type } }, function(arguments)
        return ("%s.%s = %s"):format(arguments[1], nativeName, arguments[2])
    end))
end

function Class(name, bases, body)
    local nativeName, scriptName = splitName(name)
    local baseTypes = {}
    for index, base in ipairs(bases) do baseTypes[index] = trim(base) end
    parseScope({ name = scriptName, type = nativeName, bases = baseTypes }, body)
end

function Module(name, body)
    parseScope({ name = name }, body)
end

function Enumerate(enumName, body)
    for _, item in ipairs(splitList(body:sub(2, -2))) do
        local name, value = item:match("^(.-)%s*=%s*(.*)$")
        local nativeName, scriptName = splitName(name or item)
        addConstant(scriptName, value or qualified(enumName == "" and nativeName or enumName .. "::" .. nativeName))
    end
end

function Verbatim(text)
    table.insert(text:find("^%s*#%s*include") and includes or helpers, trim(text))
end

for name, advice in pairs {
    Namespace = "write '$using namespace NAME;'",
    Typedef = "write '$using NAME = TYPE;'",
    Define = "list the constant in an enum",
    Operator = "write a function named __add, __eq, __geti and so on, with a body",
    Array = "write functions that check the index",
    Code = "put Lua code in a script",
} do
    _G[name] = function() reject("not supported: " .. advice) end
end

function parser_hook(text)
    local rest = text:match("^%s*anythread%s+(.*)$")
    if rest then nextIsAnyThread = true end
    return rest
end

---------------------------------------------------------------------------------------------------------------- output

--- Writes a constant array and gives the initialiser of a span over it.
local function emitArray(type, name, items)
    if #items == 0 then return "{}" end
    table.insert(code, ("constexpr %s %s[] = {\n    %s};"):format(type, name, table.concat(items, ",\n    ")))
    return name
end

--- A member's direct overload, when it has one and no other overload can take as many arguments.
local function directOf(member)
    local direct = member.directs and #member.directs == 1 and member.directs[1]
    if not direct then return "nullptr" end
    for _, overload in ipairs(member) do
        if overload ~= direct.of and lengths[overload] >= direct.length then return "nullptr" end
    end
    return direct.name
end

local function emitScope(each, id)
    local members, bases = {}, {}
    for index, member in ipairs(each.members) do
        local overloads = emitArray("bridge::Overload", ("overloads%d_%d"):format(id, index), member)
        members[index] = ('{"%s", "%s", bridge::Member::%s, %s, %s, %s}'):format(
            member.name, (each.name and each.name .. "." or "") .. member.name, member.kind,
            tostring(member.anyThread == true), overloads, directOf(member))
    end
    for index, base in ipairs(each.bases) do bases[index] = ("&typeid(%s)"):format(base) end
    return ("{%s, %s, %s, %s, %s}"):format(
        each.name and '"' .. each.name .. '"' or "nullptr",
        each.type and ("bridge::nativeType<%s>()"):format(table.concat({ each.type, unpack(each.bases) }, ", ")) or "{}",
        emitArray("const std::type_info*", "bases" .. id, bases),
        emitArray("bridge::Member", "members" .. id, members),
        emitArray("bridge::Constant", "constants" .. id, each.constants))
end

local FILE = [[
// Generated from %s. Do not edit.
#include "engine/script/bridge/Binding.h"
%s

// A cast of a script's number to a narrower type is the bridge's to make: declare the parameter as it really is.
#pragma GCC diagnostic error "-Wfloat-conversion"

namespace {
namespace bridge = engine::script;
%s

%s
}  // namespace

namespace bindings {
extern const engine::script::Package %s;
const engine::script::Package %s{%s};
}  // namespace bindings
]]

function classPackage:register()
    local described = {}
    for id, each in ipairs(scopes) do described[id] = emitScope(each, id) end
    local all = emitArray("bridge::Scope", "scopes", described)
    write(FILE:format(flags.f, table.concat(includes, "\n"), table.concat(helpers, "\n"), table.concat(code, "\n"),
        self.name, self.name, all))
end

-- Left to itself, tolua++ exits with status 0 after an error, and the build would go on with the previous output.
local readPackage = Package
function Package(name, file)
    local isRead, result = pcall(readPackage, name, file)
    if isRead then return result end
    local reason = tostring(result):gsub("^.-#", "")
    io.stderr:write(("%s: error: %s\n    %s\n"):format(file, reason, trim(_curr_code or ""):match("[^\n]*")))
    os.exit(1)
end

function classPackage:preamble() end
function classPackage:supcode() end

scope = newScope {}
