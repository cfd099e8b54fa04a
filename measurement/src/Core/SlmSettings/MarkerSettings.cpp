/*
 * Turns marker settings and trigger reports into stored parameters and passes them on to the
 * displays, the signal processing and the recording side. The usual path is that a handler takes a
 * message, checks or converts its value, stores it in ParamData and then sends it out, while
 * requests are answered from ParamData. Whether markers can be used at all is worked out by
 * updateMarkerAvailability() from stored parameters, global state bits and the keypad status, so
 * it has to run after the new values are stored. Durations are kept in milliseconds and shown as
 * hour, minute and second records. Trigger reports share the bit mask in RunningMarkerManager,
 * which also tells the run status when the last running marker has ended.
 */
#include "Core/SlmSettings/MarkerSettings.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "DefaultValue.h"
#include "ValueSets/LevelTypes.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
CRunningMarkerManager RunningMarkerManager;
CMarkerHandler MarkerHandler;
CMarkerActiveHandler MarkerActiveHandler;
CMarkerButtonCountHandler MarkerButtonCountHandler;
CMarkerLvlCountHandler MarkerLvlCountHandler;
CMarkerPeriodicCountHandler MarkerPeriodicCountHandler;
CMarkerSourceHandler MarkerSourceHandler;
CMarkerModeHandler MarkerModeHandler;
CMarkerKeyTreatAllAsOneHandler MarkerKeyTreatAllAsOneHandler;
CMarkerSettingsScreenOpenHandler MarkerSettingsScreenOpenHandler;
CMarkerLvlTrigChoiceHandler MarkerLvlTrigChoiceHandler;
CMarkerLvlTrigSignalHandler MarkerLvlTrigSignalHandler;
CMarkerLvlTrigThresholdHandler MarkerLvlTrigThresholdHandler;
CMarkerLvlTrigDiffThresholdHandler MarkerLvlTrigDiffThresholdHandler;
CMarkerLvlTrigThresholdHoldHandler MarkerLvlTrigThresholdHoldHandler;
CMarkerLvlTrigHysteresisHandler MarkerLvlTrigHysteresisHandler;
CMarkerLvlTrigHysteresisHoldHandler MarkerLvlTrigHysteresisHoldHandler;
CPreRecTimeUiHandler PreRecTimeUiHandler;
CAudioMinDurationUiHandler AudioMinDurationUiHandler;
CButtonMaxDurationUiHandler ButtonMaxDurationUiHandler;
CLvlTrigMaxRecordingUiHandler LvlTrigMaxRecordingUiHandler;
CPeriodicIntervalUiHandler PeriodicIntervalUiHandler;
CPeriodicDurationUiHandler PeriodicDurationUiHandler;
CPreRecTimeConfigHandler PreRecTimeConfigHandler;
CButtonMaxDurationConfigHandler ButtonMaxDurationConfigHandler;
CLvlTrigMaxRecordingConfigHandler LvlTrigMaxRecordingConfigHandler;
CPeriodicIntervalConfigHandler PeriodicIntervalConfigHandler;
CPeriodicDurationConfigHandler PeriodicDurationConfigHandler;
CPeriodicOffsetConfigHandler PeriodicOffsetConfigHandler;
CMarkerAudioMinDurationHandler MarkerAudioMinDurationHandler;
CMarkerPeriodicOffsetUiValHandler MarkerPeriodicOffsetUiValHandler;
CPreRecTimeHandler PreRecTimeHandler;
CMarkerMaxDurationHandler MarkerMaxDurationHandler;
CMarkerMinDurationHandler MarkerMinDurationHandler;
CMarkerStopTriggerHandler MarkerStopTriggerHandler;
CMarkerStartTriggerHandler MarkerStartTriggerHandler;
CMarkerLvlTrigReceivedHandler MarkerLvlTrigReceivedHandler;
CMarkerPeriodTrigReceivedHandler MarkerPeriodTrigReceivedHandler;
CAudioRecWrittenAckHandler AudioRecWrittenAckHandler;

namespace
{
// Counts characters, not bytes: fifteen characters of four bytes each take 60 bytes.
constexpr uint32_t MAX_NAME_CHARS = 15;

// The order matters: index b is button b + 1, and the loops over the first four entries rely on
// it.
constexpr CParams::Enum kaeButtonActive[] = {
    CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
    CParams::SLM_MARKER_BUTTON_4_ACTIVE, CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
};
// The six button flags, then the periodic and the level marker.
constexpr CParams::Enum kaeMarkersActive[] = {
    CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
    CParams::SLM_MARKER_BUTTON_4_ACTIVE, CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
    CParams::SLM_MARKER_PERIODIC_ACTIVE, CParams::SLM_MARKER_LVL_ACTIVE,
};
constexpr CParams::Enum kaeNames[] = {
    CParams::SLM_MARKER_BUTTON_1_NAME, CParams::SLM_MARKER_BUTTON_2_NAME, CParams::SLM_MARKER_BUTTON_3_NAME,
    CParams::SLM_MARKER_BUTTON_4_NAME, CParams::SLM_MARKER_BUTTON_5_NAME, CParams::SLM_MARKER_BUTTON_6_NAME,
};

// Kept outside ParamData. Only the value 1 counts as a keypad being there, so until a status is
// set a KEYPAD source keeps the markers unavailable.
uint32_t g_u32KeypadStatus = 0;

// Any value other than 0 counts as on, not just 1.
bool isOn(CParams::Enum eId)
{
    return ParamData.getValue(eId) != 0;
}

void storeU32(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

// Stored, then to every display.
void storeAndShow(CParams::Enum eId, uint32_t u32Value)
{
    storeU32(eId, u32Value);
    CoreOutbox.sendToAllUis(eId, u32Value);
}

// The record travels as the plain 32-bit value of a message; std::bit_cast compiles only while
// CTimer::SData is exactly four bytes.
void sendRecord(CParams::Enum eId, const CTimer::SData& rec, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, std::bit_cast<uint32_t>(rec), u32Client);
}

// The offset is stored in milliseconds and converted for each sending. Its Defined flag also
// depends on the interval, so this has to be sent again when either of the two changes.
void sendOffsetRecord(uint32_t u32Client)
{
    sendRecord(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL,
               markerTimerRecord(ParamData.getValue(CParams::SLM_MARKER_PERIODIC_OFFSET), isPeriodicOffsetDefined()),
               u32Client);
}

// The whole text of a name message, or null.
CString::SData* textOf(CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    if (!msg.hasPayload() || pValue == nullptr || u32Available < sizeof(CString::SData))
        return nullptr;
    // The pointer leads into the message's own value, so what a caller writes there goes on with
    // the message. The last byte is forced to zero because the text is read as a C string
    // afterwards.
    auto* pText = static_cast<CString::SData*>(const_cast<void*>(pValue));
    pText->String[sizeof(pText->String) - 1] = '\0';
    return pText;
}

// Clears the whole field first, so nothing of a longer previous name stays behind the new one. At
// least one zero byte is left at the end; a longer text is cut at the byte limit. The source must
// not lie in the field itself, as it would be cleared before the copy.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// Halves go away from zero: 94.96 becomes 949.6, then 950, then 95.0.
float roundedToTenth(float f32Value)
{
    return std::round(f32Value * 10.0f) / 10.0f;
}

// The range check comes first because the type is used as an index into the unit table.
bool isLevelOfTheMeter(uint32_t u32Type)
{
    return u32Type < CSlmLevelType::ENUM_N && CSlmLevelType::m_eUnitSetTable[u32Type] == CParams::UNITS_LEVEL_SLM;
}

// Reads from ShadowParamData instead of ParamData; the two can hold different values for the same
// id.
uint32_t shadowU32(CParams::Enum eId)
{
    uint32_t u32 = 0;
    ShadowParamData.at(eId).element().get(&u32, sizeof(u32));
    return u32;
}

// A logged measurement runs: trigger reports count only then.
bool isLoggedMeasurementRunning()
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        return false;
    return ParamData.getValue(CParams::SLM_RECORDING_ON) == 1 &&
           RunStatusManager.getStatus() == CRunStatusManager::RUNNING;
}
}  // namespace

// ---------------------------------------------------------------------------
// Utilities

namespace MarkerHandlerUtils
{
// Looks at the six button flags only; the periodic and the level marker do not count here.
bool areAllButtonMarkersDisabled()
{
    return std::none_of(std::begin(kaeButtonActive), std::end(kaeButtonActive), isOn);
}

bool areAllMarkersDisabled()
{
    return areAllButtonMarkersDisabled() && !isOn(CParams::SLM_MARKER_PERIODIC_ACTIVE) &&
           !isOn(CParams::SLM_MARKER_LVL_ACTIVE);
}

void updateMarkerAvailability()
{
    // The keypad matters only while it is the chosen source; with another source its status is
    // ignored.
    const bool bKeypadMissing = ParamData.getValue(CParams::SLM_MARKER_BUTTON_SOURCE) == CSlmMarkerButtonSource::KEYPAD &&
                                g_u32KeypadStatus != 1;
    // All five conditions must hold: the level meter function is active, a recording interval
    // other than 0 is set, no measurement series is enabled, the keypad is not missing, and at
    // least one of the eight markers is on. A single failing one clears the bit.
    const bool bAvailable = isMeasFunctionActive(CMeasFunction::SLM) &&
                            ParamData.getValue(CParams::SLM_RECORDING_INTERVAL_UI) != 0 &&
                            !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED) && !bKeypadMissing &&
                            !areAllMarkersDisabled();
    if (bAvailable)
        GlobalStateB.setBits(CGlobalStateSetB::MARKERS_ENABLED);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::MARKERS_ENABLED);
    GlobalStateB.publish();
}

// Only keeps the value. MARKERS_ENABLED follows at the next updateMarkerAvailability(), so a
// caller that wants the change to show has to call that afterwards.
void setKeypadStatus(uint32_t u32Status)
{
    g_u32KeypadStatus = u32Status;
}

uint32_t getKeypadStatus()
{
    return g_u32KeypadStatus;
}

// Judges by the lead byte alone: 'A' (0x41) gives 1, 0xC3 gives 2, 0xE2 gives 3. Continuation
// bytes (0x80 to 0xBF) and values from 0xF8 up cannot start a character and give 0, which callers
// must treat as the end of the usable text.
unsigned getUtf8CharSize(unsigned char u8Lead)
{
    if (u8Lead < 0x80)
        return 1;
    if (u8Lead >= 0xC0 && u8Lead <= 0xDF)
        return 2;
    if (u8Lead >= 0xE0 && u8Lead <= 0xEF)
        return 3;
    if (u8Lead >= 0xF0 && u8Lead <= 0xF7)
        return 4;
    return 0;
}

// Trims blanks at both ends, refuses forbidden names and cuts to MAX_NAME_CHARS characters. An
// empty result means that the name is not usable; the callers then take the default or answer with
// an error. "  Train " gives "Train", while "-Train" and "a,b" give an empty string.
std::string processMarkerName(const std::string& strName)
{
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(strName.begin(), strName.end(), isBlank);
    // base() turns the reverse iterator into the position just behind the last character that is
    // not blank. For an empty or all-blank name the two positions meet or cross, which the next
    // check catches before a string is built from them.
    const auto last = std::find_if_not(strName.rbegin(), strName.rend(), isBlank).base();
    if (first >= last)
        return {};
    std::string str(first, last);
    // Reading str[0] is allowed because the check above has ruled out an empty string.
    if (str[0] == '-' || str.find_first_of(",<>") != std::string::npos)
        return {};
    // Whole characters only: the walk stops at an invalid lead byte or a
    // character that would run past the end.
    std::size_t u32Pos = 0;
    for (uint32_t n = 0; n < MAX_NAME_CHARS && u32Pos < str.size(); ++n)
    {
        const unsigned u32Size = getUtf8CharSize(static_cast<unsigned char>(str[u32Pos]));
        if (u32Size == 0 || u32Pos + u32Size > str.size())
            break;
        u32Pos += u32Size;
    }
    // Cuts at a character boundary, so a multi-byte character is never split. If the very first
    // byte is no valid lead byte, the position is still 0 and the name comes out empty.
    str.resize(u32Pos);
    return str;
}
}  // namespace MarkerHandlerUtils

// Sums up the stored button flags as 0 or 1, so it must be called after the flags have been
// stored.
void updateButtonMarkerActiveStatusToDsp()
{
    CoreOutbox.sendToDsp(CParams::SLM_MARKER_BUTTON_IS_ANY_ACTIVE,
                         MarkerHandlerUtils::areAllButtonMarkersDisabled() ? 0u : 1u);
}

void CRunningMarkerManager::sendToDsp() const
{
    CoreOutbox.sendToDsp(CParams::SLM_MARKER_REC_DATA, m_runningMarkers);
}

// The run status is told only when no marker is left running. With bits 0b101 set, clearing 0b001
// leaves 0b100 and the event goes on; clearing 0b100 then gives 0 and ends it.
void CRunningMarkerManager::clearBits(uint32_t u32Bits)
{
    m_runningMarkers &= ~u32Bits;
    if (m_runningMarkers == 0)
        RunStatusManager.toggleRunStatusForEvent(false);
}

// Splits milliseconds into a display record; the part below a second is dropped. 5,025,000 ms are
// 5025 s, which gives 1 hour, 23 minutes and 45 seconds.
CTimer::SData markerTimerRecord(uint32_t u32Ms, bool bDefined)
{
    const uint32_t u32Seconds = u32Ms / 1000;
    CTimer::SData rec{};
    // 32 bits of milliseconds reach up to 1193 hours, but the field holds one byte. Without the
    // limit, 256 hours would show as 0.
    rec.Hours = static_cast<uint8_t>(std::min<uint32_t>(u32Seconds / 3600, 255));
    rec.Minutes = static_cast<uint8_t>((u32Seconds / 60) % 60);
    rec.Seconds = static_cast<uint8_t>(u32Seconds % 60);
    rec.Defined = bDefined ? 1 : 0;
    return rec;
}

// The offset counts as defined as long as it is not longer than the interval; equal values are
// still defined. With an interval of 900,000 ms, an offset of 1,800,000 ms is not.
bool isPeriodicOffsetDefined()
{
    return ParamData.getValue(CParams::SLM_MARKER_PERIODIC_INTERVAL) >=
           ParamData.getValue(CParams::SLM_MARKER_PERIODIC_OFFSET);
}

// ---------------------------------------------------------------------------
// Names

bool CMarkerHandler::registerObjectToDispatcher()
{
    return registerMyParams(kaeNames);
}

void CMarkerHandler::handleUiParam(CStdMsg& msg)
{
    CString::SData* pText = textOf(msg);
    if (pText == nullptr)
        return;
    // The result is a string of its own, so the message text can be overwritten below.
    const std::string strName = MarkerHandlerUtils::processMarkerName(pText->String);
    // A display gets no error for an unusable name: the default name of this parameter is written
    // into the message, then stored and shown instead.
    if (strName.empty())
        CDefaultValue::get(msg.getParam(), pText, sizeof(*pText));
    else
        setText(*pText, strName);
    storeAndSendToAllUis(msg);
}

// Unlike a display, the remote side gets an error for an unusable name, and the stored name stays
// as it is. A message without a complete text takes the same path, so pText is not null once the
// check is passed.
void CMarkerHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    CString::SData* pText = textOf(msg);
    const std::string strName = pText != nullptr ? MarkerHandlerUtils::processMarkerName(pText->String) : std::string();
    if (strName.empty())
    {
        msg.freePayload();
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::NAME_CONTAINS_FORBIDDEN_CHARACTERS);
        return;
    }
    setText(*pText, strName);
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

void CMarkerHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    if (h.dataptr() == nullptr)
        return;  // no buffer: this request goes unanswered
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    // Cleared first, so that bytes which ParamData does not fill go out as zeros and not as old
    // heap content.
    std::memset(pText, 0, sizeof(*pText));
    ParamData.get(eId, pText, sizeof(*pText));
    pText->String[sizeof(pText->String) - 1] = '\0';
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

// ---------------------------------------------------------------------------
// Active flags, source, mode, keys as one, settings screen

bool CMarkerActiveHandler::registerObjectToDispatcher()
{
    return registerMyParams(kaeMarkersActive);
}

void CMarkerActiveHandler::handleUiParam(CStdMsg& msg)
{
    // Stored first, because both the availability and the summary flag for the signal processing
    // are worked out from ParamData.
    storeMsgValue(msg);
    MarkerHandlerUtils::updateMarkerAvailability();
    CStdMsg toDsp;
    // Copied before the client is changed, so the message for the signal processing keeps the
    // original client. If the copy fails, the displays and the summary flag are still served and
    // only this one message is left out.
    const bool bCopied = toDsp.copy(msg);
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToAllUis(msg);
    updateButtonMarkerActiveStatusToDsp();
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

void CMarkerActiveHandler::initGlobalState()
{
    MarkerHandlerUtils::updateMarkerAvailability();
}

void CMarkerSourceHandler::handleUiParam(CStdMsg& msg)
{
    storeAndSendToAllUis(msg);
    // Sends the eight active flags again without changing them; a stored value other than 1 goes
    // out as 0.
    for (const CParams::Enum eId : kaeMarkersActive)
        CoreOutbox.sendToAllUis(eId, ParamData.getValue(eId) == 1 ? 1u : 0u);
    MarkerHandlerUtils::updateMarkerAvailability();
}

// With 1, button 1 stands for the first four keys: buttons 2 to 4 go off and button 1 goes on.
// With any other value, buttons 1 to 4 all go on, whatever they were before. Buttons 5 and 6 are
// left alone.
void CMarkerKeyTreatAllAsOneHandler::handleUiParam(CStdMsg& msg)
{
    const uint32_t u32Value = msg.getUInt();
    storeMsgValue(msg);
    if (u32Value == 1)
    {
        for (unsigned b = 1; b < 4; ++b)
            storeAndShow(kaeButtonActive[b], 0);
        storeAndShow(kaeButtonActive[0], 1);
    }
    else
    {
        for (unsigned b = 0; b < 4; ++b)
            storeAndShow(kaeButtonActive[b], 1);
    }
    CoreOutbox.sendToAllUis(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, u32Value);
}

// Passes the state on without storing it.
void CMarkerSettingsScreenOpenHandler::handleUiParam(CStdMsg& msg)
{
    CoreOutbox.sendToDsp(msg.getParam(), msg.getUInt());
    CoreOutbox.sendToAllUis(msg.getParam(), msg.getUInt());
}

// ---------------------------------------------------------------------------
// Level trigger

template <CParams::Enum... eIds>
void TMarkerLvlTrigHandler<eIds...>::storeSendToDspAndUis(CStdMsg& msg)
{
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeMsgValue(msg);
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

void CMarkerLvlTrigSignalHandler::handleUiParam(CStdMsg& msg)
{
    // A type outside the table, or one that is not measured in level units, is replaced by
    // OFF_STD, so the display sees the trigger signal switched off. The remote path below refuses
    // such a type with NOT_SUPPORTED instead.
    if (!isLevelOfTheMeter(msg.getUInt()))
        msg.setUInt(CSlmLevelType::OFF_STD);
    storeSendToDspAndUis(msg);
}

void CMarkerLvlTrigSignalHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (!isLevelOfTheMeter(msg.getUInt()))
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::NOT_SUPPORTED);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

template <CParams::Enum eId, uint32_t u32MinBits, uint32_t u32MaxBits>
void TMarkerLvlTrigFloatHandler<eId, u32MinBits, u32MaxBits>::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // The limits come in as the bit patterns of floats; 0x42C80000, for example, stands for 100.0.
    constexpr float f32Min = std::bit_cast<float>(u32MinBits);
    constexpr float f32Max = std::bit_cast<float>(u32MaxBits);
    // The rounded value serves only the range check; the message goes on with the value it came
    // with.
    const float f32 = roundedToTenth(msg.getFloat());
    // NaN fails both comparisons: out of range.
    if (!(f32 >= f32Min && f32 <= f32Max))
    {
        this->sendAsciiRemoteConfigSetResponse(eId, CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

// One remote id serves two thresholds. Which of them is set depends on the evaluation mode: in
// LEVEL_DIFFERENCE the value goes to the difference threshold, otherwise to the parameter of the
// id itself.
void CMarkerLvlTrigThresholdHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    const float f32 = roundedToTenth(msg.getFloat());
    if (!(f32 >= -200.0f && f32 <= 200.0f))
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    if (shadowU32(CParams::SLM_MARKER_LVL_TRIG_EVALUATION) != CMarkerLevelEvaluation::LEVEL_DIFFERENCE)
    {
        CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
        return;
    }
    // The set belongs to the difference threshold; the answer to this id.
    const CParams::Enum eId = msg.getParam();
    // This path does not go through the base handler, so the error check and the answer are done
    // here. Nothing is set unless the check gives OK.
    const CRemoteResponseError::Enum eCode = getAsciiRemoteConfigError(eId);
    if (eCode == CRemoteResponseError::OK)
    {
        // getUInt() hands over the bits of the float unchanged; only the id differs from the
        // message received.
        CStdMsg diff(CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, static_cast<EThreadXID>(msg.source()), msg.getUInt());
        handleShadowParam(diff);
    }
    sendAsciiRemoteConfigSetResponse(eId, eCode);
}

// Counterpart of the set: in LEVEL_DIFFERENCE mode the difference threshold is read, but the
// answer carries the id that was asked for. With a threshold of 80.0 and a difference of 10.0 the
// answer is then 10.0. The mode is taken from ParamData here, from the shadow values in the set.
void CMarkerLvlTrigThresholdHandler::handleAsciiRemoteConfigRequest(CParams::Enum eId)
{
    const bool bDiff = ParamData.getValue(CParams::SLM_MARKER_LVL_TRIG_EVALUATION) ==
                       CMarkerLevelEvaluation::LEVEL_DIFFERENCE;
    const uint32_t u32Value =
        ParamData.getValue(bDiff ? CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE : eId);
    CStdMsg msg = CCoreOutbox::makeMsg(eId, u32Value, CLIENT_ALL);
    CoreOutbox.sendToAsciiRemoteConfig(msg);
}

// ---------------------------------------------------------------------------
// Durations

template <class TSet, CParams::Enum eValue, CParams::Enum eChoice, CParams::Enum eDisplay>
void CUiEnumHandler<TSet, eValue, eChoice, eDisplay>::handleUiParam(CStdMsg& msg)
{
    if (msg.getParam() != eChoice)
    {
        writeNotImplementedError(msg.getParam(), "handleUiParam");
        return;
    }
    const uint32_t u32Choice = msg.getUInt();
    // The choice is an index into the table of milliseconds. If the change is forbidden or the
    // index is too large, nothing is stored.
    if (!isParamChangeForbidden(msg) && u32Choice < TSet::ENUM_N)
        storeU32(eValue, TSet::m_u32ValueMsTable[u32Choice]);
    // Read back instead of taken from the table, so after a refused choice the displays and the
    // signal processing get the value that still holds.
    const uint32_t u32Ms = ParamData.getValue(eValue);
    CoreOutbox.sendToDsp(eValue, u32Ms);
    // A new interval can make the offset defined or undefined, so the offset record goes out along
    // with it.
    if constexpr (eValue == CParams::SLM_MARKER_PERIODIC_INTERVAL)
        sendOffsetRecord(CLIENT_ALL);
    sendRecord(eDisplay, markerTimerRecord(u32Ms, true), CLIENT_ALL);
}

template <class TSet, CParams::Enum eValue, CParams::Enum eChoice, CParams::Enum eDisplay>
void CUiEnumHandler<TSet, eValue, eChoice, eDisplay>::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint32_t u32Ms = ParamData.getValue(eValue);
    if (eId == eChoice)
    {
        // Searches the table backwards from milliseconds to index; the first match wins. A stored
        // duration that is not in the table is reported as index 0. In a table of 1000, 5000 and
        // 10,000 ms, for example, 5000 gives 1 and 7000 gives 0.
        uint32_t u32Index = 0;
        for (uint32_t i = 0; i < TSet::ENUM_N; ++i)
        {
            if (TSet::m_u32ValueMsTable[i] == u32Ms)
            {
                u32Index = i;
                break;
            }
        }
        CoreOutbox.sendToUi(eId, u32Index, u32Client);
        return;
    }
    // A display value goes to every display.
    if constexpr (eValue == CParams::SLM_MARKER_PERIODIC_INTERVAL)
        sendOffsetRecord(CLIENT_ALL);
    sendRecord(eDisplay, markerTimerRecord(u32Ms, true), CLIENT_ALL);
}

template <CParams::Enum eValue, class T, T min, T max>
void CAsciiRemoteConfigHandler<eValue, T, min, max>::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // The cast decides how the bits are compared: as an int32_t, 0xFFFFFFFF is -1 and not a very
    // large number. Both limits belong to the allowed range.
    const T value = static_cast<T>(msg.getUInt());
    if (value < min || value > max)
    {
        sendAsciiRemoteConfigSetResponse(eValue, CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

// Takes milliseconds directly, without the table of choices and the time record used by
// CUiEnumHandler.
void CMarkerAudioMinDurationHandler::handleUiParam(CStdMsg& msg)
{
    const uint32_t u32Ms = msg.getUInt();
    storeU32(CParams::SLM_MARKER_AUDIO_MIN_DURATION, u32Ms);
    CoreOutbox.sendToDsp(CParams::SLM_MARKER_AUDIO_MIN_DURATION, u32Ms);
    CoreOutbox.sendToAllUis(CParams::SLM_MARKER_AUDIO_MIN_DURATION, u32Ms);
}

void CMarkerPeriodicOffsetUiValHandler::handleUiParam(CStdMsg& msg)
{
    const auto rec = std::bit_cast<CTimer::SData>(msg.getUInt());
    // The Defined field of the received record is not looked at; it is worked out again for the
    // record sent back. Even 255 hours give 918,000,000 ms, which fits into 32 bits.
    const uint32_t u32Ms = rec.Hours * 3600000u + rec.Minutes * 60000u + rec.Seconds * 1000u;
    storeU32(CParams::SLM_MARKER_PERIODIC_OFFSET, u32Ms);
    CoreOutbox.sendToDsp(CParams::SLM_MARKER_PERIODIC_OFFSET, u32Ms);
    sendOffsetRecord(CLIENT_ALL);
}

// The answer goes to every display, not just to the one that asked.
void CMarkerPeriodicOffsetUiValHandler::handleUiRequest(CParams::Enum, uint32_t)
{
    sendOffsetRecord(CLIENT_ALL);
}

// ---------------------------------------------------------------------------
// Legacy event settings

void CPreRecTimeHandler::handleLegacyLoad(CParams::Enum eId)
{
    // The old parameter has its value in ParamData by now; it is copied to the marker parameter
    // that takes its place, without sending anything.
    storeU32(CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, ParamData.getValue(eId));
}

void CMarkerMaxDurationHandler::handleLegacyLoad(CParams::Enum eId)
{
    storeU32(CParams::SLM_MARKER_BUTTON_MAX_DURATION, ParamData.getValue(eId));
}

void CMarkerMinDurationHandler::handleLegacyLoad(CParams::Enum eId)
{
    storeU32(CParams::SLM_MARKER_AUDIO_MIN_DURATION, ParamData.getValue(eId));
}

void CMarkerStopTriggerHandler::handleLegacyLoad(CParams::Enum eId)
{
    // Any value other than 0 becomes HOLD, and 0 becomes TOGGLE.
    storeU32(CParams::SLM_MARKER_BUTTON_MODE,
             ParamData.getValue(eId) != 0 ? CSlmMarkerButtonMode::HOLD : CSlmMarkerButtonMode::TOGGLE);
}

void CMarkerStartTriggerHandler::handleLegacyLoad(CParams::Enum eId)
{
    // An external key becomes the keypad with buttons 1 to 4 on and 5 and 6 off; the periodic and
    // level flags keep their values. Any other start trigger switches all eight markers off and
    // leaves the button source as it is.
    if (ParamData.getValue(eId) == CLegacyEvtStartTrigger::EXTERNAL_KEY)
    {
        for (unsigned b = 0; b < 6; ++b)
            storeAndShow(kaeButtonActive[b], b < 4 ? 1u : 0u);
        storeU32(CParams::SLM_MARKER_BUTTON_SOURCE, CSlmMarkerButtonSource::KEYPAD);
        return;
    }
    for (const CParams::Enum eActive : kaeMarkersActive)
        storeAndShow(eActive, 0);
}

// ---------------------------------------------------------------------------
// Reports of the signal processing

void CMarkerTrigReceivedHandler::handleDspParam(CStdMsg& msg)
{
    if (!isLoggedMeasurementRunning())
        return;
    // 1 reports a start, any other value an end. Each start report raises the counter, even if the
    // marker's bit is already set.
    if (msg.getUInt() == 1)
    {
        m_bRunning = true;
        RunningMarkerManager.m_runningMarkers |= m_u32Bit;
        RunStatusManager.toggleRunStatusForEvent(true);
        storeAndShow(m_eCounter, ParamData.getValue(m_eCounter) + 1);
        storeAndShow(m_eStatus, 1);
    }
    else
    {
        m_bRunning = false;
        // Ends the event in the run status only if no other marker is still running.
        RunningMarkerManager.clearBits(m_u32Bit);
        storeAndShow(m_eStatus, 0);
    }
    // Sent after either change, so the signal processing gets the complete mask of running markers
    // and not just the bit that changed.
    RunningMarkerManager.sendToDsp();
}

// Passes the acknowledgement on to the recording side unchanged; nothing is stored.
void CAudioRecWrittenAckHandler::handleDspParam(CStdMsg& msg)
{
    CoreOutbox.sendToRecording(msg);
}

}  // namespace Qor_Engine
