/*
 * Posts the glGetError query as a job to the render thread, with the call site captured by value
 * so that the job does not depend on the caller's frame.
 */
#include "engine/render/GlError.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/RenderThread.h"

namespace engine {

void logPendingGlError(std::source_location where) {
    RenderThread::post([where] {
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            log("OpenGL error 0x%04X in %s %s %d\n", error, where.file_name(), where.function_name(),
                static_cast<int>(where.line()));
        }
    });
}

}  // namespace engine
