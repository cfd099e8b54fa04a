/*
 * Splits an instant, shifted by the UTC offset valid for it, at the day boundary to find local
 * midnight. Times of day are added to that midnight, and the next midnight is stepped from it.
 * What depends on the present reads it through nowMs(), so a replaced clock moves those results
 * together.
 */
#include "Unattended/SchedulerTools.h"

#include "DSP/Time/DspSysTime.h"
#include "time/SystemTime.h"

#include <atomic>

namespace Qor_Engine
{
namespace
{
std::atomic<CSchedulerTools::FnNowMs> g_pfnNowMs{nullptr};

// (a mod b) in 0 .. b-1 also for a negative a.
int64_t floorMod(int64_t a, int64_t b)
{
    // The remainder takes the sign of a: -3600 % 86400 is -3600, and adding b gives 82800.
    const int64_t r = a % b;
    return r < 0 ? r + b : r;
}

uint32_t secondsSinceMidnight(int64_t i64Time)
{
    return static_cast<uint32_t>(floorMod(i64Time + CSystemTime::getUtcOffset(i64Time), CSchedulerTools::SECONDS_PER_DAY));
}
}  // namespace

void CSchedulerTools::setClock(FnNowMs pfnNowMs)
{
    g_pfnNowMs.store(pfnNowMs);
}

int64_t CSchedulerTools::nowMs()
{
    const FnNowMs pfn = g_pfnNowMs.load();
    return pfn != nullptr ? pfn() : static_cast<int64_t>(CSystemTime::nowSinceEpoch());
}

int64_t CSchedulerTools::getTodaysUtcTime(uint32_t u32SecondsOfDay)
{
    return getUtcOfTodayMidnight() + u32SecondsOfDay;
}

int64_t CSchedulerTools::getSameTimeNextDay(int64_t i64Time)
{
    CDstTransition transition;
    transition.setLocalStartTimeFromUtc(i64Time);
    transition.setLocalStopTimeFromUtc(i64Time + SECONDS_PER_DAY);
    // From 10:00 on 2024-10-26 in Berlin, 86400 s lead to 09:00 the next day; the extra 3600 s
    // give 10:00.
    if (transition.isSummerToWinter())
        return i64Time + SECONDS_PER_DAY + 3600;
    if (transition.isWinterToSummer())
        return i64Time + SECONDS_PER_DAY - 3600;
    return i64Time + SECONDS_PER_DAY;
}

uint32_t CSchedulerTools::getSecondsSinceMidnightOfNow()
{
    return secondsSinceMidnight(now());
}

int64_t CSchedulerTools::getUtcOfTodayMidnight()
{
    // One reading of the clock: two could fall on either side of midnight.
    const int64_t i64Now = now();
    return i64Now - secondsSinceMidnight(i64Now);
}

int64_t CSchedulerTools::getUtcOfNextMidnight()
{
    return getSameTimeNextDay(getUtcOfTodayMidnight());
}
}  // namespace Qor_Engine
