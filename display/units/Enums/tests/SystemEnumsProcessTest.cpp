// The measurement program and the system service as real processes, the
// local display played beside them: every value they send to the display
// for a parameter whose class is a system, user-interface or popup
// enumeration must be a member of that class, or the display would show
// "Name Not Found" for it.
#include "Parameters/ParametersCatalogue.h"
#include "ServiceProgramsFixture.h"
#include "SystemEnumsPairs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace system_enums_process_test
{
namespace
{
class SystemEnumsProcessTest : public displaytest::ServiceProgramsFixture
{
};

TEST_F(SystemEnumsProcessTest, EveryValueTheProgramsSendIsAMemberOfItsClass)
{
    // One free-standing object per class judges the values.
    std::map<std::string, KitRef<ParameterTypeEnum>> judges;
    for (const systemenumstest::SPair& pair : systemenumstest::kaPairs)
        judges.emplace(std::string("EnumsE_") + pair.pszClass, pair.pfnNew());
    std::map<uint32_t, const SParametersRow*> rows;
    std::vector<uint32_t> pids;
    for (const SParametersRow& row : kaParametersCatalogue)
        if (judges.count(row.ClassName))
        {
            rows[static_cast<uint32_t>(row.Pid)] = &row;
            pids.push_back(static_cast<uint32_t>(row.Pid));
        }

    requestAndAwait(pids);
    std::set<std::string> answered;
    for (const zeltest::SDatagram& d : received())
    {
        const auto it = rows.find(d.u32Wire);
        if (it == rows.end())
            continue;
        const SParametersRow& row = *it->second;
        ASSERT_EQ(d.payload.size(), 4u) << row.Name;
        const int32_t iValue = static_cast<int32_t>(d.u32());
        EXPECT_TRUE(judges[row.ClassName]->GetEnumName(iValue) != EnumsNameNotFound())
            << row.Name << " (" << row.Pid << ") sent " << iValue << ", no member of " << row.ClassName;
        answered.insert(row.Name);
    }
    // Many of these parameters belong to the system display's link or are
    // the display's commands and answers; the settings the system service
    // shares with the measurement program come on this one.
    for (const char* pszName : {"APPERANCE_LANGUAGE", "APPERANCE_COLOR_SCHEME", "DECIMAL_SEPARATOR", "KEYBOARD_LAYOUT",
                                "DISPLAY_BRIGHTNESS", "DISPLAY_OFF_TIME_VALUE", "TIME_ZONE", "CORE_IS_STARTED",
                                "HEADPHONE_JACK_STATUS", "SENSOR_DETECTED", "GPS_STATE", "ONBOARDING_COMPLETED"})
        EXPECT_EQ(answered.count(pszName), 1u) << pszName << " never came\n" << logs();
}
}  // namespace
}  // namespace system_enums_process_test
