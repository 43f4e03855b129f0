#pragma once

#include <span>

#include "engine/render/Quad.h"

/// Untextured shapes, drawn in the current node's space from its `draw`. The material gives gray and light.
namespace engine {

void drawLine(Point from, Point to, float width, Color4B color, const Material& material = {});

/// The corners go round a convex shape.
void drawSolidPolygon(std::span<const Point> corners, Color4B color, const Material& material = {});

/// A filled pie sector. Angles are degrees, counter-clockwise from the right; a negative sweep runs the other way.
void ccDrawSolidCircle2(Point center, float radius, float startAngle, float sweep, unsigned segmentsPerTurn,
                        float scaleX, float scaleY, Color4B color, const Material& material = {});

}  // namespace engine
