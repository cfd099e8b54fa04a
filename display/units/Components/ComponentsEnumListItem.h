#pragma once
// Rows of the drop-down lists: one value of an enumeration
// (ComponentsEnumListItem; ComponentsUnitScaleListItem adds the unit of a
// second parameter to the text) or one unit of a unit set
// (ComponentsUnitListItem). Activating a row sets the parameter, which
// publishes it; building a row's text publishes nothing.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsEnumListItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsEnumListItem, ComponentsPushButton, "Components::EnumListItem")
public:
    static constexpr int32_t TEXT_LEFT = 20;

    ComponentsEnumListItem();

    void UpdateLayout(KitPoint size) override;
    // A row follows its enumeration's disabled values, not the global-state
    // conditions.
    void onGlobalStateEvent(KitObject* pSender) override;
    // A text record in the second parameter fills the caption's placeholder.
    void OnSetParameter1(ParameterParameter* pParameter) override;
    void onActivate(KitObject* pSender) override;
    // After a change of language: the text again.
    void ReInit() override;

    void OnSetEnumID(int32_t iId);
    void UpdateItem();

    int32_t EnumID = 99;
};

class ComponentsUnitScaleListItem : public ComponentsEnumListItem
{
    KIT_CLASS(ComponentsUnitScaleListItem, ComponentsEnumListItem, "Components::UnitScaleListItem")
public:
    void OnSetLabel(const KitString& label) override;
};

class ComponentsUnitListItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsUnitListItem, ComponentsPushButton, "Components::UnitListItem")
public:
    ComponentsUnitListItem();

    void UpdateLayout(KitPoint size) override;
    void onActivate(KitObject* pSender) override;
    void ReInit() override;

    void OnSetItemNo(int32_t iItem);
    void UpdateItem();

    int32_t ItemNo = 99;
};
