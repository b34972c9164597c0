/*
 * Keeps a settable clock in whole microseconds of UTC plus an offset for local time, and converts
 * instants to and from ISO 8601 text. Time moves only through set, advance or followSystem, so a
 * run can be driven by its own steps. Both text directions treat the offset as local minus UTC:
 * format adds it, parse subtracts it.
 */
#include "engine/platform/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <regex>

namespace engine {

using namespace std::chrono;

// The default text must be one that parse accepts, as the result is used unchecked.
WallClock::WallClock() { now_ = parse(kDefaultStart)->utc; }

void WallClock::set(Instant utc, minutes offset) {
    now_ = utc;
    offset_ = offset;
    // A fraction left from the old time must not leak into the new one.
    carry_ = 0.0;
}

void WallClock::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0)) return;
    const double micros = seconds * 1e6 + carry_;
    const double whole = std::floor(micros);
    // Keeps the part below a microsecond so small steps do not drift: two steps of 1/60 s move
    // 16666 and then 16667 microseconds.
    carry_ = micros - whole;
    now_ += microseconds(static_cast<long long>(whole));
}

void WallClock::followSystem() {
    const auto system = time_point_cast<microseconds>(system_clock::now());
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    set(system, minutes(local.tm_gmtoff / 60));
}

double WallClock::secondsBetween(Instant a, Instant b) { return duration<double>(b - a).count(); }

WallClock::Instant WallClock::plusSeconds(Instant at, double seconds) {
    return at + microseconds(std::llround(seconds * 1e6));
}

std::string WallClock::format(Instant utc, minutes offset) {
    const Instant local = utc + offset;
    // Rounds down rather than towards zero, so instants before 1970 get the right day and a
    // non-negative time of day.
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss<microseconds> time{local - day};
    char text[64];
    int n = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                          static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                          static_cast<long long>(time.seconds().count()));
    // Trailing zeros are cut: 250000 microseconds print as ".25". As the value is not zero, the
    // cutting stops before the dot.
    if (const long long us = time.subseconds().count(); us != 0) {
        n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ".%06lld", us);
        while (text[n - 1] == '0') text[--n] = '\0';
    }
    if (offset.count() == 0) {
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "Z");
    } else {
        // The sign is printed apart, so -330 minutes gives "-05:30".
        const long long m = std::llabs(offset.count());
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%c%02lld:%02lld",
                      offset.count() < 0 ? '-' : '+', m / 60, m % 60);
    }
    return text;
}

std::optional<WallClock::Parsed> WallClock::parse(const std::string& text) {
    static const std::regex form(
        R"((\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,6}))?(Z|([+-])(\d{2}):(\d{2})))?)");
    std::smatch m;
    if (text.size() > 40 || !std::regex_match(text, m, form)) return std::nullopt;
    const year_month_day ymd{year(std::stoi(m[1])), month(static_cast<unsigned>(std::stoi(m[2]))),
                             day(static_cast<unsigned>(std::stoi(m[3])))};
    // The pattern checks digits only; this rejects dates such as 2023-02-30.
    if (!ymd.ok()) return std::nullopt;
    Parsed out;
    Instant at = sys_days(ymd);
    // A date alone means midnight UTC.
    if (m[4].matched) {
        const int h = std::stoi(m[4]), mi = std::stoi(m[5]), s = std::stoi(m[6]);
        if (h > 23 || mi > 59 || s > 59) return std::nullopt;
        at += hours(h) + minutes(mi) + seconds(s);
        if (m[7].matched) {
            std::string digits = m[7].str();
            // Pads on the right, as the digits are a decimal fraction: "5" becomes "500000", half
            // a second.
            digits.resize(6, '0');
            at += microseconds(std::stoll(digits));
        }
        if (m[9].matched) {
            const int oh = std::stoi(m[10]), om = std::stoi(m[11]);
            if (oh > 14 || om > 59) return std::nullopt;
            out.offset = minutes((oh * 60 + om) * (m[9] == "-" ? -1 : 1));
        }
    }
    // 12:00:00+02:00 is stored as 10:00:00 UTC with an offset of 120 minutes.
    out.utc = at - out.offset;
    return out;
}

}  // namespace engine
