#include <zlib.h>

#include "fuzz/Target.h"
#include "generator/MapGridWriter.h"
#include "world/grid/CMapUtil.h"
#include "world/grid/RouteSearch.h"

namespace fuzz {
namespace {

constexpr uint8_t kZlibStart = 0x78;

/// Inputs are compressed here, so that mutations reach the header and the cells and do not end at zlib's checksum.
engine::Bytes asGridFile(engine::ByteSpan input) {
    if (input.empty() || input[0] == kZlibStart) return {input.begin(), input.end()};
    engine::Bytes file(compressBound(input.size()));
    uLongf size = file.size();
    compress2(file.data(), &size, input.data(), input.size(), Z_NO_COMPRESSION);
    file.resize(size);
    return file;
}

void runMapGrid(engine::ByteSpan input) {
    const std::unique_ptr<LWMapData> map = CMapUtil::parseMapFile(asGridFile(input));
    if (!map) return;
    const WalkGrid grid(*map);
    const std::vector<int32_t> zones = grid.zones();
    const std::optional<Cell> start = grid.nearestStandable({0, 0});
    const std::optional<Cell> end = grid.nearestStandable({map->valueA, map->valueB});
    if (!start || !end || start == end) return;

    std::vector<PackedCell> route;
    searchRoute(grid, *start, *end, 0, route);
    const int32_t zone = zones[map->indexOf(start->x, start->y)];
    const bool areConnected = zone != 0 && zone == zones[map->indexOf(end->x, end->y)];
    require(areConnected == !route.empty(), "there is a route between the cells of one zone, and no other");
}

Seeds mapGridSeeds() {
    LWMapData map = generator::drawnMap({"..#...#.", ".~#.#.##", "....#..."});
    map.valueA = 5;
    const std::string file = generator::writeMapGrid(map);
    engine::Bytes inflated(CMapUtil::kLargestInflatedSize);
    uLongf size = inflated.size();
    uncompress(inflated.data(), &size, engine::asBytes(file).data(), file.size());
    return {file, std::string(engine::asText(inflated).substr(0, size))};
}

const Target kMapGridTarget("MapGrid", runMapGrid, mapGridSeeds);

}  // namespace
}  // namespace fuzz
