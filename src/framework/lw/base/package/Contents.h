#pragma once

#include "framework/lw/base/package/IPackage.h"

namespace zp {

/// Reads a freshly opened file into a buffer of its size. False when it is damaged or not completely written.
bool readWhole(IReadFile& file, uint8_t* buffer);
std::optional<engine::Bytes> readWhole(const IPackage& package, std::string_view name);

/// Whether the path holds a valid package of which every file reads back whole.
bool readsBackWhole(const std::string& path);

/// The path below a resource root of a stored name.
std::string_view withoutResourcePrefix(std::string_view name);

/// Whether a stored name, appended to a folder, names something inside it.
bool staysInsideFolder(std::string_view name);

}  // namespace zp
