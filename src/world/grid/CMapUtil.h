#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ByteCursor.h"
#include "world/grid/LWMapData.h"

/// Reads map grid files; docs/formats.md describes them. Safe to use from any thread.
class CMapUtil {
public:
    static constexpr size_t kLargestInflatedSize = 0x640000;

    /// Through the engine's file reader. Null, with a log line, when the file is missing or `parseMapFile` refuses it.
    static std::unique_ptr<LWMapData> readMapFile(std::string_view path);
    /// Null when the bytes do not inflate, inflate to too much, or hold fewer cells than their header says.
    static std::unique_ptr<LWMapData> parseMapFile(engine::ByteSpan file);

    /// An unsigned number of up to four bytes: big-endian, and little-endian.
    static uint32_t getIntegerEx(engine::ByteCursor& data, size_t byteCount);
    static uint32_t getInteger(engine::ByteCursor& data, size_t byteCount);
    /// A text behind a big-endian length of four bytes.
    static std::string getStringEx(engine::ByteCursor& data);
};
