#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace eng {

/// Alignment bits; none is left and top.
struct Flag {
    static constexpr uint32_t kHCenter = 1, kRight = 2, kVCenter = 4, kBottom = 8, kVReverse = 0x10, kHReverse = 0x20;

    /// The bits whose names occur anywhere in the text.
    static constexpr uint32_t GetFlagFromName(std::string_view text) {
        constexpr std::pair<std::string_view, uint32_t> kNames[] = {{"RIGHT", kRight},        {"BOTTOM", kBottom},
                                                                    {"V_CENTER", kVCenter},   {"H_CENTER", kHCenter},
                                                                    {"V_REVERSE", kVReverse}, {"H_REVERSE", kHReverse}};
        uint32_t flags = 0;
        for (const auto& [name, bit] : kNames) {
            if (text.find(name) != text.npos) flags |= bit;
        }
        return flags;
    }
};

}  // namespace eng
