/*
 * Replaces two bindings of the inherited chart: no band window, and a resolution object of its
 * own.
 */
#include "Application/ApplicationSI_RT_BarScreen.h"

namespace
{
constexpr int32_t kThirdOctaves = 1;   // EnumsE_RT60_SPECTRUM_OCTRES
}  // namespace

ApplicationSI_RT_BarScreen::ApplicationSI_RT_BarScreen() : Resolution(KitNew<EnumsE_RT60_SPECTRUM_OCTRES>())
{
    Resolution->SetIDPure(kThirdOctaves);
    SpectrumView.OnSetParameter2(nullptr);
    SpectrumView.OnSetParameter5(Resolution);
}
