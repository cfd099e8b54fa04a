/*
 * Shows one averaging cycle as a list row: a check box, the cycle's number with a validity mark,
 * and two values. UpdateParameterData picks the cycle at ArrayIndex, fills the texts and sets the
 * flags inactive and deletable, then invalidates the view state. UpdateViewState turns those flags
 * into colours, check box visibility and touch handling, and OnSetSelected consults deletable too.
 */
#include "Components/ComponentsStipaAvgListItem.h"

#include "Parameter/Parameter.h"
#include "Strings/StringsMeasurementEnums.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
constexpr int32_t kRightMiddle = KitTextAlignRight | KitTextAlignVertCenter;
constexpr int32_t kBoxWidth = 40;
// Taken off the width before the rest is shared out among the three columns.
constexpr int32_t kValuesMargin = 100;
constexpr int32_t kStatusValid = 1;
}  // namespace

ComponentsStipaAvgListItem::ComponentsStipaAvgListItem()
{
    IconImage.OnSetBounds(EwNewRect(0, 0, kBoxWidth, 50));
    OnSetIcon(KitLoadBitmap(ResCheckBox36));
    OnSetIconFrameNumber(0);
    OnSetAlignment(kRightMiddle);
    setCaptionFont(KitLoadFont(ResFontT5));
    Caption.OnSetScriptFont(KitLoadFont(ResFontT8));
    for (ComponentsAverageTextView* pText : {&Value1Text, &Value2Text})
    {
        pText->OnSetBounds(EwNewRect(0, 0, 150, 50));
        pText->OnSetAlignment(kRightMiddle);
        pText->OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
        pText->OnSetFont(KitLoadFont(ResFontT5));
        pText->OnSetScriptFont(KitLoadFont(ResFontT6));
        // The accessors belong to the push button base, hence the cast, which makes object and
        // method pointers agree. Both value texts share the button's one parameter value.
        pText->OnSetReplacement(KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this),
                                                      &ComponentsPushButton::OnGetParamValue,
                                                      &ComponentsPushButton::OnSetParamValue));
        Add(pText, 0);
    }
}

void ComponentsStipaAvgListItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pAveraging = EwCastObject<StructsS_STIPA_AVERAGING>(Parameter.get());
    if (!pAveraging)
        return;
    // The reference is held until the method ends, because pCycle is only a plain pointer into the
    // same object.
    KitRef<KitObject> entry = pAveraging->GetObjectData(ArrayIndex);
    auto* pCycle = EwCastObject<StructsS_STIPA_AVERAGING_CYCLE>(entry.get());
    if (!pCycle)
        EwThrow("Signal was null or not setted");
    // A cycle without a status counts as not valid.
    const bool bValid = pCycle->Status && pCycle->Status->ID == kStatusValid;
    // Rows are numbered from one: ArrayIndex 0 reads "1 √" when valid, otherwise "1 " and the
    // question mark text.
    OnSetLabel(KitString((std::to_string(ArrayIndex + 1) + " ").c_str()) +
               (bValid ? KitString::FromUtf8("√") : StringsTXT_QUESTION_MARK.Get()));
    OnSetLabel1(EwNewStringFloat(pCycle->StiValue, 0, 3));
    OnSetLabel2(EwNewStringFloat(pCycle->LAeqValue, 0, 1) + KitString(" dB"));
    // Missing fields fall on the cautious side: without Active the row is inactive, without
    // Deletable it cannot be ticked. Both flags must be set before the view state is invalidated.
    inactive = !(pCycle->Active && pCycle->Active->ID == 1);
    deletable = pCycle->Deletable && pCycle->Deletable->ID == 1;
    InvalidateViewState();
}

void ComponentsStipaAvgListItem::OnSetLabel1(const KitString& text)
{
    // The text goes into a format string, so it is escaped first. Label1 keeps the escaped form,
    // and the comparison must use that form too, or texts with escaped characters would look
    // changed every time.
    const KitString escaped = EscapeText(text);
    if (escaped == Label1)
        return;
    Label1 = escaped;
    Value1Text.OnSetFormatString(escaped);
    UpdateLayout(KitPoint{Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y});
}

void ComponentsStipaAvgListItem::OnSetLabel2(const KitString& text)
{
    const KitString escaped = EscapeText(text);
    if (escaped == Label2)
        return;
    Label2 = escaped;
    Value2Text.OnSetFormatString(escaped);
    UpdateLayout(KitPoint{Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y});
}

void ComponentsStipaAvgListItem::OnSetSelected(bool bSelected)
{
    if (!deletable)
    {
        // A row that cannot be deleted is forced to unselected, and OnSelectedChanged is not
        // signalled.
        Selected = false;
        return;
    }
    ComponentsInteractiveListItem::OnSetSelected(bSelected);
    // Reads back Selected, the state the base left, rather than the argument.
    IconImage.OnSetFrameNumber(Selected ? 1 : 0);
    EwSignal(OnSelectedChanged, this);
}

void ComponentsStipaAvgListItem::onActivateFunction(KitObject* /*pSender*/)
{
    OnSetSelected(!Selected);
}

void ComponentsStipaAvgListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsInteractiveListItem::UpdateViewState(u32State);
    // The base has already run, so the font and colours set from here on are the ones that stay.
    setCaptionFont(KitLoadFont(ResFontT5));
    Value1Text.OnSetFont(captionFont());
    Value2Text.OnSetFont(captionFont());
    KitColor text = EwGetVariantOfColor(ResColorDisabledText);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    // The check box depends on deletable, the text colour on inactive: an inactive but deletable
    // row is greyed and can still be ticked.
    IconImage.ChangeViewState(bEnabled && deletable ? KitViewStateVisible : 0,
                              bEnabled && deletable ? 0 : KitViewStateVisible);
    TouchHandler.OnSetEnabled(bEnabled && deletable);
    if (bEnabled && !inactive)
        text = EwGetVariantOfColor(ResColorScreenText);
    Caption.OnSetColor(text);
    Value1Text.OnSetColor(text);
    Value2Text.OnSetColor(text);
}

void ComponentsStipaAvgListItem::UpdateLayout(KitPoint size)
{
    ComponentsInteractiveListItem::UpdateLayout(size);
    IconImage.OnSetBounds(EwNewRect(0, IconImage.Bounds.Point1.Y, kBoxWidth, size.Y));
    // Only the check-box half reacts.
    TouchHandler.SetArea(EwNewRect(0, 0, size.X / 2, size.Y));
    // The shares 4/15, 1/3 and 2/5 add up to the whole. A width of 400 leaves 300, so the columns
    // end at 120, 220 and 340. Multiplying before dividing keeps the integer loss small.
    const int32_t a = size.X - kValuesMargin;
    // The base layout has just set the caption's height, and the two values take it over.
    const int32_t iTop = Caption.Bounds.Point1.Y, iBottom = Caption.Bounds.Point2.Y;
    const int32_t x1 = kBoxWidth + a * 4 / 15, x2 = x1 + a / 3, x3 = x2 + a * 2 / 5;
    Caption.OnSetBounds(EwNewRect(kBoxWidth, iTop, x1, iBottom));
    Value1Text.OnSetBounds(EwNewRect(x1, iTop, x2, iBottom));
    Value2Text.OnSetBounds(EwNewRect(x2, iTop, x3, iBottom));
}
