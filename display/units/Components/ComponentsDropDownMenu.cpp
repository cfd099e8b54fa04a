/*
 * Presents a value as a title button that opens a list of choices over the screen. The base class
 * counts the entries to decide whether the button can be pressed, and carries the list's layer to
 * the root and back; the derived classes bind the title and build the list for their kind of
 * value. A press goes through openMenu to OnSetMenuOpen, which calls SetListContent before it
 * shows the layer, and the layer's onActivate leads back to CloseMenu. MenuOpen guards both
 * directions. While the list is open, an observer on the screen record closes it when another
 * screen takes over.
 */
#include "Components/ComponentsDropDownMenu.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsPopup.h"

namespace
{
void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

// Screen, focus and select as one word.
uint32_t screenWord(uint8_t u8Screen, uint8_t u8Focus, uint8_t u8Select)
{
    // Each part has its own byte, so two words are equal only if all three parts are. Screen 5,
    // focus 2 and select 1 give 0x010205.
    return uint32_t{u8Screen} | uint32_t{u8Focus} << 8 | uint32_t{u8Select} << 16;
}

// The record whose attribute a unit-scale menu writes, null when there is
// none to write.
StructsS_MEAS_VAL* measValWithAttr(ParameterParameter* pParameter)
{
    auto* pRecord = EwCastObject<StructsS_MEAS_VAL>(pParameter);
    // A wrong type, a null parameter and a missing attribute all end in null, so callers need one
    // check before they use Attr.
    return pRecord && pRecord->Attr ? pRecord : nullptr;
}
}  // namespace

ComponentsDropDownMenuBase::ComponentsDropDownMenuBase()
{
    OnSetBounds(EwNewRect(0, 0, 410, 50));
    Title.OnSetBounds(EwNewRect(0, 0, 420, 50));
    Title.OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfig));
    Title.OnActivate = KitSlot(this, &ComponentsDropDownMenuBase::openMenu);
    Add(&Title, 0);
    // The layer is made once and used for every opening, while newList builds a new list each
    // time.
    Content = KitNew<ComponentsDropDownContent>();
}

// The base has no list of its own; the derived classes fill Content here, and OnSetMenuOpen calls
// it on each opening.
void ComponentsDropDownMenuBase::SetListContent() {}

ComponentsDropDownList* ComponentsDropDownMenuBase::newList(ParameterParameter* pParameter,
                                                            ParameterParameter* pParameter1)
{
    auto* pList = KitNew<ComponentsDropDownList>();
    pList->OnSetParameter(pParameter);
    pList->OnSetParameter1(pParameter1);
    return pList;
}

KitSlot ComponentsDropDownMenuBase::closeSlot()
{
    return KitSlot(this, &ComponentsDropDownMenuBase::CloseMenu);
}

void ComponentsDropDownMenuBase::postDisabledStyle()
{
    // Posted rather than called, so the style is worked out after the current change of data or
    // state has been handled.
    EwPostSignal(KitSlot(this, &ComponentsDropDownMenuBase::UpdateDisabledStyle), this);
}

void ComponentsDropDownMenuBase::UpdateParameterData(KitObject* /*pSender*/)
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        EntryCount = ReadOnly ? 1 : pEnum->GetNumbersOfValidEntry();
    else if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        EntryCount = ReadOnly ? 1 : pUnits->GetNumbersOfEntries();
    else
        EntryCount = 0;
    postDisabledStyle();
    postOnUpdate();
}

void ComponentsDropDownMenuBase::UpdateDisabledStyle(KitObject* /*pSender*/)
{
    const bool bMenuEnabled = HasState(KitViewStateEnabled);
    // The normal look is set first, so a menu that was locked loses that look once it has a choice
    // again.
    Title.OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfig));
    if (EntryCount > 1)
    {
        Title.OnSetEnabled(bMenuEnabled);
    }
    else if (EntryCount == 1)
    {
        Title.OnSetEnabled(false);
        // The locked look is for an enabled menu with a single value; a disabled menu keeps the
        // normal look and is merely disabled.
        if (bMenuEnabled)
            Title.OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfigLocked));
    }
    else
    {
        Title.OnSetEnabled(false);
    }
    // The icon shows only while a press on the title is possible.
    show(Title.IconImage, Title.HasState(KitViewStateEnabled));
}

void ComponentsDropDownMenuBase::OnSetEnabled(bool bEnabled)
{
    ComponentsGroup::OnSetEnabled(bEnabled);
    postDisabledStyle();
}

void ComponentsDropDownMenuBase::ReInit()
{
    ComponentsGroup::ReInit();
    Title.ReInit();
}

void ComponentsDropDownMenuBase::initSlot(KitObject* pSender)
{
    ComponentsGroup::initSlot(pSender);
    // Counts at once, so the title gets its state even if the parameter never changes afterwards.
    UpdateParameterData(this);
}

void ComponentsDropDownMenuBase::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    EwPostSignal(KitSlot(this, &ComponentsDropDownMenuBase::UpdateParameterData), this);
}

void ComponentsDropDownMenuBase::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const KitRect t = Title.Bounds;
    if (TitleHeight >= size.Y)
    {
        Title.OnSetBounds(EwNewRect(t.Point1.X, 0, size.X, size.Y));
        return;
    }
    // A height of 80 with a TitleHeight of 50 leaves 15 above, so the title runs from 15 to 65.
    const int32_t iTop = (size.Y - TitleHeight) / 2;
    Title.OnSetBounds(EwNewRect(t.Point1.X, iTop, size.X, iTop + TitleHeight));
}

void ComponentsDropDownMenuBase::OnSetListTitle(const KitString& title)
{
    if (title == ListTitle)
        return;
    ListTitle = title;
    // Passed on at once, so a list that is already open changes its title too.
    Content->OnSetTitle(title);
}

void ComponentsDropDownMenuBase::OnSetuseShortTextInTitle(bool bShort)
{
    if (bShort == useShortTextInTitle)
        return;
    useShortTextInTitle = bShort;
    Title.OnSetuseShortText(bShort);
}

void ComponentsDropDownMenuBase::OnSetReadOnly(bool bReadOnly)
{
    if (bReadOnly == ReadOnly)
        return;
    ReadOnly = bReadOnly;
    EwPostSignal(KitSlot(this, &ComponentsDropDownMenuBase::UpdateParameterData), this);
}

void ComponentsDropDownMenuBase::openMenu(KitObject* /*pSender*/)
{
    // A non-zero popup number takes the press over and the list stays closed. The number is cut to
    // eight bits, so it must lie in 0 .. 255.
    if (PopupToOpenIfNotDefault != 0)
    {
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint8_t>(PopupToOpenIfNotDefault));
        return;
    }
    if (Parameter && !MenuOpen)
        OnSetMenuOpen(true);
}

void ComponentsDropDownMenuBase::OnSetMenuOpen(bool bOpen)
{
    if (bOpen == MenuOpen)
        return;
    const KitSlot onScreenMessage(this, &ComponentsDropDownMenuBase::CloseMenuDueToSFS);
    if (bOpen)
    {
        // A menu outside a tree has no screen to lay its list over.
        CoreRoot* pRoot = GetRoot();
        // MenuOpen is still false here, so a later press can try again.
        if (!pRoot)
            return;
        MenuOpen = true;
        // The list is built before the layer joins the root, so the layer already has its content
        // when openMenu focuses it.
        SetListContent();
        pRoot->Add(Content, 0);
        Content->openMenu(this);
        Title.OnMenuOpen();
        const DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
        // Remembers which screen the list belongs to, for the comparison in CloseMenuDueToSFS.
        ScreenAtOpen = screenWord(pDevice->Screen, pDevice->Focus, pDevice->Select);
        EwAttachObjObserver(onScreenMessage, EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), 0);
        return;
    }
    // Cleared first, so a further CloseMenu during the steps below does nothing.
    MenuOpen = false;
    // Must come before the layer leaves its owner: closeMenu reaches the previous focus through
    // that owner.
    Content->closeMenu(this);
    Title.OnMenuClose();
    if (CoreGroup* pOwner = Content->Owner())
        pOwner->Remove(Content);
    // The slot and the object are the ones used on opening, so the observer lasts exactly as long
    // as the open state.
    EwDetachObjObserver(onScreenMessage, EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), 0);
}

void ComponentsDropDownMenuBase::CloseMenu(KitObject* /*pSender*/)
{
    if (MenuOpen)
        OnSetMenuOpen(false);
}

void ComponentsDropDownMenuBase::CloseMenuDueToSFS(KitObject* /*pSender*/)
{
    // The service program answers the request that opened a screen with the
    // record it accepted, and a quick tap may open the list before that
    // answer is back. A record that names the screen, focus and select the
    // display asked for when the list opened, with no popup command,
    // replaces nothing and must not take the user's list away.
    const StructsS_SCREEN_FOCUS_SELECT_POPUP& record = *EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    if (screenWord(record.Screen, record.Focus, record.Select) == ScreenAtOpen &&
        (!record.Popup || record.Popup->Command == 0))
        return;
    // Closing as a choice does, which takes the layer away at once, also
    // clears the open state and the observer and gives the focus back: a
    // menu whose screen stays must open again, and the screen keep its keys.
    CloseMenu(this);
    if (CoreGroup* pOwner = Content->Owner())
        pOwner->Remove(Content);
}

// Enumerations.

ComponentsDropDownMenuEnum::ComponentsDropDownMenuEnum()
{
    Title.OnSetBounds(EwNewRect(0, 0, 420, 50));
    // Stays disabled until UpdateDisabledStyle has seen an entry count.
    Title.OnSetEnabled(false);
    Title.OnSetonContentChanged(KitSlot(this, &ComponentsDropDownMenuEnum::titleContentChanged));
}

void ComponentsDropDownMenuEnum::OnSetParameter(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter(pParameter);
    // The title shows the same parameter that the list writes, so a choice appears in it without
    // being copied.
    Title.OnSetParameter(pParameter);
}

void ComponentsDropDownMenuEnum::OnSetParameter1(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter1(pParameter);
    Title.OnSetParameter1(pParameter);
}

void ComponentsDropDownMenuEnum::OnSetonContentChanged(const KitSlot& slot)
{
    if (EwCompSlot(slot, onContentChanged) != 0)
        onContentChanged = slot;
}

void ComponentsDropDownMenuEnum::titleContentChanged(KitObject* /*pSender*/)
{
    EwSignal(onContentChanged, this);
}

void ComponentsDropDownMenuEnum::SetListContent()
{
    // The list title is already in Content, where OnSetListTitle put it.
    Content->OnSetListContent(newList(Parameter, Parameter1));
    Content->OnSetonActivate(closeSlot());
}

// Unit sets.

ComponentsDropDownMenuUnit::ComponentsDropDownMenuUnit()
{
    Title.OnSetBounds(EwNewRect(0, 0, 420, 50));
    Title.OnSetEnabled(false);
}

void ComponentsDropDownMenuUnit::OnSetParameter(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter(pParameter);
    Title.OnSetParameter(pParameter);
}

void ComponentsDropDownMenuUnit::UpdateParameterData(KitObject* /*pSender*/)
{
    if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        EntryCount = pUnits->GetNumbersOfEntries();
    postDisabledStyle();
    postOnUpdate();
}

void ComponentsDropDownMenuUnit::SetListContent()
{
    Content->OnSetTitle(ListTitle);
    ComponentsDropDownList* pList = newList(Parameter, nullptr);
    // The row class is set before the list is handed over and shown, so no rows of the default
    // class have to be replaced.
    pList->OnSetItemClass(ComponentsUnitListItem::Class());
    Content->OnSetListContent(pList);
    Content->OnSetonActivate(closeSlot());
}

// Unit scales.

ComponentsDropDownMenuUnitScale::ComponentsDropDownMenuUnitScale()
{
    Title.OnSetBounds(EwNewRect(0, 0, 420, 50));
    Title.OnSetEnabled(false);
    // A working value owned by the menu. The title and the list use it, and the record gets the
    // result in onSelectUnit.
    UnitScale = KitNew<EnumsE_UNIT_SCALE>();
}

void ComponentsDropDownMenuUnitScale::OnSetParameter(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter(pParameter);
    // The scale takes the first place and the measured record the second, as in the list built
    // below.
    Title.OnSetParameter(UnitScale);
    Title.OnSetParameter1(pParameter);
}

void ComponentsDropDownMenuUnitScale::UpdateParameterData(KitObject* /*pSender*/)
{
    if (StructsS_MEAS_VAL* pRecord = measValWithAttr(Parameter))
    {
        UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
        const int32_t iUnit = pRecord->GetUnit();
        UnitScale->OnSetID(pRecord->Attr->UnitScale);
        // The unit sets the range of scales on offer. The limits and the cleared LookupValid must
        // come before the count, which would otherwise rest on the previous unit's scales.
        UnitScale->MinID = pUnits->GetScaleMinUnit(iUnit);
        UnitScale->MaxID = pUnits->GetScaleMaxUnit(iUnit);
        UnitScale->LookupValid = false;
        EntryCount = UnitScale->GetNumbersOfValidEntry();
    }
    postDisabledStyle();
    postOnUpdate();
}

void ComponentsDropDownMenuUnitScale::SetListContent()
{
    Content->OnSetTitle(ListTitle);
    ComponentsDropDownList* pList = newList(UnitScale, Parameter);
    pList->OnSetItemClass(ComponentsUnitScaleListItem::Class());
    Content->OnSetListContent(pList);
    Content->OnSetonActivate(KitSlot(this, &ComponentsDropDownMenuUnitScale::onSelectUnit));
}

void ComponentsDropDownMenuUnitScale::onSelectUnit(KitObject* /*pSender*/)
{
    if (StructsS_MEAS_VAL* pRecord = measValWithAttr(Parameter))
    {
        // Escape and a touch outside arrive here too. UnitScale then still holds the scale it had
        // before, and that is written and published again.
        pRecord->Attr->OnSetUnitScale(static_cast<uint32_t>(UnitScale->ID));
        pRecord->Publish();
    }
    // Posted, so the row and the list that sent the signal are not taken away while their handlers
    // are still running.
    EwPostSignal(closeSlot(), this);
}

// The timer form.

ComponentsDropDownMenuWithTimerTitle::ComponentsDropDownMenuWithTimerTitle()
{
    Title.OnSetBounds(EwNewRect(0, 0, 420, 50));
    Title.OnSetEnabled(false);
    Title.OnSetonContentChanged(KitSlot(this, &ComponentsDropDownMenuWithTimerTitle::titleContentChanged));
    Timer.OnSetBounds(EwNewRect(0, 0, 95, 60));
    Timer.OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfig));
    Timer.OnSetFont(KitLoadFont(ResFontT5));
    Add(&Timer, 0);
}

void ComponentsDropDownMenuWithTimerTitle::OnSetParameter(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter(pParameter);
}

void ComponentsDropDownMenuWithTimerTitle::OnSetParameter1(ParameterParameter* pParameter)
{
    ComponentsDropDownMenuBase::OnSetParameter1(pParameter);
    // The second parameter drives the timer; the title is handed neither of the two.
    Timer.OnSetParameter(pParameter);
}

void ComponentsDropDownMenuWithTimerTitle::UpdateParameterData(KitObject* pSender)
{
    if (!Parameter)
    {
        // Any count above one keeps the title enabled. The base openMenu opens no list without a
        // parameter, so a press then has an effect only through PopupToOpenIfNotDefault.
        EntryCount = 99;
        postDisabledStyle();
        postOnUpdate();
        return;
    }
    ComponentsDropDownMenuBase::UpdateParameterData(pSender);
}

void ComponentsDropDownMenuWithTimerTitle::UpdateLayout(KitPoint size)
{
    ComponentsDropDownMenuBase::UpdateLayout(size);
    const KitPoint at = Timer.Bounds.Point1;
    // TIMER_WIDTH is used as the right edge; it equals the width because the constructor puts the
    // left edge at 0.
    Timer.OnSetBounds(EwNewRect(at.X, at.Y, TIMER_WIDTH, size.Y));
}

void ComponentsDropDownMenuWithTimerTitle::UpdateViewState(uint32_t u32State)
{
    ComponentsDropDownMenuBase::UpdateViewState(u32State);
    // The timer follows the menu's own state, whereas the title also depends on the entry count.
    Timer.OnSetEnabled(HasState(KitViewStateEnabled));
}

void ComponentsDropDownMenuWithTimerTitle::titleContentChanged(KitObject* /*pSender*/)
{
    EwSignal(onContentChanged, this);
}

void ComponentsDropDownMenuWithTimerTitle::SetListContent()
{
    // Set before the list, because OnSetListContent copies the layer's title into the list it
    // receives.
    Content->OnSetTitle(ListTitle);
    Content->OnSetListContent(newList(Parameter, Parameter1));
    Content->OnSetonActivate(closeSlot());
}
