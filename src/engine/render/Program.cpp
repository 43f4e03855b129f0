/*
 * Builds GL programs from shader source and keeps their uniform values on the caller's side.
 * Setters store a value and mark it as changed, and `use` posts the program switch with its
 * built-in uniforms, followed by the stored values if something changed. GL calls go through
 * RenderThread, so posted jobs carry copies of what they need. A setter that changes something
 * flushes the renderer first, so that waiting quads keep the old state.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/GlError.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultVertexSource = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_tone;
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying lowp vec2 v_tone;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_tone = a_tone;
}
)";

/// Fragment shaders have no default precision of their own; half floats cannot address a large sheet.
constexpr char kFragmentPrelude[] =
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n#line 1\n";

// Shader and program logs are read by functions of the same signature, so one helper serves both.
// The last byte of the buffer stays zero, which ends the text even when the log is cut, and
// newlines become spaces to keep it on one log line.
std::string infoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(object, text.size() - 1, nullptr, text.data());
    std::string line = text.data();
    std::ranges::replace(line, '\n', ' ');
    return line;
}

bool attachShader(GLuint program, GLenum kind, const std::string& source, const std::string& label) {
    // A directive that must come first leaves no room for the prelude.
    const bool standsAlone =
        source.find("#version") != std::string::npos || source.find("#extension") != std::string::npos;
    const char* pieces[] = {kind == GL_FRAGMENT_SHADER && !standsAlone ? kFragmentPrelude : "", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        log("Cannot compile the shader %s: %s", label.c_str(), infoLog(shader, glGetShaderInfoLog).c_str());
    }
    // GL merely marks an attached shader for deletion and frees it along with the program; one
    // that failed to compile goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool linkAttached(GLuint program, const std::string& label) {
    // Bindings take effect at the next link, so they must come before glLinkProgram. Binding a
    // name that the shader does not declare is no error.
    glBindAttribLocation(program, Program::kPosition, "a_position");
    glBindAttribLocation(program, Program::kColor, "a_color");
    glBindAttribLocation(program, Program::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, Program::kTone, "a_tone");
    glBindAttribLocation(program, Program::kTextureSlot, "a_textureSlot");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) log("Cannot link the shader %s: %s", label.c_str(), infoLog(program, glGetProgramInfoLog).c_str());
    return linked;
}

}  // namespace

std::string_view Program::defaultVertexSource() {
    return kDefaultVertexSource;
}

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name) {
    const RefPtr<Program> program = makeRef<Program>();
    program->vertexSource_ = vertexSource;
    program->fragmentSource_ = fragmentSource;
    program->label_ = name;
    // When linking fails, the RefPtr drops the last reference on return, and the destructor
    // deletes the GL program.
    return program->link() ? program.autoreleased() : nullptr;
}

Program::~Program() {
    // The name is captured by value because the job must not touch an object that is being
    // destroyed.
    if (name_) RenderThread::post([name = name_] { glDeleteProgram(name); });
}

void Program::setUniformInt(std::string_view name, int value) {
    setUniform(name, {.kind = Uniform::Kind::kInt, .integer = value});
}

void Program::setUniformFloat(std::string_view name, float value) {
    setUniform(name, {.kind = Uniform::Kind::kFloat, .floats = {value}});
}

void Program::setUniformVec4(std::string_view name, float x, float y, float z, float w) {
    setUniform(name, {.kind = Uniform::Kind::kVec4, .floats = {x, y, z, w}});
}

void Program::setSecondTexture(Texture* texture) {
    // Quads that wait must still be drawn with the previous second texture, so the flush comes
    // before the change.
    Renderer::shared().flush();
    secondTexture_ = texture;
}

void Program::use(const BuiltIns& builtIns) {
    // Holds copies of all it needs, so the job reads neither this program nor the caller's
    // `builtIns`. GL ignores a location of -1, so a shader may leave out the uniforms it does not
    // need.
    struct Use {
        void operator()() const {
            glUseProgram(program);
            glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, projection.data());
            glUniform2f(textureSizeLocation, textureSize.width, textureSize.height);
            glUniform2f(vertexOffsetLocation, vertexOffset.x, vertexOffset.y);
        }

        GLuint program;
        GLint projectionLocation;
        GLint textureSizeLocation;
        GLint vertexOffsetLocation;
        std::array<float, 16> projection;
        Size textureSize;
        Point vertexOffset;
    };
    Use call{name_, projectionLocation_,  textureSizeLocation_, vertexOffsetLocation_,
             {},    builtIns.textureSize, builtIns.vertexOffset};
    std::copy_n(builtIns.projection, call.projection.size(), call.projection.begin());
    RenderThread::post(call);
    // A program keeps its uniform values between uses, so they are sent again just after a change.
    // The uploads must follow the job above, because glUniform calls write to the program in use.
    if (!std::exchange(uniformsChanged_, false)) return;
    for (const auto& [name, value] : uniforms_) upload(name, value);
}

void Program::setUniform(std::string_view name, const Uniform& value) {
    const auto found = uniforms_.find(name);
    // An unchanged value returns before the flush, so setting the same value again does not split
    // a batch.
    if (found != uniforms_.end() && found->second == value) return;
    // Quads that wait were handed in under the old value.
    Renderer::shared().flush();
    if (found == uniforms_.end()) {
        uniforms_.emplace(name, value);
    } else {
        found->second = value;
    }
    // Set after the flush, so that a `use` during the flush cannot clear the mark before the new
    // value is sent.
    uniformsChanged_ = true;
}

void Program::upload(const std::string& name, const Uniform& value) const {
    // The size includes the terminating zero, because glGetUniformLocation takes a C string and
    // the job holds no more than this pointer.
    const auto* text = static_cast<const char*>(RenderThread::keep(name.c_str(), name.size() + 1));
    RenderThread::post([program = name_, text, value] {
        const GLint location = glGetUniformLocation(program, text);
        switch (value.kind) {
            case Uniform::Kind::kInt: return glUniform1i(location, value.integer);
            case Uniform::Kind::kFloat: return glUniform1f(location, value.floats[0]);
            case Uniform::Kind::kVec4: return glUniform4fv(location, 1, value.floats.data());
        }
    });
}

bool Program::link() {
    bool linked = false;
    // The job writes to a local through a reference, so this must be `run`, which finishes before
    // the result is read, and not `post`.
    RenderThread::run([this, &linked] { linked = linkHere(); });
    return linked;
}

bool Program::linkHere() {
    name_ = glCreateProgram();
    // Stops at the first step that fails. `name_` stays set even then, so that the destructor can
    // delete the program.
    const bool linked = attachShader(name_, GL_VERTEX_SHADER, vertexSource_, label_) &&
                        attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource_, label_) && linkAttached(name_, label_);
    if (linked) {
        projectionLocation_ = glGetUniformLocation(name_, "u_projection");
        textureSizeLocation_ = glGetUniformLocation(name_, "u_textureSize");
        vertexOffsetLocation_ = glGetUniformLocation(name_, "u_vertexOffset");
        // Needed before the sampler settings below, which write to the program in use.
        // `u_texture1` reads from unit 1 and `u_textures[i]` from unit i; names the shader lacks
        // give -1 and are ignored.
        glUseProgram(name_);
        glUniform1i(glGetUniformLocation(name_, "u_texture1"), 1);
        for (int unit = 0; unit < kMostTextureUnits; ++unit) {
            glUniform1i(glGetUniformLocation(name_, ("u_textures[" + std::to_string(unit) + "]").c_str()), unit);
        }
        // A newly linked program starts with its uniforms at zero, so the next `use` has to send
        // the stored values again.
        uniformsChanged_ = true;
    }
    // Effects come from scripts and packages, so the driver's complaint while one was built is worth a line.
    logPendingGlError();
    return linked;
}

}  // namespace engine
