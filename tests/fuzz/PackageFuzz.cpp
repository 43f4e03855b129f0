#include <map>

#include "framework/lw/base/package/Compression.h"
#include "framework/lw/base/package/Contents.h"
#include "fuzz/Target.h"
#include "support/Packages.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

/// Whether the file reads whole; its second half, read by itself, must then be the same.
bool readStoredFile(const zp::IPackage& package, const std::string& name) {
    const std::optional<engine::Bytes> whole = zp::readWhole(package, name);
    const std::unique_ptr<zp::IReadFile> file = package.openFile(name);
    if (!file) return false;
    file->seek(file->size() / 2);
    engine::Bytes part(std::min(file->size() - file->tell(), zp::kMinChunkSize));
    const uint32_t count = file->read(part.data(), static_cast<uint32_t>(part.size()));
    require(!whole || (count == part.size() && std::equal(part.begin(), part.end(), whole->begin() + file->size() / 2)),
            "a part of a file is what the whole has there");
    return whole.has_value();
}

void editPackage(const std::string& path) {
    zp::PackagePtr package = zp::open(path, 0);
    // A new entry gets as much user data as the header asks for.
    if (!package || package->getFileUserDataSize() > zp::kMinChunkSize) return;
    if (const auto first = package->getFileInfo(0)) package->removeFile(first->name);
    const bool added = package->createFile("added", 3, 3) != nullptr;
    package.reset();
    package = zp::open(path);
    require(package && (!added || package->hasFile("added")), "a changed package opens with its changes");
}

void runPackage(engine::ByteSpan input) {
    const std::string& path = scratchFile(input);
    const zp::PackagePtr package = zp::open(path);
    if (!package) return;
    bool allWhole = true;
    for (uint32_t index = 0; const auto info = package->getFileInfo(index); ++index) {
        zp::staysInsideFolder(zp::withoutResourcePrefix(info->name));
        if (!(info->flags & zp::kFileDeleted)) allWhole &= readStoredFile(*package, info->name);
    }
    require(zp::readsBackWhole(path) == allWhole, "the check of an update agrees with reading it");
    editPackage(path);
}

/// Its tables are not compressed, so that mutations reach their fields and do not end at zlib's checksum.
std::string packageWithPlainTables(const std::map<std::string, std::string>& files) {
    std::string data, entries, names;
    for (const auto& [name, content] : files) {
        zp::FileEntry entry{.offset = zp::kHeaderSize + data.size(), .nameHash = zp::hashName(name)};
        entry.flags = zp::kFileCompressed;
        const engine::Bytes stored = zp::writeCompressFile(engine::asBytes(content), zp::kMinChunkSize, entry.flags);
        entry.size = content.size();
        entry.packedSize = entry.availableSize = stored.size();
        data += engine::asText(stored);
        entries.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        names += name + '\n';
    }
    zp::PackageHeader header{.entriesOffset = zp::kHeaderSize + data.size(), .chunkSize = zp::kMinChunkSize};
    header.fileCount = files.size();
    header.namesOffset = header.entriesOffset + entries.size();
    header.entriesStoredSize = entries.size();
    header.namesSize = header.namesStoredSize = names.size();
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + data + entries + names;
}

Seeds packageSeeds() {
    const std::map<std::string, std::string> files = {{"empty", ""},
                                                      {"plain", "hello"},
                                                      {"ui/one chunk", std::string(300, 'a')},
                                                      {"ui/chunks", std::string(2 * zp::kMinChunkSize, 'b') + "tail"}};
    const test::TempDir folder;
    return {packageWithPlainTables(files), test::readFile(test::writePackage(folder.path("p.zpk"), files))};
}

const Target kPackageTarget("Package", runPackage, packageSeeds);

}  // namespace
}  // namespace fuzz
