#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// Plain records in which scripts can keep drawing data.
namespace CCGUI {

struct Vertex2F {
    float x = 0;
    float y = 0;
};

struct Vertex3F {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Tex2F {
    float u = 0;
    float v = 0;
};

/// Four of anything, one for each corner.
template <class Corner>
struct Corners {
    Corner tl = {};
    Corner tr = {};
    Corner bl = {};
    Corner br = {};
};

struct TexturedVertex {
    Vertex3F vertices;
    engine::Color4B colors;
    Tex2F texCoords;
};

struct AnimationFrameData {
    Corners<Tex2F> texCoords;
    float delay = 0;
    engine::Size size;
};

}  // namespace CCGUI
