// The command lists built from the value sets' remote keywords.

#include "api/RemoteCmdEnum.h"

#include <gtest/gtest.h>

namespace remote_cmd_enum_test
{


using namespace Qor_Engine;

// Both sides are compared as whole strings, so a changed order, a changed capital or a lost
// separator fails its row. The place of a keyword in a list counts: the timer mode items are
// translated back by their position.
TEST(RemoteCmdEnum, ListsHoldTheUpperCasedKeywordsInMemberOrder)
{
    const struct
    {
        const char* pszName;
        const char* pszList;
        const char* pszExpected;
    } aCases[] = {
        {"gliding times", RemoteCmdEnum::m_szGlidingTimes,
         "1SEC|5SEC|10SEC|15SEC|30SEC|1MIN|5MIN|10MIN|15MIN|30MIN|60MIN"},
        {"folder structure", RemoteCmdEnum::m_szLogFolderStruct, "STANDARD|NOISEMONITORING"},
        {"log file format", RemoteCmdEnum::m_szLogFileFormat, "TEXT_TSV|BINARY|TEXTTSV_AND_BINARY"},
        {"calibration date", RemoteCmdEnum::m_szVmdEdCalPlace, "HIDE_CAL_DATE|SHOW_CAL_DATE"},
        {"RT60 time", RemoteCmdEnum::m_szRT60TimeMeas, "EDT|T15|T20|T30"},
        {"measurement function", RemoteCmdEnum::m_szMeasFunction, "SLM|SI|RT|STIPA|NC"},
        // Four members without keyword: empty items that never match.
        {"state of health", RemoteCmdEnum::m_szSohItems,
         "TIMESTAMP|LOCALTIME|TIMEZONE|BATTERYSOC|RUNSTATUS|WEATHERSTATIONS|VDCIN|IPHANTOM|FREESTORAGE|"
         "GPSLOCATION|TEMPERATURE|AIRPRESSURE|POWERSOURCE|CLOCKSOURCE|CPUTEMPERATURE||||"},
        {"ambient noise bands", RemoteCmdEnum::m_szStipaANCorrLvl, "125HZ|250HZ|500HZ|1KHZ|2KHZ|4KHZ|8KHZ"},
        {"STIPA editions", RemoteCmdEnum::m_szStipaEditions, "ED5|ED4|ED3|ED2"},
        {"STIPA units", RemoteCmdEnum::m_szStipaUnits, "STI|CIS"},
        // Keeps its capitals and leaves out "Repeated no sync".
        {"timer mode", RemoteCmdEnum::m_szTimerMode, "CONTinuous|SINGle|REPEated"},
    };
    // An expectation that fails does not stop the loop, so one run reports each list that differs,
    // labelled with pszName.
    for (const auto& c : aCases) {
        EXPECT_STREQ(c.pszList, c.pszExpected) << c.pszName;
    }
}

// Item numbers are positions in m_szTimerMode: 0 is CONTinuous and 2 is REPEated, which must give
// REPEATED_SYNC. List and translation have to change together.
TEST(RemoteCmdEnum, TimerModeItemsMapBackToTheirMembers)
{
    EXPECT_EQ(RemoteCmdEnum::translateTimerModeItem(0), CTimerMode::CONTINUOUS);
    EXPECT_EQ(RemoteCmdEnum::translateTimerModeItem(1), CTimerMode::SINGLE);
    EXPECT_EQ(RemoteCmdEnum::translateTimerModeItem(2), CTimerMode::REPEATED_SYNC);
    // Caught by hand because the text of the exception is checked too. 3 is the first number past
    // the last item; ADD_FAILURE is reached only when the call returns normally.
    try {
        RemoteCmdEnum::translateTimerModeItem(3);
        ADD_FAILURE() << "no exception for item 3";
    } catch (const RemoteCmdEnumException& ex) {
        EXPECT_STREQ(ex.what(), "RemoteCmdEnum: TimerMode item number is out of range");
    }
}
}  // namespace remote_cmd_enum_test
