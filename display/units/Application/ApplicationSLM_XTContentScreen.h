#pragma once
// The level meter's level-time chart with its timeline bar. With nothing to
// draw the chart says why: no data yet, and whether a measurement would log
// any ("Start a measurement") or the logging interval is off.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "Components/ComponentsXTChartComponent.h"

class ParameterParameter;
class StructsS_XT_CHART;
class EnumsE_RECORDING_INTERVAL;

class ApplicationSLM_XTContentScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSLM_XTContentScreen, ApplicationMeasFunctionContentScreen, "Application::SLM_XTContentScreen")
public:
    ApplicationSLM_XTContentScreen();
    ~ApplicationSLM_XTContentScreen() override;

    // Redraws from the held record, asks for a fresh one and shows the
    // message that fits what is held.
    void onEnterFunc(KitObject* pSender) override;

    void updateChartDataAvailability(KitObject* pSender);
    void updateOverlayMessage(KitObject* pSender);

    ComponentsXTChartComponent Chart;
    ComponentsTimelineSettingsBar TimelineBar;
    KitRef<StructsS_XT_CHART> ChartData;
    KitRef<EnumsE_RECORDING_INTERVAL> LoggingInterval;
    bool DataAvailable = false;
};
