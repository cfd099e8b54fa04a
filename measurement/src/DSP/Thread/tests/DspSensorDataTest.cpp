// A new sensor record reaches the signal-processing thread through its
// dispatch table and starts the decay analysis of the reverberation-time
// bands again: every band back to its swing-in, the broadband trigger
// inhibited. A message without its record changes nothing.

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/Thread/DspEngineHandlers.h"
#include "DSP/Thread/SignalProcThread.h"
#include "Payloads/SensorEeprom.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dsp_sensor_data_test
{

using namespace Qor_Engine;

namespace
{
using K = CRT60DecayDetectionFSM;

class CDspSensorDataTest : public ::testing::Test
{
protected:
    CDspSensorDataTest() : m_i32RunMode(K::m_RunMode)
    {
        DspVmdSensorDataHandler.registerObjectToDispatcher();
        K::m_RunMode = K::RUN_MODE_RUNNING;
    }
    ~CDspSensorDataTest() override { K::m_RunMode = m_i32RunMode; }

    // Every band in a decay wait, the trigger armed: a measurement under way.
    static void measuring()
    {
        RT60BandsContainer.GetTrigger().Transition(CRT60WidebandTriggerFSM::KEY_ARMED);
        for (int i = 0; i <= RT60BandsContainer.GetBandCount(); ++i)
            RT60BandsContainer.GetBand(i).GetRealtime().GetDecayDetection().Transition(K::KEY_MEAS_FLOOR);
    }
    static bool allBandsIn(int i32Key)
    {
        for (int i = 0; i <= RT60BandsContainer.GetBandCount(); ++i)
            if (RT60BandsContainer.GetBand(i).GetRealtime().GetDecayDetection().GetCurrentStateKey() != i32Key)
                return false;
        return true;
    }

    const int32_t m_i32RunMode;
};
}  // namespace

TEST_F(CDspSensorDataTest, ANewSensorRecordStartsTheDecayAnalysisAgain)
{
    ASSERT_EQ(CThrdSignalProc::DispatchTable().getObj(CParams::SENSOR_DATA), &DspVmdSensorDataHandler);

    measuring();
    CStdMsg bare(CParams::SENSOR_DATA, MFCORE, 0u);
    CThrdSignalProc::DispatchTable().handleParam(bare, "test");
    EXPECT_TRUE(allBandsIn(K::KEY_MEAS_FLOOR)) << "no record, no reset";
    EXPECT_EQ(RT60BandsContainer.GetTrigger().GetCurrentStateKey(), CRT60WidebandTriggerFSM::KEY_ARMED);

    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSensorData::SData));
    ASSERT_NE(h.dataptr(), nullptr);
    std::memset(h.dataptr(), 0, sizeof(CSensorData::SData));
    CStdMsg record(CParams::SENSOR_DATA, MFCORE, h);
    CThrdSignalProc::DispatchTable().handleParam(record, "test");
    record.freePayload();
    EXPECT_TRUE(allBandsIn(K::KEY_MEAS_SWING_IN));
    EXPECT_EQ(RT60BandsContainer.GetTrigger().GetCurrentStateKey(), CRT60WidebandTriggerFSM::KEY_INHIBITED);
}
}  // namespace dsp_sensor_data_test
