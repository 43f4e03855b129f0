-- What the pages have in common.
local Pages = {}

-- The layout of the current scene.
function Pages.current()
    return widget_manager_root():get("gui_root")
end

function Pages.picture(name, sizeGrid)
    return ImageTexture:createWithFrameName("ui/" .. name .. ".png", sizeGrid or "")
end

-- Connects buttons by name: Pages.onClicks(page, {ok = function() ... end}).
function Pages.onClicks(page, handlers)
    for name, handler in pairs(handlers) do
        page:get(name):touchClick(function() handler() end)
    end
end

-- Shows a line in the current page's "status" label, and in the log.
function Pages.say(text)
    print("sample: " .. text)
    Pages.current():get("status"):setText(text)
end

-- Opens a layout with a "close" button over the scene, in place of the one that is open.
function Pages.openDialog(name)
    local top = WidgetManager:sharedMgr():getRootLayer(3)
    top:clearWidgets()
    local dialog = MornWidget:create(name, "script/layout/pages/" .. name .. ".xml")
    dialog:setPosition(Director:shared():getWinSize():center())
    top:addWidget(dialog)
    Pages.onClicks(dialog, {close = function() dialog:removeFromParentWidget() end})
    return dialog
end

return Pages
