/*
 * Shows the chart and the timeline bar from one shared chart record and chooses the message laid
 * over the chart. A change of the record runs updateChartDataAvailability(), which settles
 * DataAvailable and then signals updateOverlayMessage(). A change of the logging interval runs
 * updateOverlayMessage() directly.
 */
#include "Application/ApplicationSLM_XTContentScreen.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

ApplicationSLM_XTContentScreen::ApplicationSLM_XTContentScreen()
{
    ChartData = EwGetAutoObject(ParametersSLM_XT_CHART_DATA);
    LoggingInterval = EwGetAutoObject(ParametersSLM_RECORDING_INTERVAL_UI);

    Chart.OnSetBounds(EwNewRect(0, 0, 480, 450));
    Chart.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Chart.OnSetParameter2(EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_X_SCALE));
    Chart.OnSetParameter3(EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_PAN_Y));
    Chart.OnSetParameter4(ChartData);
    Chart.OnSetParameter5(EwGetAutoObject(ParametersSLM_XT_CHART_RESOLUTION));
    Chart.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    Add(&Chart, 0);

    TimelineBar.OnSetBounds(EwNewRect(0, 450, 480, 560));
    TimelineBar.OnSetParameter(ChartData);
    Add(&TimelineBar, 0);

    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_XTContentScreen::updateChartDataAvailability), ChartData, 0);
    EwAttachObjObserver(KitSlot(this, &ApplicationSLM_XTContentScreen::updateOverlayMessage), LoggingInterval, 0);
    // Asks for the interval's current value, because the overlay text depends on it; the answer
    // comes back through the observer attached above.
    EwPostSignal(KitSlot(static_cast<ParameterParameter*>(LoggingInterval.get()), &ParameterParameter::delayedParamRequest), this);
}

ApplicationSLM_XTContentScreen::~ApplicationSLM_XTContentScreen()
{
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_XTContentScreen::updateChartDataAvailability), ChartData, 0);
    EwDetachObjObserver(KitSlot(this, &ApplicationSLM_XTContentScreen::updateOverlayMessage), LoggingInterval, 0);
}

void ApplicationSLM_XTContentScreen::onEnterFunc(KitObject* pSender)
{
    ApplicationMeasFunctionContentScreen::onEnterFunc(pSender);
    // The held record is announced first, so the chart has something to draw before the requested
    // one arrives.
    EwNotifyObjObservers(ChartData, 0);
    EwGetAutoObject(DeviceDevice)->ParamRequest(ChartData->Pid);
    updateChartDataAvailability(this);
}

void ApplicationSLM_XTContentScreen::updateChartDataAvailability(KitObject* /*pSender*/)
{
    // Without a record or its validity field, DataAvailable keeps its last value, which is false
    // at the start.
    if (ChartData && ChartData->DataAreValid)
        DataAvailable = ChartData->DataAreValid->ID != 0;
    EwSignal(KitSlot(this, &ApplicationSLM_XTContentScreen::updateOverlayMessage), this);
}

void ApplicationSLM_XTContentScreen::updateOverlayMessage(KitObject* /*pSender*/)
{
    if (!LoggingInterval)
        return;
    // Valid data win over the interval: a held record is shown without a message even when logging
    // is off.
    if (DataAvailable)
    {
        Chart.OnSetOverlayMessage(KitString());
        return;
    }
    // Interval 0 gives "No data" above "Logging Interval is Off"; any other value asks the user to
    // start a measurement.
    Chart.OnSetOverlayMessage(KitString("No data\n") +
                              KitString(LoggingInterval->ID != 0 ? "Start a measurement" : "Logging Interval is Off"));
}
