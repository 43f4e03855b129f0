/*
 * Converts between a count of milliseconds and local calendar fields, and reads and prints dates
 * by a format of letter runs. The count is what a date stores; fields are worked out anew for each
 * query by localTime and turned back into a count by setLocalTime, where both init and parse end.
 * A shared tick, set by tickCount, can stand in for the clock, so that dates taken between two
 * ticks agree.
 */
#include "framework/lw/base/util/CDateTime.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"

namespace {

using timeformat::kMillsPerSecond;

// Case matters: M is the month and m the minute.
constexpr std::string_view kDateLetters = "YMDhmsn";
constexpr int kCalendarBaseYear = 1900;
constexpr int kEpochYear = 1970;
constexpr int kShortYearBase = 2000;
constexpr int kYearsPerCentury = 100;
constexpr int kLastMonth = 12;
constexpr int kLastDay = 31;
constexpr int kSecondsPerHour = 3600;

uint64_t wallMills() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::wallTime()).count();
}

// A value out of range leaves the target as it was and fails the field.
bool store(int& target, int value, bool isValid = true) {
    if (isValid) target = value;
    return isValid;
}

}  // namespace

uint64_t CDateTime::current(bool force) {
    // Loaded once: with a second load, a forgetTick on another thread could slip in after the test
    // and let 0 out.
    const uint64_t tick = g_nTimeSpan;
    return force || tick == 0 ? wallMills() : tick;
}

void CDateTime::tickCount() {
    g_nTimeSpan = wallMills();
}

void CDateTime::forgetTick() {
    g_nTimeSpan = 0;
}

CDateTime::CDateTime(int year, int month, int day, int hour, int minute, int second, int mills, int zone) {
    init(year, month, day, hour, minute, second, mills, zone);
}

bool CDateTime::init(int year, int month, int day, int hour, int minute, int second, int mills, int zone) {
    std::tm time{};
    // Done in double, since the subtraction would overflow an int for a year near INT_MIN.
    time.tm_year = engine::truncate(static_cast<double>(year) - kCalendarBaseYear);
    time.tm_mon = engine::truncate(month - 1.0);
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    *this = uint64_t{0};
    // The count and both zones are 0 by now, so a failure leaves nothing of the old date. Month 13
    // is no failure: mktime carries it into January of the next year.
    if (!setLocalTime(time, mills)) return false;
    zone_ = shownZone_ = static_cast<int16_t>(zone);
    return true;
}

bool CDateTime::setLocalTime(std::tm time, int mills) {
    const std::time_t seconds = std::mktime(&time);
    // mktime reports failure as -1. Milliseconds do not carry over, so 1000 is refused.
    if (seconds == -1 || mills < 0 || mills >= kMillsPerSecond) return false;
    mills_ = static_cast<uint64_t>(seconds) * kMillsPerSecond + mills;
    return true;
}

std::optional<std::tm> CDateTime::localTime(int64_t seconds) {
    std::tm time{};
    const auto moment = static_cast<std::time_t>(seconds);
    if (!std::in_range<std::time_t>(seconds) || !localtime_r(&moment, &time)) return std::nullopt;
    return time;
}

int CDateTime::field(int std::tm::*member, int base) const {
    const std::optional<std::tm> time = localTime(getTotalSecs());
    // The base is left out on failure, so the year reads as 0 and not as 1900.
    return time ? (*time).*member + base : 0;
}

int CDateTime::getYear() const {
    return field(&std::tm::tm_year, kCalendarBaseYear);
}

// A date before the epoch has wrapped around; read as signed and rounded down, it still has the right fields.
int64_t CDateTime::getTotalSecs() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(static_cast<int64_t>(mills_))).count();
}

int CDateTime::getMillSecond() const {
    // One millisecond before the epoch lies in second -1, and the unsigned arithmetic wraps around
    // to 999.
    return static_cast<int>(mills_ - static_cast<uint64_t>(getTotalSecs()) * kMillsPerSecond);
}

CDateTime& CDateTime::operator+=(CInterval interval) {
    mills_ += interval.getTotalMills();
    return *this;
}

CDateTime& CDateTime::operator-=(CInterval interval) {
    mills_ -= interval.getTotalMills();
    return *this;
}

CInterval CDateTime::operator-(const CDateTime& other) const {
    // Dates with the same count in zones 8 and 0 are eight hours apart, and so not equal.
    return CInterval(static_cast<int64_t>((mills_ + getTimeZoneMills()) - (other.mills_ + other.getTimeZoneMills())));
}

bool CDateTime::parse(std::string_view text, std::string_view format) {
    // Works on copies that start from the present fields, so those the format leaves out survive;
    // the date itself changes in setLocalTime, after the whole text has been read.
    std::tm time = localTime(getTotalSecs()).value_or(std::tm{});
    int mills = getMillSecond();
    const auto readField = [&](timeformat::Field run) { return parseYMD(time, mills, text, run); };
    if (!timeformat::forEachField(format, kDateLetters, readField)) return false;
    time.tm_isdst = -1;  // the text may name the other half of the year
    return setLocalTime(time, mills);
}

std::string CDateTime::asString(std::string_view format) const {
    // A date of zone 0 shown in zone 8 moves by 28800 seconds; whole hours leave the milliseconds
    // as they are.
    const std::optional<std::tm> time = localTime(getTotalSecs() + (shownZone_ - zone_) * kSecondsPerHour);
    return timeformat::fill(format, kDateLetters, [&](char* buffer, size_t size, timeformat::Field run) {
        if (time) asYMD(*time, getMillSecond(), buffer, size, run);
    });
}

bool CDateTime::parseYMD(std::tm& time, int& mills, std::string_view text, timeformat::Field field) {
    const std::optional<int> read = timeformat::readField(text, field);
    if (!read) return false;
    const int value = *read;
    // A two-digit 24 becomes 2024, which is stored as 124.
    const int year = field.width == 2 ? value + kShortYearBase : value;
    switch (field.letter) {
        case 'Y': return store(time.tm_year, year - kCalendarBaseYear, year >= kEpochYear);
        case 'M': return store(time.tm_mon, value - 1, value >= 1 && value <= kLastMonth);
        // The day is not held against the month: April 31 passes here, and mktime turns it into
        // May 1.
        case 'D': return store(time.tm_mday, value, value >= 1 && value <= kLastDay);
        case 'h': return store(time.tm_hour, value);
        case 'm': return store(time.tm_min, value);
        case 's': return store(time.tm_sec, value);
        case 'n': return store(mills, value);
        default: return false;
    }
}

bool CDateTime::asYMD(const std::tm& time, int mills, char* buffer, size_t bufferSize, timeformat::Field field) {
    const auto write = [&](int64_t value) { return timeformat::writeField(buffer, bufferSize, field, value); };
    // Widened first, because a tm_year near INT_MAX plus 1900 does not fit an int.
    const int64_t year = int64_t{time.tm_year} + kCalendarBaseYear;
    switch (field.letter) {
        case 'Y': return write(field.width == 2 ? year % kYearsPerCentury : year);
        case 'M': return write(time.tm_mon + 1);
        case 'D': return write(time.tm_mday);
        case 'h': return write(time.tm_hour);
        case 'm': return write(time.tm_min);
        case 's': return write(time.tm_sec);
        case 'n': return write(mills);
        default: return false;
    }
}
