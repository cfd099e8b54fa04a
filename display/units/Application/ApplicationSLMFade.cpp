/*
 * Arms the fade rectangle of the given screen with two states that keep it hidden and with the
 * parameter that drives it, so one call in a screen's constructor is enough.
 */
#include "Application/ApplicationSLMFade.h"

#include "Application/ApplicationContentScreen.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

namespace
{
constexpr uint32_t kHiddenWhileRunning = 132;     // B1 set
constexpr uint32_t kHiddenWithoutSeries = 73;     // A18 clear
}  // namespace

void ApplicationSLMFadeWhileSeriesStands(ApplicationMeasFunctionContentScreen& screen)
{
    screen.FadeRect.GlobalState0 = kHiddenWhileRunning;
    screen.FadeRect.GlobalState1 = kHiddenWithoutSeries;
    screen.OnSetFadeScreenParameter(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES));
}
