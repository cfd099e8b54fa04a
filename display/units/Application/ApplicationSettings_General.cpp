#include "Application/ApplicationSettings_General.h"

#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsSettingsScreens.h"

namespace
{
// Global-state conditions of the drop-downs, all disabling.
constexpr uint32_t kMeasuring = 134;
constexpr uint32_t kPartition = 70;
constexpr uint32_t kSeries = 66;
constexpr uint32_t kNetworkStarting = 150;
constexpr uint32_t kConfigurationLocked = 162;

// Page coordinates; the rows' group starts at kLeft, kTop.
constexpr int32_t kLeft = 20;
constexpr int32_t kTop = 5;

struct SRow
{
    const KitStringConstant* Title;
    int32_t Top;   // of the title; the drop-down lies 10 below it
    ParameterParameter* (*pfnParameter)();
    uint32_t Conditions[4];
};

template <class T>
ParameterParameter* parameter(const KitAutoObject<T>& object)
{
    return EwGetAutoObject(object);
}

const SRow kaRows[ApplicationSettings_General::ROW_COUNT] = {
    {&StringsTXT_SYS_SETTINGS_LANGUAGE, 65, [] { return parameter(ParametersAPPERANCE_LANGUAGE); }, {}},
    {&StringsTXT_KEYBOARD, 125, [] { return parameter(ParametersKEYBOARD_LAYOUT); }, {}},
    {&StringsTXT_SET_TIMEZONE, 185, [] { return parameter(ParametersTIME_ZONE); },
     {kMeasuring, kPartition, kSeries, kNetworkStarting}},
    {&StringsTXT_DECIMAL_SEPERATOR, 245, [] { return parameter(ParametersDECIMAL_SEPARATOR); },
     {kMeasuring, kPartition, kSeries}},
    {&StringsTXT_SYSSET_SAVE_AUTOSAVE, 305, [] { return parameter(ParametersAUTO_SAVE_MODE); },
     {kMeasuring, kConfigurationLocked, kPartition, kSeries}},
    {&StringsTXT_SYS_SETTINGS_COLOR, 435, [] { return parameter(ParametersAPPERANCE_COLOR_SCHEME); }, {}},
    {&StringsTXT_DISPLAY_OFF_TIME, 495, [] { return parameter(ParametersDISPLAY_OFF_TIME_VALUE); }, {}},
};
constexpr int32_t kKeyboardRow = 1;
constexpr int32_t kSaveRow = 4;

KitRect inRows(int32_t iLeft, int32_t iTop, int32_t iRight, int32_t iBottom)
{
    return EwNewRect(iLeft - kLeft, iTop - kTop, iRight - kLeft, iBottom - kTop);
}
}  // namespace

ApplicationSettings_General::ApplicationSettings_General()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));

    SlideHandler.OnSetBounds(EwNewRect(0, 0, 480, 700));
    SlideHandler.SlideHorz = false;
    SlideHandler.OnSlide = KitSlot(this, &ApplicationSettings_General::onSlide);
    Add(&SlideHandler, 0);

    Scrollbar.OnSetBounds(EwNewRect(465, 20, 475, 686));
    Scrollbar.OnSetViewArea(100);
    Scrollbar.OnSetContentArea(260);
    Scrollbar.OnSetVisible(false);
    Add(&Scrollbar, 0);

    Outline.OnSetBounds(EwNewRect(kLeft, kTop, 460, 700));
    Outline.OnSetFormation(1);
    Outline.OnSetSlideHandler(&SlideHandler);
    Add(&Outline, 0);

    Rows.OnSetBounds(EwNewRect(kLeft, kTop, 460, 555));
    Rows.ChangeViewState(KitViewStateEmbedded, 0);
    Add(&Rows, 0);

    ConfigurationTitle.OnSetBounds(inRows(20, 5, 460, 65));
    ConfigurationTitle.OnSetFont(KitLoadFont(ResFontH3));
    Rows.Add(&ConfigurationTitle, 0);
    SectionLine.OnSetBounds(inRows(20, 365, 460, 385));
    Rows.Add(&SectionLine, 0);
    DisplayTitle.OnSetBounds(inRows(20, 375, 460, 435));
    DisplayTitle.OnSetFont(KitLoadFont(ResFontH3));
    Rows.Add(&DisplayTitle, 0);

    for (int32_t i = 0; i < ROW_COUNT; ++i)
    {
        const SRow& row = kaRows[i];
        RowTitles[i].OnSetBounds(inRows(20, row.Top, 260, row.Top + 60));
        RowTitles[i].OnSetFont(KitLoadFont(ResFontT3));
        Rows.Add(&RowTitles[i], 0);
        ComponentsDropDownMenuEnum& dropDown = DropDowns[i];
        dropDown.OnSetBounds(inRows(260, row.Top + 10, 460, row.Top + 50));
        dropDown.OnSetParameter(row.pfnParameter());
        dropDown.GlobalState0 = row.Conditions[0];
        dropDown.GlobalState1 = row.Conditions[1];
        dropDown.GlobalState2 = row.Conditions[2];
        dropDown.GlobalState3 = row.Conditions[3];
        Rows.Add(&dropDown, 0);
    }
    DropDowns[kKeyboardRow].OnSetuseShortTextInTitle(true);
    DropDowns[kSaveRow].OnSetContentListHeight(150);
    setTexts();

    // Once the outline has laid the rows out.
    EwPostSignal(KitSlot(this, &ApplicationSettings_General::updateScrollbar), this);
}

void ApplicationSettings_General::setTexts()
{
    ConfigurationTitle.OnSetTitle(StringsTXT_MIC_CALIB_SETUP.Get());
    DisplayTitle.OnSetTitle(StringsTXT_DISPLAY.Get());
    for (int32_t i = 0; i < ROW_COUNT; ++i)
    {
        const KitString title = kaRows[i].Title->Get();
        RowTitles[i].OnSetTitle(title);
        DropDowns[i].OnSetListTitle(title);
    }
}

void ApplicationSettings_General::ReInit()
{
    ApplicationContentScreen::ReInit();
    setTexts();
}

void ApplicationSettings_General::updateScrollbar(KitObject* /*pSender*/)
{
    // The posted signal may run before the pass's layouts.
    Outline.Arrange();
    const KitRect content = Outline.GetContentArea();
    Scrollbar.OnSetContentArea(content.Point2.Y - content.Point1.Y);
    Scrollbar.OnSetViewArea(Outline.Bounds.Point2.Y - Outline.Bounds.Point1.Y);
    Scrollbar.OnSetVisible(Outline.HasState(KitViewStateVisible));
}

void ApplicationSettings_General::onSlide(KitObject* /*pSender*/)
{
    Scrollbar.OnSetPosition(-Outline.ScrollOffset.Y);
}
