#pragma once
// Stand-in for every screen id whose screen is not built yet: a screen that
// shows its title, so that opening the id visibly works. Chosen where the
// program is wired, for the rows of the screen table still empty.

#include "Components/ComponentsTextView.h"
#include "Utils/UtilsScreen.h"

class ApplicationScreenStandIn : public UtilsScreenView
{
    KIT_CLASS(ApplicationScreenStandIn, UtilsScreenView, "Application::ScreenStandIn")
public:
    ApplicationScreenStandIn();
    void onUpdateScreen(KitObject* pSender) override;

    ComponentsTextView Title;
};

// The table with the stand-in in every row that has a screen.
UtilsScreenClassTable ApplicationScreenStandInTable();
