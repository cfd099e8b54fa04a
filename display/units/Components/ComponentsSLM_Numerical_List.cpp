/*
 * Builds the numerical screen from the current layout value and keeps the series row in step with
 * the global state. A new layout value removes all panels and the row, creates the panels again
 * and adds the row last, since its height is taken from panels that must already exist. When the
 * series is switched on, the row is added to the standing panels; when it is switched off, the
 * whole layout is rebuilt, which also restores the panel heights. The row classes bind their
 * selectors to parameters and open the matching setter popup when pressed.
 */
#include "Components/ComponentsSLM_Numerical_List.h"

#include "Configs/ConfigsPresets.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr uint16_t kSlmSeriesPositionSetter = 100;
constexpr uint16_t kRtSeriesPositionSetter = 101;
constexpr uint16_t kRtCycleSetter = 102;

// The layout values with panels.
constexpr int32_t kLayoutFive = 0;
// Layout values 0, 1 and 2 give five, three and one panels; another value gives none.
constexpr int32_t kLayoutThree = 1;
constexpr int32_t kLayoutOne = 2;

// Disabled and hidden while bit 18 of word A is 0, or while it is 1.
constexpr uint32_t kDisabledWhileNoSeries = 75;
constexpr uint32_t kHiddenWhileNoSeries = 73;
constexpr uint32_t kDisabledWhileSeries = 74;
constexpr uint32_t kHiddenWhileSeries = 72;

}  // namespace

// The rows.

ComponentsSLM_MeasSeriesSingleRow::ComponentsSLM_MeasSeriesSingleRow()
{
    OnSetBounds(EwNewRect(0, 0, 480, HEIGHT));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 110));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);

    PositionSelector.OnSetBounds(EwNewRect(322, 0, 480, HEIGHT));
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
    PositionSelector.OnSetParameter(EwGetAutoObject(ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS));
    PositionSelector.OnSetParameter1(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION));
    PositionSelector.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTransparent));
    // The slot names a virtual method, so in the derived reverberation-time row the same slot
    // reaches that class's override and opens its popup, with no need to bind it again.
    PositionSelector.OnActivate = KitSlot(this, &ComponentsSLM_MeasSeriesSingleRow::onPositionPressed);
    Add(&PositionSelector, 0);
}

void ComponentsSLM_MeasSeriesSingleRow::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // Keeps the top left corner and stretches the rectangle to the row's size, which replaces the
    // height of 110 set in the constructor.
    Background.OnSetBounds(KitRect{Background.Bounds.Point1, size});
}

void ComponentsSLM_MeasSeriesSingleRow::ReInit()
{
    ComponentsGroup::ReInit();
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
}

void ComponentsSLM_MeasSeriesSingleRow::onPositionPressed(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kSlmSeriesPositionSetter);
}

ComponentsRT_MeasSeriesSingleRow::ComponentsRT_MeasSeriesSingleRow()
{
    // The base constructor has already bound the level meter's parameters; these two calls replace
    // them.
    PositionSelector.OnSetParameter(EwGetAutoObject(ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS));
    PositionSelector.OnSetParameter1(EwGetAutoObject(ParametersRT60_MEAS_SERIES_VISIBLE_POSITION));
    PositionSelector.GlobalState0 = kDisabledWhileNoSeries;
    PositionSelector.GlobalState1 = kHiddenWhileNoSeries;

    CycleSelector.OnSetBounds(EwNewRect(322, 0, 480, HEIGHT));
    CycleSelector.OnSetTitleString(StringsTXT_CYCLE.Get());
    CycleSelector.OnSetParameter(EwGetAutoObject(ParametersRT60_NUM_OF_CYCLES));
    CycleSelector.OnSetParameter1(EwGetAutoObject(ParametersRT60_VISIBLE_CYCLE));
    // These are the opposite conditions to the position selector's, which is why both selectors
    // can occupy the same area, 322 to 480.
    CycleSelector.GlobalState0 = kDisabledWhileSeries;
    CycleSelector.GlobalState1 = kHiddenWhileSeries;
    CycleSelector.OnActivate = KitSlot(this, &ComponentsRT_MeasSeriesSingleRow::onCyclePressed);
    CycleSelector.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTransparent));
    Add(&CycleSelector, 0);
}

void ComponentsRT_MeasSeriesSingleRow::ReInit()
{
    ComponentsSLM_MeasSeriesSingleRow::ReInit();
    CycleSelector.OnSetTitleString(StringsTXT_CYCLE.Get());
}

void ComponentsRT_MeasSeriesSingleRow::onPositionPressed(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kRtSeriesPositionSetter);
}

void ComponentsRT_MeasSeriesSingleRow::onCyclePressed(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kRtCycleSetter);
}

// The list.

ComponentsSLM_Numerical_List::ComponentsSLM_Numerical_List()
{
    OnSetBounds(ConfigsContenSize);
    Outline.OnSetBounds(EwNewRect(0, 0, 480, 560));
    Outline.OnSetFormation(1);  // top to bottom
    Add(&Outline, 0);
}

void ComponentsSLM_Numerical_List::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    const bool bSeries = (EwGetAutoObject(DeviceDevice)->GlobalStateA & SERIES_ENABLED) != 0;
    if (bSeries)
    {
        // The flag must be set before the call below, because AddMeasSeriesController returns at
        // once while it is false.
        seriesEnabled = true;
        if (!SeriesRow)
            AddMeasSeriesController();
    }
    else if (seriesEnabled)
    {
        seriesEnabled = false;
        // Rebuilt at full height without the row.
        EwSignal(KitSlot(this, &ComponentsSLM_Numerical_List::UpdateParameterData), this);
    }
}

void ComponentsSLM_Numerical_List::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pLayout = EwCastObject<ParameterTypeEnum>(Parameter.get());
    // With another type of parameter the existing panels stay as they are, because the old layout
    // is removed only after this test.
    if (!pLayout)
        return;
    DeleteLayout();
    switch (pLayout->ID)
    {
    case kLayoutFive:
        CreateLayout1();
        break;
    case kLayoutThree:
        CreateLayout2();
        break;
    case kLayoutOne:
        CreateLayout3();
        break;
    default:
        break;
    }
    // Has to follow the creation of the panels: the row's height is divided by PanelCount and
    // subtracted from their bounds.
    if (seriesEnabled)
        AddMeasSeriesController();
    OnSetFocus(nullptr);
}

void ComponentsSLM_Numerical_List::CreateLayout1()
{
    for (int32_t i = 0; i < 5; ++i)
        createAddPanel(i, KitNew<ComponentsDisplay_MeasValue_SMALL>());
}

void ComponentsSLM_Numerical_List::CreateLayout2()
{
    createAddPanel(0, KitNew<ComponentsDisplay_MeasValue_MIDDLE>());
    createAddPanel(1, KitNew<ComponentsDisplay_MeasValue_SMALL>());
    createAddPanel(2, KitNew<ComponentsDisplay_MeasValue_SMALL>());
}

void ComponentsSLM_Numerical_List::CreateLayout3()
{
    createAddPanel(0, KitNew<ComponentsDisplay_MeasValue_BIG>());
}

void ComponentsSLM_Numerical_List::DeleteLayout()
{
    // PanelCount limits this loop, so it is reset only at the end. Each panel is removed from the
    // group before its reference is dropped.
    for (int32_t i = 0; i < PanelCount && i < MAX_PANELS; ++i)
        if (Panels[i])
        {
            Remove(Panels[i]);
            Panels[i] = nullptr;
        }
    if (SeriesRow)
    {
        Remove(SeriesRow);
        SeriesRow = nullptr;
    }
    PanelCount = 0;
}

void ComponentsSLM_Numerical_List::createAddPanel(int32_t iIndex, ComponentsDisplay_MeasValue* pPanel)
{
    // Unbound: choosing the panel publishes nothing.
    KitRef<EnumsE_SLM_PANEL> panel = KitNew<EnumsE_SLM_PANEL>();
    panel->OnSetID(iIndex);
    pPanel->OnSetPanelParameter(panel);
    // The slot comes from iIndex while PanelCount merely counts calls. The loops over Panels stop
    // at PanelCount, so a layout must use indexes from 0 upwards without gaps, as the three
    // CreateLayout methods do.
    Panels[KIT_CHECKED_INDEX(iIndex, MAX_PANELS)] = pPanel;
    pPanel->OnSetEmbedded(true);
    Add(pPanel, 0);
    ++PanelCount;
}

void ComponentsSLM_Numerical_List::AddMeasSeriesController()
{
    // This test also protects the panel heights: they are reduced from their current bounds, so a
    // second pass would shrink them twice.
    if (SeriesRow || !seriesEnabled)
        return;
    SeriesRow = KitNew<ComponentsSLM_MeasSeriesSingleRow>();
    Add(SeriesRow, 0);
    const KitPoint size{Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y};
    const int32_t iRowHeight = SeriesRow->Bounds.Point2.Y - SeriesRow->Bounds.Point1.Y;
    SeriesRow->OnSetBounds(EwNewRect(0, size.Y - iRowHeight, size.X, size.Y));
    // A layout value without panels still gets the row; returning here avoids a division by zero.
    if (PanelCount == 0)
        return;
    // The panels share the row's height, the division truncating.
    const int32_t iShrink = -ComponentsSLM_MeasSeriesSingleRow::HEIGHT / PanelCount;
    // With five panels each loses 55 / 5 = 11 pixels, with three 18 and with one the full 55. Only
    // the bottom edge moves, so each panel keeps its top at this step.
    for (int32_t i = 0; i < PanelCount && i < MAX_PANELS; ++i)
        if (Panels[i])
        {
            KitRect bounds = Panels[i]->Bounds;
            bounds.Point2.Y += iShrink;
            Panels[i]->OnSetBounds(bounds);
        }
}
