#include "Components/ComponentsNumKeyboard.h"

#include "Enums/Enums.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

namespace
{
constexpr int32_t kColumns[] = {8, 124, 240, 356};
constexpr int32_t kRows[] = {6, 76, 78, 148, 150, 220, 222, 292};

void show(CoreView& view, bool bOn)
{
    view.ChangeViewState(bOn ? KitViewStateVisible | KitViewStateEnabled : 0, bOn ? 0 : KitViewStateVisible | KitViewStateEnabled);
}

bool shown(const CoreView& view)
{
    return view.HasState(KitViewStateVisible) && view.HasState(KitViewStateEnabled);
}
}  // namespace

ComponentsNumKeyboard::ComponentsNumKeyboard()
{
    OnSetBounds(EwNewRect(0, 0, 480, 300));

    TouchHandler.SetArea(EwNewRect(0, 0, 480, 300));
    TouchHandler.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom);
    TouchHandler.MaxStrikeCount = 100;
    TouchHandler.OnPress = KitSlot(this, &ComponentsNumKeyboard::onPressTouch);
    TouchHandler.OnDrag = KitSlot(this, &ComponentsNumKeyboard::onDragTouch);
    TouchHandler.OnHold = KitSlot(this, &ComponentsNumKeyboard::onHoldTouch);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsNumKeyboard::onReleaseTouch);
    Add(&TouchHandler, 0);

    const KitColor screenBg = EwGetVariantOfColor(ResColorScreenBg);
    const KitColor selectedBg = EwGetVariantOfColor(ResColorItemSelectedBg);
    for (int32_t i = 0; i < 9; ++i)
    {
        const int32_t iCol = i % 3;
        const int32_t iRow = i / 3;
        DigitKeys[i].OnSetBounds(EwNewRect(kColumns[iCol], kRows[2 * iRow], kColumns[iCol + 1], kRows[2 * iRow + 1]));
    }
    DigitKeys[9].OnSetBounds(EwNewRect(8, 222, 240, 292));
    for (ComponentsKeyBoardKey& key : DigitKeys)
    {
        key.OnSetColor(screenBg);
        Add(&key, 0);
    }
    DecimalKey.OnSetBounds(EwNewRect(240, 222, 356, 292));
    DecimalKey.OnSetColor(selectedBg);
    Add(&DecimalKey, 0);
    BackspaceKey.OnSetBounds(EwNewRect(360, 6, 472, 76));
    BackspaceKey.OnSetColor(selectedBg);
    BackspaceKey.OnSetimage(KitLoadBitmap(ResourcesKeyIconsMedium));
    BackspaceKey.OnSetframeNumber(4);
    Add(&BackspaceKey, 0);
    SignKey.OnSetBounds(EwNewRect(360, 78, 472, 148));
    SignKey.OnSetColor(selectedBg);
    Add(&SignKey, 0);
    OkKey.OnSetBounds(EwNewRect(360, 150, 472, 292));
    OkKey.OnSetFont(KitLoadFont(ResFontH4));
    OkKey.OnSetColor(selectedBg);
    show(OkKey, false);
    Add(&OkKey, 0);

    loadLayout();
}

void ComponentsNumKeyboard::loadLayout()
{
    static const char16_t* const kaDigits[DIGIT_COUNT] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0"};
    for (int32_t i = 0; i < DIGIT_COUNT; ++i)
        DigitKeys[i].OnSetLabel(KitString(kaDigits[i]));
    DecimalKey.OnSetLabel(EwGetAutoObject(UtilsValueHelper)->stringtoDecimalSeperator(KitString(".")));
    SignKey.OnSetLabel(KitString("+/-"));
    OkKey.OnSetLabel(OkButton && OkButton->ID != 0 ? KitNew<EnumsE_POPUP_BUTTON>()->GetTextByEnum(OkButton->ID)
                                                   : StringsPOPUP_BUTTON_OK.Get());
}

KitObject* ComponentsNumKeyboard::HandleEvent(CoreEvent* pEvent)
{
    if (EwCastObject<CoreStylesEvent>(pEvent))
        InvalidateViewState();
    return TemplatesNumKeyboard::HandleEvent(pEvent);
}

void ComponentsNumKeyboard::UpdateViewState(uint32_t u32State)
{
    TemplatesNumKeyboard::UpdateViewState(u32State);
    DecimalKey.OnSetLabel(EwGetAutoObject(UtilsValueHelper)->stringtoDecimalSeperator(KitString(".")));
}

void ComponentsNumKeyboard::OnSetOkButton(EnumsE_POPUP_BUTTON* pButton)
{
    OkButton = pButton;
    show(OkKey, pButton && pButton->ID != 0);
    loadLayout();
}

void ComponentsNumKeyboard::OnSetOkKeyEnabled(bool bEnabled)
{
    OkKeyEnabled = bEnabled;
    OkKey.OnSetColor(EwGetVariantOfColor(bEnabled ? ResColorItemSelectedBg : ResColorBtnDisabledBg));
}

void ComponentsNumKeyboard::OnSetDecimalsAllowed(bool bAllowed)
{
    DecimalsAllowed = bAllowed;
    show(DecimalKey, bAllowed);
    const KitRect seven = DigitKeys[6].Bounds;
    const KitRect eight = DigitKeys[7].Bounds;
    const KitRect nine = DigitKeys[8].Bounds;
    const int32_t iTop = DigitKeys[9].Bounds.Point1.Y;
    const int32_t iBottom = DigitKeys[9].Bounds.Point2.Y;
    if (bAllowed)
        DigitKeys[9].OnSetBounds(EwNewRect(seven.Point1.X, iTop, eight.Point2.X, iBottom));
    else
        DigitKeys[9].OnSetBounds(EwNewRect((seven.Point1.X + seven.Point2.X) / 2, iTop, (nine.Point1.X + nine.Point2.X) / 2, iBottom));
}

void ComponentsNumKeyboard::OnSetNegativeAllowed(bool bAllowed)
{
    NegativeAllowed = bAllowed;
    show(SignKey, bAllowed);
    const int32_t iTop = bAllowed ? DigitKeys[6].Bounds.Point1.Y : DigitKeys[3].Bounds.Point1.Y;
    OkKey.OnSetBounds(EwNewRect(OkKey.Bounds.Point1.X, iTop, OkKey.Bounds.Point2.X, OkKey.Bounds.Point2.Y));
}

void ComponentsNumKeyboard::activate(ComponentsKeyBoardKey* pKey)
{
    if (!pKey || !shown(*pKey))
        return;
    if (pKey == &OkKey)
    {
        if (OkKeyEnabled && OnOk)
            EwPostSignal(OnOk, this);
    }
    else if (pKey == &SignKey)
        EwSignal(OnChangeSign, this);
    else if (pKey == &BackspaceKey)
        ComponentsTypeKey(this, KitKeyBackspace, 0);
    else if (const char16_t c = pKey->Character())
        ComponentsTypeKey(this, 0, c);
}

void ComponentsNumKeyboard::onPressTouch(KitObject* /*pSender*/)
{
    // No second press before the release.
    TouchHandler.OnPress = KitSlot();
    Tracker.Press(this, TouchHandler.CurrentPos);
}

void ComponentsNumKeyboard::onDragTouch(KitObject* /*pSender*/)
{
    Tracker.Drag(this, TouchHandler.CurrentPos);
}

void ComponentsNumKeyboard::onHoldTouch(KitObject* /*pSender*/)
{
    activate(Tracker.Hold(TouchHandler.HoldPeriod));
}

void ComponentsNumKeyboard::onReleaseTouch(KitObject* /*pSender*/)
{
    KitRef<ComponentsKeyBoardKey> key = Tracker.Release();
    activate(key);
    TouchHandler.OnPress = KitSlot(this, &ComponentsNumKeyboard::onPressTouch);
}
