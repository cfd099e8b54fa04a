#pragma once
// Stand-ins for every screen id whose screen is not built yet: screens that
// show their title, so that opening the id visibly works. Chosen where the
// program is wired, for the rows of the screen table still empty.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsTextView.h"
#include "Utils/UtilsScreen.h"

#include <cstdint>

class ApplicationScreenStandIn : public UtilsScreenView
{
    KIT_CLASS(ApplicationScreenStandIn, UtilsScreenView, "Application::ScreenStandIn")
public:
    ApplicationScreenStandIn();
    void onUpdateScreen(KitObject* pSender) override;

    // Dark behind the light title, on the screen's background of any scheme.
    ViewsRectangle Plate;
    ComponentsTextView Title;
};

// A result screen's stand-in: it lives in its function's row and shows the
// title of its id. One class per id, as the row tells its screens apart by
// class.
class ApplicationResultScreenStandInBase : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationResultScreenStandInBase, ApplicationMeasFunctionContentScreen,
              "Application::ResultScreenStandInBase")
public:
    ApplicationResultScreenStandInBase();

    ViewsRectangle Plate;
    ComponentsTextView Title;

protected:
    void showTitleOf(int32_t iScreenId);
};

template <int32_t iScreenId>
class ApplicationResultScreenStandIn : public ApplicationResultScreenStandInBase
{
    KIT_CLASS(ApplicationResultScreenStandIn, ApplicationResultScreenStandInBase, "Application::ResultScreenStandIn")
public:
    static constexpr int32_t SCREEN_ID = iScreenId;
    ApplicationResultScreenStandIn() { showTitleOf(iScreenId); }
};

// The table with a stand-in in every row that has a screen.
UtilsScreenClassTable ApplicationScreenStandInTable();
