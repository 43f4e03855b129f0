#pragma once

#include "framework/lw/base/package/IPackage.h"

namespace zp {

/// Reads a file into the memory that `allocate` gives for its size. False when it is missing, damaged or not completely
/// written, or when there is no memory for it.
bool readWhole(const IPackage& package, std::string_view name, const std::function<uint8_t*(size_t)>& allocate);
std::optional<engine::Bytes> readWhole(const IPackage& package, std::string_view name);

/// Whether the path holds a valid package of which every file reads back whole. No file is held in memory.
bool readsBackWhole(const std::string& path);

/// The path below a resource root of a stored name.
std::string_view withoutResourcePrefix(std::string_view name);

/// Whether a stored name, appended to a folder, names something inside it.
bool staysInsideFolder(std::string_view name);

}  // namespace zp
