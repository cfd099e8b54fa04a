/*
 * Binds the rating chart to the spectrum result, the cursor and the vertical zoom, but gives it a
 * band window and a resolution owned by this screen.
 */
#include "Application/ApplicationSI_ChartResultScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"

ApplicationSI_ChartResultScreen::ApplicationSI_ChartResultScreen()
    : BandWindow(KitNew<StructsS_SPECTRUM_ZOOM_X_RESPONSE>()), Resolution(KitNew<EnumsE_RT60_SPECTRUM_OCTRES>())
{
    // Both are filled before the chart gets them. The window includes both ends: 29 - 9 + 1 = 21
    // third-octave bands.
    BandWindow->idxStart = FIRST_BAND;
    BandWindow->idxStop = LAST_BAND;
    Resolution->SetIDPure(THIRD_OCTAVES);

    Chart.OnSetBounds(EwNewRect(0, 0, 480, 450));
    Chart.OnSetXZoomEnabled(false);
    Chart.OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
    Chart.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Chart.OnSetParameter2(BandWindow);
    Chart.OnSetParameter3(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y));
    Chart.OnSetParameter4(EwGetAutoObject(ParametersSI_SPECTRUM_RESULT));
    Chart.OnSetParameter5(Resolution);
    Chart.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    Add(&Chart, 0);
    ObtainFocus(&Chart);

    ResultBar.OnSetBounds(EwNewRect(0, 450, 480, 560));
    Add(&ResultBar, 0);
}
