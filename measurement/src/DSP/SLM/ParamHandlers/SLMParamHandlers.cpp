/*
 * Takes the level meter's parameter messages and turns each into a stored setting, a call on the
 * engine, the spectrum or the wideband levels, or an event for a state control. The handlers are
 * static objects that link themselves into one chain on construction; registerObjectToDispatcher()
 * claims their parameter ids, handleParam() takes the messages and requestParam() answers a
 * client. Small class templates supply these methods, so a handler class is little more than an
 * action and its ids. onEngine, onSpectrum and onWideband wrap the actions that need such an
 * object and drop the message while it is missing. Settings live in shared objects such as
 * SLMParam, TimeControl and MarkerIndication, not in the handlers.
 */
#include "DSP/SLM/ParamHandlers/SLMParamHandlers.h"

#include "DSP/Calibration/DspKSetStateCtrl.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"
#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"
#include "DSP/SLM/SLBase.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/STIPA/STIPASLM.h"
#include "DSP/Series/MSStateCtrl.h"
#include "DSP/Spectrum/SLSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Time/DspSysTime.h"
#include "DSP/Time/TimeControl.h"
#include "FileSwitch/FileSwitchManager.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/SlmResults.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadBaseData.h"
#include "ThreadIdsMeasurement.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
// Both ends of the chain are constant-initialised, so they are null before any static constructor
// runs. Handlers defined in other source files can therefore append themselves in whatever order
// the files are initialised.
CDspSLMParamHandler* CDspSLMParamHandler::m_pFirst = nullptr;
CDspSLMParamHandler* CDspSLMParamHandler::m_pLast = nullptr;

// Appends the object at the end of the chain: the link that gets it is the old last element's
// m_pNext, or m_pFirst when the chain is empty. Chain order is thus construction order.
CDspSLMParamHandler::CDspSLMParamHandler()
{
    (m_pLast != nullptr ? m_pLast->m_pNext : m_pFirst) = this;
    // Moved only after the old last element has been linked; the other way round the object would
    // point to itself and the chain would be cut.
    m_pLast = this;
}

// Unlinks the object from the singly linked chain by walking from the front with the predecessor
// in hand. With A, B, C in the chain, removing A makes B the first, removing B links A to C, and
// removing C makes B the last. An object that is not found changes nothing.
CDspSLMParamHandler::~CDspSLMParamHandler()
{
    // Stays null while the walk is at the first element, which is how the code below knows to move
    // m_pFirst instead of a neighbour's link.
    CDspSLMParamHandler* pPrev = nullptr;
    for (CDspSLMParamHandler* p = m_pFirst; p != nullptr; pPrev = p, p = p->m_pNext)
    {
        if (p != this)
            continue;
        (pPrev != nullptr ? pPrev->m_pNext : m_pFirst) = m_pNext;
        // Without this step the next constructor would append to an object that no longer exists.
        // For the only element pPrev is null, which leaves both ends null, as at the start.
        if (m_pLast == this)
            m_pLast = pPrev;
        break;
    }
}

// Guard for onWideband(): only after true may GetRegistered() be dereferenced. A missing object is
// logged as critical and asserted, and false still makes the caller drop the message where the
// assertion returns.
bool IsSLWbACZParentValid()
{
    if (CSL_WbACZBase::GetRegistered() != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CSL_WbACZ Obj Not assigned");
    ZEL_ASSERT(false, "0");
    return false;
}

namespace
{
// ---------------------------------------------------------------------------
// The shapes of the family

// Owns the listed parameters; the action gets the message.
template <void (*Fn)(CStdMsg&), CParams::Enum... eIds>
class TDspSLMHandler : public CDspSLMParamHandler
{
    // Static storage, one table per instantiation. At least one id has to be given, as an array of
    // no elements does not compile.
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
    // Fn is a template argument, so the action is fixed at compile time and the object needs no
    // data for it. A lambda works here too as long as it captures nothing, since it has to convert
    // to a plain function pointer.
    void handleParam(CStdMsg& msg) override { Fn(msg); }
};

// The same with the parameter's request answered by Req(client).
template <void (*Fn)(CStdMsg&), void (*Req)(unsigned), CParams::Enum... eIds>
class TDspSLMRequestHandler : public TDspSLMHandler<Fn, eIds...>
{
public:
    // Handlers without this override keep the requestParam() they inherit. Req gets no message,
    // only the client number, and has to build the answer itself.
    void requestParam(unsigned u32ClientId) override { Req(u32ClientId); }
};

// One object per panel: the parameter of panel n from the panel table.
template <void (*Fn)(unsigned, CStdMsg&), const CParams::Enum (&aeTable)[CWidebandPanel::PANELS_N]>
class TDspPanelHandler : public CDspSLMParamHandler
{
public:
    // The number is not checked here but indexes aeTable later, so it must be below PANELS_N. The
    // objects at the end of the file pass 0 to 4.
    explicit TDspPanelHandler(unsigned u32Panel) : m_u32Panel(u32Panel) {}
    bool registerObjectToDispatcher() override { return registerMyParam(aeTable[m_u32Panel]); }
    // The message itself does not tell which panel it means; the panel is known from the object
    // that owns the parameter.
    void handleParam(CStdMsg& msg) override { Fn(m_u32Panel, msg); }

private:
    unsigned m_u32Panel;
};

// Actions that need the engine, the spectrum or the wideband levels: a
// missing object is logged by its check and the message dropped.
template <void (*Fn)(CSL_Base&, CStdMsg&)>
void onEngine(CStdMsg& msg)
{
    // The engine is looked up for each message, not once at construction, because the handlers are
    // built before main.
    if (IsSLParentValid())
        Fn(*GetSLRef(), msg);
}

template <void (*Fn)(CCom_SpectrumBase&, CSL_SpectrumBase&, CStdMsg&)>
void onSpectrum(CStdMsg& msg)
{
    // One check covers both pointers dereferenced in the next line, the display side and the level
    // side of the spectrum. An action can therefore use both references without testing them.
    if (IsSpectrumParentValid())
        Fn(*GetCOMSpectrumRefOfSLMParamHandler(), *GetSLSpectrumRefOfSLMParamHandler(), msg);
}

template <void (*Fn)(CSL_WbACZBase&, CStdMsg&)>
void onWideband(CStdMsg& msg)
{
    // The object comes from the registration in CSL_WbACZBase, so a handler always works with the
    // one registered at the time the message arrives.
    if (IsSLWbACZParentValid())
        Fn(*CSL_WbACZBase::GetRegistered(), msg);
}

// A series event for the measurement-series state control.
template <CMeasurementSeriesStateEvent::Enum eEvent>
void seriesEvent(CStdMsg&)
{
    // Only queues or hands over the event; the message and its value are not looked at, so the
    // arrival of the parameter alone counts.
    DSPSlmMSStateCtrl.PushEvent(eEvent);
}

// For parameters whose set message has no effect: those that exist for their request, and those in
// CDSPUnused.
void nothing(CStdMsg&) {}

template <class TEnum>
TEnum asEnum(const CStdMsg& msg)
{
    // A plain cast with no range check. An action that uses the result as a table index has to
    // compare it with ENUM_N first, as weatherInterval() does.
    return static_cast<TEnum>(msg.getUInt());
}

bool isIdle()
{
    // STOPPED is the only state that counts as idle; a setting guarded by this is not taken in any
    // other run state.
    return DSPSLMRunState.getState() == CDspRunStateCtrl::STOPPED;
}

// A payload of at least the record's size, or null after the assertion.
template <class TRecord>
typename TRecord::SData* payloadOf(const CStdMsg& msg)
{
    // Rejects a message in three steps: no payload, a payload without data, and a block too small
    // for the record. The record type is the caller's choice and is not verified, so the parameter
    // id must guarantee it.
    if (!msg.hasPayload())
    {
        ZEL_ASSERT(false, "0");
        return nullptr;
    }
    void* p = msg.hheapobj().dataptr();
    // A larger block is accepted, as only the first sizeof(SData) bytes are read through the
    // result. A smaller one would let the caller read past its end.
    if (p == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(typename TRecord::SData))
    {
        ZEL_ASSERT(false, "0");
        return nullptr;
    }
    // Points into the message's heap object and is no copy, so the caller uses it while it handles
    // the message.
    return static_cast<typename TRecord::SData*>(p);
}

// The answer of a request to the client that asked, through the core.
void answerClient(CStdMsg& msg, unsigned u32Client)
{
    // The client has to be in the message before it is sent, as the core receives it with no other
    // hint of who asked.
    msg.setClient(u32Client);
    DspOutputs().sendToCore(msg);
}

// A frequency as the displays show it: Hz, or kHz from 1000 Hz on.
CMeasVal::SData frequencyValue(float f32Hz)
{
    // Starts as a plain value in Hz with no violation and no error; only the number and its scale
    // change below. For example 500 Hz stays 500 with scale X1, and 1250 Hz becomes 1.25 with
    // scale KILO.
    CMeasVal::SData v{f32Hz,
                      {CRangeViolation::SIGNAL_IN_RANGE, CLimitViolation::NO_VIOLATION, CResultErrorState::OK,
                       static_cast<uint8_t>(CUnitScale::X1)}};
    // The undefined marker is tested first so that it goes out undivided and the receiver can
    // still recognise it. Exactly 1000 Hz already counts as kHz and gives 1.0.
    if (!CUndefFloat::is(f32Hz) && f32Hz >= 1000.0f)
    {
        v.Value = f32Hz / 1000.0f;
        v.Attr.UnitScale = static_cast<uint8_t>(CUnitScale::KILO);
    }
    return v;
}

// ---------------------------------------------------------------------------
// Spectrum and cursor

void spectrumOctRes(CCom_SpectrumBase& com, CSL_SpectrumBase&, CStdMsg& msg)
{
    // Three parameters end here: the level meter's, the reverberation time's and the sound
    // insulation's resolution. They share one setting, so the last message wins.
    auto eRes = asEnum<CTwelfthSpectrumOctRes::Enum>(msg);
    // Reverberation time allows nothing finer than thirds: 1/6 and 1/12 are replaced by 1/3, and
    // the message still takes effect. The measuring function is read when the message arrives, so
    // with another function set the same choice goes through unchanged.
    if (SLMParam.GetMeasFunction() == CMeasFunction::REVERBERATION_TIME &&
        (eRes == CTwelfthSpectrumOctRes::OCT_1_6 || eRes == CTwelfthSpectrumOctRes::OCT_1_12))
    {
        ZEL_ASSERT(false, "0");
        ZEL_LOG(CRIT, "SLMParamHandler:  Spectrum Resolution not allowed. Set to OCT_1_3");
        eRes = CTwelfthSpectrumOctRes::OCT_1_3;
    }
    SLMParam.m_eSpectrumOctRes = std::min(eRes, CTwelfthSpectrumOctRes::OCT_1_12);
    com.SetSpectrumResolution(eRes, false);
}

void spectrumType(CCom_SpectrumBase& com, CSL_SpectrumBase&, CStdMsg& msg)
{
    // Kept in SLMParam as well as passed on, so code that has no access to the spectrum object can
    // read the current weighting.
    SLMParam.m_eSpectrumFwtw = asEnum<CSlmSpectrumFwtw::Enum>(msg);
    com.SetSpectrumType(SLMParam.m_eSpectrumFwtw, false);
}

void wbLabelRequest(unsigned u32Client)
{
    // Tests the pointer itself and not IsSpectrumParentValid(), so a request without a spectrum is
    // no error: the client still gets an answer, with the label EMPTY.
    CCom_SpectrumBase* pCom = GetCOMSpectrumRefOfSLMParamHandler();
    const unsigned u32Label = pCom != nullptr ? static_cast<unsigned>(pCom->GetCursorLabel())
                                              : static_cast<unsigned>(CSlmSpectrumFwtwVisualize::EMPTY);
    CStdMsg msg(CParams::SPECTRUM_CURSOR_WB_LABEL, DSP, u32Label);
    answerClient(msg, u32Client);
}

void cursorFrequencyRequest(unsigned u32Client)
{
    // As with the label, a missing spectrum does not leave the client waiting; it gets 0 Hz, which
    // frequencyValue() leaves in Hz.
    CCom_SpectrumBase* pCom = GetCOMSpectrumRefOfSLMParamHandler();
    CMeasVal::SData v = frequencyValue(pCom != nullptr ? pCom->GetCursorFrequency() : 0.0f);
    CStdMsg msg(CParams::CURSOR_FREQUENCY, DSP);
    // Number, scale and status attributes travel together in the message's 64-bit value, so the
    // client needs no second message to know whether it shows Hz or kHz.
    msg.setValue64ByRef(&v);
    answerClient(msg, u32Client);
}

void spectrumHoldTime(CCom_SpectrumBase&, CSL_SpectrumBase& spectrum, CStdMsg& msg)
{
    // The message carries a choice, not a time: 1 gives 5000 and 2 gives 10000. Any other value, 0
    // included, falls back to 3000, so an unknown choice still sets a defined hold time.
    switch (msg.getUInt())
    {
    case 1:
        spectrum.SetHoldTime(5000);
        break;
    case 2:
        spectrum.SetHoldTime(10000);
        break;
    default:
        spectrum.SetHoldTime(3000);
        break;
    }
}

// Start index kept between two messages, because start and stop arrive as separate parameters. It
// is one value for all clients and is 0 until the first start message.
uint32_t g_u32ZoomStart = 0;
// Sets the visible range of the spectrum from either of two message forms: a start followed by a
// stop, or both in one 64-bit value. The range is applied for the client named in the message that
// completes it.
void zoomX(CCom_SpectrumBase& com, CSL_SpectrumBase&, CStdMsg& msg)
{
    switch (msg.getParam())
    {
    case CParams::SLM_SPECTRUM_ZOOM_X_START_IDX:
        // Changes nothing on the display yet; the range takes effect with the stop message. A
        // start sent after its stop would only count for the next one.
        g_u32ZoomStart = msg.getUInt();
        break;
    case CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX:
        // With start 10 received before and 40 in this message, the call is SetZoom(10, 40,
        // client). The start is not cleared, so a further stop alone reuses it.
        com.SetZoom(g_u32ZoomStart, msg.getUInt(), msg.getClient());
        break;
    default:
    {
        // The combined form holds the start in the low 32 bits and the stop in the high 32 bits:
        // start 10 and stop 40 arrive as 40 * 2^32 + 10. It neither reads nor changes the start
        // index kept for the two-message form.
        const uint64_t u64 = msg.getUInt64();
        com.SetZoom(static_cast<uint32_t>(u64), static_cast<uint32_t>(u64 >> 32), msg.getClient());
        break;
    }
    }
}

// Any percentage the core keeps (0.1 .. 99.9) is taken by every percentile.
void percentile(CCom_SpectrumBase&, CSL_SpectrumBase& spectrum, CStdMsg& msg)
{
    // Turns the parameter id into an index from 0, so SLM_PERCENTILE_3 gives 2. This needs the
    // percentile ids to be consecutive in CParams. The subtraction ends up unsigned, so an id
    // below the first one becomes a huge number and fails the range test.
    const unsigned k = msg.getParam() - CParams::SLM_PERCENTILE_1;
    const float f32Percent = msg.getFloat();
    // Both bounds are inclusive. An undefined number (NaN) fails the comparisons and is rejected
    // with the values out of range, and the percentile keeps its former setting.
    if (k < CLevelStatistics::N_PERCENTILES && f32Percent >= 0.1f && f32Percent <= 99.9f)
    {
        spectrum.SetPercentile(k, f32Percent);
        return;
    }
    ZEL_ASSERT(false, "0");
    // From here on the message is only reported. The id is compared with ENUM_N before each table
    // access, as an id outside the tables is one of the things that may have to be reported.
    const CParams::Enum eId = msg.getParam();
    const uint32_t u32Wire = eId < CParams::ENUM_N ? CParams::m_u32IdTable[eId] : CParams::NO_ID;
    // The log shows both numbers of the parameter, the internal one and the one from m_u32IdTable;
    // a parameter that has no entry there is shown as -1.
    CZelLog::safe_printf("Received Param %s : MsgID National(N) = %i, MsgID International(I) = %i , Msg Value = %i\n",
                         eId < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[eId] : "?", static_cast<int>(eId),
                         u32Wire == CParams::NO_ID ? -1 : static_cast<int>(u32Wire), static_cast<int>(msg.getUInt()));
}

// ---------------------------------------------------------------------------
// Panels

void panelVisible(unsigned u32Panel, CStdMsg& msg)
{
    // The first panel's setting shows or hides all five; the others' change nothing.
    if (u32Panel != 0)
        return;
    // The handlers of panels 1 to 4 are registered all the same, so their parameters have an owner
    // although the value is dropped above.
    for (CWidebandPanel& panel : SLMParam.m_aPanels)
        panel.m_u32Visible = msg.getUInt();
}
// This setter and the two below store the value for a single panel as it comes, without a range
// check or a comparison of the red limit with the amber one. The index is the handler's own, so it
// always lies within the array.
void panelLimitOn(unsigned u32Panel, CStdMsg& msg)
{
    SLMParam.m_aPanels[u32Panel].m_u32LimitsOn = msg.getUInt();
}
void panelRedLevel(unsigned u32Panel, CStdMsg& msg)
{
    SLMParam.m_aPanels[u32Panel].m_f32RedLimit = msg.getFloat();
}
void panelAmberLevel(unsigned u32Panel, CStdMsg& msg)
{
    SLMParam.m_aPanels[u32Panel].m_f32AmberLimit = msg.getFloat();
}

// ---------------------------------------------------------------------------
// Sensor, calibration and K-set

// Before a sensor model is known the limits stay open: the empty model's
// overload of 0 V would flag every block.
bool g_bSensorModelKnown = false;

// Together with sensorModelNumber() this works in either order of arrival. If the sensitivity
// comes first it is only stored, and the limits follow with the model; if the model comes first
// the limits are computed then and once more here.
void sensorSensitivity(CStdMsg& msg)
{
    // Must come first: the limits below use GetSensitivity() and the audio output gets
    // GetOutputScale(), and both would otherwise be taken from the previous sensor setting.
    DSPUnit.SetSensitivity(static_cast<double>(msg.getFloat()));
    if (g_bSensorModelKnown)
        UnderAndOverload.UpdateLimits(UnderAndOverload.GetModel(), DSPUnit.GetSensitivity());
    // Sent whether or not a model is known, because the output scale does not depend on the
    // limits.
    SlmHandlerNeighbours().SensitivityChanged(DSPUnit.GetOutputScale());
}

void sensorModelNumber(CStdMsg& msg)
{
    SLMParam.m_u32SensorModelNumber = msg.getUInt();
    // Without the sensor table (no neighbour connected) the limits stay open:
    // a default model would overload at every sample.
    SSensorRangeModel model;
    // The model is used only after true. The number above is stored in either case, so SLMParam
    // names the selected sensor even while the limits cannot be worked out.
    if (!SlmHandlerNeighbours().GetSensorRangeModel(SLMParam.m_u32SensorModelNumber, model))
        return;
    // Nothing here sets it back to false. If a later lookup fails, sensorSensitivity() goes on
    // with the model that UnderAndOverload holds from the last successful one.
    g_bSensorModelKnown = true;
    UnderAndOverload.UpdateLimits(model, DSPUnit.GetSensitivity());
}

void kSetStateEvent(CStdMsg& msg)
{
    if (msg.getParam() == CParams::SLM_K_SET_START_EVENT)
    {
        // The start message carries the location as its value. It is stored before the event is
        // set, so the state control finds it in place when it acts on the start.
        SLMParam.m_eKSetLocation = asEnum<CKSetLocation::Enum>(msg);
        // The stop branch does not look at the message's value and leaves the stored location as
        // it was.
        DSPKSetState.SetCoreEvent(CDspKSetStateCtrl::EVENT_START);
    }
    else
        DSPKSetState.SetCoreEvent(CDspKSetStateCtrl::EVENT_STOP);
}

// ---------------------------------------------------------------------------
// Timers, recording and splits

void recordingInterval(CSL_Base& sl, CStdMsg& msg)
{
    // The message has whole milliseconds, while the block period is a fraction, so the comparison
    // and the timer work with float.
    const float f32Ms = static_cast<float>(msg.getUInt());
    // A recording interval shorter than one block could not be met, as there is at most one result
    // per block.
    ZEL_ASSERT(gPeriodPerBlockMs() <= f32Ms, "gPeriodPerBlockMs()<=m_RecIntervalMs");
    // The interval is set before the chart and noise-locator calls below. None of them takes it as
    // an argument, so whatever they derive from it has to find the new value in TimeControl.
    TimeControl.getRecording().SetIntervalMs(f32Ms);
    sl.SetXTChartUIUpdateRate();
    // Both graphs start anew, since both are drawn over the same time axis and points of the old
    // interval would not fit between those of the new one.
    sl.ResetXTChart(CSLMParam::XT_CHART_GRAPH_1);
    sl.ResetXTChart(CSLMParam::XT_CHART_GRAPH_2);
    sl.UpdateNoiseLocatorPollingInterval();
}

void weatherInterval(CStdMsg& msg)
{
    const auto eInterval = asEnum<CSlmWeatherLogInterval::Enum>(msg);
    // The comparison protects the table read in the assertion. The rule asserted is that a weather
    // interval is never shorter than the period at which the measurement timer is updated, as log
    // times between two updates could not be hit.
    if (eInterval < CSlmWeatherLogInterval::ENUM_N)
        ZEL_ASSERT(CSlmWeatherLogInterval::m_u32ValueMsTable[eInterval] >= CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS,
                       "MEAS_TIMER_UPDATE_RATE_MS<=IntervalMs");
    TimeControl.SetWeatherInterval(eInterval);
}

// Applies a whole recording set-up from one payload. Several of its fields also have a parameter
// of their own, such as the split interval, the folder structure, the split time, logging and the
// audio mode, and write to the same place, so the message that arrives last decides.
void recordingWBSetup(CSL_Base& sl, CStdMsg& msg)
{
    CRecordingSlmSetup::SData* pSetup = payloadOf<CRecordingSlmSetup>(msg);
    if (pSetup == nullptr)
        return;
    DSPSysTime.SetSplitInterval(pSetup->SplitIntervalSeconds);
    DSPSysTime.SetFolderStructure(static_cast<CRecordingFolderStructure::Enum>(pSetup->PathSetup.FolderStructure));
    DSPSysTime.SetDailySplitTime(pSetup->SplitTime);
    SLMParam.m_u32LoggingOn = pSetup->RecordingOn;
    // The recording interval is the one field that is checked and not applied: it must have been
    // set through SLM_RECORDING_INTERVAL before. A difference of up to 10 ms passes, so 1000
    // against 1008 is accepted and 1000 against 1020 is not.
    ZEL_ASSERT(std::fabs(TimeControl.getRecording().getIntervalMs() - static_cast<float>(pSetup->RecordingInterval)) <=
                       10.0f,
                   "SameValue(DSPSLMRunState.GetRecordingInterval(),static_cast<float>(pRecordingSetup->LogInterval),10.0f)");
    sl.SetXTChartUIUpdateRate();
    // Limits the copy to the record's signal array, whatever count the payload gives.
    const unsigned n = std::min<unsigned>(pSetup->NumOfSignals, CRecordingSlmSetup::SIGNALS_N);
    CSlmLevelType::Enum aeTypes[CRecordingSlmSetup::SIGNALS_N];
    for (unsigned i = 0; i < n; ++i)
        aeTypes[i] = static_cast<CSlmLevelType::Enum>(pSetup->Signals[i]);
    sl.SetRecordingWBSignalSelection(pSetup->NumOfSignals > CRecordingSlmSetup::SIGNALS_N ? pSetup->NumOfSignals : n,
                                     aeTypes);
    sl.SetRecordingSpectrumSelection(static_cast<CRecordingSpectrum::Enum>(pSetup->RecordingSpectra));
    SLMParam.m_eRecordingAudioMode = static_cast<CRecordingAudioMode::Enum>(pSetup->AudioMode);
}

void resetDspResults(CStdMsg&)
{
    // Results are cleared only while the run state is STOPPED. In any other state the message is
    // ignored without a log line, so a running measurement keeps its results.
    if (isIdle())
        CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
}

void splitTimeSinceMidnight(CStdMsg& msg)
{
    // 24 * 60 * 60 seconds. The last second of a day is 86399, and 86400 would already be midnight
    // of the next day, hence the strict comparison.
    constexpr uint32_t FULLDAY_SEC = 86400;
    ZEL_ASSERT(msg.getUInt() < FULLDAY_SEC, "DailySplitTime<FULLDAY_SEC");
    DSPSysTime.SetDailySplitTime(msg.getSInt());
}

void slmResult(CSL_Base& sl, CStdMsg& msg)
{
    // A missing or short payload has been asserted in payloadOf() and loads nothing. The engine
    // gets a pointer into the message, not a record of its own.
    if (CSlmResult::SData* pResult = payloadOf<CSlmResult>(msg))
        sl.LoadMSSLMPosition(pResult);
}

// ---------------------------------------------------------------------------
// Measurement series

void seriesEnable(CStdMsg& msg)
{
    // Only ON switches the series on; every other value counts as switched off.
    DSPSlmMSStateCtrl.PushEvent(msg.getUInt() == COffOn::ON ? CMeasurementSeriesStateEvent::SWITCHED_ON
                                                            : CMeasurementSeriesStateEvent::SWITCHED_OFF);
}

void seriesLastPositionAction(CStdMsg& msg)
{
    // 0 keeps the last position and 1 repeats it. Any other value pushes no event, so the state
    // control goes on waiting for a valid answer.
    if (msg.getUInt() == 0)
        DSPSlmMSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::LAST_POSITION_KEEP);
    else if (msg.getUInt() == 1)
        DSPSlmMSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::LAST_POSITION_REPEAT);
}

void seriesPositionIncr(CStdMsg& msg)
{
    // The step is signed, so the same parameter moves forwards and backwards. The display is
    // updated after the move so that it shows the new position.
    DSPSlmMSStateCtrl.getPositions().IncVisiblePosition(msg.getSInt());
    DSPSlmMSStateCtrl.UpdateUI();
}

void seriesVisiblePosition(CStdMsg& msg)
{
    CMSPosition& positions = DSPSlmMSStateCtrl.getPositions();
    // The positions object is moved by steps, so the wanted position is turned into a difference:
    // from 3 to 7 is a step of 4, from 3 to 1 a step of -2. Both sides are cast to int first, as
    // an unsigned 1 - 3 would wrap to a huge value. Going through the same call as
    // seriesPositionIncr() keeps any limits in one place.
    positions.IncVisiblePosition(static_cast<int>(msg.getUInt()) - static_cast<int>(positions.getVisiblePosition()));
    DSPSlmMSStateCtrl.UpdateUI();
}

void enablePositionRequest(unsigned u32Client)
{
    // The answer is 1 or 0. It comes from the series positions alone, so unlike the set message it
    // does not need the engine.
    CStdMsg msg(CParams::SLM_ENABLE_DISABLE_POS_VALUES, DSP,
                DSPSlmMSStateCtrl.getPositions().IsActiveUIReadPosEnabled() ? 1u : 0u);
    answerClient(msg, u32Client);
}

// ---------------------------------------------------------------------------
// Sound insulation, chart, M8, speech intelligibility

void soundInsulationActive(CStdMsg& msg)
{
    // The check is a precondition only: the spectrum is not used here, but without it the
    // activation is logged and not stored.
    if (IsSpectrumParentValid())
        SIIndication.m_u32Word = msg.getUInt();
}

void siSpectrumVisible(CCom_SpectrumBase& com, CSL_SpectrumBase&, CStdMsg& msg)
{
    SLMParam.m_bSISpectrumVisible = msg.getUInt() == 1;
    // The cursor values are refreshed at the moment the spectrum is shown; hiding it needs no
    // refresh. The flag is set first, so the update already runs with the spectrum marked as
    // visible.
    if (SLMParam.m_bSISpectrumVisible)
        com.ForceManualCursorUpdate();
}

void siTopMenu(CStdMsg& msg)
{
    const uint32_t u32Selection = msg.getUInt();
    // The selection indexes m_eBaseMeasurementTable below, so a value outside it must stop here.
    // The base measurement then stays as it was.
    if (u32Selection >= CSiTopMenuSelect::ENUM_N)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    SIIndication.m_eBaseMeasurement = CSiTopMenuSelect::m_eBaseMeasurementTable[u32Selection];
}

void b2InL2(CCom_SpectrumBase&, CSL_SpectrumBase& spectrum, CStdMsg& msg)
{
    // SetB2() is called only with a payload of full size; otherwise the B2 spectrum held so far
    // stays in use.
    if (CSiSpectrumData::SData* pB2 = payloadOf<CSiSpectrumData>(msg))
        spectrum.SetB2(pB2);
}

void b2UpdateRequest(unsigned)
{
    // The client number is not passed on, so this only starts an update and no answer is addressed
    // to the client from here.
    if (IsSpectrumParentValid())
        GetSLSpectrumRefOfSLMParamHandler()->RequestB2Update();
}

void xtChartSignal(CSL_Base& sl, CStdMsg& msg)
{
    // Graph 1 is the default and graph 2 is chosen by its id. The assertion catches an id that was
    // added to the handler's list but not to this choice.
    CSLMParam::eXTChartIdx eGraph = CSLMParam::XT_CHART_GRAPH_1;
    if (msg.getParam() == CParams::SLM_XT_CHART_GRAPH_2_SIGNAL)
        eGraph = CSLMParam::XT_CHART_GRAPH_2;
    else
        ZEL_ASSERT(msg.getParam() == CParams::SLM_XT_CHART_GRAPH_1_SIGNAL, "0");
    const auto eSignal = asEnum<CSlmLevelType::Enum>(msg);
    // Compared before the new signal is stored, or it would never differ. Sending the same signal
    // again thus keeps the points drawn so far.
    const bool bChanged = SLMParam.m_aeXTChartSignal[eGraph] != eSignal;
    SLMParam.m_aeXTChartSignal[eGraph] = eSignal;
    // Runs after the new signal is in SLMParam, so a reset that reads the selection sees the new
    // one. The other graph is not touched.
    if (bChanged)
        sl.ResetXTChart(eGraph);
}

void xtChartDataSet(CStdMsg&)
{
    // Chart data goes only from here to the displays. A set message is a mistake by its sender and
    // is asserted; the request below is the way to get the data.
    ZEL_ASSERT(false, "0");
}

void xtChartDataRequest(unsigned u32Client)
{
    // The engine gets the client number and sends the chart itself, so no message is built here.
    // Without an engine the client gets no answer, unlike the cursor requests.
    if (IsSLParentValid())
        GetSLRef()->SendXTChartToUI(u32Client);
}

const char* senderName(const CStdMsg& msg)
{
    return CThreadBaseData::getThreadName(msg.getSource());
}

void m8Pin2(CStdMsg& msg)
{
    // Fetched for each message, so a neighbour connected later is used from then on. While none is
    // connected IsM8Ready() is false and the command ends in the log line.
    CSlmHandlerNeighbours& m8 = SlmHandlerNeighbours();
    if (m8.IsM8Ready())
    {
        m8.M8Pin2Set(msg.getUInt());
        return;
    }
    // A command that comes before the control is ready is dropped and not kept for later; the
    // sender has to repeat it. The log names the sender so that the start-up order can be traced.
    ZEL_ASSERT(false, "0");
    ZEL_LOG(CRIT,
            "CONTROL M8 : CMD Msg = <M8_DIGI_IO_PIN2 %u> sourced by = %s received prior to ALSA Init - execution "
            "skipped \n",
            msg.getUInt(), senderName(msg));
}

// The internal function of a pin-4 choice; the battery-pack production switch
// forces the 1-wire slave function.
uint32_t m8Pin4Function(uint32_t u32Value)
{
    if (FileSwitchManager.isOn(CFileSwitchManager::FS_BATT_PACK_PRODUCTION))
        return 1;
    // A choice outside the table gives function 0. This test is not reached while the production
    // switch is on, so then even an unknown value gives 1.
    return u32Value < CM8DigiIoPin4::ENUM_N ? static_cast<uint32_t>(CM8DigiIoPin4::m_eInternalEnumTable[u32Value])
                                            : 0u;
}

void m8Pin4(CStdMsg& msg)
{
    CSlmHandlerNeighbours& m8 = SlmHandlerNeighbours();
    // Worked out before the readiness test because the log line of the rejected case needs it too.
    const uint32_t u32Function = m8Pin4Function(msg.getUInt());
    if (m8.IsM8Ready())
    {
        // The copy carries the choice as it was received, while M8Pin4Set() gets the internal
        // function. With the production switch on, a choice of 0 is thus forwarded as 0, but the
        // pin is set up with 1.
        CStdMsg copy(msg.getParam(), DSP, msg.getUInt());
        // Kept from the original message, since the new one is sent in the name of DSP and would
        // otherwise lose the client.
        copy.setClient(msg.getClient());
        m8.ForwardToM8OneWire(copy);
        // Comes after the forwarding: the one-wire thread is to have the choice before the pin
        // changes its function.
        m8.M8Pin4Set(u32Function);
        return;
    }
    ZEL_ASSERT(false, "0");
    ZEL_LOG(CRIT,
            "CONTROL M8 : CMD Msg = <M8_DIGI_IO_PIN4 %u> sourced by = %s received prior to ALSA Init - execution "
            "skipped\n",
            u32Function, senderName(msg));
}

// ---------------------------------------------------------------------------
// Markers

uint32_t g_u32PreRecTimeMs = 0;
// The buffer length is changed only while idle. Suppose 2000 was applied: sending 2000 again
// during a run does nothing, but 5000 during a run is asserted and not applied to the buffer.
void preRecTime(CStdMsg& msg)
{
    const uint32_t u32Ms = msg.getUInt();
    // Compared before the stored value is overwritten, so that a mere repetition during a run can
    // be told from a real change.
    const bool bChanged = u32Ms != g_u32PreRecTimeMs;
    g_u32PreRecTimeMs = u32Ms;
    if (isIdle())
        SlmHandlerNeighbours().SetPreRecBufferMs(u32Ms);
    else if (bChanged)
        ZEL_ASSERT(false, "0");
}

void markerMaxRecording(CStdMsg& msg)
{
    // Ignored outside the idle state, without a log line, so the limit does not change under a
    // running measurement.
    if (isIdle())
        MarkerIndication.m_u32LvlTrigMaxRecording = msg.getUInt();
}

void markerPeriodicDuration(CStdMsg& msg)
{
    // Follows the same rule as the maximum recording time: the duration stays fixed from start to
    // stop of a measurement.
    if (isIdle())
        MarkerIndication.m_u32PeriodicDuration = msg.getUInt();
}

void settingsScreenOpen(CSL_WbACZBase& wb, CStdMsg& msg)
{
    // Needs two objects: onWideband() has already checked the wideband levels, and this checks the
    // engine as well, though only the former are called.
    if (IsSLParentValid())
        wb.SetSettingsScreenOpen(asEnum<CBoolean::Enum>(msg));
}

// ---------------------------------------------------------------------------
// The objects. One line each: the class names are the system's own.

using P = CParams;
using E = CMeasurementSeriesStateEvent;

// Spectrum and cursor.
class CDspSLMSpecturmSignalDash final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_eSpectrumSignalDash = asEnum<CSlmSpectrumSignalSelect::Enum>(m); },
                            P::SLM_SPECTRUM_SIGNAL_SELECT_DASH>
{};
// The bar and the dash signal are separate settings with one handler each. Both are only stored,
// so they are accepted without a spectrum object.
class CDspSLMSpecturmSignalBar final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_eSpectrumSignalBar = asEnum<CSlmSpectrumSignalSelect::Enum>(m); },
                            P::SLM_SPECTRUM_SIGNAL_SELECT_BAR>
{};
// All three resolution parameters must go through this one handler, as the rule for reverberation
// time sits in its action.
class CDspSLMSpecturmOctRes final : public TDspSLMHandler<onSpectrum<spectrumOctRes>, P::SLM_SPECTRUM_OCTRES,
                                                          P::RT60_OCTAVE_RESOLUTION, P::SI_OCTAVE_RESOLUTION>
{};
class CDspSLMSpecturmType final : public TDspSLMHandler<onSpectrum<spectrumType>, P::SLM_SPECTRUM_FWTW>
{};
// The level meter's and the sound insulation's cursor mode share one cursor, so either parameter
// changes it for both.
class CDspSLMSpecturmCursorMode final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase& c, CSL_SpectrumBase&, CStdMsg& m) {
                                c.SetMode(asEnum<CCursorMode::Enum>(m));
                            }>,
                            P::SLM_SPECTRUM_CURSOR_MODE, P::SI_SPECTRUM_CURSOR_MODE>
{};
// Sets the position outright, whereas the increment handler below moves it relative to where it
// is. Both read the value as signed.
class CDspSLMSpecturmCursorPosition final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase& c, CSL_SpectrumBase&, CStdMsg& m) {
                                c.SetPosition(m.getSInt());
                            }>,
                            P::CURSOR_POSITION>
{};
class CDspSLMSpecturmCursorPositionInc final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase& c, CSL_SpectrumBase&, CStdMsg& m) {
                                c.PositionIncrement(m.getSInt());
                            }>,
                            P::CURSOR_POSITION_INCREMENT>
{};
class CDSPSpecWbLabelHandler final : public TDspSLMRequestHandler<nothing, wbLabelRequest, P::SPECTRUM_CURSOR_WB_LABEL>
{};
class CDSPSpecCursorFreqHandler final
    : public TDspSLMRequestHandler<nothing, cursorFrequencyRequest, P::CURSOR_FREQUENCY>
{};
class CDspSLMSpecturmHoldTime final : public TDspSLMHandler<onSpectrum<spectrumHoldTime>, P::SLM_SPECTRUM_HOLD_TIME>
{};
class CDspSlmSpectrumZoomXRequest final
    : public TDspSLMHandler<onSpectrum<zoomX>, P::SLM_SPECTRUM_ZOOM_X_START_IDX, P::SLM_SPECTRUM_ZOOM_X_STOP_IDX,
                            P::SLM_SPECTRUM_ZOOM_PAN_X>
{};
// Only 1 means visible; any other value hides the spectrum. The other visibility flags in this
// file are read the same way.
class CDspSlmSpectrumVisible final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_bSpectrumVisible = m.getUInt() == 1; }, P::SLM_SPECTRUM_VISIBLE>
{};
// The ids have to be the same consecutive run that percentile() counts from SLM_PERCENTILE_1; an
// id from elsewhere would give a wrong index.
class CDspSLMPercentile final
    : public TDspSLMHandler<onSpectrum<percentile>, P::SLM_PERCENTILE_1, P::SLM_PERCENTILE_2, P::SLM_PERCENTILE_3,
                            P::SLM_PERCENTILE_4, P::SLM_PERCENTILE_5, P::SLM_PERCENTILE_6, P::SLM_PERCENTILE_7>
{};
class CDspSLMPercentileSourceSelection final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                // Stored inside onWideband(), so the stored source and the one the
                                // wideband levels use change together or not at all.
                                SLMParam.m_eWBPercentileSource = asEnum<CSlmWBPercentileSourceSelection::Enum>(m);
                                wb.SetWBPercentileSourceSelection(SLMParam.m_eWBPercentileSource);
                            }>,
                            P::SLM_WB_PERCENTILE_SOURCE_SELECTION>
{};
class CDspSLMGlideTimeLEQ final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                // The id gives the slot, 0 to 3: SLM_GLIDLEQ_3 sets slot 2. The
                                // four ids must therefore stay consecutive and in this order.
                                wb.setLeqGlideTime(m.getParam() - P::SLM_GLIDLEQ_1, asEnum<CGlidingTime::Enum>(m));
                            }>,
                            P::SLM_GLIDLEQ_1, P::SLM_GLIDLEQ_2, P::SLM_GLIDLEQ_3, P::SLM_GLIDLEQ_4>
{};

// Panels (CDspSLMPanelSignal is with the engine's handlers).
class CDspSLMPanelVisible final : public TDspPanelHandler<panelVisible, CSlmPanel::m_eVisibleParamTable>
{
    using TDspPanelHandler::TDspPanelHandler;
};
// The inherited constructor takes the panel number. There is no default constructor, so an object
// cannot be made without naming its panel.
class CDspSLMPanelLimitOn final : public TDspPanelHandler<panelLimitOn, CSlmPanel::m_eLimitOnParamTable>
{
    using TDspPanelHandler::TDspPanelHandler;
};
class CDspSLMPanelLimitLevel final : public TDspPanelHandler<panelRedLevel, CSlmPanel::m_eRedLimitLevelParamTable>
{
    using TDspPanelHandler::TDspPanelHandler;
};
class CDspSLMPanelWarnLevel final : public TDspPanelHandler<panelAmberLevel, CSlmPanel::m_eAmberLimitLevelParamTable>
{
    using TDspPanelHandler::TDspPanelHandler;
};

// Sensor, calibration and K-set.
class CDSPSensorSensitivity final : public TDspSLMHandler<sensorSensitivity, P::SENSOR_SENSITIVITY>
{};
class CDSPSensorModelNumber final : public TDspSLMHandler<sensorModelNumber, P::SENSOR_MODEL_NUMBER>
{};
class CDspSensorCalibratorLevel final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_f32CalibratorLevel = m.getFloat(); }, P::SENSOR_CALIBRATOR_LEVEL>
{};
class CDspSensorSoundfieldCorrection final
    : public TDspSLMHandler<[](CStdMsg& m) {
                                SLMParam.m_eSoundFieldCorrection = asEnum<CSensorSoundFieldCorrections::Enum>(m);
                            },
                            P::SENSOR_SOUND_FIELD_CORRECTIONS>
{};
class CDspSensorAccessoryCorrection final
    : public TDspSLMHandler<[](CStdMsg& m) {
                                SLMParam.m_eAccessoryCorrection = asEnum<CSensorAccessoryCorrections::Enum>(m);
                            },
                            P::SENSOR_ACCESSORY_CORRECTION>
{};
// The neighbour is looked up when the event arrives and not when the handler is built, since the
// handlers exist before the program has wired anything together.
class CDspOnCoreSensorCalstatEvent final
    : public TDspSLMHandler<[](CStdMsg& m) { SlmHandlerNeighbours().SetMicCalibrationCoreEvent(m.getUInt()); },
                            P::SENSOR_CALIB_ON_CORE_STAT_EVENT>
{};
class CDspSLMKSetMeasTime final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_eKSetMeasTime = asEnum<CKSetMeasTime::Enum>(m); },
                            P::SLM_K_SET_MEAS_TIME>
{};
class CDspSLMKSetStateEvent final
    : public TDspSLMHandler<kSetStateEvent, P::SLM_K_SET_START_EVENT, P::SLM_K_SET_STOP_EVENT>
{};
class CDspSLMSetK1 final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) { sl.Setk1DB(m.getFloat()); }>, P::SLM_K1>
{};
class CDspSLMSetK2 final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) { sl.Setk2DB(m.getFloat()); }>, P::SLM_K2>
{};

// Timers, recording and splits.
class CDspSlmBackErase final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) { sl.ReadSLBackErase(m.getFloat()); }>,
                            P::SLM_BACK_ERASE>
{};
class CDspSlmTimerSet final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) {
                                // One message sets two things: the measurement timer and the
                                // engine's ambient-noise interval. Both stay untouched while the
                                // engine is missing, so they cannot drift apart.
                                TimeControl.getMeasTimer().SetIntervalMs(m.getUInt());
                                sl.SetAmbientNoiseInterval(static_cast<float>(m.getUInt()));
                            }>,
                            P::SLM_TIMER_SET>
{};
// Needs no engine, as the mode belongs to TimeControl alone; it can be set before the engine
// exists.
class CDspSlmTimerMode final
    : public TDspSLMHandler<[](CStdMsg& m) { TimeControl.getMeasTimer().SetMode(asEnum<CTimerMode::Enum>(m)); },
                            P::SLM_TIMER_MODE>
{};
class CDspSlmRecordingInterval final : public TDspSLMHandler<onEngine<recordingInterval>, P::SLM_RECORDING_INTERVAL>
{};
class CDspSlmRecordingOn final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_u32LoggingOn = m.getUInt(); }, P::SLM_RECORDING_ON>
{};
class CDspSlmWeatherRecordingInterval final : public TDspSLMHandler<weatherInterval, P::SLM_WEATHER_RECORDING_INTERVAL>
{};
class CDspSlmRecordingWBSetup final : public TDspSLMHandler<onEngine<recordingWBSetup>, P::SLM_RECORDING_WB_SETUP>
{};
class CDspSlmResetDSPResults final : public TDspSLMHandler<resetDspResults, P::SLM_RESET_DSP_RESULT>
{};
// Level meter and reverberation time share this setting, and recordingWBSetup() writes it as well.
class CDspSlmRecordingAudioMode final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_eRecordingAudioMode = asEnum<CRecordingAudioMode::Enum>(m); },
                            P::SLM_RECORDING_AUDIO_MODE, P::RT60_RECORDING_AUDIO_MODE>
{};
class CDspSlmRecordingAudioFormat final
    : public TDspSLMHandler<[](CStdMsg& m) {
                                SLMParam.m_eRecordingAudioFormat = asEnum<CRecordingAudioFormat::Enum>(m);
                            },
                            P::SLM_RECORDING_AUDIO_FORMAT>
{};
class CDspMeasSlmSplitInterval final
    : public TDspSLMHandler<[](CStdMsg& m) { DSPSysTime.SetSplitInterval(m.getUInt()); },
                            P::SLM_MEAS_SPLIT_INTERVAL_SECONDS>
{};
class CDspSlmSplitTimeSinceMidnight final : public TDspSLMHandler<splitTimeSinceMidnight, P::SLM_SPLIT_TIME_SINCE_MIDNIGHT>
{};
class CDspSlmRecordingFolderStruture final
    : public TDspSLMHandler<[](CStdMsg& m) {
                                DSPSysTime.SetFolderStructure(asEnum<CRecordingFolderStructure::Enum>(m));
                            },
                            P::SLM_RECORDING_FOLDER_STRUCTURE>
{};
class CDspSlmResult final : public TDspSLMHandler<onEngine<slmResult>, P::SLM_RESULT>
{};

// Measurement series.
class CDspSlmMeasSeriesEnable final : public TDspSLMHandler<seriesEnable, P::SLM_MEAS_SERIES_ENABLED>
{};
// This and the four handlers below differ only in the event they push. Order matters for the state
// control, with LOAD_START sent before the stored positions and LOAD_END after them.
class CDspSlmMeasSeriesReset final : public TDspSLMHandler<seriesEvent<E::RESET>, P::SLM_MEAS_SERIES_RESET>
{};
class CDspSlmMeasSeriesLoadStart final : public TDspSLMHandler<seriesEvent<E::LOAD_START>, P::SLM_MEAS_SERIES_LOAD_START>
{};
class CDspSlmMeasSeriesLoadEnd final : public TDspSLMHandler<seriesEvent<E::LOAD_END>, P::SLM_MEAS_SERIES_LOAD_END>
{};
class CDspSlmMeasSeriesActivate final : public TDspSLMHandler<seriesEvent<E::ACTIVATE>, P::SLM_MEAS_SERIES_ACTIVATE>
{};
class CDspSlmMeasSeriesFinish final : public TDspSLMHandler<seriesEvent<E::FINISH>, P::SLM_MEAS_SERIES_FINISH>
{};
class CDspSlmMeasSeriesLastCycleAction final
    : public TDspSLMHandler<seriesLastPositionAction, P::SLM_MEAS_SERIES_LAST_POSITION_ACTION>
{};
class CDspSlmMeasSeriesCycleIncr final : public TDspSLMHandler<seriesPositionIncr, P::SLM_MEAS_SERIES_POSITION_INCR>
{};
class CDspSlmMeasSeriesSetVisiblePos final
    : public TDspSLMHandler<seriesVisiblePosition, P::SLM_MEAS_SERIES_VISIBLE_POSITION>
{};
// Set and request differ in what they need: setting goes to the engine, while the request is
// answered from the series positions.
class CDspSlmEnableDisablePosition final
    : public TDspSLMRequestHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) {
                                       sl.MSCalcAvgOnMSPositionEnableDisableEvent(m.getUInt() == COffOn::ON);
                                   }>,
                                   enablePositionRequest, P::SLM_ENABLE_DISABLE_POS_VALUES>
{};

// Remote requests and units.
class CDspSlmRemoteMeasureInit final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg&) { sl.SetRemoteSnapshotEvent(); }>,
                            P::REMOTE_MEASURE_INITIATE>
{};
// The ABS requests in this group pass MEAS_TYPE_MEASUREMENT and the DT requests MEAS_TYPE_REMOTE;
// the message's value selects the level or the spectrum signal. The answer is sent by the object
// called, not through answerClient().
class CDspSlmRemWBRequestAbs final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, asEnum<CSlmLevelType::Enum>(m));
                            }>,
                            P::SLM_REM_WB_REQUEST_ABS>
{};
class CDspSlmRemWBRequestDt final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SendWidebandResultsToRemote(MEAS_TYPE_REMOTE, asEnum<CSlmLevelType::Enum>(m));
                            }>,
                            P::SLM_REM_WB_REQUEST_DT>
{};
class CDspSlmRemSpectrumRequestAbs final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase&, CSL_SpectrumBase& s, CStdMsg& m) {
                                s.SendResultsToRemote(MEAS_TYPE_MEASUREMENT, asEnum<CSlmSpectrumSignalSelect::Enum>(m));
                            }>,
                            P::SLM_REM_SPECTRUM_REQUEST_ABS>
{};
class CDspSlmRemSpectrumRequestDt final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase&, CSL_SpectrumBase& s, CStdMsg& m) {
                                s.SendResultsToRemote(MEAS_TYPE_REMOTE, asEnum<CSlmSpectrumSignalSelect::Enum>(m));
                            }>,
                            P::SLM_REM_SPECTRUM_REQUEST_DT>
{};
// One handler for several unit sets: the parameter id tells which set is meant, the value is the
// index of the unit within it. A further set needs its id in this list, or its messages do not get
// here.
class CDspUnitsSets final
    : public TDspSLMHandler<[](CStdMsg& m) { DSPUnit.SetUnitIdxForUnitSet(m.getParam(), m.getUInt()); }, P::UNITS_NONE,
                            P::UNITS_LEVEL, P::UNITS_LEVEL_SLM_SPECTRUM, P::UNITS_LEVEL_SLM, P::UNITS_DB,
                            P::UNITS_PROMINENCE, P::UNITS_PERCENTILE, P::UNITS_SENSITIVITY, P::UNITS_FREQUENCY>
{};

// Sound insulation, chart, M8, speech intelligibility.
class CDspSoundInsulationActive final : public TDspSLMHandler<soundInsulationActive, P::SOUND_INSULATION_ACTIVE>
{};
class CDspSISpectrumVisible final : public TDspSLMHandler<onSpectrum<siSpectrumVisible>, P::SI_SPECTRUM_VISIBLE>
{};
class CDspSoundInsulationPartitionType final
    : public TDspSLMHandler<[](CStdMsg& m) { SIIndication.m_ePartitionType = asEnum<CSiPartitionType::Enum>(m); },
                            P::SI_PARTITION_TYPE>
{};
class CDspSoundInsulationStandard final
    : public TDspSLMHandler<[](CStdMsg& m) { SIIndication.m_eStandard = asEnum<CSiStandard::Enum>(m); }, P::SI_STANDARD>
{};
class CSITopMenuDspHandler final : public TDspSLMHandler<siTopMenu, P::SI_TOP_MENU_SELECT>
{};
class CDspB2InL2ContextHandler final : public TDspSLMHandler<onSpectrum<b2InL2>, P::SI_SEND_B2_MEAS_IN_L2>
{};
// Results are only asked for here. A set message does nothing, in contrast to the chart data
// below, where it is asserted.
class CDspB2SpectrumResultsHandler final
    : public TDspSLMRequestHandler<nothing, b2UpdateRequest, P::SI_B2_SPECTRUM_RESULTS>
{};
class CDspSLMXtChartSignal final
    : public TDspSLMHandler<onEngine<xtChartSignal>, P::SLM_XT_CHART_GRAPH_1_SIGNAL, P::SLM_XT_CHART_GRAPH_2_SIGNAL>
{};
class CDspSLMXtChartVisible final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_bXTChartVisible = m.getUInt() == 1; }, P::SLM_XT_CHART_VISIBLE>
{};
class CDspSLMXtChartData final : public TDspSLMRequestHandler<xtChartDataSet, xtChartDataRequest, P::SLM_XT_CHART_DATA>
{};
class CDspSLMM8DigiIOPin2 final : public TDspSLMHandler<m8Pin2, P::M8_DIGI_IO_PIN2>
{};
class CDspSLMM8DigiIOPin4 final : public TDspSLMHandler<m8Pin4, P::M8_DIGI_IO_PIN4>
{};
class CDspSTIPAMeasureMode final
    : public TDspSLMHandler<[](CStdMsg& m) { STIPAParam.SetMeasureMode(m.getUInt()); },
                            P::STIPA_MEASURE_MODE>
{};

// Markers and noise locator.
class CDSPAudioRecWrittenAckHandler final
    : public TDspSLMHandler<[](CStdMsg& m) { SlmHandlerNeighbours().SetAudioRecWrittenAck(m.getUInt()); },
                            P::SLM_MARKER_AUDIO_REC_WRITTEN_ACK>
{};
// The action keeps the last value in a file-level variable, so the comparison with the previous
// setting works across messages.
class CDSPMarkerAudioPreRecTimeHandler final : public TDspSLMHandler<preRecTime, P::SLM_MARKER_AUDIO_PRE_REC_TIME>
{};
class CDSPMarkerAudioMinDurationHandler final
    : public TDspSLMHandler<[](CStdMsg& m) { EvtMarker.SetMinDurationMs(m.getUInt()); },
                            P::SLM_MARKER_AUDIO_MIN_DURATION>
{};
class CDSPEvtMarker final
    : public TDspSLMHandler<[](CStdMsg& m) { EvtMarker.SetSlmEvtMarkerData(m.getUInt()); },
                            P::SLM_MARKER_REC_DATA>
{};
class CDspSLMMarkerLvlTrigEvaluation final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SetEvaluation(asEnum<CMarkerLevelEvaluation::Enum>(m));
                            }>,
                            P::SLM_MARKER_LVL_TRIG_EVALUATION>
{};
class CDspSLMMarkerLvlTrigSignal final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SetSignalType(asEnum<CSlmLevelType::Enum>(m));
                            }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL>
{};
class CDspSLMMarkerLvlTrigSignalDiff final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SetDiffSignalType(asEnum<CSlmLevelType::Enum>(m));
                            }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF>
{};
class CDspSLMMarkerLvlTrigSignalThreshValue final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetThreshold(m.getFloat()); }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE>
{};
class CDspSLMMarkerLvlTrigSigDiffThreshValue final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetDiffThreshold(m.getFloat()); }>,
                            P::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE>
{};
// The trigger in MarkerTriggers.h takes its hold times as float seconds, whereas the periodic
// interval and offset further down are whole milliseconds.
class CDspSLMMarkerLvlTrigSignalThreshTimeHold final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetThresholdHold(m.getFloat()); }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD>
{};
class CDspSLMMarkerLvlTrigSignalHystValue final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetHysteresis(m.getFloat()); }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE>
{};
class CDspSLMMarkerLvlTrigSignalHystTimeHold final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetHysteresisHold(m.getFloat()); }>,
                            P::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD>
{};
// The direction is kept by the wideband levels and not by the trigger, which gets it as an
// argument with each block.
class CDspSLMMarkerLvlTrigOperation final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) {
                                wb.SetMarkerThrsLvlOperation(asEnum<CMarkerThrsLvlOperation::Enum>(m));
                            }>,
                            P::SLM_MARKER_LVL_TRIG_OPERATION>
{};
// The parameter still has an owner, so a sender that uses it is noticed through the assertion.
class CDspSLMMarkerStartTrigger final
    : public TDspSLMHandler<[](CStdMsg&) { ZEL_ASSERT(false, "0"); }, P::SLM_LEGACY_EVT_START_TRIGGER>
{};
class CDspSettingsScreenOpenHandler final
    : public TDspSLMHandler<onWideband<settingsScreenOpen>, P::EVENTS_SETTINGS_SCREEN_OPEN>
{};
class CDspMarkerMaxRecording final : public TDspSLMHandler<markerMaxRecording, P::SLM_MARKER_LVL_TRIG_MAX_RECORDING>
{};
class CDspSLMMarkerPeriodDuration final : public TDspSLMHandler<markerPeriodicDuration, P::SLM_MARKER_PERIODIC_DURATION>
{};
class CDspSLMMarkerPeriodInterval final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetPeriodInterval(m.getUInt()); }>,
                            P::SLM_MARKER_PERIODIC_INTERVAL>
{};
class CDspSLMMarkerPeriodicOffset final
    : public TDspSLMHandler<onWideband<[](CSL_WbACZBase& wb, CStdMsg& m) { wb.SetPeriodOffset(m.getUInt()); }>,
                            P::SLM_MARKER_PERIODIC_OFFSET>
{};
// Not tied to the idle state, unlike the two limits above: a new button duration is stored during
// a measurement too.
class CDspMarkerButtonMaxDuration final
    : public TDspSLMHandler<[](CStdMsg& m) { MarkerIndication.m_u32ButtonMaxDuration = m.getUInt(); },
                            P::SLM_MARKER_BUTTON_MAX_DURATION>
{};
class CDspMarkerButtonIsAnyActive final
    : public TDspSLMHandler<[](CStdMsg& m) { MarkerIndication.m_bAnyButtonActive = m.getUInt() == 1; },
                            P::SLM_MARKER_BUTTON_IS_ANY_ACTIVE>
{};
class CDspMarkerLvlActiveHandler final
    : public TDspSLMHandler<[](CStdMsg& m) { MarkerIndication.m_bLevelActive = m.getUInt() == 1; },
                            P::SLM_MARKER_LVL_ACTIVE>
{};
class CDspMarkerPeriodicActiveHandler final
    : public TDspSLMHandler<[](CStdMsg& m) { MarkerIndication.m_bPeriodicActive = m.getUInt() == 1; },
                            P::SLM_MARKER_PERIODIC_ACTIVE>
{};
class CDspNoiseLocatorActive final
    : public TDspSLMHandler<onEngine<[](CSL_Base& sl, CStdMsg& m) {
                                sl.SetNoiseLocatorEnabled(asEnum<COffOn::Enum>(m));
                            }>,
                            P::NOISELOC_ACTIVE>
{};
class CDspNoiseLocatorDetailedViewVisible final
    : public TDspSLMHandler<[](CStdMsg& m) { SLMParam.m_bNoiseLocDetailedViewVisible = m.getUInt() == 1; },
                            P::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE>
{};
class CDspCicDataRequest final
    : public TDspSLMHandler<onSpectrum<[](CCom_SpectrumBase&, CSL_SpectrumBase& s, CStdMsg& m) {
                                // The request becomes a START event for the spectrum's own
                                // control, with the requested value alongside.
                                s.SetCICCoreEvent(COnCoreCICStatEvent::START, asEnum<CCicValueRequest::Enum>(m));
                            }>,
                            P::SLM_DSP_CIC_DATA_REQUEST>
{};
// Claims parameters that have no effect on the level meter, so that they are registered like the
// rest and their messages are dropped quietly.
class CDSPUnused final : public TDspSLMHandler<nothing, P::UNITS_CALIBRATOR_LEVEL, P::SLM_TRAFFIC_LIGHT_ON>
{};

// Built in this order before main: the spectrum handlers first, the panels
// once per panel.
CDspSLMSpecturmSignalDash DspSLMSpecturmSignalDash;
CDspSLMSpecturmSignalBar DspSLMSpecturmSignalBar;
CDspSLMSpecturmOctRes DspSLMSpecturmOctRes;
CDspSLMSpecturmType DspSLMSpecturmType;
CDspSLMSpecturmCursorMode DspSLMSpecturmCursorMode;
CDspSLMSpecturmCursorPosition DspSLMSpecturmCursorPosition;
CDspSLMSpecturmCursorPositionInc DspSLMSpecturmCursorPositionInc;
CDSPSpecWbLabelHandler DSPSpecWbLabelHandler;
CDSPSpecCursorFreqHandler DSPSpecCursorFreqHandler;
CDspSLMSpecturmHoldTime DspSLMSpecturmHoldTime;
CDspSlmSpectrumZoomXRequest DspSlmSpectrumZoomXRequest;
CDspSlmSpectrumVisible DspSlmSpectrumVisible;
CDspSLMPercentile DspSLMPercentile;
CDspSLMPercentileSourceSelection DspSLMPercentileSourceSelection;
CDspSLMGlideTimeLEQ DspSLMGlideTimeLEQ;
// Each element is constructed in place, so exactly five objects enter the chain and no
// temporaries. The index in the array equals the panel number. Too few entries would not compile,
// as there is no default constructor, and neither would too many.
CDspSLMPanelVisible DspSLMPanelVisible[CWidebandPanel::PANELS_N] = {
    CDspSLMPanelVisible(0), CDspSLMPanelVisible(1), CDspSLMPanelVisible(2), CDspSLMPanelVisible(3),
    CDspSLMPanelVisible(4)};
CDspSLMPanelLimitOn DspSLMPanelLimitOn[CWidebandPanel::PANELS_N] = {
    CDspSLMPanelLimitOn(0), CDspSLMPanelLimitOn(1), CDspSLMPanelLimitOn(2), CDspSLMPanelLimitOn(3),
    CDspSLMPanelLimitOn(4)};
CDspSLMPanelLimitLevel DspSLMPanelLimitLevel[CWidebandPanel::PANELS_N] = {
    CDspSLMPanelLimitLevel(0), CDspSLMPanelLimitLevel(1), CDspSLMPanelLimitLevel(2), CDspSLMPanelLimitLevel(3),
    CDspSLMPanelLimitLevel(4)};
CDspSLMPanelWarnLevel DspSLMPanelWarnLevel[CWidebandPanel::PANELS_N] = {
    CDspSLMPanelWarnLevel(0), CDspSLMPanelWarnLevel(1), CDspSLMPanelWarnLevel(2), CDspSLMPanelWarnLevel(3),
    CDspSLMPanelWarnLevel(4)};
// A handler class does nothing without an object here: only the constructor puts it into the chain
// through which its parameters can be registered. A new handler therefore needs both a class above
// and a line in this list.
CDSPSensorSensitivity DSPSensorSensitivity;
CDSPSensorModelNumber DSPSensorModelNumber;
CDspSensorCalibratorLevel DspSensorCalibratorLevel;
CDspSensorSoundfieldCorrection DspSensorSoundfieldCorrection;
CDspSensorAccessoryCorrection DspSensorAccessoryCorrection;
CDspOnCoreSensorCalstatEvent DspOnCoreSensorCalstatEvent;
CDspSLMKSetMeasTime DspSLMKSetMeasTime;
CDspSLMKSetStateEvent DspSLMKSetStateEvent;
CDspSLMSetK1 DspSLMSetK1;
CDspSLMSetK2 DspSLMSetK2;
CDspSlmBackErase DspSlmBackErase;
CDspSlmTimerSet DspSlmTimerSet;
CDspSlmTimerMode DspSlmTimerMode;
CDspSlmRecordingInterval DspSlmRecordingInterval;
CDspSlmRecordingOn DspSlmRecordingOn;
CDspSlmWeatherRecordingInterval DspSlmWeatherRecordingInterval;
CDspSlmRecordingWBSetup DspSlmRecordingWBSetup;
CDspSlmResetDSPResults DspSlmResetDSPResults;
CDspSlmRecordingAudioMode DspSlmRecordingAudioMode;
CDspSlmRecordingAudioFormat DspSlmRecordingAudioFormat;
CDspMeasSlmSplitInterval DspMeasSlmSplitInterval;
CDspSlmSplitTimeSinceMidnight DspSlmSplitTimeSinceMidnight;
CDspSlmRecordingFolderStruture DspSlmRecordingFolderStruture;
CDspSlmResult DspSlmResult;
CDspSlmMeasSeriesEnable DspSlmMeasSeriesEnable;
CDspSlmMeasSeriesReset DspSlmMeasSeriesReset;
CDspSlmMeasSeriesLoadStart DspSlmMeasSeriesLoadStart;
CDspSlmMeasSeriesLoadEnd DspSlmMeasSeriesLoadEnd;
CDspSlmMeasSeriesActivate DspSlmMeasSeriesActivate;
CDspSlmMeasSeriesFinish DspSlmMeasSeriesFinish;
CDspSlmMeasSeriesLastCycleAction DspSlmMeasSeriesLastCycleAction;
CDspSlmMeasSeriesCycleIncr DspSlmMeasSeriesCycleIncr;
CDspSlmMeasSeriesSetVisiblePos DspSlmMeasSeriesSetVisiblePos;
CDspSlmEnableDisablePosition DspSlmEnableDisablePosition;
CDspSlmRemoteMeasureInit DspSlmRemoteMeasureInit;
CDspSlmRemWBRequestAbs DspSlmRemWBRequestAbs;
CDspSlmRemWBRequestDt DspSlmRemWBRequestDt;
CDspSlmRemSpectrumRequestAbs DspSlmRemSpectrumRequestAbs;
CDspSlmRemSpectrumRequestDt DspSlmRemSpectrumRequestDt;
CDspUnitsSets DspUnitsSets;
CDspSoundInsulationActive DspSoundInsulationActive;
CDspSISpectrumVisible DspSISpectrumVisible;
CDspSoundInsulationPartitionType DspSoundInsulationPartitionType;
CDspSoundInsulationStandard DspSoundInsulationStandard;
CSITopMenuDspHandler SITopMenuDspHandler;
CDspB2InL2ContextHandler DspB2InL2ContextHandler;
CDspB2SpectrumResultsHandler DspB2SpectrumResultsHandler;
CDspSLMXtChartSignal DspSLMXtChartSignal;
CDspSLMXtChartVisible DspSLMXtChartVisible;
CDspSLMXtChartData DspSLMXtChartData;
CDspSLMM8DigiIOPin2 DspSLMM8DigiIOPin2;
CDspSLMM8DigiIOPin4 DspSLMM8DigiIOPin4;
CDspSTIPAMeasureMode DspSTIPAMeasureMode;
CDSPAudioRecWrittenAckHandler DSPAudioRecWrittenAckHandler;
CDSPMarkerAudioPreRecTimeHandler DSPMarkerAudioPreRecTimeHandler;
CDSPMarkerAudioMinDurationHandler DSPMarkerAudioMinDurationHandler;
CDSPEvtMarker DSPEvtMarker;
CDspSLMMarkerLvlTrigEvaluation DspSLMMarkerLvlTrigEvaluation;
CDspSLMMarkerLvlTrigSignal DspSLMMarkerLvlTrigSignal;
CDspSLMMarkerLvlTrigSignalDiff DspSLMMarkerLvlTrigSignalDiff;
CDspSLMMarkerLvlTrigSignalThreshValue DspSLMMarkerLvlTrigSignalThreshValue;
CDspSLMMarkerLvlTrigSigDiffThreshValue DspSLMMarkerLvlTrigSigDiffThreshValue;
CDspSLMMarkerLvlTrigSignalThreshTimeHold DspSLMMarkerLvlTrigSignalThreshTimeHold;
CDspSLMMarkerLvlTrigSignalHystValue DspSLMMarkerLvlTrigSignalHystValue;
CDspSLMMarkerLvlTrigSignalHystTimeHold DspSLMMarkerLvlTrigSignalHystTimeHold;
CDspSLMMarkerLvlTrigOperation DspSLMMarkerLvlTrigOperation;
CDspSLMMarkerStartTrigger DspSLMMarkerStartTrigger;
CDspSettingsScreenOpenHandler DspSettingsScreenOpenHandler;
CDspMarkerMaxRecording DspMarkerMaxRecording;
CDspSLMMarkerPeriodDuration DspSLMMarkerPeriodDuration;
CDspSLMMarkerPeriodInterval DspSLMMarkerPeriodInterval;
CDspSLMMarkerPeriodicOffset DspSLMMarkerPeriodicOffset;
CDspMarkerButtonMaxDuration DspMarkerButtonMaxDuration;
CDspMarkerButtonIsAnyActive DspMarkerButtonIsAnyActive;
CDspMarkerLvlActiveHandler DspMarkerLvlActiveHandler;
CDspMarkerPeriodicActiveHandler DspMarkerPeriodicActiveHandler;
CDspNoiseLocatorActive DspNoiseLocatorActive;
CDspNoiseLocatorDetailedViewVisible DspNoiseLocatorDetailedViewVisible;
CDspCicDataRequest DspCicDataRequest;
// Statics are destroyed in reverse order of construction, so this object leaves the chain first
// among those defined here, and the destructor moves m_pLast back step by step.
CDSPUnused DSPUnused;
}  // namespace
}  // namespace Qor_Engine
