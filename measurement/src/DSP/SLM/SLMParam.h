#pragma once
// The signal-processing thread's copy of the level-meter settings, the marker
// settings and the sound-insulation indication. The DSP parameter handlers
// write them between two blocks; the level engine reads them on every block.
// Built before main, signal-processing thread only, no locks.

#include "DSP/SLM/WidebandPanel.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/Keywords/ValueSetKeywords.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CSLMParam
{
public:
    // The two graphs of the time chart.
    enum eXTChartIdx : uint32_t
    {
        XT_CHART_GRAPH_1 = 0,
        XT_CHART_GRAPH_2 = 1,
        XT_CHART_N = 2,
    };
    // No K-set start event has told the location yet.
    static constexpr uint32_t KSET_LOCATION_UNSET = 19;
    // No accessory correction has been set yet (none applies).
    static constexpr uint32_t ACCESSORY_UNSET = 19;
    static constexpr float DEFAULT_CALIBRATOR_LEVEL_DB = 94.0f;

    CSLMParam();

    void SetMeasFunction(CMeasFunction::Enum eFunction) { m_eMeasFunction = eFunction; }
    CMeasFunction::Enum GetMeasFunction() const { return m_eMeasFunction; }

    // "MEAS_START" .. "FREEZE_STOP" for members 0 .. 5, "???" otherwise.
    static const char* GetOnCoreRunstatEventStr(COnCoreRunstatEvent::Enum eEvent);

    CMeasFunction::Enum m_eMeasFunction;
    CSlmSpectrumSignalSelect::Enum m_eSpectrumSignalDash;
    CSlmSpectrumSignalSelect::Enum m_eSpectrumSignalBar;
    CTwelfthSpectrumOctRes::Enum m_eSpectrumOctRes;
    CSlmSpectrumFwtw::Enum m_eSpectrumFwtw;
    CSlmWBPercentileSourceSelection::Enum m_eWBPercentileSource;
    CWidebandPanel m_aPanels[CWidebandPanel::PANELS_N];
    CKSetMeasTime::Enum m_eKSetMeasTime;
    CKSetLocation::Enum m_eKSetLocation;
    float m_f32CalibratorLevel = DEFAULT_CALIBRATOR_LEVEL_DB;
    uint32_t m_u32LoggingOn = 0;
    CSensorAccessoryCorrections::Enum m_eAccessoryCorrection;
    uint32_t m_u32SensorModelNumber = 0;
    CRecordingAudioMode::Enum m_eRecordingAudioMode = CRecordingAudioMode::DEFAULT;
    CRecordingAudioFormat::Enum m_eRecordingAudioFormat = CRecordingAudioFormat::DEFAULT;
    // The event audio recording has closed after a stop (the run waits for it).
    bool m_bEventAudioRecordingFinished = false;
    CSensorSoundFieldCorrections::Enum m_eSoundFieldCorrection = CSensorSoundFieldCorrections::OFF;
    bool m_bSpectrumVisible = false;
    bool m_bRT60LiveVisible = false;
    bool m_bRT60TimeVisible = false;
    bool m_bRT60TableVisible = false;
    bool m_bXTChartVisible = false;
    bool m_bSISpectrumVisible = false;
    bool m_bNoiseLocDetailedViewVisible = false;
    bool m_bRT60LevelMarkerRequest = false;
    CSlmLevelType::Enum m_aeXTChartSignal[XT_CHART_N];
};

class CMarkerIndication
{
public:
    CMarkerIndication();

    bool m_bPeriodicActive;
    bool m_bLevelActive;
    bool m_bAnyButtonActive = false;
    uint32_t m_u32LvlTrigMaxRecording;
    uint32_t m_u32PeriodicDuration;
    uint32_t m_u32ButtonMaxDuration;
};

class CSIIndication
{
public:
    CSIIndication();

    // Largest allowed level difference between adjacent bands, dB.
    float GetSIL1AdjBandValue() const;
    // The two background-noise distances, dB.
    void GetSIL2BackgroundNoiseIndicationValue(float& f32A, float& f32B) const;

    // Sound insulation is measured (SOUND_INSULATION_ACTIVE is 1): the level
    // meter's chain runs it, with the spectrum checks of the top line. Any
    // other word, such as the undefined value of a core without the
    // sound-insulation handler, is not active.
    bool IsActive() const { return m_u32Word == 1; }

    uint32_t m_u32Word = 0;
    CSiPartitionType::Enum m_ePartitionType;
    CSiStandard::Enum m_eStandard;
    CSiBaseMeasurement::Enum m_eBaseMeasurement;
};

extern CSLMParam SLMParam;
extern CMarkerIndication MarkerIndication;
extern CSIIndication SIIndication;
}  // namespace Qor_Engine
