#pragma once
// The sound-insulation rating spectrum (screen 27): the rating curve over
// the third-octave bands 50 Hz to 5 kHz, and the chosen result below it.
// A rating is defined over that range only, so the chart keeps its own band
// window and resolution and follows no horizontal zoom.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "Components/ComponentsSIResultChartViewComponent.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Structs/Structs.h"

class ApplicationSI_ChartResultScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSI_ChartResultScreen, ApplicationMeasFunctionContentScreen, "Application::SI_ChartResultScreen")
public:
    // Band indexes of 50 Hz and 5 kHz (index 1 is 8 Hz, each one a third
    // octave up).
    static constexpr uint32_t FIRST_BAND = 9;
    static constexpr uint32_t LAST_BAND = 29;
    static constexpr int32_t THIRD_OCTAVES = 1;

    ApplicationSI_ChartResultScreen();

    ComponentsSIResultChartViewComponent Chart;
    ComponentsSIChartResultBar ResultBar;
    // Private: nothing the measurement program sends moves them.
    KitRef<StructsS_SPECTRUM_ZOOM_X_RESPONSE> BandWindow;
    KitRef<EnumsE_RT60_SPECTRUM_OCTRES> Resolution;
};
