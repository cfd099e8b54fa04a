/*
 * Lays out two captioned radio lists with a line between them and hands each list its parameter
 * when the matching slot updates. No value is read or written here; that is left to the lists and
 * the popup frame.
 */
#include "Popups/PopupsRTA_Settings_Right.h"

#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr uint32_t kMeasurementRunning = 134;
constexpr uint32_t kConfigurationActive = 162;
constexpr uint32_t kSeriesActive = 66;

const KitStringConstant kSpectrum{{u"Spectrum"}};
const KitStringConstant kCursorMode{{u"Cursor Mode"}};

void label(ViewsText& text, KitRect bounds, const KitString& string)
{
    text.OnSetBounds(bounds);
    text.OnSetString(string);
    text.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    text.OnSetFont(KitLoadFont(ResFontH4));
}
}  // namespace

PopupsRTA_Settings_Right::PopupsRTA_Settings_Right()
{
    Background.OnSetBounds(EwNewRect(40, 110, 440, 600));
    label(SpectrumLabel, EwNewRect(60, 203, 420, 238), kSpectrum.Get());
    Add(&SpectrumLabel, 0);
    SpectrumList.OnSetBounds(EwNewRect(60, 243, 420, 363));
    SpectrumList.OnSetAppearance(EwGetAutoObject(ConfigsRadioButtonConfig));
    SpectrumList.OnSetFormation(FORMATION);
    // These three states are set on the resolution list alone; the cursor mode list below gets
    // none of them.
    SpectrumList.GlobalState0 = kMeasurementRunning;
    SpectrumList.GlobalState1 = kConfigurationActive;
    SpectrumList.GlobalState2 = kSeriesActive;
    Add(&SpectrumList, 0);
    // The list above ends at 363 and the next caption starts at 383, so the line has nine pixels
    // free on either side.
    Separator.OnSetBounds(EwNewRect(60, 372, 420, 374));
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Separator, 0);
    label(CursorModeLabel, EwNewRect(60, 383, 420, 418), kCursorMode.Get());
    Add(&CursorModeLabel, 0);
    CursorModeList.OnSetBounds(EwNewRect(60, 423, 420, 533));
    CursorModeList.OnSetAppearance(EwGetAutoObject(ConfigsRadioButtonConfig));
    CursorModeList.OnSetFormation(FORMATION);
    Add(&CursorModeList, 0);
}

void PopupsRTA_Settings_Right::UpdateParameterData(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData(pSender);
    // Handed over on each update, so a parameter object that has been replaced in the slot reaches
    // the list too.
    SpectrumList.OnSetParameter(Parameter);
}

void PopupsRTA_Settings_Right::UpdateParameterData1(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData1(pSender);
    CursorModeList.OnSetParameter(Parameter1);
}
