/*
 * Polled time-outs kept as one absolute expiry in uptime milliseconds: set() stores now plus the
 * length, and each later check compares the clock with it.
 */
#include "pevent/TimeOut.h"

#include "time/TimeStamp.h"

namespace Qor_Engine
{
uint64_t CTimeOut::uptimeMs()
{
    return CTimeStamp::GetUpTimeInMs();
}

void CTimeOut::set(uint64_t u64Milliseconds)
{
    m_u64ExpiryMs = uptimeMs() + u64Milliseconds;
}

bool CTimeOut::isElapsed() const
{
    return uptimeMs() >= m_u64ExpiryMs;
}

bool CPeriod::isElapsed()
{
    if (!CTimeOut::isElapsed())
        return false;
    set(m_u64PeriodMs);
    return true;
}

void CSingleTimer::setNext(uint64_t u64Milliseconds)
{
    m_u64LengthMs = u64Milliseconds;
    set(u64Milliseconds);
}

float CSingleTimer::getPercentElapsed() const
{
    if (m_u64LengthMs == 0)
        return 0.0f;
    const uint64_t u64Now = uptimeMs();
    if (u64Now >= m_u64ExpiryMs)
        return 1.0f;
    const uint64_t u64Remaining = m_u64ExpiryMs - u64Now;
    // After setNext(1000) and then set(5000) the length is still 1000 but about 5000 remain, and
    // the subtraction below would wrap.
    if (u64Remaining >= m_u64LengthMs)
        return 0.0f;
    return static_cast<float>(m_u64LengthMs - u64Remaining) / static_cast<float>(m_u64LengthMs);
}
}  // namespace Qor_Engine
