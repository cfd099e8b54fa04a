#include "DSP/Audio/DspWorker.h"

#include "DSP/Audio/AlsaControl.h"
#include "ThreadIdsMeasurement.h"
#include "threads/ThreadCommItf.h"

namespace Qor_Engine
{
CThrdDSPWorker::CThrdDSPWorker(CThreadCommBase* pReply)
    : CThreadQueueDispatch(DSPWORKER, QUEUE_DEPTH, PRIORITY), m_pReply(pReply)
{
    registerFn(CParams::AUDIO_OUT_INIT_EVENT, &CThrdDSPWorker::onMsgActivateHPOutEvent);
}

void CThrdDSPWorker::_run()
{
    dispatchUntilTerminated();
}

unsigned CThrdDSPWorker::onMsgActivateHPOutEvent(const CStdMsg& msg)
{
    ActivateHPOut(msg.getUInt() != 0);
    return 0;
}

void CThrdDSPWorker::ActivateHPOut(bool bOn)
{
    if (bOn != m_bHPOutActive)
    {
        AlsaControl.set_ctl_value("name='Master Playback Volume'", bOn ? "255" : "0");
        m_bHPOutActive = bOn;
    }
    CStdMsg msg(CParams::AUDIO_OUT_INIT_EVENT, DSPWORKER, m_bHPOutActive ? 1u : 0u);
    CThreadCommBase* pReply = m_pReply != nullptr ? m_pReply : ThreadCommItf::getThreadCommBaseByXId(DSP);
    if (pReply != nullptr)
        pReply->send(msg);
}
}  // namespace Qor_Engine
