/*
 * Cuts a long measurement into consecutive periods and does its clock arithmetic in whole UTC
 * seconds. SetTimeStamp stores the start instant, and the first CalcNextSplitTime, the full-hour
 * offset and the weather offset are derived from that stored value, so it has to run first. Each
 * continued CalcNextSplitTime then builds on the end of the period before it, without reading the
 * clock. Local time enters for the time of day at the start, the summer-time flags and the printed
 * strings.
 */
#include "DSP/Time/DspSysTime.h"

#include "ZelLog.h"
#include "time/TimeStamp.h"

#include <cstdio>

namespace Qor_Engine
{
namespace
{
std::tm localTimeOf(int64_t i64Seconds)
{
    const time_t t = static_cast<time_t>(i64Seconds);
    std::tm tmLocal{};
    ::localtime_r(&t, &tmLocal);
    return tmLocal;
}

// Clock-face reading, not elapsed time: 10:20:00 gives 37200 even on a day when the clocks changed
// earlier.
uint32_t secondsOfDay(const std::tm& tmLocal)
{
    return static_cast<uint32_t>(tmLocal.tm_hour * 3600 + tmLocal.tm_min * 60 + tmLocal.tm_sec);
}
}  // namespace

// ---------------------------------------------------------------------------
// CDstTransition

void CDstTransition::setLocalStartTimeFromUtc(int64_t i64Seconds)
{
    m_Start = localTimeOf(i64Seconds);
    // tm_isdst is positive in summer time, zero outside it and negative when unknown, so unknown
    // counts as winter.
    m_bStartSummer = m_Start.tm_isdst > 0;
    m_StartTimeIsValid = true;
}

void CDstTransition::setLocalStopTimeFromUtc(int64_t i64Seconds)
{
    m_Stop = localTimeOf(i64Seconds);
    m_bStopSummer = m_Stop.tm_isdst > 0;
    m_StopTimeIsValid = true;
}

// Needs both ends set beforehand. With equal flags at both ends, this and isWinterToSummer both
// return false.
bool CDstTransition::isSummerToWinter() const
{
    ZEL_ASSERT(m_StartTimeIsValid && m_StopTimeIsValid, "m_StartTimeIsValid && m_StopTimeIsValid");
    return m_bStartSummer && !m_bStopSummer;
}

bool CDstTransition::isWinterToSummer() const
{
    ZEL_ASSERT(m_StartTimeIsValid && m_StopTimeIsValid, "m_StartTimeIsValid && m_StopTimeIsValid");
    return !m_bStartSummer && m_bStopSummer;
}

uint32_t CDstTransition::getStartSecondsSinceMidnight() const
{
    ZEL_ASSERT(m_StartTimeIsValid, "m_StartTimeIsValid");
    return secondsOfDay(m_Start);
}

// ---------------------------------------------------------------------------
// CDSPSysTime

timespec CDSPSysTime::now() const
{
    // A clock installed with setClock replaces the system clock for every reader that goes through
    // now().
    return (m_pfnClock != nullptr) ? m_pfnClock() : CTimeStamp::GetTimeStampEP();
}

void CDSPSysTime::SetTimeStamp()
{
    m_TimeStamp = now();
}

void CDSPSysTime::CalcFullHourToTimeStamp()
{
    m_u32SecondsPastFullHour = static_cast<uint32_t>(static_cast<uint64_t>(m_TimeStamp.tv_sec) % SECONDS_PER_HOUR);
}

void CDSPSysTime::SetDailySplitTime(int32_t i32Seconds)
{
    // Zero is a valid split time, midnight; only a negative value clears it, and then the first
    // period lasts a full interval like the later ones.
    if (i32Seconds < 0)
    {
        m_bDailySplitTimeSet = false;
        m_u32DailySplitTime = 0;
        return;
    }
    ZEL_ASSERT(static_cast<uint32_t>(i32Seconds) < FULLDAY_SEC, "DailySplitTime < FULLDAY_SEC");
    m_bDailySplitTimeSet = true;
    m_u32DailySplitTime = static_cast<uint32_t>(i32Seconds);
}

void CDSPSysTime::SetSplitInterval(uint32_t u32Seconds)
{
    // A period of no length would split in every block.
    ZEL_ASSERT(u32Seconds != 0, "SplitInterval != 0");
    if (u32Seconds != 0)
        m_u32SplitInterval = u32Seconds;
}

void CDSPSysTime::SetFolderStructure(CRecordingFolderStructure::Enum eStructure)
{
    m_bLocalDay = (eStructure != CRecordingFolderStructure::NOISE_MONITORING);
}

uint32_t CDSPSysTime::getSecondsUntilNextSplit(bool bFirst) const
{
    // Continued periods take the plain interval, since they already begin on the grid.
    uint32_t SecsUntilNextSplit = m_u32SplitInterval;
    if (bFirst && m_bDailySplitTimeSet)
    {
        uint32_t u32Target = FULLDAY_SEC;  // midnight UTC
        if (m_bLocalDay)
            u32Target = (m_u32StartSinceMidnight < m_u32DailySplitTime) ? m_u32DailySplitTime
                                                                          : m_u32DailySplitTime + FULLDAY_SEC;
        // Start at 10:20 (37200) with split time 0 and hourly interval: the target is 86400,
        // leaving 49200 s, and (49200 - 1) % 3600 + 1 = 2400 s ends the period at 11:00. Taking
        // one off and adding it back turns an exact multiple into a whole interval instead of a
        // zero-length period. A start exactly at the split time likewise aims at the next day.
        SecsUntilNextSplit = u32Target - m_u32StartSinceMidnight;
        // Whole intervals off, so the first period ends on the interval grid
        // that runs through the daily split time.
        if (SecsUntilNextSplit > m_u32SplitInterval)
            SecsUntilNextSplit = (SecsUntilNextSplit - 1) % m_u32SplitInterval + 1;
    }
    // The result is also the length of every continued period, so the split interval must not
    // exceed one day.
    ZEL_ASSERT(SecsUntilNextSplit <= FULLDAY_SEC, "SecsUntilNextSplit <= FULLDAY_SEC");
    return SecsUntilNextSplit;
}

uint32_t CDSPSysTime::correctNextSplitAtDstTransition(uint32_t u32Seconds, const CDstTransition& transition) const
{
    if (transition.isSummerToWinter())
        return u32Seconds + SECONDS_PER_HOUR;
    if (transition.isWinterToSummer())
        return (u32Seconds < SECONDS_PER_HOUR) ? u32Seconds + FULLDAY_SEC - SECONDS_PER_HOUR
                                               : u32Seconds - SECONDS_PER_HOUR;
    return u32Seconds;
}

uint32_t CDSPSysTime::CalcNextSplitTime(bool bContinued)
{
    // A continued period starts at the planned end of the last one, not at the current time, so a
    // late call adds no drift. It therefore needs an earlier call with bContinued false.
    if (bContinued)
    {
        // The start since midnight stays that of the measurement start.
        m_i64PeriodStart = m_i64NextSplit;
    }
    else
    {
        m_i64PeriodStart = static_cast<int64_t>(m_TimeStamp.tv_sec);
        m_u32StartSinceMidnight = m_bLocalDay ? secondsOfDay(localTimeOf(m_i64PeriodStart))
                                              : static_cast<uint32_t>(m_i64PeriodStart % FULLDAY_SEC);
    }
    // Reads m_u32StartSinceMidnight for a first period, so that has to be set above.
    uint32_t u32Seconds = getSecondsUntilNextSplit(!bContinued);
    m_i64NextSplit = m_i64PeriodStart + u32Seconds;

    // A local day of 23 or 25 hours moves the next split by the hour the
    // clock jumps. Only whole-day periods are measured in local days: a
    // shorter interval (hourly, every 5 minutes) stays on its grid across the
    // change uncorrected, while the correction would make an hourly period
    // last no time at all and a 5-minute one 23 hours.
    if (m_bLocalDay && m_u32SplitInterval >= FULLDAY_SEC)
    {
        CDstTransition transition;
        transition.setLocalStartTimeFromUtc(m_i64PeriodStart);
        transition.setLocalStopTimeFromUtc(m_i64NextSplit);
        // The flags are compared at the uncorrected end. A day of 86400 s becomes 90000 s when
        // winter time begins within it and 82800 s when summer time begins, so the split keeps its
        // local time of day.
        u32Seconds = correctNextSplitAtDstTransition(u32Seconds, transition);
        // Stored again because the next continued period starts from this value.
        m_i64NextSplit = m_i64PeriodStart + u32Seconds;
    }
    m_u32SecsUntilNextSplit = u32Seconds;
    return u32Seconds;
}

uint32_t CDSPSysTime::GetElapsedIntervalSeconds(CSlmWeatherLogInterval::Enum eInterval, const std::tm& localTime)
{
    return CSlmWeatherLogInterval::getElapsedSeconds(eInterval, static_cast<uint32_t>(localTime.tm_sec),
                                                     static_cast<uint32_t>(localTime.tm_min));
}

uint32_t CDSPSysTime::GetWeatherStartTimeSeconds(CSlmWeatherLogInterval::Enum eInterval, bool bContinued) const
{
    if (bContinued)
        return 0;
    return GetElapsedIntervalSeconds(eInterval, localTimeOf(static_cast<int64_t>(m_TimeStamp.tv_sec)));
}

uint32_t CDSPSysTime::GetActSecsToFullHour() const
{
    const uint64_t u64Rem = static_cast<uint64_t>(now().tv_sec) % SECONDS_PER_HOUR;
    ZEL_ASSERT(u64Rem <= SECONDS_PER_HOUR, "rh.rem<=SECONDS_PER_HOUR");
    // Ranges from 1 to 3600: exactly on the hour it gives 3600, never 0. It uses the current
    // clock, not the stored time stamp.
    return SECONDS_PER_HOUR - static_cast<uint32_t>(u64Rem);
}

std::string CDSPSysTime::GetTimeAndDateStr(const timespec& instant)
{
    const std::tm t = localTimeOf(static_cast<int64_t>(instant.tv_sec));
    char sz[64];
    std::snprintf(sz, sizeof(sz), "%02u-%02u-%04u, %02u:%02u:%02u.%09u  \t ", static_cast<unsigned>(t.tm_mday),
                  static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_year + 1900),
                  static_cast<unsigned>(t.tm_hour), static_cast<unsigned>(t.tm_min), static_cast<unsigned>(t.tm_sec),
                  static_cast<unsigned>(instant.tv_nsec));
    return sz;
}

std::string CDSPSysTime::GetTimeAndDateStr() const
{
    return GetTimeAndDateStr(now());
}

void CDSPSysTime::PrintActLocalTime() const
{
    // One reading serves both parts, so the milliseconds belong to the printed second; the
    // division truncates, so they stay at 999 or below.
    const timespec ts = now();
    const std::tm t = localTimeOf(static_cast<int64_t>(ts.tv_sec));
    CZelLog::safe_printf("%02u:%02u:%02u.%03u  \t ", static_cast<unsigned>(t.tm_hour), static_cast<unsigned>(t.tm_min),
                         static_cast<unsigned>(t.tm_sec), static_cast<unsigned>(ts.tv_nsec / 1000000));
}
}  // namespace Qor_Engine
