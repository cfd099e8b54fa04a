#pragma once
// Date and time value of the service programs: a broken-down time that
// converts to and from seconds since the internal epoch 1900-01-01 00:00:00
// and writes the fixed text forms of logs, reports, file and folder names.
//
// The day count treats every fourth year as a leap year; it is exact from
// 1900-01-01 to 2100-02-28, which is the range the instrument's clock uses.

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CSystemTime
{
public:
    enum ETimeSetFlag : unsigned
    {
        TSF_CLEAR = 0,
        TSF_UTC = 1,
        TSF_LOCAL = 2,
    };

    enum EDateTimeFmt : unsigned
    {
        DTF_YMD_HMS = 0,           // "2024-01-02 03:04:05"
        DTF_YMD_HMS_MS_DOT = 1,    // "2024-01-02 03:04:05.678"
        DTF_YMD_HMS_MS_COMMA = 2,  // "2024-01-02 03:04:05,678"
        DTF_YMD_HMS_T_DOT = 3,     // "2024-01-02 03:04:05.6" (tenths)
        DTF_YMD_HMS_T_COMMA = 4,   // "2024-01-02 03:04:05,6"
        DTF_YMD_HM = 5,            // "2024-01-02 03:04"
        DTF_YMD = 6,               // "2024-01-02"
        DTF_HMS = 7,               // "03:04:05"
        DTF_HMS_MS_DOT = 8,        // "03:04:05.678"
        DTF_HMS_MS_COMMA = 9,      // "03:04:05,678"
        DTF_HMS_T_DOT = 10,        // "03:04:05.6"
        DTF_HMS_T_COMMA = 11,      // "03:04:05,6"
        DTF_HM = 12,               // "03:04"
        DTF_YM = 13,               // "2024-01"
        DTF_COUNT
    };

    enum EDurationFmt : unsigned
    {
        DUR_HMS = 0,            // hours may exceed 23
        DUR_HMS_MS_DOT = 1,
        DUR_HMS_MS_COMMA = 2,
        DUR_HMS_T_DOT = 3,
        DUR_HMS_T_COMMA = 4,
        DUR_DHMS = 5,           // "  1d 01:01:01"
        DUR_DHMS_MS_DOT = 6,
        DUR_DHMS_MS_COMMA = 7,
        DUR_DHMS_T_DOT = 8,
        DUR_DHMS_T_COMMA = 9,
        DUR_COUNT
    };

    enum EMeasIndexLength : unsigned
    {
        MEAS_INDEX_3_DIGITS = 0,
        MEAS_INDEX_4_DIGITS = 1,
        MEAS_INDEX_COUNT
    };

    enum EFmtKind : unsigned
    {
        FMT_DATE_TIME,
        FMT_TIME_ONLY,
    };

    struct SDateTimeFmt
    {
        EDateTimeFmt idx;
        const char* pszFmt;
        EFmtKind eKind;
        unsigned u32MsDivisor;
    };
    struct SDurationFmt
    {
        EDurationFmt idx;
        const char* pszFmt;
        unsigned u32MsDivisor;
    };

    static constexpr long long SECONDS_1900_TO_1970 = 2208988800LL;
    static constexpr uint32_t NO_NUMBER = 0xFFFFFFFFu;  // leaves a number out of a name
    static constexpr uint16_t DST_UNKNOWN = 0xFFFF;

    static const uint16_t m_daysOfMonth[13];
    static const uint16_t m_daysOfMonth_leapyear[13];
    static const SDateTimeFmt m_pszFmtDateTime[DTF_COUNT];
    static const SDurationFmt m_pszFmtDurations[DUR_COUNT];
    static constexpr const char* m_pszFmtIndex3 = "_%03u";
    static constexpr const char* m_pszFmtIndex4 = "_%04u";
    static const char* const m_FormatIndexTable[MEAS_INDEX_COUNT];

    uint16_t m_u16Year = 0;
    uint16_t m_u16Month = 0;         // 1..12
    uint16_t m_u16DayOfWeek = 0;     // 1 Sunday .. 7 Saturday
    uint16_t m_u16Day = 0;           // 1..31; the day count of a duration
    uint16_t m_u16Hour = 0;
    uint16_t m_u16Minute = 0;
    uint16_t m_u16Second = 0;        // 0..60
    uint16_t m_u16Milliseconds = 0;
    uint16_t m_u16DaylightSaving = 0;  // 0, 1 or DST_UNKNOWN

    // Real-time clock; a failed read gives 0.
    static uint64_t nowSinceEpoch();            // ms since 1970-01-01 UTC
    static uint64_t nowSinceEpochInSeconds();
    static int64_t nowSinceEpochLocalTime();    // ms since 1970 plus the local UTC offset
    // Seconds east of UTC of the local time zone at that instant (seconds since 1970).
    static long getUtcOffset(int64_t i64SecondsSince1970);

    // 0, or the error of the failed clock read (the fields then stay).
    int now(ETimeSetFlag eFlag);

    // -1 for a year before 1900; milliseconds are ignored.
    long long secondsSinceInternalEpoch() const;
    // False for a negative value or a year beyond 16 bits; the fields then stay.
    bool fromSecondsSinceInternalEpoch(long long seconds);
    // 1 Sunday .. 7 Saturday; 0 for a year before 1900.
    uint16_t computeWeekDay() const;

    bool isValid() const;   // from 1970 on
    bool isValidL() const;  // from 1900 on

    // Text forms. The buffer forms copy at most size bytes including the
    // terminator and return the characters copied; given no buffer they
    // return the size needed, terminator included.
    unsigned toFmtStr(char* pszBuf, unsigned size, EDateTimeFmt eFmt) const;
    unsigned toIso8601FormatStringA(char* pszBuf, unsigned size, EDateTimeFmt eFmt) const;
    std::string toIso8601FormatString(EDateTimeFmt eFmt) const;
    // "dd.mm.yyyy hh:mm:ss[.mmm]"
    unsigned toStringA(char* pszBuf, unsigned size, bool bWithMilliseconds) const;
    std::string tostrA() const;
    std::string tostrAms() const;
    // "yyyymmdd_hhmmss" followed by the suffix when one is given.
    unsigned toFilenameStrCompact(char* pszBuf, unsigned size, const char* pszSuffix) const;
    std::string strFilename(const char* pszSuffix) const;  // at most 127 characters
    // "yyyy-mm-dd_hh-mm-ss" or "yyyy-mm-dd".
    unsigned toFileDateNameStr(char* pszBuf, unsigned size, bool bWithTime) const;
    // "yyyymmdd_hhmmss" or "yyyymmdd".
    unsigned toCompactFileDateNameStr(char* pszBuf, unsigned size, bool bWithTime) const;

    // Measurement file and folder names, at most 511 characters; a part that
    // would not fit is left out. A text part (prefix, name, text, extension)
    // is given when it is neither null nor empty, a number when it is not
    // NO_NUMBER, the tag when the pointer is not null: its first 6 bytes
    // become 8 characters of URL-safe Base64.
    std::string strIndexedFilename(uint32_t u32Index, uint32_t u32Number, uint32_t u32SubIndex,
                                   EMeasIndexLength eIndexLength, const char* pszPrefix, const char* pszName,
                                   const char* pszText, const char* pszExtension,
                                   const unsigned long long* pu64Tag) const;
    std::string strIndexedCompactPreciseFilename(uint32_t u32Index, uint32_t u32SubIndex, const char* pszPrefix,
                                                 const char* pszName, const char* pszText, const char* pszExtension,
                                                 const unsigned long long* pu64Tag) const;
    std::string strIndexedFolderName(uint32_t u32Index, EMeasIndexLength eIndexLength, const char* pszPrefix,
                                     const char* pszName, const char* pszText) const;
    std::string strCompactPreciseFolderName(const char* pszPrefix, const char* pszName, const char* pszText) const;

    // Durations. Formats 0 to 4 count hours without a limit, formats 5 to 9
    // days and hours below 24.
    static std::string durationToStr(uint32_t u32Milliseconds, EDurationFmt eFmt);
    static std::string durationToStr(uint64_t u64Milliseconds, EDurationFmt eFmt);
    // Keeps the split in day (formats 5 to 9), hour, minute, second and
    // millisecond; counts beyond 16 bits do not fit these fields.
    void setDurationMs(uint64_t u64Milliseconds, EDurationFmt eFmt);
    unsigned toDFmtStr(char* pszBuf, unsigned size, EDurationFmt eFmt) const;

    // "UTC +05:30", "UTC -00:30": the sign is always written.
    static std::string utcOffsetStr(long seconds);

    // A text of 1 to 4 digits becomes the year, and the value January 1 of
    // that year, 00:00:00.000; returns whether it did.
    bool injectYearAndSetToJanuaryMidnight(const char* pszText, unsigned length);
    // A text of 1 or 2 digits becomes the month, and the value the first of
    // that month, 00:00:00.000.
    bool injectMonthAndSetToFirstMidnight(const char* pszText, unsigned length);

private:
    long long dayNumber() const;
    bool setDayNumber(long long days);  // false when the year does not fit
};

static_assert(sizeof(CSystemTime) == 18, "nine 16-bit fields and nothing else");
}  // namespace Qor_Engine
