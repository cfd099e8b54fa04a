#pragma once
// The STIPA result: the index in large digits with its unit, the index
// measured before the ambient-noise correction (only while the correction
// is on), the averaging mark, the edition of the method and the two levels
// LAeq and LAS of the measurement.
//
// A faulted index blinks: each change of the device's toggle shows "????"
// once, then the number twice; a new value starts again at "????".
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDisplay_MeasValue.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"

class EnumsE_SLM_LEVEL_TYPE;

class ApplicationSTIPA_NumericalContenScreen : public ApplicationMeasFunctionStipaScreen
{
    KIT_CLASS(ApplicationSTIPA_NumericalContenScreen, ApplicationMeasFunctionStipaScreen,
              "Application::STIPA_NumericalContenScreen")
public:
    static constexpr const char* FAULT_TEXT = "????";
    static constexpr const char* NOT_DEFINED = "-.--";

    ApplicationSTIPA_NumericalContenScreen();
    ~ApplicationSTIPA_NumericalContenScreen() override;

    void updateValues(KitObject* pSender);
    void TimeCallback(KitObject* pSender);

    ViewsRectangle TopArea;
    ComponentsTextView IndexText;
    ComponentsTextView UnitText;
    ComponentsPushButton MeasuredLabel;
    ComponentsTextView MeasuredValue;
    ComponentsTextView NoiseHeading;
    ComponentsEnumButton AverageMark;
    ComponentsGenericEnumViewer EditionViewer;
    ComponentsDisplay_MeasValue_STIPA LAeqDisplay;
    ComponentsDisplay_MeasValue_STIPA LASDisplay;

    // The index as last formatted, and where the blink stands (0 shows
    // FAULT_TEXT next).
    KitString IndexString;
    int32_t BlinkPhase = 0;

private:
    void observe(bool bObserve);
    // Held: the kit reclaims parameter objects nothing refers to, and their
    // observers with them.
    KitRef<ParameterParameter> m_aObserved[4];
    KitRef<ParameterParameter> m_Average;
    KitRef<EnumsE_SLM_LEVEL_TYPE> m_LevelTypes[2];
};
