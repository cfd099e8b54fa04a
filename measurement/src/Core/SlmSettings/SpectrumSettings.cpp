/*
 * Settles what the spectrum view shows and passes its settings between the displays, the parameter
 * memory and the signal processing. A set from a display is usually stored, sent to all displays
 * and copied to the signal processing, while the signal of each graph goes through
 * CSpectrumSignalManager, which splits it into a selection per graph and one shared hold time.
 * Sends to the displays are rebuilt from stored values, so storing has to come before sending.
 * While a sound insulation is active, many reads are answered with fixed values or with its own SI
 * parameters instead of the stored SLM ones.
 */
#include "Core/SlmSettings/SpectrumSettings.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"

#include <algorithm>

namespace Qor_Engine
{
CSpectrumOctResHandler SpectrumOctResHandler;
CSpectrumCursorModeHandler SpectrumCursorModeHandler;
CSpectrumHoldTimeHandler SpectrumHoldTimeHandler;
CSpectrumFwTwHandler SpectrumFwTwHandler;
// One handler class serves both graphs; the graph given here decides which selection is set and
// which display parameter is answered.
CSpectrumSignalHandler SpectrumDashSignalHandler(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH, CSpectrumSignalManager::DASH);
CSpectrumSignalHandler SpectrumBarSignalHandler(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR, CSpectrumSignalManager::BAR);
CSpectrumSignalSelectHandler SpectrumSignalSelectDashHandler(CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH);
CSpectrumSignalSelectHandler SpectrumSignalSelectBarHandler(CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR);
// Each pair names the SLM parameter and its SI twin, which getValue reads instead while a sound
// insulation is active.
CInternalSiMapHandler SlmSpectrumZoomYStartHandler(CParams::SLM_SPECTRUM_ZOOM_Y_START, CParams::SI_SPECTRUM_ZOOM_Y_START);
CInternalSiMapHandler SlmSpectrumZoomYResolutionHandler(CParams::SLM_SPECTRUM_ZOOM_Y_RESOLUTION,
                                                        CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION);
CInternalSiMapHandler SlmSpectrumZoomXStartIdxHandler(CParams::SLM_SPECTRUM_ZOOM_X_START_IDX,
                                                      CParams::SI_SPECTRUM_ZOOM_X_START_IDX);
CInternalSiMapHandler SlmSpectrumZoomXStopIdxHandler(CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX,
                                                     CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX);
CSpectrumParamHandlerZoomPanX SpectrumParamHandlerZoomPanX;
CSpectrumParamHandlerZoomPanY SpectrumParamHandlerZoomPanY;
CSpectrumParamHandlerCursorFreqAndWBLabel SpectrumParamHandlerCursorFreqAndWBLabel;
CSpectrumVisible SpectrumVisible;
CSpectrumParamHandlerNoUIForward SpectrumParamHandlerNoUIForward;

namespace
{
using G = CSpectrumSignalManager;
using Sel = CSlmSpectrumSignalSelect;
using Ui = CSlmSpectrumSignalUi;

// The display signal of each selection; "hold" (5) is shown by its hold time.
constexpr Ui::Enum kaSignalMapping[Sel::ENUM_N] = {
    Ui::LIVE,         Ui::EQ_STD,       Ui::MIN,          Ui::MAX_STD,      Ui::OFF_STD,      Ui::HOLD_3_SEC,
    Ui::CAPTURE,      Ui::EXPOSITION,   Ui::PERCENTILE_1, Ui::PERCENTILE_2, Ui::PERCENTILE_3, Ui::PERCENTILE_4,
    Ui::PERCENTILE_5, Ui::PERCENTILE_6, Ui::PERCENTILE_7, Ui::OFF_STD,
};
// Indexed by the stored hold time: 0 shows as 3 s, 1 as 5 s and 2 as 10 s.
constexpr Ui::Enum kaHoldTimeMapping[CSlmSpectrumHoldTime::ENUM_N] = {Ui::HOLD_3_SEC, Ui::HOLD_5_SEC,
                                                                      Ui::HOLD_10_SEC};
// The tables sized by GRAPH_N are indexed by EGraph and hold the dash entry first, then the bar
// entry; a change of the enum's order has to be repeated in them.
constexpr CParams::Enum kaSignalSelectParam[G::GRAPH_N] = {CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH,
                                                           CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR};
constexpr CParams::Enum kaSignalUiParam[G::GRAPH_N] = {CParams::SLM_SPECTRUM_SIGNAL_UI_DASH,
                                                       CParams::SLM_SPECTRUM_SIGNAL_UI_BAR};
constexpr CParams::Enum kaVisualizeParam[G::GRAPH_N] = {CParams::SLM_SPECTRUM_FWTW_VISUALIZE_DASH,
                                                        CParams::SLM_SPECTRUM_FWTW_VISUALIZE_BAR};
constexpr G::EGraph kaTheOtherGraph[G::GRAPH_N] = {G::BAR, G::DASH};
// What a sound insulation shows in both graphs: eq, or max for the rubber ball.
constexpr Sel::Enum kaSiSignal[G::GRAPH_N] = {Sel::EQ, Sel::EQ};
constexpr Sel::Enum kaSiSignalRubberBall[G::GRAPH_N] = {Sel::MAX, Sel::MAX};
constexpr Ui::Enum kaSiUiSignal[G::GRAPH_N] = {Ui::EQ_STD, Ui::EQ_STD};
constexpr Ui::Enum kaSiUiRubberBallSig[G::GRAPH_N] = {Ui::MAX_STD, Ui::MAX_STD};

// Asked anew at each use, so a change of measurement function takes effect with the next read,
// without touching the stored SLM settings.
bool soundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

// The manager's stores and sends, with the base's rules (sender MFCORE,
// database-changed marks, the measurement-function gate).
class CManagerSends final : public CCoreParamHandler
{
public:
    // Registers no parameter and reports success: the class derives from the handler base only to
    // reach storeMsgValue.
    bool registerObjectToDispatcher() override { return true; }
    void store(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = CCoreOutbox::makeMsg(eId, u32Value, CLIENT_ALL);
        storeMsgValue(msg);
    }
    void toDsp(CParams::Enum eId, uint32_t u32Value) { CoreOutbox.sendToDsp(eId, u32Value); }
    // CLIENT_ALL reaches every display; another client number is passed on to sendToUi within the
    // message.
    void toUi(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client)
    {
        CStdMsg msg = CCoreOutbox::makeMsg(eId, u32Value, u32Client);
        if (u32Client == CLIENT_ALL)
            CoreOutbox.sendToAllUis(msg);
        else
            CoreOutbox.sendToUi(msg);
    }
};
CManagerSends g_Sends;
}  // namespace

// ---------------------------------------------------------------------------
// CSpectrumSignalManager

void CSpectrumSignalManager::setSignal(CSlmSpectrumSignalUi::Enum eUi, EGraph eGraph)
{
    // The value comes unchecked from a display message and indexes two tables below, so one out of
    // range is dropped here with nothing stored or sent.
    if (eUi >= Ui::ENUM_N || eGraph >= GRAPH_N)
        return;
    const Sel::Enum eSelect = Ui::m_eLeveLMappingTable[eUi];
    if (eSelect == Sel::HOLD)
    {
        // The hold time must be stored before either graph is sent, because getSignalUi reads it
        // back. Example: the dash graph shows hold 3 s and the bar graph is set to hold 5 s; the
        // dash graph is then resent as hold 5 s too, although its selection stays "hold".
        setHoldTime(Ui::m_eHoldTimeMappingTable[eUi]);
        // Both graphs show one hold time.
        const EGraph eOther = kaTheOtherGraph[eGraph];
        if (ParamData.getValue(kaSignalSelectParam[eOther]) == Sel::HOLD)
            sendSignalUi(eOther, 0);
    }
    setSignalSelect(eSelect, eGraph);
    // Sends what getSignalUi derives from the stored values, not eUi itself. In a sound insulation
    // the display is therefore answered with the fixed signal, whatever it asked for.
    sendSignalUi(eGraph, 0);
}

// Stores and informs the signal processing only; the caller sends the display signal afterwards.
// The graph is not checked here, so it must be below GRAPH_N.
void CSpectrumSignalManager::setSignalSelect(CSlmSpectrumSignalSelect::Enum eSelect, EGraph eGraph)
{
    g_Sends.store(kaSignalSelectParam[eGraph], eSelect);
    g_Sends.toDsp(kaSignalSelectParam[eGraph], eSelect);
}

void CSpectrumSignalManager::setHoldTime(CSlmSpectrumHoldTime::Enum eHold)
{
    g_Sends.store(CParams::SLM_SPECTRUM_HOLD_TIME, eHold);
    g_Sends.toDsp(CParams::SLM_SPECTRUM_HOLD_TIME, eHold);
}

// Joins the selection and the hold time into the single value a display knows. The selection
// "hold" has no display signal of its own and takes the one of the hold time.
CSlmSpectrumSignalUi::Enum CSpectrumSignalManager::getSignalUi(EGraph eGraph)
{
    if (soundInsulation())
        return SiAverageManager().isRubberBall() ? kaSiUiRubberBallSig[eGraph] : kaSiUiSignal[eGraph];
    const uint32_t u32Select = ParamData.getValue(kaSignalSelectParam[eGraph]);
    if (u32Select == Sel::HOLD)
    {
        const uint32_t u32Hold = ParamData.getValue(CParams::SLM_SPECTRUM_HOLD_TIME);
        // A stored hold time beyond the last member is read as the last one, so 9 would show as
        // hold 10 s instead of reading past the table.
        return kaHoldTimeMapping[std::min<uint32_t>(u32Hold, CSlmSpectrumHoldTime::ENUM_N - 1)];
    }
    // A stored selection above Sel::OFF is treated as Sel::OFF, which keeps the index inside the
    // table.
    return kaSignalMapping[std::min<uint32_t>(u32Select, Sel::OFF)];
}

// The selection behind the shown signal, with "hold" left unresolved, since the visualised
// weighting does not depend on the hold time.
CSlmSpectrumSignalSelect::Enum CSpectrumSignalManager::getShownSelection(EGraph eGraph)
{
    if (soundInsulation())
        return SiAverageManager().isRubberBall() ? kaSiSignalRubberBall[eGraph] : kaSiSignal[eGraph];
    return static_cast<Sel::Enum>(std::min<uint32_t>(ParamData.getValue(kaSignalSelectParam[eGraph]), Sel::OFF));
}

// The visualised weighting depends on the selection, so it follows each signal that is sent;
// otherwise a display could keep the label of the previous signal.
void CSpectrumSignalManager::sendSignalUi(EGraph eGraph, uint32_t u32Client)
{
    g_Sends.toUi(kaSignalUiParam[eGraph], getSignalUi(eGraph), u32Client);
    sendVisualize(eGraph, u32Client);
}

void CSpectrumSignalManager::sendVisualize(EGraph eGraph, uint32_t u32Client)
{
    g_Sends.toUi(kaVisualizeParam[eGraph], getVisualize(getShownSelection(eGraph)), u32Client);
}

void CSpectrumSignalManager::sendVisualize()
{
    sendVisualize(DASH, 0);
    sendVisualize(BAR, 0);
}

// Eq and exposure take their label from the frequency weight table, as no time weighting applies
// to them, and capture shows an empty one. Other selections show the full FW/TW. In a sound
// insulation Z_FAST therefore goes through the table for eq, but is shown as it is for the max of
// a rubber ball.
CSlmSpectrumFwtwVisualize::Enum CSpectrumSignalManager::getVisualize(CSlmSpectrumSignalSelect::Enum eSelect,
                                                                     CSlmSpectrumFwtw::Enum eFwtw)
{
    const CSlmSpectrumFwtw::Enum eFw = std::min(eFwtw, static_cast<CSlmSpectrumFwtw::Enum>(CSlmSpectrumFwtw::ENUM_N - 1));
    if (eSelect == Sel::EQ || eSelect == Sel::EXPOSURE)
        return CSlmSpectrumFwtw::m_eFreqWeightTable[eFw];
    if (eSelect == Sel::CAPTURE)
        return CSlmSpectrumFwtwVisualize::EMPTY;
    // The first members of the visualised weightings are the FW/TW members.
    return static_cast<CSlmSpectrumFwtwVisualize::Enum>(eFw);
}

CSlmSpectrumFwtwVisualize::Enum CSpectrumSignalManager::getVisualize(CSlmSpectrumSignalSelect::Enum eSelect)
{
    // Read through the handler and not from ParamData, so that the fixed Z_FAST of a sound
    // insulation is taken into account.
    return getVisualize(eSelect,
                        static_cast<CSlmSpectrumFwtw::Enum>(SpectrumFwTwHandler.getValue(CParams::SLM_SPECTRUM_FWTW)));
}

// ---------------------------------------------------------------------------
// Handlers

void CSpectrumOctResHandler::handleUiParam(CStdMsg& msg)
{
    // A sound insulation measures in third octaves; its own setting rules.
    if (soundInsulation())
    {
        // The message goes no further, so its payload is released here; nothing is stored or sent.
        msg.freePayload();
        return;
    }
    // Has to come before the comparison: a message overwritten with the current value no longer
    // counts as a change and leaves the results alone.
    overwriteWithCurrentValueIfRunning(msg);
    // Compared before the store below, after which old and new value would be equal and the
    // results of the old resolution would remain.
    if (hasValueChanged(msg))
        SlmResultDataManager().resetResult();
    // Copied after the overwrite, so the signal processing gets the same value as the memory, and
    // before msg is handed on. If the copy fails, only the send to the signal processing is left
    // out.
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

uint32_t CSpectrumOctResHandler::getValue(CParams::Enum eId)
{
    if (soundInsulation())
    {
        const uint32_t u32Si = ParamData.getValue(CParams::SI_OCTAVE_RESOLUTION);
        // The sound insulation stores its resolution in another enumeration; the table translates
        // it, and the limit keeps a stored value beyond the last member inside the table.
        return CRt60SpectrumOctRes::m_eTwelfthOctMapTable[std::min<uint32_t>(u32Si, CRt60SpectrumOctRes::ENUM_N - 1)];
    }
    return CCoreParamHandler::getValue(eId);
}

void CSpectrumOctResHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (soundInsulation())
    {
        CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
        return;
    }
    CCoreParamHandler::handleUiRequest(eId, u32Client);
}

// Taken as received, even while a measurement runs, unlike the octave resolution and the FW/TW.
void CSpectrumCursorModeHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

uint32_t CSpectrumCursorModeHandler::getValue(CParams::Enum eId)
{
    // The stored mode is left as it is and counts again once the sound insulation ends.
    return soundInsulation() ? static_cast<uint32_t>(CCursorMode::MANUAL) : CCoreParamHandler::getValue(eId);
}

void CSpectrumCursorModeHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

// A value beyond the last hold time is limited to it and still answered with OK. Both graphs are
// sent after the store, as either may be showing "hold".
void CSpectrumHoldTimeHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    const uint32_t u32Hold = msg.getUInt();
    CSpectrumSignalManager::setHoldTime(
        static_cast<CSlmSpectrumHoldTime::Enum>(std::min<uint32_t>(u32Hold, CSlmSpectrumHoldTime::ENUM_N - 1)));
    CSpectrumSignalManager::sendSignalUi(CSpectrumSignalManager::DASH, 0);
    CSpectrumSignalManager::sendSignalUi(CSpectrumSignalManager::BAR, 0);
    CoreOutbox.sendAsciiRemoteSetResponse(CParams::SLM_SPECTRUM_HOLD_TIME, CRemoteResponseError::OK);
}

void CSpectrumFwTwHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
    // Must follow the store, because the labels of both graphs are derived from the stored FW/TW.
    CSpectrumSignalManager::sendVisualize();
}

uint32_t CSpectrumFwTwHandler::getValue(CParams::Enum eId)
{
    return soundInsulation() ? static_cast<uint32_t>(CSlmSpectrumFwtw::Z_FAST) : CCoreParamHandler::getValue(eId);
}

void CSpectrumFwTwHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (soundInsulation())
        CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
    else
        CCoreParamHandler::handleUiRequest(eId, u32Client);
    // A request for the FW/TW also brings the visualised weightings of both graphs, which depend
    // on it.
    CSpectrumSignalManager::sendVisualize();
}

// The display parameter itself is not stored; setSignal checks the range and keeps the selection
// and, for "hold", the hold time.
void CSpectrumSignalHandler::handleUiParam(CStdMsg& msg)
{
    CSpectrumSignalManager::setSignal(static_cast<CSlmSpectrumSignalUi::Enum>(msg.getUInt()), m_eGraph);
}

void CSpectrumSignalHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    CSpectrumSignalManager::sendSignalUi(m_eGraph, u32Client);
}

uint32_t CSpectrumSignalSelectHandler::getValue(CParams::Enum eId)
{
    if (soundInsulation())
        return SiAverageManager().isRubberBall() ? Sel::MAX : Sel::EQ;
    return CCoreParamHandler::getValue(eId);
}

uint32_t CInternalSiMapHandler::getValue(CParams::Enum)
{
    // The id asked for is ignored, as each object stands for one pair: a read of
    // SLM_SPECTRUM_ZOOM_Y_START gives SI_SPECTRUM_ZOOM_Y_START in a sound insulation.
    return CCoreParamHandler::getValue(soundInsulation() ? m_eSiTwin : m_eId);
}

// Nothing is stored yet: the signal processing gets the wish first, and handleDspParam stores the
// range it answers with. CLIENT_ALL is the client for which that method informs every display.
void CSpectrumParamHandlerZoomPanX::handleUiParam(CStdMsg& msg)
{
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToDsp(msg);
}

void CSpectrumParamHandlerZoomPanX::handleDspParam(CStdMsg& msg)
{
    // A sound insulation shows a fixed zoom: its answer is not the user's.
    if (!soundInsulation())
    {
        // Start index in the low 32 bits, stop index in the high 32 bits. Example:
        // 0x0000001E00000003 is start 3 and stop 30.
        const uint64_t u64 = msg.getUInt64();
        CStdMsg start = CCoreOutbox::makeMsg(CParams::SLM_SPECTRUM_ZOOM_X_START_IDX, static_cast<uint32_t>(u64), CLIENT_ALL);
        CStdMsg stop = CCoreOutbox::makeMsg(CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX, static_cast<uint32_t>(u64 >> 32), CLIENT_ALL);
        storeMsgValue(start);
        storeMsgValue(stop);
    }
    if (msg.getClient() == CLIENT_ALL)
        CoreOutbox.sendToAllUis(msg);
    else
        CoreOutbox.sendToUi(msg);
}

// The stored range is not answered directly but sent to the signal processing with the client that
// asked; handleDspParam passes an answer carrying that client to this display alone. Outside the
// SLM function group the request gets no answer.
void CSpectrumParamHandlerZoomPanX::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (!isMappedMeasFunctionActive(CMeasFunction::SLM))
        return;
    const bool bSi = soundInsulation();
    // Start and stop are held in 64 bits because the stop is shifted by 32, which is undefined for
    // a 32-bit value.
    const uint64_t u64Start = ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_X_START_IDX
                                                     : CParams::SLM_SPECTRUM_ZOOM_X_START_IDX);
    const uint64_t u64Stop =
        ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX : CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX);
    CStdMsg msg = CCoreOutbox::makeMsg(eId, (u64Stop << 32) | u64Start, u32Client);
    CoreOutbox.sendToDspBypassChecks(msg);
}

// Unlike the X range, this one is stored at once without asking the signal processing, and a sound
// insulation keeps its own pair. The low 32 bits are the start, the high 32 bits the resolution.
void CSpectrumParamHandlerZoomPanY::handleUiParam(CStdMsg& msg)
{
    const bool bSi = soundInsulation();
    const uint64_t u64 = msg.getUInt64();
    CStdMsg start = CCoreOutbox::makeMsg(bSi ? CParams::SI_SPECTRUM_ZOOM_Y_START : CParams::SLM_SPECTRUM_ZOOM_Y_START,
                            static_cast<uint32_t>(u64), CLIENT_ALL);
    CStdMsg resolution = CCoreOutbox::makeMsg(bSi ? CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION : CParams::SLM_SPECTRUM_ZOOM_Y_RESOLUTION,
                                 static_cast<uint32_t>(u64 >> 32), CLIENT_ALL);
    storeMsgValue(start);
    storeMsgValue(resolution);
    // The displays get the packed value as received; the two halves are only stored separately.
    CoreOutbox.sendToAllUis(msg);
}

// Packs the two stored halves in the layout that handleUiParam takes apart, from the same pair of
// parameters.
void CSpectrumParamHandlerZoomPanY::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const bool bSi = soundInsulation();
    const uint64_t u64Start =
        ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_Y_START : CParams::SLM_SPECTRUM_ZOOM_Y_START);
    const uint64_t u64Resolution =
        ParamData.getValue(bSi ? CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION : CParams::SLM_SPECTRUM_ZOOM_Y_RESOLUTION);
    CoreOutbox.sendToUi(eId, (u64Resolution << 32) | u64Start, u32Client);
}

bool CSpectrumParamHandlerCursorFreqAndWBLabel::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::CURSOR_FREQUENCY, CParams::SPECTRUM_CURSOR_WB_LABEL};
    return registerMyParams(kaeIds);
}

void CSpectrumParamHandlerCursorFreqAndWBLabel::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The value is not looked up here: the wanted id travels as the value of a PARAM_REQUEST, and
    // the client goes along so that handleDspParam can direct the answer.
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToDsp(msg);
}

void CSpectrumParamHandlerCursorFreqAndWBLabel::handleDspParam(CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ALL)
        CoreOutbox.sendToAllUis(msg);
    else
        CoreOutbox.sendToUi(msg);
}

// Only the registration is special; sets and requests of both visibility flags are left to the
// base.
bool CSpectrumVisible::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_SPECTRUM_VISIBLE, CParams::SLM_XT_CHART_VISIBLE};
    return registerMyParams(kaeIds);
}
}  // namespace Qor_Engine
