/*
 * Writes the hardware section shared by the derived reports and turns millisecond times and
 * durations into the fixed text forms that their rows are built from, with calendar times broken
 * down in the local zone.
 */
#include "recording/ReportNonSlmBase.h"

#include <cstdio>

namespace Qor_Engine
{
int CReportNonSlmBase::writeReportRecfileHwCfgSection(const CRecordingHwsetup::SData& hw,
                                                      const CRecordingGeneralSetup::SData& general, bool bUtc)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszHwCfgTitle);
        CRecordingGeneralSetup::SData zone = general;
        // The flag is replaced in a copy, so the caller's set-up keeps its own UTC choice.
        zone.UseUtc = bUtc ? 1 : 0;
        return writeRecfileHwCfgSectionDeviceInfo(hw) != 0 &&
                       writeRecfileHwCfgSectionMicTypeAndStatus(hw, general.DecimalSeparator == 1) != 0 &&
                       writeRecfileHwCfgSectionTimezone(zone) != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

tm CReportNonSlmBase::localOf(int64_t i64Ms)
{
    const time_t t = static_cast<time_t>(i64Ms / 1000);
    tm result{};
    localtime_r(&t, &result);
    return result;
}

std::string CReportNonSlmBase::dateText(const tm& t)
{
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return sz;
}

std::string CReportNonSlmBase::timeText(const tm& t)
{
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return sz;
}

std::string CReportNonSlmBase::durationText(uint32_t u32Ms)
{
    // The remainder below one second is dropped, and the hours are not wrapped at a day:
    // 90,061,000 ms is 90,061 s and prints as 25:01:01.
    const uint32_t u32Seconds = u32Ms / 1000;
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%02u:%02u:%02u", u32Seconds / 3600, u32Seconds / 60 % 60, u32Seconds % 60);
    return sz;
}
}  // namespace Qor_Engine
