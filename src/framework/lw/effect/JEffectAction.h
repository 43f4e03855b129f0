#pragma once

#include <map>
#include <string>

#include "engine/action/Action.h"
#include "engine/render/Program.h"

/// Plays a fragment shader on a node by running its uniform "u_time" from 0 to 1. The node keeps the program
/// afterwards. All nodes that play one file share one program, and so one time.
class JEffectAction : public engine::ActionInterval {
public:
    /// Null without a file name.
    static JEffectAction* create(float duration, const char* file, bool reversed = false);
    static JEffectAction* actionWithDuration(float duration, const char* file) { return create(duration, file); }

    /// The program of an effect file, compiled on first use. Null, with a log line, when that fails.
    static engine::Program* cacheEffectProgram(const std::string& file);
    /// Nodes keep the programs they have.
    static void clearEffectProgram();

    JEffectAction(float duration, std::string file, bool reversed);

    /// A further uniform, set when the action starts. The first value given for a name stays.
    void setGLUniform(const std::string& name, float value) { uniforms_.emplace(name, value); }

    /// Shows the effect's end at once, without the further uniforms.
    void runImmediately(engine::Node* node) const;

    /// Without the further uniforms.
    engine::Action* copyWithZone() const override { return create(getDuration(), file_.c_str(), reversed_); }
    /// Runs from 1 to 0, also when this one does.
    JEffectAction* reverse() const override;

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    float timeAt(float progress) const { return reversed_ ? 1 - progress : progress; }

    std::string file_;
    std::map<std::string, float> uniforms_;
    engine::RefPtr<engine::Program> program_;
    bool reversed_ = false;
};
