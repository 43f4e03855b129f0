#pragma once

#include <string>
#include <vector>

#include "engine/core/Bytes.h"

namespace fuzz {

using Seeds = std::vector<std::string>;

/// A global of this type offers a target. `<name>Fuzz.cpp` holds the one called `name`.
struct Target {
    /// `run` is given each input; `makeSeeds` makes the sound files that the search starts from.
    Target(const char* name, void (*run)(engine::ByteSpan), Seeds (*makeSeeds)());
};

/// Makes a finding of the input when a parser has broken its promise.
void require(bool holds, const char* promise);

/// The path of a file in memory that now holds these bytes, for readers that want a path. It is always the same file.
const std::string& scratchFile(engine::ByteSpan content = {});

}  // namespace fuzz
