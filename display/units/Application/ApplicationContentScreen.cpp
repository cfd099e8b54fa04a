/*
 * Fits screens to their area, catches touches left over on them, and dims a measurement screen
 * while a watched parameter is 0. The constructors run from base to derived, so each derived size
 * replaces the one set before it through the same OnSetBounds. The dimming runs on an observer:
 * OnSetFadeScreenParameter ties FadeScreenSignal to the parameter, and the destructor unties it.
 */
#include "Application/ApplicationContentScreen.h"

#include "Configs/ConfigsPresets.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr float kFadeAlpha = 0.6f;
}  // namespace

ApplicationContentScreen::ApplicationContentScreen()
{
    OnSetBounds(ConfigsContenSize);
    TouchHandler.MaxStrikeCount = 1000;
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight;
    TouchHandler.SetArea(KitRect{{0, 0}, KitRectSize(ConfigsContenSize)});
    Add(&TouchHandler, 0);
}

void ApplicationContentScreen::OnSetBounds(KitRect bounds)
{
    // The rectangle is moved up to Y 0 with its height kept, while X stays: {0, 60}-{480, 560}
    // becomes {0, 0}-{480, 500}.
    UtilsScreenView::OnSetBounds(KitRect{{bounds.Point1.X, 0}, {bounds.Point2.X, bounds.Point2.Y - bounds.Point1.Y}});
}

void ApplicationContentScreen::UpdateLayout(KitPoint size)
{
    UtilsScreenView::UpdateLayout(size);
    TouchHandler.SetArea(KitRect{{0, 0}, size});
}

void ApplicationContentScreen::onUpdateScreen(KitObject*) {}

ApplicationMeasFunctionContentScreen::ApplicationMeasFunctionContentScreen()
{
    OnSetBounds(KitRect{{0, 0}, {480, 560}});
    FadeRect.OnSetBounds(EwNewRect(0, 0, 480, 450));
    // Follows the scheme through the colour helper's property.
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    FadeRect.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenBg,
                                             &UtilsColorsHelperClass::OnSetColorScreenBg));
    FadeRect.OnSetColorAlphaFactor(kFadeAlpha);
    FadeRect.OnSetVisible(false);
    FadeRect.OnSetEnabled(false);
    Add(&FadeRect, 0);
}

ApplicationMeasFunctionContentScreen::~ApplicationMeasFunctionContentScreen()
{
    // The slot names this screen, so it must leave the parameter before the screen goes; slot and
    // index 0 match those used to attach.
    if (FadeScreenParameter)
        EwDetachObjObserver(KitSlot(this, &ApplicationMeasFunctionContentScreen::FadeScreenSignal), FadeScreenParameter, 0);
}

void ApplicationMeasFunctionContentScreen::OnSetFadeScreenParameter(ParameterParameter* pParameter)
{
    if (pParameter == FadeScreenParameter.get())
        return;
    const KitSlot fade(this, &ApplicationMeasFunctionContentScreen::FadeScreenSignal);
    // Has to come before the reference is replaced, otherwise the old parameter would go on
    // signalling this screen.
    if (FadeScreenParameter)
        EwDetachObjObserver(fade, FadeScreenParameter, 0);
    FadeScreenParameter = pParameter;
    if (!pParameter)
        return;
    EwAttachObjObserver(fade, pParameter, 0);
    // Posted, so the request runs later; the direct call below works with the value held now, and
    // a later change comes in through the observer.
    EwPostSignal(KitSlot(pParameter, &ParameterParameter::delayedParamRequest), this);
    FadeScreenSignal(this);
}

void ApplicationMeasFunctionContentScreen::FadeScreenSignal(KitObject* /*pSender*/)
{
    // An enumeration is judged by its ID, a number by its Value; with another type or no parameter
    // the screen stays unfaded.
    bool bFaded = false;
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(FadeScreenParameter.get()))
        bFaded = pEnum->ID == 0;
    else if (auto* pNumber = EwCastObject<ParameterTypeUint32>(FadeScreenParameter.get()))
        bFaded = pNumber->Value == 0;
    // Derived screens add their widgets after FadeRect, which would leave them above it, so it is
    // raised each time it is to show.
    if (bFaded)
        RestackTop(&FadeRect);
    FadeRect.OnSetVisible(bFaded);
}

ApplicationMeasFunctionStipaScreen::ApplicationMeasFunctionStipaScreen()
{
    OnSetBounds(KitRect{{0, 0}, {480, 480}});
}

ApplicationMeasFunctionContentScreenSettings::ApplicationMeasFunctionContentScreenSettings()
{
    OnSetBounds(ConfigsMeasFuncSettingsSize);
}
