/*
 * Rows of a selection list: a row stands for one id, shows its text and, when activated while
 * enabled, writes that id to its parameter. UpdateItem rebuilds the row's text and runs after a
 * new id, a re-initialisation or, for enumerations, a global state event. Unit rows get their text
 * by switching the unit set to their own unit and back.
 */
#include "Components/ComponentsEnumListItem.h"

#include "Parameter/Parameter.h"
#include "Structs/Structs.h"

namespace
{
// The construction both kinds of row share.
void setUpRow(ComponentsPushButton& row)
{
    row.TouchHandler.RetargetCondition =
        KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;
    row.Caption.OnSetBounds(EwNewRect(ComponentsEnumListItem::TEXT_LEFT, 0, 145, 48));
    row.Caption.OnSetEllipsis(true);
    row.Caption.OnSetWrapText(false);
    row.Caption.OnSetWrapWidth(145 - ComponentsEnumListItem::TEXT_LEFT);
    row.Caption.OnSetScrolling(true);
    row.Caption.OnSetFormatString(KitString("Test"));
    row.Caption.OnSetFont(KitLoadFont(ResFontT3));
    row.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

// The text from x 20 to the right edge over the full height, the face
// under the whole row.
void layOutRow(ComponentsPushButton& row, KitPoint size)
{
    row.Caption.OnSetBounds(EwNewRect(ComponentsEnumListItem::TEXT_LEFT, 0, size.X, size.Y));
    row.Caption.OnSetWrapWidth(size.X - ComponentsEnumListItem::TEXT_LEFT);
    row.Face.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
}
}  // namespace

ComponentsEnumListItem::ComponentsEnumListItem()
{
    setUpRow(*this);
}

void ComponentsEnumListItem::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    layOutRow(*this, size);
}

void ComponentsEnumListItem::OnSetEnumID(int32_t iId)
{
    if (iId == EnumID)
        return;
    EnumID = iId;
    UpdateItem();
}

void ComponentsEnumListItem::UpdateItem()
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!Parameter || !pEnum)
    {
        // Without a parameter the row shows its id as a decimal number; a parameter that is no
        // enumeration leaves the row as it is.
        if (!Parameter)
            OnSetLabel(EwNewStringInt(EnumID, 1, 10));
        return;
    }
    // An id that is no member is nothing to show or choose.
    const bool bMember = pEnum->GetIndexByID(EnumID) >= 0;
    OnSetLabel(bMember ? pEnum->GetTextByEnum(EnumID) : KitString());
    OnSetEnabled(bMember && !pEnum->GetDisableByEnum(EnumID));
}

void ComponentsEnumListItem::ReInit()
{
    ComponentsPushButton::ReInit();
    UpdateItem();
}

void ComponentsEnumListItem::onGlobalStateEvent(KitObject* /*pSender*/)
{
    // The enumeration may now disable other members; a bare number does not depend on that.
    if (Parameter)
        UpdateItem();
}

void ComponentsEnumListItem::OnSetParameter1(ParameterParameter* pParameter)
{
    ComponentsPushButton::OnSetParameter1(pParameter);
    if (auto* pText = EwCastObject<StructsS_STRING>(pParameter))
        Caption.OnSetReplacement(KitPropRef<KitString>(pText, &StructsS_STRING::OnGetString));
}

void ComponentsEnumListItem::onActivate(KitObject* pSender)
{
    // Read before the base handler, so that whatever the activation sets off cannot change the
    // answer. A disabled row still passes the activation on but chooses nothing.
    const bool bEnabled = HasState(KitViewStateEnabled);
    ComponentsPushButton::onActivate(pSender);
    if (!bEnabled)
        return;
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pEnum->OnSetID(EnumID);
}

void ComponentsUnitScaleListItem::OnSetLabel(const KitString& label)
{
    ComponentsEnumListItem::OnSetLabel(label);
    if (!Parameter1)
        return;
    Label = Label + Parameter1->getUnitAsString();
    // Written to the caption directly, as a second OnSetLabel would append the unit again. A label
    // "10" with the unit "dB" becomes "10dB", without a space.
    Caption.OnSetFormatString(Label);
}

// Unit rows.

ComponentsUnitListItem::ComponentsUnitListItem()
{
    setUpRow(*this);
}

void ComponentsUnitListItem::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    layOutRow(*this, size);
}

void ComponentsUnitListItem::OnSetItemNo(int32_t iItem)
{
    if (iItem == ItemNo)
        return;
    ItemNo = iItem;
    UpdateItem();
}

void ComponentsUnitListItem::UpdateItem()
{
    auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get());
    if (!pUnits)
    {
        OnSetLabel(EwNewStringInt(ItemNo, 1, 10));
        return;
    }
    // The unit's text through the unit set itself, which must neither tell
    // its observers nor publish meanwhile.
    const bool bWasSendingLocked = pUnits->SendingLocked;
    const bool bWasUpdateLocked = pUnits->LocalUpdateLocked;
    // Locked before the first OnSetID and released after the last. With the set at 2 and a row for
    // 5, the ID goes 2, 5, 2, and both steps fall within the locks.
    pUnits->lockLocalUpdate();
    pUnits->lockSending();
    const int32_t iCurrent = pUnits->ID;
    pUnits->OnSetID(ItemNo);
    const KitString text = pUnits->GetValueAsString();
    pUnits->OnSetID(iCurrent);
    // A lock that was already held on entry stays in place; releasing it here would end it too
    // early for whoever took it.
    if (!bWasSendingLocked)
        pUnits->unlockSending();
    if (!bWasUpdateLocked)
        pUnits->unlockLocalUpdate();
    OnSetLabel(text);
}

void ComponentsUnitListItem::ReInit()
{
    ComponentsPushButton::ReInit();
    UpdateItem();
}

void ComponentsUnitListItem::onActivate(KitObject* pSender)
{
    const bool bEnabled = HasState(KitViewStateEnabled);
    ComponentsPushButton::onActivate(pSender);
    if (!bEnabled)
        return;
    // Takes no lock, unlike the switch in UpdateItem, because this choice is a lasting change.
    if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        pUnits->OnSetID(ItemNo);
}
