/*
 * Reads bytes as a layout and demands either a tree with a root or a stated problem, starting from
 * a handwritten text and the sample layouts.
 */
#include <algorithm>
#include <filesystem>

#include "fuzz/Target.h"
#include "support/TempDir.h"
#include "toolkit/layout/MornReader.h"

namespace fuzz {
namespace {

void runLayout(engine::ByteSpan input) {
    std::string problem;
    const auto tree = CCGUI::readMornTree(std::string(engine::asText(input)), problem);
    require(tree ? tree->root != nullptr : !problem.empty(), "a layout has a root, or a reason why not");
}

Seeds layoutSeeds() {
    Seeds seeds = {"<?xml version='1.0'?><!DOCTYPE a [<!-- b -->]><Dialog name='&lt;&#x4E2D;'><![CDATA[c]]></Dialog>"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LW_SOURCE_DIR "/sample/script/layout")) {
        if (entry.is_regular_file()) seeds.push_back(test::readFile(entry.path()));
    }
    // A directory is listed in no fixed order; sorting gives the same seeds in the same order on
    // each run.
    std::ranges::sort(seeds);
    return seeds;
}

const Target kLayoutTarget("Layout", runLayout, layoutSeeds);

}  // namespace
}  // namespace fuzz
