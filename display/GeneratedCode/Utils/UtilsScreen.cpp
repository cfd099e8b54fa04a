/*
 * Shows one screen at a time. The manager makes a view from the class named in the screen data,
 * closes the current screen, presents the new view as a dialog of the container and then enters
 * it. A view observes its data object and takes its caption from there. While ScreenContainer is
 * not set, opening and closing do nothing.
 */
#include "Utils/UtilsScreen.h"

#include "Configs/ConfigsPresets.h"
#include "Device/Device.h"

UtilsScreenClassTable UtilsScreenClasses{};

UtilsScreenView::UtilsScreenView()
{
    OnSetBounds(ConfigsContentScreenSize);
    IDCounter = SCREEN_ID_BASE;
}

void UtilsScreenView::OnSetScreenData(UtilsScreenData* pData)
{
    if (ScreenData.get() == pData)
        return;
    // The same slot serves to detach, attach and signal; the old data is detached first, or its
    // changes would still update this view.
    const KitSlot update(this, &UtilsScreenView::onUpdateScreen);
    if (ScreenData)
        EwDetachObjObserver(update, ScreenData, 0);
    ScreenData = pData;
    if (pData)
        EwAttachObjObserver(update, pData, 0);
    // Fetches the caption now, without waiting for the new data to change. With null data the old
    // caption stays.
    EwSignal(update, this);
}

void UtilsScreenView::onUpdateScreen(KitObject*)
{
    if (ScreenData)
        OnSetCaption(ScreenData->Caption);
}

void UtilsScreenView::onEnterFunc(KitObject*) {}
void UtilsScreenView::onLeaveFunc(KitObject*) {}

UtilsScreenContainer::UtilsScreenContainer()
{
    OnSetBounds(ConfigsContentScreenSize);
}

const KitClass* UtilsScreenContainer::GetScreenClass(int32_t iId)
{
    // The range is checked before the cast, so a negative id gives null and a trace, as does an
    // empty entry.
    const KitClass* pClass = iId >= 0 && iId < static_cast<int32_t>(UtilsScreenClasses.size())
                                 ? UtilsScreenClasses[static_cast<size_t>(iId)]
                                 : nullptr;
    if (!pClass)
        EwTrace("Screen not Found");
    return pClass;
}

void UtilsScreenManagerClass::OpenScreen(UtilsScreenData* pData)
{
    UtilsScreenContainer* pContainer = ScreenContainer;
    if (!pContainer || !pData || !pData->ViewClass)
        return;
    EwNotifyRefObservers(KitPropRef<bool>(this, &UtilsScreenManagerClass::OnGetonOpeningNewScreen));
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    // The caption comes from the device's current Screen and must be set before OnSetScreenData,
    // which copies it into the view.
    pData->Caption = EwGetAutoObject(DeviceScreenHelper)->ToString(pDevice->Screen);

    UtilsScreenView* pView = EwCastObject<UtilsScreenView>(EwNewObjectIndirect(pData->ViewClass, 0));
    if (!pView)
    {
        EwTrace("ScreenManager, Exception: Unhandled view class. Please derive from Utils::ScreenView.");
        return;
    }
    // Closed only once the new view exists, so a class that is not a view leaves the old screen
    // showing.
    if (CurrentScreen)
        CloseScreen();
    pView->OnSetScreenData(pData);
    pContainer->PresentDialog(pView, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              KitSlot(this, &UtilsScreenManagerClass::onOpened), KitSlot(), false);
    CurrentScreen = pView;
    pView->onEnterFunc(this);
}

UtilsScreenData* UtilsScreenManagerClass::OpenScreenByView(const KitClass* pClass)
{
    auto* pData = KitNew<UtilsScreenData>();
    if (!pData)
        return nullptr;
    pData->ViewClass = pClass;
    // Without a class or container nothing opens, yet the caller still gets the data object.
    if (pClass && ScreenContainer)
        OpenScreen(pData);
    return pData;
}

void UtilsScreenManagerClass::CloseScreen()
{
    UtilsScreenContainer* pContainer = ScreenContainer;
    UtilsScreenView* pScreen = CurrentScreen;
    if (!pContainer || !pScreen)
        return;
    // The screen is told while it is still presented and still CurrentScreen.
    pScreen->onLeaveFunc(this);
    pContainer->DismissDialog(pScreen, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    CurrentScreen = nullptr;
}

void UtilsScreenManagerClass::onOpened(KitObject*)
{
    EwNotifyRefObservers(KitPropRef<bool>(this, &UtilsScreenManagerClass::OnGetonNewScreenOpened));
}

const KitAutoObject<UtilsScreenManagerClass> UtilsScreenManager{{"UtilsScreenManager"}, nullptr};
