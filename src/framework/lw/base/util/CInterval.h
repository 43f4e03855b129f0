#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/lw/base/util/TimeFormat.h"

/// A signed span of milliseconds. Every getter truncates toward zero.
class CInterval {
public:
    explicit CInterval(int64_t mills = 0) : mills_(mills) {}
    CInterval(int days, int hours, int minutes, int seconds, int mills);

    int64_t getDays() const { return mills_ / timeformat::kMillsPerDay; }
    int64_t getTotalHours() const { return mills_ / timeformat::kMillsPerHour; }
    int64_t getTotalMinutes() const { return mills_ / timeformat::kMillsPerMinute; }
    int64_t getTotalSeconds() const { return mills_ / timeformat::kMillsPerSecond; }
    int64_t getTotalMills() const { return mills_; }

    int getHoursOfDay() const { return part(timeformat::kMillsPerHour, timeformat::kMillsPerDay); }
    int getMinutesOfDay() const { return part(timeformat::kMillsPerMinute, timeformat::kMillsPerHour); }
    int getSecondsOfDay() const { return part(timeformat::kMillsPerSecond, timeformat::kMillsPerMinute); }
    int getMillsOfDay() const { return part(1, timeformat::kMillsPerSecond); }

    CInterval operator+(CInterval other) const { return CInterval(mills_ + other.mills_); }
    CInterval operator-(CInterval other) const { return CInterval(mills_ - other.mills_); }
    CInterval& operator+=(CInterval other) { return *this = *this + other; }
    CInterval& operator-=(CInterval other) { return *this = *this - other; }
    auto operator<=>(const CInterval&) const = default;

    /// Reads the fields 'D', 'h', 'm', 's' and 'n'. A text that does not fit the format leaves 0 and gives false.
    bool parse(std::string_view text, std::string_view format);
    std::string asString(std::string_view format) const;

    /// Adds one field of the text to the interval.
    static bool parseIntervalYMD(CInterval& interval, std::string_view text, timeformat::Field field);
    /// Writes one field over its run in the buffer.
    bool asYMD(char* buffer, size_t bufferSize, timeformat::Field field) const;

private:
    int part(int64_t unit, int64_t nextUnit) const { return static_cast<int>(mills_ % nextUnit / unit); }

    int64_t mills_ = 0;
};
