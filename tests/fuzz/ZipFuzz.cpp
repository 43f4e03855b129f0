#include <zip.h>

#include "engine/io/ZipReader.h"
#include "fuzz/Target.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

constexpr std::pair<const char*, int> kZipEntries[] = {{"assets/stored", 0}, {"assets/deflated", Z_DEFLATED}};

void runZip(engine::ByteSpan input) {
    const auto reader = engine::ZipReader::open(scratchFile(input), "assets/");
    if (!reader) return;
    for (const auto& [name, method] : kZipEntries) {
        const std::optional<uint64_t> size = reader->openEntry(name);
        const std::optional<engine::Bytes> content = reader->readEntry(name);
        require(!content || content->size() == size, "an entry has the size that it announces");
    }
}

std::string zipSeed(bool zip64) {
    const std::string& path = scratchFile();
    const std::string content(40, 'z');
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, method] : kZipEntries) {
        zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_BEST_SPEED, zip64);
        zipWriteInFileInZip(zip, content.data(), content.size());
    }
    zipClose(zip, nullptr);
    return test::readFile(path);
}

const Target kZipTarget("Zip", runZip, [] { return Seeds{zipSeed(false), zipSeed(true)}; });

}  // namespace
}  // namespace fuzz
