/*
 * Checks that a 64-bit millisecond time stamp survives being kept as two 32-bit parameters, and
 * that it is shown and read in the right zone. The tests write through CTimeStampParam and read
 * back through ParamData or CTimeStampParamReadOnly on the same two parameters, so both sides
 * share one memory. The expected local texts come from Python's zoneinfo, which keeps them
 * independent of the conversion under test. Tests whose result depends on the zone hold a
 * CScopedTz for their whole body.
 */
#include "Core/ParamMemory/ParamData.h"
#include "Core/Time/TimeStampParam.h"
#include "Core/tests/CoreTestSupport.h"
#include "testing/PythonOracle.h"
#include "testing/ScopedTz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

namespace time_stamp_param_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr CParams::Enum kLower = CParams::MEAS_START_TIME_LOWER_LOAD;
constexpr CParams::Enum kUpper = CParams::MEAS_START_TIME_UPPER_LOAD;
constexpr CParams::Enum kBeyondMemory = CParams::TRIGGER_MF_SCREEN_SHOT;  // above 414

// Keeps the milliseconds, so that two calls around getNow() bracket its result.
int64_t systemNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The three texts of a time stamp, each into a buffer of exactly its size.
struct STexts
{
    std::string strTime, strMinutes, strDate;
};
STexts textsOf(CTimeStampParam& stamp)
{
    // Room for 19, 16 and 10 characters plus the terminating zero; a form that needed one byte
    // more would return false here.
    char acTime[20], acMinutes[17], acDate[11];
    EXPECT_TRUE(stamp.getTimeStr(acTime, sizeof(acTime)));
    EXPECT_TRUE(stamp.getTimeStrMinutes(acMinutes, sizeof(acMinutes)));
    EXPECT_TRUE(stamp.getDateStr(acDate, sizeof(acDate)));
    return {acTime, acMinutes, acDate};
}

// The parameters live in this test's own settings root.
class CTimeStampParamTest : public CCoreTest
{
};
}  // namespace

TEST_F(CTimeStampParamTest, TheValueIsSplitIntoTheTwoParameters)
{
    CTimeStampParam stamp(kLower, kUpper, CTimeStampParam::modeUtc);
    struct SCase
    {
        int64_t i64Ms;
        uint32_t u32Low, u32High;
    };
    // The upper word is the high half of the bit pattern, sign included: -1 gives two words of all
    // ones and must come back as -1, not as 4294967295. The last row must stay last, because the
    // check after the loop relies on it.
    const SCase kaCases[] = {
        {0x0000018F12345678LL, 0x12345678u, 0x0000018Fu},
        {-1, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {0x7FFFFFFF00000000LL, 0u, 0x7FFFFFFFu},
    };
    for (const SCase& c : kaCases)
    {
        stamp.store(c.i64Ms);
        EXPECT_EQ(ParamData.getValue(kLower), c.u32Low);
        EXPECT_EQ(ParamData.getValue(kUpper), c.u32High);
        EXPECT_EQ(CTimeStampParamReadOnly(kLower, kUpper).get(), c.i64Ms);
    }
    // The last case left 0x7FFFFFFF in the upper parameter, so a plain store() of that value
    // already counts as undefined.
    EXPECT_TRUE(stamp.isUndefined());
    stamp.setToNow();
    EXPECT_FALSE(stamp.isUndefined());
    stamp.setToUndefined();
    EXPECT_TRUE(stamp.isUndefined());
    EXPECT_EQ(ParamData.getValue(kLower), 0u);

    // A parameter beyond the memory reads as the undefined word and takes nothing.
    CTimeStampParam beyond(kLower, kBeyondMemory, CTimeStampParam::modeUtc);
    // Only the lower half, 2, finds a place; the upper half, 1, is dropped.
    beyond.store(0x0000000100000002LL);
    EXPECT_EQ(ParamData.getValue(kLower), 2u);
    // Undefined although the lower word is 2: the upper word alone reads as 0x7FFFFFFF.
    EXPECT_TRUE(beyond.isUndefined());
    EXPECT_EQ(CTimeStampParamReadOnly(kLower, kBeyondMemory).get(), 0x7FFFFFFF00000002LL);
    // Here the lower word is the one beyond the memory. The mask removes the upper word, which
    // still holds what the earlier steps stored.
    EXPECT_EQ(CTimeStampParamReadOnly(kBeyondMemory, kUpper).get() & 0xFFFFFFFFLL, 0x7FFFFFFFLL);
}

TEST_F(CTimeStampParamTest, UndefinedAndTooSmallBuffers)
{
    CTimeStampParam stamp(kLower, kUpper, CTimeStampParam::modeUtc);
    stamp.setToUndefined();
    EXPECT_EQ(stamp.getLocalTime(), nullptr);
    const STexts texts = textsOf(stamp);
    EXPECT_EQ(texts.strTime, "---- -- -- --:--:--");
    EXPECT_EQ(texts.strMinutes, "---- -- -- --:--");
    EXPECT_EQ(texts.strDate, "---- -- --");

    // Any defined time will do here, since only the lengths are compared.
    stamp.store(1'700'000'000'000LL);
    struct SCase
    {
        const char* pszForm;
        bool (CTimeStampParam::*pfn)(char*, unsigned);
        unsigned u32Needed;
    };
    const SCase kaCases[] = {
        {"time", &CTimeStampParam::getTimeStr, 20},
        {"minutes", &CTimeStampParam::getTimeStrMinutes, 17},
        {"date", &CTimeStampParam::getDateStr, 11},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszForm);
        char acBuf[32];
        // The filler makes a stray write visible: with one byte too few, all 32 bytes must still
        // be 'x', so not even a shortened text or a terminator may appear.
        std::memset(acBuf, 'x', sizeof(acBuf));
        EXPECT_FALSE((stamp.*c.pfn)(acBuf, c.u32Needed - 1));
        EXPECT_EQ(std::string(acBuf, sizeof(acBuf)), std::string(sizeof(acBuf), 'x'));
        EXPECT_TRUE((stamp.*c.pfn)(acBuf, c.u32Needed));
        EXPECT_EQ(std::strlen(acBuf), c.u32Needed - 1);
    }
}

TEST_F(CTimeStampParamTest, UtcIsShownInTheLocalZoneAndZonelessAsItIs)
{
    const CScopedTz tz("Europe/Berlin");
    // Instants across the year, both sides of the spring change, a leap day
    // and a time before 1970.
    const int64_t kai64Ms[] = {1719835200123LL, 1705320000999LL, 1711846799000LL, 1711846800000LL,
                               1709211845000LL, 951782400000LL,  -86400000LL};
    // Each instant gets a leading blank, so the list can be appended directly behind the quoted
    // script as its arguments.
    std::string strArgs;
    for (const int64_t i64Ms : kai64Ms)
        strArgs += " " + std::to_string(i64Ms);
    // Prints one line per instant, the local text, a bar and the UTC text. Python's // rounds
    // down, so negative values are negated around the division to cut towards zero.
    const std::vector<std::string> lines = splitLines(runCommand(
        "python3 -c " + shellQuoted("import sys, datetime, zoneinfo\n"
                                    "z = zoneinfo.ZoneInfo('Europe/Berlin')\n"
                                    "for a in sys.argv[1:]:\n"
                                    "    s = int(a) // 1000 if int(a) >= 0 else -((-int(a)) // 1000)\n"
                                    "    u = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc) + "
                                    "datetime.timedelta(seconds=s)\n"
                                    "    print(u.astimezone(z).strftime('%Y-%m-%d %H:%M:%S') + '|' + "
                                    "u.strftime('%Y-%m-%d %H:%M:%S'))\n") +
        strArgs));
    // Stops here if Python gave no usable output, before the lines are indexed and cut.
    ASSERT_EQ(lines.size(), std::size(kai64Ms));
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(kai64Ms[i]);
        // Each text is 19 characters wide and the bar stands at index 19, so the second text
        // starts at 20.
        const std::string strLocal = lines[i].substr(0, 19), strAsIs = lines[i].substr(20, 19);
        // One stored number, two readings: 1711846800000 is 2024-03-31 03:00:00 in Berlin with
        // modeUtc, but 01:00:00 with modeTzLess. One second earlier the local text is 01:59:59.
        for (const auto& [eMode, strExpected] : {std::pair{CTimeStampParam::modeUtc, strLocal},
                                                 std::pair{CTimeStampParam::modeTzLess, strAsIs}})
        {
            CTimeStampParam stamp(kLower, kUpper, eMode);
            stamp.store(kai64Ms[i]);
            const STexts texts = textsOf(stamp);
            EXPECT_EQ(texts.strTime, strExpected);
            EXPECT_EQ(texts.strMinutes, strExpected.substr(0, 16));
            EXPECT_EQ(texts.strDate, strExpected.substr(0, 10));
            // The month is one higher than the C library's usual 0..11, while the year still
            // counts from 1900, so 2024 gives 124.
            const std::tm* pTm = stamp.getLocalTime();
            ASSERT_NE(pTm, nullptr);
            EXPECT_EQ(pTm->tm_mon, std::stoi(strExpected.substr(5, 2)));  // 1..12
            EXPECT_EQ(pTm->tm_year, std::stoi(strExpected.substr(0, 4)) - 1900);
        }
    }
}

TEST_F(CTimeStampParamTest, NowIsWholeSecondsInUtcAndTheWallClockWithoutAZone)
{
    // Five and a half hours east of UTC, no daylight saving.
    const CScopedTz tz("XST-5:30");
    // 5.5 h * 3600 s * 1000 = 19,800,000 ms. In a POSIX zone string the minus sign means east of
    // UTC, so the offset is added.
    constexpr int64_t kOffsetMs = 19'800'000;
    CTimeStampParam utc(kLower, kUpper, CTimeStampParam::modeUtc);
    CTimeStampParam zoneless(kLower, kUpper, CTimeStampParam::modeTzLess);

    const int64_t i64Before = systemNowMs();
    const int64_t i64Utc = utc.getNow();
    const int64_t i64Zoneless = zoneless.getNow();
    const int64_t i64After = systemNowMs();

    EXPECT_EQ(i64Utc % 1000, 0);
    // The lower bound is cut to seconds as well: a clock at ...5999 ms gives a stamp of ...5000,
    // which lies before i64Before.
    EXPECT_GE(i64Utc, i64Before / 1000 * 1000);
    EXPECT_LE(i64Utc, i64After);
    // With 1 ms of slack on either side, the zoneless stamp has to keep its milliseconds.
    EXPECT_GE(i64Zoneless, i64Before + kOffsetMs - 1);
    EXPECT_LE(i64Zoneless, i64After + kOffsetMs + 1);

    // A mode that is neither is a caller's fault: asserted, then read as zoneless.
    CTimeStampParam unknown(kLower, kUpper, static_cast<CTimeStampParam::ETzMode>(2));
    // The failed assertion is only logged, so the call still returns a value to compare.
    const int64_t i64Unknown = unknown.getNow();
    EXPECT_EQ(m_Log.count(CRIT, "Assertion Failed Expression : m_tz_mode == modeTzLess"), 1u);
    EXPECT_GE(i64Unknown, i64Before + kOffsetMs - 1);
    // Reads the clock again, because i64After was taken before this call.
    EXPECT_LE(i64Unknown, systemNowMs() + kOffsetMs + 1);

    zoneless.setToNow();
    // Reads the raw number without any mode, which shows that the zone offset is already part of
    // what setToNow() stored.
    const int64_t i64Stored = CTimeStampParamReadOnly(kLower, kUpper).get();
    EXPECT_GE(i64Stored, i64Before + kOffsetMs - 1);
    EXPECT_LE(i64Stored, systemNowMs() + kOffsetMs + 1);
}
}  // namespace time_stamp_param_test
