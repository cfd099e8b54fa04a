/*
 * Passes accessory messages between the core's neighbour threads: a handler method is called for
 * the thread a message came from and usually sends a copy on through the outbox to another one.
 * The sender decides the direction, so one handler can serve both directions of the same id. Some
 * routes are closed while a measurement runs, and a message that arrives then is dropped. Two
 * groups do more than pass on: the keypad status also drives the marker-availability bit of the
 * global state, and the analog-output handlers store a remote value, forward it to the signal
 * processing and answer the remote side.
 */
#include "Accessory/AccessoryHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"

#include <bit>

namespace Qor_Engine
{
CM8KeypadDataHandler M8KeypadDataHandler;
CM8KeypadStatusHandler M8KeypadStatusHandler;
CUIAccessoryHandler UIAccessoryHandler;
CScanAccessoryHandler ScanAccessoryHandler;
CWeatherRemoteAccessoryScanResponseHandler WeatherRemoteAccessoryScanResponseHandler;
CAccessoryWeatherDataHandler AccessoryWeatherDataHandler;
CAccessoryWeatherCloseHandler AccessoryWeatherCloseHandler;
CAccessoryExplorerContentHandler AccessoryExplorerContentHandler;
CAccessoryExplorerForwardHandler AccessoryExplorerForwardHandler;
CAccessoryExplorerForwardToOsCoreHandler AccessoryExplorerForwardToOsCoreHandler;
CAccessoryExplorerNoiseLocatorDataHandler AccessoryExplorerNoiseLocatorDataHandler;
CAccessoryExplorerNoiseLocDataEnableHandler AccessoryExplorerNoiseLocDataEnableHandler;
CAccessoryDetailedViewSwitchHandler AccessoryDetailedViewSwitchHandler;
CAnalogOutEnumSetupHandler AnalogOutEnumSetupHandler;
CAnalogOutMaxPeakLevelHandler AnalogOutMaxPeakLevelHandler;
CAnalogOutXlrScaleGainHandler AnalogOutXlrScaleGainHandler;
CAnalogOutXlrScaleSplRefHandler AnalogOutXlrScaleSplRefHandler;

namespace
{
// A copy goes on: the dispatcher frees the message's own payload.
void forward(const CStdMsg& msg, CCoreOutbox::ETarget eTarget)
{
    CStdMsg copy;
    // Without a buffer for the copy the message is logged and dropped. The caller gets no result,
    // so no handler can react to the loss.
    if (!copy.copy(msg))
    {
        ZEL_LOG(ERROR, "no payload buffer to pass %s on", CParams::m_pi8ParamNameTable[msg.getParam()]);
        return;
    }
    CoreOutbox.send(eTarget, copy);
}

// PARAM_REQUEST of the id for the client, to a thread that answers it.
void requestFrom(CCoreOutbox::ETarget eTarget, CParams::Enum eId, uint32_t u32Client)
{
    // The message's own id is PARAM_REQUEST, so the id that is asked for travels as the payload.
    CStdMsg msg(CParams::PARAM_REQUEST, MFCORE, static_cast<unsigned>(eId));
    msg.setClient(u32Client);
    CoreOutbox.send(eTarget, msg);
}

uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}
}  // namespace

void CM8KeypadDataHandler::handleM8OneWireParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

void CM8KeypadStatusHandler::handleM8OneWireParam(CStdMsg& msg)
{
    // Kept before updateMarkerAvailability(), which reads m_u32Status; the other way round the bit
    // would follow the previous status.
    m_u32Status = msg.getUInt();
    updateMarkerAvailability();
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

// The bit is a snapshot of the stored settings, the measurement function, the series flag and
// m_u32Status. It does not follow them by itself, so this has to run again after one of them
// changes.
void CM8KeypadStatusHandler::updateMarkerAvailability()
{
    static constexpr uint32_t SOURCE_KEYPAD = 1;
    bool bAnyMarker = stored(CParams::SLM_MARKER_PERIODIC_ACTIVE) != 0 || stored(CParams::SLM_MARKER_LVL_ACTIVE) != 0;
    for (uint32_t i = 0; i < 6 && !bAnyMarker; ++i)
        bAnyMarker = stored(static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_ACTIVE + i)) != 0;
    // The keypad status matters only when the keypad is the marker source. With source 1 and
    // status 0 the bracketed test is true and markers are unavailable; with another source the
    // same status 0 does not block them.
    const bool bAvailable =
        getCurrentMeasFunction() == CMeasFunction::SLM && stored(CParams::SLM_RECORDING_INTERVAL_UI) != 0 &&
        !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED) &&
        !(stored(CParams::SLM_MARKER_BUTTON_SOURCE) == SOURCE_KEYPAD && m_u32Status != 1) && bAnyMarker;
    if (bAvailable)
        GlobalStateB.setBits(CGlobalStateSetB::MARKERS_ENABLED);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::MARKERS_ENABLED);
    // Published after both branches, so that a cleared bit goes out as well as a set one.
    GlobalStateB.publish();
}

void CUIAccessoryHandler::handlePavoCoreParam(CStdMsg& msg)
{
    if (!RunStatusManager.isMeasurementRunning())
        forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

// The incoming message is only the trigger, its value is not read. A new message is built from the
// stored pin setting, so that setting has to be up to date before the scan.
void CScanAccessoryHandler::handleAccessoryExplParam(CStdMsg& /*msg*/)
{
    if (RunStatusManager.isMeasurementRunning())
        return;
    // The remote service scans on the bus that pin 2 carries.
    const uint64_t u64Value = static_cast<uint64_t>(stored(CParams::M8_DIGI_IO_PIN2)) << 32;
    // The pin value sits in the upper 32 bits and the lower half is 0: a stored 1 is sent as
    // 0x0000000100000000. The cast to 64 bits comes before the shift, as shifting a 32-bit value
    // by 32 is undefined.
    CStdMsg scan(CParams::WEATHER_SENSOR_ACCESSORY_SCAN, MFCORE, u64Value);
    CoreOutbox.sendToKoltCore(scan);
}

void CWeatherRemoteAccessoryScanResponseHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

void CWeatherRemoteAccessoryScanResponseHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE);
}

void CAccessoryWeatherDataHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

void CAccessoryWeatherDataHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::KOLT_CORE);
}

// Serves the open and the close id alike, so both are held back while a measurement runs.
void CAccessoryWeatherCloseHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    if (!RunStatusManager.isMeasurementRunning())
        forward(msg, CCoreOutbox::KOLT_CORE);
}

void CAccessoryExplorerContentHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE);
}

// No content is kept here, so a request is handed to the explorer thread under the client's
// number. Content that comes from there goes out through handleAccessoryExplParam().
void CAccessoryExplorerContentHandler::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFrom(CCoreOutbox::ACCESSORY_EXPLORER, eId, u32Client);
}

void CAccessoryExplorerForwardHandler::handlePavoCoreParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

void CAccessoryExplorerForwardToOsCoreHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE);
}

void CAccessoryExplorerNoiseLocatorDataHandler::handleDspParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::ACCESSORY_EXPLORER);
}

void CAccessoryExplorerNoiseLocDataEnableHandler::handleAccessoryExplParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::DSP_BYPASS_CHECKS);
}

void CAccessoryDetailedViewSwitchHandler::handlePavoCoreParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::M8_ONE_WIRE);
}

void CAccessoryDetailedViewSwitchHandler::handleM8OneWireParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE);
}

void CAccessoryDetailedViewSwitchHandler::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    requestFrom(CCoreOutbox::M8_ONE_WIRE, eId, u32Client);
}

// No range check is made here. The value is stored before it is forwarded, so the parameter memory
// is already up to date when the signal processing gets its message.
void CAnalogOutEnumSetupHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    forward(msg, CCoreOutbox::DSP);
    CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::OK);
}

// Both limits belong to the range: with -10 and 27, the value 27.0 is accepted and 27.5 is
// refused.
bool AnalogOutFloatValSetupHandler::isValueOutOfRange(float f32Value) const
{
    // Written so that a value that is no number is outside as well.
    return !(f32Value >= m_f32Min && f32Value <= m_f32Max);
}

void AnalogOutFloatValSetupHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    // Checked before anything else, so a refused value leaves both the stored setting and the
    // signal processing as they were.
    if (isValueOutOfRange(msg.getFloat()))
    {
        CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    storeMsgValue(msg);
    forward(msg, CCoreOutbox::DSP);
    CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::OK);
}

// Adds only the range check to the configuration path. A value inside the range is left to the
// base class, and a refusal goes out through the configuration response, not the outbox call of
// the plain set.
void AnalogOutFloatValSetupHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (isValueOutOfRange(msg.getFloat()))
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}
}  // namespace Qor_Engine
