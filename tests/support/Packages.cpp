/*
 * Writes small packages for tests by way of a temporary folder, and makes repeatable filler bytes.
 */
#include "support/Packages.h"

#include <random>
#include <stdexcept>

#include "framework/lw/base/package/IPackage.h"
#include "support/TempDir.h"

namespace test {

std::string writePackage(const std::string& path, const std::map<std::string, std::string>& files, int32_t version) {
    // Declared before the package, so the folder is deleted after the package object has gone.
    const TempDir sources;
    const zp::PackagePtr package = zp::create(path);
    bool written = package != nullptr;
    for (const auto& [name, content] : files) {
        // Once `written` is false the && chain skips further calls, which also keeps a null
        // package from being dereferenced.
        written = written && package->addFile(std::string(zp::kResourcePrefix) + name, sources.write("file", content),
                                              content.size(), zp::kFileCompressed);
    }
    if (!written || !package->setReserved(zp::kContentVersionWord, version)) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // The standard fixes the sequence of mt19937 for a seed; the cast keeps the low byte of each
    // draw.
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

}  // namespace test
