/*
 * Turns a storage record into a bar length and a line of text. UpdateParameterData takes the
 * percent free, hands the percent used to changeProgressBarTo and writes the used and total
 * amounts beside the caption. The bar is measured against Frame, so its length fits the width that
 * the last UpdateLayout gave the frame. Layout sets the bar's top and bottom, changeProgressBarTo
 * its left and right, and neither touches the other's edges.
 */
#include "Components/ComponentsDriveSpace.h"

#include "Enums/Enums.h"
#include "Strings/Strings.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr KitColor kWhite = KitColor::FromWord(0xFFFFFFFF);
}  // namespace

ComponentsDriveSpace::ComponentsDriveSpace()
{
    OnSetBounds(EwNewRect(0, 0, 436, 30));
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);

    Frame.OnSetBounds(EwNewRect(0, 0, 230, 40));
    Frame.OnSetEdgeRadius(0);
    Frame.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorBarText,
                                          &UtilsColorsHelperClass::OnSetColorBarText));
    Add(&Frame, 0);

    Bar.OnSetBounds(EwNewRect(0, 0, 20, 20));
    Bar.OnSetEdgeRadius(0);
    // Hidden until changeProgressBarTo first gets a right edge above 0.
    Bar.ChangeViewState(0, KitViewStateVisible);
    Bar.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorProgressBarBg,
                                        &UtilsColorsHelperClass::OnSetColorProgressBarBg));
    Add(&Bar, 0);

    ValueText.OnSetBounds(EwNewRect(190, 0, 436, 15));
    ValueText.OnSetAlignment(0x14);
    ValueText.OnSetString(KitString("10%% of 99MB"));
    ValueText.OnSetColor(kWhite);
    ValueText.OnSetFont(KitLoadFont(ResFontT7));
    Add(&ValueText, 0);

    Caption.OnSetBounds(EwNewRect(0, 0, 190, 15));
    Caption.OnSetAlignment(0x11);
    Caption.OnSetString(StringsTXT_DRIVE_SPACE_USED.Get());
    Caption.OnSetColor(kWhite);
    Caption.OnSetFont(KitLoadFont(ResFontT8));
    Add(&Caption, 0);
}

void ComponentsDriveSpace::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Frame.OnSetBounds(EwNewRect(Frame.Bounds.Point1.X, 20, size.X, size.Y));
    KitRect value = ValueText.Bounds;
    value.Point2 = size;
    value.Point2.Y = 15;
    ValueText.OnSetBounds(value);
    KitRect bar = Bar.Bounds;
    // The length stays as it was: after a change of width the bar fits the frame again at the next
    // changeProgressBarTo.
    bar.Point1.Y = 20;
    bar.Point2.Y = Frame.Bounds.Point2.Y;
    Bar.OnSetBounds(bar);
}

void ComponentsDriveSpace::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    ValueText.OnSetColor(kWhite);
    Caption.OnSetColor(kWhite);
}

void ComponentsDriveSpace::changeProgressBarTo(float fPercent)
{
    // A peer's percentage outside 0 .. 100 must not draw past the frame.
    const float p = std::clamp(fPercent, 0.0f, 100.0f);
    const KitRect frame = Frame.Bounds;
    // A frame from 0 to 230 at p = 50 gives 2.3 * 50, so the bar ends at 115. Dividing as float
    // keeps the fraction that whole-number division would drop.
    const int32_t x =
        static_cast<int32_t>(std::lround(frame.Point1.X + static_cast<float>(frame.Point2.X - frame.Point1.X) / 100.0f * p));
    if (x > 0)
        Bar.ChangeViewState(KitViewStateVisible, 0);
    KitRect bar = Bar.Bounds;
    bar.Point1.X = frame.Point1.X;
    bar.Point2.X = p == 0.0f ? bar.Point1.X : x;
    Bar.OnSetBounds(bar);
}

void ComponentsDriveSpace::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pSpace = EwCastObject<StructsS_DRIVE_SPACE>(Parameter.get());
    // Without a record or its scale the last bar and text stay.
    if (!pSpace || !pSpace->Scale)
        return;
    const KitString scale = pSpace->Scale->GetTextByEnum(pSpace->Scale->ID) + KitString("B");
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    if (pConvert->isFloatValueDefined(pSpace->FreeSpace))
    {
        changeProgressBarTo(std::round(100.0f - pSpace->FreeSpace));
        // With Capacity 64 and FreeSpace 25, a quarter of 64 is 16, so 48 is used and the bar
        // stands at 75.
        const float fUsed = pSpace->Capacity - pSpace->Capacity / 100.0f * pSpace->FreeSpace;
        ValueText.OnSetString(EwNewStringFloat(fUsed, 0, 1) + scale + KitString(" of ") +
                              EwNewStringFloat(pSpace->Capacity, 0, 1) + scale);
        return;
    }
    changeProgressBarTo(0.0f);
    ValueText.OnSetString(KitString("--") + scale + KitString(" of ") + KitString("--") + scale);
}
