#pragma once
// Viewers of one value: ComponentsEnumIconView (an enumeration's value as
// the frame of an icon strip), ComponentsGenericEnumViewer (a button with
// the text of an enumeration's value) and ComponentsGenericFloatParameterViewer
// (a button with a float or measured value and its unit;
// ComponentsGenericFloatParameterViewerWithTitle puts a short title in front).
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"

class ComponentsEnumIconView : public ComponentsGroup
{
    KIT_CLASS(ComponentsEnumIconView, ComponentsGroup, "Components::EnumIconView")
public:
    ComponentsEnumIconView();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Each stores a changed value only.
    void OnSetIconBitmap(ResourcesBitmap* pBitmap);
    void OnSetIconColor(KitColor color);

    ViewsImage Image;
    KitRef<ResourcesBitmap> IconBitmap;
    KitColor IconColor;
};

class ComponentsGenericEnumViewer : public ComponentsPushButton
{
    KIT_CLASS(ComponentsGenericEnumViewer, ComponentsPushButton, "Components::GenericEnumViewer")
public:
    // What starts the subscript of a marked-up text.
    static constexpr char16_t SUBSCRIPT_MARK = u'`';

    ComponentsGenericEnumViewer();

    void UpdateParameterData(KitObject* pSender) override;
    // After a change of language: the text again.
    void ReInit() override;

    void updateLabel();
    // While set, the label ends before the subscript.
    void OnSetHideTheSubscription(bool bHide);

    bool HideTheSubscription = false;
    bool ShowShortText = false;
    // Signalled after every new value's label.
    KitSlot OnLabelUpdated;

private:
    KitString m_Text;  // the value's full text, as the enumeration gives it
};

class ComponentsGenericFloatParameterViewer : public ComponentsPushButton
{
    KIT_CLASS(ComponentsGenericFloatParameterViewer, ComponentsPushButton, "Components::GenericFloatParameterViewer")
public:
    static constexpr int32_t MARGIN = 10;

    ComponentsGenericFloatParameterViewer();

    void UpdateLayout(KitPoint size) override;
    // Parameter the value, Parameter1 a unit scale, Parameter2 a level type.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;

    void UpdateLabel();

    // -1, or below 1: the unit's own.
    int32_t Digits = -1;
    int32_t Decimals = -1;
};

class ComponentsGenericFloatParameterViewerWithTitle : public ComponentsGenericFloatParameterViewer
{
    KIT_CLASS(ComponentsGenericFloatParameterViewerWithTitle, ComponentsGenericFloatParameterViewer,
              "Components::GenericFloatParameterViewerWithTitle")
public:
    // Where the value starts behind a title.
    static constexpr int32_t TITLED_LEFT = 35;

    ComponentsGenericFloatParameterViewerWithTitle();

    void UpdateLayout(KitPoint size) override;
    void ReInit() override;

    void OnSetTitleText(const KitString& text);

    ComponentsTextView Title;
    KitString TitleText;
};
