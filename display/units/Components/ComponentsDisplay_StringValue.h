#pragma once
// Read-only value texts: ComponentsDisplay_StringValue shows a text record's
// text or any parameter's value text with its unit; ComponentsDisplay_2StringValues
// puts the text of Parameter1 in front; ComponentsDebugErrorsDisplay is the
// small diagnostic overlay that counts audio-input overruns and shows the
// measurement program's lost-message counter.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsDisplay_StringValue : public ComponentsGroup
{
    KIT_CLASS(ComponentsDisplay_StringValue, ComponentsGroup, "Components::Display_StringValue")
public:
    ComponentsDisplay_StringValue();

    // The text fills the widget from its top-left corner.
    void UpdateLayout(KitPoint size) override;
    // A push-button style gives font, script font and text colour.
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    // After a change of language: texts taken from enumerations again.
    void ReInit() override;

    // Each stores a changed value only.
    // Shown at once, also in place of a value shown.
    void OnSetReplaceString(const KitString& text);
    void OnSetAlignment(int32_t iAlignment);
    // While set the text does not wrap, and scrolls when it is too wide.
    void OnSetScrolling(bool bScrolling);
    void OnSetonChangeParameter(const KitSlot& slot);
    // The right edge of the text's content, for owners that place something
    // after it.
    int32_t GetContentSizeX();

    ComponentsTextView ValueText;
    KitString ReplaceString{"--"};
    int32_t Alignment = KitTextAlignLeft | KitTextAlignVertCenter;
    bool Scrolling = false;
    // Posted, with the widget as sender, after every new text.
    KitSlot onChangeParameter;
    // The text last shown.
    KitString ValueString{"---"};

protected:
    // The text of a text record, else the value text with unit; cut before
    // the first "{".
    static KitString textOf(ParameterParameter* pParameter);
    void show(const KitString& text);
    // What UpdateParameterData last derived from Parameter.
    KitString m_ParameterText;
};

class ComponentsDisplay_2StringValues : public ComponentsDisplay_StringValue
{
    KIT_CLASS(ComponentsDisplay_2StringValues, ComponentsDisplay_StringValue, "Components::Display_2StringValues")
public:
    void UpdateParameterData1(KitObject* pSender) override;
};

class ComponentsDebugErrorsDisplay : public ComponentsDisplay_StringValue
{
    KIT_CLASS(ComponentsDebugErrorsDisplay, ComponentsDisplay_StringValue, "Components::DebugErrorsDisplay")
public:
    // Parameter: the overrun notification; Parameter1: the lost-message
    // counter, both uint32 parameters.
    ComponentsDebugErrorsDisplay();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    void showValuesOnLabel();

    // -1 until the first arrival: that one answers the display's own request
    // for the value, which is no overrun.
    int32_t OverrunCount = -1;
    uint32_t LostMessages = 0;
};
