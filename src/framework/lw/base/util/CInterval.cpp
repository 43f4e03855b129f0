/*
 * Converts between text and a signed count of milliseconds, as a format string directs. Both
 * directions take the format one field at a time and look its letter up in the same table of
 * units. Parsing adds value times unit to a sum, and writing takes what the next larger unit
 * leaves over.
 */
#include "framework/lw/base/util/CInterval.h"

namespace {

// The two tables run in parallel, largest unit first; `asYMD` relies on that order to find the
// next larger unit at the index before.
constexpr std::string_view kIntervalLetters = "Dhmsn";
constexpr int64_t kIntervalUnits[] = {timeformat::kMillsPerDay, timeformat::kMillsPerHour, timeformat::kMillsPerMinute,
                                      timeformat::kMillsPerSecond, 1};

}  // namespace

CInterval::CInterval(int days, int hours, int minutes, int seconds, int mills)
    : mills_(days * timeformat::kMillsPerDay + hours * timeformat::kMillsPerHour +
             minutes * timeformat::kMillsPerMinute + seconds * timeformat::kMillsPerSecond + mills) {}

bool CInterval::parse(std::string_view text, std::string_view format) {
    // Fields add up in a local sum, so a field that fails halfway cannot leave a partial span
    // behind.
    CInterval sum;
    const bool parsed = timeformat::forEachField(
        format, kIntervalLetters, [&](timeformat::Field field) { return parseIntervalYMD(sum, text, field); });
    *this = parsed ? sum : CInterval();
    return parsed;
}

std::string CInterval::asString(std::string_view format) const {
    return timeformat::fill(format, kIntervalLetters,
                            [this](char* buffer, size_t size, timeformat::Field field) { asYMD(buffer, size, field); });
}

bool CInterval::parseIntervalYMD(CInterval& interval, std::string_view text, timeformat::Field field) {
    const size_t unit = kIntervalLetters.find(field.letter);
    const std::optional<int> value = timeformat::readField(text, field);
    if (unit == std::string_view::npos || !value) return false;
    // The 64-bit table entry widens the product; 25 days in milliseconds already exceed 32 bits.
    interval.mills_ += *value * kIntervalUnits[unit];
    return true;
}

bool CInterval::asYMD(char* buffer, size_t bufferSize, timeformat::Field field) const {
    const size_t unit = kIntervalLetters.find(field.letter);
    if (unit == std::string_view::npos) return false;
    // Days have no larger unit and give the whole count. For 90,061,000 ms, 'D' gives 1, and 'h'
    // gives 3,661,000 / 3,600,000 = 1.
    const int64_t value = unit == 0 ? getDays() : part(kIntervalUnits[unit], kIntervalUnits[unit - 1]);
    return timeformat::writeField(buffer, bufferSize, field, value);
}
