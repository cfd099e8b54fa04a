#pragma once
// The frame of every popup: a rounded background, a title bar that shows
// once a title is given, and up to two buttons at the bottom, set apart
// from the content by a line. The popup views set the title, the buttons
// and the slots the buttons activate.
//
// A popup-button object of value 0 means no button. The buttons read their
// global-state conditions through the frame's own, so that a condition set
// on the frame disables or hides both with their own look and reason.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

class EnumsE_POPUP_BUTTON;

class ComponentsPopupBackground : public ComponentsGroup
{
    KIT_CLASS(ComponentsPopupBackground, ComponentsGroup, "Components::PopupBackground")
public:
    static constexpr int32_t TITLE_HEIGHT = 83;
    static constexpr int32_t BUTTON_HEIGHT = 60;
    // The one width at which the separator keeps a margin on both sides.
    static constexpr int32_t MARGIN_WIDTH = 480;
    static constexpr int32_t SEPARATOR_MARGIN = 25;

    ComponentsPopupBackground();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void initSlot(KitObject* pSender) override;

    void OnSetTitle(const KitString& title);
    // The same object again does nothing, even when its value has changed.
    void OnSetButton1(EnumsE_POPUP_BUTTON* pButton);
    void OnSetButton2(EnumsE_POPUP_BUTTON* pButton);
    // Stored only; a button takes its slot when its object is set.
    void OnSetonButton1(const KitSlot& slot) { onButton1 = slot; }
    void OnSetonButton2(const KitSlot& slot) { onButton2 = slot; }
    void OnSetBackgroundColor(const KitPropRef<KitColor>& color);
    void OnSetEdges(int32_t iEdges);

    CoreSimpleTouchHandler TouchBlocker;
    ComponentsRoundedVectorRectangle Background;
    ComponentsRoundedVectorRectangle TitleBar;
    ComponentsTextView TitleText;
    ComponentsPushButton RightButton;
    ComponentsPushButton LeftButton;
    ViewsLine ButtonSeparator;

    KitString Title;
    KitRef<EnumsE_POPUP_BUTTON> Button1;
    KitRef<EnumsE_POPUP_BUTTON> Button2;
    KitSlot onButton1;
    KitSlot onButton2;
    KitPropRef<KitColor> BackgroundColor;
    int32_t Edges = 0;
    // Kept for the screen designers; nothing reads them.
    bool ShowTitle_OnlyForDesing = false;
    bool ShowButtons_OnlyForDesing = false;

private:
    // Shows or hides one button for its object; the separator then follows
    // whether either button shows.
    void applyButton(ComponentsPushButton& button, EnumsE_POPUP_BUTTON* pButton, const KitSlot& slot,
                     const ComponentsPushButton& other);
};
