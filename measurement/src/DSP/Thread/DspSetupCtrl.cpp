/*
 * Requests a function's set-up, applies the answer and tracks which parties are still busy. The
 * answer is unpacked into single messages that pass through the thread's dispatch table, so each
 * value reaches its usual handler. After the values the spectrum object is asked to send its
 * cursor, and only then is the DSP flag lowered. The flags and the spectrum pointer are atomic
 * because other threads may touch them.
 */
#include "DSP/Thread/DspSetupCtrl.h"

#include "DSP/Thread/DspOutputs.h"
#include "DSP/Thread/SignalProcThread.h"
#include "DspInit.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBaseData.h"
#include "ThreadIdsMeasurement.h"

#include <atomic>
#include <cstring>

namespace Qor_Engine
{
// Built in this order: set-up control, request handler, set-up handler,
// set-up finished.
CDSPSetupCtrl DSPSetupCtrl;
CDspParamRequestHandler DspParamRequestHandler;
CDSPInitSetupHandler DSPInitSetupHandler;
CDSPSetupFinished DSPSetupFinished;

namespace
{
// Not owned here; null until the level computation registers its object and after it has taken it
// out.
std::atomic<CDspSetupSpectrumLink*> g_pSpectrum{nullptr};

// These cases must match the ids claimed in CDSPInitSetupHandler: an id claimed there but absent
// here gives null, and its values would be skipped.
const CDspInitBase* dspInitListOf(uint32_t u32Id)
{
    switch (u32Id)
    {
    case CParams::SLM_DSP_SETUP:
        return &SlmDspInit;
    case CParams::RT60_DSP_SETUP:
        return &Reverberation_TimeDspInit;
    case CParams::SI_DSP_SETUP:
        return &Sound_InsulationDspInit;
    case CParams::STIPA_DSP_SETUP:
        return &StipaDspInit;
    default:
        return nullptr;
    }
}
}  // namespace

CDSPSetupCtrl::CDSPSetupCtrl()
{
    // Starting raised also makes the first clearing of SETUP_DSP a real change, so it is
    // announced.
    for (std::atomic<bool>& b : m_abInProgress)
        b.store(true);
}

void CDSPSetupCtrl::requestSetup(CParams::Enum eSetupParam)
{
    CStdMsg msg(CParams::PARAM_REQUEST, DSP, static_cast<unsigned>(eSetupParam));
    DspOutputs().sendToCore(msg);
}

void CDSPSetupCtrl::SetSetupInProgress(ESetup eSetup, bool bInProgress)
{
    if (eSetup >= SETUP_N)
        return;
    // The exchange yields the old value in one step, so only a change from true to false sends the
    // message: clearing twice in a row announces once.
    const bool bWas = m_abInProgress[eSetup].exchange(bInProgress);
    if (eSetup == SETUP_DSP && bWas && !bInProgress)
    {
        CStdMsg msg(CParams::SYNC_SETUP_FINISHED, DSP, 1u);
        DspOutputs().sendToPostProc(msg);
    }
}

bool CDSPSetupCtrl::IsSetupInProgress(ESetup eSetup) const
{
    return eSetup < SETUP_N && m_abInProgress[eSetup].load();
}

bool CDSPSetupCtrl::IsAnySetupInProgress() const
{
    // The flags are loaded one after another, not as one snapshot.
    for (const std::atomic<bool>& b : m_abInProgress)
        if (b.load())
            return true;
    return false;
}

void SetCOMSpectrumRef2DSPSetupHandlers(CDspSetupSpectrumLink* pSpectrum)
{
    g_pSpectrum.store(pSpectrum);
}

bool CDspParamRequestHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::PARAM_REQUEST);
}

void CDspParamRequestHandler::handleParam(CStdMsg& msg)
{
    const uint32_t u32Requested = msg.getUInt();
    CParamHandlerBase* pObj = CThrdSignalProc::DispatchTable().getObj(static_cast<CParams::Enum>(u32Requested));
    // The cast yields null both for an empty slot and for an object that is no CDspParamHandler,
    // so one check covers both.
    auto* pHandler = dynamic_cast<CDspParamHandler*>(pObj);
    if (pHandler == nullptr)
    {
        ZEL_LOG(WARNING, "no DSP param request function for parameter %s available, parameter not registerd in dispatcher",
                CThreadBaseData::getParamName(u32Requested));
        return;
    }
    pHandler->requestParam(msg.getClient());
}

bool CDSPInitSetupHandler::registerObjectToDispatcher()
{
    const CParams::Enum kaeIds[] = {CParams::SLM_DSP_SETUP, CParams::RT60_DSP_SETUP, CParams::SI_DSP_SETUP,
                                    CParams::STIPA_DSP_SETUP};
    return registerMyParams(kaeIds);
}

void CDSPInitSetupHandler::handleParam(CStdMsg& msg)
{
    const CDspInitBase* pList = dspInitListOf(msg.id());
    const uint8_t* pu8Values = msg.hasPayload() ? static_cast<const uint8_t*>(msg.hheapobj().dataptr()) : nullptr;
    if (pList != nullptr && pu8Values != nullptr)
    {
        // Never read past the payload, whatever the list says.
        const uint32_t u32Words = msg.hheapobj().getAllocatedSize() / sizeof(uint32_t);
        // The shorter of list and payload wins. With 12 list entries and 40 bytes there are 10
        // words, so entries 0 to 9 are applied and the last two keep their values; surplus words
        // are ignored.
        const uint32_t u32Count = pList->getNumOfParams() < u32Words ? pList->getNumOfParams() : u32Words;
        CParamDispatchTable& table = CThrdSignalProc::DispatchTable();
        for (uint32_t i = 0; i < u32Count; ++i)
        {
            uint32_t u32Value = 0;
            // Copied bytewise, so the payload needs no particular alignment.
            std::memcpy(&u32Value, pu8Values + std::size_t(i) * sizeof(uint32_t), sizeof(u32Value));
            CStdMsg entry;
            // The entry keeps the set-up message's source, so a handler sees the same sender as
            // for a value sent alone.
            entry.setup(pList->getParam(i), msg.getSource(), 0u);
            entry.setUInt(u32Value);
            table.handleParam(entry, "DSP Setup :");
        }
    }
    // Freed only after the loop, because pu8Values points into the payload.
    msg.freePayload();

    if (CDspSetupSpectrumLink* pSpectrum = g_pSpectrum.load())
        pSpectrum->SendCursorToPostProc();
    else
    {
        ZEL_LOG(CRIT, "Fatal - CCOM_Spectrum Obj Not assigned");
        ZEL_ASSERT(false, "0");
    }
    // A message without payload applies no values but still lowers the flag here, so results are
    // not held back by it.
    DSPSetupCtrl.SetSetupInProgress(CDSPSetupCtrl::SETUP_DSP, false);
}

bool CDSPSetupFinished::registerObjectToDispatcher()
{
    return registerMyParam(CParams::SYNC_SETUP_FINISHED);
}

void CDSPSetupFinished::handleParam(CStdMsg& msg)
{
    DSPSetupCtrl.SetSetupInProgress(msg.source() == POSTPROC ? CDSPSetupCtrl::SETUP_POSTPROC : CDSPSetupCtrl::SETUP_CORE,
                                    false);
}
}  // namespace Qor_Engine
