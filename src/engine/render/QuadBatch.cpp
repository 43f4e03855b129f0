#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/GlError.h"
#include "engine/render/ShaderCache.h"

namespace engine {
namespace {

constexpr size_t kMostVertices = 65536;  // what 16-bit indices reach
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

uint8_t toneByte(float level) {
    return Color4F(level, 0, 0, 0).toBytes().r;
}

void bindTexture(GLenum unit, const Texture* texture) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
}

/// Alpha is blended on its own, so that whatever is drawn into a render texture comes out premultiplied.
void applyBlend(BlendFunc blend) {
    glEnable(GL_BLEND);
    if (blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ZERO) {
        glBlendFuncSeparate(blend.src, blend.dst, blend.src == GL_ZERO ? GL_ZERO : GL_ONE, blend.dst);
    } else {
        glBlendFuncSeparate(blend.src, blend.dst, GL_ZERO, GL_ONE);
    }
}

}  // namespace

void QuadBatch::add(const Material& material, const Quad& quad, const glm::mat3& transform) {
    if (!continues(material)) {
        flush();
        begin(material);
    }
    const uint8_t gray = toneByte(material.gray);
    const uint8_t light = toneByte(material.light);
    isToned_ = isToned_ || gray || light;
    for (const Vertex& corner : quad) {
        const glm::vec3 placed = transform * glm::vec3(corner.position.x, corner.position.y, 1);
        vertices_.push_back({{placed.x, placed.y, 0, placed.z}, corner.texCoord, corner.color, {gray, light}});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    if (!vertexBuffer_) createGpuObjects();
    bindState();
    bindVertices();
    const size_t quads = vertices_.size() / Quad().size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    quadsDrawn_ += quads;
    discard();
}

void QuadBatch::setProjection(const glm::mat4& projection) {
    flush();
    projection_ = projection;
}

void QuadBatch::releaseGpuObjects() {
    if (vertexBuffer_) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    white_ = nullptr;
    forgetContext();
}

bool QuadBatch::continues(const Material& material) const {
    return !vertices_.empty() && vertices_.size() < kMostVertices && material.texture == texture_ &&
           material.program == program_ && material.blend == blend_ && material.secondTexture == secondTexture_ &&
           !(program_ && program_->readsVertexOffset());
}

void QuadBatch::begin(const Material& material) {
    texture_ = material.texture;
    secondTexture_ = material.secondTexture;
    program_ = material.program;
    blend_ = material.blend;
}

void QuadBatch::createGpuObjects() {
    std::vector<uint16_t> indices;
    for (size_t first = 0; first < kMostVertices; first += Quad().size()) {
        for (const uint16_t index : kQuadIndices) indices.push_back(static_cast<uint16_t>(first + index));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    if (!white_) white_ = Texture::create({1, 1, {255, 255, 255, 255}, true});
}

void QuadBatch::bindState() {
    ShaderCache& shaders = ShaderCache::shared();
    Program* program = program_ ? program_.get() : isToned_ ? shaders.defaultProgram() : shaders.untonedProgram();
    const Texture* texture = texture_ ? texture_ : white_;
    if (!program || !texture) return;
    const float* corner = vertices_.front().position;
    program->use({&projection_[0][0], texture->getContentSize(), {corner[0], corner[1]}});
    if (program_) bindTexture(GL_TEXTURE1, secondTexture_ ? secondTexture_.get() : program->getSecondTexture());
    // Second pictures come from scripts, so a driver's complaint after binding one is worth a line.
    if (program_ && secondTexture_) logPendingGlError();
    bindTexture(GL_TEXTURE0, texture);
    applyBlend(blend_);
}

void QuadBatch::bindVertices() {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(Program::kPosition, 4, GL_FLOAT, offsetof(GpuVertex, position));
    describe(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describe(Program::kTexCoord, 2, GL_FLOAT, offsetof(GpuVertex, texCoord));
    describe(Program::kTone, 2, GL_UNSIGNED_BYTE, offsetof(GpuVertex, tone));
}

void QuadBatch::discard() {
    vertices_.clear();
    isToned_ = false;
    // Between frames the batch holds nothing, so that the caches can tell which textures are unused.
    begin({});
}

void QuadBatch::forgetContext() {
    vertexBuffer_ = indexBuffer_ = 0;
    discard();
}

}  // namespace engine
