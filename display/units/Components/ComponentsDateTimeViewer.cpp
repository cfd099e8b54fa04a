/*
 * Joins a time record and a date record into one string for a single text view. Either parameter's
 * update rebuilds the whole line from what is bound at that moment, so the order of the updates
 * does not matter.
 */
#include "Components/ComponentsDateTimeViewer.h"

#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

ComponentsDateTimeViewer::ComponentsDateTimeViewer()
{
    OnSetBounds(EwNewRect(0, 0, 150, 60));
    Color = EwGetVariantOfColor(ResColorScreenText);
    Text.OnSetBounds(EwNewRect(0, 0, 260, 116));
    Text.OnSetWrapWidth(150);
    Text.OnSetWrapText(false);
    Text.OnSetAlignment(0x11);
    Text.OnSetFormatString(KitString("---"));
    Text.OnSetColor(Color);
    Text.OnSetFont(KitLoadFont(ResFontT5));
    Text.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z1));
    Add(&Text, 0);
}

void ComponentsDateTimeViewer::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    KitRect bounds = Text.Bounds;
    // The text starts at 0, 0, so the owner's size is also its bottom-right corner.
    bounds.Point2 = size;
    Text.OnSetBounds(bounds);
    Text.OnSetWrapWidth(size.X);
}

void ComponentsDateTimeViewer::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    UpdateDateTime();
}

void ComponentsDateTimeViewer::UpdateParameterData1(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData1(pSender);
    UpdateDateTime();
}

void ComponentsDateTimeViewer::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    Text.OnSetColor(color);
}

void ComponentsDateTimeViewer::UpdateDateTime()
{
    // Starts empty, and a record that is unbound or of another class adds nothing. With neither,
    // the line becomes empty and the first dashes disappear.
    KitString text;
    // Each number is padded to two digits, so 7, 5 and 9 read "07:05:09". The three spaces follow
    // even when no date comes after them.
    if (auto* pTime = EwCastObject<StructsS_TIMER>(Parameter1.get()))
        text = EwNewStringInt(pTime->Hours, 2, 10) + KitString(":") + EwNewStringInt(pTime->Minutes, 2, 10) +
               KitString(":") + EwNewStringInt(pTime->Seconds, 2, 10) + KitString("   ");
    if (auto* pDate = EwCastObject<StructsS_DATE>(Parameter.get()))
        text += EwNewStringInt(pDate->Year, 4, 10) + KitString("-") + EwNewStringInt(pDate->Month, 2, 10) +
                KitString("-") + EwNewStringInt(pDate->Day, 2, 10);
    DateTimeString = text;
    Text.OnSetFormatString(text);
}
