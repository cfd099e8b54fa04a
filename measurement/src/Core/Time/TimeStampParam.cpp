/*
 * Joins two parameter words into a millisecond stamp, splits it again, and turns it into calendar
 * fields or text. The mode decides both which clock getNow reads and how getLocalTime converts, so
 * a stamp has to be read in the mode it was stored in. The text methods all go through
 * getLocalTime, whose result is overwritten by the next call on the same object.
 */
#include "Core/Time/TimeStampParam.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"
#include "time/SystemTime.h"

#include <cstdio>

namespace Qor_Engine
{
uint32_t CTimeStampParamReadOnly::readWord(CParams::Enum eId)
{
    return CParamData::hasValue(eId) ? ParamData.getValue(eId) : UNDEFINED_HIGH_WORD;
}

int64_t CTimeStampParamReadOnly::get() const
{
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High word 1 and
    // low word 5 give 4294967301.
    const uint64_t u64 = (static_cast<uint64_t>(readWord(m_eUpper)) << 32) | readWord(m_eLower);
    return static_cast<int64_t>(u64);
}

void CTimeStampParam::store(int64_t i64Ms)
{
    // Unsigned, so a negative stamp splits cleanly: -1 becomes two words of 0xFFFFFFFF, and get()
    // returns -1 again.
    const auto u64 = static_cast<uint64_t>(i64Ms);
    const auto u32Low = static_cast<uint32_t>(u64);
    const auto u32High = static_cast<uint32_t>(u64 >> 32);
    if (CParamData::hasValue(m_eLower))
        ParamData.setValue(m_eLower, &u32Low, sizeof(u32Low));
    if (CParamData::hasValue(m_eUpper))
        ParamData.setValue(m_eUpper, &u32High, sizeof(u32High));
}

int64_t CTimeStampParam::getNow() const
{
    // Widened before multiplying, as present-day seconds times 1000 exceed 32 bits.
    if (m_tz_mode == modeUtc)
        return static_cast<int64_t>(CSystemTime::nowSinceEpochInSeconds()) * 1000;
    ZEL_ASSERT(m_tz_mode == modeTzLess);
    return CSystemTime::nowSinceEpochLocalTime();
}

const std::tm* CTimeStampParam::getLocalTime()
{
    if (isUndefined())
        return nullptr;
    const int64_t i64Seconds = get() / 1000;
    if (m_tz_mode == modeUtc)
    {
        const auto t = static_cast<std::time_t>(i64Seconds);
        if (localtime_r(&t, &m_Tm) == nullptr)
            return nullptr;
        // The C library counts months from 0. After this step the struct no longer suits mktime or
        // strftime.
        m_Tm.tm_mon += 1;
        return &m_Tm;
    }
    CSystemTime st;
    if (!st.fromSecondsSinceInternalEpoch(i64Seconds + CSystemTime::SECONDS_1900_TO_1970))
        return nullptr;
    // Clears what an earlier call left; tm_yday and tm_isdst are not filled below and stay 0.
    m_Tm = std::tm{};
    m_Tm.tm_year = st.m_u16Year - 1900;
    m_Tm.tm_mon = st.m_u16Month;
    m_Tm.tm_mday = st.m_u16Day;
    m_Tm.tm_hour = st.m_u16Hour;
    m_Tm.tm_min = st.m_u16Minute;
    m_Tm.tm_sec = st.m_u16Second;
    // CSystemTime counts weekdays from 1, std::tm from 0.
    m_Tm.tm_wday = st.m_u16DayOfWeek - 1;
    return &m_Tm;
}

bool CTimeStampParam::getTimeStr(char* pszBuf, unsigned u32Len)
{
    if (pszBuf == nullptr || u32Len < TIME_STR_SIZE)
        return false;
    const std::tm* pTm = getLocalTime();
    // The placeholder is 19 characters, as long as a real time, so one size check covers both.
    // True means that text was written, not that the stamp is defined.
    if (pTm == nullptr)
        std::snprintf(pszBuf, u32Len, "---- -- -- --:--:--");
    else
        std::snprintf(pszBuf, u32Len, "%04d-%02d-%02d %02d:%02d:%02d", pTm->tm_year + 1900, pTm->tm_mon,
                      pTm->tm_mday, pTm->tm_hour, pTm->tm_min, pTm->tm_sec);
    return true;
}

bool CTimeStampParam::getTimeStrMinutes(char* pszBuf, unsigned u32Len)
{
    if (pszBuf == nullptr || u32Len < TIME_STR_MINUTES_SIZE)
        return false;
    const std::tm* pTm = getLocalTime();
    if (pTm == nullptr)
        std::snprintf(pszBuf, u32Len, "---- -- -- --:--");
    else
        std::snprintf(pszBuf, u32Len, "%04d-%02d-%02d %02d:%02d", pTm->tm_year + 1900, pTm->tm_mon, pTm->tm_mday,
                      pTm->tm_hour, pTm->tm_min);
    return true;
}

bool CTimeStampParam::getDateStr(char* pszBuf, unsigned u32Len)
{
    if (pszBuf == nullptr || u32Len < DATE_STR_SIZE)
        return false;
    const std::tm* pTm = getLocalTime();
    if (pTm == nullptr)
        std::snprintf(pszBuf, u32Len, "---- -- --");
    else
        std::snprintf(pszBuf, u32Len, "%04d-%02d-%02d", pTm->tm_year + 1900, pTm->tm_mon, pTm->tm_mday);
    return true;
}
}  // namespace Qor_Engine
