#pragma once
// The reverberation time's live screen: the band levels while a decay is
// measured, the button that sets the level markers of the chosen
// evaluation, the decay count and the level at the cursor.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRTSpectrumViewComponent.h"
#include "Components/ComponentsRT_Settings.h"

class ApplicationRT_Main_Screen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationRT_Main_Screen, ApplicationMeasFunctionContentScreen, "Application::RT_Main_Screen")
public:
    ApplicationRT_Main_Screen();

    // The evaluation whose markers the button sets: its label.
    void UpdateParameterData(KitObject* pSender) override;
    void ReInit() override;
    // The live levels are of this visit only: the next one starts empty.
    void onLeaveFunc(KitObject* pSender) override;

    void onSetLevel(KitObject* pSender);

    ComponentsRTSpectrumViewComponent SpectrumView;
    ComponentsPushButton LevelMarkerButton;
    ComponentsCycleCountDisplay DecayCount;
    ComponentsRT_Settings CursorReadout;
    // Held: the kit reclaims a parameter object nothing refers to.
    KitRef<ParameterParameter> SetLevelMarkers;
};
