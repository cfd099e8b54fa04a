/*
 * Runs the dialogue with the calculation server as a state machine that asks one question at a
 * time. The path leads from IDLE through the version and language exchanges to READY; a
 * calculation then goes through TRIGGER, START_CALC and QUERY_RESULT and back to READY. A state
 * arms a reply channel and sends its request, the matching HandleEvent() puts the answer into the
 * channel, and the state's Exec() picks it up in a pass. Transitions empty the channels, so a late
 * answer finds nobody waiting. A missing answer leads to SERVER_DISABLED, from which the machine
 * tries again after the timeout.
 */
#include "DSP/PostProc/DotNetSvr/DotNetSvrControllerFSM.h"

#include "DSP/PostProc/DotNetSvr/DotNetSvrController.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrSettings.h"
#include "DSP/PostProc/DotNetSvr/DotNetSvrSocketPair.h"
#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "DSP/PostProc/SoundInsMeas.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <cstring>
#include <utility>

namespace Qor_Engine
{
namespace
{
using Fsm = CDotNetSvrControllerFSM;
using Machine = CDotNetSvrStateMachine;

constexpr uint32_t kCursorAttribute = 0x04010000;  // result OK, no unit prefix, no violation

// The value can come from the server, so it is checked before it indexes the text table.
template <class TSet>
const char* reportText(uint32_t u32Value)
{
    return u32Value < TSet::ENUM_N ? TSet::m_pi8ReportTextTable[u32Value] : "unknown";
}

// A state that asks the server on entry and waits for the one reply.
template <class T>
class TAskingState : public CDotNetSvrControllerFSMState
{
public:
    // The channel belongs to the machine and is shared by several states. That works because one
    // state is current at a time and a transition releases the channels.
    TAskingState(Fsm& fsm, CDotNetSvrReplyChannel<T>& channel) : CDotNetSvrControllerFSMState(fsm), m_Channel(channel) {}

    // Without an armed channel the state neither polls nor times out.
    void Exec(Machine* /*pMachine*/) override
    {
        if (!m_Channel.isWaiting())
            return;
        // The reply is held in a local copy, so it survives the release of the channel and the
        // transition that onReply() makes.
        const std::optional<T> reply = m_Channel.poll();
        if (reply)
        {
            m_Channel.release();
            onReply(*reply);
        }
        // After a handled reply the transition has just renewed the time stamp, so this check does
        // not strike; it matters in passes without an answer.
        checkCommunicationTimeout();
    }

protected:
    // The pair must be usable, else IDLE; then the channel is armed.
    bool arm()
    {
        if (!m_Fsm.IsPairUsable())
        {
            // arm() is called from OnEnter(), so this transition is only noted and carried out
            // once the entry has returned. The false result keeps the caller from sending in the
            // meantime.
            m_Fsm.Transition(Fsm::IDLE);
            return false;
        }
        // Arming comes before sending, since an answer that finds the channel unarmed is dropped.
        m_Channel.arm();
        return true;
    }
    // Arms the channel and sends the request for the parameter.
    void ask(CParams::Enum eRequested)
    {
        if (arm())
            m_Fsm.SendParamRequest(eRequested);
    }
    // Called with the channel already released; an implementation must leave the state, or it
    // would stand there with nothing to wait for and no timeout.
    virtual void onReply(const T& reply) = 0;

    CDotNetSvrReplyChannel<T>& m_Channel;
};

// Waits until the server has announced itself and no set-up is in progress. A timeout withdraws
// the announcement, so coming back here after one means waiting for a new one.
class CDotNetSvrControllerIdleState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    void Exec(Machine* /*pMachine*/) override
    {
        if (!PostProcParam.IsAnySetupInProgress() && GetCommonData().m_bServerAnnounced)
            m_Fsm.Transition(Fsm::STARTING);
        // Without a server no calculation will report the end of a partition, so it is reported
        // from here in each pass.
        m_Fsm.ReportPendingPartitionFinish();
    }
};

// Waits for the socket pair with no time limit; the timeout check belongs to the states that ask
// the server.
class CDotNetSvrControllerStartingState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    void Exec(Machine* /*pMachine*/) override
    {
        if (m_Fsm.IsPairUsable())
            m_Fsm.Transition(Fsm::WAIT_SERVER_ONLINE);
    }
};

// The version text says that the server is online.
class CDotNetSvrControllerWaitOnlineState final : public TAskingState<CString::SData>
{
public:
    explicit CDotNetSvrControllerWaitOnlineState(Fsm& fsm) : TAskingState(fsm, fsm.m_ShortTextChannel) {}
    void OnEnter(Machine* /*pMachine*/) override { ask(CParams::DOTNETSVR_NXR_VERSION_STRING); }

private:
    // The text itself was stored by HandleEvent(); its arrival is what counts here.
    void onReply(const CString::SData& /*text*/) override
    {
        // The next outage is reported again.
        m_Fsm.m_bTimeoutReported = false;
        m_Fsm.Transition(Fsm::SET_LANGUAGE);
    }
};

// Sends the language and takes the server status as the acknowledgement, so request and reply have
// different parameters.
class CDotNetSvrControllerSetLanguageState final : public TAskingState<uint32_t>
{
public:
    explicit CDotNetSvrControllerSetLanguageState(Fsm& fsm) : TAskingState(fsm, fsm.m_ServerStatusChannel) {}
    void OnEnter(Machine* /*pMachine*/) override
    {
        if (arm())
            m_Fsm.SendParam(CParams::APPERANCE_LANGUAGE, DotNetSvrSettings().readWord(CParams::APPERANCE_LANGUAGE));
    }

private:
    void onReply(const uint32_t& u32Status) override
    {
        GetCommonData().m_u32ServerStatus = u32Status;
        m_Fsm.Transition(Fsm::READY);
    }
};

// Serves at most one request in a pass, in the order of the branches. A request is consumed only
// when its branch is reached; the others stay set until the machine is back here. With a reset and
// a calculation both pending, the reset goes first, and the calculation follows after the server
// has answered it.
class CDotNetSvrControllerReadyState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    void Exec(Machine* /*pMachine*/) override
    {
        CDotNetSvrControllerCommonData& d = GetCommonData();
        if (d.m_bResetCalcStatusRequest.exchange(false))
        {
            // The local data go before the server is asked to reset, so no old results are left
            // while the answer is awaited.
            d.Clear();
            m_Fsm.Transition(Fsm::RESET_CALC_STATUS);
        }
        else if (d.m_bCalcStatusQueryRequest.exchange(false))
            m_Fsm.Transition(Fsm::QUERY_CALC_STATUS);
        else if (SIUpdateEvent.Take(CSIUpdateEvent::CALCULATION))
            m_Fsm.Transition(Fsm::TRIGGER);
        else if (d.m_bServerTextQueryRequest.exchange(false))
            m_Fsm.Transition(Fsm::QUERY_NXR_STATUS_STRING);
        else if (d.m_bServerStatusQueryRequest.exchange(false))
            m_Fsm.Transition(Fsm::QUERY_STATUS);
        else
            m_Fsm.UpdateUI();
    }
};

// First half of a calculation: sends the set-up and waits for SETUP_OK. The measurement data
// follow in START_CALC.
class CDotNetSvrControllerTriggerState final : public TAskingState<uint32_t>
{
public:
    explicit CDotNetSvrControllerTriggerState(Fsm& fsm) : TAskingState(fsm, fsm.m_CalcStatusChannel) {}
    void OnEnter(Machine* /*pMachine*/) override
    {
        // The send method arms the channel itself, which is why arm() is not called here. It
        // returns 0 when there was no memory for the payload.
        if (m_Fsm.IsPairUsable() && m_Fsm.SendNXRSetupToDotNetSvr() == 1)
            return;
        m_Fsm.Transition(Fsm::SERVER_DISABLED);
        setCommunicationErrorText(GetCommonData());
    }
    // Shared with the START_CALC state. The field is cleared whole and one byte is kept back from
    // the copy, so the text stays terminated.
    static void setCommunicationErrorText(CDotNetSvrControllerCommonData& d)
    {
        std::memset(d.m_CalcText.String, 0, sizeof(d.m_CalcText.String));
        std::strncpy(d.m_CalcText.String, "Nxr.Server communication error", sizeof(d.m_CalcText.String) - 1);
    }

private:
    void onReply(const uint32_t& u32Status) override
    {
        GetCommonData().m_u32CalcStatus = u32Status;
        if (u32Status == CDotNetSvrNXRCalcStatus::SETUP_OK)
        {
            m_Fsm.Transition(Fsm::START_CALC);
            return;
        }
        // No calculation follows: a partition waiting for its end must not
        // wait for the next one.
        m_Fsm.ReportPendingPartitionFinish();
        m_Fsm.Transition(Fsm::ERROR_STATE);
    }
};

// Second half of a calculation: sends the measurement data and waits for the outcome. The results
// themselves are fetched by the next state.
class CDotNetSvrControllerCalcStartState final : public TAskingState<uint32_t>
{
public:
    explicit CDotNetSvrControllerCalcStartState(Fsm& fsm) : TAskingState(fsm, fsm.m_CalcStatusChannel) {}
    void OnEnter(Machine* /*pMachine*/) override
    {
        if (m_Fsm.IsPairUsable() && m_Fsm.SendNXRCalcRequestToDotNetSvr() == 1)
            return;
        m_Fsm.Transition(Fsm::SERVER_DISABLED);
        CDotNetSvrControllerTriggerState::setCommunicationErrorText(GetCommonData());
    }

private:
    void onReply(const uint32_t& u32Status) override
    {
        GetCommonData().m_u32CalcStatus = u32Status;
        // The status goes out before the transition, so the outcome is known ahead of the results
        // or of the partition's end.
        m_Fsm.SendNXRCalcStatusToUI();
        // A warning still comes with results, so it is treated like a success here.
        if (u32Status == CDotNetSvrNXRCalcStatus::CALC_OK || u32Status == CDotNetSvrNXRCalcStatus::WARNING)
        {
            m_Fsm.Transition(Fsm::QUERY_RESULT);
            return;
        }
        m_Fsm.ReportPendingPartitionFinish();
        // After ERR_CALC the machine returns to READY and keeps that status, with which UpdateUI()
        // goes on serving the displays. Other statuses go through ERROR_STATE, where the server's
        // status is set back.
        m_Fsm.Transition(u32Status == CDotNetSvrNXRCalcStatus::ERR_CALC ? Fsm::READY : Fsm::ERROR_STATE);
    }
};

class CDotNetSvrControllerQueryResultState final : public TAskingState<CDotNetSvrNXRCalcResults::SData>
{
public:
    explicit CDotNetSvrControllerQueryResultState(Fsm& fsm) : TAskingState(fsm, fsm.m_ResultsChannel) {}
    void OnEnter(Machine* /*pMachine*/) override { ask(CParams::DOTNETSVR_NXR_CALC_RESULTS); }
    // Runs however the state is left, by a reply, by a timeout or by the end of the machine. The
    // displays are therefore refreshed and a waiting partition is finished in each of these cases.
    void OnExit(Machine* /*pMachine*/) override
    {
        // The events are raised first because UpdateUI() sends just the views whose event is set.
        // A view that is hidden now keeps its event and is served from READY once it is visible.
        SIUpdateEvent.Raise(CSIUpdateEvent::CURSOR_SPECTRUM);
        SIUpdateEvent.Raise(CSIUpdateEvent::SPECTRUM);
        SIUpdateEvent.Raise(CSIUpdateEvent::RATING);
        m_Fsm.UpdateUI();
        // Taking the flag clears it, so the results are reported once for a finished partition.
        if (SiPartitionFinishFlag.take())
            m_Fsm.SendResultsToReport();
    }

private:
    // HandleEvent() has already stored the results by the time this runs, so the exit can use
    // them.
    void onReply(const CDotNetSvrNXRCalcResults::SData& /*results*/) override { m_Fsm.Transition(Fsm::READY); }
};

class CDotNetSvrControllerQueryStatusState final : public TAskingState<uint32_t>
{
public:
    explicit CDotNetSvrControllerQueryStatusState(Fsm& fsm) : TAskingState(fsm, fsm.m_ServerStatusChannel) {}
    void OnEnter(Machine* /*pMachine*/) override { ask(CParams::DOTNETSVR_STATUS); }

private:
    void onReply(const uint32_t& u32Status) override
    {
        GetCommonData().m_u32ServerStatus = u32Status;
        m_Fsm.Transition(Fsm::READY);
    }
};

// The short-text and long-text queries: the text is stored by the event.
template <class T>
class TTextQueryState final : public TAskingState<T>
{
public:
    TTextQueryState(Fsm& fsm, CDotNetSvrReplyChannel<T>& channel, CParams::Enum eRequested)
        : TAskingState<T>(fsm, channel), m_eRequested(eRequested)
    {
    }
    // The base class depends on T, so its members are found only through this->.
    void OnEnter(Machine* /*pMachine*/) override { this->ask(m_eRequested); }

private:
    void onReply(const T& /*text*/) override { this->m_Fsm.Transition(Fsm::READY); }
    CParams::Enum m_eRequested;
};
using CDotNetSvrControllerQueryStatusStringState = TTextQueryState<CString::SData>;
using CDotNetSvrControllerQueryVersionStringState = TTextQueryState<CString::SData>;
using CDotNetSvrControllerQueryNXRStatusStringState = TTextQueryState<CLongString::SData>;

class CDotNetSvrControllerQueryNXRCalcSetupState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    void Exec(Machine* /*pMachine*/) override {}
};

// Asks for the calculation status, or sets it back to "Ready".
class CDotNetSvrControllerCalcStatusState final : public TAskingState<uint32_t>
{
public:
    CDotNetSvrControllerCalcStatusState(Fsm& fsm, bool bReset)
        : TAskingState(fsm, fsm.m_CalcStatusChannel), m_bReset(bReset)
    {
    }
    // Both variants wait on the same channel for a calculation status: one requests it, the other
    // sends READY and takes the status that comes back as the confirmation.
    void OnEnter(Machine* /*pMachine*/) override
    {
        if (!m_bReset)
        {
            ask(CParams::DOTNETSVR_NXR_CALC_STATUS);
            return;
        }
        if (arm())
            m_Fsm.SendParam(CParams::DOTNETSVR_NXR_CALC_STATUS, CDotNetSvrNXRCalcStatus::READY);
    }

private:
    void onReply(const uint32_t& u32Status) override
    {
        GetCommonData().m_u32CalcStatus = u32Status;
        m_Fsm.Transition(Fsm::READY);
    }
    bool m_bReset;
};
using CDotNetSvrControllerQueryNXRCalcStatusState = CDotNetSvrControllerCalcStatusState;
using CDotNetSvrControllerResetCalcStatus = CDotNetSvrControllerCalcStatusState;

class CDotNetSvrControllerErrorState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    // Leaves in the first pass after entry. Unlike a reset requested in READY, this way does not
    // clear the set-up, the measurement data or the results.
    void Exec(Machine* /*pMachine*/) override { m_Fsm.Transition(Fsm::RESET_CALC_STATUS); }
};

// Tells the clients that the calculation is in error, then waits one timeout before trying the
// server again. If the socket pair is not usable at that point, the attempt ends in IDLE.
class CDotNetSvrControllerServerDisabledState final : public CDotNetSvrControllerFSMState
{
public:
    using CDotNetSvrControllerFSMState::CDotNetSvrControllerFSMState;
    void OnEnter(Machine* /*pMachine*/) override
    {
        GetCommonData().m_u32CalcStatus = CDotNetSvrNXRCalcStatus::ERROR;
        CStdMsg msg(CParams::DOTNETSVR_NXR_CALC_STATUS, POSTPROC, static_cast<unsigned>(CDotNetSvrNXRCalcStatus::ERROR));
        msg.setClient(0);
        msg.setForced();
        PostProcOutputs().sendToAllClients(msg);
    }
    void Exec(Machine* /*pMachine*/) override
    {
        // Repeated in each pass, so a partition that finishes while the server is away does not
        // wait for it.
        m_Fsm.ReportPendingPartitionFinish();
        if (Fsm::NowUs() - m_Fsm.m_u64LastTransitionUs > Fsm::TIMEOUT_US)
            m_Fsm.Transition(Fsm::WAIT_SERVER_ONLINE);
    }
};

// Where the machine stands while it is destroyed: its exit must outlive the
// states.
class CDotNetSvrControllerGoneState final : public CStateMachineState<CDotNetSvrControllerContext>
{
public:
    void OnEnter(Machine* /*pMachine*/) override {}
    void Exec(Machine* /*pMachine*/) override {}
    void OnExit(Machine* /*pMachine*/) override {}
};

// A function-local static outlives the machine that is being destroyed. It holds no data, so it
// can serve more than one machine.
CDotNetSvrControllerGoneState& goneState()
{
    static CDotNetSvrControllerGoneState s;
    return s;
}
}  // namespace

// Indexed by the state key in Transition(), so the order must be that of the keys.
const char* const CDotNetSvrControllerFSM::m_DbgTextTable[STATES_N] = {
    "CDotNetSvrControllerFSM: entering IDLE state",
    "CDotNetSvrControllerFSM: entering STARTING state",
    "CDotNetSvrControllerFSM: entering WAIT_SERVER_ONLINE state",
    "CDotNetSvrControllerFSM: entering SET_LANGUAGE state",
    "CDotNetSvrControllerFSM: entering READY state",
    "CDotNetSvrControllerFSM: entering TRIGGER state",
    "CDotNetSvrControllerFSM: entering START_CALC state",
    "CDotNetSvrControllerFSM: entering QUERY_RESULT state",
    "CDotNetSvrControllerFSM: entering QUERY_STATUS state",
    "CDotNetSvrControllerFSM: entering QUERY_STATUS_STRING state",
    "CDotNetSvrControllerFSM: entering QUERY_VERSION_STRING state",
    "CDotNetSvrControllerFSM: entering QUERY_NXR_STATUS_STRING state",
    "CDotNetSvrControllerFSM: entering QUERY_CALC_SETUP state",
    "CDotNetSvrControllerFSM: entering QUERY_CALC_STATUS state",
    "CDotNetSvrControllerFSM: entering RESET_CALC_STATUS state",
    "CDotNetSvrControllerFSM: entering ERROR state",
    "CDotNetSvrControllerFSM: entering SERVER_DISABLED state",
};

CDotNetSvrControllerCommonData& CDotNetSvrControllerFSMState::GetCommonData()
{
    return m_Fsm.GetCommonData();
}

// Moves to SERVER_DISABLED when more than TIMEOUT_US has passed since the last transition, and
// returns true in that case.
bool CDotNetSvrControllerFSMState::checkCommunicationTimeout()
{
    const uint64_t u64Now = Fsm::NowUs();
    m_Fsm.m_u64LastCheckUs = u64Now;
    const uint64_t u64Last = m_Fsm.m_u64LastTransitionUs;
    // A zero time means that the clock has no usable value yet, which must not count as an outage.
    if (u64Now == 0 || u64Last == 0 || u64Now - u64Last <= Fsm::TIMEOUT_US)
        return false;
    // An outage is logged once. The repeated attempts from SERVER_DISABLED time out silently until
    // a version text arrives and clears the flag.
    if (!m_Fsm.m_bTimeoutReported)
    {
        ZEL_LOG(ERROR, "DotNetServer component communication timeout - NXR will be disabled");
        GetCommonData().m_bServerAnnounced = false;
        m_Fsm.m_bTimeoutReported = true;
    }
    m_Fsm.Transition(Fsm::SERVER_DISABLED);
    return true;
}

CDotNetSvrControllerFSM::CDotNetSvrControllerFSM(CDotNetSvrController& controller)
{
    SetContainerObject(controller);
    // The states are added under their index in this vector, so the push order must be the order
    // of the state keys. An insertion in the middle needs the same change in the keys and in the
    // text table.
    m_apStates.reserve(STATES_N);
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerIdleState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerStartingState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerWaitOnlineState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerSetLanguageState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerReadyState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerTriggerState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerCalcStartState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryResultState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryStatusState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryStatusStringState>(*this, m_ShortTextChannel,
                                                                                       CParams::DOTNETSVR_STATUS_STRING));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryVersionStringState>(
        *this, m_ShortTextChannel, CParams::DOTNETSVR_NXR_VERSION_STRING));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryNXRStatusStringState>(
        *this, m_LongTextChannel, CParams::DOTNETSVR_NXR_STATUS_STRING));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryNXRCalcSetupState>(*this));
    // The same class serves two keys: false asks for the status, true resets it.
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerQueryNXRCalcStatusState>(*this, false));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerResetCalcStatus>(*this, true));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerErrorState>(*this));
    m_apStates.push_back(std::make_unique<CDotNetSvrControllerServerDisabledState>(*this));
    for (int i = 0; i < STATES_N; ++i)
        AddState(i, *m_apStates[static_cast<std::size_t>(i)]);
    // Comes last because a transition needs the states registered under their keys.
    Transition(IDLE);
}

CDotNetSvrControllerFSM::~CDotNetSvrControllerFSM()
{
    // The current state's exit runs while the states and the common data
    // still exist; the template's destructor then finds an empty one.
    CDotNetSvrStateMachine::Transition(goneState());
}

// The clock counts milliseconds, so the result moves in steps of 1000.
uint64_t CDotNetSvrControllerFSM::NowUs()
{
    return CPostProcClock::UptimeMs() * 1000;
}

void CDotNetSvrControllerFSM::releaseChannels()
{
    m_ServerStatusChannel.release();
    m_CalcStatusChannel.release();
    m_ShortTextChannel.release();
    m_LongTextChannel.release();
    m_ResultsChannel.release();
    m_SetupChannel.release();
}

// Changes the state and also accepts calls from the entry or exit of a state. Such a nested call
// only notes its key and returns 0; the outer call then carries it out. If TRIGGER cannot send on
// entry, for example, it asks for SERVER_DISABLED, its entry runs to the end, and the loop then
// enters SERVER_DISABLED.
int CDotNetSvrControllerFSM::Transition(int i32Key)
{
    if (m_bInTransition)
    {
        // There is room for one key: if a state asks twice during one change, the later request
        // wins.
        m_i32DeferredKey = i32Key;
        return 0;
    }
    m_bInTransition = true;
    int iResult = 0;
    try
    {
        for (;;)
        {
            State& state = GetState(i32Key);
            ZEL_LOG(DEBUG, "%s", m_DbgTextTable[i32Key]);
            // Must come before the change of state: the new state arms its channel on entry, and a
            // release afterwards would discard that.
            releaseChannels();
            iResult = CDotNetSvrStateMachine::Transition(state);
            // Taken after the entry, so the time limit for a reply runs from the moment the
            // request has been sent.
            m_u64LastTransitionUs = NowUs();
            if (m_i32DeferredKey < 0)
                break;
            // The key is taken out and the mark reset in one step, so the loop ends unless the
            // next entry asks for another state.
            i32Key = std::exchange(m_i32DeferredKey, -1);
        }
    }
    catch (...)
    {
        // If the flag stayed set, later transitions would only be noted and the machine would stay
        // where it is.
        m_bInTransition = false;
        m_i32DeferredKey = -1;
        throw;
    }
    m_bInTransition = false;
    return iResult;
}

bool CDotNetSvrControllerFSM::IsPairUsable()
{
    return GetContainerObject().pair().getState() == UDPUnixSocketPair::PAIR_READY;
}

// The controller frees the payload after sending, so a message must not be used for its payload
// after this call.
void CDotNetSvrControllerFSM::send(CStdMsg& msg)
{
    GetContainerObject().send(msg);
}

void CDotNetSvrControllerFSM::HandleEvent(CCoreStartupAction::Enum eAction)
{
    // Any start-up action counts as an announcement and lets the machine leave IDLE; an answer is
    // sent only when one is asked for.
    m_CommonData.m_bServerAnnounced = true;
    if (eAction != CCoreStartupAction::DO_RESPOND)
        return;
    CStdMsg msg(CParams::CORE_IS_STARTED, POSTPROC, 1u);
    msg.setClient(CDotNetSvrSocketPair::CLIENT_ID);
    send(msg);
}

// Passes a language change on without arming a channel or changing the state. A server status that
// comes back while no state waits for one is dropped.
void CDotNetSvrControllerFSM::HandleEvent(CApperanceLanguage::Enum eLanguage)
{
    CStdMsg msg(CParams::APPERANCE_LANGUAGE, POSTPROC, static_cast<unsigned>(eLanguage));
    msg.setClient(CDotNetSvrSocketPair::CLIENT_ID);
    send(msg);
}

void CDotNetSvrControllerFSM::HandleEvent(CDotNetSvrStatus::Enum eStatus)
{
    // A status that nobody asked for is ignored. The waiting state, not this method, stores the
    // value.
    if (IsIn(IDLE) || !m_ServerStatusChannel.isWaiting())
        return;
    ZEL_LOG(DEBUG, "received Dot Net server status %s", reportText<CDotNetSvrStatus>(eStatus));
    m_ServerStatusChannel.fulfil(eStatus);
}

// Hands the status to the waiting state, which stores it in its next pass. The return value is the
// channel's, and false in IDLE.
bool CDotNetSvrControllerFSM::HandleEvent(CDotNetSvrNXRCalcStatus::Enum eStatus)
{
    if (IsIn(IDLE))
        return false;
    ZEL_LOG(DEBUG, "received Nxr calc status %s", reportText<CDotNetSvrNXRCalcStatus>(eStatus));
    return m_CalcStatusChannel.fulfil(eStatus);
}

void CDotNetSvrControllerFSM::HandleEvent(const CString::SData& text)
{
    // Version and status text arrive in the same type, so the current state decides which of the
    // two it is. The text is stored if the channel took it, and in other states it is dropped.
    const int i32Key = GetCurrentStateKey();
    if (i32Key == WAIT_SERVER_ONLINE || i32Key == QUERY_VERSION_STRING)
    {
        if (m_ShortTextChannel.fulfil(text))
            m_CommonData.m_VersionText = text;
    }
    else if (i32Key == QUERY_STATUS_STRING)
    {
        if (m_ShortTextChannel.fulfil(text))
            m_CommonData.m_ServerStatusText = text;
    }
}

void CDotNetSvrControllerFSM::HandleEvent(const CLongString::SData& text)
{
    // Unlike the short texts, a long text is stored and passed on whether or not a state waits for
    // it.
    m_CommonData.m_CalcText = text;
    // The text comes from outside the program, so its end is enforced here.
    m_CommonData.m_CalcText.String[sizeof(text.String) - 1] = '\0';
    m_LongTextChannel.fulfil(text);
    SendNXRStatusStringToUI();
}

void CDotNetSvrControllerFSM::HandleEvent(const CDotNetSvrNXRCalcResults::SData& results)
{
    // Only results that were asked for replace the stored ones. Storing after the channel is
    // filled is in order, as the state polls the channel later on the same thread.
    if (IsIn(IDLE) || !m_ResultsChannel.fulfil(results))
        return;
    m_CommonData.SetNXRCalcResults(results);
}

void CDotNetSvrControllerFSM::HandleEvent(const CSiMeasAverages::SData& averages)
{
    m_CommonData.UpdateNXRMeasData(averages);
}

void CDotNetSvrControllerFSM::HandleEvent(const CRoundTripTiming::SData& timing)
{
    m_CommonData.m_ReceivedTiming = timing;
    // Wall-clock time of the arrival, unlike the uptime used for the timeouts.
    m_CommonData.m_u64ReceivedTimingMs = CPostProcClock::WallMs();
}

void CDotNetSvrControllerFSM::HandleEventNXRCalcSetup()
{
    m_CommonData.RefreshNXRCalcSetup(DotNetSvrSettings());
}

void CDotNetSvrControllerFSM::SendParam(CParams::Enum eId, uint32_t u32Value)
{
    CStdMsg msg(eId, POSTPROC, static_cast<unsigned>(u32Value));
    msg.setClient(CDotNetSvrSocketPair::CLIENT_ID);
    msg.setForced();
    send(msg);
}

// Returns 1 once the set-up has been handed over for sending and 0 when there is no memory, in
// which case nothing has been changed or armed.
int CDotNetSvrControllerFSM::SendNXRSetupToDotNetSvr()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CDotNetSvrNXRCalcSetup::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "%s: cannot create message payload for DOTNETSVR_NXR_CALC_SETUP\n", __func__);
        return 0;
    }
    // Read again immediately before sending, so the server gets the settings as they are now, even
    // if no set-up message was seen since they changed.
    HandleEventNXRCalcSetup();
    std::memcpy(h.dataptr(), &m_CommonData.m_Setup, sizeof(m_CommonData.m_Setup));
    CStdMsg msg(CParams::DOTNETSVR_NXR_CALC_SETUP, POSTPROC, h);
    msg.setClient(CDotNetSvrSocketPair::CLIENT_ID);
    msg.setForced();
    // Armed before the send and only after the allocation has succeeded, so a failure does not
    // leave a channel waiting.
    m_CalcStatusChannel.arm();
    send(msg);
    return 1;
}

// Sends the slots packed from the last averages, with the same return values and the same order of
// steps as the set-up. The server must have accepted the set-up first, which the TRIGGER state
// sees to.
int CDotNetSvrControllerFSM::SendNXRCalcRequestToDotNetSvr()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CDotNetSvrNXRMeasData::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "%s: cannot create message payload for DOTNETSVR_NXR_CALC_REQUEST\n", __func__);
        return 0;
    }
    std::memcpy(h.dataptr(), &m_CommonData.m_MeasData, sizeof(m_CommonData.m_MeasData));
    CStdMsg msg(CParams::DOTNETSVR_NXR_CALC_REQUEST, POSTPROC, h);
    msg.setClient(CDotNetSvrSocketPair::CLIENT_ID);
    msg.setForced();
    m_CalcStatusChannel.arm();
    send(msg);
    return 1;
}

void CDotNetSvrControllerFSM::UpdateUI()
{
    // Only these three outcomes of a calculation are shown. With another status the events stay
    // raised and are served later.
    const uint32_t u32Status = m_CommonData.m_u32CalcStatus;
    if (u32Status != CDotNetSvrNXRCalcStatus::CALC_OK && u32Status != CDotNetSvrNXRCalcStatus::ERR_CALC &&
        u32Status != CDotNetSvrNXRCalcStatus::WARNING)
        return;
    // Visibility is tested before an event is taken: taking clears it, and a hidden view would
    // otherwise miss its update when it is opened.
    if (PostProcParam.m_bSiSpectrumVisible)
    {
        if (SIUpdateEvent.Take(CSIUpdateEvent::CURSOR_SPECTRUM))
            SendCursorSpectrumResultsToUI();
        if (SIUpdateEvent.Take(CSIUpdateEvent::SPECTRUM))
            SendSpectrumResultsToUI();
    }
    if (PostProcParam.m_bSiRatingVisible && SIUpdateEvent.Take(CSIUpdateEvent::RATING))
        SendRatingResultsToUI();
}

void CDotNetSvrControllerFSM::SendCursorSpectrumResultsToUI()
{
    const uint32_t u32Cursor = PostProcParam.m_u32CursorPosition;
    // Until the cursor is known, cursor and spectrum go again every pass.
    if (u32Cursor == CPostProcParam::NO_CURSOR)
        SIUpdateEvent.RaiseEvents(CParams::CURSOR_POSITION);
    const uint32_t u32Selection = PostProcParam.m_u32SiTopMenu;
    std::pair<float, float> values;
    m_CommonData.FillSpectrumCursorResults(
        values, u32Cursor, u32Selection,
        u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eResultGroupTable[u32Selection] : 0);
    // Bar and dash values go out as two messages; outside the band range or without a result both
    // carry the undefined value.
    for (const auto& [eId, f32Value] : {std::pair{CParams::SI_CURSOR_BAR_VALUE, values.first},
                                        std::pair{CParams::SI_CURSOR_DASH_VALUE, values.second}})
    {
        CStdMsg msg(eId, POSTPROC);
        msg.setFloat(f32Value, kCursorAttribute);
        msg.setClient(0);
        PostProcOutputs().sendToAllClients(msg);
    }
}

void CDotNetSvrControllerFSM::SendSpectrumResultsToUI()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumResults::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(h.dataptr() != nullptr);
        return;
    }
    const uint32_t u32Selection = PostProcParam.m_u32SiTopMenu;
    // Fills the payload in place. A selection outside the table is passed with group 0.
    m_CommonData.FillSpectrumResults(
        static_cast<CSpectrumResults::SData*>(h.dataptr()), u32Selection,
        u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eResultGroupTable[u32Selection] : 0);
    CStdMsg msg(CParams::SI_SPECTRUM_RESULT, POSTPROC, h);
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToAllClients(msg);
}

void CDotNetSvrControllerFSM::SendRatingResultsToUI()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiRatingResult::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(h.dataptr() != nullptr);
        return;
    }
    m_CommonData.FillRatingResults(static_cast<CSiRatingResult::SData*>(h.dataptr()), PostProcParam.m_u32SiTopMenu);
    CStdMsg msg(CParams::SI_RATING_RESULT, POSTPROC, h);
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToAllClients(msg);
}

// Goes to the core alone, whereas the error status from SERVER_DISABLED goes to the clients.
void CDotNetSvrControllerFSM::SendNXRCalcStatusToUI()
{
    CStdMsg msg(CParams::DOTNETSVR_NXR_CALC_STATUS, POSTPROC, static_cast<unsigned>(m_CommonData.m_u32CalcStatus));
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToCore(msg);
}

void CDotNetSvrControllerFSM::SendNXRStatusStringToUI()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CLongString::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "%s: cannot create message payload for DOTNETSVR_NXR_STATUS_STRING\n", __func__);
        return;
    }
    // Copies the stored text and not the received one, so the enforced end goes along.
    std::memcpy(h.dataptr(), &m_CommonData.m_CalcText, sizeof(m_CommonData.m_CalcText));
    CStdMsg msg(CParams::DOTNETSVR_NXR_STATUS_STRING, POSTPROC, h);
    msg.setClient(0);
    msg.setForced();
    PostProcOutputs().sendToCore(msg);
}

// Sends the final results and then the end of the partition, in that order, so the results are on
// their way before the end is announced.
void CDotNetSvrControllerFSM::SendResultsToReport()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiFinalResult::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(h.dataptr() != nullptr);
    }
    else
    {
        m_CommonData.FillFinalResults(*static_cast<CSiFinalResult::SData*>(h.dataptr()));
        CStdMsg msg(CParams::SI_FINAL_RESULT, POSTPROC, h);
        msg.setClient(0);
        PostProcOutputs().sendToCore(msg);
    }
    // Stands outside the branches: the end of the partition is announced even when there was no
    // memory for the results.
    SendPartitionFinishToCore();
}

void CDotNetSvrControllerFSM::SendPartitionFinishToCore()
{
    CStdMsg msg(CParams::SI_PARTITION_FINISH, POSTPROC, 0u);
    msg.setClient(0);
    PostProcOutputs().sendToCore(msg);
}

// For the paths on which no results follow. Taking the flag clears it, so calling this in each
// pass announces a finished partition once.
void CDotNetSvrControllerFSM::ReportPendingPartitionFinish()
{
    if (SiPartitionFinishFlag.take())
        SendPartitionFinishToCore();
}
}  // namespace Qor_Engine
