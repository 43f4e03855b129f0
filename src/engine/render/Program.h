#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A linked pair of GLSL ES shaders.
///
/// Attributes: `a_position` (vec4, already in the space of the screen or render texture), `a_color`, `a_texCoord` and
/// `a_tone` (vec2: gray, light). A shader declares those of the built-in uniforms that it needs: `u_projection` (mat4),
/// `u_texture` and `u_texture1` (samplers of units 0 and 1), `u_textureSize` (vec2, pixels) and `u_vertexOffset` (vec2,
/// where the sprite's lower left corner lies; a program that reads it costs one draw call a sprite). The renderer's own
/// programs for several textures a call also read `a_textureSlot` (float) and sample `u_textures[i]` on unit i.
class Program : public Object, public GpuResource {
public:
    enum Attribute { kPosition, kColor, kTexCoord, kTone, kTextureSlot };
    /// The most textures that one draw call binds, where the driver offers as many units to a fragment shader; OpenGL
    /// ES 2.0 promises 8, and phones commonly offer 16.
    static constexpr int kMostTextureUnits = 16;

    /// What changes from one draw call to the next.
    struct BuiltIns {
        const float* projection = nullptr;
        Size textureSize;
        Point vertexOffset;
    };

    /// Hands the fragment shader `v_fragmentColor`, `v_texCoord` and `v_tone`.
    static std::string_view defaultVertexSource();

    /// Null when it does not compile or link; that is logged with `name` and the compiler's message.
    static Program* create(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);

    ~Program() override;

    /// Uniforms keep their values through a lost context. A name that the shaders do not use is ignored.
    void setUniformInt(std::string_view name, int value);
    void setUniformFloat(std::string_view name, float value);
    void setUniformVec4(std::string_view name, float x, float y, float z, float w);

    /// Bound to unit 1 for nodes that bring no second texture of their own.
    void setSecondTexture(Texture* texture);
    Texture* getSecondTexture() const { return secondTexture_; }

    bool readsVertexOffset() const { return vertexOffsetLocation_ >= 0; }

    /// Makes it the current program, with all its uniforms.
    void use(const BuiltIns& builtIns);

private:
    struct Uniform {
        enum class Kind { kInt, kFloat, kVec4 };
        bool operator==(const Uniform&) const = default;

        Kind kind = Kind::kFloat;
        std::array<float, 4> floats = {};
        int integer = 0;
    };

    void setUniform(std::string_view name, const Uniform& value);
    void upload(const std::string& name, const Uniform& value) const;
    bool link();
    /// On the render thread.
    bool linkHere();
    void forgetContext() override { name_ = 0; }
    void rebuild() override { link(); }

    std::string vertexSource_;
    std::string fragmentSource_;
    std::string label_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
    RefPtr<Texture> secondTexture_;
    unsigned name_ = 0;
    int projectionLocation_ = -1;
    int textureSizeLocation_ = -1;
    int vertexOffsetLocation_ = -1;
    bool uniformsChanged_ = false;
};

}  // namespace engine
