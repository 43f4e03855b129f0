#include "engine/render/GpuResource.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/render/RenderThread.h"

namespace engine {
namespace {

struct ResourceRegistry {
    std::unordered_map<GpuResource*, uint64_t> ages;
    uint64_t created = 0;
};

}  // namespace

GpuResource::GpuResource() {
    ResourceRegistry& registry = immortal<ResourceRegistry>();
    registry.ages.emplace(this, registry.created++);
}

GpuResource::~GpuResource() {
    immortal<ResourceRegistry>().ages.erase(this);
}

void GpuResource::rebuildAll() {
    // What waits to be drawn was meant for the old context.
    RenderThread::discard();
    // Weak, because any step may release other resources.
    std::map<uint64_t, WeakPtr<GpuResource>> oldestFirst;
    for (const auto& [resource, age] : immortal<ResourceRegistry>().ages) oldestFirst.emplace(age, resource);
    for (const auto step : {&GpuResource::forgetContext, &GpuResource::rebuild, &GpuResource::redraw}) {
        for (const auto& [age, resource] : oldestFirst) {
            if (resource) (resource.get()->*step)();
        }
    }
}

}  // namespace engine
