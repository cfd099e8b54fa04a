/*
 * Writes on or off to the Wi-Fi focus parameter as the screens come and go, and compiles to
 * nothing in other builds than the system display's.
 */
#include "Application/ApplicationWifiFocus.h"

#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

namespace
{
constexpr int32_t kOff = 0;
constexpr int32_t kOn = 1;

ParameterTypeEnum* focus()
{
    return EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT);
}
}  // namespace

void ApplicationWifiFocus_onEnterWifiSettings()
{
    if constexpr (kSystemDisplayBuild)
        focus()->OnSetID(kOn);
}

void ApplicationWifiFocus_onLeaveWifiSettings()
{
    if constexpr (kSystemDisplayBuild)
        focus()->OnSetID(kOff);
}

void ApplicationWifiFocus_onLeaveOnboarding()
{
    if constexpr (!kSystemDisplayBuild)
        return;
    ParameterTypeEnum* pFocus = focus();
    // OnSetID sends only a changed value, so an off that is already off has to go out through
    // Publish.
    if (pFocus->ID == kOff)
        pFocus->Publish();
    else
        pFocus->OnSetID(kOff);
}
