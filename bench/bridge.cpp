// What the script bridge adds to a call, beside a plain C function that checks as little as keeps a script safe.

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
            local setPosition, handWrittenSetPosition = node.setPosition, node.handWrittenSetPosition
            function boundAlone() for i = 1, %d do setPosition(node, i, i) end end
            function handWrittenAlone() for i = 1, %d do handWrittenSetPosition(node, i, i) end end)",
                   kCallsPerRound, kCallsPerRound, kCallsPerRound, kCallsPerRound));
    }

    void settingPositions() {
        const auto [bound, handWritten] = bench::bestSeconds(calling("bound"), calling("handWritten"));
        bench::report("node:setPosition(x, y) from Lua", bound / kCallsPerRound * 1e9, "ns");
        bench::reportAtMost("node:setPosition(x, y), against a hand-written C function", bound / handWritten, 1.25,
                            "x");
        const auto [boundAlone, handWrittenAlone] =
            bench::bestSeconds(calling("boundAlone"), calling("handWrittenAlone"));
        bench::report("the same, without looking the method up", boundAlone / handWrittenAlone, "x");
    }

private:
    std::function<void()> calling(std::string name) {
        return [this, name] { lua().callGlobal(name); };
    }
};

}  // namespace

int main() {
    BridgeBench bridge;
    bridge.settingPositions();
}
