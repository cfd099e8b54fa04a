#pragma once
// Measurement series: up to 99 positions (one measurement each) gathered into
// one result. The position book-keeping (CMSPosition), the queued-event state
// machine shared with the reverberation-time series (CMSStateCtrl) and the
// level meter's series (CDSPSlmMSStateCtrl), which the level computation
// steps once per block. Each series object belongs to one thread; the event
// queue is filled by handlers of that same thread.

#include "DSP/RunState/RunStateItf.h"
#include "threads/ThreadXID.h"

#include "CParams.h"

#include <cstdint>
#include <deque>

namespace Qor_Engine
{
struct CMeasurementSeriesStateEvent
{
    enum Enum : uint32_t
    {
        NONE = 0,
        SWITCHED_ON = 1,
        SWITCHED_OFF = 2,
        RESET = 3,
        LOAD_START = 4,
        LOAD_ABORT = 5,
        LOAD_END = 6,
        ACTIVATE = 7,
        MEAS_STARTED = 8,
        FINISH = 9,
        LAST_POSITION_REPEAT = 10,
        LAST_POSITION_KEEP = 11,
        NEXT_POSITION = 12,
    };
};

struct CMSState
{
    enum EMSType : uint32_t
    {
        MS_TYPE_SLM = 0,
        MS_TYPE_RT60 = 1,
    };
};

// Whether the sound-insulation indication keeps the display on one position
// (state 1 with a detail other than 10).
class CMSShowAllGuard
{
public:
    virtual ~CMSShowAllGuard() = default;
    virtual bool keepsSinglePosition() = 0;
};

class CMSPosition
{
public:
    static constexpr unsigned MS_MAX_NPOSITIONS = 100;  // size of the enable table
    static constexpr unsigned MS_LAST_POSITION = 99;
    static constexpr unsigned ALL_POSITIONS = 0x7FFFFFFF;

    explicit CMSPosition(CMSState::EMSType eType);

    void Reset();
    void Increment(bool bEnabled);
    void Keep() { m_u32Compare = m_u32NPositions; }
    void Delete();
    void EnableVisiblePosition(bool bEnable);
    bool IsPositionEnabled(unsigned u32Pos) const;
    bool IsAnyPositionEnabled() const { return IsPositionEnabled(ALL_POSITIONS); }
    unsigned GetNEnabledPositions() const;
    bool IsActiveUIReadPosEnabled() const;
    void IncVisiblePosition(int i32Delta);
    void CheckLimits();

    const char* getDebugName() const;
    unsigned getNPositions() const { return m_u32NPositions; }
    unsigned getVisiblePosition() const { return m_u32Visible; }
    unsigned getComparePosition() const { return m_u32Compare; }
    bool isShowAll() const { return m_bShowAll; }
    void setShowAll(bool b) { m_bShowAll = b; }
    bool isFull() const { return m_bFull; }
    void setPositionKind(uint32_t u32Kind) { m_u32Kind = u32Kind; }
    void setShowAllGuard(CMSShowAllGuard* pGuard) { m_pGuard = pGuard; }

private:
    bool isCompareKind() const { return m_u32Kind >= 5 && m_u32Kind <= 7; }

    CMSState::EMSType m_eType;
    unsigned m_u32NPositions = 0;
    bool m_bShowAll = false;
    unsigned m_u32Visible = 0;
    unsigned m_u32Compare = 0;
    bool m_bFull = false;
    uint32_t m_u32Kind = 0;
    uint8_t m_au8Enabled[MS_MAX_NPOSITIONS] = {};
    CMSShowAllGuard* m_pGuard = nullptr;
};

class CMSStateCtrl
{
public:
    explicit CMSStateCtrl(CMSState::EMSType eType) : m_Positions(eType) {}
    virtual ~CMSStateCtrl() = default;

    // No limit: the events come from settings, one at a time.
    void PushEvent(CMeasurementSeriesStateEvent::Enum eEvent) { m_Events.push_back(eEvent); }
    // One step: the oldest event (none when empty), then the next state.
    void UpdateState();

    virtual void HandleEvent();
    virtual void Reset();
    virtual void UpdateUI() {}
    virtual void CopyActPosAndAvgResultsToMS() {}

    void SendReportAbortToCore(EThreadXID eSender);

    uint32_t getState() const { return m_u32State; }
    CMSPosition& getPositions() { return m_Positions; }
    const CMSPosition& getPositions() const { return m_Positions; }
    bool isEnabled() const { return m_bEnabled; }
    bool isLoading() const { return m_bLoading; }
    bool isKept() const { return m_bKept; }
    bool isFullHandled() const { return m_bFullHandled; }
    bool isActive() const { return m_bActive; }
    unsigned getFinalLineCounter() const { return m_u32FinalLines; }
    void setSink(CDspMsgSink& sink) { m_pSink = &sink; }

protected:
    void sendToCore(CParams::Enum eId, EThreadXID eFrom, uint32_t u32Value);
    void sendToCore(CParams::Enum eId, EThreadXID eFrom);

    uint32_t m_u32State = 0;
    uint32_t m_u32NextState = 0;
    CMeasurementSeriesStateEvent::Enum m_eEvent = CMeasurementSeriesStateEvent::NONE;
    std::deque<CMeasurementSeriesStateEvent::Enum> m_Events;
    CMSPosition m_Positions;
    bool m_bEnabled = false;
    bool m_bLoading = false;
    bool m_bKept = false;
    bool m_bFullHandled = false;
    bool m_bActive = false;
    unsigned m_u32FinalLines = 0;
    CDspMsgSink* m_pSink = &DspToCore();
};

// The level engine's series results (implemented by the engine).
class CSLSeriesItf
{
public:
    virtual ~CSLSeriesItf() = default;
    virtual void MeasSeriesCopyActPositionResultsToMS(unsigned u32Position) = 0;
    // 0 when the line could not be written.
    virtual int MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Position) = 0;
    virtual SPositionParam MeasSequenceGetPositionParam(unsigned u32Position) = 0;
    virtual void MeasSeriesAvgAddPosition() = 0;
    virtual void MeasSeriesAvgDelPosition() = 0;
    virtual void MeasSeriesMinMaxAddPosition() = 0;
    virtual void MeasSeriesMinMaxDelPosition() = 0;
};

// Whether the level meter's run is STOPPED or FREEZE (the run-state control).
class CMSRunStateView
{
public:
    virtual ~CMSRunStateView() = default;
    virtual bool isStoppedOrFrozen() const = 0;
};

class CDSPSlmMSStateCtrl : public CMSStateCtrl
{
public:
    explicit CDSPSlmMSStateCtrl(const CMSRunStateView* pRunState = nullptr)
        : CMSStateCtrl(CMSState::MS_TYPE_SLM), m_pRunState(pRunState)
    {
    }

    void HandleEvent() override;
    void Reset() override;
    void UpdateUI() override;
    void CopyActPosAndAvgResultsToMS() override;

    void MSDSPSend(CParams::Enum eId);
    void setLevelEngine(CSLSeriesItf* pEngine) { m_pSLParent = pEngine; }
    void setRunStateView(const CMSRunStateView* pView) { m_pRunState = pView; }
    void setSetupGate(const CDspSetupGate* pGate) { m_pSetupGate = pGate; }

private:
    bool hasEngine() const;

    CSLSeriesItf* m_pSLParent = nullptr;
    const CMSRunStateView* m_pRunState = nullptr;
    const CDspSetupGate* m_pSetupGate = nullptr;
};

extern CDSPSlmMSStateCtrl DSPSlmMSStateCtrl;
CDSPSlmMSStateCtrl& GetSLMMSStateCtrlRef();
}  // namespace Qor_Engine
