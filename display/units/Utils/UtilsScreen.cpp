/*
 * Opens the screens of the content area and keeps track of the current one. A request reaches
 * OpenScreen of the manager, which sends classes derived from the measurement content screen to
 * the container's row and presents other views as dialogs. The row is built from the tab entries
 * of the current screen's function, and its horizontal offset is kept in both the outline and the
 * slide handler. When a slide ends or a global-state event rebuilds the row, the container passes
 * the id of the screen shown to the device. After such a rebuild it also signals the manager,
 * which reads the new screen from the container's focus.
 */
#include "Utils/UtilsScreen.h"

#include "Application/ApplicationContentScreen.h"
#include "Configs/ConfigsPresets.h"
#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

// All 48 entries start as null, so an id opens nothing until its class is entered here.
UtilsScreenClassTable UtilsScreenClasses{};

UtilsScreenView::UtilsScreenView()
{
    OnSetBounds(ConfigsContentScreenSize);
    IDCounter = SCREEN_ID_BASE;
}

// Moves the observer from the old record to the new one. Setting the record already held returns
// early, so the view is not attached to it twice.
void UtilsScreenView::OnSetScreenData(UtilsScreenData* pData)
{
    if (ScreenData.get() == pData)
        return;
    const KitSlot update(this, &UtilsScreenView::onUpdateScreen);
    // Detaching needs the old record, so it has to come before ScreenData is overwritten.
    if (ScreenData)
        EwDetachObjObserver(update, ScreenData, 0);
    ScreenData = pData;
    if (pData)
        EwAttachObjObserver(update, pData, 0);
    // Takes the caption over without waiting for a notification from the record. With a null
    // record onUpdateScreen does nothing and the last caption stays.
    EwSignal(update, this);
}

void UtilsScreenView::onUpdateScreen(KitObject*)
{
    if (ScreenData)
        OnSetCaption(ScreenData->Caption);
}

void UtilsScreenView::onEnterFunc(KitObject*) {}
void UtilsScreenView::onLeaveFunc(KitObject*) {}

namespace
{
// The ids whose screens are measurement results: the rows of the screen
// table marked so, the only ids GetScreenID answers for.
constexpr int32_t kaiResultScreens[] = {1, 2, 10, 18, 21, 22, 23, 24, 25, 26, 27, 32, 33, 34, 35, 36};

// Formation of an outline that lines its views up from left to right.
constexpr int32_t kFormationLeftToRight = 3;

// The three values that decide whether a screen belongs to a row and to which one.
struct SScreenProperties
{
    int32_t Type;
    int32_t MeasFunction;
    int32_t SubMeasFunction;
};

SScreenProperties propertiesOf(int32_t iId)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    // Type 9 is refused by isResultType, so a screen whose properties can't be read counts into no
    // row.
    if (!screen)
        return {9, 4, 4};
    screen->OnSetID(iId);
    return {screen->OnGetScreenType(), screen->OnGetMeasFunction(), screen->OnGetSubMeasFunction()};
}

bool isResultType(int32_t iType)
{
    return iType == 0 || iType == 1;
}

// Runs visit(id) for each tab entry of the function of the screen that
// belongs in its row: enabled, a result screen of the same function and
// sub-function.
template <class Visit>
void forEachRowEntry(int32_t iScreenId, Visit visit)
{
    const SScreenProperties own = propertiesOf(iScreenId);
    const KitRef<DeviceMenuProvider> provider = EwGetAutoObject(DeviceMeasFunctionHelper)->GetMenuProvider(iScreenId);
    if (!provider)
        return;
    const int32_t iEntries = provider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iEntries; ++i)
    {
        // Selects the entry that the getters below answer for, so it must come before them.
        provider->OnSetID(i);
        if (provider->OnGetDisable() != 0)
            continue;
        const int32_t iId = provider->OnGetScreen();
        const SScreenProperties entry = propertiesOf(iId);
        // All three must hold: two functions can share a sub-function value, and a tab entry may
        // lead to a screen that shows no result.
        if (entry.MeasFunction == own.MeasFunction && isResultType(entry.Type) &&
            entry.SubMeasFunction == own.SubMeasFunction)
            visit(iId);
    }
}

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}
}  // namespace

UtilsScreenContainer::UtilsScreenContainer()
{
    OnSetBounds(ConfigsContentScreenSize);
    const KitRect whole{{0, 0}, KitRectSize(ConfigsContentScreenSize)};
    TouchHandler.MaxStrikeCount = 999;
    TouchHandler.SetArea(whole);
    TouchHandler.OnSetEnabled(false);
    Add(&TouchHandler, 0);

    SlideHandler.OnSetBounds(EwNewRect(0, 0, 480, 800));
    // One snap step equals the width of the outline, so a slide comes to rest on a whole screen.
    SlideHandler.SnapNext = KitPoint{480, 0};
    SlideHandler.ResetSpace = 50;
    SlideHandler.SpeedLimit = 480.0f;
    // Nothing to slide until the first screen is added.
    SlideHandler.OnSetEnabled(false);
    SlideHandler.OnStart = KitSlot(this, &UtilsScreenContainer::onStartMove);
    SlideHandler.OnEnd = KitSlot(this, &UtilsScreenContainer::onEndMove);
    Add(&SlideHandler, 0);

    Outline.OnSetBounds(EwNewRect(0, 0, 480, 800));
    Outline.OnSetFormation(kFormationLeftToRight);
    // Couples the two: dragging in the handler scrolls the row.
    Outline.OnSetSlideHandler(&SlideHandler);
    Add(&Outline, 0);
}

// Searches the result ids in their listed order, so a class registered for two of them gives the
// first.
int32_t UtilsScreenContainer::GetScreenID(const KitClass* pClass)
{
    // Ids without a class hold null in the table, so a null class would otherwise match the first
    // of them.
    if (!pClass)
        return 0;
    for (const int32_t iId : kaiResultScreens)
        if (UtilsScreenClasses[static_cast<size_t>(iId)] == pClass)
            return iId;
    return 0;
}

CoreView* UtilsScreenContainer::GetScreenAtIndex(int32_t iIndex)
{
    if (iIndex < 0)
        return nullptr;
    // Starts at the first screen and takes one step per index: index 2 is reached after two
    // further calls. The loop also ends when the row does, which gives null.
    CoreView* pScreen = Outline.FindNextView(nullptr, 0);
    for (; pScreen && iIndex > 0; --iIndex)
        pScreen = Outline.FindNextView(pScreen, 0);
    return pScreen;
}

int32_t UtilsScreenContainer::CountScreens()
{
    int32_t iCount = 0;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
        ++iCount;
    return iCount;
}

// Screens lie side by side, so the offset is minus the index times the width: index 2 at width 480
// gives -960. onEndMove reverses this calculation.
void UtilsScreenContainer::scrollTo(CoreView* pScreen, int32_t iIndex)
{
    const KitPoint offset{-(KitRectSize(Bounds).X * iIndex), Outline.ScrollOffset.Y};
    // A slide still running would go on moving the row away from the offset set next.
    SlideHandler.StopSliding();
    Outline.OnSetScrollOffset(offset);
    // The next slide starts from the screen shown.
    SlideHandler.Offset = offset;
    // The focus is how ShowScreen and the manager's onRowRebuilt learn which screen is shown.
    OnSetFocus(pScreen);
}

ApplicationContentScreen* UtilsScreenContainer::ShowScreen(const KitClass* pClass)
{
    const SScreenProperties requested = propertiesOf(device()->Screen);
    // The row is built again for another function as well: the level meter,
    // the reverberation time and STIPA share one sub-function value, and
    // their rows must not.
    if (CountScreens() == 0 || requested.SubMeasFunction != SubMeasFunction || requested.MeasFunction != m_iMeasFunction)
    {
        // initMeasScreens only adds, so the old screens have to go first.
        ClearAllScreens();
        initMeasScreens();
        SubMeasFunction = requested.SubMeasFunction;
        m_iMeasFunction = requested.MeasFunction;
    }
    int32_t iIndex = 0;
    // A class that is null or not in the row scrolls nothing, and the screen that already has the
    // focus is returned.
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0), ++iIndex)
        if (pClass && p->GetClass() == pClass)
            scrollTo(p, iIndex);
    return EwCastObject<ApplicationContentScreen>(Focus());
}

void UtilsScreenContainer::initMeasScreens()
{
    const int32_t iCurrent = device()->CurrentScreen;
    EwGetAutoObject(ParametersMEAS_FUNCTION)->OnSetID(propertiesOf(iCurrent).MeasFunction);
    forEachRowEntry(iCurrent, [this](int32_t iId) { AddScreen(iId); });
}

void UtilsScreenContainer::AddScreen(int32_t iId)
{
    const KitClass* pClass = GetScreenClass(iId);
    if (!pClass)
        return;
    auto* pScreen = EwCastObject<ApplicationContentScreen>(EwNewObjectIndirect(pClass, 0));
    if (!pScreen)
        return;
    // The screen is added to the container, not to the outline; the embedded flag makes the
    // outline line it up with the others.
    pScreen->OnSetEmbedded(true);
    Add(pScreen, 0);
    // Undoes the disabling in the constructor. Clearing the row does not switch the handler off
    // again.
    SlideHandler.OnSetEnabled(true);
}

void UtilsScreenContainer::ClearAllScreens()
{
    // Asks for the first screen again on each turn, because a removed view can't serve as the
    // start of the next search. Dialogs are not part of the outline and stay.
    while (CoreView* pScreen = Outline.FindNextView(nullptr, 0))
        Remove(pScreen);
}

UtilsScreenContainer::SScreenNumber UtilsScreenContainer::checkAvailableScreenNumber()
{
    SScreenNumber number;
    const int32_t iCurrent = device()->CurrentScreen;
    // The count of 0 makes onGlobalStateEvent leave the row alone while such a screen is current.
    if (!isResultType(propertiesOf(iCurrent).Type))
        return number;
    forEachRowEntry(iCurrent, [&](int32_t iId) {
        ++number.Count;
        // The first entry is the fallback, replaced when the current screen turns up. With the
        // current screen second of three, the position goes from 1 to 2 and stays there; if its
        // tab entry is disabled, it stays 1.
        if (number.Count == 1 || iId == iCurrent)
            number.Position = number.Count;
    });
    return number;
}

// Rebuilds the row when the number of enabled entries differs from the number of screens held. If
// the current screen lost its entry, the first screen of the new row is shown and the device is
// told so.
void UtilsScreenContainer::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    const SScreenNumber number = checkAvailableScreenNumber();
    if (number.Count < 1 || number.Count == CountScreens())
        return;
    ClearAllScreens();
    initMeasScreens();
    // The position counts from 1, the row index from 0.
    const int32_t iIndex = number.Position - 1;
    CoreView* pScreen = GetScreenAtIndex(iIndex);
    if (pScreen)
    {
        device()->OnSetScreen(static_cast<uint8_t>(GetScreenID(pScreen->GetClass())));
        scrollTo(pScreen, iIndex);
    }
    // Comes after scrollTo, since the manager takes the new current screen from the focus set
    // there.
    EwSignal(onRowRebuilt, this);
}

void UtilsScreenContainer::onStartMove(KitObject*)
{
    // The system display shows no live data: a slide is only a slide there.
    if constexpr (kSystemDisplayBuild)
        return;
    // Both neighbours come into view while the finger drags.
    device()->ActivateStreaming(true, false);
}

void UtilsScreenContainer::onEndMove(KitObject*)
{
    if constexpr (kSystemDisplayBuild)
        return;
    // While the row is still scrolling, the offset does not yet name the screen it will stop on.
    if (Outline.IsScrollEffectActive() || MoveLocked)
        return;
    // The width is the divisor below, so an empty container has to return first.
    const int32_t iWidth = KitRectSize(Bounds).X;
    if (iWidth <= 0)
        return;
    // The offset grows negative to the left: -960 at width 480 gives index 2, and -700 is cut to
    // index 1.
    CoreView* pScreen = GetScreenAtIndex(-(SlideHandler.Offset.X / iWidth));
    if (!pScreen)
        return;
    DeviceDeviceClass* pDevice = device();
    pDevice->OnSetScreen(static_cast<uint8_t>(GetScreenID(pScreen->GetClass())));
    pDevice->ActivateStreaming(false, false);
}

// An id outside 0 to 47 and an id with an empty entry end the same way.
const KitClass* UtilsScreenContainer::GetScreenClass(int32_t iId)
{
    const KitClass* pClass = iId >= 0 && iId < static_cast<int32_t>(UtilsScreenClasses.size())
                                 ? UtilsScreenClasses[static_cast<size_t>(iId)]
                                 : nullptr;
    if (!pClass)
        EwTrace("Screen not Found");
    return pClass;
}

// Nothing happens without a container, a record and a view class. Otherwise the observers are
// notified first, while the old screen is still current.
void UtilsScreenManagerClass::OpenScreen(UtilsScreenData* pData)
{
    UtilsScreenContainer* pContainer = ScreenContainer;
    if (!pContainer || !pData || !pData->ViewClass)
        return;
    EwNotifyRefObservers(KitPropRef<bool>(this, &UtilsScreenManagerClass::OnGetonOpeningNewScreen));
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    // Overwrites any caption the caller put in the record. It is set before the view gets the
    // record, because OnSetScreenData copies it from there.
    pData->Caption = EwGetAutoObject(DeviceScreenHelper)->ToString(pDevice->Screen);

    if (pData->ViewClass->IsDerivedFrom(ApplicationMeasFunctionContentScreen::Class()))
    {
        const KitSlot opened(this, &UtilsScreenManagerClass::onOpened);
        if (pContainer->onOpened != opened)
            pContainer->onOpened = opened;
        pContainer->onRowRebuilt = KitSlot(this, &UtilsScreenManagerClass::onRowRebuilt);
        if (CurrentScreen)
            CloseScreen();
        CurrentScreen = pContainer->ShowScreen(pData->ViewClass);
        if (CurrentScreen)
            CurrentScreen->onEnterFunc(this);
        return;
    }
    // Created before the current screen is closed, so a class that is no UtilsScreenView leaves
    // that screen open.
    UtilsScreenView* pView = EwCastObject<UtilsScreenView>(EwNewObjectIndirect(pData->ViewClass, 0));
    if (!pView)
    {
        EwTrace("ScreenManager, Exception: Unhandled view class. Please derive from Utils::ScreenView.");
        return;
    }
    if (CurrentScreen)
        CloseScreen();
    pView->OnSetScreenData(pData);
    pContainer->PresentDialog(pView, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              KitSlot(this, &UtilsScreenManagerClass::onOpened), KitSlot(), false);
    // Set before the enter hook, so that GetCurrentScreen already answers with the new view inside
    // it.
    CurrentScreen = pView;
    pView->onEnterFunc(this);
}

// Returns null only when the record can't be created; a record comes back even if no screen was
// opened.
UtilsScreenData* UtilsScreenManagerClass::OpenScreenByView(const KitClass* pClass)
{
    auto* pData = KitNew<UtilsScreenData>();
    if (!pData)
        return nullptr;
    pData->ViewClass = pClass;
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
    // The leave hook runs while the screen is still presented and still current.
    pScreen->onLeaveFunc(this);
    pContainer->DismissDialog(pScreen, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    CurrentScreen = nullptr;
}

void UtilsScreenManagerClass::onRowRebuilt(KitObject* pSender)
{
    UtilsScreenContainer* pContainer = ScreenContainer;
    if (!pContainer || pSender != pContainer)
        return;
    auto* pShown = EwCastObject<UtilsScreenView>(pContainer->Focus());
    // The same screen still has the focus, so it gets neither a leave nor an enter call.
    if (CurrentScreen.get() == pShown)
        return;
    // The old screen is no longer in the row; it leaves as a closed one does.
    if (UtilsScreenView* pOld = CurrentScreen)
        pOld->onLeaveFunc(this);
    CurrentScreen = pShown;
    if (pShown)
        pShown->onEnterFunc(this);
}

void UtilsScreenManagerClass::onOpened(KitObject*)
{
    // Tells the observers of the property; the flag behind it keeps its value.
    EwNotifyRefObservers(KitPropRef<bool>(this, &UtilsScreenManagerClass::OnGetonNewScreenOpened));
}

const KitAutoObject<UtilsScreenManagerClass> UtilsScreenManager{{"UtilsScreenManager"}, nullptr};
