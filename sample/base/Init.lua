-- Runs at every start of the client: a title, and a marker that goes where the screen is touched.
local director = Director:shared()
local screen = director:getWinSize()
local scene = Node:create()

local function addText(text, fontSize, y)
    local label = Label:create(text, "WRYH.ttf", fontSize)
    label:setPosition(screen.width / 2, y)
    scene:addChild(label)
end

local ground = GradientLayer:create(Color4B(24, 40, 72, 255), Color4B(40, 96, 88, 255))
scene:addChild(ground)
addText("你好，世界", 64, screen.height * 0.75)
addText("Touch anywhere", 28, screen.height * 0.2)

local marker = DrawNode:create()
marker:drawRect(Rect(-30, -30, 60, 60), Color4F(1, 0.75, 0.25, 1))
marker:setPosition(screen.width / 2, screen.height / 2)
marker:runAction(RepeatForever:create(RotateBy:create(4, 360)))
scene:addChild(marker)

local MOVE_TAG = 1
ground:setTouchHandler(function(_, touch)
    local move = MoveTo:create(0.3, touch:getLocation())
    move:setTag(MOVE_TAG)
    marker:stopActionByTag(MOVE_TAG)
    marker:runAction(move)
    return true
end)
ground:setTouchEnabled(true)

local hub = LWGameSimulator:sharedGameSimulator()
hub:getPresenterScene():addChild(scene)

-- The messages are those of sample/server/README.md.
local GREETING = 0x80010001
LWMessageFactory:getInstancePtr():registerLuaHandler(function(id, reader)
    if id ~= GREETING then return end
    local greeting = reader:ReadString()
    print("server: " .. greeting)
    addText(greeting, 28, screen.height * 0.3)
end)

function handleConnected_success() end
function handleConnected_failed() print("the server does not answer") end
function global_AOIHandlerRecv() end
GameApp = {}
function GameApp.onDisconnect(code) print("disconnected with code " .. code) end

local port = tonumber(os.getenv("LW_SAMPLE_PORT") or "")
if port then
    hub:enableTcpCommService()
    hub:tcpConnect("127.0.0.1", port, true)
end

-- The client calls this when it stops, also for a restart.
EventSystem = {}
function EventSystem.close()
    if not tolua.isnull(scene) then scene:removeFromParent() end
end
