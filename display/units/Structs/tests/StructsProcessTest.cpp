// The measurement program on a 94 dB tone and the system service as real
// processes, the local display played beside them: every record they send
// the display, live values of the first two level-meter screens and the
// answers to a request for every record parameter, goes through the
// display's receive path without a size error and comes out of the record
// again byte for byte.
#include "Parameters/Parameters.h"
#include "ServiceProgramsFixture.h"
#include "StructsTestSupport.h"
#include "ToneWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace structs_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;

class StructsProcessTest : public displaytest::ServiceProgramsFixture
{
protected:
    // Twenty seconds of 1 kHz at 94 dB SPL (0.02 V/Pa): the measurement runs
    // on it from its start until the streams have been on a while.
    StructsProcessTest()
    {
        using namespace Qor_Engine::SimInput;
        const std::vector<int32_t> period = sineFrames(peakVoltsOf(94.0, 0.02), 1000.0, SAMPLE_RATE_HZ / 1000);
        const std::string strFile = (m_Root.path() / "capture.raw").string();
        std::ofstream capture(strFile, std::ios::binary);
        for (int i = 0; i < 20 * 1000; ++i)
            capture.write(reinterpret_cast<const char*>(period.data()),
                          static_cast<std::streamsize>(period.size() * 4));
        m_strCapture = strFile;
    }
};

TEST_F(StructsProcessTest, EveryRecordTheProgramsSendDecodesAndGoesOutAsItCame)
{
    std::map<uint32_t, int32_t> recordRows;  // pid -> catalogue row
    std::vector<uint32_t> pids;
    for (int32_t iRow = 0; iRow < kParametersCount; ++iRow)
    {
        const SParametersRow& row = kaParametersCatalogue[iRow];
        if (std::strncmp(row.ClassName, "StructsS_", 9) != 0)
            continue;
        recordRows[static_cast<uint32_t>(row.Pid)] = iRow;
        pids.push_back(static_cast<uint32_t>(row.Pid));
    }
    requestAndAwait(pids, 5s);
    // Screen 1 (the panels) and screen 2 (the spectrum) switch their streams
    // on as the display does.
    ASSERT_TRUE(display().set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    ASSERT_TRUE(display().set(WIRE_SLM_SPECTRUM_VISIBLE, 1));
    pumpFor(4s);
    display().set(WIRE_SLM_PANEL_1_VISIBLE, 0);
    display().set(WIRE_SLM_SPECTRUM_VISIBLE, 0);

    std::set<std::string> came;
    size_t uRecords = 0;
    for (const zeltest::SDatagram& d : received())
    {
        const auto it = recordRows.find(d.u32Wire);
        if (it == recordRows.end())
            continue;
        const SParametersRow& row = kaParametersCatalogue[it->second];
        // A free-standing object of the row's class takes the datagram.
        const KitRef<ParameterParameter> record =
            static_cast<ParameterParameter*>(EwNewObjectIndirect(ParametersObjectByName(row.Name)->GetClass(), 0));
        ASSERT_NE(record.get(), nullptr) << row.Name;
        testing::internal::CaptureStdout();
        const bool bApplied = structstest::applyReceived(record, d.payload);
        const std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(bApplied) << row.Name;
        EXPECT_EQ(strOut, "") << row.Name << " (" << d.payload.size() << " bytes, record " << record->DataSize << ")";
        EXPECT_EQ(structstest::payloadOf(record), d.payload) << row.Name;
        came.insert(row.Name);
        ++uRecords;
    }
    // The live values of both screens and the records the measurement
    // program answers from its own state were among them.
    for (const char* pszName : {"SLM_PANEL_1_VALUE", "SLM_SPECTRUM_RESULT", "SLM_SPECTRUM_ZOOM_PAN_X",
                                "SLM_SPECTRUM_ZOOM_PAN_Y", "SCREEN_FOCUS_SELECT", "SYSTEM_TIME", "DEVICE_NAME"})
        EXPECT_EQ(came.count(pszName), 1u) << pszName << " never came\n" << logs();
    std::string strCame;
    for (const std::string& str : came)
        strCame += " " + str;
    RecordProperty("records", strCame);
    EXPECT_GT(uRecords, came.size());  // live values came more than once
}
}  // namespace
}  // namespace structs_process_test
