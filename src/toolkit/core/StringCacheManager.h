#pragma once

#include <memory>

#include "toolkit/core/CCGUIObjectZeroInit.h"
#include "toolkit/core/StringTable.h"

namespace CCGUI {

/// Interns the names of widgets, so that searching a tree compares addresses.
class StringCacheManager : public CCGUISingleton<StringCacheManager> {
public:
    /// The same key for equal texts; null for null.
    const StrtEntry* cacheString(const char* text) { return strt_cache(table_.get(), text); }

private:
    static constexpr uint32_t kBuckets = 30600;

    std::unique_ptr<StrtTable, decltype(&strt_destroy)> table_{strt_init(kBuckets), strt_destroy};
};

}  // namespace CCGUI
