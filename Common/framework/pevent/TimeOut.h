#pragma once
// Time-outs that a thread polls in its own loop, on the uptime clock (the
// monotonic clock in milliseconds), so a change of the wall clock does not
// move them.

#include <cstdint>

namespace Qor_Engine
{
class CTimeOut
{
public:
    CTimeOut() = default;
    virtual ~CTimeOut() = default;

    // Expires the given milliseconds from now.
    void set(uint64_t u64Milliseconds);
    // True once the expiry is reached; a time-out never set is elapsed.
    bool isElapsed() const;

protected:
    static uint64_t uptimeMs();
    uint64_t m_u64ExpiryMs = 0;
};

// isElapsed() answers true once per period, and at that moment the next
// period starts from now; the first call answers true.
class CPeriod : public CTimeOut
{
public:
    explicit CPeriod(uint64_t u64Milliseconds) : m_u64PeriodMs(u64Milliseconds) {}
    bool isElapsed();

private:
    uint64_t m_u64PeriodMs;
};

// A time-out that also tells how far it has run, for progress bars.
class CSingleTimer : public CTimeOut
{
public:
    void setNext(uint64_t u64Milliseconds);
    // 0 to 1; 1 once the expiry is reached, 0 for a length of 0.
    float getPercentElapsed() const;

private:
    uint64_t m_u64LengthMs = 0;
};
}  // namespace Qor_Engine
