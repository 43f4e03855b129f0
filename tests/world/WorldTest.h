#pragma once

#include "support/ToolkitTest.h"
#include "support/Worlds.h"
#include "world/LWGameWorld.h"
#include "world/map/LWTileMap.h"

namespace test {

/// A shown world on a free map of 3000 x 2010 pixels. Lua has `world`, `actor(id, x, y)` for a state entity with red
/// clothes and green hair, `hero(x, y)`, and `at(entity)` for a cell as "x,y".
class WorldTest : public ToolkitTest, protected ShownWorld {
protected:
    WorldTest() {
        writeFigure(writable(), "clothes", kRed, 1);
        writeFigure(writable(), "hair", kGreen, 2);
        enter(generator::openMap(100, 67));
        set("folder", writable().path());
        run(R"(
            world = LWGameWorld:shareGameWorld()
            function figure()
                local group = LWGroupPlayer:create()
                for _, name in ipairs({"clothes", "hair"}) do
                    local part = LWActionPlayer:create()
                    part:setPart(name) part:setResourcesFolder(folder) part:setName(name)
                    group:addPartPlayer(part)
                end
                return group
            end
            function actor(id, x, y)
                local entity = LWStateEntity:create()
                entity:setPlayer(figure())
                entity:refreshAction()
                return world:addActor(id, entity, x, y)
            end
            function hero(x, y)
                world:setHero(actor(1, x, y))
                world:getHero():setCanCorrectStep(false)
                world:sceneChange(world:getMapId(), x, y)
                return world:getHero()
            end
            function xy(point) return point.x .. "," .. point.y end
            function at(entity) return xy(entity:getGridPos()) end
        )");
    }

    void enter(const LWMapData& grid, int id = 1) { enterMap(writable(), grid, id); }
    static LWGameWorld& world() { return *LWGameWorld::shareGameWorld(); }
    static LWTileMap& map() { return *world().getMap(); }
};

}  // namespace test
