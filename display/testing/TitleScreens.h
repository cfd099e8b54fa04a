#pragma once
// Light screens for tests of the shell: each shows the title of its screen
// id, so that a test sees which id opened without building the real
// screen, its bars and its streams.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsTextView.h"
#include "Utils/UtilsScreen.h"

#include <cstdint>

class TestTitleScreen : public UtilsScreenView
{
    KIT_CLASS(TestTitleScreen, UtilsScreenView, "Test::TitleScreen")
public:
    TestTitleScreen();
    void onUpdateScreen(KitObject* pSender) override;

    // Dark behind the light title, on the screen's background of any scheme.
    ViewsRectangle Plate;
    ComponentsTextView Title;
};

// A result screen of the kind: it lives in its function's row and shows the
// title of its id. One class per id, as the row tells its screens apart by
// class.
class TestResultTitleScreenBase : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(TestResultTitleScreenBase, ApplicationMeasFunctionContentScreen,
              "Test::ResultTitleScreenBase")
public:
    TestResultTitleScreenBase();

    ViewsRectangle Plate;
    ComponentsTextView Title;

protected:
    void showTitleOf(int32_t iScreenId);
};

template <int32_t iScreenId>
class TestResultTitleScreen : public TestResultTitleScreenBase
{
    KIT_CLASS(TestResultTitleScreen, TestResultTitleScreenBase, "Test::ResultTitleScreen")
public:
    static constexpr int32_t SCREEN_ID = iScreenId;
    TestResultTitleScreen() { showTitleOf(iScreenId); }
};

// The table with a title screen in every row that has a screen.
UtilsScreenClassTable TestTitleScreenTable();
