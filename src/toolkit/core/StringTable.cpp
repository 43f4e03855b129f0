#include "toolkit/core/StringTable.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include "framework/lw/base/util/CountedAllocator.h"

namespace {

constexpr char kTableTag[] = "Strt";
constexpr uint32_t kCheckModulus = 887;
constexpr size_t kEntryOverhead = 16;

uint32_t djb2Hash(std::string_view text) {
    uint32_t hash = 5381;
    for (const char byte : text) hash = hash * 33 + static_cast<uint8_t>(byte);
    return hash;
}

uint32_t elfHash(std::string_view text) {
    uint32_t hash = 0;
    for (const char byte : text) {
        hash = (hash << 4) + static_cast<uint8_t>(byte);
        const uint32_t high = hash & 0xF0000000;
        hash = (hash ^ high >> 24) & ~high;
    }
    return hash;
}

}  // namespace

StrtTable* strt_init(uint32_t bucketCount) {
    auto* buckets =
        static_cast<StrtEntry**>(bucketCount ? cc_calloc(kTableTag, bucketCount, sizeof(StrtEntry*)) : nullptr);
    void* block = buckets ? cc_malloc(kTableTag, sizeof(StrtTable)) : nullptr;
    if (!block) {
        cc_free(kTableTag, buckets);
        return nullptr;
    }
    std::fill_n(buckets, bucketCount, nullptr);
    return new (block) StrtTable{buckets, bucketCount};
}

StrtEntry* strt_cache(StrtTable* table, const char* text) {
    if (!table || !text) return nullptr;
    const std::string_view wanted = text;
    const uint32_t bucket = djb2Hash(wanted) % table->bucketCount;
    const auto check = static_cast<uint16_t>(elfHash(wanted) % kCheckModulus);
    StrtEntry** link = &table->buckets[bucket];
    for (; *link; link = &(*link)->next) {
        if ((*link)->check == check && (*link)->text == wanted) return *link;
    }

    // The text lies right behind its entry.
    auto* block = static_cast<char*>(cc_malloc(kTableTag, sizeof(StrtEntry) + wanted.size() + 1));
    if (!block) return nullptr;
    std::memcpy(block + sizeof(StrtEntry), text, wanted.size() + 1);
    ++table->stringCount;
    table->bytesUsed += wanted.size() + 1 + kEntryOverhead;
    return *link = new (block) StrtEntry{block + sizeof(StrtEntry), bucket, check};
}

void strt_destroy(StrtTable* table) {
    if (!table) return;
    for (uint32_t bucket = 0; bucket < table->bucketCount; ++bucket) {
        while (StrtEntry* entry = table->buckets[bucket]) {
            table->buckets[bucket] = entry->next;
            cc_free(kTableTag, entry);
        }
    }
    cc_free(kTableTag, table->buckets);
    cc_free(kTableTag, table);
}
