// Reading from resource packages, and finding files in them.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/lw/base/package/Compression.h"
#include "framework/lw/base/package/IPackage.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "support/Allocations.h"
#include "support/Figures.h"
#include "support/Packages.h"
#include "support/TempDir.h"

namespace {

/// Among 200,000 files a look-up waits for memory, and how long depends on what the machine's other programs do.
constexpr int kTurnsOfLookUps = 27;

std::string scriptLikeText(size_t size) {
    // The fixed seed keeps the content, and so how well it compresses, the same from run to run.
    std::mt19937 random(1);
    std::string text;
    while (text.size() < size)
        text += engine::format("item[%u] = {price = %u}\n", unsigned(random() % 5000), unsigned(random() % 900));
    // The last item usually runs past the size, so the text is cut to it exactly.
    return text.substr(0, size);
}

void measureWholeRead(const test::TempDir& dir, size_t size) {
    const std::string content = scriptLikeText(size);
    zpk_open("read", 1, test::writePackage(dir.path("read.zpk"), {{"file", content}}).c_str());
    const auto readWhole = [] {
        unsigned char* buffer = nullptr;
        size_t length = 0;
        // Each read hands over a new buffer, which the caller has to free with delete[]. That
        // allocation is part of the time, while the bare side reuses one output buffer.
        if (!zpk_rb("file", &buffer, &length)) std::abort();
        delete[] buffer;
    };

    std::vector<engine::Bytes> chunks;
    // Packs the content in pieces of the package's default chunk size, so that zlib gets
    // comparable work on both sides. The last piece may be shorter.
    for (size_t start = 0; start < size; start += zp::kDefaultChunkSize) {
        chunks.push_back(zp::packBlock(engine::asBytes(content.substr(start, zp::kDefaultChunkSize))));
    }
    engine::Bytes output(size);
    const auto inflate = [&] {
        size_t done = 0;
        for (const engine::Bytes& chunk : chunks) {
            // uncompress takes the room left in the output through this variable and puts the
            // number of bytes written in its place, which moves the next chunk's start.
            uLongf length = size - done;
            if (uncompress(&output[done], &length, chunk.data(), chunk.size()) != Z_OK) std::abort();
            done += length;
        }
    };
    const auto [throughRegistry, bare] = bench::bestSeconds(readWhole, inflate);
    zpk_reset();
    bench::reportAtLeast(engine::format("zpk_rb of %zu KiB: speed against bare zlib", size / 1024),
                         bare / throughRegistry, 0.9);
}

/// Seconds for each look-up, when every file of the package is looked up once in random order, and for each `find`
/// of the same names, in the same order, in a `std::unordered_map`.
std::pair<double, double> secondsPerLookUp(const test::TempDir& dir, unsigned fileCount) {
    // The longest path made below has 25 characters and a terminating zero, so it fits.
    constexpr size_t kPathSize = 32;
    std::vector<std::array<char, kPathSize>> paths(fileCount);
    const std::string file = dir.path("many.zpk");
    std::unordered_map<std::string, unsigned> baseline;
    {
        // The inner block lets go of the package before zpk_open reads the same file.
        const zp::PackagePtr package = zp::create(file);
        for (unsigned i = 0; i < fileCount; ++i) {
            // The remainders keep the number of digits fixed: file 1234 becomes
            // ui/set234/icon_001234.png. The names stay distinct up to a million files.
            std::snprintf(paths[i].data(), kPathSize, "ui/set%03u/icon_%06u.png", i % 500, i % 1000000);
            package->createFile(std::string(zp::kResourcePrefix) + paths[i].data(), 0, 0);
            baseline.emplace(paths[i].data(), i);
        }
    }
    std::ranges::shuffle(paths, std::mt19937(1));
    std::vector<std::string> names;
    // Built after the shuffle, to keep both sides in the same order, and as strings, so that find
    // need not construct one within the timing.
    for (const auto& path : paths) names.emplace_back(path.data());
    zpk_open("many", 1, file.c_str());
    const auto lookUpAll = [&] {
        for (const auto& path : paths) {
            if (!zpk_file_existed(path.data())) std::abort();
        }
    };
    const auto findAll = [&] {
        for (const std::string& name : names) {
            if (baseline.find(name) == baseline.end()) std::abort();
        }
    };
    const auto [seconds, baselineSeconds] = bench::bestSeconds(lookUpAll, findAll, kTurnsOfLookUps);
    // Allocations are counted over one pass of their own after the timing. The difference is taken
    // before the report's text is formatted, because that may allocate too.
    const size_t before = bench::allocationCount();
    lookUpAll();
    const size_t allocations = bench::allocationCount() - before;
    bench::reportAtMost(engine::format("allocations in %u look-ups", fileCount), allocations, 0);
    bench::report(engine::format("look-up among %u entries", fileCount), seconds / fileCount * 1e9, "ns");
    bench::reportAtMost(engine::format("look-up among %u entries, against std::unordered_map::find", fileCount),
                        seconds / baselineSeconds, 1);
    // Closes this package, so that the next call opens its own under the same name.
    zpk_reset();
    return {seconds / fileCount, baselineSeconds / fileCount};
}

}  // namespace

int main() {
    engine::setLogSink([](std::string_view) {});
    const test::TempDir dir;
    // The sizes are 16 KiB and 4 MiB.
    for (const size_t size : {16 << 10, 4 << 20}) measureWholeRead(dir, size);
    const double few = secondsPerLookUp(dir, 2000).first;
    bench::reportAtMost("look-up among 200,000 entries against 2,000", secondsPerLookUp(dir, 200000).first / few, 2);
}
