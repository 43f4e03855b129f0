/*
 * Reads shader sources from files, builds programs from them and puts these on nodes together with
 * their uniforms. The functions that give a node a new program go through jeffect_createProgram,
 * and a null from it leaves the node untouched. Uniforms belong to the program, so nodes that
 * share one also share its values.
 */
#include "framework/lw/effect/EffectPrograms.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// An unreadable file and an empty one both arrive here as an empty string, so both count as
// failures.
std::optional<std::string> readShader(const char* file) {
    std::string source = jeffect_source(file);
    if (!source.empty()) return source;
    log("Cannot load the shader %s: it is missing or empty", file ? file : "");
    return std::nullopt;
}

}  // namespace

std::string jeffect_source(const char* file) {
    return std::string(asText(FileUtils::shared().read(textOrEmpty(file)).value_or(Bytes())));
}

// Both sources are read before either is checked, so two bad files give two log lines. An empty
// vertex name counts as none.
Program* jeffect_createProgram(const char* fragmentFile, const char* vertexFile) {
    const bool hasVertexFile = !textOrEmpty(vertexFile).empty();
    const auto fragment = readShader(fragmentFile);
    const auto vertex = hasVertexFile ? readShader(vertexFile) : std::string(Program::defaultVertexSource());
    if (!fragment || !vertex) return nullptr;
    return Program::create(*vertex, *fragment,
                           hasVertexFile ? format("%s + %s", vertexFile, fragmentFile) : fragmentFile);
}

void jeffect_setShaderProgram(Node* node, const char* fragmentFile, const char* vertexFile) {
    if (!node) return;
    if (Program* program = jeffect_createProgram(fragmentFile, vertexFile)) node->setShaderProgram(program);
}

void jeffect_immediate(Node* node, const char* /*file*/, Program* program, float time) {
    if (!node || !program) return;
    node->setShaderProgram(program);
    program->setUniformFloat("u_time", time);
}

void jeffect_uniform(Program* program, const char* name, int value) {
    if (program && name) program->setUniformInt(name, value);
}

void jeffect_uniform4f(Program* program, const char* name, float a, float b, float c, float d) {
    if (program && name) program->setUniformVec4(name, a, b, c, d);
}

void jeffect_grey(Sprite* sprite) {
    jeffect_setShaderProgram(sprite, "fsh/blur.c");
}

void jeffect_ramp(Sprite* sprite) {
    Program* program = sprite ? jeffect_createProgram("fsh/ramp.c") : nullptr;
    if (!program) return;
    sprite->setShaderProgram(program);
    // Texture units count from 0, so 1 is the second.
    program->setUniformInt("u_colorRampTexture", 1);
    Texture* ramp = TextureCache::shared().addImage("colorRamp.png");
    // Smoothing would blend neighbouring colours of the ramp. The texture comes from the shared
    // cache, so the setting reaches its other users too.
    if (ramp) ramp->setSmooth(false);
    program->setSecondTexture(ramp);
}
