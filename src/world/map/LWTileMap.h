#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "world/grid/LWMapData.h"
#include "world/map/Glide.h"
#include "world/map/LWSliceMap.h"
#include "world/map/MapConfig.h"

/// The layer that shows a map and carries the world's actors, so that moving it moves the camera. It loads the slices
/// around the view, one at a time, over a stretched picture of the whole map, and hands taps to the hero.
class LWTileMap : public engine::Layer {
public:
    static constexpr int kTouchPriority = 10000;
    /// In front of every actor that has taken its place by row.
    static constexpr int kFrontZOrder = 999;

    LWTileMap();

    /// Starts loading slices; for a scene that has added the layer.
    void reset();
    /// Stops loading, and removes every child.
    void dispose();

    // The map. Another id or prefix unloads every slice, and no slice is loaded while the id is 0.

    void setMapData(const LWMapData& map);
    void setMapId(int mapId);
    /// A slice's file is the prefix followed by "_<row>_<column>.jpg".
    void setSlicePrefix(const std::string& prefix);
    /// Loads the picture of the whole map at once. When there is one, the layer goes to (0, 0).
    void setMiniMapUrl(const std::string& path);
    void showMiniMap(bool visible);
    const MapConfig& getConfig() const { return config_; }

    // The camera. Points are map pixels.

    /// Keeps the point in view: at the centre when `immediate`, and else within the dead zone, with a slow motion to
    /// the centre while the hero stands. A map that fits in the view neither scrolls nor loads slices.
    void refresh(engine::Point point, bool immediate);
    /// The layer's position that centres the point.
    engine::Point createMapCenter(engine::Point point) const;
    /// Puts the view's lower left corner there.
    void setViewCenter(engine::Point origin);
    /// Runs once, until it has been stopped.
    void startSlowMotion();
    void stopSlowMotion();

    // Slices

    /// True when the range has changed.
    bool calcViewRange();
    /// Asks for the slices in range, and unloads the rest.
    void update();
    using Layer::update;
    /// Starts the next load, unless one is under way or the frame was late.
    void tickToLoad(float seconds);

    /// Marks a cell for debugging, with "road.png" (kind 1), "run.png" (2) or "go.png" (3).
    void drawFindRect(int x, int y, int kind);

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void follow(engine::Point point);
    void setViewOrigin(engine::Point origin);
    void requestSlice(int row, int column);
    void loadCompelte(engine::Texture* picture);
    void unloadSlices();

    MapConfig config_;
    int mapId_ = 0;
    std::string slicePrefix_;
    engine::RefPtr<engine::Sprite> miniMap_;

    SliceRange range_;
    int pass_ = 0;
    /// By row and column. They stay for reuse once they are unloaded.
    std::map<std::pair<int, int>, engine::RefPtr<LWSliceMap>> slices_;
    std::deque<engine::RefPtr<LWSliceMap>> pending_;
    engine::RefPtr<LWSliceMap> inFlight_;
    /// Owns the callback of the load in flight; expiring it drops the picture when it arrives.
    engine::Trackable flight_;

    const engine::RefPtr<Glide> slowMotion_;
    bool isInSlowMotion_ = false;
};
