-- The script interface as the .pkg files declare it. Lua's own tables lack the parameters.
local Interface = {
    -- By name: {name, bases, members}. The globals are the class "_G".
    classes = {},
    -- Every overload: {class, name, file, parameters, isStatic, isField}. A parameter: {type, name}.
    members = {},
}

local function parseParameters(list)
    local parameters = {}
    for text in list:sub(2, -2):gsub("%b()", ""):gmatch("[^,]+") do
        local type, name = text:gsub("=.*", ""):gsub("const ", ""):match("^%s*(.-)%s*([%w_]+)%s*$")
        table.insert(parameters, {type = type:gsub("&", ""), name = name})
    end
    return parameters
end

local function addMember(class, file, declaration, hasInstances)
    local head, list = declaration:match("^([^(]*)(%b())")
    local type, name = (head or declaration):match("([%w_:]*)%s-([%w_]+)%s*$")
    if not name then return end
    local member = {class = class, name = name, file = file}
    member.isField = not head or head:find("tolua_property") ~= nil
    member.parameters = list and parseParameters(list) or {{type = type, name = name}}
    member.isStatic = not hasInstances or declaration:find("%f[%w]static ") ~= nil or name == class.name
    local function add(each)
        table.insert(class.members, each)
        table.insert(Interface.members, each)
    end
    if name ~= class.name then return add(member) end
    for _, constructor in ipairs {"new_local", "new"} do add(setmetatable({name = constructor}, {__index = member})) end
    add {class = class, name = "delete", file = file, parameters = {}}
end

local function addScope(name, file, body, hasInstances)
    local class = Interface.classes[name] or {name = name, bases = {}, members = {}, file = file}
    class.hasInstances = hasInstances
    Interface.classes[name] = class
    for declaration in body:gsub("(%b())%s*%b{}", "%1;"):gmatch("[^;]+") do
        addMember(class, file, declaration, hasInstances)
    end
    return class
end

for _, file in ipairs(bindingFiles) do
    local input = assert(io.open(file))
    local text = input:read("*a"):gsub("//[^\n]*", ""):gsub("%${.-%$}", ""):gsub("%$[^\n]*", "")
    input:close()
    text = text:gsub("%f[%w_]enum%s[^{]*%b{}", "")
    for _, keyword in ipairs {"class", "module"} do
        text = text:gsub("%f[%w_]" .. keyword .. "%s([^{:]*)([^{]*)(%b{})", function(names, bases, body)
            local class = addScope(names:match("([%w_]+)%s*$"), file, body:sub(2, -2), keyword == "class")
            for base in bases:gmatch("public ([%w_]+)") do table.insert(class.bases, base) end
            return ""
        end)
    end
    addScope("_G", file, text:gsub("anythread", ""), false)
end

-- The classes in the order of their names, each with `methods`, the inherited ones included, and `kinds`: itself and
-- those derived from it.
Interface.sorted = {}
for _, class in pairs(Interface.classes) do
    class.methods, class.kinds = {}, {class}
    table.insert(Interface.sorted, class)
end
table.sort(Interface.sorted, function(a, b) return a.name < b.name end)

local function inherit(class, ancestor)
    if ancestor ~= class then table.insert(ancestor.kinds, class) end
    for _, member in ipairs(ancestor.members) do
        if not member.isStatic then table.insert(class.methods, member) end
    end
    for _, base in ipairs(ancestor.bases) do inherit(class, Interface.classes[base]) end
end
for _, class in ipairs(Interface.sorted) do inherit(class, class) end

--- The functions that scripts find in the class's table, and that the reading above has missed.
function Interface.missedIn(class)
    local known, missed = {}, {}
    for _, list in ipairs {class.members, class.methods} do
        for _, member in ipairs(list) do known[member.name] = true end
    end
    for name, value in pairs(_G[class.name]) do
        if type(value) == "function" and not known[name] and name ~= "__call" then table.insert(missed, name) end
    end
    return missed
end

return Interface
