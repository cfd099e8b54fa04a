/*
 * Builds the message popups and carries out what their OK does. The base constructor lays out the
 * panel, the text and an amber warning icon; each derived constructor runs after it and overrides
 * only the bounds, icon or visibility that differ. The wording comes from the popup data in
 * onUpdatePopup, and in the info variant also from a bound string parameter. The confirmations act
 * in onOkDelayed, where the type of the bound parameter decides what is set or published.
 */
#include "Popups/PopupsMessagePopup.h"

#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
// Frames of the extra-large symbol icons.
constexpr int32_t ICON_WARNING = 5;
constexpr int32_t ICON_ERROR = 4;
constexpr int32_t ICON_QUESTION = 16;
constexpr int32_t ICON_INFO = 24;
constexpr int32_t OFF_ON_ON = 1;

// ChangeViewState takes the states to set first and those to clear second, so show(Icon, false)
// passes 0 and KitViewStateVisible.
void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}
}  // namespace

PopupsMessagePopup::PopupsMessagePopup()
{
    Background.OnSetBounds(EwNewRect(40, 242, 440, 631));

    Text.OnSetBounds(EwNewRect(60, 423, 420, 563));
    Text.OnSetWrapText(true);
    Text.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Text.OnSetFont(KitLoadFont(ResFontT3));
    Text.OnSetScriptFont(KitLoadFont(ResFontT6));
    Add(&Text, 0);

    Icon.OnSetBitmap(KitLoadBitmap(ResourcesSymbolIconsExtraLarge));
    Add(&Icon, 0);
    placeIcon(EwNewRect(40, 335, 440, 415), ICON_WARNING, EwGetVariantOfColor(ResSignalAmber));
}

void PopupsMessagePopup::placeIcon(KitRect bounds, int32_t iFrame, KitColor color)
{
    Icon.OnSetBounds(bounds);
    Icon.OnSetFrameNumber(iFrame);
    Icon.OnSetColor(color);
}

void PopupsMessagePopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    // Without popup data the text stays as it was.
    if (UtilsPopupData* pData = PopupData)
        Text.OnSetString(pData->Text);
}

void PopupsMessagePopup::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    // The colour is looked up again at each view state update instead of being kept from the
    // constructor.
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

PopupsMessagePopupViewInfo::PopupsMessagePopupViewInfo()
{
    Background.OnSetBounds(EwNewRect(40, 242, 440, 542));
    Text.OnSetBounds(EwNewRect(60, 330, 420, 470));
    placeIcon(EwNewRect(40, 290, 440, 370), ICON_INFO, EwGetVariantOfColor(ResColorScreenText));
    show(Icon, false);
}

void PopupsMessagePopupViewInfo::UpdateParameterData(KitObject* pSender)
{
    PopupsMessagePopup::UpdateParameterData(pSender);
    // A parameter of another type, or none, leaves the text from the popup data in place.
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter))
        Text.OnSetString(pString->String);
}

PopupsMessagePopupViewError::PopupsMessagePopupViewError()
{
    // The base constructor has already run, so Icon.Bounds is its (40, 335, 440, 415) and only the
    // frame and the colour change.
    placeIcon(Icon.Bounds, ICON_ERROR, EwGetVariantOfColor(ResSignalRed));
}

PopupsMessagePopupViewAsk::PopupsMessagePopupViewAsk()
{
    placeIcon(Icon.Bounds, ICON_QUESTION, EwGetVariantOfColor(ResColorScreenText));
}

PopupsGenericMessagePopup::PopupsGenericMessagePopup()
{
    Background.OnSetBounds(EwNewRect(40, 275, 440, 565));
    Text.OnSetBounds(EwNewRect(60, 355, 420, 495));
    placeIcon(EwNewRect(40, 290, 440, 370), ICON_QUESTION, EwGetVariantOfColor(ResColorScreenText));
    show(Icon, false);
    RestackBehind(&Icon, &Background);
    // Posted rather than called, so that Init runs after the constructors have finished.
    EwPostSignal(KitSlot(this, &PopupsGenericMessagePopup::Init), this);
}

void PopupsGenericMessagePopup::Init(KitObject* pSender)
{
    // The slot's value is held from the start, as in every edit popup.
    EwPostSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData), pSender);
}

void PopupsGenericMessagePopup::onOkDelayed(KitObject*)
{
    if (auto* pOffOn = EwCastObject<EnumsE_OFF_ON>(Parameter))
    {
        // OFF is turned to ON by the setter. A parameter already at ON would get no new value, so
        // it is published explicitly and OK still has an effect.
        if (pOffOn->ID != OFF_ON_ON)
            pOffOn->OnSetID(OFF_ON_ON);
        else
            pOffOn->Publish();
    }
    else if (auto* pCounter = EwCastObject<ParameterTypeUint32>(Parameter))
    {
        pCounter->Publish();
    }
}

void PopupsFWLockConfirmation::onOkDelayed(KitObject*)
{
    if (auto* pStatus = EwCastObject<ParameterTypeEnum>(Parameter))
        pStatus->OnSetID(LOCKED);
}

void PopupsMicLockConfirmation::onOkDelayed(KitObject*)
{
    EwGetAutoObject(ParametersDISABLE_SENSOR_ADJUSTMENT)->Publish();
}
