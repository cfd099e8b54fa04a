/*
 * Binds a scrolling list to the network records and turns a touched row into a connection request.
 * The list reports the row through OnActivate, and requestTheConnection copies the network's name
 * into the shared selected-access-point record and publishes it. Enabling and resizing are passed
 * on to the parts.
 */
#include "Components/ComponentsWifiNetworkList.h"

#include "Components/ComponentsNetworkListItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

ComponentsWifiNetworkList::ComponentsWifiNetworkList()
{
    OnSetBounds(EwNewRect(0, 0, 270, 340));
    Panel.OnSetBounds(EwNewRect(0, 0, 270, 340));
    Panel.OnSetEdgeRadius(0);
    Panel.OnSetColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetColorItemSelectedBg,
                                          &UtilsColorsHelperClass::OnSetColorItemSelectedBg));
    Add(&Panel, 0);

    List.OnSetBounds(EwNewRect(0, 0, 270, 340));
    List.OnSetItemClass(ComponentsNetworkListItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetScrollbar(true);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnSetParameter(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT));
    List.OnSetParameter1(EwGetAutoObject(ParametersNM_WIFI_CURRENT_TOP_LIST_IDX));
    List.OnActivate = KitSlot(this, &ComponentsWifiNetworkList::requestTheConnection);
    Add(&List, 0);
}

void ComponentsWifiNetworkList::OnSetEnabled(bool bEnabled)
{
    ComponentsGroup::OnSetEnabled(bEnabled);
    List.OnSetEnabled(bEnabled);
}

void ComponentsWifiNetworkList::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // Both parts keep their top-left corner; only the far corner moves to the new size.
    for (CoreRectView* pView : {static_cast<CoreRectView*>(&Panel), static_cast<CoreRectView*>(&List)})
        pView->OnSetBounds(KitRect{pView->Bounds.Point1, size});
}

void ComponentsWifiNetworkList::requestTheConnection(KitObject* pSender)
{
    // A sender that is no group, or a row without an access point record, sends nothing.
    auto* pRow = EwCastObject<ComponentsGroup>(pSender);
    auto* pAp = pRow ? EwCastObject<StructsS_WIFI_ACCESS_POINT_ITEM>(pRow->Parameter.get()) : nullptr;
    if (!pAp)
        return;
    // A string object of its own keeps the selected record from sharing the row's. It stays empty
    // if the access point has no name.
    KitRef<StructsS_STRING> ssid = KitNew<StructsS_STRING>();
    if (!ssid)
        return;
    if (pAp->SSID)
        ssid->OnSetString(pAp->SSID->String);
    // The message starts the connection, so it goes out even for the
    // network selected last.
    StructsS_WIFI_ACCESS_POINT_ITEM* pSelected = EwGetAutoObject(ParametersNM_WIFI_ACCESS_POINT_SELECTED);
    // The lock keeps the change of name from sending by itself, so the explicit Publish is what
    // sends the request.
    pSelected->lockSending();
    pSelected->OnSetSSID(ssid);
    pSelected->unlockSending();
    pSelected->Publish();
}
