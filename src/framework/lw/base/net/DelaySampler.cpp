/*
 * Measures network delay by matching sent and received messages by serial number. onSent and
 * onReceived fill samples_ while the delay flag is set and empty it otherwise; calSample publishes
 * the average.
 */
#include "framework/lw/base/net/DelaySampler.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/lw/base/net/LWNetCheck.h"
#include "framework/lw/base/util/CDateTime.h"

namespace eng {
namespace {

constexpr uint32_t kSampledMessageId = 0x30005;  // the move request

uint32_t sampleTime() {
    return static_cast<uint32_t>(CDateTime::current(false));
}

}  // namespace

bool DelaySampler::isMeasuring() {
    if (LWNetCheck::getDelayFlag()) return true;
    samples_.clear();
    return false;
}

void DelaySampler::onSent(uint32_t serial, uint32_t id) {
    if (!isMeasuring()) return;
    engine::log("send data[serialNo: %d],[eventId: 0x%08x]", static_cast<int>(serial), id);
    // A repeated serial keeps its first send time.
    if (id == kSampledMessageId) samples_.try_emplace(serial, Sample{sampleTime()});
}

void DelaySampler::onReceived(uint32_t serial, uint32_t id) {
    if (!isMeasuring()) return;
    engine::log("recv data[serialNo: %d],[eventId: 0x%08x]", static_cast<int>(serial), id);
    // Matches by serial alone, and a later message with the same serial overwrites the time.
    if (const auto sample = samples_.find(serial); sample != samples_.end()) sample->second.receiveTime = sampleTime();
}

void DelaySampler::calSample() {
    uint32_t sum = 0;
    uint32_t count = 0;
    for (const auto& [serial, sample] : samples_) {
        if (!sample.receiveTime) continue;
        // Unsigned arithmetic survives a wrap of the clock: from 0xFFFFFFFE to 3 is 5.
        sum += *sample.receiveTime - sample.sendTime;
        ++count;
    }
    // Without an answer the samples stay for the next call; otherwise unanswered ones are dropped
    // too.
    if (count == 0) return;
    // The two factors cancel out: a sum of 90 over 4 samples is 22.5, and gives 22.
    const auto delay = engine::truncate<uint32_t>(sum * 0.1 / count * 10.0);
    LWNetCheck::updateDelayValue(delay);
    engine::log("delay time: %d", static_cast<int>(delay));
    samples_.clear();
}

}  // namespace eng
