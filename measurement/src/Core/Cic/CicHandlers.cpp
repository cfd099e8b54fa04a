/*
 * Routes the CIC parameters that arrive through the dispatcher to the check, the reference, the
 * verification and the scheduler, and keeps no state of its own. CicMeasControlObj.isBusy()
 * decides who owns the sensor's switch: during a check remote settings are refused and the
 * sensor's answers feed the check, otherwise both pass between remote and sensor. Levels, switch
 * answers and time-outs advance or end a running check.
 */
#include "Core/Cic/CicHandlers.h"

#include "Core/Cic/CicCheck.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Payloads/RemoteStreaming.h"

#include <cstring>

namespace Qor_Engine
{
// Registration walks the list of CCoreParamHandler objects, so these need no caller by name.
CSensorCicSupportedHandler SensorCicSupportedHandler;
CSensorCalSwitchSetHandler SensorCalSwitchSetHandler;
CSensorCalSwitchSetResponseHandler SensorCalSwitchSetResponseHandler;
CCicMeasDataHandler CicMeasDataHandler;
CCicMeasTimeoutHandler CicMeasTimeoutHandler;
CSensorCicRefStoreErrorHandler SensorCicRefStoreErrorHandler;
CCicAutoExecWarningHandler CicAutoExecWarningHandler;
CCicViewHandler CicViewHandler;
CCicRefMeasBtnHandler CicRefMeasBtnHandler;
CCicVrfMeasBtnHandler CicVrfMeasBtnHandler;
CCicAutoVrfTriggerHandler CicAutoVrfTriggerHandler;
CCicAutoMeasStartHandler CicAutoMeasStartHandler;

namespace
{
// The 8 bytes of a message's value: its payload or its two value words.
template <class TRecord>
bool recordOf(const CStdMsg& msg, TRecord& record)
{
    static_assert(sizeof(TRecord) == 8);
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    // A missing or short value leaves the record untouched, and the callers then drop the message.
    if (pValue == nullptr || u32Available < sizeof(TRecord))
        return false;
    std::memcpy(&record, pValue, sizeof(TRecord));
    return true;
}
}  // namespace

void CSensorCicSupportedHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The model is asked for only with a sensor connected; a missing sensor and an unsupported
    // model both answer 0.
    const bool bSupported = CCicMeasControl::isVmdCurrentlyConnected() && CCicMeasControl::doesSensorSupportCic();
    CoreOutbox.sendToUi(eId, bSupported ? 1u : 0u, u32Client);
}

void CSensorCalSwitchSetHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    // A remote setting in the middle of a check would change the switch under a level capture.
    if (CicMeasControlObj.isBusy())
    {
        CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::LOCAL_OPERATION_ACTIVE);
        return;
    }
    CStdMsg toSensor;
    if (toSensor.copy(msg))
        CoreOutbox.sendToVmd(toSensor);
}

void CSensorCalSwitchSetResponseHandler::handleHardwareParam(CStdMsg& msg)
{
    // With no check running, the answer belongs to a setting that CSensorCalSwitchSetHandler
    // forwarded.
    if (!CicMeasControlObj.isBusy())
    {
        CStdMsg toRemote;
        if (toRemote.copy(msg))
            CoreOutbox.sendToAsciiRemote(toRemote);
        return;
    }
    // The value holds the parameter id in its low word and the error in its high word: error 0
    // lets the check go on, 3 aborts it.
    CRemoteSetResponse::SData response{};
    if (recordOf(msg, response))
        CicMeasControlObj.handleSensorSwitchResponse(response);
}

void CCicMeasDataHandler::handleDspParam(CStdMsg& msg)
{
    CCicResult::SData result{};
    if (recordOf(msg, result))
        CicMeasControlObj.handleMeasResult(result);
    // Freed only after recordOf has copied the levels out, and also when the record was too short.
    msg.freePayload();
}

void CCicMeasTimeoutHandler::handlePeriodicParam(CStdMsg&)
{
    // Each wait has its own 10000 ms, 100 ticks of 100 ms, so answers 6 s apart never lead here.
    CicMeasControlObj.handleTimeout();
}

void CSensorCicRefStoreErrorHandler::handleHardwareParam(CStdMsg& msg)
{
    // Only 1 counts as an error. The reference becomes DONE with this answer, not when the levels
    // are sent to the sensor.
    CicReference.onStoreToSensorResponse(msg.getUInt() == 1);
}

void CCicAutoExecWarningHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint32_t u32Warning =
        CCicAutoMeasOnHandler::isAutoOn() ? static_cast<uint32_t>(CCicAutoMeasOnHandler::getAutoExecWarning()) : 0u;
    CoreOutbox.sendToUi(eId, u32Warning, u32Client);
}

bool CCicViewHandler::registerObjectToDispatcher()
{
    // Keep in step with the switch in handleUiRequest: an id listed only here ends in its default
    // and gets no answer.
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SLM_CIC_REF_TIME_STR,    CParams::SLM_CIC_REF_F1_VALUE,        CParams::SLM_CIC_REF_F2_VALUE,
        CParams::SLM_CIC_VERIFY_TIME_STR, CParams::SLM_CIC_VERIFY_F1_DELTA,     CParams::SLM_CIC_VERIFY_F2_DELTA,
        CParams::SLM_CIC_VERIFY_STATUS,   CParams::SLM_CIC_F1_BACKGROUND_NOISE, CParams::SLM_CIC_F2_BACKGROUND_NOISE,
    };
    return registerMyParams(kaeIds);
}

void CCicViewHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    switch (eId)
    {
    case CParams::SLM_CIC_REF_TIME_STR:
        CicReference.sendTimeStrToUi(u32Client);
        break;
    case CParams::SLM_CIC_REF_F1_VALUE:
        CicReference.sendF1ValueToUi(u32Client);
        break;
    case CParams::SLM_CIC_REF_F2_VALUE:
        CicReference.sendF2ValueToUi(u32Client);
        break;
    case CParams::SLM_CIC_VERIFY_TIME_STR:
        CicVerification.sendTimeStrToUi(u32Client);
        break;
    case CParams::SLM_CIC_VERIFY_F1_DELTA:
        CicVerification.sendF1DiffToUi(u32Client);
        break;
    case CParams::SLM_CIC_VERIFY_F2_DELTA:
        CicVerification.sendF2DiffToUi(u32Client);
        break;
    case CParams::SLM_CIC_VERIFY_STATUS:
        CicVerification.sendResultStatusToUi(u32Client);
        break;
    case CParams::SLM_CIC_F1_BACKGROUND_NOISE:
        // Both kinds of check share these background levels, since the one control object holds
        // them.
        CCicMeasControlClient::sendValueToUi(eId, CicMeasControlObj.getBackgroundF1(), u32Client);
        break;
    case CParams::SLM_CIC_F2_BACKGROUND_NOISE:
        CCicMeasControlClient::sendValueToUi(eId, CicMeasControlObj.getBackgroundF2(), u32Client);
        break;
    default:
        break;
    }
}

void CCicRefMeasBtnHandler::handleUiParam(CStdMsg&)
{
    // The check changes the spectrum settings and the sensor's switch, so a press during a
    // measurement is ignored.
    if (!RunStatusManager.isMeasurementRunning())
        CicReference.startMeasurement();
}

void CCicVrfMeasBtnHandler::handleUiParam(CStdMsg&)
{
    // Without a valid reference no check starts, and the status reads NO_REFERENCE.
    if (!RunStatusManager.isMeasurementRunning())
        CicVerification.startMeasurement();
}

void CCicAutoVrfTriggerHandler::handlePeriodicParam(CStdMsg&)
{
    // Due 21 s before the split, at 23:59:39 for a split at midnight.
    CicSchedulerObj.stopMeasurementNow();
}

void CCicAutoMeasStartHandler::handlePeriodicParam(CStdMsg&)
{
    // Due 1 s before the split, at 23:59:59 for midnight; a verification that ends later restarts
    // the measurement without this timer.
    CicSchedulerObj.startMeasurementNow();
}
}  // namespace Qor_Engine
