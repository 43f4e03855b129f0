#pragma once

#include <string>

#include "engine/render/Program.h"
#include "engine/scene/Sprite.h"

// Shader programs from effect files. A file that is missing or does not compile is logged, and the node keeps the
// program it has. Null nodes, programs and names are ignored.

/// The text of an effect file; empty when it cannot be read.
std::string jeffect_source(const char* file);

/// A new program, or null. Without a vertex file it has the engine's vertex shader.
engine::Program* jeffect_createProgram(const char* fragmentFile, const char* vertexFile = nullptr);

/// Gives the node a new program that nothing else shares.
void jeffect_setShaderProgram(engine::Node* node, const char* fragmentFile, const char* vertexFile = nullptr);

/// Gives the node the program, with "u_time" at `time`.
void jeffect_immediate(engine::Node* node, const char* file, engine::Program* program, float time);

void jeffect_uniform(engine::Program* program, const char* name, int value);
void jeffect_uniform4f(engine::Program* program, const char* name, float a, float b, float c, float d);

/// The effect "fsh/blur.c".
void jeffect_grey(engine::Sprite* sprite);
/// The effect "fsh/ramp.c", which looks colours up in "colorRamp.png".
void jeffect_ramp(engine::Sprite* sprite);
