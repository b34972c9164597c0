#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The wall clock the services read (ad spacing, session milestones, launch dates). Injectable so
// that a run is reproducible: a headless run starts at a fixed instant (or the one given with
// --now) and the frame loop advances it by each frame's real seconds, so the same seed, input and
// start instant give the same trace. A played game starts it at the system's time.
class WallClock {
  public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    // Where headless runs and tests start unless told otherwise.
    static constexpr const char* kDefaultStart = "2026-01-01T09:00:00Z";

    WallClock();

    Instant utcNow() const { return now_; }
    // Local time as a UTC-like instant shifted by the offset (what a local date-time reads).
    Instant localNow() const { return now_ + offset_; }
    std::chrono::minutes utcOffset() const { return std::chrono::duration_cast<std::chrono::minutes>(offset_); }

    void set(Instant utc, std::chrono::minutes offset = std::chrono::minutes(0));
    void advance(double seconds);
    // The system's time and local offset, for a played game.
    void followSystem();

    // Seconds from a to b (negative when b is earlier).
    static double secondsBetween(Instant a, Instant b);
    static Instant plusSeconds(Instant at, double seconds);

    // ISO-8601: "2026-01-01T09:00:00Z", fractions only when there are any, an offset other than 0
    // as "+02:00". parse() reads back exactly what format() writes, and also accepts a date
    // alone (midnight UTC); nullopt for anything else.
    static std::string format(Instant utc, std::chrono::minutes offset = std::chrono::minutes(0));
    std::string isoNow() const { return format(now_, utcOffset()); }
    struct Parsed {
        Instant utc;
        std::chrono::minutes offset{0};
    };
    static std::optional<Parsed> parse(const std::string& text);

  private:
    Instant now_;
    std::chrono::microseconds offset_{0};
    double carry_ = 0.0;  // sub-microsecond rest of the advances, so 1/60 s frames do not drift
};

}  // namespace engine
