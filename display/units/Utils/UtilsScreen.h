#pragma once
// The screens of the content area and the manager that opens them.
//
// Screens of the measurement results sit in a row of the screen container;
// every other screen is a dialog of the same container. Which class shows a
// screen id is registered where the program is wired (UtilsScreenClasses).
//
// GUI thread only.

#include "Components/ComponentsView.h"
#include "kit/Kit.h"

#include <array>
#include <cstdint>

class UtilsScreenData : public KitObject
{
    KIT_CLASS(UtilsScreenData, KitObject, "Utils::ScreenData")
public:
    KitString Caption;
    const KitClass* ViewClass = nullptr;
};

class UtilsScreenView : public ComponentsView
{
    KIT_CLASS(UtilsScreenView, ComponentsView, "Utils::ScreenView")
public:
    static constexpr int32_t SCREEN_ID_BASE = 50;

    UtilsScreenView();

    virtual void onUpdateScreen(KitObject* pSender);
    // The screen becomes current, or stops being current.
    virtual void onEnterFunc(KitObject* pSender);
    virtual void onLeaveFunc(KitObject* pSender);

    void OnSetScreenData(UtilsScreenData* pData);
    void OnSetCaption(const KitString& caption) { Caption = caption; }

    KitRef<UtilsScreenData> ScreenData;
    KitString Caption;
};

// The screen classes of the ids 0..47; null: the id opens nothing.
using UtilsScreenClassTable = std::array<const KitClass*, 48>;
extern UtilsScreenClassTable UtilsScreenClasses;

class ApplicationContentScreen;

// Where screens are shown. The result screens of the function shown sit side
// by side in a row the user swipes through; when a slide ends, the measurement
// program is told the screen it stopped on and the live data follows it.
// Other screens are dialogs of the container.
class UtilsScreenContainer : public ComponentsGroup
{
    KIT_CLASS(UtilsScreenContainer, ComponentsGroup, "Utils::ScreenContainer")
public:
    UtilsScreenContainer();

    // The row follows tab entries that the global state enables or disables.
    void onGlobalStateEvent(KitObject* pSender) override;

    // Null, with the trace "Screen not Found", for an id without class.
    static const KitClass* GetScreenClass(int32_t iId);
    // The id of a result screen's class; 0 for any other class.
    static int32_t GetScreenID(const KitClass* pClass);
    // Scrolls the row to the screen of the class, building the row first
    // when it holds another sub-function's screens; the focused screen.
    ApplicationContentScreen* ShowScreen(const KitClass* pClass);
    // The result screens of the shown screen's function and sub-function,
    // as its tab menu lists them.
    void initMeasScreens();
    void AddScreen(int32_t iId);
    void ClearAllScreens();
    // How many screens the row should hold now, and the 1-based place of the
    // shown screen among them (-1: none); (0, -1) on a screen of no row.
    struct SScreenNumber
    {
        int32_t Count = 0;
        int32_t Position = -1;
    };
    SScreenNumber checkAvailableScreenNumber();
    // The start and the end of a slide of the row.
    void onStartMove(KitObject* pSender);
    void onEndMove(KitObject* pSender);

    // The screens of the row, in order; null past the end.
    CoreView* GetScreenAtIndex(int32_t iIndex);
    int32_t CountScreens();

    CoreSimpleTouchHandler TouchHandler;
    CoreSlideTouchHandler SlideHandler;
    CoreOutline Outline;
    KitSlot onOpened;
    // Signalled after a global-state change has built the row again: its
    // screens are new objects, the one shown the container's focus.
    KitSlot onRowRebuilt;
    // While set, the end of a slide changes nothing.
    bool MoveLocked = false;
    // The sub-function of the screens held; -1: none.
    int32_t SubMeasFunction = -1;

private:
    // Shows the row's screen at the index: scrolled to and focused.
    void scrollTo(CoreView* pScreen, int32_t iIndex);
    // The function of the screens held; -1: none.
    int32_t m_iMeasFunction = -1;
};

class UtilsScreenManagerClass : public KitObject
{
    KIT_CLASS(UtilsScreenManagerClass, KitObject, "Utils::ScreenManagerClass")
public:
    void OpenScreen(UtilsScreenData* pData);
    // The record in any case; opened only with a class and a container.
    UtilsScreenData* OpenScreenByView(const KitClass* pClass);
    void CloseScreen();
    void openLastMainScreen() { CloseScreen(); }
    void UpdateLastScreens() {}
    UtilsScreenView* GetCurrentScreen() { return CurrentScreen; }
    // Completion of a presented screen.
    void onOpened(KitObject* pSender);
    // The row was built again: the current screen becomes the one the row
    // shows now, so that nothing goes on naming a screen that left.
    void onRowRebuilt(KitObject* pSender);

    // Notification points only: their observers learn that a screen is
    // about to open and that one has opened.
    bool OnGetonOpeningNewScreen() { return onOpeningNewScreen; }
    bool OnGetonNewScreenOpened() { return onNewScreenOpened; }

    KitRef<UtilsScreenContainer> ScreenContainer;
    KitRef<UtilsScreenView> CurrentScreen;
    bool onOpeningNewScreen = false;
    bool onNewScreenOpened = false;
};

extern const KitAutoObject<UtilsScreenManagerClass> UtilsScreenManager;
