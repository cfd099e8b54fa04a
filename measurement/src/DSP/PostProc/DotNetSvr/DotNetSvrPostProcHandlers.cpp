/*
 * Turns parameter messages into events for the active controller's state machine, and answers
 * requests for the calculation status and its text. A handler does nothing while no controller is
 * active. Where the sender matters it tests the client id, and for records also the payload,
 * before it calls HandleEvent. The two numeric server statuses then travel on to the core.
 * Requests are answered from the machine's stored data only in SERVER_DISABLED; in other states
 * they just set a flag for the machine.
 */
#include "DSP/PostProc/DotNetSvr/DotNetSvrPostProcHandlers.h"

#include "DSP/PostProc/DotNetSvr/DotNetSvrController.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
CDotNetSvrStatusHandler DotNetSvrStatusHandler;
CDotNetSvrStatusStringHandler DotNetSvrStatusStringHandler;
CDotNetSvrVersionStringHandler DotNetSvrVersionStringHandler;
CDotNetSvrNXRStatusStringHandler DotNetSvrNXRStatusStringHandler;
CDotNetSvrNXRCalcStatusHandler DotNetSvrNXRCalcStatusHandler;
CDotNetSvrNXRCalcResultsHandler DotNetSvrNXRCalcResultsHandler;
CDotNetSvrNXRCalcSetupHandler DotNetSvrNXRCalcSetupHandler;
CDotNetSvrIsStartedHandler DotNetSvrIsStartedHandler;
CDotNetSvrCoreIsStartedHandler DotNetSvrCoreIsStartedHandler;
CDotNetSvrApperanceLanguageHandler DotNetSvrApperanceLanguageHandler;
CDotNetSvrRoundTripTimingHandler DotNetSvrRoundTripTimingHandler;

namespace
{
bool isFromServer(const CStdMsg& msg)
{
    return msg.getClient() == CDotNetSvrSocketPair::CLIENT_ID;
}

// The record of a payload message of the server, or nullptr.
template <class T>
const typename T::SData* serverRecord(const CStdMsg& msg)
{
    // The payload test comes before hheapobj(), so a message that carries a plain number ends
    // here.
    if (!isFromServer(msg) || !msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    // Only a minimum is asked for: with a record of 64 bytes, a block of 60 is refused and one of
    // 72 passes. This keeps readers of the record inside the block.
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(typename T::SData))
        return nullptr;
    // Points into the message's block, not to a copy, so use it only during the handler call, as
    // the callers here do.
    return static_cast<const typename T::SData*>(h.dataptr());
}

// A status of the server goes on to the core, which stores it and shows it.
void forwardToCore(CDotNetSvrController& controller, CStdMsg& msg)
{
    CStdMsg copy;
    msg.plaincopy(copy);
    copy.setClient(0);
    copy.setForced();
    // The payload now goes with the copy, so do not read it through msg after this. Callers
    // therefore feed the state machine first.
    msg.payloadForwarded();
    controller.pair().sendToCore(copy);
}

void sendStatusToDisplays(CParams::Enum eId, uint32_t u32Value)
{
    CStdMsg msg(eId, POSTPROC, static_cast<unsigned>(u32Value));
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToAllClients(msg);
}
}  // namespace

void CDotNetSvrStatusHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController == nullptr || !isFromServer(msg))
        return;
    // The cast picks the HandleEvent overload; a status, a start-up action and a language all
    // arrive as the same unsigned number.
    pController->fsm().HandleEvent(static_cast<CDotNetSvrStatus::Enum>(msg.getUInt()));
    forwardToCore(*pController, msg);
}

void CDotNetSvrStatusStringHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    // serverRecord looks only at the message, so it may run before the controller is known to
    // exist; both pointers are tested before use.
    if (const CString::SData* pText = serverRecord<CString>(msg); pController != nullptr && pText != nullptr)
        pController->fsm().HandleEvent(*pText);
}

// Status and version strings share one record type and so reach the same HandleEvent overload. The
// parameter id is not passed on, so the machine can tell them apart only by what it has asked for.
void CDotNetSvrVersionStringHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (const CString::SData* pText = serverRecord<CString>(msg); pController != nullptr && pText != nullptr)
        pController->fsm().HandleEvent(*pText);
}

void CDotNetSvrNXRStatusStringHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (const CLongString::SData* pText = serverRecord<CLongString>(msg); pController != nullptr && pText != nullptr)
        pController->fsm().HandleEvent(*pText);
}

void CDotNetSvrNXRStatusStringHandler::requestParam(unsigned /*u32ClientId*/)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController == nullptr)
        return;
    CDotNetSvrControllerFSM& fsm = pController->fsm();
    if (!fsm.IsIn(CDotNetSvrControllerFSM::SERVER_DISABLED))
    {
        // Nothing is sent from here; the flag leaves the query to the machine.
        fsm.RequestServerTextQuery();
        return;
    }
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CLongString::SData));
    // Without a block the request goes unanswered.
    if (h.dataptr() == nullptr)
        return;
    // Copies the whole fixed-size record, not just the text up to its end, so the block has the
    // full size a receiver of this record type expects. The message has its own copy, and later
    // changes to m_CalcText do not touch it.
    std::memcpy(h.dataptr(), &fsm.GetCommonData().m_CalcText, sizeof(CLongString::SData));
    CStdMsg msg(CParams::DOTNETSVR_NXR_STATUS_STRING, POSTPROC, h);
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToAllClients(msg);
}

void CDotNetSvrNXRCalcStatusHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController == nullptr || !isFromServer(msg))
        return;
    // A status that no state waits for is still shown.
    (void)pController->fsm().HandleEvent(static_cast<CDotNetSvrNXRCalcStatus::Enum>(msg.getUInt()));
    forwardToCore(*pController, msg);
}

void CDotNetSvrNXRCalcStatusHandler::requestParam(unsigned /*u32ClientId*/)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController == nullptr)
        return;
    CDotNetSvrControllerFSM& fsm = pController->fsm();
    // A disabled server cannot be asked, so the last stored status is shown instead.
    if (fsm.IsIn(CDotNetSvrControllerFSM::SERVER_DISABLED))
        sendStatusToDisplays(CParams::DOTNETSVR_NXR_CALC_STATUS, fsm.GetCommonData().m_u32CalcStatus);
    else
        fsm.RequestCalcStatusQuery();
}

void CDotNetSvrNXRCalcResultsHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (const auto* pResults = serverRecord<CDotNetSvrNXRCalcResults>(msg); pController != nullptr && pResults != nullptr)
        pController->fsm().HandleEvent(*pResults);
}

void CDotNetSvrNXRCalcSetupHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    // The test is reversed here: a set-up from the server itself is ignored. The event takes no
    // argument, so the message serves only as a trigger and its contents are not handed over.
    if (pController != nullptr && !isFromServer(msg))
        pController->fsm().HandleEventNXRCalcSetup();
}

void CDotNetSvrIsStartedHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController != nullptr && isFromServer(msg))
        pController->fsm().HandleEvent(static_cast<CCoreStartupAction::Enum>(msg.getUInt()));
}

void CDotNetSvrCoreIsStartedHandler::handleParam(CStdMsg& msg)
{
    // The core announces its start to post-processing with the link's client id.
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (pController == nullptr || !isFromServer(msg))
        return;
    // Unlike forwardToCore, this leaves the client id and the forced mark as they came. The state
    // machine is not told.
    CStdMsg copy;
    msg.plaincopy(copy);
    msg.payloadForwarded();
    pController->send(copy);
}

void CDotNetSvrApperanceLanguageHandler::handleParam(CStdMsg& msg)
{
    // No sender test: a language counts whoever sent it.
    if (CDotNetSvrController* pController = CDotNetSvrController::Active())
        pController->fsm().HandleEvent(static_cast<CApperanceLanguage::Enum>(msg.getUInt()));
}

void CDotNetSvrRoundTripTimingHandler::handleParam(CStdMsg& msg)
{
    CDotNetSvrController* pController = CDotNetSvrController::Active();
    if (const auto* pTiming = serverRecord<CRoundTripTiming>(msg); pController != nullptr && pTiming != nullptr)
        pController->fsm().HandleEvent(*pTiming);
}
}  // namespace Qor_Engine
