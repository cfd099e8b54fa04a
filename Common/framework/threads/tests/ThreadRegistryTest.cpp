#include "LogCapture.h"
#include "ProgramHeapFixture.h"
#include "TempRoot.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"
#include "threads/ThreadCommItfMeasurement.h"
#include "threads/ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>

using namespace Qor_Engine;

namespace
{
// The measurement program's thread table, written out independently: name,
// queue name, and whether some object receives messages for the id.
struct SThreadRow
{
    uint32_t u32Id;
    const char* pszName;
    const char* pszQueue;
    CThreadCommBase* (*pfnReceiver)();
};
const SThreadRow kaMeasurementThreads[] = {
    {0, "MAIN", nullptr, nullptr},
    {1, "MFCORE", "qorQueueMfCore", &ICommQSCore},
    {2, "DSP", "qorQueueSignalProc", &ICommQSDsp},
    {3, "VOICNOTREC", "qorQueueVoiceNoteRec", &ICommQSVoiceNoteRec},
    {4, "REC", "qorQueueRecording", &ICommQSRecording},
    {5, "MTRACE", "qorZelQMsgTraceMfCore", nullptr},
    {6, "MTRACESOCK", nullptr, nullptr},
    {7, "LOCALUI", nullptr, &ICommQSLocalUICtrl},
    {8, "REMOTEUI", nullptr, &ICommQSRemoteUICtrl},
    {9, "XLRPLUGDET", nullptr, nullptr},
    {10, "XLRPHANDET", nullptr, nullptr},
    {11, "SENSORDATA", "qorQueueSensorData", &ICommQSSensorData},
    {12, "PEVENT", "qorQueuePeriodicEvent", &ICommQSPeriodicEvent},
    {13, "SWTEST", nullptr, &ICommQSSTCCtrl},
    {14, "KOLT", nullptr, &ICommQSARCtrl},
    {15, "KOLTCTL", nullptr, &ICommQSARCtlCtrl},
    {16, "PAVOCORE", nullptr, &ICommQSPavoCoreCtrl},
    {17, "WEATHER", nullptr, &ICommQSWeatherSensorCtrl},
    {18, "KOLTCONFIG", nullptr, &ICommQSKoltConfigCtrl},
    {19, "HPJEVENT", nullptr, nullptr},
    {20, "POSTPROC", "qorQueuePostProc", &ICommQSPostProcedures},
    {21, "REMSTREAM", nullptr, &ICommRemStreamCtrl},
    {22, "REMCORSOCK", nullptr, &ICommKoltCoreCtrl},
    {23, "SOHADC", "qorQueueSohAdcData", &ICommQSSohAdcData},
    {24, "TANDPDATA", nullptr, nullptr},
    {25, "LIVEDATA", nullptr, &ICommQSLiveDataCtrl},
    {26, "NOISELOC", "qorQueueNoiseLocToDsp", &ICommQSNoiseLocCtrl},
    {27, "M8ONEWIRE", "qorQueueM8OneWire", &ICommQSM8OneWire},
    {28, "ACCESSEXPL", "qorQueueAccessoryExpl", &ICommQSAccessoryExpl},
    {29, "DSPWORKER", "qorQueueDspWorker", &ICommQSDspWorker},
    {30, "UNKNOWN", nullptr, nullptr},
};

bool sameText(const char* psz1, const char* psz2)
{
    return psz1 == psz2 || (psz1 != nullptr && psz2 != nullptr && std::strcmp(psz1, psz2) == 0);
}
}  // namespace

TEST(ThreadRegistry, EveryIdHasItsNameQueueAndReceiver)
{
    std::set<CThreadCommBase*> receivers;
    for (const SThreadRow& row : kaMeasurementThreads)
    {
        SCOPED_TRACE(row.pszName);
        const auto eId = static_cast<EThreadXID>(row.u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), row.pszName);
        EXPECT_TRUE(sameText(CThreadBaseData::getQueueName(eId), row.pszQueue));

        CThreadCommBase* pExpected = row.pfnReceiver != nullptr ? row.pfnReceiver() : nullptr;
        EXPECT_EQ(ThreadCommItf::getThreadCommBaseByXId(eId), pExpected);
        EXPECT_EQ(ThreadCommItf::findThreadByXId(eId), row.u32Id >= 1 && row.u32Id <= 29 ? int(row.u32Id) : -1);
        if (pExpected != nullptr)
        {
            EXPECT_EQ(pExpected->getThreadXID(), eId);
            receivers.insert(pExpected);
        }
    }
    EXPECT_EQ(receivers.size(), 23u);  // one object per id, none shared
    EXPECT_EQ(CThreadBaseData::threadInfoTable().size(), 31u);
}

TEST(ThreadRegistry, IdsBeyondTheTableAreUnknownAndHaveNoReceiver)
{
    for (const uint32_t u32Id : {31u, 32u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Id);
        const auto eId = static_cast<EThreadXID>(u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), "UNKNOWN");
        EXPECT_EQ(CThreadBaseData::getQueueName(eId), nullptr);
        EXPECT_EQ(ThreadCommItf::getThreadCommBaseByXId(eId), nullptr);
        EXPECT_EQ(ThreadCommItf::findThreadByXId(eId), -1);
    }
    EXPECT_STREQ(CThreadBaseData::getParamName(0), "UNITS_NONE");
    EXPECT_STREQ(CThreadBaseData::getParamName(1093), "NC_RESULT_NAME");
    EXPECT_STREQ(CThreadBaseData::getParamName(1094), "---");
    EXPECT_STREQ(CThreadBaseData::getParamName(0xFFFFFFFF), "---");
}

TEST(ThreadRegistry, EveryQueueThreadSetupNamesAThreadWithAQueue)
{
    const auto table = CThreadBaseData::threadInfoTable();
    ASSERT_EQ(table.size(), CThreadBaseData::m_MfQueueSetupTable.size());
    for (uint32_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE(table[i].pszName);
        const CThreadBaseData::SQueueSetup& setup = CThreadBaseData::m_MfQueueSetupTable[i];
        // The trace queue is the one queue that no queue-thread constructor
        // opens.
        if (i == MTRACE)
            EXPECT_EQ(setup.i32Depth, 0);
        else
            EXPECT_EQ(setup.i32Depth > 0, table[i].pszQueueName != nullptr);
    }
    const CThreadBaseData::SQueueSetup& dsp = CThreadBaseData::m_MfQueueSetupTable[DSP];
    EXPECT_EQ(dsp.i32Depth, 128);
    EXPECT_EQ(dsp.i32Priority, 11);
    EXPECT_EQ(dsp.eCpu, CThreadBase::CPU_ASSIGN_CORE1);
    EXPECT_EQ(CThreadBaseData::m_MfQueueSetupTable[POSTPROC].eCpu, CThreadBase::CPU_ASSIGN_CORE0);
}

class CThreadRegistryStandInTest : public zeltest::CProgramHeapTest
{
protected:
    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

// Until the measurement core exists, a message to one of its threads is lost
// and reported as lost, never taken for delivered.
TEST_F(CThreadRegistryStandInTest, AMessageToAThreadNotBuiltYetIsLost)
{
    CThreadCommBase* pCore = ThreadCommItf::getThreadCommBaseByXId(MFCORE);
    ASSERT_NE(pCore, nullptr);
    const hheapobj_t h = hheapobj_t::alloc(200);
    CStdMsg msg(CParams::MEAS_FUNCTION, DSP, h);
    EXPECT_EQ(pCore->send(msg), -1);
    EXPECT_FALSE(msg.hasPayload());
    EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg 22 (MEAS_FUNCTION) to MFCORE"), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/unpriv_shm/messages_lost"));
}
