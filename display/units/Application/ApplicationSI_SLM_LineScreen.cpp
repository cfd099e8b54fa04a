/*
 * Builds a spectrum with a settings bar below it, binds both to shared parameter objects and then
 * registers three parameters that steer the display. The selected measurement reaches
 * UpdateParameterData, which switches the badge and its text. The live-value switch reaches
 * UpdateParameterData1, which only forwards to FadeScreenSignal. That method recomputes the
 * dimming from both stored switches and ignores its sender, so it does not matter which of them
 * changed.
 */
#include "Application/ApplicationSI_SLM_LineScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr int32_t kFirstL2 = 4;   // EnumsE_SI_TOP_MENU_SELECT L2_1
constexpr int32_t kLastL2 = 7;    // L2_4

// A null pointer or a parameter that is not an enumeration counts as off; otherwise every ID but 0
// counts as on.
bool isOn(ParameterParameter* pParameter)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(pParameter);
    return pEnum && pEnum->ID != 0;
}

void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}
}  // namespace

ApplicationSI_SLM_LineScreen::ApplicationSI_SLM_LineScreen()
{
    Spectrum.OnSetBounds(EwNewRect(0, 0, 480, 450));
    Spectrum.OnSetXZoomEnabled(false);
    Spectrum.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Spectrum.OnSetParameter1(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
    Spectrum.OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
    Spectrum.OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
    Spectrum.OnSetParameter4(EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT));
    Spectrum.OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
    Spectrum.OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
    Add(&Spectrum, 0);
    ObtainFocus(&Spectrum);

    SettingsBar.OnSetBounds(EwNewRect(0, 450, 480, 560));
    SettingsBar.OnSetLeftPanelEnabled(false);
    SettingsBar.OnSetRightPanelEnabled(false);
    SettingsBar.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Add(&SettingsBar, 0);

    // Badge and text share one rectangle but are separate views, so they have to be moved, shown
    // and hidden together.
    Badge.OnSetBounds(EwNewRect(20, 344, 60, 384));
    Badge.OnSetColor(UTILS_COLOR_REF(SignalGreen));
    Badge.OnSetVisible(false);
    Add(&Badge, 0);
    BadgeText.OnSetBounds(EwNewRect(20, 344, 60, 384));
    BadgeText.OnSetString(KitString("B2"));
    BadgeText.OnSetFont(KitLoadFont(ResFontT3));
    BadgeText.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    BadgeText.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    show(BadgeText, false);
    Add(&BadgeText, 0);

    // Its own fade: the base's overlay stays away.
    FadeRect.OnSetVisible(false);
    OnSetParameter(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT));
    OnSetParameter1(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY));
    OnSetFadeScreenParameter(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES));
}

void ApplicationSI_SLM_LineScreen::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pSelect = EwCastObject<EnumsE_SI_TOP_MENU_SELECT>(Parameter.get());
    // IDs 4 to 7 show the badge: 5 does, 3 and 8 do not. A missing or differently typed selection
    // hides it.
    const bool bReceiving = pSelect && pSelect->ID >= kFirstL2 && pSelect->ID <= kLastL2;
    Badge.OnSetVisible(bReceiving);
    show(BadgeText, bReceiving);
}

void ApplicationSI_SLM_LineScreen::UpdateParameterData1(KitObject* pSender)
{
    FadeScreenSignal(pSender);
}

void ApplicationSI_SLM_LineScreen::FadeScreenSignal(KitObject* /*pSender*/)
{
    // Without a fade parameter the result is never off. With one, both switches must be off: live
    // ID 0 and position ID 0 give off, live ID 1 and position ID 0 do not.
    const bool bOff = !isOn(Parameter1.get()) && FadeScreenParameter && !isOn(FadeScreenParameter.get());
    Spectrum.OnSetEnablePositionLine(!bOff);
    SettingsBar.DashIconColor = EwGetVariantOfColor(bOff ? ResColorBtnDisabledBg : ResColorRTABars);
    SettingsBar.DashIcon.OnSetColor(SettingsBar.DashIconColor);
}
