#pragma once
// Popup 1, the generic message window: a service program names a window
// (POPUP_OPEN) and the root opens it with that window's title, texts and
// buttons. Each text may hold a "§" that the value of a parameter takes.
// A button is answered with CONFIRM_POPUP carrying the request's instance;
// the window stays until the service program closes popup 1.
//
// GUI thread only.

#include "Components/ComponentsOutline.h"
#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

#include <cstdint>

class EnumsE_POPUP_BUTTON;

class PopupsGenericCorePopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsGenericCorePopup, PopupsMediumPopup, "Popups::GenericCorePopup")
public:
    // Added to each text's wrapped height, so that rows do not touch.
    static constexpr int32_t TEXT_PADDING = 20;
    static constexpr int32_t TEXT_SPACING = 25;
    // However long the peer's values are, the panel keeps this far from the
    // screen's top and bottom edges.
    static constexpr int32_t SCREEN_MARGIN = 40;

    PopupsGenericCorePopup();
    ~PopupsGenericCorePopup() override;

    void onUpdatePopup(KitObject* pSender) override;
    // The window shows values, it edits none: they stay sendable.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    void onCancel(KitObject* pSender) override;
    void UpdateViewState(uint32_t u32State) override;
    void ReInit() override;

    void onUpdateValue1(KitObject* pSender);
    void onUpdateValue2(KitObject* pSender);
    void onButton1(KitObject* pSender);
    void onButton2(KitObject* pSender);
    void Resize(KitObject* pSender);
    // A window whose rule greys a button now: its OK-like button takes the
    // condition, and follows the global state from then on.
    void onGlobalStateChanged(KitObject* pSender);
    void onSlideText1(KitObject* pSender);
    void onSlideText2(KitObject* pSender);

    KitString OnGetValue1() { return Value1; }
    void OnSetValue1(KitString value);
    KitString OnGetValue2() { return Value2; }
    void OnSetValue2(KitString value);

    ComponentsOutline Outline;
    ComponentsTextView TextView1;
    ComponentsTextView TextView2;
    // Over a text cut at the panel's edge: a drag scrolls it in its view.
    CoreSlideTouchHandler TextSlider1;
    CoreSlideTouchHandler TextSlider2;
    KitRef<EnumsE_POPUP_BUTTON> Button1;
    KitRef<EnumsE_POPUP_BUTTON> Button2;
    KitString Value1;
    KitString Value2;

private:
    bool m_bObservingState = false;
    bool m_bRuleApplied = false;
    static KitPropRef<uint32_t> globalStateB();
    void press(int32_t iButton);
    // Whether the button is set, its key is iKey (EnumsE_HW_KEY) and the
    // panel's button for it takes presses.
    bool answers(int32_t iButton, int32_t iKey);
    static KitString valueText(ParameterParameter* pParameter);
    void showText(ComponentsTextView& view, bool bShow);
    // Lets the slider scroll a text that is iFull high in a view iShown high.
    static void fitSlider(CoreSlideTouchHandler& slider, ComponentsTextView& view, int32_t iShown, int32_t iFull);
};
