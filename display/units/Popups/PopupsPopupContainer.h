#pragma once
// The popup layer of a root: it dims what lies behind the topmost popup with
// a shadow that fades in when the first popup opens, and keeps the shadow
// directly behind the topmost popup while popups are stacked.
//
// GUI thread only.

#include "Utils/UtilsPopup.h"
#include "kit/Kit.h"

class PopupsPopupContainer : public UtilsPopupContainer
{
    KIT_CLASS(PopupsPopupContainer, UtilsPopupContainer, "Popups::PopupContainer")
public:
    static constexpr int32_t FADE_MS = 200;
    // The shadow rests a little darker than the colour a popup asks for.
    static constexpr int32_t ALPHA_RAISE = 26;

    PopupsPopupContainer();

    void PresentDialog(CoreGroup* pDialog, EffectsTransition* pPresent, EffectsTransition* pDismiss,
                       EffectsTransition* pOverlay, EffectsTransition* pRestore, EffectsTransition* pOverrideOverlay,
                       EffectsTransition* pOverrideRestore, KitSlot onComplete, KitSlot onCancel,
                       bool bCombine) override;
    void DismissDialog(CoreGroup* pDialog, EffectsTransition* pOverrideDismiss, EffectsTransition* pOverrideOverlay,
                       EffectsTransition* pOverrideRestore, KitSlot onComplete, KitSlot onCancel,
                       bool bCombine) override;
    void OnSetEnabled(bool bEnabled) override;
    void UpdateLayout(KitPoint size) override;

    void Init();
    void updateShadowColor(KitColor color);

    ViewsRectangle Shadow;
    EffectsColorEffect ShadowFade;
    KitColor FadeTarget;

private:
    void showShadow(bool bShow);
    void prepareShadow(CoreView* pDialog);
    void startFade(KitObject* pSender);
};
