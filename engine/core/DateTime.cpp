/*
 * Converts between calendar fields, ISO 8601 text, JSON and a single count of ticks. The two
 * civil-date helpers are inverses and carry all calendar arithmetic; the time of day is plain
 * division of the ticks. Parse reports bad text as an empty optional, while FromDate, AddSeconds
 * and from_json throw. The replaceable clock is one process-wide function without a lock, so it
 * should be set before other threads ask for the time.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end of its year. January and
    // February therefore belong to the year before: 1970-01-01 is worked out in year 1969, era 4,
    // yoe 369, doy 306, and the function returns 719162.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * n + 2) / 5 is the number of days before the nth month after March; April has n = 1,
    // giving 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    const int64_t daysFromEpoch1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFromEpoch1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing, so the last day of a leap year stays in
    // its year: doe 1460 gives (1460 - 1) / 365 = 3, where a bare division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::function<DateTime()>& Clock() {
    // Built on first use and empty until a clock is set; UtcNow takes an empty function to mean
    // the system clock.
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return FromTicks(days * kTicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::UtcNow() {
    if (Clock()) return Clock()();
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return FromTicks(unixTicks + 719162LL * kTicksPerDay);
}

void DateTime::SetClockForTests(std::function<DateTime()> clock) { Clock() = std::move(clock); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (kTicksPerSecond * 3600)); }
// A day is a whole number of hours, so the remainder within the hour can be taken from the full
// tick count.
int DateTime::Minute() const { return static_cast<int>((ticks_ % (kTicksPerSecond * 3600)) / (kTicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>((ticks_ % (kTicksPerSecond * 60)) / kTicksPerSecond); }
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

DateTime DateTime::AddSeconds(double seconds) const {
    double delta = std::round(seconds * kTicksPerSecond);
    double limit = static_cast<double>(MaxValue().ticks_);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too. It must
    // precede the cast, which is undefined for a double outside the int64_t range.
    if (!(delta > -limit && delta < limit)) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    // Cannot overflow: both terms are at most about 3.2e18 in size, and int64_t holds about
    // 9.2e18.
    int64_t ticks = ticks_ + static_cast<int64_t>(delta);
    if (ticks < 0 || ticks > MaxValue().ticks_) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return FromTicks(ticks);
}

std::string DateTime::ToIso8601() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", Year(), Month(), Day(), Hour(),
                  Minute(), Second(), static_cast<long long>(ticks_ % kTicksPerSecond));
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    auto digits = [&](size_t at, size_t count, int& out) {
        if (at + count > text.size()) return false;
        int v = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = v;
        return true;
    };
    // The length test comes before the first direct index, which keeps text[4] to text[16] in
    // bounds.
    if (!digits(0, 4, y) || text.size() < 19 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' ||
        !digits(8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' ||
        !digits(14, 2, mi) || text[16] != ':' || !digits(17, 2, s)) {
        return std::nullopt;
    }
    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The first digit is worth a tenth of a second, so ".5" adds 5 * 1000000 ticks. After
        // seven digits the scale is 0, and further digits are read but add nothing.
        int64_t scale = kTicksPerSecond / 10;
        size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    std::string_view rest = text.substr(at);
    if (!rest.empty() && rest != "Z" && rest != "+00:00") return std::nullopt;
    try {
        return FromTicks(FromDate(y, mo, d, h, mi, s).ticks_ + fraction);
    } catch (const std::out_of_range&) {
        // Fields that are digits but out of range, such as month 13, end up here, so callers see
        // one kind of failure.
        return std::nullopt;
    }
}

void to_json(nlohmann::json& j, const DateTime& d) { j = d.ToIso8601(); }

void from_json(const nlohmann::json& j, DateTime& d) {
    auto parsed = DateTime::Parse(j.get<std::string>());
    if (!parsed) throw std::invalid_argument("Not a date-time: " + j.get<std::string>());
    d = *parsed;
}

}  // namespace engine
