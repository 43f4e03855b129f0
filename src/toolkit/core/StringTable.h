#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/lw/base/util/Export.h"

/// One interned text. Its address stands for the text for as long as the table lives.
struct StrtEntry {
    const char* text = nullptr;
    uint32_t bucket = 0;
    /// A second hash, compared before the text.
    uint16_t check = 0;
    StrtEntry* next = nullptr;
};

struct StrtTable {
    StrtEntry** buckets = nullptr;
    uint32_t bucketCount = 0;
    size_t stringCount = 0;
    /// The texts with their terminators, and 16 for each entry.
    size_t bytesUsed = 0;
};

/// Null without buckets or memory.
LW_EXPORT StrtTable* strt_init(uint32_t bucketCount);
/// The text's entry, added when it is new. Null for a null argument or without memory.
LW_EXPORT StrtEntry* strt_cache(StrtTable* table, const char* text);
LW_EXPORT void strt_destroy(StrtTable* table);
