#include "engine/render/ShaderCache.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

constexpr char kDefaultFragmentSource[] = R"(
uniform sampler2D u_texture;
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying lowp vec2 v_tone;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
#ifdef TONED
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(luminance), v_tone.x) * (1.0 + v_tone.y);
#endif
    gl_FragColor = color;
}
)";

Program* builtIn(RefPtr<Program>& slot, const char* defines) {
    if (!slot) {
        slot = Program::create(std::string(Program::defaultVertexSource()),
                               std::string(defines) + kDefaultFragmentSource, kShaderPositionTextureColor);
    }
    return slot;
}

}  // namespace

ShaderCache& ShaderCache::shared() {
    return immortal<ShaderCache>();
}

Program* ShaderCache::programForKey(std::string_view key) {
    if (const auto found = programs_.find(key); found != programs_.end()) return found->second;
    return key == kShaderPositionTextureColor ? defaultProgram() : nullptr;
}

void ShaderCache::addProgram(Program* program, const std::string& key) {
    if (program) programs_[key] = program;
}

Program* ShaderCache::defaultProgram() {
    return builtIn(default_, "#define TONED\n");
}

Program* ShaderCache::untonedProgram() {
    return builtIn(untoned_, "");
}

void ShaderCache::clear() {
    programs_.clear();
    default_ = untoned_ = nullptr;
}

}  // namespace engine
