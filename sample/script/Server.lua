-- The connection to the game server, whose messages sample/server/README.md lists.
local Server = {}

local GREETING, LOOK_AROUND = 0x80010001, 0x00060001
local SIGHTS = {"onArrival", "onDeparture", "onWalk"}

local hub = LWGameSimulator:sharedGameSimulator()
local port = tonumber(os.getenv("LW_SAMPLE_PORT") or "")
local listener = nil

function handleConnected_success() end

function handleConnected_failed()
    if listener then listener.onLost() end
end

GameApp = {onDisconnect = handleConnected_failed}

function global_AOIHandlerRecv(buffer)
    local event = listener and listener[SIGHTS[buffer:ReadUChar()]]
    local id, x, y = buffer:ReadUInt(), buffer:ReadUShort(), buffer:ReadUShort()
    if event then event(id, x, y, buffer:ReadRawData(buffer:ReadUChar())) end
end

local function onMessage(id, reader)
    if id ~= GREETING or not listener then return end
    local greeting, x, y = reader:ReadString(), reader:ReadUShort(), reader:ReadUShort()
    listener.onGreeting(greeting, x, y)
end

-- The listener has onGreeting(text, x, y), onLost(), and onArrival, onDeparture and onWalk(id, x, y, name).
-- False when no server was started with the client.
function Server.connect(newListener)
    if not port then return false end
    listener = newListener
    LWMessageFactory:getInstancePtr():registerLuaHandler(onMessage)
    hub:tcpConnect("127.0.0.1", port, true)
    return true
end

function Server.disconnect()
    listener = nil
    hub:tcpDisConnect()
end

function Server.lookAround()
    hub:sendTcpWithHandler(function(writer) writer:WriteUInt(LOOK_AROUND) end)
end

return Server
