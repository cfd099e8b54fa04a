#pragma once
// Field-like buttons of the settings screens and popups that show one
// parameter's value and leave the editing to a popup:
// - ComponentsGenericStringEditor: the text of a string record; a tap opens
//   TapPopup, a long press LongPressPopup (EnumsE_POPUPS numbers, 0 none);
// - ComponentsEditableTextFieldPassword: the same for a password, whose
//   stored text it never shows;
// - ComponentsGenericFloatParameterEditor and ComponentsGenericMeasValEditor:
//   a float value or a measured value, right-aligned; they open nothing
//   themselves, their owners connect OnActivate;
// - ComponentsHyperLinkOpenPopup: an underlined text whose tap opens
//   LinkPopup.
//
// A string editor's long press and the release that ends it are one
// gesture: the release after a long press opens nothing (longPressDone).
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsGenericStringEditor : public ComponentsPushButton
{
    KIT_CLASS(ComponentsGenericStringEditor, ComponentsPushButton, "Components::GenericStringEditor")
public:
    // The caption's distance from either side.
    static constexpr int32_t CAPTION_INSET = 7;

    ComponentsGenericStringEditor();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void onReleaseTouch(KitObject* pSender) override;
    void onLongPress(KitObject* pSender) override;

    // A read-only editor shows the bare text and opens nothing.
    void OnSetReadOnly(bool bReadOnly);

    int32_t TapPopup = 0;
    int32_t LongPressPopup = 0;
    bool ReadOnly = false;
    // Signalled at once after each value update, with the editor as sender.
    KitSlot OnValueShown;
    bool longPressDone = false;

protected:
    // Whether the touch that just ended or went on may open a popup: inside,
    // not handed to a list behind, enabled and editable.
    bool touchMayOpen();
};

class ComponentsEditableTextFieldPassword : public ComponentsGenericStringEditor
{
    KIT_CLASS(ComponentsEditableTextFieldPassword, ComponentsGenericStringEditor,
              "Components::EditableTextFieldPassword")
public:
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetPasswordSetted(bool bSet);

    // Whether the parameter holds a password; the only thing of it shown.
    bool PasswordSetted = false;
};

class ComponentsGenericFloatParameterEditor : public ComponentsPushButton
{
    KIT_CLASS(ComponentsGenericFloatParameterEditor, ComponentsPushButton, "Components::GenericFloatParameterEditor")
public:
    static constexpr int32_t CAPTION_INSET = 10;

    ComponentsGenericFloatParameterEditor();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
};

class ComponentsGenericMeasValEditor : public ComponentsPushButton
{
    KIT_CLASS(ComponentsGenericMeasValEditor, ComponentsPushButton, "Components::GenericMeasValEditor")
public:
    static constexpr int32_t CAPTION_INSET = 5;

    ComponentsGenericMeasValEditor();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetDisplayUnit(bool bDisplayUnit);

    bool DisplayUnit = true;
};

class ComponentsHyperLinkOpenPopup : public ComponentsGroup
{
    KIT_CLASS(ComponentsHyperLinkOpenPopup, ComponentsGroup, "Components::HyperLinkOpenPopup")
public:
    ComponentsHyperLinkOpenPopup();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void OnSetTextToShow(const KitString& text);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetShowBottomLine(bool bShow);
    void OnSetTextVertical(bool bVertical);
    void onPress(KitObject* pSender);

    ViewsLine BottomLine;
    ComponentsPushButton Button;

    KitString TextToShow;
    int32_t Alignment = KitTextAlignRight | KitTextAlignVertCenter;
    bool ShowBottomLine = true;
    bool TextVertical = false;
    int32_t LinkPopup = 0;
};
