#pragma once
// The marker keypad the measurement program opens over the measurement
// screen (popup 170): up to six manual marker buttons, each marking for as
// long as it is held, and two read-only indicators, the level-triggered and
// the periodic markers, with their counts and states. Which of them show,
// and the manual buttons' names, come with the panel-info record
// (Parameter); every press and release of a manual button goes out at once
// as one trigger record.
//
// The buttons stack from the bottom of the outline, the manual ones in
// rows of one, the indicators side by side above them; two rounded
// backgrounds follow what is shown. The close button, Escape and a touch
// outside the buttons close the keypad and send nothing; Enter and the OK
// key publish the panel info back unchanged.
//
// GUI thread only.

#include "Components/ComponentsCircleButton.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSLMMarkerButton.h"
#include "Utils/UtilsPopup.h"

class PopupsSLMMarkerKeypad : public UtilsPopup
{
    KIT_CLASS(PopupsSLMMarkerKeypad, UtilsPopup, "Popups::SLMMarkerKeypad")
public:
    static constexpr int32_t MANUAL_BUTTONS = 6;
    static constexpr int32_t BUTTONS = 8;
    static constexpr int32_t LEVEL_INDICATOR = 6;
    static constexpr int32_t PERIODIC_INDICATOR = 7;
    static constexpr int32_t MANUAL_HEIGHT = 90;
    static constexpr int32_t INDICATOR_HEIGHT = 70;
    static constexpr int32_t CLOSE_SIZE = 60;
    static constexpr int32_t CLOSE_BOTTOM_GAP = 15;
    // The rounded-rectangle corner bits.
    static constexpr int32_t ALL_CORNERS = 15;
    static constexpr int32_t BOTTOM_CORNERS = 6;
    static constexpr int32_t ALL_BUT_TOP_RIGHT = 13;

    PopupsSLMMarkerKeypad();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateLayout(KitPoint size) override;
    void OnButtonAction(KitObject* pSender);
    void adaptBackground(KitObject* pSender);
    void Init();

    ComponentsRoundedVectorRectangle TopBackground;
    ComponentsRoundedVectorRectangle BottomBackground;
    ComponentsOutline Outline;
    // Buttons 1..6, then the level and the periodic indicator.
    ComponentsSLMMarkerButton Buttons[BUTTONS];
    ComponentsCircleButton CloseButton;
};
