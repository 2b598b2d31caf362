#pragma once
// Calendar time. The system clock reads the machine; the test clock is set and moved by tests.
#include <chrono>
#include <cstdint>
#include <memory>

namespace eng {

using SysTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual SysTime UtcNow() const = 0;
    // Offset of local time from UTC, in seconds.
    virtual std::int64_t LocalOffsetSeconds() const = 0;
    SysTime LocalNow() const { return UtcNow() + std::chrono::seconds(LocalOffsetSeconds()); }

    // The clock in use; the system clock unless a test installed another.
    static WallClock& Current();
    static void Install(std::shared_ptr<WallClock> clock);
    static void UseSystem();
};

class SystemClock : public WallClock {
public:
    SysTime UtcNow() const override { return std::chrono::system_clock::now(); }
    std::int64_t LocalOffsetSeconds() const override;
};

class TestClock : public WallClock {
public:
    explicit TestClock(SysTime start = FromUnix(1767225600) /* 2026-01-01 00:00:00 UTC */) : now_(start) {}
    SysTime UtcNow() const override { return now_; }
    std::int64_t LocalOffsetSeconds() const override { return offset_; }
    void Set(SysTime t) { now_ = t; }
    void Advance(std::chrono::duration<double> d) {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }
    void AdvanceSeconds(double s) { Advance(std::chrono::duration<double>(s)); }
    void SetLocalOffset(std::int64_t seconds) { offset_ = seconds; }
    static SysTime FromUnix(std::int64_t s) { return SysTime{} + std::chrono::seconds(s); }

private:
    SysTime now_;
    std::int64_t offset_ = 0;
};

}  // namespace eng
