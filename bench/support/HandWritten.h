#pragma once

namespace engine::script {
class State;
}

namespace bench {

/// Adds `Node.handWrittenSetPosition`, a plain C function that checks what a binding checks and calls the same
/// method, as the measure of what the bridge adds to a call.
void addHandWrittenSetPosition(engine::script::State& state);

}  // namespace bench
