-- The meadow: the hero walks to where the player taps, and villagers come, stroll and go as the server says.
local Bag = require "script.Bag"
local Gallery = require "script.Gallery"
local Pages = require "script.Pages"
local Server = require "script.Server"

local World = {}

local MAP_ID, HERO_ID = 1, 1
local START_X, START_Y = 10, 10
local RECONNECT_SECONDS, LOOK_AROUND_SECONDS = 1, 3

local world = LWGameWorld:shareGameWorld()

local function addActor(id, x, y, name, parts)
    local figure = LWGroupPlayer:create()
    for part, look in pairs(parts) do
        local player = LWActionPlayer:create()
        player:setPart(part)
        player:setResourcesFolder("actors/")
        player:setName(look)
        figure:addPartPlayer(player)
    end

    local label = CCLabelSDL:create(name, "WRYH.ttf", 16)
    label:enableStroke(ccc3(16, 23, 42), 0, 1.5)
    label:setPosition(0, 84)

    local actor = LWStateEntity:create()
    actor:setPlayer(figure)
    actor:addChild(label, 4)
    actor:refreshAction()
    return world:addActor(id, actor, x, y)
end

local function markCell(x, y)
    local marker = Sprite:createWithSpriteFrame(Pages.picture("marker"):getSpriteFrame())
    local vanish = CallFunc:create(function() world:removeSprite(marker) end)
    marker:runAction(Sequence:create({ScaleTo:create(0.4, 0.2), vanish}))
    world:addSprite(marker, x, y, true, true)
end

local function addHero(name)
    local hero = addActor(HERO_ID, START_X, START_Y, name, {clothes = "tunic", hair = "auburn"})
    hero:setSendToSever(true)
    hero:registerMapClickHandler(function(_, x, y)
        markCell(x, y)
        hero:moveTo(x, y)
    end)
    hero:registerAfterUpdatePosHandler(function()
        local cell = hero:getGridPos()
        Pages.current():get("place"):setText(string.format("草原 Meadow  %d, %d", cell.x, cell.y))
    end)
    world:setHero(hero)
end

local listener = {}

function listener.onGreeting(text, x, y)
    world:clearAllActor(false)
    world:getHero():clearPath()
    world:getHero():updatePos(x, y, true, true)
    world:sceneChange(MAP_ID, x, y)
    Pages.say(text)
end

function listener.onLost()
    Pages.say("The server is gone; trying again…")
    Pages.current():schedule("reconnect", function() Server.connect(listener) end, RECONNECT_SECONDS, 1)
end

function listener.onArrival(id, x, y, name)
    addActor(id, x, y, name, {clothes = "robe", hair = "silver"}):setMoveSpeed(55)
end

function listener.onDeparture(id)
    world:removeActor(id)
end

function listener.onWalk(id, x, y)
    local villager = world:getActor(id)
    if not villager then return end
    villager:setCanCorrectStep(false)
    villager:moveTo(x, y)
end

function World.enter(heroName, onLeave)
    SceneManager:sharedSceneMgr():switchScene(eGameScene)
    world:setLoadPath("maps/meadow", "maps/meadow.grid", "maps/meadow.jpg")
    world:sceneChange(MAP_ID, START_X, START_Y)
    addHero(heroName)
    LWAudioEngine:shareAudioEngine():playMusic("release/sound/meadow.wav", true)

    local page = Pages.current()
    page:schedule("look around", Server.lookAround, LOOK_AROUND_SECONDS)
    Pages.onClicks(page, {
        bag = Bag.open,
        gallery = Gallery.open,
        leave = function()
            Server.disconnect()
            onLeave()
        end,
    })
    if not Server.connect(listener) then Pages.say("No server is running: you walk alone") end
end

return World
