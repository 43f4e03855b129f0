#include "fuzz/Target.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "framework/lw/base/util/RandomAccessFile.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

/// libFuzzer passes over options with two dashes.
constexpr std::string_view kTargetOption = "--target=";

struct TargetFunctions {
    void (*run)(engine::ByteSpan) = nullptr;
    Seeds (*makeSeeds)() = nullptr;
};

auto& allTargets() {
    return engine::immortal<std::map<std::string_view, TargetFunctions>>();
}

TargetFunctions chosenTarget;

TargetFunctions targetNamedIn(std::span<char*> arguments) {
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with(kTargetOption)) continue;
        const auto found = allTargets().find(argument.substr(kTargetOption.size()));
        if (found != allTargets().end()) return found->second;
    }
    std::fputs("usage: fuzzer --target=NAME [libFuzzer options] [CORPUS | INPUT...]\ntargets:", stderr);
    for (const auto& target : allTargets()) std::fprintf(stderr, " %s", target.first.data());
    std::fputs("\n", stderr);
    std::exit(2);
}

/// The folder lasts until the program ends.
char* writeSeeds(const Seeds& seeds) {
    static const test::TempDir folder;
    static std::string path = folder.path();
    for (size_t index = 0; index < seeds.size(); ++index) folder.write(std::to_string(index), seeds[index]);
    return path.data();
}

}  // namespace

Target::Target(const char* name, void (*run)(engine::ByteSpan), Seeds (*makeSeeds)()) {
    allTargets()[name] = {run, makeSeeds};
}

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

const std::string& scratchFile(engine::ByteSpan content) {
    static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("scratch", 0));
    require(RandomAccessFile::save(path, content), "the scratch file can be written");
    return path;
}

}  // namespace fuzz

/// Picks the target, and adds its seeds as a last corpus unless single inputs are to be replayed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    fuzz::chosenTarget = fuzz::targetNamedIn(arguments);
    engine::setLogSink([](std::string_view) {});
    if (*argc > 1 && std::filesystem::is_regular_file(arguments.back())) return 0;

    arguments.insert(arguments.end(), {fuzz::writeSeeds(fuzz::chosenTarget.makeSeeds()), nullptr});
    *argv = arguments.data();
    ++*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::chosenTarget.run({data, size});
    return 0;
}
