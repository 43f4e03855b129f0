#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/Program.h"
#include "engine/render/Quad.h"

namespace engine {

/// Collects neighbouring quads of equal state and draws them with one call. The renderer's inner half.
class QuadBatch : public GpuResource {
public:
    QuadBatch() = default;
    ~QuadBatch() override { releaseGpuObjects(); }

    /// `transform` is projective: it takes (x, y, 1) to (x, y, w).
    void add(const Material& material, const Quad& quad, const glm::mat3& transform);
    void flush();

    void setProjection(const glm::mat4& projection);
    size_t drawCalls() const { return drawCalls_; }
    size_t quadsDrawn() const { return quadsDrawn_; }

    void releaseGpuObjects();

private:
    struct GpuVertex {
        float position[4] = {};
        Point texCoord;
        Color4B color;
        uint8_t tone[4] = {};
    };

    bool continues(const Material& material) const;
    void begin(const Material& material);
    void createGpuObjects();
    void bindState();
    void bindVertices();
    void discard();
    void forgetContext() override;
    void rebuild() override {}

    std::vector<GpuVertex> vertices_;
    RefPtr<Texture> texture_;
    RefPtr<Texture> secondTexture_;
    RefPtr<Program> program_;
    BlendFunc blend_;
    bool isToned_ = false;

    glm::mat4 projection_{1};
    RefPtr<Texture> white_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    size_t drawCalls_ = 0;
    size_t quadsDrawn_ = 0;
};

}  // namespace engine
