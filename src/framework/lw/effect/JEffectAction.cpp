/*
 * Animates "u_time" of a program that is cached by file name. Starting the action fetches the
 * program, gives it to the target and sets the further uniforms; each update then sets only the
 * time. Direction is settled in one place, timeAt.
 */
#include "framework/lw/effect/JEffectAction.h"

#include "engine/core/Immortal.h"
#include "framework/lw/effect/EffectPrograms.h"

using namespace engine;

namespace {

struct GLProgramCache {
    std::map<std::string, RefPtr<Program>> programs;
};

}  // namespace

JEffectAction* JEffectAction::create(float duration, const char* file, bool reversed) {
    return textOrEmpty(file).empty() ? nullptr : makeAutoreleased<JEffectAction>(duration, file, reversed);
}

Program* JEffectAction::cacheEffectProgram(const std::string& file) {
    // A failure is not remembered: the file may come with the next package.
    RefPtr<Program>& program = immortal<GLProgramCache>().programs[file];
    // The reference is to the map's own slot, so the assignment fills the cache. After a failure
    // the slot stays null and the next call compiles again.
    if (!program) program = jeffect_createProgram(file.c_str());
    return program;
}

void JEffectAction::clearEffectProgram() {
    immortal<GLProgramCache>().programs.clear();
}

JEffectAction::JEffectAction(float duration, std::string file, bool reversed)
    : ActionInterval(duration), file_(std::move(file)), reversed_(reversed) {}

// timeAt(1) is 1 forwards and 0 when reversed.
void JEffectAction::runImmediately(Node* node) const {
    jeffect_immediate(node, file_.c_str(), cacheEffectProgram(file_), timeAt(1));
}

// Needs a non-empty file name, as create ensures, because the result is used unchecked.
JEffectAction* JEffectAction::reverse() const {
    JEffectAction* backwards = create(getDuration(), file_.c_str(), true);
    backwards->uniforms_ = uniforms_;
    return backwards;
}

void JEffectAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Held by the action as well, so clearing the cache midway does not take the program from it.
    program_ = cacheEffectProgram(file_);
    if (!target || !program_) return;
    target->setShaderProgram(program_);
    for (const auto& [name, value] : uniforms_) program_->setUniformFloat(name, value);
}

void JEffectAction::update(float progress) {
    if (getTarget() && program_) program_->setUniformFloat("u_time", timeAt(progress));
}
