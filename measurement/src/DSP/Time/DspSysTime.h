#pragma once
// Wall-clock side of a running measurement: the instant of the measurement
// start and the consecutive periods (splits) a long measurement is cut into,
// aligned to a daily split time of day, with the summer/winter time change
// taken into account, and the clock alignment of the weather logging.
//
// All instants are whole seconds since 1970 (UTC); local time is the C
// library's conversion with the system's time zone, which decides the
// summer/winter time. Signal-processing thread only.

#include "DSP/SLM/LevelBlocks.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace Qor_Engine
{
// Local time at the start and the end of a period, with the summer-time flag.
class CDstTransition
{
public:
    void setLocalStartTimeFromUtc(int64_t i64Seconds);
    void setLocalStopTimeFromUtc(int64_t i64Seconds);
    bool isSummerToWinter() const;
    bool isWinterToSummer() const;
    // Time of day of the start, local.
    uint32_t getStartSecondsSinceMidnight() const;

private:
    std::tm m_Start{};
    std::tm m_Stop{};
    bool m_bStartSummer = false;
    bool m_bStopSummer = false;
    bool m_StartTimeIsValid = false;
    bool m_StopTimeIsValid = false;
};

class CDSPSysTime : public CNSamples
{
public:
    static constexpr uint32_t FULLDAY_SEC = 86400;
    static constexpr uint32_t SECONDS_PER_HOUR = 3600;

    // The wall clock; tests put a clock of their own here.
    using FnWallClock = timespec (*)();
    void setClock(FnWallClock pfn) { m_pfnClock = pfn; }

    void SetTimeStamp();
    void CalcFullHourToTimeStamp();
    // Seconds after midnight; negative clears the daily split time.
    void SetDailySplitTime(int32_t i32Seconds);
    void SetSplitInterval(uint32_t u32Seconds);
    // The noise-monitoring structure measures its days in UTC, the standard
    // one in local time with summer/winter time.
    void SetFolderStructure(CRecordingFolderStructure::Enum eStructure);

    // Starts the next period and returns its length in seconds.
    uint32_t CalcNextSplitTime(bool bContinued);
    uint32_t getSecondsUntilNextSplit(bool bFirst) const;
    uint32_t correctNextSplitAtDstTransition(uint32_t u32Seconds, const CDstTransition& transition) const;

    // Seconds already gone in the running weather-logging interval at the
    // start, so that weather lines fall on clock-aligned times.
    uint32_t GetWeatherStartTimeSeconds(CSlmWeatherLogInterval::Enum eInterval, bool bContinued) const;
    static uint32_t GetElapsedIntervalSeconds(CSlmWeatherLogInterval::Enum eInterval, const std::tm& localTime);
    uint32_t GetActSecsToFullHour() const;

    // Local time for log lines: "dd-mm-yyyy, hh:mm:ss.nnnnnnnnn  \t ".
    static std::string GetTimeAndDateStr(const timespec& instant);
    std::string GetTimeAndDateStr() const;
    void PrintActLocalTime() const;

    const timespec& getTimeStamp() const { return m_TimeStamp; }
    int64_t getPeriodStart() const { return m_i64PeriodStart; }
    int64_t getNextSplit() const { return m_i64NextSplit; }
    uint32_t getSecondsPastFullHour() const { return m_u32SecondsPastFullHour; }
    uint32_t getStartSinceMidnight() const { return m_u32StartSinceMidnight; }
    uint32_t getSecsUntilNextSplit() const { return m_u32SecsUntilNextSplit; }
    uint32_t getDailySplitTime() const { return m_u32DailySplitTime; }
    bool isDailySplitTimeSet() const { return m_bDailySplitTimeSet; }
    uint32_t getSplitInterval() const { return m_u32SplitInterval; }
    bool isLocalDay() const { return m_bLocalDay; }

private:
    FnWallClock m_pfnClock = nullptr;  // null: the system clock
    timespec now() const;

    timespec m_TimeStamp{};
    int64_t m_i64PeriodStart = 0;
    int64_t m_i64NextSplit = 0;
    uint32_t m_u32SecondsPastFullHour = 0;
    uint32_t m_u32StartSinceMidnight = 0;
    uint32_t m_u32SecsUntilNextSplit = 0;
    uint32_t m_u32DailySplitTime = 0;
    uint32_t m_u32SplitInterval = FULLDAY_SEC;
    bool m_bDailySplitTimeSet = true;
    bool m_bLocalDay = true;
};
}  // namespace Qor_Engine
