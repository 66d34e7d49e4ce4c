#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A UTC date and time with 100-nanosecond ticks from 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicks(3155378975999999999LL); }
    // The current time; tests may replace the clock.
    static DateTime UtcNow();
    static void SetClockForTests(std::function<DateTime()> clock);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday … 6 = Saturday.
    int DayOfWeek() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Seconds from `earlier` to this (negative when this is earlier).
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
    }

    // "2026-12-26T09:43:42.0000000Z"
    std::string ToIso8601() const;
    // Reads that form; the fraction and the final 'Z' (or "+00:00") may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    int64_t ticks_ = 0;
};

void to_json(nlohmann::json& j, const DateTime& d);
void from_json(const nlohmann::json& j, DateTime& d);

}  // namespace engine
