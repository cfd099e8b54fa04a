#include "Components/ComponentsNumericalSpinner.h"

#include "Utils/UtilsColors.h"

ComponentsNumericalSpinner::ComponentsNumericalSpinner()
{
    OnSetBounds(EwNewRect(0, 0, 80, 200));

    UpButton.OnSetBounds(EwNewRect(0, 0, 80, BUTTON_HEIGHT));
    UpButton.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsLarge));
    UpButton.OnSetIconFrameNumber(0);
    Add(&UpButton, 0);

    Font = KitLoadFont(ResFontT5);
    ValueView.OnSetBounds(EwNewRect(0, 76, 80, 124));
    ValueView.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    ValueView.OnSetFont(Font);
    Add(&ValueView, 0);

    DownButton.OnSetBounds(EwNewRect(0, 152, 80, 200));
    DownButton.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsLarge));
    DownButton.OnSetIconFrameNumber(1);
    Add(&DownButton, 0);

    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    valueColor = KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenText,
                                      &UtilsColorsHelperClass::OnSetColorScreenText);

    for (ComponentsPushButton* pButton : {&UpButton, &DownButton})
    {
        pButton->OnActivate = KitSlot(this, &ComponentsNumericalSpinner::onTouch);
        pButton->OnHoldRepeat = KitSlot(this, &ComponentsNumericalSpinner::onTouch);
        pButton->RepeatTimer.OnSetPeriod(HoldTimeInterval);
    }
}

void ComponentsNumericalSpinner::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    UpButton.OnSetBounds(EwNewRect(0, 0, size.X, BUTTON_HEIGHT));
    DownButton.OnSetBounds(EwNewRect(0, size.Y - BUTTON_HEIGHT, size.X, size.Y));
    ValueView.OnSetBounds(EwNewRect(0, BUTTON_HEIGHT + VALUE_GAP, size.X, size.Y - BUTTON_HEIGHT - VALUE_GAP));
}

void ComponentsNumericalSpinner::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    if (valueColor)
        ValueView.OnSetColor(valueColor.Get());
}

void ComponentsNumericalSpinner::OnSetCurrentVal(int32_t iValue)
{
    if (iValue == CurrentVal)
        return;
    if (iValue > MaxVal)
        iValue = wrapAround ? MinVal : MaxVal;
    else if (iValue < MinVal)
        iValue = wrapAround ? MaxVal : MinVal;
    CurrentVal = iValue;
    ValueView.OnSetFormatString(EwNewStringInt(iValue, valueDigits, 10));
}

void ComponentsNumericalSpinner::OnSetMinVal(int32_t iMin)
{
    MinVal = iMin;
    if (CurrentVal < iMin)
        OnSetCurrentVal(iMin);
}

void ComponentsNumericalSpinner::OnSetMaxVal(int32_t iMax)
{
    MaxVal = iMax;
    if (CurrentVal > iMax)
        OnSetCurrentVal(iMax);
}

void ComponentsNumericalSpinner::OnSetHoldTimeInterval(int32_t iMs)
{
    HoldTimeInterval = iMs;
    UpButton.RepeatTimer.OnSetPeriod(iMs);
    DownButton.RepeatTimer.OnSetPeriod(iMs);
}

void ComponentsNumericalSpinner::OnSetFont(ResourcesFont* pFont)
{
    Font = pFont;
    ValueView.OnSetFont(pFont);
}

void ComponentsNumericalSpinner::onTouch(KitObject* pSender)
{
    if (pSender == &UpButton)
        OnSetCurrentVal(CurrentVal + 1);
    else if (pSender == &DownButton)
        OnSetCurrentVal(CurrentVal - 1);
}
