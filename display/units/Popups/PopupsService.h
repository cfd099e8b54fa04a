#pragma once
// Service pages of the system functions: the debug page with its test
// functions and the page that shows every font of the display.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

// Popup 65.
class PopupsDebug : public PopupsMediumPopup
{
    KIT_CLASS(PopupsDebug, PopupsMediumPopup, "Popups::Debug")
public:
    static constexpr int32_t CHANGE_MS = 3000;
    static constexpr int32_t HIDE_MS = 2000;
    static constexpr uint16_t FONT_POPUP = 79;
    static constexpr int32_t WORKING = 0;
    static constexpr int32_t SAVING = 1;

    PopupsDebug();

    void onStartVideo(KitObject* pSender);
    void stopVideo(KitObject* pSender);
    void RequestGSA(KitObject* pSender);
    void RequestGSB(KitObject* pSender);
    void TestPopup(KitObject* pSender);
    void ShowWorkingMessage(KitObject* pSender);
    void ChangeWorkingMessage(KitObject* pSender);
    void HideWorkingMessage(KitObject* pSender);
    void EnableOnBoarding(KitObject* pSender);
    void onFonts(KitObject* pSender);
    void onSlideA(KitObject* pSender);
    void onSlideB(KitObject* pSender);

    ComponentsPushButton StartVideoButton;
    ComponentsPushButton StopVideoButton;
    ComponentsPushButton RequestGSAButton;
    ComponentsPushButton RequestGSBButton;
    ComponentsPushButton TestPopupButton;
    ComponentsPushButton WMessageButton;
    ComponentsPushButton EnableOnBoardingButton;
    ViewsText GlobalStateA;
    CoreSlideTouchHandler SlideA;
    ViewsText GlobalStateB;
    CoreSlideTouchHandler SlideB;
    ComponentsPushButton FontsLink;
    CoreTimer ChangeTimer;
    CoreTimer HideTimer;
};

// Popup 79: one line per font resource, drawn in that font.
class PopupsFontPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFontPopup, PopupsMediumPopup, "Popups::FontPopup")
public:
    static constexpr int32_t FONT_COUNT = 18;

    PopupsFontPopup();

    // The lines stay where they were placed.
    void UpdateLayout(KitPoint size) override;

    ViewsText Lines[FONT_COUNT];
};
