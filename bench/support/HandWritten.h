#pragma once

namespace engine::script {
class State;
}

namespace bench {

/// Adds `Node.handWrittenSetPosition`, a plain C function that checks what a binding checks and calls the same
/// method, as the measure of what the bridge adds to a call; and `Node.plainHandWrittenSetPosition`, the same but
/// for a cast that trusts a plain node's type, as a function written for that class alone could.
void addHandWrittenSetPosition(engine::script::State& state);

}  // namespace bench
