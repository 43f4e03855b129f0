#pragma once

#include <cstddef>

#include "framework/lw/base/util/Export.h"

// Every function takes a tag that names its caller and changes nothing. All are safe to use from any thread.

/// Counted blocks are aligned for any type, and go back through `cc_free` or `cc_realloc` only.
/// A refused request gives null, and leaves the count and the old block as they were.
LW_EXPORT void* cc_malloc(const char* tag, size_t size);
LW_EXPORT void* cc_realloc(const char* tag, void* block, size_t size);
/// Does not clear the block.
LW_EXPORT void* cc_calloc(const char* tag, size_t count, size_t size);
LW_EXPORT void cc_free(const char* tag, void* block);
/// The report hook; it reports nothing.
LW_EXPORT void cc_mdump(const char* tag);

/// The system heap, uncounted.
LW_EXPORT void* cc_cmalloc(const char* tag, size_t size);
LW_EXPORT void* cc_crealloc(const char* tag, void* block, size_t size);
LW_EXPORT void* cc_ccalloc(const char* tag, size_t count, size_t size);
LW_EXPORT void cc_cfree(const char* tag, void* block);

/// The sum of the sizes of the counted blocks alive.
size_t countedBytes();
