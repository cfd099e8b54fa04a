/*
 * Pins down the behaviour of CSystemTime: calendar arithmetic counted from 1900-01-01, field
 * validation, date and duration texts, generated file and folder names, and setting the year or
 * month from digits. Most tests loop over a table of cases, and a trace or message names the row
 * that failed. Many start from sample(), whose odd field values make a swapped or dropped field
 * show up in the text. Where a call has to leave the object alone, the test keeps a copy and
 * compares it through sameFields().
 */
#include "LogCapture.h"
#include "time/SystemTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace system_time_test
{

using namespace Qor_Engine;

namespace
{
// The weekday is set to 1 whatever the date, and daylight saving keeps the value the constructor
// gave it. A test that compares whole objects has to put in the right weekday first.
CSystemTime makeTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 0, uint16_t minute = 0,
                     uint16_t second = 0, uint16_t ms = 0)
{
    CSystemTime t;
    t.m_u16Year = year;
    t.m_u16Month = month;
    t.m_u16Day = day;
    t.m_u16Hour = hour;
    t.m_u16Minute = minute;
    t.m_u16Second = second;
    t.m_u16Milliseconds = ms;
    t.m_u16DayOfWeek = 1;
    return t;
}

// Tuesday, 2024-01-02 03:04:05.678
CSystemTime sample()
{
    CSystemTime t = makeTime(2024, 1, 2, 3, 4, 5, 678);
    // Weekdays count from Sunday as 1, so a Tuesday is 3.
    t.m_u16DayOfWeek = 3;
    return t;
}

// The raw bytes are compared, so weekday and daylight saving count as well as date and time, and a
// field added later is covered without a change here. This relies on the class having no padding
// bytes.
bool sameFields(const CSystemTime& a, const CSystemTime& b)
{
    return std::memcmp(&a, &b, sizeof(CSystemTime)) == 0;
}

// The tag's first six bytes in memory are the ones a name shows.
unsigned long long tagOf(const unsigned char (&au8)[6])
{
    // Starting from 0 gives the two bytes that the copy does not reach a defined value. The
    // parameter is a reference to an array, so sizeof below yields 6 and not the size of a
    // pointer.
    unsigned long long u64 = 0;
    std::memcpy(&u64, au8, sizeof(au8));
    return u64;
}
}  // namespace

TEST(SystemTimeCalendar, InternalEpochSecondsAndWeekdaysOfKnownDates)
{
    struct SCase
    {
        CSystemTime t;
        long long seconds;
        uint16_t u16WeekDay;
    };
    // The expected counts are whole days times 86400. January and February 1900 make 59 days, and
    // 1970-01-01 lies 70 * 365 + 17 leap days = 25567 days after the start, which is 2208988800
    // seconds. The weekday follows from the same day number: 25567 leaves 3 when divided by 7, and
    // Monday (2) plus 3 is Thursday (5).
    const SCase aCases[] = {
        {makeTime(1900, 1, 1), 0, 2},                      // a Monday
        {makeTime(1900, 2, 28, 23, 59, 59), 59 * 86400 - 1, 4},
        {makeTime(1900, 3, 1), 59 * 86400, 5},             // 1900 has no February 29
        {makeTime(1970, 1, 1), 2208988800LL, 5},
        {makeTime(2024, 6, 16), 3927484800LL, 1},          // a Sunday
        {makeTime(2100, 2, 28, 23, 59, 59), 6316531199LL, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.t.toIso8601FormatString(CSystemTime::DTF_YMD_HMS));
        EXPECT_EQ(c.t.secondsSinceInternalEpoch(), c.seconds);
        EXPECT_EQ(c.t.computeWeekDay(), c.u16WeekDay);

        // The same row is run backwards, so the two directions have to agree with each other as
        // well as with the table.
        CSystemTime back;
        ASSERT_TRUE(back.fromSecondsSinceInternalEpoch(c.seconds));
        CSystemTime expected = c.t;
        // makeTime() stored a fixed weekday, whereas the conversion from seconds computes the real
        // one.
        expected.m_u16DayOfWeek = c.u16WeekDay;
        EXPECT_TRUE(sameFields(back, expected)) << back.toIso8601FormatString(CSystemTime::DTF_YMD_HMS);
    }
    // This midnight is 86400 seconds before the epoch, yet the answer is -1: the value marks a
    // date that cannot be counted and is not a signed distance.
    EXPECT_EQ(makeTime(1899, 12, 31).secondsSinceInternalEpoch(), -1);
}

TEST(SystemTimeCalendar, SecondsThatGiveNoDateChangeNothing)
{
    const CSystemTime before = sample();
    // The first value is the one secondsSinceInternalEpoch() gives for a date before 1900, so
    // feeding that answer back must fail. The two extremes would overflow careless day arithmetic.
    for (long long seconds : {-1LL, LLONG_MIN, LLONG_MAX})
    {
        SCOPED_TRACE(seconds);
        CSystemTime t = before;
        EXPECT_FALSE(t.fromSecondsSinceInternalEpoch(seconds));
        EXPECT_TRUE(sameFields(t, before));
    }
}

TEST(SystemTimeCalendar, FromSecondsClearsMillisecondsAndDaylightSaving)
{
    CSystemTime t = sample();
    // Both fields must start out nonzero for the clearing to show; sample() already brings 678
    // milliseconds.
    t.m_u16DaylightSaving = 1;
    ASSERT_TRUE(t.fromSecondsSinceInternalEpoch(2208988800LL + 1));
    EXPECT_EQ(t.toIso8601FormatString(CSystemTime::DTF_YMD_HMS_MS_DOT), "1970-01-01 00:00:01.000");
    EXPECT_EQ(t.m_u16DaylightSaving, 0);
}

TEST(SystemTimeCalendar, ValidityOfEachField)
{
    struct SCase
    {
        const char* pszWhy;
        void (*modify)(CSystemTime&);
        // In these rows the two checks differ only over the year: 1969 and 1900 fail isValid() but
        // pass isValidL(), and 1899 fails both.
        bool bValid;
        bool bValidL;
    };
    // Each row changes as little as possible in a valid time, so a refusal can be put down to the
    // field it names. Limits are tested from both sides where it matters, such as second 60
    // against 61 and weekday 7 against 8.
    const SCase aCases[] = {
        {"plain date", [](CSystemTime&) {}, true, true},
        {"leap day 2024", [](CSystemTime& t) { t.m_u16Month = 2; t.m_u16Day = 29; }, true, true},
        {"February 29 in 2023", [](CSystemTime& t) { t.m_u16Year = 2023; t.m_u16Month = 2; t.m_u16Day = 29; }, false, false},
        {"February 29 in 2100 by the every-fourth-year rule",
         [](CSystemTime& t) { t.m_u16Year = 2100; t.m_u16Month = 2; t.m_u16Day = 29; }, true, true},
        {"April 31", [](CSystemTime& t) { t.m_u16Month = 4; t.m_u16Day = 31; }, false, false},
        {"December 31", [](CSystemTime& t) { t.m_u16Month = 12; t.m_u16Day = 31; }, true, true},
        {"day 0", [](CSystemTime& t) { t.m_u16Day = 0; }, false, false},
        {"month 0", [](CSystemTime& t) { t.m_u16Month = 0; }, false, false},
        {"month 13", [](CSystemTime& t) { t.m_u16Month = 13; }, false, false},
        {"leap second", [](CSystemTime& t) { t.m_u16Second = 60; }, true, true},
        {"second 61", [](CSystemTime& t) { t.m_u16Second = 61; }, false, false},
        {"hour 23", [](CSystemTime& t) { t.m_u16Hour = 23; }, true, true},
        {"hour 24", [](CSystemTime& t) { t.m_u16Hour = 24; }, false, false},
        {"minute 60", [](CSystemTime& t) { t.m_u16Minute = 60; }, false, false},
        {"millisecond 999", [](CSystemTime& t) { t.m_u16Milliseconds = 999; }, true, true},
        {"millisecond 1000", [](CSystemTime& t) { t.m_u16Milliseconds = 1000; }, false, false},
        {"weekday 0", [](CSystemTime& t) { t.m_u16DayOfWeek = 0; }, false, false},
        {"weekday 7", [](CSystemTime& t) { t.m_u16DayOfWeek = 7; }, true, true},
        {"weekday 8", [](CSystemTime& t) { t.m_u16DayOfWeek = 8; }, false, false},
        {"daylight saving unknown", [](CSystemTime& t) { t.m_u16DaylightSaving = 0xFFFF; }, true, true},
        {"daylight saving 2", [](CSystemTime& t) { t.m_u16DaylightSaving = 2; }, false, false},
        {"year 1969", [](CSystemTime& t) { t.m_u16Year = 1969; }, false, true},
        {"year 1900", [](CSystemTime& t) { t.m_u16Year = 1900; }, false, true},
        {"year 1899", [](CSystemTime& t) { t.m_u16Year = 1899; }, false, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhy);
        CSystemTime t = sample();
        // The weekday stays 3 when a row moves the date. 2024-02-29 was a Thursday and still
        // counts as valid, so the weekday is checked for its range and not against the date.
        c.modify(t);
        EXPECT_EQ(t.isValid(), c.bValid);
        EXPECT_EQ(t.isValidL(), c.bValidL);
    }
}

TEST(SystemTimeText, EveryDateTimeFormat)
{
    // The position in this table is the value of the format, so the order must follow
    // EDateTimeFmt. A format added without a text here would leave a null pointer for strlen()
    // below. The forms with one decimal cut the milliseconds instead of rounding: 678 gives 6, not
    // 7.
    const char* const apszExpected[CSystemTime::DTF_COUNT] = {
        "2024-01-02 03:04:05",   "2024-01-02 03:04:05.678", "2024-01-02 03:04:05,678", "2024-01-02 03:04:05.6",
        "2024-01-02 03:04:05,6", "2024-01-02 03:04",        "2024-01-02",              "03:04:05",
        "03:04:05.678",          "03:04:05,678",            "03:04:05.6",              "03:04:05,6",
        "03:04",                 "2024-01",
    };
    const CSystemTime t = sample();
    for (unsigned i = 0; i < CSystemTime::DTF_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        const auto eFmt = static_cast<CSystemTime::EDateTimeFmt>(i);
        EXPECT_EQ(t.toIso8601FormatString(eFmt), apszExpected[i]);
        char szText[64];
        // The count leaves out the terminating zero.
        EXPECT_EQ(t.toFmtStr(szText, sizeof(szText), eFmt), std::strlen(apszExpected[i]));
        EXPECT_STREQ(szText, apszExpected[i]);
    }
}

TEST(SystemTimeText, BufferFormsCutToSizeAndReportTheSizeNeeded)
{
    const CSystemTime t = sample();
    char szText[32];

    // The filler makes a missing terminator or an unwanted write visible.
    std::memset(szText, 'x', sizeof(szText));
    // Five bytes hold four characters and the terminator. The result is what was written, not the
    // 19 characters of the full text.
    EXPECT_EQ(t.toIso8601FormatStringA(szText, 5, CSystemTime::DTF_YMD_HMS), 4u);
    EXPECT_STREQ(szText, "2024");

    // This is the exact fit: 19 characters and the terminator.
    EXPECT_EQ(t.toIso8601FormatStringA(szText, 20, CSystemTime::DTF_YMD_HMS), 19u);
    EXPECT_STREQ(szText, "2024-01-02 03:04:05");

    std::memset(szText, 'x', sizeof(szText));
    // With a size of 0 there is no room even for a terminator, so the buffer has to stay as it
    // was.
    EXPECT_EQ(t.toFmtStr(szText, 0, CSystemTime::DTF_YMD_HMS), 0u);
    EXPECT_EQ(szText[0], 'x');

    // A null buffer asks for the size to allocate, and that answer includes the terminator: 19 + 1
    // here, 23 + 1 with milliseconds, 10 + 1 for the date alone. The forms that write return the
    // count without it.
    EXPECT_EQ(t.toFmtStr(nullptr, 0, CSystemTime::DTF_YMD_HMS), 20u);
    EXPECT_EQ(t.toStringA(nullptr, 0, true), 24u);
    EXPECT_EQ(t.toFileDateNameStr(nullptr, 0, false), 11u);
    EXPECT_EQ(t.toFilenameStrCompact(nullptr, 0, ".txt"), 20u);

    CSystemTime d;
    // 90061001 ms is one day, one hour, one minute, one second and one millisecond, so each field
    // of the duration is 1.
    d.setDurationMs(90061001, CSystemTime::DUR_DHMS_MS_DOT);
    EXPECT_EQ(d.toDFmtStr(nullptr, 0, CSystemTime::DUR_DHMS_MS_DOT), 18u);
    EXPECT_EQ(d.toDFmtStr(szText, 6, CSystemTime::DUR_DHMS_MS_DOT), 5u);
    EXPECT_STREQ(szText, "  1d ");
}

TEST(SystemTimeText, ReportAndFileDateForms)
{
    const CSystemTime t = sample();
    // Runs one buffer form and checks that its count matches the text.
    const auto text = [](auto format) {
        // The calls below pass 64 as the buffer size, so this length and theirs have to change
        // together.
        char szText[64];
        const unsigned n = format(szText);
        EXPECT_EQ(n, std::strlen(szText));
        return std::string(szText);
    };
    EXPECT_EQ(text([&](char* p) { return t.toStringA(p, 64, false); }), "02.01.2024 03:04:05");
    EXPECT_EQ(text([&](char* p) { return t.toStringA(p, 64, true); }), "02.01.2024 03:04:05.678");
    EXPECT_EQ(text([&](char* p) { return t.toFilenameStrCompact(p, 64, ".wav"); }), "20240102_030405.wav");
    // A null extension adds nothing. An extension is appended as given, which is why the caller
    // above passes the dot with it.
    EXPECT_EQ(text([&](char* p) { return t.toFilenameStrCompact(p, 64, nullptr); }), "20240102_030405");
    EXPECT_EQ(text([&](char* p) { return t.toFileDateNameStr(p, 64, true); }), "2024-01-02_03-04-05");
    EXPECT_EQ(text([&](char* p) { return t.toFileDateNameStr(p, 64, false); }), "2024-01-02");
    EXPECT_EQ(text([&](char* p) { return t.toCompactFileDateNameStr(p, 64, true); }), "20240102_030405");
    EXPECT_EQ(text([&](char* p) { return t.toCompactFileDateNameStr(p, 64, false); }), "20240102");

    EXPECT_EQ(t.tostrA(), "02.01.2024 03:04:05");
    EXPECT_EQ(t.tostrAms(), "02.01.2024 03:04:05.678");
    EXPECT_EQ(t.strFilename(".wav"), "20240102_030405.wav");
    // The whole name stops at 127 characters: 15 for date and time leave 112 of the 200 given.
    EXPECT_EQ(t.strFilename(std::string(200, 's').c_str()), "20240102_030405" + std::string(127 - 15, 's'));
}

TEST(SystemTimeText, UtcOffsetAlwaysCarriesItsSign)
{
    struct SCase
    {
        long seconds;
        const char* pszExpected;
    };
    // The offsets of half an hour matter most. -1800 / 3600 is 0 in whole numbers, and a zero
    // cannot carry the minus, so the sign has to be taken from the seconds. An offset of 0 gets a
    // plus.
    const SCase aCases[] = {
        {-5400, "UTC -01:30"}, {19800, "UTC +05:30"},  {-1800, "UTC -00:30"},  {1800, "UTC +00:30"},
        {0, "UTC +00:00"},     {20700, "UTC +05:45"},  {-34200, "UTC -09:30"}, {-43200, "UTC -12:00"},
        {50400, "UTC +14:00"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CSystemTime::utcOffsetStr(c.seconds), c.pszExpected) << c.seconds;
}

TEST(SystemTimeDuration, EveryDurationFormat)
{
    struct SCase
    {
        uint64_t u64Ms;
        const char* apszExpected[CSystemTime::DUR_COUNT];
    };
    // The hour formats fold days into hours, so 90061001 ms reads 25:01:01, while the day formats
    // split them off. The day number is padded to three places and grows when it needs more, as
    // 4166 does. Decimals are cut here too: 999 ms gives 9 tenths.
    const SCase aCases[] = {
        {90061001,  // 1 d 01:01:01.001
         {"25:01:01", "25:01:01.001", "25:01:01,001", "25:01:01.0", "25:01:01,0", "  1d 01:01:01",
          "  1d 01:01:01.001", "  1d 01:01:01,001", "  1d 01:01:01.0", "  1d 01:01:01,0"}},
        {0,
         {"00:00:00", "00:00:00.000", "00:00:00,000", "00:00:00.0", "00:00:00,0", "  0d 00:00:00",
          "  0d 00:00:00.000", "  0d 00:00:00,000", "  0d 00:00:00.0", "  0d 00:00:00,0"}},
        {4294967295u,  // the largest 32-bit count: 49 d 17:02:47.295
         {"1193:02:47", "1193:02:47.295", "1193:02:47,295", "1193:02:47.2", "1193:02:47,2", " 49d 17:02:47",
          " 49d 17:02:47.295", " 49d 17:02:47,295", " 49d 17:02:47.2", " 49d 17:02:47,2"}},
        {360000000999ull,  // 100000 hours, beyond a 16-bit hour count
         {"100000:00:00", "100000:00:00.999", "100000:00:00,999", "100000:00:00.9", "100000:00:00,9",
          "4166d 16:00:00", "4166d 16:00:00.999", "4166d 16:00:00,999", "4166d 16:00:00.9", "4166d 16:00:00,9"}},
    };
    for (const SCase& c : aCases)
    {
        for (unsigned i = 0; i < CSystemTime::DUR_COUNT; ++i)
        {
            SCOPED_TRACE(testing::Message() << c.u64Ms << " ms, format " << i);
            const auto eFmt = static_cast<CSystemTime::EDurationFmt>(i);
            EXPECT_EQ(CSystemTime::durationToStr(c.u64Ms, eFmt), c.apszExpected[i]);
            // The 32-bit overload cannot take the last row, and its 100000 hours would not fit the
            // 16-bit hour field of an object either, so that row is tested through the 64-bit
            // overload alone.
            if (c.u64Ms <= UINT32_MAX)
            {
                EXPECT_EQ(CSystemTime::durationToStr(static_cast<uint32_t>(c.u64Ms), eFmt), c.apszExpected[i]);
                CSystemTime t;
                t.setDurationMs(c.u64Ms, eFmt);
                char szText[64];
                t.toDFmtStr(szText, sizeof(szText), eFmt);
                EXPECT_STREQ(szText, c.apszExpected[i]);
            }
        }
    }
}

TEST(SystemTimeDuration, DaysSplitOffArePrintedAsHoursByTheHourFormats)
{
    CSystemTime t;
    // The format given here decides how the fields are filled; a day format moves whole days into
    // the day field.
    t.setDurationMs(90061001, CSystemTime::DUR_DHMS_MS_DOT);
    EXPECT_EQ(t.m_u16Day, 1);
    EXPECT_EQ(t.m_u16Hour, 1);
    char szText[64];
    // The printing format need not be the one the fields were filled with: 1 day * 24 + 1 hour
    // gives 25.
    t.toDFmtStr(szText, sizeof(szText), CSystemTime::DUR_HMS_MS_DOT);
    EXPECT_STREQ(szText, "25:01:01.001");

    // The object is reused on purpose. The day left by the first call has to go back to 0, or the
    // hour formats would count it again.
    t.setDurationMs(90061001, CSystemTime::DUR_HMS);
    EXPECT_EQ(t.m_u16Day, 0);
    EXPECT_EQ(t.m_u16Hour, 25);
}

TEST(SystemTimeFormats, AnUnknownFormatAssertsAndFormatsNothing)
{
    zeltest::CLogCapture capture;
    ::testing::internal::CaptureStdout();
    const CSystemTime t = sample();
    char szText[16];
    // The filler proves that the refused call below wrote the terminator itself and did not find
    // the buffer empty.
    std::memset(szText, 'x', sizeof(szText));

    EXPECT_EQ(t.toFmtStr(szText, sizeof(szText), CSystemTime::DTF_COUNT), 0u);
    EXPECT_STREQ(szText, "");
    // One value lies just past the last format and this one far beyond it, so the check has to
    // cover more than DTF_COUNT.
    EXPECT_EQ(t.toIso8601FormatString(static_cast<CSystemTime::EDateTimeFmt>(99)), "");
    // The type is spelled out because a plain int would convert equally well to the 32-bit and the
    // 64-bit overload.
    EXPECT_EQ(CSystemTime::durationToStr(uint64_t{1000}, CSystemTime::DUR_COUNT), "");
    EXPECT_EQ(t.toDFmtStr(szText, sizeof(szText), CSystemTime::DUR_COUNT), 0u);

    CSystemTime d = t;
    // A refused duration must not leave the fields half filled.
    d.setDurationMs(1000, CSystemTime::DUR_COUNT);
    EXPECT_TRUE(sameFields(d, t));
    ::testing::internal::GetCapturedStdout();

    // The counts match the calls above: two with a bad date format, two that print with a bad
    // duration format, and one that sets a duration. The texts quote the asserted expressions, so
    // rewording an assertion breaks these lines.
    EXPECT_EQ(capture.count(CRIT, "Assertion Failed Expression : eFmt == m_pszFmtDateTime[eFmt].idx"), 2u);
    EXPECT_EQ(capture.count(CRIT, "Assertion Failed Expression : eFmt == m_pszFmtDurations[eFmt].idx"), 2u);
    EXPECT_EQ(capture.count(CRIT, "Assertion Failed Expression : 0"), 1u);
}

TEST(SystemTimeNames, MeasurementFileAndFolderNames)
{
    const CSystemTime t = sample();
    // Six bytes are 48 bits, which a name shows as eight characters of six bits each. The tag can
    // itself hold '-' and '_', so not each underscore in the expected names is a separator.
    const unsigned long long u64Tag = tagOf({0xfb, 0xff, 0x3e, 0x10, 0x04, 0xff});  // "-_8-EAT_"
    // An absent number needs its own marker because 0 is a valid one and is printed as 00.
    const uint32_t NO = CSystemTime::NO_NUMBER;
    const auto LEN3 = CSystemTime::MEAS_INDEX_3_DIGITS;
    const auto LEN4 = CSystemTime::MEAS_INDEX_4_DIGITS;
    const std::string strLong(600, 'n');
    struct SCase
    {
        const char* pszWhy;
        std::string strName;
        std::string strExpected;
    };
    // The names are built while this table is filled; the loop below only compares. The order of
    // the arguments is not the order in the name: index 12, number 3 and sub-index 5 end up as
    // 0012, #03 and 05 with other parts between them. An absent part takes its separator with it,
    // but one that is too long loses only its text, hence the double underscore. The digit format
    // is a minimum width, so 12345 is printed in full.
    const SCase aCases[] = {
        {"index only", t.strIndexedFilename(7, NO, NO, LEN3, nullptr, nullptr, nullptr, "wav", nullptr),
         "2024-01-02_007.wav"},
        {"every part", t.strIndexedFilename(12, 3, 5, LEN4, "Hall", "SLM", "Report", "txt", &u64Tag),
         "Hall_2024-01-02_SLM_0012_#03_Report_05_-_8-EAT_.txt"},
        {"number and sub-index 0 are numbers",
         t.strIndexedFilename(1, 0, 0, LEN3, nullptr, nullptr, nullptr, nullptr, nullptr), "2024-01-02_001_#00_00"},
        {"empty texts count as absent", t.strIndexedFilename(7, NO, NO, LEN3, "", "", "", "", nullptr),
         "2024-01-02_007"},
        {"a name that does not fit leaves its separator",
         t.strIndexedFilename(7, NO, NO, LEN3, nullptr, strLong.c_str(), nullptr, "wav", nullptr),
         "2024-01-02__007.wav"},
        {"an index wider than its format", t.strIndexedFilename(12345, NO, NO, LEN3, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr),
         "2024-01-02_12345"},
        {"compact precise", t.strIndexedCompactPreciseFilename(3, 1, "EventRecording", "name", "text", "wav", &u64Tag),
         "EventRecording_0003_20240102_030405_name_text_01_-_8-EAT_.wav"},
        {"compact precise, no extras",
         t.strIndexedCompactPreciseFilename(3, NO, nullptr, nullptr, nullptr, nullptr, nullptr),
         "0003_20240102_030405"},
        {"folder", t.strIndexedFolderName(3, LEN4, "L1-2", "RT", nullptr), "L1-2_2024-01-02_RT_0003"},
        {"folder with text", t.strIndexedFolderName(7, LEN3, nullptr, "SLM", "x"), "2024-01-02_SLM_x_007"},
        {"compact folder", t.strCompactPreciseFolderName("P", "N", "T"), "P_20240102_030405_N_T"},
        {"compact folder, date only", t.strCompactPreciseFolderName(nullptr, nullptr, nullptr), "20240102_030405"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(c.strName, c.strExpected) << c.pszWhy;
}

TEST(SystemTimeNames, NamesStopAt511Characters)
{
    const CSystemTime t = sample();
    // The date and index take 14 characters and one more separator makes 15, so 496 letters fill
    // the name to exactly 511.
    const std::string strFits(511 - std::strlen("2024-01-02_007") - 1, 'a');
    const std::string strName =
        t.strIndexedFilename(7, CSystemTime::NO_NUMBER, CSystemTime::NO_NUMBER, CSystemTime::MEAS_INDEX_3_DIGITS,
                             nullptr, strFits.c_str(), nullptr, "wav", nullptr);
    // An extension that does not fit is left out whole, not cut to a part of it.
    EXPECT_EQ(strName, "2024-01-02_" + strFits + "_007");  // ".wav" would pass the limit
    EXPECT_EQ(strName.size(), 511u);
}

TEST(SystemTimeInject, YearAndMonthFromDigits)
{
    struct SCase
    {
        const char* pszText;
        unsigned length;
        bool bYear;  // else month
        bool bTaken;
        uint16_t u16Value;
    };
    // The length given decides how much is read, not the terminator: "2024xyz" with length 4 is
    // the year 2024. Two digits are taken literally, so "24" is the year 24. A year may have up to
    // four digits and a month up to two; a sign, a letter or an empty text is refused.
    const SCase aCases[] = {
        {"2024", 4, true, true, 2024},  {"24", 2, true, true, 24},       {"2024xyz", 4, true, true, 2024},
        {"20245", 5, true, false, 0},   {"20a4", 4, true, false, 0},     {"", 0, true, false, 0},
        {"-202", 4, true, false, 0},    {"7", 1, false, true, 7},        {"12", 2, false, true, 12},
        {"123", 3, false, false, 0},    {"1a", 2, false, false, 0},      {"", 0, false, false, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.pszText << "\" " << (c.bYear ? "year" : "month"));
        CSystemTime t = sample();
        const CSystemTime before = t;
        const bool bTaken = c.bYear ? t.injectYearAndSetToJanuaryMidnight(c.pszText, c.length)
                                    : t.injectMonthAndSetToFirstMidnight(c.pszText, c.length);
        // The checks below depend on which way the call went, so a wrong answer ends the test
        // here.
        ASSERT_EQ(bTaken, c.bTaken);
        if (!bTaken)
        {
            EXPECT_TRUE(sameFields(t, before));
            continue;
        }
        EXPECT_EQ(c.bYear ? t.m_u16Year : t.m_u16Month, c.u16Value);
        // Setting the year also moves the month back to January, while setting the month keeps the
        // year 2024 of the sample. Both end at midnight on the first.
        EXPECT_EQ(t.m_u16Month, c.bYear ? 1 : c.u16Value);
        EXPECT_EQ(t.m_u16Year, c.bYear ? c.u16Value : 2024);
        EXPECT_EQ(t.toIso8601FormatString(CSystemTime::DTF_HMS_MS_DOT), "00:00:00.000");
        EXPECT_EQ(t.m_u16Day, 1);
    }
}
}  // namespace system_time_test
