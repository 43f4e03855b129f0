#pragma once

#include "engine/core/Geometry.h"

/// Slices by column and row, both ends included.
struct SliceRange {
    bool operator==(const SliceRange&) const = default;

    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

/// The geometry of the view onto a map. Sizes are pixels, and a layer position is where the map's lower left corner
/// lies on the screen.
struct MapConfig {
    static constexpr int kSliceSize = 256;

    /// Works out the rest from the map's size and the view's.
    void update(float viewWidth, float viewHeight);

    /// Whether a box on the map meets the view. A width or height of 0 stands for a character's.
    bool inView(float x, float y, float width, float height) const;
    bool fitsInView() const { return mapSize.width <= view.width && mapSize.height <= view.height; }
    /// The map pixel that the camera looks at.
    engine::Point viewPoint() const;

    /// The layer position that brings a map pixel as near to the view's centre as the map's edges allow. Along an
    /// axis where the map is smaller than the view, the map is centred.
    engine::Point layerPositionFor(engine::Point pixel) const;
    /// The slices that the view shows, and up to one more column and row.
    SliceRange slicesAt(engine::Point layerPosition) const;

    engine::Size mapSize = {};
    /// On the map.
    engine::Rect view = {};
    /// On the screen: where the camera keeps the hero, a little below the middle, and how far he may stray from there.
    engine::Point viewCentre = {};
    engine::Rect deadZone = {};
};
