#pragma once
// The system settings overview: the list of the system settings pages; a
// tap on one asks the service for its screen.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsSettingsMenu.h"

class ApplicationGeneral_Overview : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationGeneral_Overview, ApplicationContentScreen, "Application::General_Overview")
public:
    ApplicationGeneral_Overview();

    // Rows that are no settings row lead nowhere.
    void onMenuItemActivated(KitObject* pItem);

    ComponentsSettingsMenu SettingsMenu;
};
