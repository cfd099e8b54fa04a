#include "Popups/PopupsPopupContainer.h"

#include "Configs/ConfigsPresets.h"

namespace
{
constexpr KitColor TRANSPARENT{0, 0, 0, 0};
constexpr KitColor DEFAULT_SHADOW{0, 0, 0, 178};
}  // namespace

void PopupsPopupContainer::showShadow(bool bShow)
{
    Shadow.ChangeViewState(bShow ? KitViewStateVisible : 0, bShow ? 0 : KitViewStateVisible);
}

namespace
{
}  // namespace

PopupsPopupContainer::PopupsPopupContainer()
{
    Shadow.OnSetBounds(ConfigsScreenSize);
    Shadow.OnSetColor(DEFAULT_SHADOW);
    showShadow(false);
    Add(&Shadow, 0);

    ShadowFade.OnSetCycleDuration(FADE_MS);
    ShadowFade.OnSetNoOfCycles(1);
    ShadowFade.Value1 = TRANSPARENT;
    ShadowFade.Outlet = KitPropRef<KitColor>(&Shadow, &ViewsRectangle::OnGetColor, &ViewsRectangle::OnSetColor);
    Init();
}

void PopupsPopupContainer::Init()
{
    updateShadowColor(DEFAULT_SHADOW);
}

void PopupsPopupContainer::updateShadowColor(KitColor color)
{
    color.Alpha = static_cast<uint8_t>(color.Alpha + ALPHA_RAISE);
    FadeTarget = color;
    ShadowFade.Value2 = color;
    // At rest the shadow shows the target; a running fade gets there itself.
    if (!ShadowFade.Enabled)
        Shadow.OnSetColor(color);
}

void PopupsPopupContainer::prepareShadow(CoreView* pDialog)
{
    auto* pPopup = EwCastObject<UtilsPopup>(pDialog);
    if (!pPopup)
        return;
    const KitColor color = pPopup->ShadowColor;
    showShadow(!(color == TRANSPARENT));
    updateShadowColor(color);
}

void PopupsPopupContainer::PresentDialog(CoreGroup* pDialog, EffectsTransition* pPresent, EffectsTransition* pDismiss,
                                         EffectsTransition* pOverlay, EffectsTransition* pRestore,
                                         EffectsTransition* pOverrideOverlay, EffectsTransition* pOverrideRestore,
                                         KitSlot onComplete, KitSlot onCancel, bool bCombine)
{
    prepareShadow(pDialog);
    // The kit adds the dialog on top: it then lies directly in front of the
    // shadow.
    RestackTop(&Shadow);
    UtilsPopupContainer::PresentDialog(pDialog, pPresent, pDismiss, pOverlay, pRestore, pOverrideOverlay,
                                       pOverrideRestore, onComplete, onCancel, bCombine);
    // The modal layer takes the touches of the screens behind it: a press
    // begun there before the popup came must not act when the finger leaves
    // the popup.
    if (IsModal)
        if (CoreRoot* pRoot = GetRoot())
            pRoot->DeflectCursors([this](CoreView* p) { return CoreRoot::LiesBehind(p, this); });
}

void PopupsPopupContainer::DismissDialog(CoreGroup* pDialog, EffectsTransition* pOverrideDismiss,
                                         EffectsTransition* pOverrideOverlay, EffectsTransition* pOverrideRestore,
                                         KitSlot onComplete, KitSlot onCancel, bool bCombine)
{
    if (CountDialogs() > 1)
    {
        CoreGroup* pNext = GetDialogAtIndex(1);
        RestackBehind(&Shadow, pNext);
        showShadow(false);
        prepareShadow(pNext);
    }
    else
    {
        showShadow(false);
    }
    UtilsPopupContainer::DismissDialog(pDialog, pOverrideDismiss, pOverrideOverlay, pOverrideRestore, onComplete,
                                       onCancel, bCombine);
}

void PopupsPopupContainer::OnSetEnabled(bool bEnabled)
{
    if (bEnabled && !Enabled)
    {
        // The first popup: the screen darkens from nothing, not from the
        // shade the last popup left.
        ShadowFade.StopEffect();
        Shadow.OnSetColor(TRANSPARENT);
        EwPostSignal(KitSlot(this, &PopupsPopupContainer::startFade), this);
    }
    UtilsPopupContainer::OnSetEnabled(bEnabled);
}

void PopupsPopupContainer::startFade(KitObject*)
{
    ShadowFade.StartEffect();
}

void PopupsPopupContainer::UpdateLayout(KitPoint size)
{
    UtilsPopupContainer::UpdateLayout(size);
    Shadow.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
}
