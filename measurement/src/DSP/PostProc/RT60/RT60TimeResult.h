#pragma once
// The reverberation-time evaluation of the post-processing thread. Each pass
// of the thread's loop runs it once (Run): it evaluates at most one queued
// decay, places its results into a cycle, sends what became stale and is
// visible to the displays and the signal processing, and steps the run-state
// and measurement-series controls. It also answers the requests for the
// result table and the remote average and sends the report lines.
//
// Around it: the update events (which outputs a parameter change or a new
// decay makes stale), the result access (the band results of a cycle, the
// cycle average, a series position or the series average as display
// vectors) and the Y zoom of the time view.
//
// Display and report vectors follow the mid-band sets of 12 octave or 36
// third-octave bands: the analyser's band k (the k-th from the top) sits at
// index length - offset - 1 - k (offset 1 or 3); other entries are
// undefined with status 0.
//
// Post-processing thread only.

#include "DSP/PostProc/RT60/Analyzer/RT60BandPostProcessing.h"
#include "DSP/PostProc/RT60/RT60MSAverage.h"
#include "Payloads/Rt60Records.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/Rt60ResultStore.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>
#include <map>
#include <cstdint>

namespace Qor_Engine
{
class CRT60;
class CRT60BandDecayBuffer;

class CRT60UpdateEvent
{
public:
    enum EFlag : uint32_t
    {
        CURSOR = 0,        // the cursor values
        TIME_RESULT = 1,   // the time view
        TABLE = 2,         // the result table
        LEVEL_STATUS = 3,  // the band marks of the live level view
        AVERAGE = 4,       // the running series average
        FLAGS_N = 5,
    };
    // The outputs that a parameter makes stale, in the order of EFlag.
    struct SRow
    {
        bool m_CursorTimeResUpdateRequired;
        bool m_TimeResUpdateRequired;
        bool m_TableResUpdateRequired;
        bool m_DSPTopLineStatusUpdateRequired;
        bool m_TimeResAvgUpdateRequired;
    };
    static const std::map<CParams::Enum, SRow> m_ParamFwdMap;

    // Sets the flags of the parameter's row (the others stay); a parameter
    // without a row raises nothing.
    void RaiseEvents(CParams::Enum eId);
    void RaiseAll();
    // Whether the flag was set; it is cleared.
    bool Take(EFlag eFlag);
    bool IsRaised(EFlag eFlag) const { return m_Flags.*kapFlags[eFlag]; }
    void ClearAll() { m_Flags = {}; }

private:
    static constexpr bool SRow::*kapFlags[FLAGS_N] = {
        &SRow::m_CursorTimeResUpdateRequired, &SRow::m_TimeResUpdateRequired, &SRow::m_TableResUpdateRequired,
        &SRow::m_DSPTopLineStatusUpdateRequired, &SRow::m_TimeResAvgUpdateRequired};
    SRow m_Flags{};
};

extern CRT60UpdateEvent RT60UpdateEvent;

class CRT60_TimeZoomY
{
public:
    enum eReset : uint32_t
    {
        RESET_FULL = 0,
        RESET_FORCE_SEND = 1,
    };
    static constexpr float m_RT60TimeZoomThreshold[6] = {0.0f, 1.8f, 4.5f, 9.0f, 18.0f, 45.0f};  // s
    static constexpr uint32_t m_RT60TimeZoomStop[6] = {2, 5, 10, 20, 50, 80};                   // s

    // Every mode sends at the next update; RESET_FULL also lets the scale shrink again.
    void Reset(eReset eMode);
    // The scale follows the longest of both vectors; it only grows until a full reset.
    void UpdateZoomY(const float* pf32Bar, const float* pf32Dash, unsigned u32N);
    void SendZoomYToUI();
    uint32_t GetIndex() const { return m_u32Index; }

private:
    uint32_t m_u32Index = 0;
    uint32_t m_u32LastSent = 0x7FFFFFFF;
    bool m_bForce = true;
};

// The results of the running measurement as display vectors, and the
// reverberation-time result store of the data model (getRt60ResultT30 and
// its kin) while it exists.
class CRT60_TimeResultAccess : public CRt60ResultStoreItf
{
public:
    static constexpr unsigned BANDS_N = 24;
    static constexpr uint32_t AVERAGE = 0x7FFFFFFF;

    CRT60_TimeResultAccess();
    ~CRT60_TimeResultAccess() override;
    CRT60_TimeResultAccess(const CRT60_TimeResultAccess&) = delete;
    CRT60_TimeResultAccess& operator=(const CRT60_TimeResultAccess&) = delete;

    // 12 or 36, and where band 0 sits from the top.
    static unsigned VectorLength();
    static unsigned VectorOffset();
    static unsigned BandCount();

    // out (at least 36 entries) undefined, then the bands of result T of the
    // cycle (1..n, AVERAGE) at their display positions; len the vector length.
    void GetTimeResults(CRT60TMeas::Enum eResult, float* pf32Out, unsigned* pu32Len, uint32_t u32Cycle,
                        uint32_t u32Position);
    void GetTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len, uint32_t u32Cycle,
                       uint32_t u32Position);
    // The inverse, for a stored position: the bands from their display positions.
    void SetTimeResults(CRT60TMeas::Enum eResult, const float* pf32In, uint32_t u32Cycle, uint32_t u32Position);
    void SetTimeStatus(CRT60TMeas::Enum eResult, const uint32_t* pu32In, uint32_t u32Cycle, uint32_t u32Position);

    // The running measurement's band vector of T for the cycle (analyser
    // order); the undefined / zero vector without one.
    const float* RunningResults(CRT60TMeas::Enum eResult, uint32_t u32Cycle);
    const CToplineStatus::Enum* RunningStatus(CRT60TMeas::Enum eResult, uint32_t u32Cycle);

    // The series operations.
    virtual void RT60MSCopyActPositionResultsToMS(uint32_t u32Position);
    virtual void RT60MSAddPositionResultsToAvg() { m_MSAverage.AddPositionToCumulated(); }
    virtual void RT60MSDelPositionResultsFromAvg() { m_MSAverage.DeletePosition(); }
    virtual void RT60ClearActResults();
    virtual void RT60MSAvgReset() { m_MSAverage.Reset(); }
    void MSAvgLoadMSPositionToAverage(uint32_t u32Position);
    void GetMSPositionParam(uint32_t u32Position, CRt60MeasSeriesPosition::SData* pData);
    void SetMSPositionParam(uint32_t u32Position, const CRt60MeasSeriesPosition::SData* pData);

    // The store: a cycle's (0: none) or the series average's band vectors.
    // The cycle results are the analyser's: their setters store nothing.
    float* getResult(CRT60TMeas::Enum eRange, unsigned u32Cycle) override;
    void setResult(CRT60TMeas::Enum, float*, unsigned) override {}
    unsigned* getStatus(CRT60TMeas::Enum eRange, unsigned u32Cycle) override;
    void setStatus(CRT60TMeas::Enum, unsigned*, unsigned) override {}
    float* getMSAvgResult(CRT60TMeas::Enum eRange) override;
    void setMSAvgResult(CRT60TMeas::Enum eRange, float* pf32Values) override;
    unsigned* getMSAvgStatus(CRT60TMeas::Enum eRange) override;
    void setMSAvgStatus(CRT60TMeas::Enum eRange, unsigned* pu32Status) override;

    CRT60_MSAverage& GetMSAverage() { return m_MSAverage; }
    CRT60_MSTimeResult& GetMSTimeResult() { return m_MSTimeResult; }

private:
    std::array<std::array<float, BANDS_N>, 5> m_aaf32Results{};
    std::array<std::array<CToplineStatus::Enum, BANDS_N>, 5> m_aaeStatus{};
    std::array<std::array<float, BANDS_N>, 5> m_aaf32Store{};
    std::array<std::array<unsigned, BANDS_N>, 5> m_aau32Store{};
    CRT60_MSAverage m_MSAverage{*this};
    CRT60_MSTimeResult m_MSTimeResult{*this, m_MSAverage};
};

// Binds the data model's result store to the access object (nullptr: no store).
void setRT60TimeResultGetAndSetterReference(CRT60_TimeResultAccess* pAccess);

class CRT60_TimeResult
{
public:
    static constexpr uint32_t AVERAGE = 0x7FFFFFFF;
    static constexpr uint64_t AVERAGE_PERIOD_MS = 300;

    // Binds itself to the handlers, the run-state and the series control.
    CRT60_TimeResult(EThreadXID eSender, CRT60* pRT60);
    virtual ~CRT60_TimeResult();
    CRT60_TimeResult(const CRT60_TimeResult&) = delete;
    CRT60_TimeResult& operator=(const CRT60_TimeResult&) = delete;

    // One pass of the thread's loop.
    void Run();

    // Cycle 1..n or AVERAGE to the core (RT60_REPORT_CYCLE / RT60_REPORT_AVERAGE);
    // false for cycle 0 or without a payload buffer.
    virtual bool SendCycleReport(unsigned u32Cycle);
    virtual void ResetZoomY(CRT60_TimeZoomY::eReset eMode) { m_ZoomY.Reset(eMode); }
    // No decay waits for or is in evaluation, and the detection is not running.
    virtual bool IsRT60PostProcessingFinished();
    virtual unsigned long long GetRT60StartTimestamp();
    virtual int DeleteResultCycle(int i32Cycle);
    virtual void SetRT60Resolution(CTwelfthSpectrumOctRes::Enum eResolution);
    virtual void SendTimeResultTableToUI(unsigned u32Client);
    virtual void SendRemoteTimeResults(CRT60TMeas::Enum eResult);
    // A handed-over buffer of a known band joins the evaluation queue.
    virtual void ProcessRT60Decay(CRT60BandDecayBuffer* pBuffer);
    virtual void RT60ClearAllActResults();
    // The series.
    virtual bool SendMSFinalReportingLine(uint32_t u32Position);
    virtual void LoadMSRT60Position(CRt60MeasSeriesPosition::SData* pData);
    virtual void MSCalcAvgOnMSPositionEnableDisableEvent(bool bEnable);
    unsigned SetAllTimeAndStatusResults(const CRt60ReportData::SData* pData, uint32_t u32Cycle, uint32_t u32Position);

    void SendResultsToUI();
    void SendCursorSpectrumTimeResultsToUI();
    void SendSpectrumTimeResultsToUI();
    void SendSpectrumLevelStatusToDSP();
    // The four results of a cycle at a position into a report record; the vector length.
    unsigned GetAllTimeAndStatusResults(CRt60ReportData::SData* pData, uint32_t u32Cycle, uint32_t u32Position);
    void GetVisibleTimeResults(CRT60TMeas::Enum eResult, float* pf32Out, unsigned* pu32Len);
    void GetVisibleTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len);
    void GetLastTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len);
    // 144 statuses: 3 (error) where a selected result's visible status is one.
    void GetTopLineTimeResultStatus(uint32_t* pu32Out, unsigned u32Len);
    // 144 statuses: 2 where the guide result of the last cycle is valid.
    void GetTopLineLevelResultStatus(uint32_t* pu32Out, unsigned u32Len);

    CRT60_TimeResultAccess& GetAccess() { return m_Access; }
    CRT60_TimeZoomY& GetZoomY() { return m_ZoomY; }
    CRT60* GetRT60() const { return m_pRT60; }

private:
    // The series' read position for the visible results (AVERAGE while it shows the average).
    uint32_t visiblePosition() const;
    void evaluateOneDecay();

    EThreadXID m_eSender;
    CRT60_TimeResultAccess m_Access;
    CRT60_TimeZoomY m_ZoomY;
    CRT60* m_pRT60;
    CRT60BandPostProcessing m_Evaluation;
    uint64_t m_u64LastRunMs = 0;
    uint64_t m_u64NextAverageMs = 0;
};
}  // namespace Qor_Engine
