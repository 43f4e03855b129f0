#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace test {

/// Builds a package at the path, which it returns. Each file is stored as "Resources/" + its name.
std::string writePackage(const std::string& path, const std::map<std::string, std::string>& files, int32_t version = 0);

/// Bytes that do not compress; the same for the same seed.
std::string noise(size_t size, unsigned seed = 1);

}  // namespace test
