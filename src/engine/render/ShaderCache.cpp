#include "engine/render/ShaderCache.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

constexpr char kDefaultFragmentSource[] = R"(
uniform sampler2D u_texture;
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying lowp vec2 v_tone;

void main() {
#ifdef TEXTURE_SLOTS
    vec4 color = slotTexel(v_texCoord);
#else
    vec4 color = texture2D(u_texture, v_texCoord);
#endif
#ifdef TINTED
    color = v_fragmentColor * color;
#endif
#ifdef TONED
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(luminance), v_tone.x) * (1.0 + v_tone.y);
#endif
    gl_FragColor = color;
}
)";

constexpr char kToned[] = "#define TONED\n";
constexpr char kTinted[] = "#define TINTED\n";

/// Builds the program when it is first asked for; later calls allocate nothing.
template <class Sources>
Program* builtIn(RefPtr<Program>& slot, const Sources& sources) {
    if (!slot) {
        const auto [defines, vertexSource] = sources();
        slot = Program::create(vertexSource, defines + kDefaultFragmentSource, kShaderPositionTextureColor);
    }
    return slot;
}

std::pair<std::string, std::string> defaultSources(std::string defines) {
    return {std::move(defines), std::string(Program::defaultVertexSource())};
}

/// The default vertex shader, handing on the slot of each vertex's texture.
std::string slotVertexSource() {
    std::string source(Program::defaultVertexSource());
    const std::string_view body = "void main() {\n";
    source.insert(source.find(body) + body.size(), "    v_textureSlot = a_textureSlot;\n");
    return "attribute float a_textureSlot;\nvarying mediump float v_textureSlot;\n" + source;
}

/// Fragment shaders of GLSL ES 1.00 may index samplers only by constants, so each texture is sampled and all but the
/// vertex's own are masked out. Sampling outside branches keeps the sampling in uniform control flow, where implicit
/// derivatives are defined on every driver.
std::string slotTexelSource(int textures) {
    std::string source = "#define TEXTURE_SLOTS\nvarying mediump float v_textureSlot;\nuniform sampler2D u_textures[" +
                         std::to_string(textures) + "];\nvec4 slotTexel(vec2 at) {\n" +
                         "    float slot = floor(v_textureSlot + 0.5);\n    return vec4(0.0)";
    for (int slot = 0; slot < textures; ++slot) {
        const std::string index = std::to_string(slot);
        source += "\n        + texture2D(u_textures[" + index + "], at) * float(slot == " + index + ".0)";
    }
    return source + ";\n}\n";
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
    return batchProgram(true, true);
}

Program* ShaderCache::batchProgram(bool toned, bool tinted) {
    return builtIn(batched_[toned][tinted],
                   [&] { return defaultSources(std::string(toned ? kToned : "") + (tinted ? kTinted : "")); });
}

Program* ShaderCache::slotProgram(int textures, bool toned) {
    textures = std::clamp(textures, 1, Program::kMostTextureUnits);
    return builtIn(slotted_[textures][toned], [&] {
        return std::pair{(toned ? kToned : "") + slotTexelSource(textures), slotVertexSource()};
    });
}

void ShaderCache::clear() {
    programs_.clear();
    batched_ = {};
    slotted_ = {};
}

}  // namespace engine
