/*
 * Takes the sound-insulation settings and view switches that a display sends, keeps them in
 * ParamData and passes them on to the other displays, the signal processing and the
 * post-processing. A changed value enters through handleUiParam() and a read through
 * handleUiRequest(); where another thread owns the answer, it comes back through handleDspParam()
 * or handlePostProcParam(). Reverberation mode, trigger level and duration are translated for the
 * threads underneath only while sound insulation is the active function. Apart from the
 * live-values flag the handlers declare no member of their own, so the stored parameters are the
 * state they share.
 */
#include "Core/SI/SiSettings.h"

#include "Core/SI/SiPartition.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/SlmSettings/SpectrumSettings.h"
#include "Payloads/LevelSpectrum.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <algorithm>
#include <bit>

namespace Qor_Engine
{
// The top-menu unit, built in this order and destroyed in the reverse one.
CTopMenuSelectHandler TopMenuSelectHandlerObj;
CSiReceivingRoomVolumeHandler SiReceivingRoomVolumeHandler;
CSiSendingRoomVolumeHandler SiSendingRoomVolumeHandler;
CSiPartitionAreaSizeHandler SiPartitionAreaSizeHandler;
CSiAngleOfIncidenceHandler SiAngleOfIncidenceHandler;
CSpeakerPositionsHandler SpeakerPositionsHandler;
CSiRtModeHandler SiRtModeHandler;
CRtMinTriggerLevelHandler RtMinTriggerLevelHandler;
CSiZoomHandler SiZoomHandler;
CSiZoomPanXHandler SiZoomPanXHandler;
CMeasDurationHandler MeasDurationHandler;
CPartitionBtnPressedHandler PartitionBtnPressedHandlerObj;
CPartitionFinishHandler PartitionFinishHandler;
CPartitionStartResponseHandler PartitionStartResponseHandler;
CVisibleScreenHandler VisibleScreenHandler;
CPartitionParamsHandler PartitionParamsHandler;
CAdjBand8dBCheckHandler AdjBand8dBCheckHandler;
CSiYScaleHandler SiYScaleHandler;
CB2SpectrumResultsHandler B2SpectrumResultsHandler;
CSiToggleLiveValuesVisibilityHandler SiToggleLiveValuesVisibilityHandlerObj;
CSiSendB2MeasInL2Handler SiSendB2MeasInL2Handler;
CSlmEnableDisablePosValuesHandler SlmEnableDisablePosValuesHandler;
CRT60EnableDisablePosValuesHandler RT60EnableDisablePosValuesHandler;

namespace
{
// A value as it was measured: OK, no unit prefix, no violation.
constexpr uint32_t kDefaultAttribute = 0x04010000;

bool siActive()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

void store(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

// Forbidden only while a sound-insulation measurement runs.
bool isForbiddenWhileSiRuns()
{
    return siActive() && RunStatusManager.isMeasurementRunning();
}

// A read request passed to the thread that answers the display itself.
CStdMsg requestFor(CParams::Enum eId, uint32_t u32Client)
{
    // The wanted parameter's id travels as the value; the client says which display the answer is
    // for.
    return CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}
}  // namespace

// Both limits are allowed values. With the volume limits 10 and 20000, 5 becomes 10, 120.5 stays
// and 25000 becomes 20000.
template <CParams::Enum eInternal, CParams::Enum eUi, const float& f32Lower, const float& f32Upper>
float CSiRoomAndAreaHandlerTemplate<eInternal, eUi, f32Lower, f32Upper>::clamp(float f32Value)
{
    // NaN compares false with both limits: it becomes the lower limit.
    if (!(f32Value >= f32Lower))
        return f32Lower;
    return std::min(f32Value, f32Upper);
}

// The display's parameter and the internal one are kept in step: the clamped value goes back to
// the displays under eUi, and into the memory and to the post-processing under eInternal. A
// display that sent 25000 as a volume is therefore corrected to 20000 by the echo.
template <CParams::Enum eInternal, CParams::Enum eUi, const float& f32Lower, const float& f32Upper>
void CSiRoomAndAreaHandlerTemplate<eInternal, eUi, f32Lower, f32Upper>::handleUiParam(CStdMsg& msg)
{
    const float f32Value = clamp(msg.getFloat());
    // The measured-value attribute word stays as the display sent it.
    const uint64_t u64Value = (msg.getUInt64() & 0xFFFFFFFF00000000ull) | std::bit_cast<uint32_t>(f32Value);
    CStdMsg echo = CCoreOutbox::makeMsg(eUi, u64Value, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToAllUis(echo);
    store(eInternal, std::bit_cast<uint32_t>(f32Value));
    CoreOutbox.sendToPostProc(eInternal, f32Value);
}

// Only the float is stored, so a read gets the default attribute in its high word, whatever
// attribute came with the last change: sent with 0x04010003, read back with 0x04010000.
template <CParams::Enum eInternal, CParams::Enum eUi, const float& f32Lower, const float& f32Upper>
void CSiRoomAndAreaHandlerTemplate<eInternal, eUi, f32Lower, f32Upper>::handleUiRequest(CParams::Enum /*eId*/,
                                                                                      uint32_t u32Client)
{
    const uint64_t u64Value = (static_cast<uint64_t>(kDefaultAttribute) << 32) | ParamData.getValue(eInternal);
    CoreOutbox.sendToUi(eUi, u64Value, u32Client);
}

// The member bodies are visible only in this source file. These explicit instantiations emit them,
// clamp() included, for users that see just the header; a new parameter pair needs its own entry
// here.
template class CSiRoomAndAreaHandlerTemplate<CParams::SI_RECEIVING_ROOM_VOLUME, CParams::SI_RECEIVING_ROOM_VOLUME_UI,
                                             VolumeLowerLimit, VolumeUpperLimit>;
template class CSiRoomAndAreaHandlerTemplate<CParams::SI_SENDING_ROOM_VOLUME, CParams::SI_SENDING_ROOM_VOLUME_UI,
                                             VolumeLowerLimit, VolumeUpperLimit>;
template class CSiRoomAndAreaHandlerTemplate<CParams::SI_PARTITION_AREA_SIZE, CParams::SI_PARTITION_AREA_SIZE_UI,
                                             AreaLowerLimit, AreaUpperLimit>;
template class CSiRoomAndAreaHandlerTemplate<CParams::SI_ANGLE_OF_INCIDENCE, CParams::SI_ANGLE_OF_INCIDENCE_UI,
                                             AngleOfIncidenceLowerLimit, AngleOfIncidenceUpperLimit>;

void CSpeakerPositionsHandler::handleUiParam(CStdMsg& msg)
{
    // Has to come before the store: while the change is forbidden it puts the stored value into
    // the message, and storing first would keep and show the refused one.
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
}

// Stores the mode and, while sound insulation is active, translates it through two tables into the
// result selection and the measurement bar of the reverberation analyser.
void CSiRtModeHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    // Read after the possible replacement, so that the tables follow the mode that really holds.
    // The limit turns an index past the end into the last mode.
    const uint32_t u32Mode = std::min<uint32_t>(msg.getUInt(), CSiRtMode::ENUM_N - 1);
    storeAndSendToAllUis(msg);
    if (!siActive())
        return;
    const CParams::Enum eSelected = CSiRtMode::m_eRt60ResultSelectParamTable[u32Mode];
    // All four switches are sent, the selected one as 1 and the others as 0, so that the previous
    // selection is withdrawn as well.
    for (CParams::Enum eId : {CParams::RT60_RESULT_SELECT_T30, CParams::RT60_RESULT_SELECT_T20,
                              CParams::RT60_RESULT_SELECT_T15, CParams::RT60_RESULT_SELECT_EDT})
        CoreOutbox.sendToPostProcBypassChecks(eId, eId == eSelected ? 1u : 0u);
    const uint32_t u32Bar = CSiRtMode::m_eRt60MeasModeTable[u32Mode];
    // The bar follows the mode while the dash is switched off. Both are stored too, so that a
    // later read agrees with what was sent out.
    for (const auto& [eId, u32Value] : {std::pair{CParams::RT60_T_MEAS_BAR, u32Bar},
                                        std::pair{CParams::RT60_T_MEAS_DASH, uint32_t{CRT60TMeas::OFF}}})
    {
        store(eId, u32Value);
        CoreOutbox.sendToAllUis(eId, u32Value);
        CoreOutbox.sendToPostProcBypassChecks(eId, u32Value);
    }
}

bool CRtMinTriggerLevelHandler::isParamChangeForbidden(CStdMsg& /*msg*/)
{
    return isForbiddenWhileSiRuns();
}

// The level goes on under the analyser's own parameter. With 40 stored and 55 sent during a
// running measurement, the displays and the analyser all get 40.
void CRtMinTriggerLevelHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    if (!siActive())
        return;
    // Also a replaced level: the analyser keeps the stored one.
    CStdMsg level = CCoreOutbox::makeMsg(CParams::RT60_MINIMUM_TRIGGER_LEVEL, msg.getUInt64(), CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDspBypassChecks(level);
}

bool CMeasDurationHandler::isParamChangeForbidden(CStdMsg& /*msg*/)
{
    return isForbiddenWhileSiRuns();
}

// The display sends an index, the level meter wants milliseconds: SEC_30 becomes 30000 in
// SLM_TIMER_SET. A replaced index is translated as well, which sends the stored duration again.
void CMeasDurationHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    if (!siActive())
        return;
    const uint32_t u32Duration = std::min<uint32_t>(msg.getUInt(), CSiMeasDuration::ENUM_N - 1);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_TIMER_SET, CSiMeasDuration::m_u32MilliSecondsTable[u32Duration]);
}

// The room and area parameters listed here are the internal ones; their display counterparts
// belong to the clamping handlers.
bool CSiZoomHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SI_SPECTRUM_ZOOM_Y_START,     CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION, CParams::SI_RT_LEVEL_ZOOM_Y_START,
        CParams::SI_RT_LEVEL_ZOOM_Y_RESOLUTION, CParams::SI_SPECTRUM_ZOOM_X_START_IDX, CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX,
        CParams::SI_OCTAVE_RESOLUTION,          CParams::SI_RECEIVING_ROOM_VOLUME,     CParams::SI_SENDING_ROOM_VOLUME,
        CParams::SI_PARTITION_AREA_SIZE,        CParams::SI_ANGLE_OF_INCIDENCE,
    };
    return registerMyParams(kaeIds);
}

// Packs the stored pair into one value, stop index in the high word and start index in the low
// word, so 3 to 20 becomes 0x0000001400000003. It goes to the post-processing, not straight to the
// display that asked.
void CSiZoomPanXHandler::handleUiRequest(CParams::Enum /*eId*/, uint32_t u32Client)
{
    const uint64_t u64Value = (static_cast<uint64_t>(ParamData.getValue(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX)) << 32) |
                              ParamData.getValue(CParams::SI_SPECTRUM_ZOOM_X_START_IDX);
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SI_SPECTRUM_ZOOM_PAN_X, u64Value, u32Client);
    CoreOutbox.sendToPostProc(msg);
}

// Unpacks the same layout: start from the low word, stop from the high word. Both are stored
// before the display gets the message.
void CSiZoomPanXHandler::handlePostProcParam(CStdMsg& msg)
{
    const uint64_t u64Value = msg.getUInt64();
    store(CParams::SI_SPECTRUM_ZOOM_X_START_IDX, static_cast<uint32_t>(u64Value));
    store(CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, static_cast<uint32_t>(u64Value >> 32));
    CoreOutbox.sendToUi(msg);
}

// The partition type selects which parameter holds the start of the result graph. A stored type
// outside the set uses the first table entry instead of reading past the end.
CParams::Enum CSiYScaleHandler::startParam()
{
    const uint32_t u32Type = ParamData.getValue(CParams::SI_PARTITION_TYPE);
    return CSiPartitionType::m_eResultGraphYStartParamTable[u32Type < CSiPartitionType::ENUM_N ? u32Type : 0];
}

void CSiYScaleHandler::handleUiParam(CStdMsg& msg)
{
    store(startParam(), msg.getUInt());
    CoreOutbox.sendToAllUis(msg);
}

// The start is looked up by the type stored now, so after a change of type the same read answers
// with another parameter's value.
void CSiYScaleHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint64_t u64Value = (uint64_t{2} << 32) | ParamData.getValue(startParam());
    CoreOutbox.sendToUi(eId, u64Value, u32Client);
}

bool CVisibleScreenHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SI_RATING_VISIBLE, CParams::SI_SPECTRUM_VISIBLE};
    return registerMyParams(kaeIds);
}

// Neither stored nor echoed here: the value only tells the two computing threads what is on view.
// Each gets a message of its own, built from the low word.
void CVisibleScreenHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg toDsp = CCoreOutbox::makeMsg(msg.getParam(), msg.getUInt(), CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDspBypassChecks(toDsp);
    CStdMsg toPostProc = CCoreOutbox::makeMsg(msg.getParam(), msg.getUInt(), CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToPostProcBypassChecks(toPostProc);
}

void CB2SpectrumResultsHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (!isParamValidForDsp(eId))
        return;
    CStdMsg msg = requestFor(eId, u32Client);
    CoreOutbox.sendToDspBypassChecks(msg);
}

void CSiToggleLiveValuesVisibilityHandler::handleUiParam(CStdMsg& msg)
{
    // Only 1 means shown; every other value hides.
    m_bVisible = msg.getUInt() == 1;
    apply();
    CoreOutbox.sendToAllUis(msg);
}

void CSiToggleLiveValuesVisibilityHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, m_bVisible ? 1u : 0u, u32Client);
}

// Does what a display's toggle does, but without sending the toggle parameter to the displays.
void CSiToggleLiveValuesVisibilityHandler::updateSpectrumDashSignal(bool bVisible)
{
    m_bVisible = bVisible;
    apply();
}

// Sets the dash trace from the flag. Shown, the signal processing is switched to the live level.
// Hidden, it returns to the maximum for a rubber ball and to the equivalent level otherwise.
void CSiToggleLiveValuesVisibilityHandler::apply()
{
    using Sel = CSlmSpectrumSignalSelect;
    if (m_bVisible)
    {
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, static_cast<uint32_t>(Sel::LIVE));
        CoreOutbox.sendToAllUis(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH, 0u);
        CSpectrumSignalManager::sendVisualize(CSpectrumSignalManager::DASH, CCoreOutbox::CLIENT_ALL);
        return;
    }
    CSpectrumSignalManager::sendSignalUi(CSpectrumSignalManager::DASH, CCoreOutbox::CLIENT_ALL);
    uint32_t u32Dash = 0;
    // Outside sound insulation the level meter's own selection applies again, so it is asked from
    // that selection's handler.
    if (siActive())
        u32Dash = SiAverageManagerObj.isRubberBall() ? Sel::MAX : Sel::EQ;
    else
        u32Dash = SpectrumSignalSelectDashHandler.getValue(CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, u32Dash);
}

// Outside a series the switch is dropped without an answer. Inside one it is not echoed here; the
// displays are updated by what the signal processing sends to handleDspParam().
void CSlmEnableDisablePosValuesHandler::handleUiParam(CStdMsg& msg)
{
    if (!GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        return;
    CoreOutbox.sendToDspBypassChecks(msg);
}

void CSlmEnableDisablePosValuesHandler::handleDspParam(CStdMsg& msg)
{
    CoreOutbox.sendToUi(msg);
}

void CSlmEnableDisablePosValuesHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = requestFor(eId, u32Client);
    CoreOutbox.sendToDspBypassChecks(msg);
}

// Needs both an active series and reverberation time as the mapped function; otherwise the message
// ends here. The display is updated by the post-processing's message, not by an echo.
void CRT60EnableDisablePosValuesHandler::handleUiParam(CStdMsg& msg)
{
    if (!GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE) ||
        !isMappedMeasFunctionActive(CMeasFunction::REVERBERATION_TIME))
        return;
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

void CRT60EnableDisablePosValuesHandler::handlePostProcParam(CStdMsg& msg)
{
    CoreOutbox.sendToUi(msg);
}

void CRT60EnableDisablePosValuesHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = requestFor(eId, u32Client);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}
}  // namespace Qor_Engine
