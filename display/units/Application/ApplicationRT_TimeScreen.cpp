/*
 * Wires the spectrum view to its parameters and places the settings bar below it; after
 * construction this class has no code of its own, so updates run through the bound parameters.
 */
#include "Application/ApplicationRT_TimeScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

namespace
{
constexpr uint32_t kHiddenWhileRunning = 132;   // B1 set
constexpr uint32_t kHiddenWithoutSeries = 73;   // A18 clear
}  // namespace

ApplicationRT_TimeScreen::ApplicationRT_TimeScreen()
{
    FadeRect.GlobalState0 = kHiddenWhileRunning;
    FadeRect.GlobalState1 = kHiddenWithoutSeries;
    OnSetFadeScreenParameter(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES));

    TimeView.OnSetBounds(EwNewRect(0, 0, 480, 450));
    TimeView.OnSetXZoomEnabled(false);
    TimeView.OnSetYZoomEnabled(false);
    // The numbered slots decide the role of each object, so their order matters: the result goes
    // to slot 4, the resolution to slot 5.
    TimeView.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    TimeView.OnSetParameter2(EwGetAutoObject(ParametersRT60_ZOOM_PAN_X));
    TimeView.OnSetParameter3(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y));
    TimeView.OnSetParameter4(EwGetAutoObject(ParametersRT60_TIME_RESULT));
    TimeView.OnSetParameter5(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
    TimeView.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    TimeView.OnSetParameter7(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION));
    Add(&TimeView, 0);
    // The view gets the focus, not the settings bar, although the bar is added later.
    ObtainFocus(&TimeView);

    SettingsBar.OnSetBounds(EwNewRect(0, 450, 480, 560));
    Add(&SettingsBar, 0);
}
