#pragma once
// The markers of a logged level-meter measurement in the core: their
// settings with checks and unit conversions (names, active flags, source and
// mode, the level trigger, the durations in their display forms), the
// conversion of the legacy event settings, the running-marker bits that the
// signal processing receives, the trigger reports that come back from it,
// the counters and status flags of the displays, and the availability bit
// 0x8000 of GLOBAL_STATE_SET_B.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "DefaultValueObjects.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/ControlSelections.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
namespace MarkerHandlerUtils
{
// A flag counts as on when its stored value is not 0.
bool areAllButtonMarkersDisabled();
bool areAllMarkersDisabled();
// The availability bit from its five conditions; a changed word goes to the
// system service and the displays.
void updateMarkerAvailability();
// The last status of the M8 keypad (1 connected), from its status handler.
void setKeypadStatus(uint32_t u32Status);
uint32_t getKeypadStatus();

// Trimmed, refused (empty result) when blank, led by "-" or holding ",",
// "<" or ">", and cut after 15 UTF-8 characters.
std::string processMarkerName(const std::string& strName);
// Bytes of the UTF-8 character its lead byte starts; 0 for an invalid lead.
unsigned getUtf8CharSize(unsigned char u8Lead);
}  // namespace MarkerHandlerUtils

// Sends SLM_MARKER_BUTTON_IS_ANY_ACTIVE to the signal processing.
void updateButtonMarkerActiveStatusToDsp();

// The running-marker bits: bit i (0 .. 5) button marker i + 1, 0x40 the
// periodic marker, 0x80 the level marker. Shared with the marker buttons.
class CRunningMarkerManager
{
public:
    static constexpr uint32_t BUTTON_BITS = 0x3F;
    static constexpr uint32_t PERIODIC_BIT = 0x40;
    static constexpr uint32_t LEVEL_BIT = 0x80;

    // The whole word to the signal processing (SLM_MARKER_REC_DATA).
    void sendToDsp() const;
    // Bits cleared; the run status leaves "marker" when none is left.
    void clearBits(uint32_t u32Bits);

    uint32_t m_runningMarkers = 0;
};
extern CRunningMarkerManager RunningMarkerManager;

// ---------------------------------------------------------------------------
// Names, flags, counters, source and mode

class CMarkerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CMarkerActiveHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
    void initGlobalState() override;
};

// Counters: the base answers a display's request with the stored value.
template <CParams::Enum... eIds>
class TMarkerCountHandler : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};
class CMarkerButtonCountHandler final
    : public TMarkerCountHandler<CParams::SLM_MARKER_BUTTON_1_COUNT, CParams::SLM_MARKER_BUTTON_2_COUNT,
                                 CParams::SLM_MARKER_BUTTON_3_COUNT, CParams::SLM_MARKER_BUTTON_4_COUNT,
                                 CParams::SLM_MARKER_BUTTON_5_COUNT, CParams::SLM_MARKER_BUTTON_6_COUNT>
{
};
class CMarkerLvlCountHandler final : public TMarkerCountHandler<CParams::SLM_MARKER_LVL_COUNT> {};
class CMarkerPeriodicCountHandler final : public TMarkerCountHandler<CParams::SLM_MARKER_PERIODIC_COUNT> {};

class CMarkerSourceHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_BUTTON_SOURCE); }
    void handleUiParam(CStdMsg& msg) override;
};

class CMarkerModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_BUTTON_MODE); }
    void handleUiParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }
};

class CMarkerKeyTreatAllAsOneHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE);
    }
    void handleUiParam(CStdMsg& msg) override;
};

// Not stored: the signal processing and every display hear it.
class CMarkerSettingsScreenOpenHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::EVENTS_SETTINGS_SCREEN_OPEN); }
    void handleUiParam(CStdMsg& msg) override;
};

// ---------------------------------------------------------------------------
// Level trigger

// Evaluation and operation: stored, to the signal processing and the
// displays.
template <CParams::Enum... eIds>
class TMarkerLvlTrigHandler : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
    void handleUiParam(CStdMsg& msg) override { storeSendToDspAndUis(msg); }

protected:
    void storeSendToDspAndUis(CStdMsg& msg);
};
class CMarkerLvlTrigChoiceHandler final
    : public TMarkerLvlTrigHandler<CParams::SLM_MARKER_LVL_TRIG_EVALUATION, CParams::SLM_MARKER_LVL_TRIG_OPERATION>
{
};

// The two level types: one outside the level unit set is stored as 130
// from a display and refused with 53 from a configuration.
class CMarkerLvlTrigSignalHandler final
    : public TMarkerLvlTrigHandler<CParams::SLM_MARKER_LVL_TRIG_SIGNAL, CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF>
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
};

// Float settings whose configuration value, rounded to 0.1, must lie in
// [min, max] (else 1); the stored value is the one received.
// The limits travel as float bit patterns (floatBits): not every compiler
// takes a float as a template argument.
template <CParams::Enum eId, uint32_t u32MinBits, uint32_t u32MaxBits>
class TMarkerLvlTrigFloatHandler : public TMarkerLvlTrigHandler<eId>
{
public:
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
};
class CMarkerLvlTrigThresholdHandler final
    : public TMarkerLvlTrigFloatHandler<CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, floatBits(-200.0f), floatBits(200.0f)>
{
public:
    // In difference evaluation the value is the difference threshold.
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
    void handleAsciiRemoteConfigRequest(CParams::Enum eId) override;
};
class CMarkerLvlTrigDiffThresholdHandler final
    : public TMarkerLvlTrigFloatHandler<CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, floatBits(-200.0f), floatBits(200.0f)>
{
};
class CMarkerLvlTrigThresholdHoldHandler final
    : public TMarkerLvlTrigFloatHandler<CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, floatBits(0.0f), floatBits(99.9f)>
{
};
class CMarkerLvlTrigHysteresisHandler final
    : public TMarkerLvlTrigFloatHandler<CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, floatBits(0.0f), floatBits(99.9f)>
{
};
class CMarkerLvlTrigHysteresisHoldHandler final
    : public TMarkerLvlTrigFloatHandler<CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, floatBits(0.0f), floatBits(99.9f)>
{
};

// ---------------------------------------------------------------------------
// Durations

// The CTimer record of milliseconds (defined flag as given).
CTimer::SData markerTimerRecord(uint32_t u32Ms, bool bDefined);
// The periodic offset shows as defined only while the interval is at least
// the offset.
bool isPeriodicOffsetDefined();

// A duration's display choice (TSet's member, its milliseconds in
// TSet::m_u32ValueMsTable) and its display value, a CTimer record.
template <class TSet, CParams::Enum eValue, CParams::Enum eChoice, CParams::Enum eDisplay>
class CUiEnumHandler : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eChoice, eDisplay};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
    // A choice: its milliseconds stored unless the change is forbidden; the
    // value to the signal processing, its record to the displays.
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The stored milliseconds of a duration: a configuration set outside
// [min, max] fails with 1.
template <CParams::Enum eValue, class T, T min, T max>
class CAsciiRemoteConfigHandler : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eValue); }
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;
};

using CPreRecTimeUiHandler = CUiEnumHandler<CSlmMarkerPreRecTimeUI, CParams::SLM_MARKER_AUDIO_PRE_REC_TIME,
                                            CParams::SLM_MARKER_AUDIO_PRE_REC_TIME_UI_ENUM,
                                            CParams::SLM_MARKER_AUDIO_PRE_REC_TIME_UI_VAL>;
using CAudioMinDurationUiHandler =
    CUiEnumHandler<CMarkerShortTimeDuration, CParams::SLM_MARKER_AUDIO_MIN_DURATION,
                   CParams::SLM_MARKER_BUTTON_MIN_DURATION_UI_ENUM, CParams::SLM_MARKER_BUTTON_MIN_DURATION_UI_VAL>;
using CButtonMaxDurationUiHandler =
    CUiEnumHandler<CMarkerShortTimeDuration, CParams::SLM_MARKER_BUTTON_MAX_DURATION,
                   CParams::SLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM, CParams::SLM_MARKER_BUTTON_MAX_DURATION_UI_VAL>;
using CLvlTrigMaxRecordingUiHandler =
    CUiEnumHandler<CMarkerShortTimeDuration, CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING,
                   CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM, CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_VAL>;
using CPeriodicIntervalUiHandler =
    CUiEnumHandler<CMarkerLongTimeDuration, CParams::SLM_MARKER_PERIODIC_INTERVAL,
                   CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM, CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_VAL>;
using CPeriodicDurationUiHandler =
    CUiEnumHandler<CMarkerShortTimeDuration, CParams::SLM_MARKER_PERIODIC_DURATION,
                   CParams::SLM_MARKER_PERIODIC_DURATION_UI_ENUM, CParams::SLM_MARKER_PERIODIC_DURATION_UI_VAL>;

using CPreRecTimeConfigHandler = CAsciiRemoteConfigHandler<CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, uint32_t, 0, 30000>;
using CButtonMaxDurationConfigHandler =
    CAsciiRemoteConfigHandler<CParams::SLM_MARKER_BUTTON_MAX_DURATION, uint32_t, 10000, 600000>;
using CLvlTrigMaxRecordingConfigHandler =
    CAsciiRemoteConfigHandler<CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING, uint32_t, 10000, 600000>;
using CPeriodicIntervalConfigHandler =
    CAsciiRemoteConfigHandler<CParams::SLM_MARKER_PERIODIC_INTERVAL, uint32_t, 60000, 43200000>;
using CPeriodicDurationConfigHandler =
    CAsciiRemoteConfigHandler<CParams::SLM_MARKER_PERIODIC_DURATION, uint32_t, 5000, 600000>;
using CPeriodicOffsetConfigHandler =
    CAsciiRemoteConfigHandler<CParams::SLM_MARKER_PERIODIC_OFFSET, uint32_t, 0, 86399000>;

// The audio minimum also takes a display's set of its milliseconds.
class CMarkerAudioMinDurationHandler final
    : public CAsciiRemoteConfigHandler<CParams::SLM_MARKER_AUDIO_MIN_DURATION, uint32_t, 1000, 600000>
{
public:
    void handleUiParam(CStdMsg& msg) override;
};

// The periodic offset set from a display as a CTimer record.
class CMarkerPeriodicOffsetUiValHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// ---------------------------------------------------------------------------
// Legacy event settings, converted once when they are loaded

template <CParams::Enum eLegacy>
class TMarkerLegacyHandler : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eLegacy); }
};
class CPreRecTimeHandler final : public TMarkerLegacyHandler<CParams::SLM_LEGACY_EVT_PRE_REC_TIME>
{
public:
    void handleLegacyLoad(CParams::Enum eId) override;
};
class CMarkerMaxDurationHandler final : public TMarkerLegacyHandler<CParams::SLM_LEGACY_EVT_KEY_MAX_DURATION>
{
public:
    void handleLegacyLoad(CParams::Enum eId) override;
};
class CMarkerMinDurationHandler final : public TMarkerLegacyHandler<CParams::SLM_LEGACY_EVT_KEY_MIN_DURATION>
{
public:
    void handleLegacyLoad(CParams::Enum eId) override;
};
class CMarkerStopTriggerHandler final : public TMarkerLegacyHandler<CParams::SLM_LEGACY_EVT_KEY_STOP_TRIGGER>
{
public:
    void handleLegacyLoad(CParams::Enum eId) override;
};
class CMarkerStartTriggerHandler final : public TMarkerLegacyHandler<CParams::SLM_LEGACY_EVT_START_TRIGGER>
{
public:
    void handleLegacyLoad(CParams::Enum eId) override;
};

// ---------------------------------------------------------------------------
// Reports of the signal processing

// One trigger kind: its running bit, status and counter.
class CMarkerTrigReceivedHandler : public CCoreParamHandler
{
public:
    CMarkerTrigReceivedHandler(CParams::Enum eReport, uint32_t u32Bit, CParams::Enum eStatus, CParams::Enum eCounter)
        : m_eReport(eReport), m_u32Bit(u32Bit), m_eStatus(eStatus), m_eCounter(eCounter)
    {
    }
    bool registerObjectToDispatcher() override { return registerMyParam(m_eReport); }
    void handleDspParam(CStdMsg& msg) override;
    bool isRunning() const { return m_bRunning; }
    void clearRunning() { m_bRunning = false; }

private:
    CParams::Enum m_eReport;
    uint32_t m_u32Bit;
    CParams::Enum m_eStatus;
    CParams::Enum m_eCounter;
    bool m_bRunning = false;
};
class CMarkerLvlTrigReceivedHandler final : public CMarkerTrigReceivedHandler
{
public:
    CMarkerLvlTrigReceivedHandler()
        : CMarkerTrigReceivedHandler(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, CRunningMarkerManager::LEVEL_BIT,
                                     CParams::SLM_MARKER_LVL_STATUS, CParams::SLM_MARKER_LVL_COUNT)
    {
    }
};
class CMarkerPeriodTrigReceivedHandler final : public CMarkerTrigReceivedHandler
{
public:
    CMarkerPeriodTrigReceivedHandler()
        : CMarkerTrigReceivedHandler(CParams::SLM_MARKER_PERIODIC_TRIG_RECEIVED, CRunningMarkerManager::PERIODIC_BIT,
                                     CParams::SLM_MARKER_PERIODIC_STATUS, CParams::SLM_MARKER_PERIODIC_COUNT)
    {
    }
};

class CAudioRecWrittenAckHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK); }
    void handleDspParam(CStdMsg& msg) override;
};

// The end of a measurement, for these markers too, belongs to the keypad
// handler CM8DigiIoHandler (Accessory/MarkerButtons.h).

extern CMarkerHandler MarkerHandler;
extern CMarkerActiveHandler MarkerActiveHandler;
extern CMarkerButtonCountHandler MarkerButtonCountHandler;
extern CMarkerLvlCountHandler MarkerLvlCountHandler;
extern CMarkerPeriodicCountHandler MarkerPeriodicCountHandler;
extern CMarkerSourceHandler MarkerSourceHandler;
extern CMarkerModeHandler MarkerModeHandler;
extern CMarkerKeyTreatAllAsOneHandler MarkerKeyTreatAllAsOneHandler;
extern CMarkerSettingsScreenOpenHandler MarkerSettingsScreenOpenHandler;
extern CMarkerLvlTrigReceivedHandler MarkerLvlTrigReceivedHandler;
extern CMarkerPeriodTrigReceivedHandler MarkerPeriodTrigReceivedHandler;
extern CAudioRecWrittenAckHandler AudioRecWrittenAckHandler;
}  // namespace Qor_Engine
