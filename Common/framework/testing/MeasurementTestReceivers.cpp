// The framework's and data model's tests run as the measurement program
// without its threads: every id of its registry has a receiver that holds the
// id but has nobody behind it, so a message sent to it is lost and reported as
// lost, exactly as a send to a thread whose queue is gone.

#include "ZelLog.h"
#include "threads/MsgQueue.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"
#include "threads/ThreadIdsMeasurement.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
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
    {MFCORE, &absentThread<MFCORE>},         {DSP, &absentThread<DSP>},
    {VOICNOTREC, &absentThread<VOICNOTREC>}, {REC, &absentThread<REC>},
    {LOCALUI, &absentThread<LOCALUI>},       {REMOTEUI, &absentThread<REMOTEUI>},
    {SENSORDATA, &absentThread<SENSORDATA>}, {PEVENT, &absentThread<PEVENT>},
    {SWTEST, &absentThread<SWTEST>},         {KOLT, &absentThread<KOLT>},
    {KOLTCTL, &absentThread<KOLTCTL>},       {PAVOCORE, &absentThread<PAVOCORE>},
    {WEATHER, &absentThread<WEATHER>},       {KOLTCONFIG, &absentThread<KOLTCONFIG>},
    {POSTPROC, &absentThread<POSTPROC>},     {REMSTREAM, &absentThread<REMSTREAM>},
    {REMCORSOCK, &absentThread<REMCORSOCK>}, {SOHADC, &absentThread<SOHADC>},
    {LIVEDATA, &absentThread<LIVEDATA>},     {NOISELOC, &absentThread<NOISELOC>},
    {M8ONEWIRE, &absentThread<M8ONEWIRE>},   {ACCESSEXPL, &absentThread<ACCESSEXPL>},
    {DSPWORKER, &absentThread<DSPWORKER>},
};
static_assert(std::size(kaReceivers) == 23);

constexpr ThreadCommItf::SReceiverList kReceiverList = {"ZelNonTA", kaReceivers};
}  // namespace

const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    return kReceiverList;
}
}  // namespace Qor_Engine
