/*
 * Turns the thread's incoming set-up and request messages into calls of the handlers registered
 * for the single parameters. A set-up message is split into one message per value, which goes back
 * through the dispatch table, so a value from a set-up takes the same path as one sent alone. When
 * a list is through, the calculation server is told and the set-up flag falls, which in turn
 * informs the signal processing.
 */
#include "DSP/PostProc/PostProcParamHandler.h"

#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcThread.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
void CPostProcParamHandler::handleParam(CStdMsg& msg)
{
    (void)msg;
}

void CPostProcParamHandler::requestParam(unsigned u32ClientId)
{
    (void)u32ClientId;
}

bool CPostProcParamHandler::registerMyParam(CParams::Enum eId)
{
    // The table is looked up at the call, not stored, so the claim goes to the table of the thread
    // that is active at that moment.
    return CThreadPostProcedures::DispatchTable().registerParam(eId, this);
}

CPostProcParamRequestHandler PostProcParamRequestHandler;
CPostProcInitSetupHandler PostProcSlmInitSetupHandler(CParams::SLM_POST_PROC_SETUP, SlmPostProcInit);
CPostProcInitSetupHandler PostProcRt60InitSetupHandler(CParams::RT60_POST_PROC_SETUP, Reverberation_TimePostProcInit);
CPostProcInitSetupHandler PostProcSiInitSetupHandler(CParams::SI_POST_PROC_SETUP, Sound_InsulationPostProcInit);
CPostProcInitSetupHandler PostProcStipaInitSetupHandler(CParams::STIPA_POST_PROC_SETUP, StipaPostProcInit);
CPOSTPROCSetupFinished POSTPROCSetupFinished;

void CPostProcParamRequestHandler::handleParam(CStdMsg& msg)
{
    const uint32_t u32Requested = msg.getUInt();
    if (u32Requested >= CParams::ENUM_N)
        return;
    const auto eRequested = static_cast<CParams::Enum>(u32Requested);
    CParamHandlerBase* pHandler = CThreadPostProcedures::DispatchTable().getObj(eRequested);
    // The shared base object marks a slot nobody has claimed. It isn't a CPostProcParamHandler, so
    // it must be sorted out before the cast below.
    if (pHandler == &ParamHandlerBaseObj)
    {
        ZEL_LOG(WARNING,
                "no post processing param request function for parameter %s available, parameter not registerd in "
                "dispatcher",
                CParams::m_pi8ParamNameTable[eRequested]);
        return;
    }
    // Every slot of this table holds a handler of this family.
    static_cast<CPostProcParamHandler*>(pHandler)->requestParam(msg.getClient());
}

void CPostProcInitSetupHandler::handleParam(CStdMsg& msg)
{
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        const auto* pu8 = static_cast<const uint8_t*>(h.dataptr());
        // A null data pointer counts as zero words, and the division drops an incomplete last
        // word: 10 bytes give 2 words.
        const unsigned u32Words = pu8 != nullptr ? h.getAllocatedSize() / sizeof(uint32_t) : 0;
        CStdMsg value(CParams::UNDEF, msg.getSource());
        // The list's length governs; a short payload (never sent by the core)
        // ends the walk instead of reading beyond it.
        for (unsigned i = 0; i < m_List.getNumOfParams() && i < u32Words; ++i)
        {
            uint32_t u32Value = 0;
            // Copied bytewise, so the payload needs no particular alignment.
            std::memcpy(&u32Value, pu8 + i * sizeof(uint32_t), sizeof(u32Value));
            value.setValue(m_List.getParam(i), u32Value);
            value.setClient(0);
            CThreadPostProcedures::DispatchTable().handleParam(value, "PostProcInitSetup");
        }
    }
    // Freed before the calculation server is called: HandleSetup gets the message without its
    // values, which the handlers have received by now.
    msg.freePayload();
    if (CCalcServerLink* pCalcServer = CThreadPostProcedures::CalcServer())
        pCalcServer->HandleSetup(msg);
    // Must stay last, because it sends SYNC_SETUP_FINISHED to the signal processing, which should
    // hear of it only after the values were dispatched. A message without payload ends the set-up
    // too.
    PostProcParam.SetSetupInProgress(CPostProcParam::POSTPROC_SETUP, false);
}

void CPOSTPROCSetupFinished::handleParam(CStdMsg& msg)
{
    PostProcParam.SetSetupInProgress(msg.getSource() == DSP ? CPostProcParam::DSP_SETUP : CPostProcParam::CORE_SETUP,
                                     false);
}
}  // namespace Qor_Engine
