/*
 * Moves the map layer to keep the hero in view, and loads the background slices around that view.
 * refresh() places the layer, calcViewRange() turns its position into a range of slices, and
 * update() stamps those slices, queues the ones whose picture is not cached and unloads the rest.
 * tickToLoad() takes one slice at a time from the queue, and loadCompelte() shows it.
 * setViewCenter() keeps the view origin and the layer position as negatives of each other, whereas
 * a slow motion puts its goal into the view as it starts.
 */
#include "world/map/LWTileMap.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "world/LWGameWorld.h"
#include "world/entity/LWStateEntity.h"

using namespace engine;

namespace {

/// Below everything: on a tall map the z-orders of actors are negative too.
constexpr int kMiniMapZOrder = std::numeric_limits<int>::min();
// One above the stretched picture, so that a loaded slice covers it.
constexpr int kSliceZOrder = kMiniMapZOrder + 1;

constexpr int kSlowMotionTag = 99;
constexpr float kSlowMotionSeconds = 0.5f;
constexpr int kLastSlicePass = 101;
/// In animation intervals.
constexpr double kLatestLoadingFrame = 1.2;

Point wholePixels(Point point) {
    return Cell::from(point).toPoint();
}

}  // namespace

LWTileMap::LWTileMap() : slowMotion_(makeRef<Glide>(kSlowMotionTag)) {
    setAnchorPoint({});
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void LWTileMap::reset() {
    unscheduleAll();
    schedule("tickToLoad", [this](float seconds) { tickToLoad(seconds); });
}

void LWTileMap::dispose() {
    unscheduleAll();
    stopSlowMotion();
    // This walks slices_, so it has to come before the clear.
    unloadSlices();
    slices_.clear();
    miniMap_ = nullptr;
    removeAllChildren();
}

void LWTileMap::setMapData(const LWMapData& map) {
    const Size window = Director::shared().getWinSize();
    config_.mapSize = Size(map.width, map.height);
    config_.update(window.width, window.height);
}

void LWTileMap::setMapId(int mapId) {
    if (std::exchange(mapId_, mapId) == mapId) return;
    stopSlowMotion();
    unloadSlices();
}

void LWTileMap::setSlicePrefix(const std::string& prefix) {
    if (std::exchange(slicePrefix_, prefix) != prefix) unloadSlices();
}

void LWTileMap::setMiniMapUrl(const std::string& path) {
    Texture* picture = TextureCache::shared().addImage(path);
    if (!picture) return;
    if (!miniMap_) {
        miniMap_ = Sprite::create();
        miniMap_->setAnchorPoint({});
        addChild(miniMap_, kMiniMapZOrder);
    }
    miniMap_->setWholeTexture(picture);
    // A picture 512 wide on a map 4096 wide gets a scale of 8. The size comes from setMapData(),
    // which therefore has to be called first.
    miniMap_->setScaleX(config_.mapSize.width / picture->getContentSize().width);
    miniMap_->setScaleY(config_.mapSize.height / picture->getContentSize().height);
    showMiniMap(true);
    setContentSize(config_.mapSize);
    stopSlowMotion();
    setViewCenter({});
}

void LWTileMap::showMiniMap(bool visible) {
    if (miniMap_) miniMap_->setVisible(visible);
}

void LWTileMap::refresh(Point point, bool immediate) {
    if (config_.fitsInView()) return;
    if (immediate) {
        stopSlowMotion();
        setViewCenter(-createMapCenter(point));
    } else {
        follow(wholePixels(point));
    }
    // calcViewRange() stands first so that range_ is brought up to date in the immediate case too.
    if (calcViewRange() || immediate) update();
}

void LWTileMap::follow(Point point) {
    if (const LWStateEntity* hero = LWGameWorld::shareGameWorld()->getHero()) {
        hero->isMoving() ? stopSlowMotion() : startSlowMotion();
    }
    const Point onScreen = point + getPosition();
    if (config_.deadZone.containsPoint(onScreen)) return;
    if (getActionByTag(kSlowMotionTag)) {
        // Placing the layer now would add to the slow motion, and carry the view past its goal and the map's edge.
        if (createMapCenter(point) == -config_.view.origin()) return;
        // The motion heads for another point, so it gives way to a direct placement.
        stopSlowMotion();
    }

    // The view moves just far enough to bring the point back to the dead zone's edge. In a window
    // 800 wide the centre is 400 and the slack 40: a point at 450 is 50 off, 40 of which are
    // allowed, so away from the map's edges the layer shifts by 10.
    const Point slack = wholePixels(config_.deadZone.size().center());
    const Point offCentre = onScreen - config_.viewCentre;
    const Point allowed(std::clamp(offCentre.x, -slack.x, slack.x), std::clamp(offCentre.y, -slack.y, slack.y));
    setViewCenter(-createMapCenter(point - allowed));
}

Point LWTileMap::createMapCenter(Point point) const {
    return config_.fitsInView() ? Point() : config_.layerPositionFor(wholePixels(point));
}

void LWTileMap::setViewCenter(Point origin) {
    setViewOrigin(origin);
    setPosition(-origin);
}

void LWTileMap::setViewOrigin(Point origin) {
    config_.view = {origin, config_.view.size()};
}

void LWTileMap::startSlowMotion() {
    const LWStateEntity* hero = LWGameWorld::shareGameWorld()->getHero();
    // The flag stays set after the motion has arrived, so a standing hero does not start another
    // one each tick.
    if (isInSlowMotion_ || !hero) return;
    const Point goal = createMapCenter(hero->getPosition());
    // Storing the goal at once lets follow() tell whether a running motion already heads for a
    // point.
    setViewOrigin(-goal);
    slowMotion_->start(*this, kSlowMotionSeconds, goal);
    isInSlowMotion_ = true;
}

void LWTileMap::stopSlowMotion() {
    stopAction(slowMotion_);
    isInSlowMotion_ = false;
}

bool LWTileMap::calcViewRange() {
    // The layer's real position counts here, because config_.view is ahead of it during a slow
    // motion.
    const SliceRange range = config_.slicesAt(getPosition());
    return std::exchange(range_, range) != range;
}

void LWTileMap::update() {
    if (mapId_ == 0) return;
    // Passes run from 1 to 101 and then begin at 1 again. An old stamp may match after the wrap,
    // but the pass that followed it has already unloaded that slice.
    pass_ = pass_ % kLastSlicePass + 1;
    for (int row = range_.firstRow; row <= range_.lastRow; ++row) {
        for (int column = range_.firstColumn; column <= range_.lastColumn; ++column) requestSlice(row, column);
    }
    // Queued slices are hidden, so the stretched picture has to fill their places.
    if (!pending_.empty()) showMiniMap(true);

    const auto isOutOfRange = [this](const LWSliceMap* slice) { return slice->getUpdateCount() != pass_; };
    for (const auto& [place, slice] : slices_) {
        if (isOutOfRange(slice)) slice->unload();
    }
    std::erase_if(pending_, isOutOfRange);
}

void LWTileMap::requestSlice(int row, int column) {
    RefPtr<LWSliceMap>& slice = slices_[{row, column}];
    if (!slice) {
        slice = LWSliceMap::create();
        // Rows count upwards from the map's lower edge: row 2, column 3 lies at (768, 512).
        slice->setPosition(Point(column, row) * MapConfig::kSliceSize);
        addChild(slice, kSliceZOrder);
    }
    slice->setUpdateCount(pass_);
    slice->setVisible(true);
    // A slice that is loading or loaded is not queued a second time.
    if (slice->getLoaderState() != ILoader::State::kUnloaded) return;

    // The path is built for each request, since the prefix may have changed while the slice was
    // kept for reuse.
    slice->setPath(slicePrefix_ + format("_%d_%d.jpg", row, column));
    if (slice->load()) return;
    slice->setLoaderState(ILoader::State::kLoading);
    slice->setVisible(false);
    pending_.push_back(slice);
}

void LWTileMap::tickToLoad(float seconds) {
    // With an animation interval of 1/60 s, a frame longer than 20 ms counts as late.
    const bool isLate = seconds > kLatestLoadingFrame * Director::shared().getAnimationInterval();
    if (isLate || pending_.empty() || inFlight_) return;
    inFlight_ = pending_.front();
    pending_.pop_front();
    TextureCache::shared().addImageAsync(inFlight_->getPath(), &flight_,
                                         [this](Texture* picture) { loadCompelte(picture); });
}

void LWTileMap::loadCompelte(Texture* picture) {
    // The exchange frees the slot for the next load and still holds the slice until show()
    // returns.
    std::exchange(inFlight_, nullptr)->show(picture);
    // When the last picture fails to load, the stretched one stays up behind the gap.
    if (picture && pending_.empty()) showMiniMap(false);
}

void LWTileMap::unloadSlices() {
    // Without this, a late picture would reach loadCompelte() when inFlight_ is null.
    flight_.expireWeakReferences();
    inFlight_ = nullptr;
    pending_.clear();
    // The empty range makes the next calcViewRange() report a change, so refresh() requests the
    // slices again.
    range_ = {};
    for (const auto& [place, slice] : slices_) slice->unload();
}

void LWTileMap::drawFindRect(int x, int y, int kind) {
    static constexpr std::array kPictures{"road.png", "run.png", "go.png"};
    // Another kind, or a picture that cannot be made into a sprite, adds nothing.
    Sprite* mark = kind >= 1 && kind <= std::ssize(kPictures) ? Sprite::create(kPictures[kind - 1]) : nullptr;
    if (!mark) return;
    mark->setAnchorPoint({});
    mark->setPosition(Point(x, y) * kCellSize);
    addChild(mark, kFrontZOrder);
}

void LWTileMap::ccTouchEnded(Touch* touch, Event* event) {
    Layer::ccTouchEnded(touch, event);
    // The reference keeps the hero alive while the click is handled.
    if (const RefPtr hero = LWGameWorld::shareGameWorld()->getHero()) hero->mapClick(touch, event);
}
