/*
 * Routes a core message to a display or to another thread by one table lookup. The target number
 * is the row index; the row's check decides whether the message goes, and its way decides which
 * call takes it. The other methods build or adjust a message and end in the two-argument send. The
 * DSP check reads the response code that CCoreParamHandler keeps for the set in progress, so its
 * result depends on when in a handler the send happens.
 */
#include "Core/CoreOutbox.h"

#include "Core/CoreParamHandler.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/ThreadAccessors.h"
#include "UIController/Displays.h"
#include "ZelLog.h"
#include "threads/ThreadBase.h"

#include <array>
#include <cstring>

namespace Qor_Engine
{
CCoreOutbox CoreOutbox;

namespace
{
// What a target checks before the message goes.
enum class ECheck : uint8_t
{
    NONE,
    SET_ACCEPTED_FOR_DSP,  // the set in progress was not refused, and the parameter is one for the DSP
    FOR_DSP,               // the parameter is one for the DSP
    RECORDING_FILL,        // a queue above its stop fill stops the measurement first
};

// Where a target's messages go.
enum class EWay : uint8_t
{
    DISPLAY_CLIENT,   // Displays().sendToClient
    DISPLAYS_ALL,     // Displays().sendToAllClients
    DISPLAYS_EXCEPT,  // Displays().sendToAllExcept
    RECEIVER,         // the receiver's send
};

// The receiver is kept as an accessor function, not as a pointer, so the table can be constexpr
// and the thread is looked up at each send. It is null for the display ways, which never call it.
struct STarget
{
    CCoreOutbox::ETarget eTarget;
    EWay eWay;
    CThreadCommBase* (*pfnReceiver)();
    ECheck eCheck;
};

constexpr STarget kaTargets[] = {
    {CCoreOutbox::UI, EWay::DISPLAY_CLIENT, nullptr, ECheck::NONE},
    {CCoreOutbox::ALL_UIS, EWay::DISPLAYS_ALL, nullptr, ECheck::NONE},
    {CCoreOutbox::ALL_UIS_EXCEPT_CLIENT, EWay::DISPLAYS_EXCEPT, nullptr, ECheck::NONE},
    {CCoreOutbox::DSP, EWay::RECEIVER, &ICommQSDsp, ECheck::SET_ACCEPTED_FOR_DSP},
    {CCoreOutbox::DSP_BYPASS_CHECKS, EWay::RECEIVER, &ICommQSDsp, ECheck::NONE},
    {CCoreOutbox::POST_PROC, EWay::RECEIVER, &ICommQSPostProcedures, ECheck::FOR_DSP},
    {CCoreOutbox::POST_PROC_BYPASS_CHECKS, EWay::RECEIVER, &ICommQSPostProcedures, ECheck::NONE},
    {CCoreOutbox::RECORDING, EWay::RECEIVER, &ICommQSRecording, ECheck::RECORDING_FILL},
    {CCoreOutbox::RECORDING_QUEUE, EWay::RECEIVER, &ICommQSRecording, ECheck::NONE},
    {CCoreOutbox::VMD, EWay::RECEIVER, &ICommQSSensorData, ECheck::NONE},
    {CCoreOutbox::M8_ONE_WIRE, EWay::RECEIVER, &ICommQSM8OneWire, ECheck::NONE},
    {CCoreOutbox::VOICE_NOTE_REC, EWay::RECEIVER, &ICommQSVoiceNoteRec, ECheck::NONE},
    {CCoreOutbox::ACCESSORY_EXPLORER, EWay::RECEIVER, &ICommQSAccessoryExpl, ECheck::NONE},
    {CCoreOutbox::ASCII_REMOTE, EWay::RECEIVER, &ICommQSARCtrl, ECheck::NONE},
    {CCoreOutbox::ASCII_REMOTE_CONTROL, EWay::RECEIVER, &ICommQSARCtlCtrl, ECheck::NONE},
    {CCoreOutbox::ASCII_REMOTE_CONFIG, EWay::RECEIVER, &ICommQSKoltConfigCtrl, ECheck::NONE},
    {CCoreOutbox::KOLT_CORE, EWay::RECEIVER, &ICommKoltCoreCtrl, ECheck::NONE},
    {CCoreOutbox::PAVO_CORE, EWay::RECEIVER, &ICommQSPavoCoreCtrl, ECheck::NONE},
    {CCoreOutbox::ROOT_SERVICE, EWay::RECEIVER, &ICommQSPavoCoreCtrl, ECheck::NONE},
    {CCoreOutbox::SW_TEST, EWay::RECEIVER, &ICommQSSTCCtrl, ECheck::NONE},
    {CCoreOutbox::NOISE_LOC, EWay::RECEIVER, &ICommQSNoiseLocCtrl, ECheck::NONE},
};
// Together with the range test in send, this keeps every lookup inside the table.
static_assert(std::size(kaTargets) == CCoreOutbox::TARGET_N);
// Row i is target i.
constexpr bool rowsInOrder()
{
    for (unsigned i = 0; i < std::size(kaTargets); ++i)
        if (kaTargets[i].eTarget != i)
            return false;
    return true;
}
static_assert(rowsInOrder());

bool passes(ECheck eCheck, const CStdMsg& msg)
{
    switch (eCheck)
    {
    case ECheck::NONE:
        return true;
    case ECheck::SET_ACCEPTED_FOR_DSP:
        // Nothing goes on for a set that the handler refused.
        return CCoreParamHandler::m_RemoteResponseError == CRemoteResponseError::OK &&
               CCoreParamHandler::isParamValidForDsp(msg.getParam());
    case ECheck::FOR_DSP:
        return CCoreParamHandler::isParamValidForDsp(msg.getParam());
    case ECheck::RECORDING_FILL:
        // This check acts but never refuses: the record that finds the queue too full still goes
        // into it after the stop has been requested.
        if (CoreOutbox.isRecordingQueueFull())
            RunStatusManager.stopFromInsufficientDiskPerformance();
        return true;
    }
    // Reached just for a value outside the enumeration, which counts as refused.
    return false;
}
}  // namespace

int CCoreOutbox::send(ETarget eTarget, CStdMsg& msg)
{
    msg.setSource(MFCORE);
    // The range test comes first, so an unknown target never indexes the table.
    if (eTarget >= TARGET_N || !passes(kaTargets[eTarget].eCheck, msg))
    {
        // The caller gives up the payload even when nothing is sent, so it is released here.
        msg.freePayload();
        return -1;
    }
    const STarget& target = kaTargets[eTarget];
    switch (target.eWay)
    {
    case EWay::DISPLAY_CLIENT:
        // The display ways report 0 without a delivery result; -1 can come from a refusal or from
        // the receiver way.
        Displays().sendToClient(msg);
        return 0;
    case EWay::DISPLAYS_ALL:
        Displays().sendToAllClients(msg);
        return 0;
    case EWay::DISPLAYS_EXCEPT:
        Displays().sendToAllExcept(msg);
        return 0;
    case EWay::RECEIVER:
        break;
    }
    // Read before the send because the message is handed over there, while the log line below
    // still needs the id.
    const CParams::Enum eId = msg.getParam();
    CThreadCommBase* pReceiver = target.pfnReceiver();
    if (pReceiver == nullptr)
    {
        msg.freePayload();
        return -1;
    }
    const int iResult = pReceiver->send(msg);
    // PAVO_CORE shares this receiver but its losses are not logged; the target, not the receiver,
    // decides.
    if (iResult == -1 && eTarget == ROOT_SERVICE)
        ZEL_LOG(INFO, "could not send parameter %s to root service",
                eId < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[eId] : "---");
    return iResult;
}

void CCoreOutbox::sendToAllUisSilently(CStdMsg& msg)
{
    msg.setSilentSendFailure();
    send(ALL_UIS, msg);
}

void CCoreOutbox::sendToUi(CParams::Enum eId, const CMeasVal::SData* pValue, uint32_t u32Client)
{
    static_assert(sizeof(CMeasVal::SData) == 8);
    if (pValue == nullptr)
        return;
    // A copy, so that clearing the state below leaves the caller's value as it was.
    CMeasVal::SData value = *pValue;
    // An undefined value has no result state to show.
    if (std::bit_cast<uint32_t>(value.Value) == FLOAT_UNDEF_BITS)
        value.Attr.State = 0;
    CStdMsg msg;
    msg.setup(eId, MFCORE, u32Client);
    msg.setValue64ByRef(&value);
    send(UI, msg);
}

void CCoreOutbox::sendAsciiRemoteSetResponse(CParams::Enum eId, CRemoteResponseError::Enum eCode)
{
    // The code is widened before the shift, as a 32-bit value cannot be shifted by 32. Code 5 for
    // id 100 gives 0x0000000500000064.
    CStdMsg msg(CParams::REMOTE_SET_RESPONSE, MFCORE, (static_cast<uint64_t>(eCode) << 32) | eId);
    send(ASCII_REMOTE, msg);
}

bool CCoreOutbox::isRecordingQueueFull() const
{
    // Strictly above the limit: 1386 waiting messages are accepted, 1387 count as full, which
    // leaves room for the records that still follow the stop.
    return ICommQSRecording()->getNumOfMsgQueueEntries() > RECORDING_QUEUE_STOP_FILL;
}
}  // namespace Qor_Engine
