-- A dialog with three tabs that shows the widgets at work.
local Pages = require "script.Pages"

local Gallery = {}

local FONT, PALE = "WRYH.ttf", ccc3(201, 195, 230)
local PICTURES = {"potion", "gem", "coin"}

local function centered(widget, parent)
    parent:addWidget(widget)
    widget:makeMeCenter()
    return widget
end

local function icon(index)
    return ImageBox:create("icon", Pages.picture(PICTURES[index % #PICTURES + 1]))
end

local function setUpControls(page, echo)
    local bar = page:get("bar")
    bar:setProgress(0.25)
    page:get("fill"):touchClick(function()
        bar:setProgress(bar:getProgress() % 1 + 0.25)
        echo(string.format("The bar is at %d%%", bar:getProgress() * 100))
    end)
    page:get("check"):touchClick(function(box) echo(box:isSelected() and "Checked" or "Not checked") end)
    page:get("easy"):setSelected(true)

    local coolDown = centered(CCoolDown:create("ui/shade.png"), page:get("potion"))
    page:get("potion"):touchClick(function() coolDown:startCD(2) end)

    local picker = NumberPicker:create("picker", 2)
    picker:setContentSize(Size(110, 90))
    picker:setNumberChangedHandler(function(_, number) echo("The wheels show " .. number) end)
    centered(picker, page:get("wheels"))

    local stick = JoyStick:create("joystick")
    stick:setStickButtonSkin(Pages.picture("knob"))
    stick:setBackgroundImage(Pages.picture("pad"))
    stick:setActive(true)
    stick:touchHandler(function(direction) echo("The stick points in direction " .. direction) end)
    centered(stick, page:get("stick"))
end

local function setUpText(page, echo)
    local rich = page:get("rich")
    rich:appendText("Rich text wraps, and mixes colours with ", FONT, 18, PALE)
    rich:appendLink("links", FONT, 18, ccc3(120, 200, 255), function() echo("The link was tapped") end)
    rich:appendText(", 汉字 and moving pictures ", FONT, 18, ccc3(123, 220, 123))
    rich:appendImageGIF(ImageGIF:create("spark", "ui/spark.gif"))

    page:get("line"):registerEnter(function() echo("You typed " .. page:get("line"):getText()) end)
    page:get("area"):setBackImage(Pages.picture("field", "10,10,10,10"))
    page:get("area"):setTextHolder("Several lines")
end

local function setUpLists(page, echo)
    local list, grid, strip = page:get("list"), page:get("grid"), page:get("strip")
    list:setItemHeight(32)
    for row = 1, 30 do
        list:addItem("Row " .. row):touchClick(function(item) echo(item:getText() .. " was tapped") end)
    end
    list:setItemFontColor(PALE)
    list:moveToTop()

    grid:addGrids(30)
    for index = 0, 29 do centered(icon(index), grid:getItem(index)) end
    grid:setPageIndexChangedHandle(function(_, index) echo("Page " .. index + 1) end)

    for index = 1, 12 do
        local card = ImageBox:create("card", Pages.picture("panel", "18,18,18,18"))
        card:setContentSize(Size(104, 92))
        centered(icon(index), card)
        strip:addItem(card)
    end
    strip:updateLayout()
end

local TABS = {{"Controls", setUpControls}, {"Text", setUpText}, {"Lists", setUpLists}}

function Gallery.open()
    local dialog = Pages.openDialog("GalleryView")
    local function echo(text)
        dialog:get("echo"):setText(text)
        print("sample: " .. text)
    end
    for index, tab in ipairs(TABS) do
        local name, setUp = unpack(tab)
        local page = MornWidget:create(name, "script/layout/gallery/" .. name .. ".xml")
        setUp(centered(page, dialog:get("tabs"):getTabContents(index - 1)), echo)
    end
end

return Gallery
