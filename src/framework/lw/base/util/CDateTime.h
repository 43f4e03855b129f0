#pragma once

#include <atomic>
#include <ctime>

#include "framework/lw/base/util/CInterval.h"

/// A point in time, in milliseconds since 1970-01-01 00:00 UTC. Calendar fields are in the system's local time; the
/// zone, in hours, counts only in comparisons, differences and `asString`.
class CDateTime {
public:
    static constexpr const char* kDefaultFormat = "YYYY-MM-DD hh:mm:ss";

    /// The moment fixed by the last `tickCount`; the clock's time when there is none, or with `force`. Any thread.
    static uint64_t current(bool force = false);
    static void tickCount();
    /// Back to before the first `tickCount`.
    static void forgetTick();

    explicit CDateTime(bool force = false) : mills_(current(force)) {}
    explicit CDateTime(uint64_t mills) : mills_(mills) {}
    CDateTime(int year, int month, int day, int hour, int minute, int second, int mills, int zone = 0);
    CDateTime& operator=(uint64_t mills) { return *this = CDateTime(mills); }

    /// Fields out of range carry over, except the milliseconds. A failure zeroes the date.
    bool init(int year, int month, int day, int hour, int minute, int second, int mills, int zone = 0);
    /// Whether the date can be broken down into calendar fields; when not, they all read as 0.
    bool check() const { return localTime(getTotalSecs()).has_value(); }

    int getYear() const;
    /// 1 to 12.
    int getMonth() const { return field(&std::tm::tm_mon, 1); }
    int getDay() const { return field(&std::tm::tm_mday); }
    int getHour() const { return field(&std::tm::tm_hour); }
    int getMinute() const { return field(&std::tm::tm_min); }
    int getSecond() const { return field(&std::tm::tm_sec); }
    int getMillSecond() const;
    /// 0 is Sunday.
    int getDayOfWeek() const { return field(&std::tm::tm_wday); }
    /// 0 to 365.
    int getYday() const { return field(&std::tm::tm_yday); }

    uint64_t getTotalMills() const { return mills_; }
    int64_t getTotalSecs() const;
    int64_t getTimeZoneMills() const { return zone_ * timeformat::kMillsPerHour; }
    void setShowTimeZone(int hours) { shownZone_ = static_cast<int16_t>(hours); }

    CDateTime& operator+=(CInterval interval);
    CDateTime& operator-=(CInterval interval);
    CDateTime operator+(CInterval interval) const { return CDateTime(*this) += interval; }
    CDateTime operator-(CInterval interval) const { return CDateTime(*this) -= interval; }
    CInterval operator-(const CDateTime& other) const;
    std::strong_ordering operator<=>(const CDateTime& other) const { return *this - other <=> CInterval(); }
    bool operator==(const CDateTime& other) const { return *this - other == CInterval(); }

    /// Sets the fields that the format names and keeps the others. A text that does not fit changes nothing.
    bool parse(std::string_view text, std::string_view format = kDefaultFormat);
    /// In the shown zone.
    std::string asString(std::string_view format = kDefaultFormat) const;

    /// Reads one field of the text into the breakdown or the milliseconds. Two-digit years count from 2000.
    static bool parseYMD(std::tm& time, int& mills, std::string_view text, timeformat::Field field);
    /// Writes one field over its run in the buffer.
    static bool asYMD(const std::tm& time, int mills, char* buffer, size_t bufferSize, timeformat::Field field);

private:
    static std::optional<std::tm> localTime(int64_t seconds);
    int field(int std::tm::*member, int base = 0) const;
    bool setLocalTime(std::tm time, int mills);

    /// The cached tick in milliseconds; 0 until one is taken.
    static inline std::atomic<uint64_t> g_nTimeSpan = 0;

    int16_t zone_ = 0;
    int16_t shownZone_ = 0;
    uint64_t mills_ = 0;
};
