#pragma once
// Two widgets of the reverberation-time function: ComponentsRT_Settings,
// the one-row bar of its main screen (the live level at the cursor with its
// weighting and signal, the cursor mode and frequency), and
// ComponentsRT60MeasPopupSelector, the "Reading" block of the signal popup
// that chooses one decay evaluation (EDT, T15, T20, T30 or off) among those
// switched on in the measurement settings.
//
// GUI thread only.

#include "Components/ComponentsCursorIndicator.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsEnumOnOff.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsValueViewer.h"

#include <vector>

class ComponentsRT_Settings : public ComponentsGroup
{
    KIT_CLASS(ComponentsRT_Settings, ComponentsGroup, "Components::RT_Settings")
public:
    ComponentsRT_Settings();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // The halves give touch feedback and the disabled reason, and open
    // nothing.
    void onChangeSettings_Left(KitObject* pSender);
    void onChangeSettings_Right(KitObject* pSender);

    ViewsRectangle Background;
    ViewsImage IconImage;
    ComponentsCursorIndicator CursorModeIndicator;
    ComponentsValueViewer LiveValue;
    ComponentsValueViewerForCursorFrequency FrequencyValue;
    ComponentsGenericEnumViewer WeightingViewer;
    ComponentsEnumButtonSignalName SignalButton;
    ComponentsPushButton RightSettingsButton;
    ComponentsPushButton LeftSettingsButton;
    ViewsLine Divider;
};

class ComponentsRT60MeasPopupSelector : public ComponentsGroup
{
    KIT_CLASS(ComponentsRT60MeasPopupSelector, ComponentsGroup, "Components::RT60MeasPopupSelector")
public:
    static constexpr int32_t BUTTON_WIDTH = 82;
    static constexpr int32_t BUTTON_HEIGHT = 40;

    // Builds one button per valid evaluation, the last valid one first.
    ComponentsRT60MeasPopupSelector();

    void ReInit() override;

    // Also the OnUpdate of the widget: after every change of Parameter (an
    // EnumsE_RT60_T_MEAS the popup binds) and of the four on/off settings.
    void updateButtonsStatus(KitObject* pSender);
    void highlightCorrectButton(int32_t iId);
    // The choice stays local; the popup writes SelectedId on OK.
    void onButtonClicked(KitObject* pSender);

    struct SChoice
    {
        KitRef<ComponentsEnumOnOff> Button;
        int32_t Id = 0;
        // Whether the evaluation is switched on; null for the off entry.
        KitRef<ParameterParameter> OnOff;
    };

    ComponentsEntry Title;
    ComponentsOutline ButtonArea;
    KitRef<ParameterParameter> SelectEdt;
    KitRef<ParameterParameter> SelectT15;
    KitRef<ParameterParameter> SelectT20;
    KitRef<ParameterParameter> SelectT30;
    std::vector<SChoice> Choices;
    int32_t SelectedId = 0;
};

