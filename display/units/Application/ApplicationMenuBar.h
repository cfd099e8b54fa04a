#pragma once
// The bar above the measurement screens' tabs: the main-menu button and the
// name of the loaded configuration, with a lock mark after it. A name of a
// single space is no name: the bar shows the function's caption then.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsView.h"
#include "kit/Kit.h"

// The main-menu button's picture and the small lock (frame 1 locked).

class ApplicationMenuBar : public ComponentsView
{
    KIT_CLASS(ApplicationMenuBar, ComponentsView, "Application::MenuBar")
public:
    // The menu bar's widgets take the identifiers from here on.
    static constexpr int32_t ID_BASE = 10;
    static constexpr int32_t LOCK_WIDTH = 25;

    ApplicationMenuBar();
    ~ApplicationMenuBar() override;

    void UpdateLayout(KitPoint size) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // OPEN_MAIN_MENU, published even when unchanged: the measurement program
    // has the system display open the main menu.
    void onOpenMenu(KitObject* pSender);
    // A new screen, a new name, a new language: the title again.
    void updateTitle(KitObject* pSender);
    void CheckForTitle();
    void UpdateLock();

    ViewsRectangle Background;
    ComponentsPushButton MenuButton;
    ComponentsDisplay_StringValue Title;
    ViewsImage LockIcon;
};
