#pragma once

#include <optional>
#include <string>

#include "engine/core/Bytes.h"

namespace engine {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<Bytes> readDiskFile(const std::string& path);
bool isDiskFile(const std::string& path);

/// Writes beside the file and renames, so that a crash or a full disk leaves either the old content or the new.
/// The folder must exist.
[[nodiscard]] bool writeFileAtomically(const std::string& path, ByteSpan content);

}  // namespace engine
