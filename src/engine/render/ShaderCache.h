#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Program.h"

namespace engine {

/// The key of the program that nodes draw with unless given another: texture times colour, then gray and light.
inline constexpr char kShaderPositionTextureColor[] = "ShaderPositionTextureColor";

/// Programs by key. GL thread only.
class ShaderCache {
public:
    static ShaderCache& shared();

    /// Null for an unknown key.
    Program* programForKey(std::string_view key);
    void addProgram(Program* program, const std::string& key);

    /// Toned and tinted: the same as `batchProgram(true, true)`.
    Program* defaultProgram();
    /// The default program without the steps that no quad of a batch needs: the gray and light steps (toned), and
    /// the product with each vertex's colour (tinted), which white quads leave as it was.
    Program* batchProgram(bool toned, bool tinted);
    /// The default program for a batch of 2 to 16 textures, whose quads are all white, so untinted: each vertex names
    /// its texture's slot.
    Program* slotProgram(int textures, bool toned);

    void clear();

private:
    std::map<std::string, RefPtr<Program>, std::less<>> programs_;
    /// By toned, then tinted.
    std::array<std::array<RefPtr<Program>, 2>, 2> batched_;
    /// By the count of textures, then toned.
    std::array<std::array<RefPtr<Program>, 2>, Program::kMostTextureUnits + 1> slotted_;
};

}  // namespace engine
