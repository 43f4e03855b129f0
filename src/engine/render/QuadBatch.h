#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

#include "engine/render/Program.h"
#include "engine/render/Quad.h"

namespace engine {

/// Collects neighbouring quads of equal state and draws them with one call. The renderer's inner half.
///
/// With the default program a batch binds up to `textureSlots()` textures, one to a unit, and each vertex carries the
/// slot of its texture, so quads from several sheets in a row share a call. A custom program has one texture a batch,
/// and so does a batch with a tinted or faded quad: a driver may draw the one-texture program's colour product on a
/// path of its own, and only a white vertex colour is certain to come out the same through either program.
class QuadBatch : public GpuResource {
public:
    static constexpr int kMostTextureSlots = Program::kMostTextureUnits;

    QuadBatch() = default;
    ~QuadBatch() override { releaseGpuObjects(); }

    /// `transform` is projective: it takes (x, y, 1) to (x, y, w).
    void add(const Material& material, const Quad& quad, const glm::mat3& transform);
    void flush();
    /// A frame starts: vertices go to the next buffer of the ring, and no GL state is taken as known.
    void beginFrame();

    void setProjection(const glm::mat4& projection);
    size_t drawCalls() const { return drawCalls_; }
    size_t quadsDrawn() const { return quadsDrawn_; }

    /// Caps the textures of one call, from 1 (a texture a call) to `kMostTextureSlots`.
    void setMostTextureSlots(int slots);
    /// The cap, or fewer where the driver offers fewer texture units.
    int textureSlots();

    void releaseGpuObjects();

private:
    /// Gray, light, texture slot.
    using Tone = std::array<uint8_t, 4>;
    /// A vertex whose w is 1, the usual case. Built in place: a vertex put together elsewhere and copied in costs the
    /// processor a stall for each of its fields.
    struct FlatVertex {
        FlatVertex(float x, float y, Point texCoordValue, Color4B colorValue, Tone toneValue)
            : position(x, y), texCoord(texCoordValue), color(colorValue), tone(toneValue) {}

        Point position;
        Point texCoord;
        Color4B color;
        Tone tone;
    };
    /// A vertex seen in perspective, with its projective w.
    struct ProjectiveVertex {
        float position[4] = {};
        Point texCoord;
        Color4B color;
        Tone tone = {};
    };
    /// Vertices are written one after another through a frame, so that none overwrites what a call still reads.
    struct RingBuffer {
        unsigned name = 0;
        size_t capacity = 0;
    };
    static constexpr size_t kRingBuffers = 3;

    bool continues(const Material& material, bool isProjective, bool isWhite);
    int slotOf(const Texture* texture) const;
    void begin(const Material& material, bool isProjective);
    size_t vertexCount() const { return isProjective_ ? projective_.size() : flat_.size(); }
    void createGpuObjects();
    void bindState();
    void bindTextures(Program* program);
    /// Returns the index of the first vertex written.
    size_t uploadVertices();
    void describeVertices(size_t stride);
    void applyBlend();
    void discard();
    void forgetContext() override;
    void rebuild() override {}

    std::vector<FlatVertex> flat_;
    std::vector<ProjectiveVertex> projective_;
    std::array<RefPtr<Texture>, kMostTextureSlots> textures_;
    int textureCount_ = 0;
    RefPtr<Texture> secondTexture_;
    RefPtr<Program> program_;
    BlendFunc blend_;
    bool isToned_ = false;
    bool isProjective_ = false;
    /// Every quad so far has the vertex colour white, as several textures in one call need.
    bool isWhite_ = true;

    glm::mat4 projection_{1};
    RefPtr<Texture> white_;
    std::array<RingBuffer, kRingBuffers> ring_;
    size_t current_ = 0;
    /// Bytes of the current buffer written this frame.
    size_t written_ = 0;
    unsigned indexBuffer_ = 0;
    /// What the GL state holds, so that an unchanged one is not set again; 0 when unknown.
    size_t describedStride_ = 0;
    std::optional<BlendFunc> appliedBlend_;
    int mostSlots_ = kMostTextureSlots;
    int driverUnits_ = 0;
    size_t drawCalls_ = 0;
    size_t quadsDrawn_ = 0;
};

}  // namespace engine
