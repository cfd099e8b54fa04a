#pragma once
// The ambient noise the STIPA index is corrected for: the switch of the
// correction and, while it is on, the octave-band levels 125 Hz to 8 kHz and
// the wideband LAeq, each edited on its numeric keyboard, where the values
// came from and when, the import and export of noise files and "Measure",
// which asks the measurement program to measure the noise.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTextView.h"

class ApplicationSTIPA_AmbientNoiseContentScreen : public ApplicationMeasFunctionStipaScreen
{
    KIT_CLASS(ApplicationSTIPA_AmbientNoiseContentScreen, ApplicationMeasFunctionStipaScreen,
              "Application::STIPA_AmbientNoiseContentScreen")
public:
    // The seven bands, then the wideband LAeq.
    static constexpr int32_t EDITOR_COUNT = 8;
    static constexpr uint16_t FIRST_KEYBOARD_POPUP = 120;   // 125 Hz; LAeq is 127
    static constexpr uint16_t EXPORT_POPUP = 130;
    static constexpr uint16_t IMPORT_POPUP = 131;

    ApplicationSTIPA_AmbientNoiseContentScreen();
    ~ApplicationSTIPA_AmbientNoiseContentScreen() override;

    void on125(KitObject* pSender);
    void on250(KitObject* pSender);
    void on500(KitObject* pSender);
    void on1000(KitObject* pSender);
    void on2000(KitObject* pSender);
    void on4000(KitObject* pSender);
    void on8000(KitObject* pSender);
    void onLaeq(KitObject* pSender);
    void onExport(KitObject* pSender);
    void onImport(KitObject* pSender);
    void onStartCalibration(KitObject* pSender);
    // Shows the correction data exactly while the correction is on.
    void onNoiseCorrectionUpdate(KitObject* pSender);

    ComponentsGenericToggleButtonForParameter CorrectionSwitch;
    // Holds the correction data; its children are placed inside it.
    ComponentsGroup CorrectionData;
    ComponentsTextView LZeqLabel;
    ComponentsTextView BandLabels[EDITOR_COUNT];
    ComponentsGenericFloatParameterEditor Editors[EDITOR_COUNT];
    ComponentsSeparationLine SeparationLine;
    ComponentsTextView SourceLabel;
    ComponentsGenericEnumViewer SourceViewer;
    ComponentsDisplay_StringValue TimeText;
    ComponentsPushButton ImportButton;
    ComponentsPushButton ExportButton;
    ComponentsPushButton MeasureButton;

private:
    void openKeyboard(int32_t iEditor);
    // Held: the kit reclaims a parameter object nothing refers to, and its
    // observers with it.
    KitRef<ParameterParameter> m_NoiseAdded;
};
