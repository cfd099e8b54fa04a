/*
 * Turns the levels measured at two locations into the corrections K1 and K2 and passes them to the
 * displays and the signal processing. The handlers unpack a message and leave the work to
 * KSetManager, which keeps levels, K values and status in ParamData, so later requests are
 * answered from what was stored last. A run goes from runButton to the signal processing and comes
 * back as a record to setResult, which stores levels and stamp before calculateKValues reads them.
 * The status follows from the defined stamps, except after a set by hand. updateDateTimeTimestamp
 * reads the stored status, so calculateKValues must run before it.
 */
#include "Core/SlmSettings/KSetSettings.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Payloads/TextTimeNetwork.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Qor_Engine
{
// Besides its time, a location's stamp tells whether the location has a result that counts:
// getCalculationStatus looks at the stamps and not at the levels.
CTimeStampParam AudienceTimeStamp(CParams::SLM_K_SET_AUDIENCE_TIME_LOWER, CParams::SLM_K_SET_AUDIENCE_TIME_UPPER,
                                  CTimeStampParam::modeUtc);
CTimeStampParam MeasureTimeStamp(CParams::SLM_K_SET_MEASURE_TIME_LOWER, CParams::SLM_K_SET_MEASURE_TIME_UPPER,
                                 CTimeStampParam::modeUtc);
// Belongs to the K values as a pair, not to a location: the later of the two measurement times, or
// the moment of a set by hand.
CTimeStampParam DateTimeTimeStamp(CParams::SLM_K_SET_DATE_TIME_LOWER, CParams::SLM_K_SET_DATE_TIME_UPPER,
                                  CTimeStampParam::modeUtc);

// Indexed by CKSetLocation, so the rows must keep the order of that enumeration. The last number
// is what m_u32RunningLocation holds while the location runs; it must not be 0, which means that
// none runs.
const std::array<CKSetManager::SLocationParams, CKSetLocation::ENUM_N> CKSetManager::m_LocationParams = {{
    {CParams::SLM_K_SET_AUDIENCE_LAEQ, CParams::SLM_K_SET_AUDIENCE_LCEQ, CParams::SLM_K_SET_AUDIENCE_LCPEAK,
     CParams::SLM_K_SET_AUDIENCE_LAEQ_UI, CParams::SLM_K_SET_AUDIENCE_LCX_UI, CParams::SLM_K_SET_AUDIENCE_TIME_STRING,
     CParams::SLM_K_SET_AUDIENCE_RUN_BUTTON, &AudienceTimeStamp, 1},
    {CParams::SLM_K_SET_MEASURE_LAEQ, CParams::SLM_K_SET_MEASURE_LCEQ, CParams::SLM_K_SET_MEASURE_LCPEAK,
     CParams::SLM_K_SET_MEASURE_LAEQ_UI, CParams::SLM_K_SET_MEASURE_LCX_UI, CParams::SLM_K_SET_MEASURE_TIME_STRING,
     CParams::SLM_K_SET_MEASURE_RUN_BUTTON, &MeasureTimeStamp, 2},
}};

CKSetManager KSetManager;
// Each object ties one parameter to one location. The two must come from the same row of
// m_LocationParams, because the handlers reach the stored levels and the stamp through the
// location alone.
CKsetRunButtonHandler KsetAudienceRunButtonHandler(CParams::SLM_K_SET_AUDIENCE_RUN_BUTTON, CKSetLocation::AUDIENCE);
CKsetRunButtonHandler KsetMeasureRunButtonHandler(CParams::SLM_K_SET_MEASURE_RUN_BUTTON, CKSetLocation::MEASURE);
CKsetResultHandler KsetAudienceResultHandler(CParams::SLM_K_SET_AUDIENCE_RESULT, CKSetLocation::AUDIENCE);
CKsetResultHandler KsetMeasureResultHandler(CParams::SLM_K_SET_MEASURE_RESULT, CKSetLocation::MEASURE);
CKsetProgressBarHandler KsetProgressBarHandler;
CKsetK2SelectHandler KsetK2SelectHandler;
CKsetLaeqHandler KsetAudienceLaeqHandler(CParams::SLM_K_SET_AUDIENCE_LAEQ_UI, CKSetLocation::AUDIENCE);
CKsetLaeqHandler KsetMeasureLaeqHandler(CParams::SLM_K_SET_MEASURE_LAEQ_UI, CKSetLocation::MEASURE);
CKsetLcxHandler KsetAudienceLcxHandler(CParams::SLM_K_SET_AUDIENCE_LCX_UI, CKSetLocation::AUDIENCE);
CKsetLcxHandler KsetMeasureLcxHandler(CParams::SLM_K_SET_MEASURE_LCX_UI, CKSetLocation::MEASURE);
CKsetTimeStringHandler KsetAudienceTimeStringHandler(CParams::SLM_K_SET_AUDIENCE_TIME_STRING, CKSetLocation::AUDIENCE);
CKsetTimeStringHandler KsetMeasureTimeStringHandler(CParams::SLM_K_SET_MEASURE_TIME_STRING, CKSetLocation::MEASURE);
CKsetClearAllHandler KsetClearAllHandler;
CKsetValueStatusHandler KsetValueStatusHandler;
// K1 and K2 share one class and one status: a set of either marks the pair as manually adjusted.
CKsetValueHandler CKsetK1Handler(CParams::SLM_K1);
CKsetValueHandler CKsetK2Handler(CParams::SLM_K2);
CKsetUndoManualSetHandler KsetUndoManualSetHandler;

namespace
{
constexpr uint32_t CLIENT_ALL = CCoreOutbox::CLIENT_ALL;
constexpr uint8_t RANGE_OVERLOAD = CRangeViolation::SIGNAL_OVERLOAD;
// The undefined level: -0.0 (bits 0x80000000).
constexpr float UNDEFINED_LEVEL = -0.0f;

// Range 0, limit 0, result "OK", no unit prefix.
constexpr CMeasAttr::SData defaultMeasAttr()
{
    // Goes with views answered from a stored level, since the attributes of a result are not
    // stored with it.
    return {CRangeViolation::SIGNAL_IN_RANGE, CLimitViolation::NO_VIOLATION, CResultErrorState::OK, 4};
}

// Compares bits, because -0.0f == 0.0f is true for floats: a measured level of exactly 0.0 must
// stay defined.
bool isUndefined(float f32)
{
    return std::bit_cast<uint32_t>(f32) == 0x80000000u;
}

// The parameter memory hands out a 32-bit word. The bit cast keeps the pattern, and with it the
// sign of -0.0, where a numeric conversion would change the value.
float storedFloat(CParams::Enum eId)
{
    return std::bit_cast<float>(ParamData.getValue(eId));
}

void storeFloat(CParams::Enum eId, float f32)
{
    ParamData.setValue(eId, &f32, sizeof(f32));
}

// a - b, 0 when either is undefined.
float difference(float a, float b)
{
    // With 95.0 and an undefined level the result is 0.0, not 95.0, so a half-finished set applies
    // no correction.
    return isUndefined(a) || isUndefined(b) ? 0.0f : a - b;
}

// Level and attributes travel in one value under the view's own parameter. An undefined level goes
// out unchanged as -0.0.
void sendView(CParams::Enum eView, float f32Value, CMeasAttr::SData attr, uint32_t u32Client)
{
    const CMeasVal::SData v{f32Value, attr};
    CoreOutbox.sendToUi(eView, &v, u32Client);
}

bool isSoundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

const CKSetManager::SLocationParams& paramsOf(CKSetLocation::Enum eLocation)
{
    // A location outside the enumeration falls back to the first row, so the returned reference is
    // valid for every input.
    return CKSetManager::m_LocationParams[eLocation < CKSetLocation::ENUM_N ? static_cast<uint32_t>(eLocation) : 0u];
}
}  // namespace

// ---------------------------------------------------------------------------
// Manager

void CKSetManager::runButton(CKSetLocation::Enum eLocation, uint32_t u32Button)
{
    // Every value other than START is a stop, and the stop event goes out even when no location
    // runs.
    if (u32Button == CKSetLocationRunButton::START)
    {
        // One location at a time: a second start is dropped without a message until a result or a
        // stop has set the member back to 0.
        if (m_u32RunningLocation != 0 || RunStatusManager.isMeasurementRunning())
            return;
        // The member takes the row's 1 or 2, while the signal processing is given the enumeration
        // value.
        m_u32RunningLocation = paramsOf(eLocation).u32RunningValue;
        CoreOutbox.sendToDsp(CParams::SLM_K_SET_START_EVENT, static_cast<uint32_t>(eLocation));
        return;
    }
    m_u32RunningLocation = 0;
    CoreOutbox.sendToDsp(CParams::SLM_K_SET_STOP_EVENT, 0u);
}

void CKSetManager::setResult(CKSetLocation::Enum eLocation, const CKSetResults::SData& record)
{
    const SLocationParams& p = paramsOf(eLocation);
    // The run is over whatever the record says, so the next start is accepted after an overload
    // too.
    m_u32RunningLocation = 0;
    // An overloaded record leaves no usable level. All three levels and the stamp become
    // undefined, so the location counts as not measured, while the record's attributes still carry
    // the overload to the displays.
    if (record.Attr.RangeViolation == RANGE_OVERLOAD)
    {
        storeFloat(p.eLaeq, UNDEFINED_LEVEL);
        storeFloat(p.eLceq, UNDEFINED_LEVEL);
        storeFloat(p.eLcpeak, UNDEFINED_LEVEL);
        p.pTimeStamp->setToUndefined();
        sendView(p.eLaeqView, UNDEFINED_LEVEL, record.Attr, CLIENT_ALL);
        sendView(p.eLcxView, UNDEFINED_LEVEL, record.Attr, CLIENT_ALL);
    }
    else
    {
        storeFloat(p.eLaeq, record.LAeq);
        storeFloat(p.eLceq, record.LCeq);
        storeFloat(p.eLcpeak, record.LCpeak);
        // The stamp comes before calculateKValues, whose status counts the defined stamps: a first
        // result would otherwise still be reported as no location measured.
        p.pTimeStamp->setToNow();
        calculateKValues();
        updateDateTimeTimestamp();
        sendViews(eLocation, record.Attr);
    }
    // Sent for both outcomes. After an overload the stamp is undefined and the displays receive an
    // empty text.
    sendTimeString(eLocation, CLIENT_ALL);
}

// Both C levels of a location are stored, so a change of the selection only picks the other one
// and needs no new measurement.
float CKSetManager::lcxOf(CKSetLocation::Enum eLocation) const
{
    const SLocationParams& p = paramsOf(eLocation);
    return storedFloat(getK2Select() == CKSetK2Select::LC_EQ ? p.eLceq : p.eLcpeak);
}

// Reads the levels back from the parameter memory, so they must be stored before the call.
void CKSetManager::sendViews(CKSetLocation::Enum eLocation, CMeasAttr::SData attr)
{
    const SLocationParams& p = paramsOf(eLocation);
    sendView(p.eLaeqView, storedFloat(p.eLaeq), attr, CLIENT_ALL);
    sendView(p.eLcxView, lcxOf(eLocation), attr, CLIENT_ALL);
}

void CKSetManager::sendTimeString(CKSetLocation::Enum eLocation, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText == nullptr)
        return;  // no buffer: not answered
    // getTimeStr writes nothing for an undefined stamp. The zeroed buffer then goes out as an
    // empty text, which replaces the time shown before.
    std::memset(pText, 0, sizeof(*pText));
    getTimeStr(eLocation, pText->String, sizeof(pText->String));
    CStdMsg msg = CCoreOutbox::makeMsg(paramsOf(eLocation).eTimeString, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

// Both corrections are audience minus measure. LAeq 98.0 and 94.5 give K1 = 3.5; K2 is formed the
// same way from the selected C level. Values set by hand are overwritten and the status is counted
// from the stamps again, which is what the undo handler relies on.
void CKSetManager::calculateKValues()
{
    const SLocationParams& a = m_LocationParams[CKSetLocation::AUDIENCE];
    const SLocationParams& m = m_LocationParams[CKSetLocation::MEASURE];
    storeFloat(CParams::SLM_K1, difference(storedFloat(a.eLaeq), storedFloat(m.eLaeq)));
    storeFloat(CParams::SLM_K2, difference(lcxOf(CKSetLocation::AUDIENCE), lcxOf(CKSetLocation::MEASURE)));
    distribute();
    const uint32_t u32Status = getCalculationStatus();
    ParamData.setValue(CParams::SLM_K_SET_VALUE_STATUS, &u32Status, sizeof(u32Status));
    CoreOutbox.sendToAllUis(CParams::SLM_K_SET_VALUE_STATUS, u32Status);
}

void CKSetManager::updateDateTimeTimestamp()
{
    switch (ParamData.getValue(CParams::SLM_K_SET_VALUE_STATUS))
    {
    case CKSetValueStatus::CLEARED:
    case CKSetValueStatus::JUST_ONE_LOCATION_MEASURED:
        DateTimeTimeStamp.setToUndefined();
        break;
    case CKSetValueStatus::MEASURED:
        // The pair is as recent as its later measurement: audience at 10:05 and measure at 10:20
        // give 10:20.
        DateTimeTimeStamp.store(std::max(AudienceTimeStamp.get(), MeasureTimeStamp.get()));
        break;
    // A manually adjusted status ends here and keeps the stamp that the set by hand made.
    default:
        break;
    }
}

// Sends what the parameter memory holds, so a new value must be stored first. Both values go out
// even when only one has changed.
void CKSetManager::distribute()
{
    for (const CParams::Enum eId : {CParams::SLM_K1, CParams::SLM_K2})
    {
        const float f32 = storedFloat(eId);
        CoreOutbox.sendToAllUis(eId, f32);
        CoreOutbox.sendToDsp(eId, f32);
    }
}

void CKSetManager::clearAll()
{
    for (uint32_t l = 0; l < CKSetLocation::ENUM_N; ++l)
    {
        const auto eLocation = static_cast<CKSetLocation::Enum>(l);
        const SLocationParams& p = paramsOf(eLocation);
        storeFloat(p.eLaeq, UNDEFINED_LEVEL);
        storeFloat(p.eLceq, UNDEFINED_LEVEL);
        storeFloat(p.eLcpeak, UNDEFINED_LEVEL);
        p.pTimeStamp->setToUndefined();
        sendView(p.eLaeqView, UNDEFINED_LEVEL, defaultMeasAttr(), CLIENT_ALL);
        sendView(p.eLcxView, UNDEFINED_LEVEL, defaultMeasAttr(), CLIENT_ALL);
        sendTimeString(eLocation, CLIENT_ALL);
    }
    // All three stamps are undefined before the recalculation, so K1 and K2 come out as 0 and the
    // status as CLEARED.
    DateTimeTimeStamp.setToUndefined();
    calculateKValues();
}

bool CKSetManager::getTimeStr(CKSetLocation::Enum eLocation, char* pszBuf, uint32_t u32Len)
{
    CTimeStampParam& stamp = *paramsOf(eLocation).pTimeStamp;
    if (stamp.isUndefined())
        return false;
    return stamp.getTimeStrMinutes(pszBuf, u32Len);
}

// Only LC_EQ selects LCeq. Every other stored number counts as LC_PEAK, so the callers need no
// third case.
CKSetK2Select::Enum CKSetManager::getK2Select() const
{
    return ParamData.getValue(CParams::SLM_K_SET_K2_SELECT) == CKSetK2Select::LC_EQ ? CKSetK2Select::LC_EQ
                                                                                    : CKSetK2Select::LC_PEAK;
}

// Does not return MANUALLY_ADJUSTED. That status is stored by CKsetValueHandler and lasts until
// calculateKValues stores this result over it.
CKSetValueStatus::Enum CKSetManager::getCalculationStatus() const
{
    const unsigned n = (AudienceTimeStamp.isUndefined() ? 0u : 1u) + (MeasureTimeStamp.isUndefined() ? 0u : 1u);
    return n == 2 ? CKSetValueStatus::MEASURED
                  : (n == 1 ? CKSetValueStatus::JUST_ONE_LOCATION_MEASURED : CKSetValueStatus::CLEARED);
}

// ---------------------------------------------------------------------------
// Handlers

void CKsetRunButtonHandler::handleUiParam(CStdMsg& msg)
{
    KSetManager.runButton(m_eLocation, msg.getUInt());
}

void CKsetResultHandler::handleDspParam(CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    // A payload shorter than the structure would make the copy below read past its end, so such a
    // record is not used.
    if (msg.hasPayload() && pValue != nullptr && u32Available >= sizeof(CKSetResults::SData))
    {
        CKSetResults::SData record;
        std::memcpy(&record, pValue, sizeof(record));
        KSetManager.setResult(m_eLocation, record);
    }
    // Reached on both paths, so a record that was not used gives its payload back too.
    msg.freePayload();
}

bool CKsetProgressBarHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR,
                                               CParams::SLM_K_SET_MEASURE_PROGRESS_BAR};
    return registerMyParams(kaeIds);
}

void CKsetProgressBarHandler::handleDspParam(CStdMsg& msg)
{
    // Addressed to every display and passed on under its own parameter, which is how one handler
    // serves both bars. The progress is not stored.
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToAllUis(msg);
}

void CKsetK2SelectHandler::handleUiParam(CStdMsg& msg)
{
    // The selection is stored first, because sendViews and calculateKValues read it back through
    // getK2Select. The recalculation also replaces K values set by hand.
    storeAndSendToAllUis(msg);
    KSetManager.sendViews(CKSetLocation::AUDIENCE, defaultMeasAttr());
    KSetManager.sendViews(CKSetLocation::MEASURE, defaultMeasAttr());
    KSetManager.calculateKValues();
}

void CKsetLaeqHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Indexes the table directly, without the fallback of paramsOf, so the handler must be built
    // with a valid location.
    sendView(eId, storedFloat(CKSetManager::m_LocationParams[m_eLocation].eLaeq), defaultMeasAttr(), u32Client);
}

void CKsetLcxHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendView(eId, KSetManager.lcxOf(m_eLocation), defaultMeasAttr(), u32Client);
}

void CKsetTimeStringHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    KSetManager.sendTimeString(m_eLocation, u32Client);
}

void CKsetClearAllHandler::handleUiParam(CStdMsg&)
{
    KSetManager.clearAll();
}

uint32_t CKsetValueStatusHandler::getValue(CParams::Enum eId)
{
    // Only the answer is 0. The stored status stays and is returned again once another measurement
    // function is active.
    return isSoundInsulation() ? 0u : ParamData.getValue(eId);
}

void CKsetValueHandler::handleUiParam(CStdMsg& msg)
{
    // Stored first, because distribute reads the value back from the parameter memory.
    storeMsgValue(msg);
    const uint32_t u32Status = CKSetValueStatus::MANUALLY_ADJUSTED;
    ParamData.setValue(CParams::SLM_K_SET_VALUE_STATUS, &u32Status, sizeof(u32Status));
    CoreOutbox.sendToAllUis(CParams::SLM_K_SET_VALUE_STATUS, u32Status);
    // The measured levels and the two location stamps stay untouched, so an undo can compute the
    // values again.
    DateTimeTimeStamp.setToNow();
    KSetManager.distribute();
}

uint32_t CKsetValueHandler::getValue(CParams::Enum eId)
{
    // The answer is a 32-bit word, so the 0.0 is handed over as its float pattern, like the stored
    // value.
    return isSoundInsulation() ? std::bit_cast<uint32_t>(0.0f) : ParamData.getValue(eId);
}

float CKsetValueHandler::getFloatValue()
{
    return isSoundInsulation() ? 0.0f : storedFloat(m_eId);
}

void CKsetUndoManualSetHandler::handleUiParam(CStdMsg&)
{
    // This order matters: the recalculation replaces the manual status. With the old status still
    // stored, updateDateTimeTimestamp would leave the time of the manual set in place.
    KSetManager.calculateKValues();
    KSetManager.updateDateTimeTimestamp();
}
}  // namespace Qor_Engine
