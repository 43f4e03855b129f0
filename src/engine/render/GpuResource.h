#pragma once

#include "engine/core/Trackable.h"

namespace engine {

/// Something that lives in the GL context and can rebuild itself in a new one. GL thread only.
class GpuResource : public virtual Trackable {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    /// Brings every resource back after the context was lost; the new context must be current.
    static void rebuildAll();

protected:
    GpuResource();
    ~GpuResource() override;

    /// The old context is gone: drop its names without calling GL.
    virtual void forgetContext() = 0;
    /// Called oldest resource first, once all have forgotten the old context.
    virtual void rebuild() = 0;
    /// Called once all are rebuilt, so it may draw.
    virtual void redraw() {}
};

}  // namespace engine
