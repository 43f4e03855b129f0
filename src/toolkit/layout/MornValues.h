#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/TextAlignment.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/text/CCGUIStringHelper.h"

/// What the texts of a layout's attributes stand for.
namespace CCGUI::morn {

/// Cut at commas, without empty items.
inline std::vector<std::string> list(const std::string& text) {
    std::vector<std::string> items;
    CCGUIStringHelper::split(text.c_str(), ",", items);
    return items;
}

/// "0xRRGGBB", with or without the "0x"; black when it cannot be read.
inline engine::Color3B color(const std::string& text) {
    return CCGUIUtil::int2color3(static_cast<uint32_t>(std::strtoull(text.c_str(), nullptr, 16)));
}

/// "width,height", or one number for both; fractions are dropped.
inline engine::Size size(const std::string& text, engine::Size whenEmpty) {
    const std::vector<std::string> items = list(text);
    if (items.empty()) return whenEmpty;
    const auto whole = [](const std::string& item) {
        return static_cast<float>(std::strtol(item.c_str(), nullptr, 10));
    };
    return {whole(items[0]), whole(items[items.size() > 1 ? 1 : 0])};
}

struct TitleColors {
    engine::Color3B normal;
    engine::Color3B down;
};

/// "down,normal", or one colour for both.
inline TitleColors titleColors(const std::string& text) {
    const std::vector<std::string> items = list(text);
    if (items.empty()) return {color("0xffe7ac"), color("0xffcf28")};
    return {color(items[items.size() == 2 ? 1 : 0]), color(items[0])};
}

inline engine::TextAlignment alignment(const std::string& word) {
    if (word == "center") return engine::kTextAlignmentCenter;
    return word == "right" ? engine::kTextAlignmentRight : engine::kTextAlignmentLeft;
}

inline engine::VerticalTextAlignment verticalAlignment(const std::string& word) {
    if (word == "center") return engine::kVerticalTextAlignmentCenter;
    return word == "bottom" ? engine::kVerticalTextAlignmentBottom : engine::kVerticalTextAlignmentTop;
}

inline float fontSize(float size) {
    return size == 0 ? kDefaultFontSize : size;
}

inline uint8_t opacity(float alpha) {
    return static_cast<uint8_t>(engine::truncate(alpha * 255));
}

}  // namespace CCGUI::morn
