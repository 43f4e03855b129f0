/*
 * Gathers consecutive quads into one list of vertices and turns them into a single indexed draw
 * call when the state changes or a flush is forced. add() asks continues() whether a quad fits the
 * open batch; if not, flush() sets the state, uploads to the current ring buffer, posts the draw
 * and empties the batch, and begin() notes the state of the next one. Posted calls may run later,
 * so they carry values or bytes given to RenderThread::keep(). The remembered stride and blend
 * hold until beginFrame() or a lost context resets them.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/GlError.h"
#include "engine/render/RenderThread.h"
#include "engine/render/ShaderCache.h"

namespace engine {
namespace {

constexpr size_t kMostVertices = 65536;  // what 16-bit indices reach
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

uint8_t toneByte(float level) {
    return Color4F(level, 0, 0, 0).toBytes().r;
}

// The GL name is read here and not inside the posted call, which then carries two plain numbers
// and does not touch the Texture later. Null unbinds the unit with name 0.
void bindTexture(GLenum unit, const Texture* texture) {
    const GLuint name = texture ? texture->glName() : 0;
    RenderThread::post([unit, name] {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, name);
    });
}

bool isWhite(const Quad& quad) {
    return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color == Color4B(255, 255, 255, 255); });
}

// glm stores columns first, so these three are the bottom row. With 0, 0, 1 there, w is 1 for
// every point and the smaller FlatVertex is enough.
bool isProjective(const glm::mat3& transform) {
    return transform[0][2] != 0 || transform[1][2] != 0 || transform[2][2] != 1;
}

}  // namespace

// Corners are transformed here, so quads with different transforms can share a call. With the
// default program and room for two textures, white quads of sheets A and B share a batch in slots
// 0 and 1; a tinted quad of A after them starts a new one.
void QuadBatch::add(const Material& material, const Quad& quad, const glm::mat3& transform) {
    const bool projective = isProjective(transform);
    const bool white = isWhite(quad);
    if (!continues(material, projective, white)) {
        flush();
        begin(material, projective);
    }
    isWhite_ = isWhite_ && white;
    // Looked up after begin(), which resets the count, so the first quad of a batch takes slot 0.
    // The array cannot overflow, since continues() admits a new texture only below textureSlots().
    int slot = slotOf(material.texture);
    if (slot < 0) {
        slot = textureCount_++;
        textures_[slot] = material.texture;
    }
    const Tone tone = {toneByte(material.gray), toneByte(material.light), static_cast<uint8_t>(slot), 0};
    isToned_ = isToned_ || tone[0] || tone[1];
    if (projective) {
        for (const Vertex& corner : quad) {
            const glm::vec3 placed = transform * glm::vec3(corner.position.x, corner.position.y, 1);
            // w is passed on undivided, so that the GPU divides by it and interpolates the texture
            // coordinates in perspective.
            projective_.push_back({{placed.x, placed.y, 0, placed.z}, corner.texCoord, corner.color, tone});
        }
        return;
    }
    // The same sums as the projective product, whose w is 1 here.
    for (const Vertex& corner : quad) {
        const float x = transform[0][0] * corner.position.x + transform[1][0] * corner.position.y + transform[2][0];
        const float y = transform[0][1] * corner.position.x + transform[1][1] * corner.position.y + transform[2][1];
        flat_.emplace_back(x, y, corner.texCoord, corner.color, tone);
    }
}

void QuadBatch::flush() {
    const size_t count = vertexCount();
    if (count == 0) return;
    if (!indexBuffer_) createGpuObjects();
    bindState();
    const size_t first = uploadVertices();
    const size_t quads = count / Quad().size();
    // Quad n owns indices 6n to 6n + 5, so a batch written from vertex 8 starts at index 8 / 4 * 6
    // = 12.
    const size_t firstIndex = first / Quad().size() * kQuadIndices.size();
    const auto indices = static_cast<GLsizei>(quads * kQuadIndices.size());
    RenderThread::post([indices, firstIndex] {
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint16_t)));
    });
    ++drawCalls_;
    quadsDrawn_ += quads;
    discard();
}

// Pending quads go out first, into the buffer of their own frame. The stride must be forgotten
// also because attribute pointers refer to the buffer that was bound when they were set, and the
// next frame uses another.
void QuadBatch::beginFrame() {
    flush();
    current_ = (current_ + 1) % ring_.size();
    written_ = 0;
    // Others may have drawn between frames.
    describedStride_ = 0;
    appliedBlend_.reset();
}

void QuadBatch::setProjection(const glm::mat4& projection) {
    // The projection is read when a batch is drawn, so quads already waiting have to go out under
    // the old one.
    flush();
    projection_ = projection;
}

void QuadBatch::setMostTextureSlots(int slots) {
    flush();
    mostSlots_ = std::clamp(slots, 1, kMostTextureSlots);
}

int QuadBatch::textureSlots() {
    // Waits for the driver's answer once per context, as forgetContext() sets the 0 that asks
    // again. A query that leaves 0 counts as one unit.
    if (!driverUnits_) {
        GLint units = 0;
        RenderThread::run([&units] { glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units); });
        driverUnits_ = std::max(units, 1);
    }
    return std::min(mostSlots_, driverUnits_);
}

// Pending quads are dropped, not drawn. The names are copied into the posted call, which may
// therefore run after this object is gone.
void QuadBatch::releaseGpuObjects() {
    if (indexBuffer_) {
        std::array<GLuint, kRingBuffers + 1> names = {indexBuffer_};
        std::ranges::transform(ring_, names.begin() + 1, &RingBuffer::name);
        RenderThread::post([names] { glDeleteBuffers(static_cast<GLsizei>(names.size()), names.data()); });
    }
    white_ = nullptr;
    forgetContext();
}

bool QuadBatch::continues(const Material& material, bool isProjective, bool isWhite) {
    const size_t count = vertexCount();
    // An empty batch continues nothing, so that begin() takes over the material. A program that
    // reads the vertex offset gets one quad a batch, as a uniform has one value a call.
    if (count == 0 || count >= kMostVertices || isProjective != isProjective_ || material.program != program_ ||
        !(material.blend == blend_) || material.secondTexture != secondTexture_ ||
        (program_ && program_->readsVertexOffset())) {
        return false;
    }
    // A texture already bound needs no new unit, but a tinted quad may join only while it is the
    // sole one.
    if (slotOf(material.texture) >= 0) return textureCount_ == 1 || isWhite;
    // A custom program samples one texture.
    return !program_ && isWhite_ && isWhite && textureCount_ < textureSlots();
}

// Only slots in use are compared, so that null, which stands for plain white, does not match an
// empty entry.
int QuadBatch::slotOf(const Texture* texture) const {
    for (int slot = 0; slot < textureCount_; ++slot) {
        if (textures_[slot] == texture) return slot;
    }
    return -1;
}

// Both vertex lists must be empty by now: isProjective_ selects the one that vertexCount() looks
// at, and vertices left in the other would go unnoticed.
void QuadBatch::begin(const Material& material, bool isProjective) {
    std::ranges::fill(textures_, nullptr);
    textureCount_ = 0;
    secondTexture_ = material.secondTexture;
    program_ = material.program;
    blend_ = material.blend;
    isProjective_ = isProjective;
    isWhite_ = true;
}

void QuadBatch::createGpuObjects() {
    std::vector<uint16_t> indices;
    // The pattern covers 16384 quads, and its highest index, 65535, still fits 16 bits.
    for (size_t first = 0; first < kMostVertices; first += Quad().size()) {
        for (const uint16_t index : kQuadIndices) indices.push_back(static_cast<uint16_t>(first + index));
    }
    if (!white_) white_ = Texture::create({1, 1, {255, 255, 255, 255}, true});
    RenderThread::run([&] {
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        for (RingBuffer& buffer : ring_) glGenBuffers(1, &buffer.name);
    });
}

void QuadBatch::bindState() {
    ShaderCache& shaders = ShaderCache::shared();
    // Quads of several textures in a call are all white.
    Program* program = program_            ? program_.get()
                       : textureCount_ > 1 ? shaders.slotProgram(textureCount_, isToned_)
                                           : shaders.batchProgram(isToned_, !isWhite_);
    const Texture* texture = textures_[0] ? textures_[0].get() : white_.get();
    if (!program || !texture) return;
    // front() needs a batch that is not empty, which flush() has checked. Where the program reads
    // the offset, the batch is one quad and this is its first corner.
    const float* corner = isProjective_ ? projective_.front().position : &flat_.front().position.x;
    program->use({&projection_[0][0], texture->getContentSize(), {corner[0], corner[1]}});
    if (program_) bindTexture(GL_TEXTURE1, secondTexture_ ? secondTexture_.get() : program->getSecondTexture());
    // Second pictures come from scripts, so a driver's complaint after binding one is worth a line.
    if (program_ && secondTexture_) logPendingGlError();
    // Unit 0 last, so that it is the active one afterwards, as with a single texture.
    for (int slot = textureCount_ - 1; slot >= 0; --slot) {
        bindTexture(GL_TEXTURE0 + slot, textures_[slot] ? textures_[slot].get() : white_.get());
    }
    applyBlend();
}

// Both kinds of vertex share a buffer, so the bytes written are rounded up to a whole vertex of
// the present stride and then to a whole quad. After 96 bytes and with a stride of 32, (96 + 31) /
// 32 gives 3, which becomes vertex 4, at byte 128.
size_t QuadBatch::uploadVertices() {
    const size_t stride = isProjective_ ? sizeof(ProjectiveVertex) : sizeof(FlatVertex);
    const size_t count = vertexCount();
    RingBuffer& buffer = ring_[current_];
    // Quads start at a multiple of four vertices, where the indices of a quad begin.
    size_t first = ((written_ + stride - 1) / stride + 3) / 4 * 4;
    const bool wraps = first + count > kMostVertices;
    if (wraps) first = 0;
    const size_t end = (first + count) * stride;
    // Fresh storage: what the buffer held has been drawn, and a call in flight keeps the old.
    const bool renews = wraps || end > buffer.capacity;
    // Doubling keeps renewals few and stops at 65536 vertices of the projective kind; end wins
    // where that is too little, as at first, when the capacity is 0.
    if (renews)
        buffer.capacity = std::max(end, std::min(2 * buffer.capacity, kMostVertices * sizeof(ProjectiveVertex)));
    const auto offset = static_cast<GLintptr>(first * stride);
    const auto size = static_cast<GLsizeiptr>(count * stride);
    // Kept because flush() clears the vectors right after, perhaps before the upload is made.
    const void* vertices = RenderThread::keep(
        isProjective_ ? static_cast<const void*>(projective_.data()) : flat_.data(), static_cast<size_t>(size));
    RenderThread::post(
        [name = buffer.name, capacity = static_cast<GLsizeiptr>(buffer.capacity), renews, offset, size, vertices] {
            glBindBuffer(GL_ARRAY_BUFFER, name);
            if (renews) glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
            glBufferSubData(GL_ARRAY_BUFFER, offset, size, vertices);
        });
    written_ = end;
    // Has to follow the upload, whose glBindBuffer picks the buffer that the attribute pointers
    // will refer to.
    if (describedStride_ != stride) describeVertices(stride);
    return first;
}

void QuadBatch::describeVertices(size_t stride) {
    RenderThread::post([stride, indexBuffer = indexBuffer_] {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto describe = [stride](GLuint attribute, GLint count, GLenum type, bool normalized, size_t offset) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, normalized, static_cast<GLsizei>(stride),
                                  reinterpret_cast<const void*>(offset));
        };
        const bool projective = stride == sizeof(ProjectiveVertex);
        const size_t texCoord = projective ? offsetof(ProjectiveVertex, texCoord) : offsetof(FlatVertex, texCoord);
        const size_t color = projective ? offsetof(ProjectiveVertex, color) : offsetof(FlatVertex, color);
        const size_t tone = projective ? offsetof(ProjectiveVertex, tone) : offsetof(FlatVertex, tone);
        // Two coordinates leave z at 0 and w at 1.
        describe(Program::kPosition, projective ? 4 : 2, GL_FLOAT, false, 0);
        describe(Program::kColor, 4, GL_UNSIGNED_BYTE, true, color);
        describe(Program::kTexCoord, 2, GL_FLOAT, false, texCoord);
        describe(Program::kTone, 2, GL_UNSIGNED_BYTE, true, tone);
        // The slot is the third byte of the tone and is not normalized: slot 3 arrives as 3.0,
        // while a gray of 255 arrives as 1.0.
        describe(Program::kTextureSlot, 1, GL_UNSIGNED_BYTE, false, tone + 2);
    });
    describedStride_ = stride;
}

/// Alpha is blended on its own, so that whatever is drawn into a render texture comes out premultiplied.
void QuadBatch::applyBlend() {
    if (appliedBlend_ == blend_) return;
    appliedBlend_ = blend_;
    RenderThread::post([blend = blend_] {
        glEnable(GL_BLEND);
        if (blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ZERO) {
            // With a source alpha of 0.5 over a transparent target, the factor one gives an alpha
            // of 0.5; the colour's factor GL_SRC_ALPHA would give 0.5 * 0.5 = 0.25.
            glBlendFuncSeparate(blend.src, blend.dst, blend.src == GL_ZERO ? GL_ZERO : GL_ONE, blend.dst);
        } else {
            // Other destination factors, such as GL_ONE for added light, leave the target's alpha
            // as it was.
            glBlendFuncSeparate(blend.src, blend.dst, GL_ZERO, GL_ONE);
        }
    });
}

// Resets isToned_ itself, because begin() leaves it alone.
void QuadBatch::discard() {
    flat_.clear();
    projective_.clear();
    isToned_ = false;
    // Between frames the batch holds nothing, so that the caches can tell which textures are unused.
    begin({}, false);
}

// The names died with the context, so they are zeroed without GL calls; the zero index buffer
// makes the next flush() create new ones.
void QuadBatch::forgetContext() {
    indexBuffer_ = 0;
    ring_ = {};
    written_ = 0;
    describedStride_ = 0;
    appliedBlend_.reset();
    driverUnits_ = 0;
    discard();
}

}  // namespace engine
