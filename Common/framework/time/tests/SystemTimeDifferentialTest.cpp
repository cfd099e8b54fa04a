// The calendar arithmetic against Python's datetime on every day from 1900
// to 2099, each at a random time of day.

#include "PythonOracle.h"
#include "time/SystemTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace system_time_differential_test
{

using namespace Qor_Engine;

namespace
{
// Day n of the internal epoch is 1900-01-01 plus n days; Python alone turns
// it into a calendar date and a weekday.
const char* const kpszOracle = R"(
import datetime, random
r = random.Random(1110)
epoch = datetime.datetime(1900, 1, 1)
out = []
for n in range((datetime.datetime(2100, 1, 1) - epoch).days):
    t = epoch + datetime.timedelta(days=n, seconds=r.randrange(86400))
    s = n * 86400 + t.hour * 3600 + t.minute * 60 + t.second
    out.append("%d %d %d %d %d %d %d %d %s" % (t.year, t.month, t.day, t.hour, t.minute, t.second,
                                               t.isoweekday() % 7 + 1, s, t))
print("\n".join(out))
)";
}  // namespace

// Checks both directions for each line: fields to seconds and weekday, then seconds back to
// fields, text and validity.
TEST(SystemTimeDifferential, AgreesWithPythonOnEveryDayFrom1900To2099)
{
    const std::vector<std::string> lines = zeltest::splitLines(zeltest::runPython(kpszOracle));
    // 200 years of 365 days plus 49 leap days, as 1900 is not a leap year but 2000 is. It also
    // stops empty or cut-off Python output from passing with few or no loop runs.
    ASSERT_EQ(lines.size(), 73049u);  // days from 1900-01-01 to 2099-12-31
    unsigned failures = 0;
    for (const std::string& strLine : lines)
    {
        std::istringstream in(strLine);
        unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, weekDay = 0;
        // Needs 64 bits: the last days lie near 73049 * 86400 = 6311433600, beyond an unsigned
        // 32-bit value.
        long long seconds = 0;
        in >> year >> month >> day >> hour >> minute >> second >> weekDay >> seconds;
        std::string strIso;
        // The expected text has a space between date and time, so the rest of the line is taken
        // whole; std::ws first drops the separator. Python leaves out the fraction when
        // microseconds are zero, which gives the form of DTF_YMD_HMS.
        std::getline(in >> std::ws, strIso);

        CSystemTime t;
        t.m_u16Year = static_cast<uint16_t>(year);
        t.m_u16Month = static_cast<uint16_t>(month);
        t.m_u16Day = static_cast<uint16_t>(day);
        t.m_u16Hour = static_cast<uint16_t>(hour);
        t.m_u16Minute = static_cast<uint16_t>(minute);
        t.m_u16Second = static_cast<uint16_t>(second);
        t.m_u16DayOfWeek = static_cast<uint16_t>(weekDay);

        // A fresh object, so its fields can't be carried over from t.
        CSystemTime back;
        const bool bBack = back.fromSecondsSinceInternalEpoch(seconds);
        const bool bOk = t.secondsSinceInternalEpoch() == seconds && t.computeWeekDay() == weekDay && bBack &&
                         back.toIso8601FormatString(CSystemTime::DTF_YMD_HMS) == strIso &&
                         back.m_u16DayOfWeek == weekDay && back.isValidL() && back.isValid() == (year >= 1970);
        // The counter rises on every mismatch, but only the first 10 are printed, so a systematic
        // error does not flood the output with thousands of lines.
        if (!bOk && ++failures <= 10)
            ADD_FAILURE() << strLine << ": seconds " << t.secondsSinceInternalEpoch() << ", weekday "
                          << t.computeWeekDay() << ", back " << back.toIso8601FormatString(CSystemTime::DTF_YMD_HMS)
                          << " weekday " << back.m_u16DayOfWeek;
    }
    EXPECT_EQ(failures, 0u);
}
}  // namespace system_time_differential_test
