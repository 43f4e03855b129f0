#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Canvas.h"

namespace art {

/// Packs pictures into one, row by row.
class Sheet {
public:
    Sheet(int width, int height) : image_(Canvas(width, height).image()) {}

    /// Returns where the picture went.
    Rect add(const engine::Image& picture) {
        if (x_ + picture.width + kGap > image_.width) {
            x_ = kGap;
            y_ += std::exchange(rowHeight_, 0) + kGap;
        }
        if (y_ + picture.height > image_.height) throw std::runtime_error("a sheet is full");
        image_.paste(picture, x_, y_);
        rowHeight_ = std::max(rowHeight_, picture.height);
        const auto left = static_cast<float>(std::exchange(x_, x_ + picture.width + kGap));
        return {left, static_cast<float>(y_), static_cast<float>(picture.width), static_cast<float>(picture.height)};
    }

    const engine::Image& image() const { return image_; }

private:
    /// Keeps filtering from reaching into a neighbour.
    static constexpr int kGap = 2;

    engine::Image image_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
};

}  // namespace art
