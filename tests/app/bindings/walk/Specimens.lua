-- Live objects of the classes for which `create` with sensible arguments gives none, or too bare a one. Each maker gets
-- `make(className)` and `plain()`, which is what `create` gives.
local Specimens = {}

local function world() return LWGameWorld:shareGameWorld() end
local function gameScene()
    SceneManager:sharedSceneMgr():switchScene(eGameScene)
    return SceneManager:sharedSceneMgr():getCurScene()
end

for name, maker in pairs(NativeSpecimens) do
    if type(maker) == "function" and name ~= "__call" then Specimens[name] = function() return maker() end end
end

function Specimens.Point() return Point(20, 10) end
function Specimens.Size() return Size(120, 90) end
function Specimens.Rect() return Rect(0, 0, 20, 10) end
function Specimens.Color4B() return Color4B(9, 99, 199, 255) end
function Specimens.Texture() return TextureCache:shared():addImage("picture.png") end
function Specimens.Sprite() return Sprite:create("picture.png") end
function Specimens.ImageTexture() return ImageTexture:createWithFrameName("frame", "2,2,2,2") end
function Specimens.ImageBox(make) return ImageBox:create("a", make "ImageTexture") end
function Specimens.SkinBox(make) return SkinBox:create("a", make "ImageTexture", CCGUI_SKIN_TYPE_BUTTON) end
-- A class to scripts, but passed as its numbers.
function Specimens.CCGUIScrollViewStyle() return math.random(-1, 3) end
function Specimens.ActionInterval(make) return make "MoveBy" end
Specimens.Action, Specimens.FiniteTimeAction = Specimens.ActionInterval, Specimens.ActionInterval
function Specimens.IPlayer(make) return make "LWActionPlayer" end
function Specimens.CCValue() return CCValue:make() end
function Specimens.UIData(make) return make("LWEventParameter") end
function Specimens.PropertyDictionary(make) return make("GameObject"):getPropertyDictionary() end
function Specimens.GameObject() return CObjectManager:GetInstance():CreateGameObject() end
function Specimens.CObjectManager() return CObjectManager:GetInstance() end
function Specimens.CComponentSystem() return CComponentSystem:GetInstance() end
function Specimens.LWMessageFactory() return LWMessageFactory:getInstancePtr() end
function Specimens.VoiceManager() return VoiceManager:getManager() end
function Specimens.ShareManager() return ShareManager:getManager() end
function Specimens.LaunchDelegate() return Application:shared() end
function Specimens.LWGameClient() return client end
function Specimens.LWGamePresenter() return LWGameSimulator:sharedGameSimulator():getGamePresenter() end
function Specimens.ThreadChannel() return HelperThread:sharedManager():openChannel(TCT_DEFAULT, "a") end
function Specimens.HttpClientRequest(make) return make("CCLuaHttpRequest"):getReq() end
function Specimens.CCHTTPRequest() return CCHTTPRequest:createWithUrlLua(function() end, "http://127.0.0.1:1/") end
function Specimens.BinaryReader() return LWConfigManager:shareConfigManager():LoginConfigReader("map.grid") end
function Specimens.iStream(make) return make("BinaryWriter"):GetStream() end
function Specimens.LWAnimationFrame(make) return make("LWActionPlayer"):getFrame(0) end
Specimens.BaseScene = gameScene

function Specimens.LWGameSimulator(_, plain)
    local hub = plain()
    if not hub:isTcpConnect() then hub:tcpConnect("127.0.0.1", serverPort, false) end
    hub:tick()
    return hub
end

function Specimens.LWGameWorld(make)
    if world():getMapId() ~= 1 or not world():getHero() then
        gameScene()
        world():setLoadPath("slice", "map.grid", "picture.png")
        world():sceneChange(1, 5, 5)
        world():setHero(world():addActor(1, make "LWStateEntity", 5, 5))
    end
    return world()
end
function Specimens.LWTileMap(make) return make("LWGameWorld"):getMap() end

function Specimens.TabControl()
    local tabs = MornWidget:create("a", "layout.xml"):get("tabs")
    tabs:getParentWidget():delinkWidget(tabs)
    return tabs
end

--- Gives the plain object something to work on.
local function furnish(names, fill)
    for name in names:gmatch("%S+") do
        Specimens[name] = function(make, plain)
            local object = plain()
            fill(object, make)
            return object
        end
    end
end

local function thrice(action)
    return function(object, make)
        object:setContentSize(Size(120, 90))
        for index = 0, 2 do action(object, make, index) end
    end
end

furnish("Node Layer", function(node, make) node:addChild(make "Sprite", 0, 2) end)
furnish("Widget Window", function(widget) widget:addWidget(Widget:create("a", Point(), Size(9, 9))) end)
furnish("Animation", function(animation, make) animation:addSpriteFrame(make "SpriteFrame") end)
furnish("Button", function(button, make) button:setSkinBox(make "ImageTexture") end)
furnish("ScrollView", function(view) view:setCanvas(Widget:create("a", Point(), Size(300, 300))) end)
furnish("ItemBox", thrice(function(box) box:addItem(Widget:create("a", Point(), Size(60, 60))) end))
furnish("ListBox ComboBox", thrice(function(box) box:addItem("a") end))
furnish("GridBox", thrice(function(box) box:addGrids(2) end))
furnish("RichTextBox", function(box) box:setText("a a") end)
furnish("MultiListBox", thrice(function(box, _, index) box:setItem("a", index, 0) end))
furnish("TreeControl", function(tree)
    local root = TreeControlNode:create("a", tree)
    tree:setRootNode(root)
    root:addNode(TreeControlNode:create("b", tree))
    root:expand()
end)
furnish("TreeControlNode", function(node) node:addNode(TreeControlNode:create("b", node:getTree())) end)
furnish("LWDirPlayer LWActionPlayer", function(player)
    player:setPart("clothes")
    player:setResourcesFolder("actors/")
    player:setDelayLoad(false)
    player:setInView(true)
    player:setName("a")
    player:setAction("S")
    player:load()
end)
furnish("LWGroupPlayer", function(group, make) group:addPartPlayer(make "LWActionPlayer") end)
furnish("LWBaseEntity LWTouchEntity LWMoveEntity LWStateEntity", function(entity, make)
    entity:setPlayer(make "LWGroupPlayer")
end)
furnish("vector_int_ vector_uint32_", function(list) list:push_back(0x50005) end)
furnish("LWGrid", function(cell, make) cell:addItem(make "LWGridItem") end)
furnish("LWBag", function(bag, make) bag:addGrid(make "LWGrid") end)

return Specimens
