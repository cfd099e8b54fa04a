// The measurement program and the system service as real processes, the
// local display played beside them: every value they send to the display
// for a parameter whose class is a measurement enumeration must be a member
// of that class, or the display would show "Name Not Found" for it.
#include "MeasurementEnumsPairs.h"
#include "Parameters/ParametersCatalogue.h"
#include "ServiceProgramsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace measurement_enums_process_test
{
namespace
{
// The requests that stay unanswered: the display's commands, which the
// measurement program acts on and sends none back for, and the calculation
// server's calculation status, which the core leaves to the post-processing
// to ask the server for; no server runs here, so nobody answers.
const std::set<std::string> kUnanswered = {"UI_RUNSTAT_EVENT", "SLM_K_SET_AUDIENCE_RUN_BUTTON",
                                           "SLM_K_SET_MEASURE_RUN_BUTTON", "SI_DELETE_MEAS_SERIES",
                                           "DOTNETSVR_NXR_CALC_STATUS"};

class MeasurementEnumsProcessTest : public displaytest::ServiceProgramsFixture
{
};

TEST_F(MeasurementEnumsProcessTest, EveryValueTheProgramsSendIsAMemberOfItsClass)
{
    // One free-standing object per class judges the values.
    std::map<std::string, KitRef<ParameterTypeEnum>> judges;
    for (const enumstest::SEnumsPair& pair : enumstest::pairs())
        judges.emplace(pair.strDisplay, pair.pfnNew());
    std::map<uint32_t, const SParametersRow*> rows;
    std::vector<uint32_t> pids;
    for (const SParametersRow& row : kaParametersCatalogue)
        if (judges.count(row.ClassName))
        {
            rows[static_cast<uint32_t>(row.Pid)] = &row;
            pids.push_back(static_cast<uint32_t>(row.Pid));
        }

    const std::vector<uint32_t> silent = requestAndAwait(pids);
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
    }
    // Every other parameter came at least once.
    std::set<std::string> unanswered;
    for (uint32_t u32Pid : silent)
        unanswered.insert(rows[u32Pid]->Name);
    EXPECT_EQ(unanswered, kUnanswered) << logs();
}
}  // namespace
}  // namespace measurement_enums_process_test
