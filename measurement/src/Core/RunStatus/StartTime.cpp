/*
 * Holds start times at whole seconds: setToNow() drops the fraction by its cast to seconds, and a
 * time from the signal processing passes through wholeSecond() before set(), which stores what it
 * gets.
 */
#include "Core/RunStatus/StartTime.h"

#include <chrono>

namespace Qor_Engine
{
namespace
{
constexpr int64_t kMsPerSecond = 1000;

// Down to the whole second, also before 1970.
int64_t wholeSecond(int64_t i64Ms)
{
    // Division truncates towards zero, so a negative remainder needs one second less: -1500 gives
    // -1 with remainder -500, then -2, and so -2000.
    int64_t i64Seconds = i64Ms / kMsPerSecond;
    if (i64Ms % kMsPerSecond < 0)
        --i64Seconds;
    return i64Seconds * kMsPerSecond;
}
}  // namespace

CStartTime StartTime;
CStartTime SeriesStartTime;
CMeasStartTimeHandler MeasStartTimeHandler;

void CStartTime::setToNow()
{
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    set(static_cast<int64_t>(now.time_since_epoch().count()) * kMsPerSecond);
}

void CStartTime::set(int64_t i64Ms)
{
    m_i64Ms = i64Ms;
    m_u32Word = 0;
    m_bValid = true;
}

void CStartTime::setInvalid()
{
    m_u32Word = 0;
    m_bValid = false;
}

void CMeasStartTimeHandler::handleDspParam(CStdMsg& msg)
{
    StartTime.set(wholeSecond(static_cast<int64_t>(msg.getUInt64())));
}
}  // namespace Qor_Engine
