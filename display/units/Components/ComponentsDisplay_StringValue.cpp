/*
 * Turns bound parameters into the content of one text view. UpdateParameterData gets a text from
 * textOf, swaps a single blank for ReplaceString, keeps the result in m_ParameterText and hands it
 * to show, which stores it, displays it and posts onChangeParameter. The two-text widget reads
 * m_ParameterText when Parameter1 is updated, so its line uses whatever Parameter last left there.
 * The diagnostic overlay bypasses show and writes to the text view itself, so it posts no change
 * signal.
 */
#include "Components/ComponentsDisplay_StringValue.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
// Marks "nothing pending": the overlay writes it back after counting an arrival and skips it when
// it reads it.
constexpr uint32_t kNoOverrun = 0xFFFFFFFF;

// Decimal, zero-padded to three digits; larger counts keep all their digits.
KitString threeDigits(uint64_t u64Value)
{
    std::string text = std::to_string(u64Value);
    // The test also guards the subtraction: size() is unsigned, so 3 - 4 would wrap to a huge
    // count. 7 becomes "007", 1234 stays "1234".
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    return KitString(text.c_str());
}
}  // namespace

ComponentsDisplay_StringValue::ComponentsDisplay_StringValue()
{
    OnSetBounds(EwNewRect(0, 0, 150, 60));
    OnSetLayout(0);
    ValueText.OnSetBounds(EwNewRect(0, 0, 260, 116));
    ValueText.OnSetWrapText(true);
    ValueText.OnSetAlignment(Alignment);
    ValueText.OnSetString(KitString("---"));
    ValueText.OnSetFormatString(KitString("------"));
    ValueText.OnSetFont(KitLoadFont(ResFontT3));
    ValueText.OnSetScriptFont(KitLoadFont(ResFontT4));
    Add(&ValueText, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
}

void ComponentsDisplay_StringValue::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // Only the far corner follows the size; Point1 stays at the (0, 0) set in the constructor.
    KitRect bounds = ValueText.Bounds;
    bounds.Point2.Y = size.Y;
    ValueText.OnSetBounds(bounds);
    bounds.Point2.X = size.X;
    ValueText.OnSetBounds(bounds);
    ValueText.OnSetWrapWidth(size.X);
}

void ComponentsDisplay_StringValue::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // With no style, or one of another class, fonts and colour stay as they were; the overlay
    // relies on this.
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    ValueText.OnSetFont(pStyle->LabelFont);
    // View-state updates also come for other reasons, so the comparison limits the forced reparse
    // to real changes of the script font.
    if (pStyle->ScriptFont != ValueText.ScriptFont)
    {
        ValueText.OnSetScriptFont(pStyle->ScriptFont);
        ValueText.forceReparse();
    }
    ValueText.OnSetColor((u32State & KitViewStateEnabled) ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}

KitString ComponentsDisplay_StringValue::textOf(ParameterParameter* pParameter)
{
    KitString text;
    if (auto* pRecord = EwCastObject<StructsS_STRING>(pParameter))
        text = pRecord->String;
    else if (pParameter)
        text = pParameter->GetValueAsString();
    // What follows a brace is for other readers of the record.
    const int32_t iBrace = text.FindChar(u'{', 0);
    // "Level{2}" gives "Level"; a text that starts with the brace gives an empty one.
    return iBrace >= 0 ? text.Left(iBrace) : text;
}

void ComponentsDisplay_StringValue::show(const KitString& text)
{
    // Written before the signal is posted, so that a receiver reads the new text. The signal goes
    // out even when the text equals the previous one.
    ValueString = text;
    ValueText.OnSetFormatString(text);
    if (onChangeParameter)
        EwPostSignal(onChangeParameter, this);
}

void ComponentsDisplay_StringValue::UpdateParameterData(KitObject* /*pSender*/)
{
    // Stands before the null check, so it runs without a bound parameter too; the text on display
    // then stays.
    postOnUpdate();
    if (!Parameter)
        return;
    KitString text = textOf(Parameter);
    // Exactly one blank counts as no text; an empty text is shown as it is.
    if (text == KitString(" "))
        text = ReplaceString;
    // Stored after the replacement, so the two-text widget also gets ReplaceString when Parameter
    // holds a blank.
    m_ParameterText = text;
    show(text);
}

void ComponentsDisplay_StringValue::ReInit()
{
    ComponentsGroup::ReInit();
    // The call is virtual and names the widget as sender, which the overlay does not take as an
    // arrival; a change of language therefore never raises its count.
    UpdateParameterData(this);
}

void ComponentsDisplay_StringValue::OnSetReplaceString(const KitString& text)
{
    if (text == ReplaceString)
        return;
    ReplaceString = text;
    // Goes straight to the text view: ValueString and m_ParameterText keep their texts, no signal
    // is posted, and the next parameter update overwrites it.
    ValueText.OnSetFormatString(text);
}

void ComponentsDisplay_StringValue::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    ValueText.OnSetAlignment(iAlignment);
}

void ComponentsDisplay_StringValue::OnSetScrolling(bool bScrolling)
{
    if (bScrolling == Scrolling)
        return;
    Scrolling = bScrolling;
    ValueText.OnSetWrapText(!bScrolling);
    ValueText.OnSetScrolling(bScrolling);
}

void ComponentsDisplay_StringValue::OnSetonChangeParameter(const KitSlot& slot)
{
    if (slot == onChangeParameter)
        return;
    onChangeParameter = slot;
}

int32_t ComponentsDisplay_StringValue::GetContentSizeX()
{
    return ValueText.GetContentArea().Point2.X;
}

// Two texts.

void ComponentsDisplay_2StringValues::UpdateParameterData1(KitObject* /*pSender*/)
{
    if (!Parameter1)
        return;
    KitString text = textOf(Parameter1) + KitString(" ") + m_ParameterText;
    // The joined text is a lone blank only when both parts are empty.
    if (text == KitString(" "))
        text = ReplaceString + KitString(" ") + text;
    show(text);
}

// The diagnostic overlay.

ComponentsDebugErrorsDisplay::ComponentsDebugErrorsDisplay()
{
    ValueText.OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
    ValueText.OnSetString(KitString("112"));
    ValueText.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    ValueText.OnSetFont(KitLoadFont(ResFontT9));
    ValueText.OnSetScriptFont(KitLoadFont(ResourcesDefaultFont));
    OverrunCount = -1;
    // Without a style the view state keeps these looks.
    OnSetAppearance(nullptr);
}

void ComponentsDebugErrorsDisplay::UpdateParameterData(KitObject* pSender)
{
    // Binding posts this handler once with the widget as sender; that is no
    // arrival, and counting it would make the answer to the display's own
    // request look like an overrun.
    if (pSender == this)
        return;
    auto* pOverrun = EwCastObject<ParameterTypeUint32>(Parameter.get());
    if (!pOverrun || pOverrun->Value == kNoOverrun)
        return;
    // The first arrival lifts -1 to 0, which the label leaves out; the second gives 1 and shows
    // "A: 001".
    ++OverrunCount;
    // Consumed without publishing it, so that the next event, even with the
    // same value, is a change again.
    pOverrun->lockSending();
    pOverrun->lockLocalUpdate();
    pOverrun->OnSetValue(kNoOverrun);
    pOverrun->unlockLocalUpdate();
    pOverrun->unlockSending();
    showValuesOnLabel();
}

void ComponentsDebugErrorsDisplay::UpdateParameterData1(KitObject* /*pSender*/)
{
    if (auto* pLost = EwCastObject<ParameterTypeUint32>(Parameter1.get()))
        LostMessages = pLost->Value;
    showValuesOnLabel();
}

void ComponentsDebugErrorsDisplay::showValuesOnLabel()
{
    KitString text;
    // Keeps the start value -1 out of the cast to unsigned. Zero counts get no line, so 2 overruns
    // and 15 lost messages give "A: 002" above "M: 015", and none of either gives an empty label.
    if (OverrunCount > 0)
        text = text + KitString("A: ") + threeDigits(static_cast<uint64_t>(OverrunCount)) + KitString("\n");
    if (LostMessages != 0)
        text = text + KitString("M: ") + threeDigits(LostMessages) + KitString("\n");
    ValueString = text;
    ValueText.OnSetFormatString(text);
}
