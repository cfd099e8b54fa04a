/*
 * Builds the two-line bars that show the cursor readings of a measurement and open the matching
 * settings popups. The base constructor creates the full set of common views and buttons; the
 * constructor of a derived bar then runs on that finished set and moves, rebinds, hides or
 * disables parts of it. Viewers with a parameter follow it themselves, while the
 * UpdateParameterData methods handle what depends on the bar's own parameters.
 * ManageLeftRightPanelsVisibility applies the panel flags and may run again later, so a button
 * that a bar switches off for good must go through keepDisabled.
 */
#include "Components/ComponentsMeasurementSettingsBar.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>


namespace
{
// Popup ids for the popup manager. The ones ending in SettingsLeft open at a tab taken from the
// pressed button, the others open without a tab.
constexpr uint16_t kRtaSettingsLeft = 18;
constexpr uint16_t kRtaSettingsRight = 19;
constexpr uint16_t kRt60SettingsLeft = 97;
constexpr uint16_t kSlmSeriesPositionSetter = 100;
constexpr uint16_t kRtSeriesPositionSetter = 101;
constexpr uint16_t kRtCycleSetter = 102;
constexpr uint16_t kXtChartSettingsLeft = 113;

// Conditions on the global-state words.
constexpr uint32_t kDisabledWhileConfigurationActive = 162;
constexpr uint32_t kDisabledWhileMeasuring = 134;
constexpr uint32_t kDisabledWhileRtBusy = 10;   // bit 2 of word A
// The four series conditions test one bit: 72 to 75 are 18 * 4 + 0 to 18 * 4 + 3. Within a pair
// only the lowest bit differs, and it turns the condition round, so one state bit can show one
// selector and hide another in the same place.
constexpr uint32_t kDisabledWhileNoSeries = 75;
constexpr uint32_t kHiddenWhileNoSeries = 73;
constexpr uint32_t kDisabledWhileSeries = 74;
constexpr uint32_t kHiddenWhileSeries = 72;

constexpr int32_t kSignalNone = 9;
constexpr int32_t kSiSignalNone = 16;
constexpr int32_t kDbUnit = 5;
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kRightMiddle = KitTextAlignRight | KitTextAlignVertCenter;
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;

// Not in the string tables yet; the bar's own until they are.
const KitStringConstant kReferenceText{{u"Reference"}};


void icon(ViewsImage& image, const KitBitmapResource& bitmap, int32_t iFrame, KitColor color)
{
    image.OnSetBitmap(KitLoadBitmap(bitmap));
    image.OnSetFrameNumber(iFrame);
    image.OnSetColor(color);
}

// iTab is stored as the button's icon frame number, and openAtTab reads it back as the tab to
// open. Changing the frame number of such a button therefore changes where its popup opens.
void settingsButton(ComponentsPushButton& button, KitRect bounds, int32_t iTab)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    button.GlobalState0 = kDisabledWhileConfigurationActive;
    button.OnSetIconFrameNumber(iTab);
}

void openAtTab(KitObject* pSender, uint16_t u16Popup)
{
    // A sender that is not a push button opens nothing. The tab is narrowed to 8 bits, so frame
    // numbers used as tabs must stay within 0 to 255.
    if (auto* pButton = EwCastObject<ComponentsPushButton>(pSender))
        EwGetAutoObject(UtilsPopupManagerHelper)
            ->OpenPopupByIDandTab(u16Popup, static_cast<uint8_t>(pButton->IconFrameNumber));
}

void open(uint16_t u16Popup)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(u16Popup);
}

// The kit's plain views have no visibility property of their own.
void setVisible(CoreView& view, bool bVisible)
{
    // The first argument names the flags to set and the second those to clear, so the visible flag
    // goes into exactly one of them.
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

void hide(ComponentsGroup& view)
{
    view.OnSetEnabled(false);
    view.OnSetVisible(false);
}

// The series position selector of the level-meter bars, below the dash
// settings button.
void addPositionSelector(CoreGroup& owner, ComponentsCycleCountSelector& selector, const KitSlot& onActivate)
{
    selector.OnSetBounds(EwNewRect(322, 55, 480, 110));
    selector.OnSetTitleString(StringsTXT_POSITION.Get());
    // The same state bit both disables and hides the selector, so outside a series it neither
    // shows nor takes touches.
    selector.GlobalState0 = kDisabledWhileNoSeries;
    selector.GlobalState1 = kHiddenWhileNoSeries;
    selector.OnSetParameter(EwGetAutoObject(ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS));
    selector.OnSetParameter1(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION));
    selector.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTransparent));
    selector.OnActivate = onActivate;
    owner.Add(&selector, 0);
}
}  // namespace

ComponentsMeasurementSettingsBar::ComponentsMeasurementSettingsBar()
{
    // Two lines of 55 pixels each, dash above bar. From left to right a line has its icon at 0 to
    // 50, weighting at 50 to 120, signal at 120 to 190 and value at 190 to 315; the cursor part
    // follows to the right of the divider at 321. Derived bars move single views by these
    // coordinates.
    OnSetBounds(EwNewRect(0, 0, 480, 110));
    const KitColor onDark = EwGetVariantOfColor(ResTextColorOnDarkBG);

    Background.OnSetBounds(EwNewRect(0, 0, 480, 50));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);
    DashIcon.OnSetBounds(EwNewRect(0, 0, 50, 55));
    icon(DashIcon, ResIcon_RTA, 1, onDark);
    Add(&DashIcon, 0);
    BarIcon.OnSetBounds(EwNewRect(0, 55, 50, 110));
    icon(BarIcon, ResIcon_RTA, 2, onDark);
    Add(&BarIcon, 0);

    CursorModeIndicator.OnSetBounds(EwNewRect(329, 0, 371, 55));
    CursorModeIndicator.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    CursorModeIndicator.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
    Add(&CursorModeIndicator, 0);

    // Both parameters are cast to their common base so that the two tuples have the same type; a
    // braced list of unlike types could not be looped over.
    for (auto [pViewer, y, pParameter] :
         {std::tuple{&DashValue, 0, static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE))},
          std::tuple{&BarValue, 55, static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_BAR_VALUE))}})
    {
        pViewer->OnSetBounds(EwNewRect(190, y, 315, y + 55));
        pViewer->OnSetAlignment(kRightMiddle);
        pViewer->OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
        pViewer->OnSetParameter(pParameter);
        Add(pViewer, 0);
    }

    FrequencyValue.OnSetBounds(EwNewRect(371, 0, 471, 55));
    FrequencyValue.OnSetAlignment(kCentred);
    FrequencyValue.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    FrequencyValue.OnSetParameter(EwGetAutoObject(ParametersCURSOR_FREQUENCY));
    FrequencyValue.OnSetParameter1(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL));
    Add(&FrequencyValue, 0);

    OctResViewer.OnSetBounds(EwNewRect(371, 55, 471, 110));
    OctResViewer.OnSetAlignment(kCentred);
    OctResViewer.ShowShortText = true;
    OctResViewer.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    OctResViewer.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
    Add(&OctResViewer, 0);

    // No parameter is bound here: what the weighting and signal columns show differs between the
    // screens, so that is left to the derived constructors.
    for (auto [pViewer, y] : {std::pair{&DashWeightingViewer, 0}, std::pair{&BarWeightingViewer, 55}})
    {
        pViewer->OnSetBounds(EwNewRect(50, y, 120, y + 55));
        pViewer->OnSetLabel(KitString("---"));
        pViewer->OnSetAlignment(kLeftMiddle);
        pViewer->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        Add(pViewer, 0);
    }
    for (auto [pButton, y] : {std::pair{&DashSignalButton, 0}, std::pair{&BarSignalButton, 55}})
    {
        pButton->OnSetBounds(EwNewRect(120, y, 190, y + 55));
        pButton->OnSetDefaultSignalValue(kSignalNone);
        pButton->OnSetLabel(KitString("---"));
        pButton->OnSetAlignment(kLeftMiddle);
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        Add(pButton, 0);
    }
    BarSignalButton.OnSetParamValue(KitString("---"));

    CursorIcon.OnSetBounds(EwNewRect(329, 55, 371, 110));
    icon(CursorIcon, ResIcon_RTA, 3, onDark);
    Add(&CursorIcon, 0);

    // The settings buttons are added after the viewers and so lie over them and take the touch for
    // the whole area. The left one spans both lines and carries tab 0, the dash line carries tab 1
    // and the bar line tab 2.
    settingsButton(RightSettingsButton, EwNewRect(322, 0, 480, 110), 0);
    RightSettingsButton.OnActivate = KitSlot(this, &ComponentsMeasurementSettingsBar::onChangeSettings_Right);
    Add(&RightSettingsButton, 0);
    settingsButton(LeftSettingsButton, EwNewRect(0, 0, 120, 110), 0);
    settingsButton(BarSettingsButton, EwNewRect(120, 55, 321, 110), 2);
    settingsButton(DashSettingsButton, EwNewRect(120, 0, 322, 55), 1);
    for (ComponentsPushButton* pButton : {&LeftSettingsButton, &BarSettingsButton, &DashSettingsButton})
    {
        // Through the method table, so that each screen's bar opens its own.
        pButton->OnActivate = KitSlot(this, &ComponentsMeasurementSettingsBar::onChangeSettings_Left);
        Add(pButton, 0);
    }

    Divider.OnSetPoint1(KitPoint{321, 0});
    Divider.OnSetPoint2(KitPoint{321, 110});
    Divider.OnSetWidth(2);
    Divider.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Divider, 0);

    // A call from a constructor reaches only this class's version, even while a derived bar is
    // being built. ComponentsRT_SettingsBar therefore calls its own override at the end of its
    // constructor.
    ManageLeftRightPanelsVisibility();
}

void ComponentsMeasurementSettingsBar::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // Point1 is the bar's origin, so size can serve directly as the lower right corner; the
    // background then covers both lines and not just the 50 pixels set at construction.
    Background.OnSetBounds(KitRect{Background.Bounds.Point1, size});
}

void ComponentsMeasurementSettingsBar::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void ComponentsMeasurementSettingsBar::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    // Only a bar whose Parameter is a signed integer gets past this cast. There a negative value
    // hides the subscription of both weighting viewers, and 0 or more shows it again.
    auto* pPosition = EwCastObject<ParameterTypeInt32>(Parameter.get());
    if (!pPosition)
        return;
    DashWeightingViewer.OnSetHideTheSubscription(pPosition->Value < 0);
    BarWeightingViewer.OnSetHideTheSubscription(pPosition->Value < 0);
}

void ComponentsMeasurementSettingsBar::ReInit()
{
    ComponentsGroup::ReInit();
    // These viewers compose their labels themselves and have to be told to do it again. Derived
    // bars call this method first and then renew the texts they set on their own.
    OctResViewer.updateLabel();
    DashWeightingViewer.updateLabel();
    BarWeightingViewer.updateLabel();
}

void ComponentsMeasurementSettingsBar::onChangeSettings_Left(KitObject* pSender)
{
    openAtTab(pSender, kRtaSettingsLeft);
}

void ComponentsMeasurementSettingsBar::onChangeSettings_Right(KitObject* /*pSender*/)
{
    open(kRtaSettingsRight);
}

void ComponentsMeasurementSettingsBar::ManageLeftRightPanelsVisibility()
{
    // Showing and enabling are separate: the visible flags govern the viewers and icons here, the
    // enabled flags only the settings buttons further down.
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{
             &DashValue, &BarValue, &DashSignalButton, &BarSignalButton, &DashWeightingViewer, &BarWeightingViewer})
        pView->OnSetVisible(LeftPanelVisible);
    setVisible(DashIcon, LeftPanelVisible);
    setVisible(BarIcon, LeftPanelVisible);
    FrequencyValue.OnSetVisible(RightPanelVisible);
    OctResViewer.OnSetVisible(RightPanelVisible);
    setVisible(CursorIcon, RightPanelVisible);
    CursorModeIndicator.OnSetVisible(RightPanelVisible);
    // A kept-disabled button stays off whatever the panel flag says: with the panel enabled the
    // result is true && !true, which is false.
    for (ComponentsPushButton* pButton : {&LeftSettingsButton, &BarSettingsButton, &DashSettingsButton})
        pButton->OnSetEnabled(LeftPanelEnabled && !keptDisabled(*pButton));
    RightSettingsButton.OnSetEnabled(RightPanelEnabled && !keptDisabled(RightSettingsButton));
}

void ComponentsMeasurementSettingsBar::keepDisabled(ComponentsPushButton& button)
{
    // Each button is entered once, however often this is called. The list holds plain pointers,
    // which works because the buttons passed in are members of the bar itself.
    if (!keptDisabled(button))
        m_aKeptDisabled.push_back(&button);
    button.OnSetEnabled(false);
}

bool ComponentsMeasurementSettingsBar::keptDisabled(const ComponentsPushButton& button) const
{
    return std::find(m_aKeptDisabled.begin(), m_aKeptDisabled.end(), &button) != m_aKeptDisabled.end();
}

void ComponentsMeasurementSettingsBar::OnSetLeftPanelEnabled(bool bEnabled)
{
    if (bEnabled == LeftPanelEnabled)
        return;
    LeftPanelEnabled = bEnabled;
    ManageLeftRightPanelsVisibility();
}

void ComponentsMeasurementSettingsBar::OnSetRightPanelEnabled(bool bEnabled)
{
    // An unchanged flag causes no work; a changed one runs the shared method, which applies the
    // state of both panels.
    if (bEnabled == RightPanelEnabled)
        return;
    RightPanelEnabled = bEnabled;
    ManageLeftRightPanelsVisibility();
}

// Level-meter spectrum.

ComponentsSLM_SettingsBar::ComponentsSLM_SettingsBar()
{
    // The second condition slot is used because settingsButton has already filled the first; the
    // button keeps both conditions.
    LeftSettingsButton.GlobalState1 = kDisabledWhileMeasuring;
    DashSettingsButton.OnSetBounds(EwNewRect(120, 0, 321, 55));
    DashWeightingViewer.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_FWTW_VISUALIZE_DASH));
    BarWeightingViewer.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_FWTW_VISUALIZE_BAR));
    DashSignalButton.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_SIGNAL_UI_DASH));
    BarSignalButton.OnSetParameter(EwGetAutoObject(ParametersSLM_SPECTRUM_SIGNAL_UI_BAR));
    // Feeds the base's UpdateParameterData, which reads the sign of the cursor position.
    OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));

    addPositionSelector(*this, PositionSelector, KitSlot(this, &ComponentsSLM_SettingsBar::onPositionPressed));
}

void ComponentsSLM_SettingsBar::ReInit()
{
    ComponentsMeasurementSettingsBar::ReInit();
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
}

void ComponentsSLM_SettingsBar::onPositionPressed(KitObject* /*pSender*/)
{
    open(kSlmSeriesPositionSetter);
}

// Reverberation decay.

ComponentsRT_SettingsBar::ComponentsRT_SettingsBar()
{
    icon(DashIcon, ResIcon_RT60, 0, EwGetVariantOfColor(ResTextColorOnDarkBG));
    icon(BarIcon, ResIcon_RT60, 1, EwGetVariantOfColor(ResTextColorOnDarkBG));
    // The constructors of the base classes have already bound the spectrum parameters. Null takes
    // their place in the viewers that have no counterpart on this screen.
    CursorModeIndicator.OnSetParameter(nullptr);
    // With no weighting column the signal buttons move left to 60 and the values gain room: 154 to
    // 315 is 161 pixels, where the base gives 125.
    DashValue.OnSetBounds(EwNewRect(154, 0, 315, 55));
    DashValue.OnSetParameter(EwGetAutoObject(ParametersRT60_TIME_CURSOR_DASH_VALUE));
    DashValue.Decimals = 2;
    BarValue.OnSetBounds(EwNewRect(154, 55, 315, 110));
    BarValue.OnSetParameter(EwGetAutoObject(ParametersRT60_TIME_CURSOR_BAR_VALUE));
    BarValue.Decimals = 2;
    FrequencyValue.OnSetParameter1(nullptr);
    OctResViewer.OnSetParameter(nullptr);
    DashWeightingViewer.OnSetParameter(nullptr);
    BarWeightingViewer.OnSetParameter(nullptr);
    DashSignalButton.OnSetBounds(EwNewRect(60, 0, 130, 55));
    DashSignalButton.OnSetParameter(EwGetAutoObject(ParametersRT60_T_MEAS_DASH));
    BarSignalButton.OnSetBounds(EwNewRect(60, 55, 130, 110));
    BarSignalButton.OnSetParameter(EwGetAutoObject(ParametersRT60_T_MEAS_BAR));

    // The two outer buttons take no touches: empty and disabled.
    RightSettingsButton.OnSetBounds(EwNewRect(322, 0, 480, 0));
    RightSettingsButton.GlobalState0 = 0;
    // A plain OnSetEnabled(false) would not last: the call at the end of this constructor enables
    // the button again while its panel is enabled, unless it is in the kept-disabled list.
    keepDisabled(RightSettingsButton);
    LeftSettingsButton.OnSetBounds(EwNewRect(0, 0, 0, 110));
    keepDisabled(LeftSettingsButton);
    // The two line buttons start at 0 to take over the area of the disabled left button. Their
    // tabs move down by one as well: the bar line opens tab 1 and the dash line tab 0.
    BarSettingsButton.OnSetBounds(EwNewRect(0, 55, 321, 110));
    BarSettingsButton.OnSetIconFrameNumber(1);
    BarSettingsButton.GlobalState1 = kDisabledWhileRtBusy;
    DashSettingsButton.OnSetBounds(EwNewRect(0, 0, 321, 55));
    DashSettingsButton.OnSetIconFrameNumber(0);
    DashSettingsButton.GlobalState1 = kDisabledWhileRtBusy;

    // The selector was placed and given its conditions by the ComponentsSLM_SettingsBar
    // constructor; only the parameters it reads are exchanged.
    PositionSelector.OnSetParameter(EwGetAutoObject(ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS));
    PositionSelector.OnSetParameter1(EwGetAutoObject(ParametersRT60_MEAS_SERIES_VISIBLE_POSITION));

    // Same rectangle as the position selector but with the opposite conditions, so during a series
    // the position shows here and otherwise the cycle.
    CycleSelector.OnSetBounds(EwNewRect(322, 55, 480, 110));
    CycleSelector.OnSetTitleString(StringsTXT_CYCLE.Get());
    CycleSelector.GlobalState0 = kDisabledWhileSeries;
    CycleSelector.GlobalState1 = kHiddenWhileSeries;
    CycleSelector.OnSetParameter(EwGetAutoObject(ParametersRT60_NUM_OF_CYCLES));
    CycleSelector.OnSetParameter1(EwGetAutoObject(ParametersRT60_VISIBLE_CYCLE));
    CycleSelector.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTransparent));
    CycleSelector.OnActivate = KitSlot(this, &ComponentsRT_SettingsBar::onCyclePressed);
    Add(&CycleSelector, 0);
    // Runs this class's override, which the calls made during base construction could not reach;
    // it hides what they made visible.
    ManageLeftRightPanelsVisibility();
}

void ComponentsRT_SettingsBar::ReInit()
{
    ComponentsSLM_SettingsBar::ReInit();
    CycleSelector.OnSetTitleString(StringsTXT_CYCLE.Get());
}

void ComponentsRT_SettingsBar::onChangeSettings_Left(KitObject* pSender)
{
    openAtTab(pSender, kRt60SettingsLeft);
}

void ComponentsRT_SettingsBar::ManageLeftRightPanelsVisibility()
{
    // The base has to go first: it shows the left and right panel views by their flags, and the
    // lines below then hide the ones this screen does not use.
    ComponentsSLM_SettingsBar::ManageLeftRightPanelsVisibility();
    hide(OctResViewer);
    setVisible(CursorIcon, false);
    hide(DashWeightingViewer);
    hide(BarWeightingViewer);
}

void ComponentsRT_SettingsBar::onPositionPressed(KitObject* /*pSender*/)
{
    open(kRtSeriesPositionSetter);
}

void ComponentsRT_SettingsBar::onCyclePressed(KitObject* /*pSender*/)
{
    open(kRtCycleSetter);
}

// Sound-insulation levels.

ComponentsSI_SLM_SettingsBar::ComponentsSI_SLM_SettingsBar()
{
    // Kept in a member because UpdateViewState paints the dash icon with it again on each update,
    // after the base has run.
    DashIconColor = EwGetVariantOfColor(ResColorRTABars);
    icon(DashIcon, ResSI_TABS, 5, DashIconColor);
    icon(BarIcon, ResSI_TABS, 5, EwGetVariantOfColor(ResSignalRed));
    BarWeightingViewer.OnSetLabel(KitString("B2"));
    DashSignalButton.OnSetDefaultSignalValue(kSiSignalNone);
    BarSignalButton.OnSetLabel(KitString("# AV"));
    DashWeightingViewer.OnSetParameter(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT));
    BarWeightingViewer.OnSetParameter(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT));
    LeftSettingsButton.GlobalState1 = kDisabledWhileMeasuring;
    DashSettingsButton.OnSetBounds(EwNewRect(120, 0, 321, 55));

    addPositionSelector(*this, PositionSelector, KitSlot(this, &ComponentsSI_SLM_SettingsBar::onPositionPressed));

    // The dash label depends on the position and on the live toggle together, so a change of
    // either parameter leads to updateDashValue, which reads both.
    OnSetParameter1(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION));
    OnSetParameter2(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY));
}

void ComponentsSI_SLM_SettingsBar::ReInit()
{
    ComponentsMeasurementSettingsBar::ReInit();
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
}

void ComponentsSI_SLM_SettingsBar::UpdateViewState(uint32_t u32State)
{
    ComponentsMeasurementSettingsBar::UpdateViewState(u32State);
    BarIcon.OnSetColor(EwGetAutoObject(UtilsColors)->OnGetSignalRed());
    DashIcon.OnSetColor(DashIconColor);
}

void ComponentsSI_SLM_SettingsBar::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    updateDashValue();
}

void ComponentsSI_SLM_SettingsBar::UpdateParameterData2(KitObject* /*pSender*/)
{
    postOnUpdate();
    updateDashValue();
}

void ComponentsSI_SLM_SettingsBar::updateDashValue()
{
    // The dashes are the fallback for a missing parameter and for position 0 without live values.
    // The live toggle is tested first and wins: with position 3 the label is the live text while
    // the toggle is 1, and "# " followed by the position's text otherwise.
    DashSignalButton.OnSetLabel(KitString("---"));
    auto* pPosition = EwCastObject<ParameterTypeUint32>(Parameter1.get());
    auto* pLive = EwCastObject<EnumsE_OFF_ON>(Parameter2.get());
    if (!pPosition || !pLive)
        return;
    if (pLive->ID == 1)
        DashSignalButton.OnSetLabel(StringsLVL_SLCT_LIVE.Get());
    else if (pPosition->Value != 0)
        DashSignalButton.OnSetLabel(KitString("# ") + pPosition->GetValueAsString());
}

void ComponentsSI_SLM_SettingsBar::onPositionPressed(KitObject* /*pSender*/)
{
    // The position setter shows stored positions, which the live values
    // would cover.
    EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY)->OnSetID(0);
    open(kSlmSeriesPositionSetter);
    // The toggle was just switched off above, so the label is set here directly and does not
    // depend on when that change is reported.
    updateDashValue();
}

// Sound-insulation result.

ComponentsSIChartResultBar::ComponentsSIChartResultBar()
{
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    DashIcon.OnSetBounds(EwNewRect(5, 0, 55, 55));
    icon(DashIcon, ResSI_TABS, 5, pColors->OnGetToggleBckgdOff());
    BarIcon.OnSetBounds(EwNewRect(5, 55, 55, 110));
    icon(BarIcon, ResSI_TABS, 5, pColors->OnGetColorRTABars());

    hide(OctResViewer);
    DashWeightingViewer.OnSetBounds(EwNewRect(70, 0, 140, 55));
    DashWeightingViewer.OnSetVisible(false);
    BarWeightingViewer.OnSetVisible(false);
    DashSignalButton.OnSetBounds(EwNewRect(70, 0, 190, 55));
    DashSignalButton.OnSetVisible(false);
    BarSignalButton.OnSetBounds(EwNewRect(70, 55, 190, 110));
    BarSignalButton.OnSetVisible(false);
    setVisible(CursorIcon, false);
    // This bar only displays. All four buttons go into the kept-disabled list, so that a later
    // change of a panel flag does not bring them back.
    for (ComponentsPushButton* pButton :
         {&RightSettingsButton, &LeftSettingsButton, &BarSettingsButton, &DashSettingsButton})
        keepDisabled(*pButton);
    CursorModeIndicator.OnSetParameter(nullptr);
    FrequencyValue.OnSetParameter1(nullptr);
    OctResViewer.OnSetParameter(nullptr);
    DashValue.OnSetParameter(EwGetAutoObject(ParametersSI_CURSOR_DASH_VALUE));
    BarValue.OnSetParameter(EwGetAutoObject(ParametersSI_CURSOR_BAR_VALUE));

    // The two texts take the space of the hidden weighting and signal columns: the fixed reference
    // above, the current selection below.
    for (auto [pEntry, y] : {std::pair{&ReferenceEntry, 0}, std::pair{&SelectionEntry, 55}})
    {
        pEntry->OnSetBounds(EwNewRect(60, y, 210, y + 55));
        pEntry->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        Add(pEntry, 0);
    }
    ReferenceEntry.OnSetTextToShow(kReferenceText);
    OnSetParameter(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT));
}

void ComponentsSIChartResultBar::ReInit()
{
    ComponentsMeasurementSettingsBar::ReInit();
    ReferenceEntry.OnSetTextToShow(kReferenceText);
}

void ComponentsSIChartResultBar::UpdateViewState(uint32_t u32State)
{
    ComponentsMeasurementSettingsBar::UpdateViewState(u32State);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    // These repeat the colours of the constructor. Change both places together, or the next
    // view-state update replaces the new colour with the old one.
    DashIcon.OnSetColor(pColors->OnGetToggleBckgdOff());
    BarIcon.OnSetColor(pColors->OnGetColorRTABars());
}

void ComponentsSIChartResultBar::UpdateParameterData(KitObject* pSender)
{
    ComponentsMeasurementSettingsBar::UpdateParameterData(pSender);
    // The upper text is fixed; only the lower one follows the menu selection.
    if (auto* pSelection = EwCastObject<EnumsE_SI_TOP_MENU_SELECT>(Parameter.get()))
        SelectionEntry.OnSetTextToShow(pSelection->GetValueAsString());
}

// Level over time.

ComponentsTimelineSettingsBar::ComponentsTimelineSettingsBar()
{
    // The lines are swapped against the base: the dash parts, which show graph 1, sit on the lower
    // line at y 55, and the bar parts with graph 2 on the upper one. Keep this in mind wherever a
    // position is set below.
    DashIcon.OnSetBounds(EwNewRect(5, 55, 55, 110));
    icon(DashIcon, ResSI_TABS, 5, EwGetVariantOfColor(ResSignalRed));
    BarIcon.OnSetBounds(EwNewRect(5, 0, 55, 55));
    icon(BarIcon, ResSI_TABS, 5, EwGetAutoObject(UtilsColors)->OnGetColorRTABars());

    CursorModeIndicator.OnSetVisible(false);
    hide(OctResViewer);
    hide(DashWeightingViewer);
    hide(BarWeightingViewer);
    setVisible(CursorIcon, false);
    DashSignalButton.OnSetBounds(EwNewRect(120, 55, 190, 110));
    DashSignalButton.OnSetLabel(KitString());
    BarSignalButton.OnSetBounds(EwNewRect(120, 0, 190, 55));
    BarSignalButton.OnSetLabel(KitString());
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{
             &CursorModeIndicator, &DashValue, &BarValue, &FrequencyValue, &OctResViewer, &DashWeightingViewer,
             &BarWeightingViewer, &DashSignalButton, &BarSignalButton})
    {
        // Detaches everything the base bound, in both parameter slots. It has to come before
        // DashValue and BarValue get their line values further down, or it would remove those too.
        pView->OnSetParameter(nullptr);
        pView->OnSetParameter1(nullptr);
    }
    DashValue.OnSetBounds(EwNewRect(208, 55, 345, 110));
    // A starting unit only; updateSignal replaces it when the chosen signal has a unit set.
    DashValue.DisplayUnit = kDbUnit;
    BarValue.OnSetBounds(EwNewRect(208, 0, 345, 55));
    BarValue.DisplayUnit = kDbUnit;

    RightSettingsButton.OnSetBounds(EwNewRect(350, 0, 480, 110));
    keepDisabled(RightSettingsButton);
    // The left button becomes the upper line and keeps tab 0 from the base, while the bar button
    // takes the lower line with tab 1. The dash button is not needed, so it shrinks to a strip one
    // pixel wide and is kept disabled.
    LeftSettingsButton.OnSetBounds(EwNewRect(0, -1, 350, 54));
    BarSettingsButton.OnSetBounds(EwNewRect(0, 54, 350, 109));
    BarSettingsButton.OnSetIconFrameNumber(1);
    DashSettingsButton.OnSetBounds(EwNewRect(321, 0, 322, 55));
    keepDisabled(DashSettingsButton);
    DashSettingsButton.OnSetIconFrameNumber(1);
    Divider.OnSetPoint1(KitPoint{350, 0});
    Divider.OnSetPoint2(KitPoint{350, 110});

    for (auto [pButton, y] : {std::pair{&Graph1Button, 55}, std::pair{&Graph2Button, 0}})
    {
        pButton->OnSetBounds(EwNewRect(55, y, 261, y + 55));
        pButton->OnSetAlignment(kLeftMiddle);
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        // Behind the settings buttons, which take the touches.
        Add(pButton, -10);
    }
    Graph1Signal = EwGetAutoObject(ParametersSLM_XT_CHART_GRAPH_1_SIGNAL);
    Graph2Signal = EwGetAutoObject(ParametersSLM_XT_CHART_GRAPH_2_SIGNAL);
    // The two viewers watch these value objects and not the chart, so they change only when
    // UpdateParameterData writes and notifies them.
    Line1Value = KitNew<StructsS_MEAS_VAL>();
    Line2Value = KitNew<StructsS_MEAS_VAL>();
    // The timer has no trigger slot. It serves as a gate: while it is enabled, UpdateParameterData
    // drops chart updates.
    UpdateTimer.OnSetPeriod(0);
    UpdateTimer.OnSetBegin(UPDATE_INTERVAL_MS);

    const KitSlot signal(this, &ComponentsTimelineSettingsBar::updateSignal);
    EwAttachObjObserver(signal, Graph1Signal, 0);
    EwAttachObjObserver(signal, Graph2Signal, 0);
    DashValue.OnSetParameter(Line1Value);
    BarValue.OnSetParameter(Line2Value);
    // Bound only after the line values exist, because UpdateParameterData writes through them
    // without testing for null.
    OnSetParameter(EwGetAutoObject(ParametersSLM_XT_CHART_DATA));
    // The observers report later changes, so the first labels and units are fetched by this direct
    // call.
    updateSignal(this);
}

void ComponentsTimelineSettingsBar::UpdateViewState(uint32_t u32State)
{
    ComponentsMeasurementSettingsBar::UpdateViewState(u32State);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    DashIcon.OnSetColor(pColors->OnGetSignalRed());
    BarIcon.OnSetColor(pColors->OnGetColorRTABars());
}

void ComponentsTimelineSettingsBar::updateSignal(KitObject* /*pSender*/)
{
    for (auto [pButton, pSignal, pViewer] : {std::tuple{&Graph1Button, Graph1Signal.get(), &DashValue},
                                             std::tuple{&Graph2Button, Graph2Signal.get(), &BarValue}})
    {
        // A signal of another type is skipped and leaves its button and viewer as they were, while
        // the other graph is still updated.
        auto* pLevel = EwCastObject<EnumsE_SLM_LEVEL_TYPE>(pSignal);
        if (!pLevel)
            continue;
        pButton->OnSetLabel(pLevel->GetTextByEnum(pLevel->ID));
        pButton->OnSetlastSelectedNode(pLevel->GetMenuBranchByEnum(pLevel->ID));
        // Without a unit set the viewer keeps its last unit, which is at first the one from the
        // constructor.
        if (ParameterTypeUnitSet* pUnitSet = pLevel->OnGetUnitSet())
            pViewer->DisplayUnit = pUnitSet->GetUnit();
    }
}

void ComponentsTimelineSettingsBar::UpdateParameterData(KitObject* pSender)
{
    ComponentsMeasurementSettingsBar::UpdateParameterData(pSender);
    // A chart update comes with every new point; the values in the bar are
    // read at most four times a second, and what comes between is dropped.
    if (UpdateTimer.Enabled)
        return;
    auto* pChart = EwCastObject<StructsS_XT_CHART>(Parameter.get());
    if (!pChart || !pChart->Line1 || !pChart->Line2)
        return;
    // Writing Value directly informs nobody, hence the two notifications. Both values are written
    // before the first one goes out, so an observer that reads the pair finds them from the same
    // chart update.
    Line1Value->Value = pChart->Line1->GetFloatData(0);
    Line2Value->Value = pChart->Line2->GetFloatData(0);
    EwNotifyObjObservers(Line1Value, 0);
    EwNotifyObjObservers(Line2Value, 0);
    // Started only after a successful read: a chart that still lacks a line returns earlier and
    // does not hold up the next update.
    UpdateTimer.OnSetEnabled(true);
}

void ComponentsTimelineSettingsBar::onChangeSettings_Left(KitObject* pSender)
{
    // A touch on the lower line comes from the bar button with frame number 1 and opens tab 1, one
    // on the upper line comes from the left button and opens tab 0.
    openAtTab(pSender, kXtChartSettingsLeft);
}
