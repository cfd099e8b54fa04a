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

// Where screens are shown.
class UtilsScreenContainer : public ComponentsGroup
{
    KIT_CLASS(UtilsScreenContainer, ComponentsGroup, "Utils::ScreenContainer")
public:
    UtilsScreenContainer();
    // Null, with the trace "Screen not Found", for an id without class.
    static const KitClass* GetScreenClass(int32_t iId);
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
