#pragma once
// The conversation with the sound-insulation calculation server: wait until
// the server announces itself, check that it answers, hand it the display
// language, then run one calculation whenever the sound-insulation data or
// settings change. Each request waits for the one reply that answers it; a
// server silent for TIMEOUT_US is declared disabled (one ERROR line per
// outage) and asked again later.
//
// Replies reach the waiting state through reply channels (a promise the
// reply handler fulfils, the future the state polls). A reply that no state
// waits for is dropped: it answers nothing that is still asked.
//
// Post-processing thread: the controller runs the current state once per
// pass, the post-processing handlers feed in the server's replies.

#include "DSP/PostProc/DotNetSvr/DotNetSvrControllerCommonData.h"
#include "StateMachine/ContainedObject.h"
#include "StateMachine/StateMachine.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/ScreenSelections.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Qor_Engine
{
class CDotNetSvrController;
class CStdMsg;

// The machine works without a context object.
struct CDotNetSvrControllerContext
{
};
using CDotNetSvrStateMachine = CStateMachine<CDotNetSvrControllerContext>;

// One reply channel: armed by the state that asks, fulfilled by the reply.
template <class T>
class CDotNetSvrReplyChannel
{
public:
    // A fresh promise and its future, held for the asking state.
    void arm()
    {
        m_Promise = std::promise<T>();
        m_Future = m_Promise.get_future();
        m_bOpen = true;
    }
    // The reply for a state that waits; false (nothing done) otherwise.
    bool fulfil(const T& value)
    {
        if (!m_bOpen)
            return false;
        m_bOpen = false;
        m_Promise.set_value(value);
        return true;
    }
    bool isWaiting() const { return m_Future.valid(); }
    // The reply once it has come; the future is then given up.
    std::optional<T> poll()
    {
        if (!m_Future.valid() || m_Future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return m_Future.get();
    }
    // The asking state leaves: what it waited for is no longer asked.
    void release()
    {
        m_Future = std::future<T>();
        m_bOpen = false;
    }

private:
    std::promise<T> m_Promise;
    std::future<T> m_Future;
    bool m_bOpen = false;
};

class CDotNetSvrControllerFSM;

class CDotNetSvrControllerFSMState : public CStateMachineState<CDotNetSvrControllerContext>
{
public:
    explicit CDotNetSvrControllerFSMState(CDotNetSvrControllerFSM& fsm) : m_Fsm(fsm) {}
    void OnEnter(CDotNetSvrStateMachine* /*pMachine*/) override {}
    void Exec(CDotNetSvrStateMachine* pMachine) override = 0;
    void OnExit(CDotNetSvrStateMachine* /*pMachine*/) override {}
    CDotNetSvrControllerCommonData& GetCommonData();

protected:
    // After TIMEOUT_US without a transition: SERVER_DISABLED (true).
    bool checkCommunicationTimeout();
    CDotNetSvrControllerFSM& m_Fsm;
};

class CDotNetSvrControllerFSM final : public CDotNetSvrStateMachine, public CContainedObject<CDotNetSvrController>
{
public:
    enum EState : int
    {
        IDLE = 0,
        STARTING = 1,
        WAIT_SERVER_ONLINE = 2,
        SET_LANGUAGE = 3,
        READY = 4,
        TRIGGER = 5,
        START_CALC = 6,
        QUERY_RESULT = 7,
        QUERY_STATUS = 8,
        QUERY_STATUS_STRING = 9,
        QUERY_VERSION_STRING = 10,
        QUERY_NXR_STATUS_STRING = 11,
        QUERY_CALC_SETUP = 12,
        QUERY_CALC_STATUS = 13,
        RESET_CALC_STATUS = 14,
        ERROR_STATE = 15,
        SERVER_DISABLED = 16,
        STATES_N = 17,
    };
    static constexpr uint64_t TIMEOUT_US = 5000002;
    static const char* const m_DbgTextTable[STATES_N];

    explicit CDotNetSvrControllerFSM(CDotNetSvrController& controller);
    ~CDotNetSvrControllerFSM() override;

    // Every transition of this machine. Asked for from inside a state's
    // entry, it is made as soon as that entry is done.
    int Transition(int i32Key) override;
    using CDotNetSvrStateMachine::Transition;
    bool IsIn(EState eState) { return GetCurrentStateKey() == eState; }

    // Replies and events.
    void HandleEvent(CCoreStartupAction::Enum eAction);
    void HandleEvent(CApperanceLanguage::Enum eLanguage);
    void HandleEvent(CDotNetSvrStatus::Enum eStatus);
    // False when no state waited for it.
    bool HandleEvent(CDotNetSvrNXRCalcStatus::Enum eStatus);
    void HandleEvent(const CString::SData& text);
    void HandleEvent(const CLongString::SData& text);
    void HandleEvent(const CDotNetSvrNXRCalcResults::SData& results);
    void HandleEvent(const CSiMeasAverages::SData& averages);
    void HandleEvent(const CRoundTripTiming::SData& timing);
    void HandleEventNXRCalcSetup();
    void ResetCalcStatus() { m_CommonData.m_bResetCalcStatusRequest.store(true); }
    void RequestCalcStatusQuery() { m_CommonData.m_bCalcStatusQueryRequest.store(true); }
    void RequestServerTextQuery() { m_CommonData.m_bServerTextQueryRequest.store(true); }

    // To the server, forced to the displays' side, client id of the link.
    void SendParam(CParams::Enum eId, uint32_t u32Value);
    // 1 when sent with the calculation-status channel armed, else 0.
    int SendNXRSetupToDotNetSvr();
    int SendNXRCalcRequestToDotNetSvr();
    // A request for one parameter of the server.
    void SendParamRequest(CParams::Enum eRequested) { SendParam(CParams::PARAM_REQUEST, eRequested); }

    void UpdateUI();
    void SendCursorSpectrumResultsToUI();
    void SendSpectrumResultsToUI();
    void SendRatingResultsToUI();
    void SendNXRCalcStatusToUI();
    void SendNXRStatusStringToUI();
    void SendResultsToReport();
    void SendPartitionFinishToCore();
    // The pending partition finish, taken: told to the core.
    void ReportPendingPartitionFinish();

    CDotNetSvrControllerCommonData& GetCommonData() { return m_CommonData; }
    bool IsPairUsable();
    static uint64_t NowUs();

    CDotNetSvrReplyChannel<uint32_t> m_ServerStatusChannel;
    CDotNetSvrReplyChannel<uint32_t> m_CalcStatusChannel;
    CDotNetSvrReplyChannel<CString::SData> m_ShortTextChannel;
    CDotNetSvrReplyChannel<CLongString::SData> m_LongTextChannel;
    CDotNetSvrReplyChannel<CDotNetSvrNXRCalcResults::SData> m_ResultsChannel;
    CDotNetSvrReplyChannel<CDotNetSvrNXRCalcSetup::SData> m_SetupChannel;

    uint64_t m_u64LastTransitionUs = 0;
    uint64_t m_u64LastCheckUs = 0;
    bool m_bTimeoutReported = false;

private:
    void send(CStdMsg& msg);
    void releaseChannels();

    CDotNetSvrControllerCommonData m_CommonData;
    std::vector<std::unique_ptr<CDotNetSvrControllerFSMState>> m_apStates;
    bool m_bInTransition = false;
    int m_i32DeferredKey = -1;
};
}  // namespace Qor_Engine
