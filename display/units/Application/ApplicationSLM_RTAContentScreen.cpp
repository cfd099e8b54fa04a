/*
 * Binds the spectrum view to seven parameters and the settings bar to one, after which the page
 * adds no handling of its own. The cursor position goes to both, so the bar follows the cursor
 * that the view shows.
 */
#include "Application/ApplicationSLM_RTAContentScreen.h"

#include "Application/ApplicationSLMFade.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

ApplicationSLM_RTAContentScreen::ApplicationSLM_RTAContentScreen()
{
    ApplicationSLMFadeWhileSeriesStands(*this);

    // The view ends at y 450, where the bar begins; a change of one height needs the other moved
    // too.
    SpectrumView.OnSetBounds(EwNewRect(0, 0, 480, 450));
    SpectrumView.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    SpectrumView.OnSetParameter1(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
    SpectrumView.OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
    SpectrumView.OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
    SpectrumView.OnSetParameter4(EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT));
    SpectrumView.OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
    SpectrumView.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    Add(&SpectrumView, 0);

    SettingsBar.OnSetBounds(EwNewRect(0, 450, 480, 560));
    SettingsBar.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Add(&SettingsBar, 0);
}
