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

    Program* defaultProgram();
    /// The default program without the gray and light steps, which the renderer takes when no quad needs them.
    Program* untonedProgram();
    /// The default program, or the untoned one, for a batch of 2 to 16 textures: each vertex names its texture's slot.
    Program* slotProgram(int textures, bool toned);

    void clear();

private:
    std::map<std::string, RefPtr<Program>, std::less<>> programs_;
    RefPtr<Program> default_;
    RefPtr<Program> untoned_;
    /// By the count of textures, then toned.
    std::array<std::array<RefPtr<Program>, 2>, Program::kMostTextureUnits + 1> slotted_;
};

}  // namespace engine
