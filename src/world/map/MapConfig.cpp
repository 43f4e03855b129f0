/*
 * Converts between map pixels, layer positions and slice numbers. update() has to run after a
 * change of the view's size, because the centre and dead zone used by the camera are derived
 * there. Each axis is worked out separately by the same helpers.
 */
#include "world/map/MapConfig.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kViewCentreDrop = 30;
/// The view is this many dead zones wide and high.
constexpr float kDeadZonesInView = 10;
constexpr float kCharacterWidth = 80;
constexpr float kCharacterHeight = 130;

Point exactViewCentre(const Rect& view) {
    return {view.width / 2, view.height / 2 - kViewCentreDrop};
}

// A map of 2000 in a view of 800 has a spare of -1200, so positions stay within -1200 and 0. A map
// of 600 leaves 200 to spare and sits at 100.
float withinEdges(float position, float mapLength, float viewLength) {
    const float spare = viewLength - mapLength;
    return spare > 0 ? spare / 2 : std::clamp(position, spare, 0.0f);
}

// At position -300, with a map of 2048 and a view of 800, the first slice is 1 and the last is
// min(1 + 4, 8 - 1) = 5.
std::pair<int, int> slicesAlong(float layerPosition, float mapLength, float viewLength) {
    const auto slicesIn = [](float length) { return std::ceil(length / MapConfig::kSliceSize); };
    const float first = std::max(0.0f, std::floor(-layerPosition / MapConfig::kSliceSize));
    return {truncate(first), truncate(std::min(first + slicesIn(viewLength), slicesIn(mapLength) - 1))};
}

}  // namespace

void MapConfig::update(float viewWidth, float viewHeight) {
    view.width = viewWidth;
    view.height = viewHeight;
    viewCentre = {std::trunc(exactViewCentre(view).x), std::trunc(exactViewCentre(view).y)};
    const Size zone(std::ceil(viewWidth / kDeadZonesInView), std::ceil(viewHeight / kDeadZonesInView));
    deadZone = {viewCentre - zone.center(), zone};
}

bool MapConfig::inView(float x, float y, float width, float height) const {
    return view.intersectsRect({x, y, width == 0 ? kCharacterWidth : width, height == 0 ? kCharacterHeight : height});
}

Point MapConfig::viewPoint() const {
    // This keeps the fraction that viewCentre drops: 400.5 for a view 801 wide, not 400.
    return view.origin() + exactViewCentre(view);
}

Point MapConfig::layerPositionFor(Point pixel) const {
    const Point wanted = viewCentre - pixel;
    return {withinEdges(wanted.x, mapSize.width, view.width), withinEdges(wanted.y, mapSize.height, view.height)};
}

SliceRange MapConfig::slicesAt(Point layerPosition) const {
    const auto [firstColumn, lastColumn] = slicesAlong(layerPosition.x, mapSize.width, view.width);
    const auto [firstRow, lastRow] = slicesAlong(layerPosition.y, mapSize.height, view.height);
    return {firstColumn, lastColumn, firstRow, lastRow};
}
