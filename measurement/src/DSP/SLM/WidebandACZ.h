#pragma once
// The wideband levels of the level meter: the A-, C- and Z-weighted objects
// side by side, the overload hold, the values of the five display panels
// every 500 ms, the remote snapshot and the remote wideband answer, the
// percentile source and the series averages of the three weightings.
//
// Signal-processing thread only. Per block: Run, then (while no set-up is
// pending) SendWidebandResultsToUI. Nothing in the block path allocates; a
// remote answer takes one payload buffer.

#include "DSP/SLM/MSWideband.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/SLM/WidebandLinks.h"
#include "DSP/SLM/WidebandPanel.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/SpectrumSelections.h"
#include "BasicDataTypes.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
// What the level meter's parameter handlers reach of the wideband levels.
class CSL_WbACZBase
{
public:
    virtual ~CSL_WbACZBase() = default;
    virtual void setLeqGlideTime(unsigned u32Index, CGlidingTime::Enum eTime) = 0;
    virtual void SendWidebandResultsToRemote(EMeasType eType, CSlmLevelType::Enum eLevelType) = 0;
    virtual void SetWBPercentileSourceSelection(CSlmWBPercentileSourceSelection::Enum eSelection) = 0;
    virtual void SetSignalType(CSlmLevelType::Enum eType) = 0;
    virtual void SetDiffSignalType(CSlmLevelType::Enum eType) = 0;
    virtual void SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation) = 0;
    virtual void SetThreshold(float f32Threshold) = 0;
    virtual void SetDiffThreshold(float f32Threshold) = 0;
    virtual void SetThresholdHold(float f32Seconds) = 0;
    virtual void SetHysteresis(float f32Hysteresis) = 0;
    virtual void SetHysteresisHold(float f32Seconds) = 0;
    virtual void SetSettingsScreenOpen(CBoolean::Enum eOpen) = 0;
    virtual void SetMarkerThrsLvlOperation(CMarkerThrsLvlOperation::Enum eOperation) = 0;
    virtual void SetPeriodInterval(unsigned u32Ms) = 0;
    virtual void SetPeriodOffset(unsigned u32Ms) = 0;

    // The object the handlers talk to; null while none exists.
    static CSL_WbACZBase* GetRegistered() { return m_pRegistered; }

protected:
    static CSL_WbACZBase* m_pRegistered;
};

// The overload indication of the panels: held for one second after the last
// overloaded block.
class COVHold
{
public:
    static constexpr uint64_t HOLD_MS = 1000;
    void update(bool bOverload, uint64_t u64NowMs);
    bool isHeld() const { return m_bHeld; }
    // A new overload since the last call.
    bool takeNewOverload()
    {
        const bool b = m_bNewOverload;
        m_bNewOverload = false;
        return b;
    }

private:
    bool m_bHeld = false;
    bool m_bNewOverload = false;
    bool m_bTimeOutRunning = false;
    uint64_t m_u64DeadlineMs = 0;
};

// The neighbours of the wideband levels; any may be null (then nothing is
// converted, sent, shown from a series or triggered).
struct SWidebandLinks
{
    CWidebandPanel* pPanels = nullptr;  // CWidebandPanel::PANELS_N of them, in panel order
    CWidebandUnits* pUnits = nullptr;
    CWidebandOutput* pOutput = nullptr;
    CWidebandSeriesView* pSeries = nullptr;
    CWidebandMarkers* pMarkers = nullptr;
};

class CSL_WbACZ : public CSL_WbACZBase, public CMSWidebandMgr
{
public:
    static constexpr float PANEL_INTERVAL_MS = 500.0f;
    static constexpr uint8_t UNIT_SCALE_NONE = 4;  // CUnitScale: no prefix

    explicit CSL_WbACZ(EThreadXID eSender, const SWidebandLinks& links = {},
                       CSlmWBPercentileSourceSelection::Enum ePercentileSource =
                           CSlmWBPercentileSourceSelection::DEFAULT);
    ~CSL_WbACZ() override;
    CSL_WbACZ(const CSL_WbACZ&) = delete;
    CSL_WbACZ& operator=(const CSL_WbACZ&) = delete;

    void SetLinks(const SWidebandLinks& links) { m_Links = links; }

    // One block of the A-, C- and Z-weighted signals.
    void Run(const float* pf32A, const float* pf32C, const float* pf32Z, CMeasAttr::SData attr);
    // One value message per visible panel, when 500 ms have passed since the
    // last send; attr is the block's (its unit scale goes with the values).
    void SendWidebandResultsToUI(CMeasAttr::SData attr);
    // Values of every level type of the whole measurement and of the snapshot
    // interval; the snapshot interval then starts again.
    void RemoteDoWidebandMeasurementSnapshot(bool bOverload);
    void SendWidebandResultsToRemote(EMeasType eType, CSlmLevelType::Enum eLevelType) override;
    void GetLiveDataWidebandResults(CLiveWbPanels::SData& panels);

    uint32_t GetMaxSettlingTimeMs() const;
    void CopyPreLEQ();
    void DoFastSettling();

    void MSAvgAddPositionToCumulated();
    void MSAvgDelPosition();
    void MSAvgReset();
    // Position 0 the current values, 1 .. 99 a stored position, or the average.
    void MSAvgLoadMSPositionToAverage(unsigned u32Position, unsigned u32RunTimeMs);

    void setLeqGlideTime(unsigned u32Index, CGlidingTime::Enum eTime) override;
    void SetWBPercentileSourceSelection(CSlmWBPercentileSourceSelection::Enum eSelection) override;
    void SetSignalType(CSlmLevelType::Enum eType) override;
    void SetDiffSignalType(CSlmLevelType::Enum eType) override;
    void SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation) override;
    void SetThreshold(float f32Threshold) override;
    void SetDiffThreshold(float f32Threshold) override;
    void SetThresholdHold(float f32Seconds) override;
    void SetHysteresis(float f32Hysteresis) override;
    void SetHysteresisHold(float f32Seconds) override;
    void SetSettingsScreenOpen(CBoolean::Enum eOpen) override { m_bSettingsScreenOpen = (eOpen == CBoolean::TRUE_); }
    void SetMarkerThrsLvlOperation(CMarkerThrsLvlOperation::Enum eOperation) override
    {
        m_eThrsLvlOperation = eOperation;
    }
    void SetPeriodInterval(unsigned u32Ms) override;
    void SetPeriodOffset(unsigned u32Ms) override;

    CSL_Wideband& getA() { return m_A; }
    CSL_Wideband& getC() { return m_C; }
    CSL_Wideband& getZ() { return m_Z; }
    const COVHold& getOverloadHold() const { return m_OVHold; }
    const CMeasStickyMark& getMeasOverload() const { return m_MeasOverload; }
    const CMeasStickyMark& getAudioLost() const { return m_AudioLost; }
    // A block of the measurement was not delivered by the capture device.
    void MarkAudioLost();
    bool isSettingsScreenOpen() const { return m_bSettingsScreenOpen; }
    CMarkerThrsLvlOperation::Enum getThrsLvlOperation() const { return m_eThrsLvlOperation; }
    float getSnapshotValue(EMeasType eType, CSlmLevelType::Enum eLevelType) const;

private:
    // The panel's level by the series view: the current value (of a live
    // level the maximum since the last panel value, hold slot 1), a stored
    // position or the series average.
    float panelSourceValue(CSlmLevelType::Enum eType) const;
    // Value in the panel's unit with range, limit and result attributes; the
    // under-range sign is the panel's hold's answer for this very value.
    CMeasVal::SData panelValue(CWidebandPanel& panel, uint8_t u8UnitScale);
    void convert(CParams::Enum eUnitSet, float* pf32Value) const;
    float positionValue(unsigned u32Position, CSlmLevelType::Enum eType) const;

    CSL_Wideband m_A;
    CSL_Wideband m_C;
    CSL_Wideband m_Z;
    EThreadXID m_eSender;
    CWbBlockInterval m_PanelInterval;
    COVHold m_OVHold;
    CMeasStickyMark m_MeasOverload;
    CMeasStickyMark m_AudioLost;
    SWidebandLinks m_Links;
    bool m_bSettingsScreenOpen = false;
    CMarkerThrsLvlOperation::Enum m_eThrsLvlOperation = CMarkerThrsLvlOperation::DEFAULT;
    bool m_bSnapshotOverload = false;
    float m_af32Snapshot0[CSlmLevelType::ENUM_N];
    float m_af32Snapshot2[CSlmLevelType::ENUM_N];
};
}  // namespace Qor_Engine
