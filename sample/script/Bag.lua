-- Eight cells. Hold an item, then drag it: equal items merge and different ones swap.
local Pages = require "script.Pages"

local Bag = {}

local CELLS = 8
local PICTURES = {"potion", "gem", "coin"}

-- Item id and count, by cell. It outlasts the dialog.
local contents = {[1] = {1, 3}, [2] = {2, 1}, [3] = {1, 2}, [6] = {3, 25}}

-- What `create` makes here is held twice by the script.
local function letGo(object)
    object:release()
    object:release()
end

local function createItem(itemId, count)
    local picture = ImageBox:create("item", Pages.picture(PICTURES[itemId]))
    picture:touchHold(function() picture:setScale(1.2) end)
    picture:touchDrag(function(_, touch)
        picture:getParentWidget():toTopZOrder()
        picture:setPosition(picture:getParent():convertTouchToNodeSpace(touch))
    end)
    local function settle()
        picture:setScale(1)
        picture:makeMeCenter()
    end
    picture:touchEnd(settle)
    picture:touchCancel(settle)

    local text = TextBox:create("count", count, true)
    text:setFontSize(18)
    return LWGridItem:create(itemId, text, picture)
end

local function remember(bag)
    local summary = {}
    for id = 1, CELLS do
        local item = bag:getGrid(id):getItem()
        contents[id] = item and {item:getItemId(), item:getItemCount()}
        summary[id] = item and PICTURES[item:getItemId()] .. " " .. item:getItemCount() or "-"
    end
    print("sample: the bag holds " .. table.concat(summary, ", "))
end

function Bag.open()
    local dialog = Pages.openDialog("BagView")
    local bag = LWBag:create("bag")
    dialog:get("cells"):registerDestroy(function() letGo(bag) end)

    for id = 1, CELLS do
        local cell = LWGrid:create(id, dialog:get("cell" .. id))
        cell:getImage():touchDrop(function(_, dropped)
            bag:moveItem(dropped:getUIData():getInt("bagid"), id)
            remember(bag)
        end)
        bag:addGrid(cell)
        letGo(cell)
        if contents[id] then
            local item = createItem(unpack(contents[id]))
            cell:addItem(item)
            letGo(item)
        end
    end
end

return Bag
