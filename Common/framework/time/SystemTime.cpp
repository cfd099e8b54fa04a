/*
 * Converts between clock readings, calendar fields, second counts and text for dates, durations,
 * file names and folder names. Calendar arithmetic goes through a day number counted from
 * 1900-01-01, which the second count and the weekday build on. Text is first formatted into a
 * local buffer, then handed out under one shared buffer contract; the string-returning forms
 * mostly wrap the buffer forms. File and folder names are assembled part by part within a fixed
 * limit. An object can also hold a duration in its day and time fields, and then it is not a
 * calendar date.
 */
#include "SystemTime.h"

#include "ZelLog.h"
#include "codec/Base64.h"
#include "time/TimeStamp.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
// Indexed by month 1 to 12; entry 0 is a filler.
const uint16_t CSystemTime::m_daysOfMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const uint16_t CSystemTime::m_daysOfMonth_leapyear[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A row's position must equal its enumerator, which dateTimeRow checks. The kind decides whether
// the arguments start at the year or at the hour, so it must match the format. The last number
// divides the milliseconds: 987 prints as 987 with 1 and as 9 with 100.
const CSystemTime::SDateTimeFmt CSystemTime::m_pszFmtDateTime[DTF_COUNT] = {
    {DTF_YMD_HMS, "%04u-%02u-%02u %02u:%02u:%02u", FMT_DATE_TIME, 1},
    {DTF_YMD_HMS_MS_DOT, "%04u-%02u-%02u %02u:%02u:%02u.%03u", FMT_DATE_TIME, 1},
    {DTF_YMD_HMS_MS_COMMA, "%04u-%02u-%02u %02u:%02u:%02u,%03u", FMT_DATE_TIME, 1},
    {DTF_YMD_HMS_T_DOT, "%04u-%02u-%02u %02u:%02u:%02u.%1u", FMT_DATE_TIME, 100},
    {DTF_YMD_HMS_T_COMMA, "%04u-%02u-%02u %02u:%02u:%02u,%1u", FMT_DATE_TIME, 100},
    {DTF_YMD_HM, "%04u-%02u-%02u %02u:%02u", FMT_DATE_TIME, 1},
    {DTF_YMD, "%04u-%02u-%02u", FMT_DATE_TIME, 1},
    {DTF_HMS, "%02u:%02u:%02u", FMT_TIME_ONLY, 1},
    {DTF_HMS_MS_DOT, "%02u:%02u:%02u.%03u", FMT_TIME_ONLY, 1},
    {DTF_HMS_MS_COMMA, "%02u:%02u:%02u,%03u", FMT_TIME_ONLY, 1},
    {DTF_HMS_T_DOT, "%02u:%02u:%02u.%1u", FMT_TIME_ONLY, 100},
    {DTF_HMS_T_COMMA, "%02u:%02u:%02u,%1u", FMT_TIME_ONLY, 100},
    {DTF_HM, "%02u:%02u", FMT_TIME_ONLY, 1},
    {DTF_YM, "%04u-%02u", FMT_DATE_TIME, 1},
};

// Rows follow their enumerators, as durationRow checks. The forms with days stand together at the
// end, which hasDays relies on.
const CSystemTime::SDurationFmt CSystemTime::m_pszFmtDurations[DUR_COUNT] = {
    {DUR_HMS, "%02u:%02u:%02u", 1},
    {DUR_HMS_MS_DOT, "%02u:%02u:%02u.%03u", 1},
    {DUR_HMS_MS_COMMA, "%02u:%02u:%02u,%03u", 1},
    {DUR_HMS_T_DOT, "%02u:%02u:%02u.%1u", 100},
    {DUR_HMS_T_COMMA, "%02u:%02u:%02u,%1u", 100},
    {DUR_DHMS, "%3ud %02u:%02u:%02u", 1},
    {DUR_DHMS_MS_DOT, "%3ud %02u:%02u:%02u.%03u", 1},
    {DUR_DHMS_MS_COMMA, "%3ud %02u:%02u:%02u,%03u", 1},
    {DUR_DHMS_T_DOT, "%3ud %02u:%02u:%02u.%1u", 100},
    {DUR_DHMS_T_COMMA, "%3ud %02u:%02u:%02u,%1u", 100},
};

const char* const CSystemTime::m_FormatIndexTable[MEAS_INDEX_COUNT] = {m_pszFmtIndex3, m_pszFmtIndex4};

namespace
{
constexpr long long kSecondsPerDay = 86400;
constexpr std::size_t kNameArea = 512;  // file and folder names: 511 characters

// The buffer contract shared by every text form.
unsigned copyOut(const char* psz, char* pszBuf, unsigned size)
{
    // A null buffer asks for the size needed, terminator included. Otherwise the result is the
    // number of characters written without the terminator: "12:34" into 4 bytes stores "12:" and
    // returns 3. Size 0 writes nothing, not even a terminator.
    const std::size_t length = std::strlen(psz);
    if (pszBuf == nullptr)
        return static_cast<unsigned>(length + 1);
    if (size == 0)
        return 0;
    const std::size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(pszBuf, psz, n);
    pszBuf[n] = '\0';
    return static_cast<unsigned>(n);
}

// The format tables are selected at run time, so their arguments cannot be
// checked by the compiler; every format of the tables takes unsigned ints.
void formatTo(char* pszOut, std::size_t size, const char* pszFmt, ...)
{
    va_list args;
    va_start(args, pszFmt);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Callers pass the full set of fields even when the format uses fewer, as "%02u:%02u" does;
    // printf functions ignore surplus arguments at the end.
    const int n = std::vsnprintf(pszOut, size, pszFmt, args);
#pragma GCC diagnostic pop
    va_end(args);
    // On an output error the content is not dependable, so the text becomes empty. The buffer must
    // hold at least one byte.
    if (n < 0)
        pszOut[0] = '\0';
}

bool isGiven(const char* psz)
{
    return psz != nullptr && psz[0] != '\0';
}

// Appends whole parts only: a part that would pass the limit is left out.
class CNameBuilder
{
public:
    void add(const char* psz)
    {
        const std::size_t length = std::strlen(psz);
        // Keeps one byte for the terminator, so 511 characters is the limit. A part that is left
        // out does not end the name: a shorter one added later can still fit.
        if (m_length + length > kNameArea - 1)
            return;
        std::memcpy(m_szName + m_length, psz, length + 1);
        m_length += length;
    }
    void addNumber(const char* pszFmt, unsigned u32Value)
    {
        char szPart[32];
        formatTo(szPart, sizeof(szPart), pszFmt, u32Value);
        add(szPart);
    }
    // "_" + text; the separator stays when the text does not fit.
    void addText(const char* psz)
    {
        if (!isGiven(psz))
            return;
        add("_");
        add(psz);
    }
    void addPrefix(const char* psz)
    {
        if (!isGiven(psz))
            return;
        add(psz);
        add("_");
    }
    void addTag(const unsigned long long* pu64Tag)
    {
        if (pu64Tag == nullptr)
            return;
        // Six bytes encode to exactly 8 Base64 characters without padding. They are the first six
        // in memory, so which part of the number is used depends on the byte order.
        unsigned char au8Tag[6];
        std::memcpy(au8Tag, pu64Tag, sizeof(au8Tag));
        char szTag[9];
        // Encoding comes before the separator is added, so a failure leaves no lone "_" in the
        // name.
        if (CBase64::encodeData(CBase64::m_lpszBase64UrlTable, au8Tag, sizeof(au8Tag), szTag, 8) == 0)
            return;
        add("_");
        add(szTag);
    }
    void addExtension(const char* psz)
    {
        if (!isGiven(psz))
            return;
        add(".");
        add(psz);
    }
    std::string str() const { return std::string(m_szName, m_length); }

private:
    char m_szName[kNameArea] = {};
    std::size_t m_length = 0;
};

// The range check must come before the table access. An unknown length falls back to
// m_pszFmtIndex4 if the assertion returns, so the caller always gets a usable format.
const char* indexFormat(CSystemTime::EMeasIndexLength eLength)
{
    if (eLength < CSystemTime::MEAS_INDEX_COUNT)
        return CSystemTime::m_FormatIndexTable[eLength];
    ZEL_ASSERT(eLength < CSystemTime::MEAS_INDEX_COUNT);
    return CSystemTime::m_pszFmtIndex4;
}

// Returns null for an enumerator out of range or a row out of place; callers then produce empty
// text. The bound is tested first because the second test already reads the row.
const CSystemTime::SDateTimeFmt* dateTimeRow(CSystemTime::EDateTimeFmt eFmt)
{
    if (eFmt < CSystemTime::DTF_COUNT && CSystemTime::m_pszFmtDateTime[eFmt].idx == eFmt)
        return &CSystemTime::m_pszFmtDateTime[eFmt];
    ZEL_ASSERT(false, "eFmt == m_pszFmtDateTime[eFmt].idx");
    return nullptr;
}

const CSystemTime::SDurationFmt* durationRow(CSystemTime::EDurationFmt eFmt)
{
    if (eFmt < CSystemTime::DUR_COUNT && CSystemTime::m_pszFmtDurations[eFmt].idx == eFmt)
        return &CSystemTime::m_pszFmtDurations[eFmt];
    ZEL_ASSERT(false, "eFmt == m_pszFmtDurations[eFmt].idx");
    return nullptr;
}

// Depends on the enumerator order: DUR_DHMS must stay the first form with days, and forms without
// days must come before it.
bool hasDays(CSystemTime::EDurationFmt eFmt)
{
    return eFmt >= CSystemTime::DUR_DHMS;
}

// A duration split wide enough for any 64-bit millisecond count.
struct SDuration
{
    uint64_t u64Days;
    uint64_t u64Hours;
    uint64_t u64Minutes;
    uint64_t u64Seconds;
    uint64_t u64Milliseconds;
};

// Without days, the hours run on past 23. For example, 90061001 ms gives 1 day 01:01:01.001 with
// days and 25:01:01.001 without.
SDuration splitDuration(uint64_t u64Ms, bool bWithDays)
{
    SDuration d{};
    d.u64Milliseconds = u64Ms % 1000;
    const uint64_t u64Seconds = u64Ms / 1000;
    d.u64Seconds = u64Seconds % 60;
    d.u64Minutes = (u64Seconds / 60) % 60;
    const uint64_t u64Hours = u64Seconds / 3600;
    d.u64Days = bWithDays ? u64Hours / 24 : 0;
    d.u64Hours = bWithDays ? u64Hours % 24 : u64Hours;
    return d;
}

std::string formatDuration(const SDuration& d, CSystemTime::EDurationFmt eFmt)
{
    const CSystemTime::SDurationFmt* pRow = durationRow(eFmt);
    if (pRow == nullptr)
        return std::string();
    const auto u = [](uint64_t u64) { return static_cast<unsigned>(u64); };
    const unsigned fraction = u(d.u64Milliseconds / pRow->u32MsDivisor);
    char szText[96];
    // The two families take different argument lists, so the choice must agree with the row's
    // format.
    if (hasDays(eFmt))
        formatTo(szText, sizeof(szText), pRow->pszFmt, u(d.u64Days), u(d.u64Hours), u(d.u64Minutes),
                 u(d.u64Seconds), fraction);
    else
        formatTo(szText, sizeof(szText), pRow->pszFmt, u(d.u64Hours + d.u64Days * 24), u(d.u64Minutes),
                 u(d.u64Seconds), fraction);
    return szText;
}

// False with errno set when the clock cannot be read.
bool readRealTime(timespec& ts)
{
    return ::clock_gettime(CLOCK_REALTIME, &ts) == 0;
}

// Reads exactly the given number of characters, so the text needs no terminator. Signs and blanks
// are refused. On failure the value may hold the digits read so far and must not be used. Callers
// limit the length to 4 digits or fewer, which cannot overflow.
bool digitsOnly(const char* pszText, unsigned length, unsigned maxDigits, unsigned& value)
{
    if (pszText == nullptr || length == 0 || length > maxDigits)
        return false;
    value = 0;
    for (unsigned i = 0; i < length; ++i)
    {
        if (pszText[i] < '0' || pszText[i] > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(pszText[i] - '0');
    }
    return true;
}
}  // namespace

// A failed read is logged there and reads as zero.
uint64_t CSystemTime::nowSinceEpoch()
{
    const timespec ts = CTimeStamp::GetTimeStampEP();
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

uint64_t CSystemTime::nowSinceEpochInSeconds()
{
    return static_cast<uint64_t>(CTimeStamp::GetTimeStampEP().tv_sec);
}

// The result is the UTC count shifted by the local offset, so it suits display or splitting into
// local fields but is no longer a true point in time. With an offset of 3600 s it lies 3600000 ms
// ahead of nowSinceEpoch.
int64_t CSystemTime::nowSinceEpochLocalTime()
{
    const uint64_t u64Ms = nowSinceEpoch();
    // Zero stands for a failed read and is passed on unshifted, so that callers can still
    // recognise it.
    if (u64Ms == 0)
        return 0;
    const int64_t i64Ms = static_cast<int64_t>(u64Ms);
    return i64Ms + static_cast<int64_t>(getUtcOffset(i64Ms / 1000)) * 1000;
}

// The offset is the one in force at the given moment, daylight saving included, so summer and
// winter times can differ. It is positive east of UTC, and 0 if the conversion fails.
long CSystemTime::getUtcOffset(int64_t i64SecondsSince1970)
{
    const time_t t = static_cast<time_t>(i64SecondsSince1970);
    tm local{};
    if (::localtime_r(&t, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

// Returns 0 or an errno value. The fields are written only after the step that can fail, so an
// error leaves the object as it was.
int CSystemTime::now(ETimeSetFlag eFlag)
{
    if (eFlag == TSF_CLEAR)
    {
        *this = CSystemTime();
        return 0;
    }
    if (eFlag != TSF_UTC && eFlag != TSF_LOCAL)
    {
        ZEL_ASSERT(eFlag == TSF_UTC || eFlag == TSF_LOCAL);
        return EINVAL;
    }

    timespec ts{};
    if (!readRealTime(ts))
    {
        // Saved first, because the logging call may change errno.
        const int iError = errno;
        ZEL_LOG(ERROR, "Reading the real-time clock failed: %s", std::strerror(iError));
        return iError;
    }
    const uint16_t u16Ms = static_cast<uint16_t>(ts.tv_nsec / 1000000);

    if (eFlag == TSF_UTC)
    {
        if (!fromSecondsSinceInternalEpoch(static_cast<long long>(ts.tv_sec) + SECONDS_1900_TO_1970))
            return EOVERFLOW;
        // Must follow the conversion, which sets the milliseconds to 0.
        m_u16Milliseconds = u16Ms;
        return 0;
    }

    tm local{};
    // Never returns 0 here, since 0 would tell the caller that the time was set.
    if (::localtime_r(&ts.tv_sec, &local) == nullptr)
        return errno != 0 ? errno : EOVERFLOW;
    // The C library counts years from 1900, and months and weekdays from 0. Here months run 1 to
    // 12 and weekdays 1 to 7 with Sunday as 1, the same numbering as setDayNumber uses.
    m_u16Year = static_cast<uint16_t>(local.tm_year + 1900);
    m_u16Month = static_cast<uint16_t>(local.tm_mon + 1);
    m_u16DayOfWeek = static_cast<uint16_t>(local.tm_wday + 1);
    m_u16Day = static_cast<uint16_t>(local.tm_mday);
    m_u16Hour = static_cast<uint16_t>(local.tm_hour);
    m_u16Minute = static_cast<uint16_t>(local.tm_min);
    m_u16Second = static_cast<uint16_t>(local.tm_sec);
    m_u16Milliseconds = u16Ms;
    // A negative tm_isdst means the library does not know, which is kept apart from "not in
    // force".
    m_u16DaylightSaving = local.tm_isdst > 0 ? 1 : local.tm_isdst == 0 ? 0 : DST_UNKNOWN;
    return 0;
}

// Day 0 is 1900-01-01. March-based years put the leap day at a year's end,
// so every month from March on follows one formula.
long long CSystemTime::dayNumber() const
{
    const long long year = m_u16Year;
    const long long month = m_u16Month;
    const long long day = m_u16Day;
    if (year == 1900 && month == 1)
        return day - 1;
    if (year == 1900 && month == 2)
        return 30 + day;
    // January and February count as months 13 and 14 of the year before: m3 takes one year off,
    // and 1836 is 12 * 153. For 2000-03-01 the terms are 36525 + 0 + 58 + 1 = 36584; for
    // 2000-02-29 they are 36159 + 337 + 58 + 29 = 36583, the day before.
    const long long m3 = month <= 2 ? 1 : 0;
    return ((year - m3 - 1900) * 1461) / 4 + (m3 * 1836 + month * 153 - 457) / 5 + 58 + day;
}

// Inverse of dayNumber. The count must not be negative, which fromSecondsSinceInternalEpoch makes
// sure of. The fields are written only once the year is known to fit.
bool CSystemTime::setDayNumber(long long days)
{
    long long year = 1900;
    long long month = 1;
    long long day = 0;
    // January and February 1900 are handled apart, because 4 * days - 233 is negative up to day 58
    // and the division below would give wrong results.
    if (days <= 30)
        day = days + 1;
    else if (days <= 58)
    {
        month = 2;
        day = days - 30;
    }
    else
    {
        // q is the March-based year since 1900 and r / 4 the day within it, from 0. Five months
        // from March span 153 days, so n / 153 gives the month and the remainder the day. Day
        // 36583 gives q = 99, r = 1460, n = 1827 and k = 11, hence 29 February 2000.
        const long long q = (4 * days - 233) / 1461;
        const long long r = (4 * days - 233) % 1461;
        const long long n = (r / 4) * 5 + 2;
        const long long k = n / 153;
        day = (n % 153) / 5 + 1;
        month = k <= 9 ? k + 3 : k - 9;
        // Months 10 and 11 of the March-based year are January and February of the next calendar
        // year.
        year = 1900 + q + (k <= 9 ? 0 : 1);
    }
    if (year > 0xFFFF)
        return false;
    m_u16Year = static_cast<uint16_t>(year);
    m_u16Month = static_cast<uint16_t>(month);
    m_u16Day = static_cast<uint16_t>(day);
    // Day 0 was a Monday and yields 2, so Sunday is 1 and Saturday 7.
    m_u16DayOfWeek = static_cast<uint16_t>((days + 1) % 7 + 1);
    return true;
}

// Returns -1 for years before 1900, which fromSecondsSinceInternalEpoch refuses in turn.
// Milliseconds are dropped, and the other fields are taken as they are, without a validity check.
// Second 60 counts as the first second of the next minute.
long long CSystemTime::secondsSinceInternalEpoch() const
{
    if (m_u16Year < 1900)
        return -1;
    return dayNumber() * kSecondsPerDay + m_u16Hour * 3600LL + m_u16Minute * 60LL + m_u16Second;
}

// On false nothing has been changed. On success milliseconds and the daylight saving mark are
// reset as well, so a caller that wants them must set them afterwards. For example, 86399 gives
// 1900-01-01 23:59:59.
bool CSystemTime::fromSecondsSinceInternalEpoch(long long seconds)
{
    // A year beyond 16 bits would wrap into a wrong date.
    if (seconds < 0 || !setDayNumber(seconds / kSecondsPerDay))
        return false;
    long long rest = seconds % kSecondsPerDay;
    m_u16Hour = static_cast<uint16_t>(rest / 3600);
    rest %= 3600;
    m_u16Minute = static_cast<uint16_t>(rest / 60);
    m_u16Second = static_cast<uint16_t>(rest % 60);
    m_u16Milliseconds = 0;
    m_u16DaylightSaving = 0;
    return true;
}

// Works from the date alone and leaves m_u16DayOfWeek untouched. The result 0 lies outside 1 to 7
// and means that there is no weekday to give.
uint16_t CSystemTime::computeWeekDay() const
{
    if (m_u16Year < 1900)
        return 0;
    return static_cast<uint16_t>((dayNumber() + 1) % 7 + 1);
}

bool CSystemTime::isValidL() const
{
    // The month must be checked before it is used as an index into the day tables below.
    if (m_u16Year < 1900 || m_u16Month < 1 || m_u16Month > 12)
        return false;
    const uint16_t* pu16Days = m_u16Year % 4 == 0 ? m_daysOfMonth_leapyear : m_daysOfMonth;
    // Second 60 is allowed for a leap second. The weekday is only checked for its range, not
    // against the date.
    return m_u16DayOfWeek >= 1 && m_u16DayOfWeek <= 7 && m_u16Day >= 1 && m_u16Day <= pu16Days[m_u16Month] &&
           m_u16Hour <= 23 && m_u16Minute <= 59 && m_u16Second <= 60 && m_u16Milliseconds <= 999 &&
           (m_u16DaylightSaving <= 1 || m_u16DaylightSaving == DST_UNKNOWN);
}

bool CSystemTime::isValid() const
{
    return m_u16Year >= 1970 && isValidL();
}

unsigned CSystemTime::toFmtStr(char* pszBuf, unsigned size, EDateTimeFmt eFmt) const
{
    // Starts empty, so an unknown format yields an empty text: a null buffer then gets the answer
    // 1, for the terminator alone. The size is ample even for bad fields: seven numbers of up to
    // five digits and six separators make 41 characters.
    char szText[64] = {};
    if (const SDateTimeFmt* pRow = dateTimeRow(eFmt); pRow != nullptr)
    {
        const unsigned fraction = m_u16Milliseconds / pRow->u32MsDivisor;
        switch (pRow->eKind)
        {
        case FMT_DATE_TIME:
            formatTo(szText, sizeof(szText), pRow->pszFmt, unsigned{m_u16Year}, unsigned{m_u16Month},
                     unsigned{m_u16Day}, unsigned{m_u16Hour}, unsigned{m_u16Minute}, unsigned{m_u16Second},
                     fraction);
            break;
        case FMT_TIME_ONLY:
            formatTo(szText, sizeof(szText), pRow->pszFmt, unsigned{m_u16Hour}, unsigned{m_u16Minute},
                     unsigned{m_u16Second}, fraction);
            break;
        }
    }
    return copyOut(szText, pszBuf, size);
}

unsigned CSystemTime::toIso8601FormatStringA(char* pszBuf, unsigned size, EDateTimeFmt eFmt) const
{
    return toFmtStr(pszBuf, size, eFmt);
}

std::string CSystemTime::toIso8601FormatString(EDateTimeFmt eFmt) const
{
    char szText[64];
    toFmtStr(szText, sizeof(szText), eFmt);
    return szText;
}

// Writes day, month and year in that order with dots, unlike toFmtStr. Length and truncation
// follow the same contract, so a null buffer returns the size needed.
unsigned CSystemTime::toStringA(char* pszBuf, unsigned size, bool bWithMilliseconds) const
{
    char szText[64];
    if (bWithMilliseconds)
        std::snprintf(szText, sizeof(szText), "%02u.%02u.%04u %02u:%02u:%02u.%03u", unsigned{m_u16Day},
                      unsigned{m_u16Month}, unsigned{m_u16Year}, unsigned{m_u16Hour}, unsigned{m_u16Minute},
                      unsigned{m_u16Second}, unsigned{m_u16Milliseconds});
    else
        std::snprintf(szText, sizeof(szText), "%02u.%02u.%04u %02u:%02u:%02u", unsigned{m_u16Day},
                      unsigned{m_u16Month}, unsigned{m_u16Year}, unsigned{m_u16Hour}, unsigned{m_u16Minute},
                      unsigned{m_u16Second});
    return copyOut(szText, pszBuf, size);
}

std::string CSystemTime::tostrA() const
{
    char szText[64];
    toStringA(szText, sizeof(szText), false);
    return szText;
}

std::string CSystemTime::tostrAms() const
{
    char szText[64];
    toStringA(szText, sizeof(szText), true);
    return szText;
}

unsigned CSystemTime::toFilenameStrCompact(char* pszBuf, unsigned size, const char* pszSuffix) const
{
    // The suffix may be of any length. What does not fit is cut at 511 characters here, so the
    // size reported for a null buffer is that of the shortened text.
    char szText[kNameArea];
    std::snprintf(szText, sizeof(szText), "%04u%02u%02u_%02u%02u%02u%s", unsigned{m_u16Year}, unsigned{m_u16Month},
                  unsigned{m_u16Day}, unsigned{m_u16Hour}, unsigned{m_u16Minute}, unsigned{m_u16Second},
                  pszSuffix != nullptr ? pszSuffix : "");
    return copyOut(szText, pszBuf, size);
}

std::string CSystemTime::strFilename(const char* pszSuffix) const
{
    // The local buffer limits the whole result to 127 characters, of which the date and time take
    // 15, so a long suffix is cut off.
    char szText[128];
    toFilenameStrCompact(szText, sizeof(szText), pszSuffix);
    return szText;
}

// The time is written with hyphens, not with the colons of the display forms:
// "2026-01-31_12-34-56".
unsigned CSystemTime::toFileDateNameStr(char* pszBuf, unsigned size, bool bWithTime) const
{
    char szText[64];
    if (bWithTime)
        std::snprintf(szText, sizeof(szText), "%04u-%02u-%02u_%02u-%02u-%02u", unsigned{m_u16Year},
                      unsigned{m_u16Month}, unsigned{m_u16Day}, unsigned{m_u16Hour}, unsigned{m_u16Minute},
                      unsigned{m_u16Second});
    else
        std::snprintf(szText, sizeof(szText), "%04u-%02u-%02u", unsigned{m_u16Year}, unsigned{m_u16Month},
                      unsigned{m_u16Day});
    return copyOut(szText, pszBuf, size);
}

unsigned CSystemTime::toCompactFileDateNameStr(char* pszBuf, unsigned size, bool bWithTime) const
{
    if (bWithTime)
        return toFilenameStrCompact(pszBuf, size, nullptr);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%04u%02u%02u", unsigned{m_u16Year}, unsigned{m_u16Month},
                  unsigned{m_u16Day});
    return copyOut(szText, pszBuf, size);
}

// Parts follow in a fixed order, and optional ones vanish together with their separator: null or
// empty texts, NO_NUMBER for the two numbers and a null tag. The extension goes last, so it is
// among the first parts to be left out when the name is near the limit.
std::string CSystemTime::strIndexedFilename(uint32_t u32Index, uint32_t u32Number, uint32_t u32SubIndex,
                                            EMeasIndexLength eIndexLength, const char* pszPrefix,
                                            const char* pszName, const char* pszText, const char* pszExtension,
                                            const unsigned long long* pu64Tag) const
{
    CNameBuilder name;
    name.addPrefix(pszPrefix);
    char szDate[16];
    toFileDateNameStr(szDate, sizeof(szDate), false);
    name.add(szDate);
    name.addText(pszName);
    name.addNumber(indexFormat(eIndexLength), u32Index);
    if (u32Number != NO_NUMBER)
        name.addNumber("_#%02u", u32Number);
    name.addText(pszText);
    if (u32SubIndex != NO_NUMBER)
        name.addNumber("_%02u", u32SubIndex);
    name.addTag(pu64Tag);
    name.addExtension(pszExtension);
    return name.str();
}

// The index comes before the date here, with at least four digits. Index 7, prefix "A", name "B",
// sub-index 3 and extension "csv" on 2026-01-31 at 12:34:56 give
// "A_0007_20260131_123456_B_03.csv".
std::string CSystemTime::strIndexedCompactPreciseFilename(uint32_t u32Index, uint32_t u32SubIndex,
                                                          const char* pszPrefix, const char* pszName,
                                                          const char* pszText, const char* pszExtension,
                                                          const unsigned long long* pu64Tag) const
{
    CNameBuilder name;
    name.addPrefix(pszPrefix);
    name.addNumber("%04u_", u32Index);
    // Holds six fields of up to five digits, the underscore and the terminator, 32 bytes in all.
    char szDateTime[32];
    toFilenameStrCompact(szDateTime, sizeof(szDateTime), nullptr);
    name.add(szDateTime);
    name.addText(pszName);
    name.addText(pszText);
    if (u32SubIndex != NO_NUMBER)
        name.addNumber("_%02u", u32SubIndex);
    name.addTag(pu64Tag);
    name.addExtension(pszExtension);
    return name.str();
}

// The index closes the name, after both texts, whereas strIndexedFilename places it before the
// number and the text.
std::string CSystemTime::strIndexedFolderName(uint32_t u32Index, EMeasIndexLength eIndexLength,
                                              const char* pszPrefix, const char* pszName,
                                              const char* pszText) const
{
    CNameBuilder name;
    name.addPrefix(pszPrefix);
    char szDate[16];
    toFileDateNameStr(szDate, sizeof(szDate), false);
    name.add(szDate);
    name.addText(pszName);
    name.addText(pszText);
    name.addNumber(indexFormat(eIndexLength), u32Index);
    return name.str();
}

// Has no index, so two calls with equal texts within the same second return the same name.
std::string CSystemTime::strCompactPreciseFolderName(const char* pszPrefix, const char* pszName,
                                                     const char* pszText) const
{
    CNameBuilder name;
    name.addPrefix(pszPrefix);
    char szDateTime[32];
    toFilenameStrCompact(szDateTime, sizeof(szDateTime), nullptr);
    name.add(szDateTime);
    name.addText(pszName);
    name.addText(pszText);
    return name.str();
}

std::string CSystemTime::durationToStr(uint32_t u32Milliseconds, EDurationFmt eFmt)
{
    // The explicit 64-bit type selects the other overload; passing the 32-bit value on unchanged
    // would call this function again without end.
    return durationToStr(uint64_t{u32Milliseconds}, eFmt);
}

// Split straight from 64 bits: a long duration would not fit the 16-bit
// fields that setDurationMs fills.
std::string CSystemTime::durationToStr(uint64_t u64Milliseconds, EDurationFmt eFmt)
{
    return formatDuration(splitDuration(u64Milliseconds, hasDays(eFmt)), eFmt);
}

// Replaces only the day and time fields. In a form without days the day becomes 0 and the hours
// carry the whole length, so 25 hours are stored as hour 25. An unknown format changes nothing.
void CSystemTime::setDurationMs(uint64_t u64Milliseconds, EDurationFmt eFmt)
{
    if (eFmt >= DUR_COUNT)
    {
        ZEL_ASSERT(0);
        return;
    }
    const SDuration d = splitDuration(u64Milliseconds, hasDays(eFmt));
    m_u16Day = static_cast<uint16_t>(d.u64Days);
    m_u16Hour = static_cast<uint16_t>(d.u64Hours);
    m_u16Minute = static_cast<uint16_t>(d.u64Minutes);
    m_u16Second = static_cast<uint16_t>(d.u64Seconds);
    m_u16Milliseconds = static_cast<uint16_t>(d.u64Milliseconds);
}

// Prints the stored fields without carrying hours into days: hour 25 and day 0 stay so in a form
// with days. The other way round, days are added to the hours when the form has none.
unsigned CSystemTime::toDFmtStr(char* pszBuf, unsigned size, EDurationFmt eFmt) const
{
    const SDuration d{m_u16Day, m_u16Hour, m_u16Minute, m_u16Second, m_u16Milliseconds};
    return copyOut(formatDuration(d, eFmt).c_str(), pszBuf, size);
}

// The sign comes from the whole offset: hours truncated towards zero lose it
// for offsets between -1 h and 0 ("UTC -00:30").
std::string CSystemTime::utcOffsetStr(long seconds)
{
    // Negating in unsigned arithmetic is defined even for the smallest long, whose positive value
    // a long cannot hold. Seconds beyond whole minutes are dropped, so 19800 gives "UTC +05:30".
    const unsigned long long u64Abs =
        seconds < 0 ? 0ull - static_cast<unsigned long long>(seconds) : static_cast<unsigned long long>(seconds);
    char szText[48];
    std::snprintf(szText, sizeof(szText), "UTC %c%02llu:%02llu", seconds < 0 ? '-' : '+', u64Abs / 3600,
                  (u64Abs % 3600) / 60);
    return szText;
}

// Takes up to four digits literally, so "26" means the year 26. Everything below the year goes to
// its first value, so parts parsed later can refine the date in turn. Bad text returns false and
// leaves the object unchanged.
bool CSystemTime::injectYearAndSetToJanuaryMidnight(const char* pszText, unsigned length)
{
    unsigned year = 0;
    if (!digitsOnly(pszText, length, 4, year))
        return false;
    m_u16Year = static_cast<uint16_t>(year);
    m_u16Month = 1;
    m_u16Day = 1;
    m_u16Hour = 0;
    m_u16Minute = 0;
    m_u16Second = 0;
    m_u16Milliseconds = 0;
    return true;
}

// Keeps the year, so it belongs after injectYearAndSetToJanuaryMidnight, which would set the month
// back to 1. Only the digits are checked here: "00" and "13" are taken, and the month range is
// tested in isValidL.
bool CSystemTime::injectMonthAndSetToFirstMidnight(const char* pszText, unsigned length)
{
    unsigned month = 0;
    if (!digitsOnly(pszText, length, 2, month))
        return false;
    m_u16Month = static_cast<uint16_t>(month);
    m_u16Day = 1;
    m_u16Hour = 0;
    m_u16Minute = 0;
    m_u16Second = 0;
    m_u16Milliseconds = 0;
    return true;
}
}  // namespace Qor_Engine
