/*
 * Takes level meter settings from the displays, stores them and passes on to the signal processing
 * those that it needs. Percentiles and gliding times go through a check against a running
 * measurement and a result reset before they are stored. The reset commands feed defaults through
 * those same handlers instead of writing them directly. The chart handlers keep the vertical zoom
 * as two stored halves, look up the resolution, and relay data requests and their answers.
 */
#include "Core/SlmSettings/LevelSettings.h"

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "DefaultValue.h"
#include "ValueSets/RecordingSelections.h"

#include <algorithm>
#include <bit>

namespace Qor_Engine
{
CPercentileHandler PercentileHandler;
CPercentileResetHandler PercentileResetHandler;
CGlidingEqTimeHandler GlidingEqTimeHandler;
CGlidingEqTimeResetHandler GlidingEqTimeResetHandler;
CSlmXtChartGraphSignalHandler SlmXtChartGraphSignalHandler;
CXtChartZoomHandler XtChartZoomHandler;
CXtChartZoomPanYHandler XtChartZoomPanYHandler;
CXtChartResolutionHandler XtChartResolutionHandler;
CSLMXtChartDataHandler SLMXtChartDataHandler;

namespace
{
constexpr float PERCENT_MIN = 0.1f;
constexpr float PERCENT_MAX = 99.9f;

}  // namespace

bool CPercentileHandler::registerObjectToDispatcher()
{
    // One object serves all seven parameters. The message carries the parameter, so handleUiParam
    // needs no case for each.
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SLM_PERCENTILE_1, CParams::SLM_PERCENTILE_2, CParams::SLM_PERCENTILE_3, CParams::SLM_PERCENTILE_4,
        CParams::SLM_PERCENTILE_5, CParams::SLM_PERCENTILE_6, CParams::SLM_PERCENTILE_7,
    };
    return registerMyParams(kaeIds);
}

void CPercentileHandler::handleUiParam(CStdMsg& msg)
{
    // The order counts: the running check may put the current value into the message, and the
    // comparison must come before the new value is stored, or it would find no change.
    overwriteWithCurrentValueIfRunning(msg);
    if (hasValueChanged(msg))
        SlmResultDataManager().resetResult();
    // NaN fails both comparisons and becomes the lower limit.
    float f32Percent = msg.getFloat();
    // 120 becomes 99.9 and 0.05 becomes 0.1, while 50 passes unchanged.
    f32Percent = f32Percent > PERCENT_MAX ? PERCENT_MAX : (f32Percent >= PERCENT_MIN ? f32Percent : PERCENT_MIN);
    // Writes the float's bit pattern into the message word; a numeric conversion would cut 99.9
    // down to 99.
    msg.setUInt(std::bit_cast<uint32_t>(f32Percent));
    CStdMsg toDsp;
    // Copied after the limiting, so both sides get the same percentage, and before the message
    // itself is handed to the displays. Only a successful copy is sent on.
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

bool CGlidingEqTimeHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_2, CParams::SLM_GLIDLEQ_3,
                                               CParams::SLM_GLIDLEQ_4};
    return registerMyParams(kaeIds);
}

// The same path as for a percentage, but without limits: the gliding time is stored as the display
// sent it.
void CGlidingEqTimeHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    if (hasValueChanged(msg))
        SlmResultDataManager().resetResult();
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

void CDefaultsResetHandler::handleUiParam(CStdMsg&)
{
    // Checked once for the whole list, so a running measurement leaves every setting of it
    // untouched.
    if (RunStatusManager.isMeasurementRunning())
        return;
    // Walks the numeric ids with both ends included. The parameters from m_eFirst to m_eLast must
    // therefore be consecutive, and each needs a registered handler, because the looked-up object
    // is used at once.
    for (uint32_t u32Id = m_eFirst; u32Id <= m_eLast; ++u32Id)
    {
        const auto eId = static_cast<CParams::Enum>(u32Id);
        // Each default as the local display's set, through the handler of
        // its parameter: the same checks, sends and reset as a user's change.
        CStdMsg msg(eId, LOCALUI, CDefaultValue::get(eId));
        msg.setClient(CLIENT_ALL);
        ParamDispatchTabObj.getObj(eId)->handleParam(msg);
    }
}

bool CSlmXtChartGraphSignalHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_XT_CHART_GRAPH_1_SIGNAL, CParams::SLM_XT_CHART_GRAPH_2_SIGNAL};
    return registerMyParams(kaeIds);
}

// Has neither the running check nor the result reset, so a curve can be changed during a
// measurement and the results stay.
void CSlmXtChartGraphSignalHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

bool CXtChartZoomHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_XT_CHART_ZOOM_Y_START, CParams::SLM_XT_CHART_ZOOM_Y_RESOLUTION};
    return registerMyParams(kaeIds);
}

void CXtChartZoomPanYHandler::handleUiParam(CStdMsg& msg)
{
    // One 64-bit value carries both zoom settings, start in the low and resolution in the high
    // half: 0x0000000500000014 gives start 0x14 and resolution 5.
    const uint64_t u64 = msg.getUInt64();
    CStdMsg start = CCoreOutbox::makeMsg(CParams::SLM_XT_CHART_ZOOM_Y_START, static_cast<uint32_t>(u64), CLIENT_ALL);
    CStdMsg resolution = CCoreOutbox::makeMsg(CParams::SLM_XT_CHART_ZOOM_Y_RESOLUTION, static_cast<uint32_t>(u64 >> 32), CLIENT_ALL);
    storeMsgValue(start);
    storeMsgValue(resolution);
    // The displays get the combined value only. The two halves are stored without a message of
    // their own.
    CoreOutbox.sendToAllUis(msg);
}

void CXtChartZoomPanYHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Joins the halves again in the layout that handleUiParam splits. The cast comes before the
    // shift, because shifting a 32-bit value by 32 is undefined.
    const uint64_t u64 = (static_cast<uint64_t>(ParamData.getValue(CParams::SLM_XT_CHART_ZOOM_Y_RESOLUTION)) << 32) |
                         ParamData.getValue(CParams::SLM_XT_CHART_ZOOM_Y_START);
    CoreOutbox.sendToUi(eId, u64, u32Client);
}

void CXtChartResolutionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint32_t u32Interval = ParamData.getValue(CParams::SLM_RECORDING_INTERVAL_UI);
    // The stored interval is an index into the table; one beyond its end is answered with 0
    // instead of being looked up.
    const uint32_t u32Resolution =
        u32Interval < CRecordingInterval::ENUM_N ? CRecordingInterval::m_eXtChartResolutionTable[u32Interval] : 0u;
    CoreOutbox.sendToUi(eId, u32Resolution, u32Client);
}

void CSLMXtChartDataHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The wanted parameter travels as the value of a PARAM_REQUEST, and the client number goes
    // along so that the answer can find its display.
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToDsp(msg);
}

void CSLMXtChartDataHandler::handleDspParam(CStdMsg& msg)
{
    // The answer to one display's request: to that display only.
    CoreOutbox.sendToUi(msg);
}
}  // namespace Qor_Engine
