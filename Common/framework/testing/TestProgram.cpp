// The program that the framework's test executable runs as: a thread table of
// its own (TestProgramIds.h) and a registry whose every receiver holds its id
// but has nobody behind it, so a message sent to it is lost and reported as
// lost, exactly as a send to a thread whose queue is gone. Tests that need a
// live receiver build their own and hand it in.

#include "ProgramProfile.h"
#include "TestProgramIds.h"
#include "ZelLog.h"
#include "threads/MsgQueue.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
using C = CThreadBase;

// id, name, queue, trace mode, queue depth, SCHED_RR priority, processor core
constexpr SThreadInfo kaTestThreads[] = {
    {0, "MAIN", nullptr, 0},
    {1, "CORE", "zelTestQueueCore", 2, 64, 9, C::CPU_ASSIGN_NONE},
    {2, "WORKER", "zelTestQueueWorker", 2, 32, 11, C::CPU_ASSIGN_CORE1},
    {3, "HELPER", "zelTestQueueHelper", 2, 16, 3, C::CPU_ASSIGN_NONE},
    {4, "RECORDER", "zelTestQueueRecorder", 2, 64, 8, C::CPU_ASSIGN_NONE},
    {5, "MTRACE", "zelTestQMsgTrace", 0},
    {6, "MTRACESOCK", nullptr, 0},
    {7, "DISPLAY", nullptr, 2},
    {8, "REMOTEDISP", nullptr, 2},
    {9, "KEYEVENT", nullptr, 1},
    {10, "TIMER", "zelTestQueueTimer", 2, 10, 10, C::CPU_ASSIGN_NONE},
    {11, "PEER", nullptr, 2},
    {12, "UNKNOWN", nullptr, 0},
};
static_assert(std::size(kaTestThreads) == UNKNOWN + 1 && isDenseThreadTable(kaTestThreads));

constexpr SProgramProfile kTestProfile = {
    "ZelTest", 256, kaTestThreads, std::size(kaTestThreads), 50410,
    "/var/log/testmsgtracecfg.yaml", "/var/log/zel/testmsgtrace.log", "/root/ZelTest.sqlite3",
};

class CAbsentThread final : public CThreadCommBase, public CLostMessagesMarker
{
public:
    explicit CAbsentThread(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}

    int send(CStdMsg& msg) override
    {
        msg.freePayload();
        notifyMessageLost();
        ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s: the thread is not available", msg.id(),
                CThreadBaseData::getParamName(msg.id()), threadName());
        return -1;
    }

protected:
    void _run() override {}
};

template <EThreadXID eId>
CThreadCommBase* absentThread()
{
    static CAbsentThread thread(eId);
    return &thread;
}

constexpr ThreadCommItf::SReceiver kaReceivers[] = {
    {CORE, &absentThread<CORE>},       {WORKER, &absentThread<WORKER>},         {HELPER, &absentThread<HELPER>},
    {RECORDER, &absentThread<RECORDER>}, {DISPLAY, &absentThread<DISPLAY>}, {REMOTEDISP, &absentThread<REMOTEDISP>},
    {TIMER, &absentThread<TIMER>},     {PEER, &absentThread<PEER>},
};

constexpr ThreadCommItf::SReceiverList kReceiverList = {"ZelTest", kaReceivers};
}  // namespace

const SProgramProfile& programProfile()
{
    return kTestProfile;
}

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kReceiverList;
}
}  // namespace Qor_Engine
