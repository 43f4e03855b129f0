/*
 * Turns a zlib-compressed map grid into LWMapData: inflate, read six header numbers, skip the
 * reserved bytes, then copy one byte per cell. The integer and string readers work on a shared
 * cursor, so the order of calls is the order of the data.
 */
#include "world/grid/CMapUtil.h"

#include <zlib.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/lw/base/package/Compression.h"

using namespace engine;

namespace {

constexpr size_t kReservedHeaderBytes = 42;

}  // namespace

std::unique_ptr<LWMapData> CMapUtil::readMapFile(std::string_view path) {
    const std::optional<Bytes> file = FileUtils::shared().read(path);
    std::unique_ptr<LWMapData> map = file ? parseMapFile(*file) : nullptr;
    if (!map) {
        log("Cannot load the map grid %s: it is %s", std::string(path).c_str(),
            file ? "damaged or too large" : "missing");
    }
    return map;
}

std::unique_ptr<LWMapData> CMapUtil::parseMapFile(ByteSpan file) {
    // Bounded by what the file could inflate to at best, so a small file does not claim the full
    // 6,553,600 bytes.
    auto size = static_cast<uLongf>(std::min<uint64_t>(kLargestInflatedSize, file.size() * zp::kBestDeflateRatio));
    // Left uninitialised, so that a small map touches few pages.
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
    if (uncompress(buffer.get(), &size, file.data(), file.size()) != Z_OK) return nullptr;

    // uncompress has replaced size with the number of bytes it wrote, so the cursor stops before
    // the uninitialised rest.
    ByteCursor data({buffer.get(), size});
    auto map = std::make_unique<LWMapData>();
    for (int* field : {&map->valueA, &map->valueB, &map->cols, &map->rows, &map->width, &map->height}) {
        *field = static_cast<int>(getIntegerEx(data, sizeof(uint16_t)));
    }
    data.skip(kReservedHeaderBytes);
    // Widened before multiplying: 65535 columns by 65535 rows would overflow an int. Bytes after
    // the last cell are ignored.
    const ByteSpan cells = data.take(static_cast<size_t>(map->cols) * map->rows);
    if (!data.ok()) return nullptr;
    map->cells.assign(cells.begin(), cells.end());
    return map;
}

// The bytes 01 02 give 258 here and 513 in getInteger.
uint32_t CMapUtil::getIntegerEx(ByteCursor& data, size_t byteCount) {
    uint32_t value = 0;
    for (const uint8_t byte : data.take(byteCount)) value = value << 8 | byte;
    return value;
}

uint32_t CMapUtil::getInteger(ByteCursor& data, size_t byteCount) {
    const ByteSpan bytes = data.take(byteCount);
    uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

std::string CMapUtil::getStringEx(ByteCursor& data) {
    return std::string(data.takeText(getIntegerEx(data, sizeof(uint32_t))));
}
