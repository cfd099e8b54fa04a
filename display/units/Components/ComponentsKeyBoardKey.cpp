#include "Components/ComponentsKeyBoardKey.h"

#include "Utils/UtilsColors.h"

ComponentsKeyBoardKey::ComponentsKeyBoardKey()
{
    OnSetBounds(EwNewRect(0, 0, 30, 40));
    Color = EwGetVariantOfColor(ResColorScreenBg);
    Font = KitLoadFont(ResFontT2);

    Frame.OnSetBounds(EwNewRect(0, 0, 35, 40));
    Frame.OnSetBitmap(KitLoadBitmap(ResKeyBoardButton));
    Frame.OnSetFrameNumber(0);
    Frame.OnSetColor(Color);
    Add(&Frame, 0);

    Label.OnSetBounds(EwNewRect(0, 0, 35, 35));
    Label.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Label.OnSetString(KitString("X"));
    Label.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Label.OnSetFont(Font);
    Add(&Label, 0);
}

void ComponentsKeyBoardKey::UpdateLayout(KitPoint size)
{
    CoreGroup::UpdateLayout(size);
    const KitRect inner = EwNewRect(1, 1, size.X - 1, size.Y - 1);
    Frame.OnSetBounds(inner);
    Label.OnSetBounds(inner);
}

void ComponentsKeyBoardKey::UpdateViewState(uint32_t u32State)
{
    CoreGroup::UpdateViewState(u32State);
    Frame.OnSetColor(Color);
    Label.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void ComponentsKeyBoardKey::OnSetColor(KitColor color)
{
    Color = color;
    InvalidateViewState();
}

void ComponentsKeyBoardKey::OnSetFont(ResourcesFont* pFont)
{
    Font = pFont;
    Label.OnSetFont(pFont);
}

char16_t ComponentsKeyBoardKey::Character() const
{
    const KitString& text = Label.String;
    if (text.IsEmpty())
        return 0;
    if (text[0] == u'%')
        return text.Length() > 1 ? text[1] : 0;
    return text[0];
}

void ComponentsKeyBoardKey::ShowPressed(bool bPressed)
{
    Frame.OnSetColor(bPressed ? EwGetVariantOfColor(ResColorBtnPressedBg) : Color);
}

ComponentsKeyBoardKeyImage::ComponentsKeyBoardKeyImage()
{
    Color = EwGetVariantOfColor(ResColorBtnDisabledBg);
    Frame.OnSetColor(Color);

    Border.OnSetWidth(5);
    Border.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Border.ChangeViewState(0, KitViewStateVisible);
    AddBehind(&Border, &Frame);

    Image.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Image.OnSetBitmap(KitLoadBitmap(ResourcesDefaultBitmap));
    Image.ChangeViewState(0, KitViewStateVisible);
    Add(&Image, 0);
}

void ComponentsKeyBoardKeyImage::UpdateLayout(KitPoint size)
{
    ComponentsKeyBoardKey::UpdateLayout(size);
    for (CoreRectView* pView : std::initializer_list<CoreRectView*>{&Image, &Label, &Border, &Frame})
        pView->OnSetBounds(KitRect{pView->Bounds.Point1, size});
}

void ComponentsKeyBoardKeyImage::OnSetimage(ResourcesBitmap* pBitmap)
{
    Image.OnSetBitmap(pBitmap);
    Image.ChangeViewState(KitViewStateVisible, 0);
    Label.ChangeViewState(0, KitViewStateVisible);
    Label.OnSetString(KitString());
}

void ComponentsKeyBoardKeyImage::OnSetframeNumber(int32_t iFrame)
{
    Image.OnSetFrameNumber(iFrame);
}

void ComponentsKeyBoardKeyImage::OnSetHighlight(bool bHighlight)
{
    Highlight = bHighlight;
    Image.OnSetColor(EwGetVariantOfColor(bHighlight ? ResColorBtnDisabledBg : ResColorScreenText));
}

// The press cycle.

ComponentsKeyBoardKey* ComponentsKeyPressTracker::KeyAt(CoreGroup* pKeyboard, KitPoint position)
{
    const KitRect area{position, {position.X + 1, position.Y + 1}};
    for (CoreView* pView = pKeyboard->FindViewAtPosition(nullptr, area, KitViewStateVisible); pView;
         pView = pKeyboard->FindViewAtPosition(pView, area, KitViewStateVisible))
        if (auto* pKey = EwCastObject<ComponentsKeyBoardKey>(pView))
            return pKey;
    return nullptr;
}

void ComponentsKeyPressTracker::Press(CoreGroup* pKeyboard, KitPoint position)
{
    RepeatEnded = false;
    pressedKey = KeyAt(pKeyboard, position);
    if (pressedKey)
        pressedKey->ShowPressed(true);
}

void ComponentsKeyPressTracker::Drag(CoreGroup* pKeyboard, KitPoint position)
{
    ComponentsKeyBoardKey* pKey = KeyAt(pKeyboard, position);
    if (pKey == pressedKey.get())
        return;
    RepeatEnded = true;
    if (pressedKey)
        pressedKey->ShowPressed(false);
    pressedKey = pKey;
    if (pKey)
        pKey->ShowPressed(true);
}

ComponentsKeyBoardKey* ComponentsKeyPressTracker::Hold(int32_t iHeldMs)
{
    if (RepeatEnded || iHeldMs < REPEAT_AFTER_MS)
        return nullptr;
    return pressedKey.get();
}

KitRef<ComponentsKeyBoardKey> ComponentsKeyPressTracker::Release()
{
    KitRef<ComponentsKeyBoardKey> key = pressedKey;
    if (key)
        key->ShowPressed(false);
    pressedKey = nullptr;
    RepeatEnded = false;
    return key;
}

void ComponentsTypeKey(CoreView* pView, int32_t iCode, char16_t character)
{
    CoreRoot* pRoot = pView ? pView->GetRoot() : nullptr;
    if (!pRoot)
        return;
    pRoot->DriveKeyboardHitting(iCode, character, true);
    pRoot->DriveKeyboardHitting(iCode, character, false);
}
