#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace engine {

/// The engine's file reader. Safe to use from any thread.
class FileUtils {
public:
    static FileUtils& shared();

    /// The whole file, or nothing when it cannot be read. It logs nothing: the caller knows what the file was for.
    std::optional<Bytes> read(std::string_view path) const;
    bool exists(std::string_view path) const;

    /// An absolute path as it is; any other below the resource root.
    std::string fullPath(std::string_view path) const;
};

}  // namespace engine
