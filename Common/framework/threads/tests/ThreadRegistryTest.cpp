#include "threads/ThreadBaseData.h"
#include "threads/ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qor_Engine;

namespace
{
// The measurement program's thread table, written out independently: name and
// queue name. Which object receives for each id is the program's own list,
// tested with the program.
struct SThreadRow
{
    uint32_t u32Id;
    const char* pszName;
    const char* pszQueue;
};
const SThreadRow kaMeasurementThreads[] = {
    {0, "MAIN", nullptr},
    {1, "MFCORE", "qorQueueMfCore"},
    {2, "DSP", "qorQueueSignalProc"},
    {3, "VOICNOTREC", "qorQueueVoiceNoteRec"},
    {4, "REC", "qorQueueRecording"},
    {5, "MTRACE", "qorZelQMsgTraceMfCore"},
    {6, "MTRACESOCK", nullptr},
    {7, "LOCALUI", nullptr},
    {8, "REMOTEUI", nullptr},
    {9, "XLRPLUGDET", nullptr},
    {10, "XLRPHANDET", nullptr},
    {11, "SENSORDATA", "qorQueueSensorData"},
    {12, "PEVENT", "qorQueuePeriodicEvent"},
    {13, "SWTEST", nullptr},
    {14, "KOLT", nullptr},
    {15, "KOLTCTL", nullptr},
    {16, "PAVOCORE", nullptr},
    {17, "WEATHER", nullptr},
    {18, "KOLTCONFIG", nullptr},
    {19, "HPJEVENT", nullptr},
    {20, "POSTPROC", "qorQueuePostProc"},
    {21, "REMSTREAM", nullptr},
    {22, "REMCORSOCK", nullptr},
    {23, "SOHADC", "qorQueueSohAdcData"},
    {24, "TANDPDATA", nullptr},
    {25, "LIVEDATA", nullptr},
    {26, "NOISELOC", "qorQueueNoiseLocToDsp"},
    {27, "M8ONEWIRE", "qorQueueM8OneWire"},
    {28, "ACCESSEXPL", "qorQueueAccessoryExpl"},
    {29, "DSPWORKER", "qorQueueDspWorker"},
    {30, "UNKNOWN", nullptr},
};

bool sameText(const char* psz1, const char* psz2)
{
    return psz1 == psz2 || (psz1 != nullptr && psz2 != nullptr && std::strcmp(psz1, psz2) == 0);
}
}  // namespace

TEST(ThreadRegistry, EveryIdHasItsNameAndQueue)
{
    for (const SThreadRow& row : kaMeasurementThreads)
    {
        SCOPED_TRACE(row.pszName);
        const auto eId = static_cast<EThreadXID>(row.u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), row.pszName);
        EXPECT_TRUE(sameText(CThreadBaseData::getQueueName(eId), row.pszQueue));
    }
    EXPECT_EQ(CThreadBaseData::threadInfoTable().size(), 31u);
}

TEST(ThreadRegistry, IdsBeyondTheTableAreUnknown)
{
    for (const uint32_t u32Id : {31u, 32u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Id);
        const auto eId = static_cast<EThreadXID>(u32Id);
        EXPECT_STREQ(CThreadBaseData::getThreadName(eId), "UNKNOWN");
        EXPECT_EQ(CThreadBaseData::getQueueName(eId), nullptr);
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
