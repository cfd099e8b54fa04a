/*
 * Configures the inherited reverberation screen once, in its constructor: a resolution object that
 * the screen itself holds feeds the time view, whose second parameter is cleared, and both
 * settings-bar panels are switched off.
 */
#include "Application/ApplicationSI_RT_TimeScreen.h"

namespace
{
constexpr int32_t kThirdOctaves = 1;            // EnumsE_RT60_SPECTRUM_OCTRES
constexpr uint32_t kHiddenWhileRunning = 132;   // B1 set
}  // namespace

ApplicationSI_RT_TimeScreen::ApplicationSI_RT_TimeScreen() : Resolution(KitNew<EnumsE_RT60_SPECTRUM_OCTRES>())
{
    FadeRect.GlobalState0 = kHiddenWhileRunning;
    FadeRect.GlobalState1 = 0;
    Resolution->SetIDPure(kThirdOctaves);
    TimeView.OnSetParameter2(nullptr);
    TimeView.OnSetParameter5(Resolution);
    SettingsBar.OnSetLeftPanelEnabled(false);
    SettingsBar.OnSetRightPanelEnabled(false);
}
