/*
 * Routes the reverberation-time parameters between the displays, the signal processing and the
 * post-processing, with ParamData as the shared store that the handlers read and write. A message
 * enters through a handler's display, post-processing or signal-processing method, is adjusted if
 * a rule demands it, then stored and passed on. While sound insulation is active, several answers
 * are computed from its own parameters instead of the stored reverberation ones. The longest logic
 * keeps the bar and dash curves on results that are still selected; it runs when
 * updateDashAndBarSelection is called, not on each change of a selection.
 */
#include "Core/Rt60/Rt60CoreHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/SiVisibleSeriesPosition.h"
#include "Core/ParamMemory/ParamData.h"
#include "DefaultValue.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <algorithm>
#include <bit>

namespace Qor_Engine
{
// Built in this order, destroyed in the reverse one.
CRT60CommandsHandler RT60CommandsHandler;
CRT60VisibleHandler RT60VisibleHandler;
CLevelDiffHandler Rt60LevelDiffHandler;
CRt60PostProcCmdHandler Rt60PostProcCmdHandler;
CRt60CycleHandler Rt60CycleHandler;
CRt60VisiblePosHandler Rt60VisiblePosHandler;
CRt60NumOfPositionHandler Rt60NumOfPositionHandler;
CRt60BarSelectorHandler Rt60BarSelectorHandler;
CRt60DashSelectorHandler Rt60DashSelectorHandler;
CRt60ZoomPanYHandler Rt60ZoomPanYHandler;
CRt60ZoomPanXHandler Rt60ZoomPanXHandler;
// While sound insulation is active the reverberation views follow the
// sound-insulation ones.
CInternalSiMapHandler Rt60LevelZoomYStartHandler(CParams::RT60_LEVEL_ZOOM_Y_START, CParams::SI_RT_LEVEL_ZOOM_Y_START);
// Rt60ZoomPanYHandler also stores the start and resolution parameters of these two handlers,
// unpacked from one 64-bit message.
CInternalSiMapHandler Rt60LevelZoomYResolutionHandler(CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION,
                                                      CParams::SI_RT_LEVEL_ZOOM_Y_RESOLUTION);
// Rt60ZoomPanXHandler stores both reverberation indices when the signal processing reports them,
// and reads the sound-insulation pair instead when that function is active.
CInternalSiMapHandler Rt60ZoomXStartIdxHandler(CParams::RT60_ZOOM_X_START_IDX, CParams::SI_SPECTRUM_ZOOM_X_START_IDX);
CInternalSiMapHandler Rt60ZoomXStopIdxHandler(CParams::RT60_ZOOM_X_STOP_IDX, CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX);
CRt60ResultTableHandler Rt60ResultTableHandler;
CRt60OctaveResolutionHandler Rt60OctaveResolutionHandler;
CRt60TriggerLevelHandler Rt60TriggerLevelHandler;
CSoundInsulationActiveHandler SoundInsulationActiveHandler;
CLevelMarkerDescrHandler LevelMarkerDescrHandler;

namespace
{
bool soundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

// Not the opposite of soundInsulation(): both can hold at once, when the reverberation part of a
// sound insulation is measured.
bool rt60Mapped()
{
    return isMappedMeasFunctionActive(CMeasFunction::REVERBERATION_TIME);
}

// Looks at the stored value, not at a handler's getValue, so the fixed answers given during sound
// insulation do not count here.
bool isOn(CParams::Enum eId)
{
    return ParamData.getValue(eId) == COffOn::ON;
}

// The sound insulation's reverberation mode (T20, T30), within its table.
CSiRtMode::Enum siRtMode()
{
    const uint32_t u32Mode = ParamData.getValue(CParams::SI_RT_MODE);
    return u32Mode < CSiRtMode::ENUM_N ? static_cast<CSiRtMode::Enum>(u32Mode) : CSiRtMode::DEFAULT;
}

// An index beyond the table is clamped to its last entry, so a bad stored or received value still
// gives a valid resolution.
CTwelfthSpectrumOctRes::Enum mappedResolution(uint32_t u32Resolution)
{
    const uint32_t u32Index = std::min<uint32_t>(u32Resolution, CRt60SpectrumOctRes::ENUM_N - 1);
    return CRt60SpectrumOctRes::m_eTwelfthOctMapTable[u32Index];
}

// A copy of a value message for a second receiver.
CStdMsg copyOf(const CStdMsg& msg)
{
    CStdMsg copy;
    copy.copy(msg);
    return copy;
}

// The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined. Low
// 5 and high 2 give 0x0000000200000005.
uint64_t twoWords(uint32_t u32Low, uint32_t u32High)
{
    return (static_cast<uint64_t>(u32High) << 32) | u32Low;
}
}  // namespace

// ---------------------------------------------------------------------------
// Shapes

template <CParams::Enum... eIds>
void TRt60UiToDspWhenMapped<eIds...>::handleUiParam(CStdMsg& msg)
{
    // In any other function the set is dropped here: nothing is stored and the display gets no
    // reply.
    if (rt60Mapped())
        CoreOutbox.sendToDspBypassChecks(msg);
}

// The bodies of these shapes stand in this source file and are instantiated by the handler objects
// defined above. A shape used with new parameters from another source file would compile but not
// link.
template <CParams::Enum... eIds>
void TRt60UiToPostProcWhenMapped<eIds...>::handleUiParam(CStdMsg& msg)
{
    if (rt60Mapped())
        CoreOutbox.sendToPostProcBypassChecks(msg);
}

template <CParams::Enum... eIds>
void TRt60UiToPostProcAndDsp<eIds...>::handleUiParam(CStdMsg& msg)
{
    CStdMsg toPostProc = copyOf(msg);
    CoreOutbox.sendToPostProcBypassChecks(toPostProc);
    CoreOutbox.sendToDspBypassChecks(msg);
}

// The wanted parameter travels as the value of a PARAM_REQUEST message, and the client number goes
// along to name the display that asked.
template <CParams::Enum... eIds>
void TRt60RequestFromPostProc<eIds...>::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

template <CParams::Enum eId>
void TRt60CurveSelector<eId>::handleUiParam(CStdMsg& msg)
{
    // Copied before the original is handed over for storing, so the post-processing gets the value
    // as the display sent it.
    CStdMsg toPostProc = copyOf(msg);
    this->storeAndSendToAllUis(msg);
    CoreOutbox.sendToPostProc(toPostProc);
}

template <CParams::Enum eId>
void TRt60CurveSelector<eId>::handleUiRequest(CParams::Enum eRequested, uint32_t u32Client)
{
    // getValue is virtual, so the bar and dash handlers put in their sound-insulation answer here.
    CoreOutbox.sendToUi(eRequested, this->getValue(eRequested), u32Client);
}

// ---------------------------------------------------------------------------
// The curves

uint32_t CRt60DashSelectorHandler::getValue(CParams::Enum eId)
{
    // The stored choice is left alone, so it answers again as soon as sound insulation ends.
    return soundInsulation() ? static_cast<uint32_t>(CRT60TMeas::OFF) : ParamData.getValue(eId);
}

uint32_t CRt60BarSelectorHandler::getValue(CParams::Enum eId)
{
    return soundInsulation() ? static_cast<uint32_t>(CSiRtMode::m_eRt60MeasModeTable[siRtMode()])
                             : ParamData.getValue(eId);
}

// ---------------------------------------------------------------------------
// CLevelDiffHandler

bool CLevelDiffHandler::registerObjectToDispatcher()
{
    for (std::size_t i = 0; i < m_ParamTable.size(); ++i)
        m_au32LastSent[i] = ParamData.getValue(m_ParamTable[i]);
    return registerMyParams(m_ParamTable.data(), static_cast<uint32_t>(m_ParamTable.size()));
}

void CLevelDiffHandler::handleUiParam(CStdMsg& msg)
{
    // Has to come first: the selection rule below must judge the value that will really be stored.
    overwriteWithCurrentValueIfRunning(msg);
    // Only switching off a result that is on can leave none selected; a
    // refused set that put back an "off" must not switch it on instead.
    if (isOn(msg.getParam()))
        msg.setUInt(keepOneResultSelected(msg.getUInt()));
    storeAndSendToAllUis(msg);
}

void CLevelDiffHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

uint32_t CLevelDiffHandler::getValue(CParams::Enum eId)
{
    // During sound insulation the answer is on just for the parameter its reverberation mode maps
    // to; the stored selections are neither read nor changed.
    if (soundInsulation())
        return eId == CSiRtMode::m_eRt60ResultSelectParamTable[siRtMode()] ? COffOn::ON : COffOn::OFF;
    return ParamData.getValue(eId);
}

// A parameter outside the table also gives 0, the index of RT60_RESULT_SELECT_T30.
uint32_t CLevelDiffHandler::getParamTableIndex(CParams::Enum eId)
{
    const auto it = std::find(m_ParamTable.begin(), m_ParamTable.end(), eId);
    return it != m_ParamTable.end() ? static_cast<uint32_t>(it - m_ParamTable.begin()) : 0;
}

uint32_t CLevelDiffHandler::getNumOfSelections()
{
    return static_cast<uint32_t>(std::count_if(m_ParamTable.begin(), m_ParamTable.end(), isOn));
}

uint32_t CLevelDiffHandler::keepOneResultSelected(uint32_t u32Value)
{
    if (u32Value != COffOn::OFF)
        return u32Value;
    // The count still includes the result being switched off, as the new value is not stored yet.
    // With T30 and T20 on, switching off T20 counts 2 and is allowed; with T20 alone it counts 1
    // and the value turns back to on.
    return getNumOfSelections() < 2 ? COffOn::ON : COffOn::OFF;
}

bool CLevelDiffHandler::isSelectionAvailable(CRT60TMeas::Enum eResult)
{
    // Curve values are cast from stored integers, so the range is checked before the table is
    // indexed. An out-of-range curve thus counts as not selected and gets replaced.
    if (eResult == CRT60TMeas::OFF || eResult >= CRT60TMeas::ENUM_N)
        return false;
    return isOn(CRT60TMeas::m_eResultInterestParamTable[eResult]);
}

bool CLevelDiffHandler::isSelectChangeNeeded(CRT60TMeas::Enum eResult)
{
    return eResult != CRT60TMeas::OFF && !isSelectionAvailable(eResult);
}

// With T30 and T15 selected, excluding T30 gives T15. Passing OFF excludes nothing, because
// ValueTable does not contain it.
CRT60TMeas::Enum CLevelDiffHandler::getNewSelection(CRT60TMeas::Enum eExcept)
{
    for (CRT60TMeas::Enum eResult : ValueTable)
        if (eResult != eExcept && isSelectionAvailable(eResult))
            return eResult;
    return CRT60TMeas::OFF;
}

void CLevelDiffHandler::updatePostProc()
{
    for (std::size_t i = 0; i < m_ParamTable.size(); ++i)
    {
        const uint32_t u32Value = ParamData.getValue(m_ParamTable[i]);
        // Compares with the last value sent, so a result switched off and on again between two
        // calls causes no message.
        if (u32Value == m_au32LastSent[i])
            continue;
        CoreOutbox.sendToPostProc(m_ParamTable[i], u32Value);
        m_au32LastSent[i] = u32Value;
    }
}

void CLevelDiffHandler::setCurve(CParams::Enum eId, CRT60TMeas::Enum eValue)
{
    storeAndSendToAllUis(eId, static_cast<uint32_t>(eValue));
    CoreOutbox.sendToPostProc(eId, static_cast<uint32_t>(eValue));
}

void CLevelDiffHandler::updateDashAndBarSelection(bool bForce)
{
    // The post-processing must know the new selections before it is told of curves that rely on
    // them.
    updatePostProc();
    // Taken from the store, not from the curve handlers, whose getValue would give the fixed
    // sound-insulation results.
    const auto eBar = static_cast<CRT60TMeas::Enum>(ParamData.getValue(CParams::RT60_T_MEAS_BAR));
    const auto eDash = static_cast<CRT60TMeas::Enum>(ParamData.getValue(CParams::RT60_T_MEAS_DASH));
    const bool bBarOn = eBar != CRT60TMeas::OFF;
    const bool bDashOn = eDash != CRT60TMeas::OFF;

    CRT60TMeas::Enum eCandidate;
    if (isSelectChangeNeeded(eBar) || bForce)
    {
        // Leaves out the dash's result so that both curves do not show the same one. OFF means
        // that nothing else is selected.
        eCandidate = getNewSelection(eDash);
        // Without a dash the bar takes the best selected result. When forced, a valid bar moves
        // too: bar T20 with T30 and T20 selected becomes T30.
        if (!bDashOn)
        {
            if (eCandidate != CRT60TMeas::OFF)
                setCurve(CParams::RT60_T_MEAS_BAR, eCandidate);
            else if (bBarOn)
            {
                setCurve(CParams::RT60_T_MEAS_BAR, CRT60TMeas::OFF);
                setCurve(CParams::RT60_T_MEAS_DASH, CRT60TMeas::OFF);
            }
            else
                setCurve(CParams::RT60_T_MEAS_BAR, CRT60TMeas::OFF);
            return;
        }
        // The bar moves; so may the dash.
        bForce = true;
    }
    else
    {
        // The bar stays as it is, on a selected result or off. Without a dash there is then
        // nothing to move.
        eCandidate = eBar;
        if (!bDashOn)
            return;
    }

    // No candidate means either that the bar was off and stays so, or that no result besides the
    // dash's is selected.
    const bool bCandidate = eCandidate != CRT60TMeas::OFF;
    if (isSelectChangeNeeded(eDash))
    {
        // Chosen around the bar's new result. Bar T20 and dash EDT, with only T30 and T15 left
        // selected, become bar T30 and dash T15.
        const CRT60TMeas::Enum eNewDash = getNewSelection(eCandidate);
        if (bCandidate)
        {
            if (bForce)
                setCurve(CParams::RT60_T_MEAS_BAR, eCandidate);
            setCurve(CParams::RT60_T_MEAS_DASH, eNewDash);
        }
        else if (eNewDash != CRT60TMeas::OFF)
        {
            if (bBarOn)
            {
                setCurve(CParams::RT60_T_MEAS_BAR, eNewDash);
                setCurve(CParams::RT60_T_MEAS_DASH, CRT60TMeas::OFF);
            }
            else
            {
                if (bForce)
                    setCurve(CParams::RT60_T_MEAS_BAR, CRT60TMeas::OFF);
                // A dash shown without a bar stays a dash: with T20 deselected and T30 on, it
                // moves to T30 and the bar remains off.
                setCurve(CParams::RT60_T_MEAS_DASH, eNewDash);
            }
        }
        else
        {
            // Nothing at all is selected on this path, so the search gives OFF and both curves are
            // switched off.
            setCurve(CParams::RT60_T_MEAS_BAR, getNewSelection(CRT60TMeas::OFF));
            setCurve(CParams::RT60_T_MEAS_DASH, CRT60TMeas::OFF);
        }
        return;
    }

    // The dash's result is still selected.
    if (bCandidate)
    {
        // bForce is also set when the bar had to move, so an unchanged bar is not sent again.
        if (bForce)
            setCurve(CParams::RT60_T_MEAS_BAR, eCandidate);
    }
    else if (bBarOn)
    {
        // The only result left belongs to the dash, and the bar takes it over. Bar T20 and dash
        // T30 with just T30 selected become bar T30 and no dash.
        setCurve(CParams::RT60_T_MEAS_BAR, eDash);
        setCurve(CParams::RT60_T_MEAS_DASH, CRT60TMeas::OFF);
    }
    else if (bForce)
        setCurve(CParams::RT60_T_MEAS_BAR, CRT60TMeas::OFF);
}

// ---------------------------------------------------------------------------
// Resolution, positions, zoom, trigger level

void CRt60OctaveResolutionHandler::handleUiParam(CStdMsg& msg)
{
    // A sound insulation's resolution is its own setting.
    if (soundInsulation())
        return;
    overwriteWithCurrentValueIfRunning(msg);
    // The store and the displays keep the index as received; the post-processing and the signal
    // processing get the mapped resolution.
    const CTwelfthSpectrumOctRes::Enum eMapped = mappedResolution(msg.getUInt());
    storeAndSendToAllUis(msg);
    CoreOutbox.sendToPostProc(CParams::RT60_OCTAVE_RESOLUTION, static_cast<uint32_t>(eMapped));
    CoreOutbox.sendToDsp(CParams::RT60_OCTAVE_RESOLUTION, static_cast<uint32_t>(eMapped));
}

CParams::Enum CRt60OctaveResolutionHandler::getResponseParam()
{
    return soundInsulation() ? CParams::SI_OCTAVE_RESOLUTION : CParams::RT60_OCTAVE_RESOLUTION;
}

uint32_t CRt60OctaveResolutionHandler::getValue(CParams::Enum /*eId*/)
{
    // Gives the mapped resolution, unlike the two request handlers below, which answer with the
    // stored index.
    return mappedResolution(ParamData.getValue(getResponseParam()));
}

void CRt60OctaveResolutionHandler::handleUiRequest(CParams::Enum /*eId*/, uint32_t u32Client)
{
    // The answer carries the reverberation parameter the display asked for, even when the value
    // comes from the sound insulation.
    CoreOutbox.sendToUi(CParams::RT60_OCTAVE_RESOLUTION, ParamData.getValue(getResponseParam()), u32Client);
}

void CRt60OctaveResolutionHandler::handleAsciiRemoteRequest(CParams::Enum /*eId*/)
{
    // Unlike the display, the remote side gets the value under the parameter it was read from.
    const CParams::Enum eResponse = getResponseParam();
    CoreOutbox.sendToAsciiRemote(eResponse, ParamData.getValue(eResponse));
}

CParams::Enum CRt60NumOfPositionHandler::siPositionsParam()
{
    // The menu selection is checked before it indexes the table; out of range gives UNDEF, which
    // callers must test.
    const uint32_t u32Select = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    return u32Select < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32Select]
                                                : CParams::UNDEF;
}

void CRt60NumOfPositionHandler::handlePostProcParam(CStdMsg& msg)
{
    const uint32_t u32Value = msg.getUInt();
    const CParams::Enum eStore = soundInsulation() ? siPositionsParam() : CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS;
    // With UNDEF the count is not stored but is still shown. Otherwise a count of 6 during sound
    // insulation is stored in that measurement's own parameter, while displays receive it as the
    // reverberation count.
    if (eStore != CParams::UNDEF)
    {
        CStdMsg store = CCoreOutbox::makeMsg(eStore, u32Value, CLIENT_ALL);
        storeMsgValue(store);
    }
    CoreOutbox.sendToAllUis(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS, u32Value);
}

void CRt60NumOfPositionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CParams::Enum eStored = eId;
    // Mirrors the choice made when storing, except that UNDEF falls back to the stored
    // reverberation count.
    if (soundInsulation() && siPositionsParam() != CParams::UNDEF)
        eStored = siPositionsParam();
    CoreOutbox.sendToUi(eId, ParamData.getValue(eStored), u32Client);
}

void CRt60VisiblePosHandler::handlePostProcParam(CStdMsg& msg)
{
    const uint32_t u32Position = msg.getUInt();
    storeAndSendToAllUis(msg);
    if (soundInsulation())
        SiVisibleSeriesPosition().set(u32Position);
}

void CRt60ZoomPanYHandler::handleUiParam(CStdMsg& msg)
{
    // The low word is the start and the high word the resolution; handleUiRequest packs them in
    // the same order, and both must change together.
    const uint64_t u64 = msg.getUInt64();
    CStdMsg start = CCoreOutbox::makeMsg(CParams::RT60_LEVEL_ZOOM_Y_START, static_cast<uint32_t>(u64), CLIENT_ALL);
    CStdMsg resolution =
        CCoreOutbox::makeMsg(CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION, static_cast<uint32_t>(u64 >> 32), CLIENT_ALL);
    storeMsgValue(start);
    storeMsgValue(resolution);
    CoreOutbox.sendToAllUis(msg);
}

void CRt60ZoomPanYHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId,
                        twoWords(ParamData.getValue(CParams::RT60_LEVEL_ZOOM_Y_START),
                                 ParamData.getValue(CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION)),
                        u32Client);
}

void CRt60ZoomPanXHandler::handleUiParam(CStdMsg& msg)
{
    // A new zoom concerns all displays, so the message no longer names the single sender. It is
    // not stored here; that happens when the signal processing reports the zoom in handleDspParam.
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToDsp(msg);
}

void CRt60ZoomPanXHandler::handleDspParam(CStdMsg& msg)
{
    // Low word start, high word stop: a range from 3 to 20 arrives with 3 in the low word and 20
    // in the high one.
    const uint64_t u64 = msg.getUInt64();
    CStdMsg start = CCoreOutbox::makeMsg(CParams::RT60_ZOOM_X_START_IDX, static_cast<uint32_t>(u64), CLIENT_ALL);
    CStdMsg stop = CCoreOutbox::makeMsg(CParams::RT60_ZOOM_X_STOP_IDX, static_cast<uint32_t>(u64 >> 32), CLIENT_ALL);
    storeMsgValue(start);
    storeMsgValue(stop);
    CoreOutbox.sendToUi(msg);
}

void CRt60ZoomPanXHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const bool bSi = soundInsulation();
    const uint32_t u32Start =
        ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_X_START_IDX : CParams::RT60_ZOOM_X_START_IDX);
    const uint32_t u32Stop = ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX : CParams::RT60_ZOOM_X_STOP_IDX);
    // Outside a reverberation measurement the request ends here without an answer.
    if (!rt60Mapped())
        return;
    // The signal processing answers the display with its zoom.
    CStdMsg msg = CCoreOutbox::makeMsg(eId, twoWords(u32Start, u32Stop), u32Client);
    CoreOutbox.sendToDspBypassChecks(msg);
}

void CRt60TriggerLevelHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    // Copied after the overwrite above, so the signal processing gets the same level that is
    // stored and shown.
    CStdMsg toDsp = copyOf(msg);
    storeAndSendToAllUis(msg);
    CoreOutbox.sendToDsp(toDsp);
}

float CRt60TriggerLevelHandler::getDefaultValue()
{
    return CDefaultValue::getFloat(CParams::RT60_MINIMUM_TRIGGER_LEVEL);
}

// ---------------------------------------------------------------------------
// Values derived from the function

uint32_t CSoundInsulationActiveHandler::getValue(CParams::Enum /*eId*/)
{
    // Worked out from the active function at each call, so there is no stored flag to keep in
    // step.
    return soundInsulation() ? 1u : 0u;
}

void CSoundInsulationActiveHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

CRT60TMeas::Enum CLevelMarkerDescrHandler::getSiDescr()
{
    // Uses the same table as the bar curve, so markers and bar name the same result during sound
    // insulation.
    return CSiRtMode::m_eRt60MeasModeTable[siRtMode()];
}

CRT60TMeas::Enum CLevelMarkerDescrHandler::getRt60Descr()
{
    if (isOn(CParams::RT60_RESULT_SELECT_T30))
        return CRT60TMeas::T30;
    // The first match wins: with T15 and EDT selected the result is T15. The fallback below means
    // that OFF is never returned.
    for (CRT60TMeas::Enum eResult : {CRT60TMeas::T20, CRT60TMeas::T15, CRT60TMeas::EDT})
        if (isOn(CRT60TMeas::m_eResultInterestParamTable[eResult]))
            return eResult;
    return CRT60TMeas::T20;
}

uint32_t CLevelMarkerDescrHandler::getValue(CParams::Enum /*eId*/)
{
    return soundInsulation() ? getSiDescr() : getRt60Descr();
}

void CLevelMarkerDescrHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}
}  // namespace Qor_Engine
