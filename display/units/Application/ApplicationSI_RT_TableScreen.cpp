/*
 * Fixes the inherited table to the third-octave range and clears the second dimming condition.
 */
#include "Application/ApplicationSI_RT_TableScreen.h"

namespace
{
constexpr int32_t kThirdOctaves = 1;            // EnumsE_RT60_SPECTRUM_OCTRES
constexpr uint32_t kHiddenWhileRunning = 132;   // B1 set
}  // namespace

ApplicationSI_RT_TableScreen::ApplicationSI_RT_TableScreen()
{
    FadeRect.GlobalState0 = kHiddenWhileRunning;
    FadeRect.GlobalState1 = 0;
    // The base constructor built the table with its own bandRange, not this override, so it is
    // built again.
    RebuildTable(this);
}

SUtilsBandRange ApplicationSI_RT_TableScreen::bandRange(int32_t /*iResolution*/)
{
    return EwGetAutoObject(UtilsHelper)->GetStartStopIndexesRT60(kThirdOctaves);
}
