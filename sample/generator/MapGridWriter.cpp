/*
 * Makes map grids, blank or drawn from text, and packs them into zlib-compressed bytes. A drawn
 * map starts as an open one of the same size and has its cells overwritten. For writing, the
 * header and the cells are joined first and compressed as one block.
 */
#include "generator/MapGridWriter.h"

#include <zlib.h>

#include <stdexcept>

#include "world/grid/Cell.h"

namespace generator {
namespace {

constexpr size_t kMapHeaderSize = 54;

int8_t cellDrawnAs(char symbol) {
    if (symbol == '#') return LWMapData::kNoStanding | LWMapData::kNoAttacking;
    return symbol == '~' ? LWMapData::kSeeThrough : 0;
}

std::string deflated(const std::string& content) {
    // The worst-case size, which compress replaces with the real one; hence the second resize.
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    const auto* source = reinterpret_cast<const Bytef*>(content.data());
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, source, content.size()) != Z_OK) {
        throw std::runtime_error("cannot compress the map grid");
    }
    packed.resize(size);
    return packed;
}

}  // namespace

LWMapData openMap(int cols, int rows) {
    return {.width = cols * kCellSize,
            .height = rows * kCellSize,
            .cols = cols,
            .rows = rows,
            .cells = std::vector<int8_t>(static_cast<size_t>(cols) * rows)};
}

LWMapData drawnMap(const std::vector<std::string>& rows) {
    LWMapData map = openMap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int y = 0; y < map.rows; ++y) {
        // Map row 0 is the lowest, so the text is read from its end: of 3 rows, y 0 takes rows[2].
        // A row shorter than the first makes at() throw.
        for (int x = 0; x < map.cols; ++x) map.cells[map.indexOf(x, y)] = cellDrawnAs(rows[map.rows - 1 - y].at(x));
    }
    return map;
}

std::string writeMapGrid(const LWMapData& map) {
    std::string content;
    for (const int field : {map.valueA, map.valueB, map.cols, map.rows, map.width, map.height}) {
        // High byte first, low 16 bits only: 960 becomes 03 C0.
        content += {static_cast<char>(field >> 8), static_cast<char>(field)};
    }
    // The six fields fill 12 bytes, and this adds zeros up to the header's 54.
    content.resize(kMapHeaderSize);
    content.append(map.cells.begin(), map.cells.end());
    return deflated(content);
}

}  // namespace generator
