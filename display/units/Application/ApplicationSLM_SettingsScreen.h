#pragma once
// The level meter's settings menus: the overview of its settings pages
// (screen 3), the number of panels of the numerical screen (screen 8) and
// the menu of the three marker kinds (screen 37).
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsSettingsMenu.h"

// Opens the screen of an activated settings row; a row without a screen
// (one that switches its own parameter) opens nothing.
void ApplicationOpenSettingsItemScreen(KitObject* pSender);

class ApplicationSLM_SettingsScreen : public ApplicationMeasFunctionSettingsOverview
{
    KIT_CLASS(ApplicationSLM_SettingsScreen, ApplicationMeasFunctionSettingsOverview, "Application::SLM_SettingsScreen")
public:
    ApplicationSLM_SettingsScreen();
    void onMenuItemActivated(KitObject* pSender);

    ComponentsSettingsMenu Menu;
};

class ApplicationSLM_Set_Layout : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSLM_Set_Layout, ApplicationMeasFunctionContentScreenSettings, "Application::SLM_Set_Layout")
public:
    ApplicationSLM_Set_Layout();
    // The entry's index is an index among the layout's valid members, not
    // a value of the enumeration.
    void onItemPressed(KitObject* pSender);

    ComponentsSettingsMenuDoubleIcon Menu;
};

class ApplicationSLM_Set_Markers : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSLM_Set_Markers, ApplicationMeasFunctionContentScreenSettings, "Application::SLM_Set_Markers")
public:
    ApplicationSLM_Set_Markers();
    void onMenuItemActivated(KitObject* pSender);

    ComponentsSettingsMenu Menu;
};

