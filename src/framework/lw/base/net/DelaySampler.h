#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace eng {

/// Measures the delay for `LWNetCheck` while that asks for it. An answer carries the serial of its request.
class DelaySampler {
public:
    void onSent(uint32_t serial, uint32_t id);
    void onReceived(uint32_t serial, uint32_t id);
    /// Publishes the mean of the answered samples, when there are any, and then drops all samples.
    void calSample();

private:
    struct Sample {
        uint32_t sendTime = 0;
        std::optional<uint32_t> receiveTime = {};
    };

    bool isMeasuring();

    std::map<uint32_t, Sample> samples_;
};

}  // namespace eng
