#pragma once
// Drop-down menus: a title row with the current value of an enumeration, a
// unit set or the unit scale of a measured value; a tap opens the list of
// the possible values in a full-screen dimmed layer on the root, and a
// choice (or a touch outside the list) closes it again.
//
// The menu counts its choices: with one the title shows the locked look and
// cannot open, with none it is disabled; ReadOnly counts one whatever the
// values. PopupToOpenIfNotDefault opens that popup instead of the list.
//
// A screen, focus, selection or popup message while the list is open closes
// the menu at once, as a choice would: the screen that holds the menu may
// stay, and its menu must open again.
//
// GUI thread only.

#include "Components/ComponentsDropDownList.h"
#include "Components/ComponentsMenuBranchDisplay.h"
#include "Components/ComponentsTimerComponent.h"

class EnumsE_UNIT_SCALE;

class ComponentsDropDownMenuBase : public ComponentsGroup
{
    KIT_CLASS(ComponentsDropDownMenuBase, ComponentsGroup, "Components::DropDownMenuBase")
public:
    static constexpr int32_t TITLE_HEIGHT = 40;

    ComponentsDropDownMenuBase();

    void OnSetEnabled(bool bEnabled) override;
    void UpdateLayout(KitPoint size) override;
    void onGlobalStateEvent(KitObject* pSender) override;
    void initSlot(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    // A change of language: the title's text again, at once (the title is
    // embedded, so the kit does not reach it by itself).
    void ReInit() override;

    // The slot of the method table after the group's: fills the content
    // with a new list; empty here.
    virtual void SetListContent();

    // The title's activation.
    void openMenu(KitObject* pSender);
    void CloseMenu(KitObject* pSender);
    void CloseMenuDueToSFS(KitObject* pSender);
    void UpdateDisabledStyle(KitObject* pSender);

    void OnSetListTitle(const KitString& title);
    void OnSetContentListHeight(int32_t iHeight) { ContentListHeight = iHeight; }
    void OnSetuseShortTextInTitle(bool bShort);
    void OnSetReadOnly(bool bReadOnly);
    void OnSetPopupToOpenIfNotDefault(int32_t iPopup) { PopupToOpenIfNotDefault = iPopup; }
    void OnSetMenuOpen(bool bOpen);

    KitString ListTitle;
    int32_t ContentListHeight = 0;
    bool useShortTextInTitle = false;
    bool ReadOnly = false;
    int32_t PopupToOpenIfNotDefault = 0;
    bool MenuOpen = false;
    int32_t EntryCount = 0;
    int32_t TitleHeight = TITLE_HEIGHT;
    // The device's screen, focus and select when the list opened, one byte
    // each from the lowest.
    uint32_t ScreenAtOpen = 0;

    ComponentsMenuExpanderTitle Title;
    // On the root while the menu is open, nowhere else.
    KitRef<ComponentsDropDownContent> Content;

protected:
    // A new list for the content, already given its parameters.
    ComponentsDropDownList* newList(ParameterParameter* pParameter, ParameterParameter* pParameter1);
    void postDisabledStyle();
    KitSlot closeSlot();
};

class ComponentsDropDownMenuEnum : public ComponentsDropDownMenuBase
{
    KIT_CLASS(ComponentsDropDownMenuEnum, ComponentsDropDownMenuBase, "Components::DropDownMenuEnum")
public:
    ComponentsDropDownMenuEnum();

    void OnSetParameter(ParameterParameter* pParameter) override;
    void OnSetParameter1(ParameterParameter* pParameter) override;
    void SetListContent() override;

    void OnSetonContentChanged(const KitSlot& slot);
    void titleContentChanged(KitObject* pSender);

    KitSlot onContentChanged;
};

class ComponentsDropDownMenuUnit : public ComponentsDropDownMenuBase
{
    KIT_CLASS(ComponentsDropDownMenuUnit, ComponentsDropDownMenuBase, "Components::DropDownMenuUnit")
public:
    ComponentsDropDownMenuUnit();

    void OnSetParameter(ParameterParameter* pParameter) override;
    void UpdateParameterData(KitObject* pSender) override;
    void SetListContent() override;
};

class ComponentsDropDownMenuUnitScale : public ComponentsDropDownMenuBase
{
    KIT_CLASS(ComponentsDropDownMenuUnitScale, ComponentsDropDownMenuBase, "Components::DropDownMenuUnitScale")
public:
    ComponentsDropDownMenuUnitScale();

    // Parameter: a measured-value record (StructsS_MEAS_VAL); anything else,
    // or one without an attribute record, keeps the count and is never
    // written.
    void OnSetParameter(ParameterParameter* pParameter) override;
    void UpdateParameterData(KitObject* pSender) override;
    void SetListContent() override;

    // The content's activation: the chosen scale into the record, which is
    // published before the menu closes.
    void onSelectUnit(KitObject* pSender);

    KitRef<EnumsE_UNIT_SCALE> UnitScale;
};

class ComponentsDropDownMenuWithTimerTitle : public ComponentsDropDownMenuBase
{
    KIT_CLASS(ComponentsDropDownMenuWithTimerTitle, ComponentsDropDownMenuBase,
              "Components::DropDownMenuWithTimerTitle")
public:
    static constexpr int32_t TIMER_WIDTH = 100;

    ComponentsDropDownMenuWithTimerTitle();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void OnSetParameter(ParameterParameter* pParameter) override;
    // The time record the display shows.
    void OnSetParameter1(ParameterParameter* pParameter) override;
    void UpdateParameterData(KitObject* pSender) override;
    void SetListContent() override;

    void titleContentChanged(KitObject* pSender);

    KitSlot onContentChanged;
    ComponentsTimerWithStructuredTimeParameter Timer;
};
