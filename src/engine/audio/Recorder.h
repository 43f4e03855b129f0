#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Records one channel from the sound input, from when it is opened until it is destroyed.
class Recorder {
public:
    static constexpr int kSampleRate = 16000;

    /// Null, with a log line, when there is no input.
    static std::unique_ptr<Recorder> open();

    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    /// What has come in since the last call.
    std::vector<int16_t> takeSamples();

private:
    explicit Recorder(uint32_t device) : device_(device) {}

    uint32_t device_ = 0;
};

}  // namespace engine
