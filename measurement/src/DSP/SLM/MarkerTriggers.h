#pragma once
// The two automatic marker sources of a level-meter measurement, evaluated on
// the wideband levels once per block: the level trigger (a level, or the
// difference of two, beyond a threshold with hysteresis and hold times) and
// the periodic trigger (a duration at intervals aligned to the full hour plus
// an offset). Both only tell the core when a marker starts and ends; the
// core keeps the running markers.
//
// Signal-processing thread only; the setters arrive between two blocks.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/LevelBlocks/SyncedSampleBlockInterval.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/SLM/WidebandLinks.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CSL_WbACZ;

class CMarkerLevTrig : public CBandAndReset
{
public:
    static constexpr float SETTINGS_SCREEN_MS = 500.0f;

    // Results leave through out (the core and the displays).
    CMarkerLevTrig(EThreadXID eSender, CWidebandOutput* pOutput);

    void SetSignalType(CSlmLevelType::Enum eType);
    void SetDiffSignalType(CSlmLevelType::Enum eType);
    void SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation);
    void SetThreshold(float f32Db);
    void SetDiffThreshold(float f32Db);
    void SetHysteresis(float f32Db);
    void SetThresholdHold(float f32Seconds);
    void SetHysteresisHold(float f32Seconds);
    void UpdateThresholdAndHysteresis();
    void SetOutput(CWidebandOutput* pOutput) { m_pOutput = pOutput; }

    // One block: the run state of the level meter, whether a display's
    // marker settings screen is open, and the trigger's direction.
    void RunAndEvaluate(uint32_t u32RunState, bool bSettingsScreenOpen, CMarkerThrsLvlOperation::Enum eOperation);
    void SendMarkerLevelResultToUISettingScreen();

    void reset() override;

    float GetCurrentValue() const { return m_f32CurrentValue; }
    float GetEffectiveThreshold() const { return m_f32EffectiveThreshold; }
    float GetLowerReleaseLevel() const { return m_f32LowerRelease; }
    float GetUpperReleaseLevel() const { return m_f32UpperRelease; }
    bool IsArmed() const { return m_bArmed; }
    uint32_t GetThresholdHoldBlocks() const { return m_ThresholdHold.GetIntervalBlocks(); }

private:
    void send(uint32_t u32OnOff);

    EThreadXID m_eSender;
    CWidebandOutput* m_pOutput;
    CSlmLevelType::Enum m_eSignal;
    CSlmLevelType::Enum m_eDiffSignal;
    CMarkerLevelEvaluation::Enum m_eEvaluation;
    FnLevelGetter m_pfnSignal = nullptr;
    FnLevelGetter m_pfnDiffSignal = nullptr;
    float m_f32Threshold;
    float m_f32DiffThreshold;
    float m_f32EffectiveThreshold;
    float m_f32HysteresisFactor;
    float m_f32LowerRelease;
    float m_f32UpperRelease;
    float m_f32ThresholdHoldS;
    float m_f32HysteresisHoldS;
    float m_f32CurrentValue;
    bool m_bArmed = true;
    bool m_bSettingsScreenOpen = false;
    CSampleBlockInterval m_ThresholdHold;
    CSampleBlockInterval m_HysteresisHold;
    CSampleBlockInterval m_SettingsScreen;
    uint32_t m_u32ThresholdCounter = 0;
    uint32_t m_u32HysteresisCounter = 0;
    uint32_t m_u32ScreenCounter = 0;
};

class CMarkerPeriodicTrig : public CBandAndReset
{
public:
    CMarkerPeriodicTrig(EThreadXID eSender, CWidebandOutput* pOutput,
                        CSyncedSampleBlockInterval::FnSecsToFullHour pfnSecsToFullHour = nullptr);

    void SetInterval(unsigned u32Ms) { m_Interval.SetInterval(static_cast<float>(u32Ms)); }
    void SetOffset(unsigned u32Ms) { m_Interval.SetOffset(static_cast<float>(u32Ms)); }
    void SetOutput(CWidebandOutput* pOutput) { m_pOutput = pOutput; }

    // One block in the level meter's run state.
    void Run(uint32_t u32RunState);
    void reset() override;

    bool IsMarkerOn() const { return m_bMarkerOn; }
    const CSyncedSampleBlockInterval& GetInterval() const { return m_Interval; }

private:
    void send(uint32_t u32OnOff);

    EThreadXID m_eSender;
    CWidebandOutput* m_pOutput;
    bool m_bMarkerOn = false;
    CSyncedSampleBlockInterval m_Interval;
    CSampleBlockInterval m_Duration;
    uint32_t m_u32DurationCounter = 0;
};

// The markers of one level engine behind the wideband levels' seam: the two
// triggers, switched on by the marker settings, and the event marker, which
// steps while a measurement runs or is paused.
class CSL_WbMarkers final : public CWidebandMarkers
{
public:
    // wideband keeps the settings-screen flag and the trigger direction.
    CSL_WbMarkers(EThreadXID eSender, const CSL_WbACZ& wideband, CWidebandOutput* pOutput,
                  CSyncedSampleBlockInterval::FnSecsToFullHour pfnSecsToFullHour = nullptr);

    void SetOutput(CWidebandOutput* pOutput);

    bool IsLevelMarkerActive() const override;
    bool IsPeriodicMarkerActive() const override;
    void RunLevelTrigger() override;
    void RunPeriodicTrigger() override;
    void RunEventMarkers() override;

    void SetSignalType(CSlmLevelType::Enum eType) override { m_Level.SetSignalType(eType); }
    void SetDiffSignalType(CSlmLevelType::Enum eType) override { m_Level.SetDiffSignalType(eType); }
    void SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation) override { m_Level.SetEvaluation(eEvaluation); }
    void SetThreshold(float f32Threshold) override { m_Level.SetThreshold(f32Threshold); }
    void SetDiffThreshold(float f32Threshold) override { m_Level.SetDiffThreshold(f32Threshold); }
    void SetThresholdHold(float f32Seconds) override { m_Level.SetThresholdHold(f32Seconds); }
    void SetHysteresis(float f32Hysteresis) override { m_Level.SetHysteresis(f32Hysteresis); }
    void SetHysteresisHold(float f32Seconds) override { m_Level.SetHysteresisHold(f32Seconds); }
    void SetPeriodInterval(unsigned u32Ms) override { m_Periodic.SetInterval(u32Ms); }
    void SetPeriodOffset(unsigned u32Ms) override { m_Periodic.SetOffset(u32Ms); }

    CMarkerLevTrig& GetLevelTrigger() { return m_Level; }
    CMarkerPeriodicTrig& GetPeriodicTrigger() { return m_Periodic; }

private:
    const CSL_WbACZ& m_Wideband;
    CMarkerLevTrig m_Level;
    CMarkerPeriodicTrig m_Periodic;
};
}  // namespace Qor_Engine
