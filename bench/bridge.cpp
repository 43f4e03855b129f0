// What the script bridge adds to a call, beside a plain C function that checks as little as keeps a script safe.

#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "support/Figures.h"
#include "support/LuaFixture.h"

namespace bindings {
void openBenchSupport(engine::LuaStack& stack);
}

using namespace engine;

namespace {

constexpr int kCallsPerRound = 10000;

class BridgeBench : test::LuaFixture {
public:
    BridgeBench() {
        bindings::openBenchSupport(lua());
        run("bench.addHandWrittenSetPosition()");
        set("node", Node::create());
        run(format(R"(
            node:retain()
            function bound() for i = 1, %d do node:setPosition(i, i) end end
            function handWritten() for i = 1, %d do node:handWrittenSetPosition(i, i) end end
            function plainHandWritten() for i = 1, %d do node:plainHandWrittenSetPosition(i, i) end end
            local setPosition, handWrittenSetPosition = node.setPosition, node.handWrittenSetPosition
            function boundAlone() for i = 1, %d do setPosition(node, i, i) end end
            function handWrittenAlone() for i = 1, %d do handWrittenSetPosition(node, i, i) end end)",
                   kCallsPerRound, kCallsPerRound, kCallsPerRound, kCallsPerRound, kCallsPerRound));
    }

    void settingPositions() {
        const auto [bound, handWritten] = bench::bestSeconds(calling("bound"), calling("handWritten"));
        bench::report("node:setPosition(x, y) from Lua", bound / kCallsPerRound * 1e9, "ns");
        bench::report("the same, hand-written", handWritten / kCallsPerRound * 1e9, "ns");
        bench::reportAtMost("node:setPosition(x, y), against a hand-written C function", bound / handWritten, 1.25,
                            "x");
        const auto [boundAlone, handWrittenAlone] =
            bench::bestSeconds(calling("boundAlone"), calling("handWrittenAlone"));
        bench::report("the same, without looking the method up", boundAlone / handWrittenAlone, "x");
        bench::report("bound, without looking the method up", boundAlone / kCallsPerRound * 1e9, "ns");
        bench::report("hand-written, without looking the method up", handWrittenAlone / kCallsPerRound * 1e9, "ns");
        // The bridge keeps its cast in the userdata, where the function above pays a dynamic_cast each time; neither
        // hand-written function keeps the node alive for the call, as the bridge does.
        const auto [boundAgain, plainHandWritten] = bench::bestSeconds(calling("bound"), calling("plainHandWritten"));
        bench::report("node:setPosition(x, y), against one that casts a plain node statically",
                      boundAgain / plainHandWritten, "x");
        bench::report("that function", plainHandWritten / kCallsPerRound * 1e9, "ns");
    }

    /// One side alone, for a profiler.
    void settingPositionsBy(const std::string& side) {
        double fastest = HUGE_VAL;
        for (int turn = 0; turn < 30; ++turn) fastest = std::min(fastest, bench::secondsPerCall(calling(side), 1));
        bench::report(side, fastest / kCallsPerRound * 1e9, "ns");
    }

private:
    std::function<void()> calling(std::string name) {
        return [this, name] { lua().callGlobal(name); };
    }
};

}  // namespace

/// `bridge bound` or `bridge handWritten` makes that side's calls alone for a while, for a profiler.
int main(int argc, char** argv) {
    BridgeBench bridge;
    if (argc == 2 && (std::string_view(argv[1]) == "bound" || std::string_view(argv[1]) == "handWritten")) {
        bridge.settingPositionsBy(argv[1]);
        return 0;
    }
    bridge.settingPositions();
}
