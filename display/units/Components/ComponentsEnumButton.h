#pragma once
// Buttons that show an enumeration's value: ComponentsEnumButton (the
// value's text, its short text when the long one does not fit, an optional
// subtitle from a second enumeration and an icon per value),
// ComponentsEnumButtonSignalName (a spectrum signal or level type with its
// selector-tree node), ComponentsStaticEnumButtonWithNotification (a fixed
// value with a notification badge) and ComponentsEnumButtonPosIndicators (a
// second badge for the disabled notifications). What a tap opens is the
// owner's, through OnActivate.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

class ParameterTypeEnum;

class ComponentsEnumButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsEnumButton, ComponentsPushButton, "Components::EnumButton")
public:
    ComponentsEnumButton();

    // Whether the value shows an icon: only 0..31 can have a bit.
    static bool HasIcon(uint32_t u32Mask, int32_t iValue);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    void updateEnumShown(const KitString& text, int32_t iValue);
    // Ignored when unchanged.
    void OnSetSubtitle(const KitString& text);
    void OnSetFocused(bool bFocused);
    // After a change of language: the texts again.
    void ReInit() override;

    ComponentsTextView SubtitleView;
    // Escaped, as the subtitle view shows it.
    KitString Subtitle;
    bool Focused = false;
    uint32_t IconMask = 0;

protected:
    void relayout();
};

class ComponentsEnumButtonSignalName : public ComponentsEnumButton
{
    KIT_CLASS(ComponentsEnumButtonSignalName, ComponentsEnumButton, "Components::EnumButtonSignalName")
public:
    void UpdateParameterData(KitObject* pSender) override;
    void OnSetlastSelectedNode(ComponentsTreeNode* pNode) override;

    void OnSetDefaultSignalValue(int32_t iValue);

    int32_t DefaultSignalValue = 9;
};

class ComponentsStaticEnumButtonWithNotification : public ComponentsEnumButton
{
    KIT_CLASS(ComponentsStaticEnumButtonWithNotification, ComponentsEnumButton,
              "Components::StaticEnumButtonWithNotification")
public:
    static constexpr int32_t FRAME_INSET = 10;

    ComponentsStaticEnumButtonWithNotification();

    // A value the enumeration hides keeps the button hidden.
    void OnSetVisible(bool bVisible) override;
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // The caption stands for EnumValue, not for the parameters.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;

    void OnSetEnum(ParameterTypeEnum* pEnum);
    void OnSetEnumValue(int32_t iValue);
    void showEnumLabel();
    void OnSetNotificationsCount(uint32_t u32Count);

    ComponentsRoundedVectorRectangle Badge;
    KitRef<ParameterTypeEnum> Enum;
    int32_t EnumValue = -1;
    uint32_t NotificationsCount = 0;
    KitSlot OnNotificationsCountChanged;

protected:
    bool hiddenByEnum();
    static void showCount(ComponentsRoundedVectorRectangle& badge, ComponentsTextView& count, uint32_t u32Count);
    void postCountChanged();
};

class ComponentsEnumButtonPosIndicators : public ComponentsStaticEnumButtonWithNotification
{
    KIT_CLASS(ComponentsEnumButtonPosIndicators, ComponentsStaticEnumButtonWithNotification,
              "Components::EnumButtonPosIndicators")
public:
    ComponentsEnumButtonPosIndicators();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Low half the notifications, high half the disabled ones.
    void UpdateParameterData2(KitObject* pSender) override;

    void OnSetNotificationsDisabledCount(uint32_t u32Count);

    ComponentsRoundedVectorRectangle DisabledBadge;
    ComponentsTextView DisabledCount;
    uint32_t NotificationsDisabledCount = 0;
};
