// STAND-IN for the measurement program's thread objects and socket pairs,
// which do not exist yet: each accessor returns an object that holds the
// thread id but has nobody behind it, so a message sent to it is lost and
// reported as lost. Delete this file when the measurement core lands with its
// own definitions of these accessors.

#include "ZelLog.h"
#include "threads/MsgQueue.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItfMeasurement.h"
#include "threads/ThreadIdsMeasurement.h"

namespace Qor_Engine
{
namespace
{
class CPendingThreadComm final : public CThreadCommBase, public CLostMessagesMarker
{
public:
    explicit CPendingThreadComm(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}

    int send(CStdMsg& msg) override
    {
        msg.freePayload();
        notifyMessageLost();
        ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s: the thread is not available yet", msg.id(),
                CThreadBaseData::getParamName(msg.id()), threadName());
        return -1;
    }

protected:
    void _run() override {}
};

template <EThreadXID eId>
CThreadCommBase* pendingThread()
{
    static CPendingThreadComm thread(eId);
    return &thread;
}
}  // namespace

CThreadCommBase* ICommQSCore() { return pendingThread<MFCORE>(); }
CThreadCommBase* ICommQSDsp() { return pendingThread<DSP>(); }
CThreadCommBase* ICommQSVoiceNoteRec() { return pendingThread<VOICNOTREC>(); }
CThreadCommBase* ICommQSRecording() { return pendingThread<REC>(); }
CThreadCommBase* ICommQSLocalUICtrl() { return pendingThread<LOCALUI>(); }
CThreadCommBase* ICommQSRemoteUICtrl() { return pendingThread<REMOTEUI>(); }
CThreadCommBase* ICommQSSensorData() { return pendingThread<SENSORDATA>(); }
CThreadCommBase* ICommQSPeriodicEvent() { return pendingThread<PEVENT>(); }
CThreadCommBase* ICommQSSTCCtrl() { return pendingThread<SWTEST>(); }
CThreadCommBase* ICommQSARCtrl() { return pendingThread<KOLT>(); }
CThreadCommBase* ICommQSARCtlCtrl() { return pendingThread<KOLTCTL>(); }
CThreadCommBase* ICommQSPavoCoreCtrl() { return pendingThread<PAVOCORE>(); }
CThreadCommBase* ICommQSWeatherSensorCtrl() { return pendingThread<WEATHER>(); }
CThreadCommBase* ICommQSKoltConfigCtrl() { return pendingThread<KOLTCONFIG>(); }
CThreadCommBase* ICommQSPostProcedures() { return pendingThread<POSTPROC>(); }
CThreadCommBase* ICommRemStreamCtrl() { return pendingThread<REMSTREAM>(); }
CThreadCommBase* ICommKoltCoreCtrl() { return pendingThread<REMCORSOCK>(); }
CThreadCommBase* ICommQSSohAdcData() { return pendingThread<SOHADC>(); }
CThreadCommBase* ICommQSLiveDataCtrl() { return pendingThread<LIVEDATA>(); }
CThreadCommBase* ICommQSNoiseLocCtrl() { return pendingThread<NOISELOC>(); }
CThreadCommBase* ICommQSM8OneWire() { return pendingThread<M8ONEWIRE>(); }
CThreadCommBase* ICommQSAccessoryExpl() { return pendingThread<ACCESSEXPL>(); }
CThreadCommBase* ICommQSDspWorker() { return pendingThread<DSPWORKER>(); }
}  // namespace Qor_Engine
