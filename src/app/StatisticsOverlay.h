#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/lw/text/CCLabelSDL.h"

/// Three lines of figures over the game, shown while the director displays statistics.
class StatisticsOverlay {
public:
    void addTo(engine::Node& scene);
    /// Once a frame. The figures change twice a second.
    void update();

private:
    void refresh();
    void setVisible(bool visible);

    std::array<engine::RefPtr<CCLabelSDL>, 3> lines_;
    std::optional<uint32_t> refreshedAt_;
};
