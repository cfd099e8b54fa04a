#pragma once
// The frames a root shows its screens in, one at a time below its popups:
// the measurement screens' frame (status strip, menu bar, the function's
// tabs, its control bar), a function's settings pages with their title and
// back button, the system screens with back and close, and the onboarding
// frame. Each holds the screen container the screen manager opens the
// screens in. The root picks the class by the type and the function of the
// screen id.
//
// Which control bar a function's frame shows is chosen where the program is
// wired (ApplicationControlBarClasses); the program refuses to start with a
// row left empty.
//
// GUI thread only.

#include "Application/ApplicationMenuBar.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsMenuView_Screens.h"
#include "Components/ComponentsPushButton.h"
#include "Utils/UtilsScreen.h"
#include "kit/Kit.h"

#include <cstdint>

class ApplicationScreenContainer : public UtilsScreenContainer
{
    KIT_CLASS(ApplicationScreenContainer, UtilsScreenContainer, "Application::ScreenContainer")
public:
    ApplicationScreenContainer();
    void UpdateLayout(KitPoint size) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // Stretched to the container on every layout, behind the screens.
    ViewsRectangle Background;
};

class ApplicationHeader : public ComponentsGroup
{
    KIT_CLASS(ApplicationHeader, ComponentsGroup, "Application::Header")
public:
    ApplicationHeader();
    void UpdateLayout(KitPoint size) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    ViewsRectangle Bar;
};

// What a frame tells its function's control bar about the screen shown. The
// bars of the functions derive from it and apply what they have of it.
class ApplicationControlBar : public ComponentsGroup
{
    KIT_CLASS(ApplicationControlBar, ComponentsGroup, "Application::ControlBar")
public:
    virtual void OnSetTimerModeEnabled(bool bEnabled) { TimerModeEnabled = bEnabled; }
    virtual void OnSetLiveSwitchEnabled(bool bEnabled) { LiveSwitchEnabled = bEnabled; }
    virtual void OnSetPauseButtonEnabled(bool bEnabled) { PauseButtonEnabled = bEnabled; }
    virtual void OnSetMeasureButtonsVisible(bool bVisible) { MeasureButtonsVisible = bVisible; }
    virtual void OnSetWarningButtonEnabled(bool bEnabled) { WarningButtonEnabled = bEnabled; }
    virtual void OnSetControlButtonsVisible(bool bVisible) { ControlButtonsVisible = bVisible; }

    bool TimerModeEnabled = true;
    bool LiveSwitchEnabled = true;
    bool PauseButtonEnabled = true;
    bool MeasureButtonsVisible = true;
    bool WarningButtonEnabled = false;
    bool ControlButtonsVisible = true;
};

// The control bar classes of the four measurement functions; null, in a
// test only: the bare bar.
struct SApplicationControlBarClasses
{
    const KitClass* SLM = nullptr;
    const KitClass* RT60 = nullptr;
    const KitClass* SoundInsulation = nullptr;
    const KitClass* STIPA = nullptr;
};
extern SApplicationControlBarClasses ApplicationControlBarClasses;

class ApplicationContentContainer : public ComponentsGroup
{
    KIT_CLASS(ApplicationContentContainer, ComponentsGroup, "Application::ContentContainer")
public:
    ApplicationContentContainer();
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // The frame learns that another screen is shown; posted by OpenContent.
    virtual void onContentChanged(KitObject* pSender);

    // Opens the screen of the id in the screen container through the screen
    // manager; an id without a screen class opens nothing ("Screen not
    // Found"), 0 closes the current screen.
    void OpenContent(int32_t iScreenId);
    void OnSetOnSelect(const KitSlot& slot);

    ApplicationScreenContainer ScreenContainer;
    // Bound by the root; every screen opened here inherits it.
    KitSlot OnSelect;

protected:
    void setScreenArea(KitRect area);
};

// The frame of the measurement screens.
class ApplicationContentContainerDefault : public ApplicationContentContainer
{
    KIT_CLASS(ApplicationContentContainerDefault, ApplicationContentContainer, "Application::ContentContainerDefault")
public:
    ApplicationContentContainerDefault();
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    void onMenuKey(KitObject* pSender);

    ViewsRectangle StatusBarBackground;
    ApplicationMenuBar MenuBar;
    ViewsRectangle TabBarBackground;
    ComponentsHorizontalMenuScreenSelection TabBar;
    ComponentsDebugErrorsDisplay DebugErrors;
    CoreKeyPressHandler MenuKeyHandler;
    // The corner above the tabs, left of the main-menu button, opens the
    // main menu as well.
    CoreSimpleTouchHandler MenuTouch;
    CoreWipeTouchHandler LeftEdgeWipe;
};

// The measurement screens' frame with the function's control bar below.
class ApplicationContentContainerWithControlBar : public ApplicationContentContainerDefault
{
    KIT_CLASS(ApplicationContentContainerWithControlBar, ApplicationContentContainerDefault,
              "Application::ContentContainerWithControlBar")
public:
    KitRef<ApplicationControlBar> ControlBar;

protected:
    // The bar's class (in a test that chose none, the bare bar) over the
    // area; the screens take
    // the rest between the tabs and the bar.
    void addControlBar(const KitClass* pClass, int32_t iTop);
};

class ApplicationContentContainerWithSLMControlBar : public ApplicationContentContainerWithControlBar
{
    KIT_CLASS(ApplicationContentContainerWithSLMControlBar, ApplicationContentContainerWithControlBar,
              "Application::ContentContainerWithSLMControlBar")
public:
    ApplicationContentContainerWithSLMControlBar();
};

class ApplicationContentContainerWithRT60ControlBar : public ApplicationContentContainerWithControlBar
{
    KIT_CLASS(ApplicationContentContainerWithRT60ControlBar, ApplicationContentContainerWithControlBar,
              "Application::ContentContainerWithRT60ControlBar")
public:
    ApplicationContentContainerWithRT60ControlBar();
};

class ApplicationContentContainerWithSIControlbar : public ApplicationContentContainerWithControlBar
{
    KIT_CLASS(ApplicationContentContainerWithSIControlbar, ApplicationContentContainerWithControlBar,
              "Application::ContentContainerWithSIControlbar")
public:
    static constexpr uint16_t SI_TOP_MENU_POPUP = 103;

    ApplicationContentContainerWithSIControlbar();
    // Which of the bar's controls the shown screen allows.
    void onContentChanged(KitObject* pSender) override;
    void openSIMenu(KitObject* pSender);

    ComponentsEnumButton MenuButton;
};

class ApplicationContentContainerWithSTIPAControlBar : public ApplicationContentContainerWithControlBar
{
    KIT_CLASS(ApplicationContentContainerWithSTIPAControlBar, ApplicationContentContainerWithControlBar,
              "Application::ContentContainerWithSTIPAControlBar")
public:
    static constexpr int32_t AMBIENT_NOISE_SCREEN = 35;

    ApplicationContentContainerWithSTIPAControlBar();
    // The ambient-noise screen has no use for the bar's control buttons.
    void onContentChanged(KitObject* pSender) override;
};

// Back, published as SCREEN_HANDLING; the measurement program answers with
// the screen to show. Sent again when the object already holds the value.
void ApplicationPublishScreenHandling(int32_t iValue);

// The frame of a function's settings pages: the measurement frame with the
// page's title and a back button above the page.
class ApplicationContentContainerMeasFunctionSettings : public ApplicationContentContainerDefault
{
    KIT_CLASS(ApplicationContentContainerMeasFunctionSettings, ApplicationContentContainerDefault,
              "Application::ContentContainerMeasFunctionSettings")
public:
    ApplicationContentContainerMeasFunctionSettings();
    ~ApplicationContentContainerMeasFunctionSettings() override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // The tabs of the page's function, unless the bar has them already.
    void onContentChanged(KitObject* pSender) override;
    void onBack(KitObject* pSender);
    void onTitle(KitObject* pSender);

    ViewsRectangle TitleBar;
    ViewsText Title;
    ComponentsPushButton BackButton;
    CoreKeyPressHandler BackKeyHandler;
};

// The frame of the system screens: a header with back, title and close.
class ApplicationContentContainerSettings : public ApplicationContentContainer
{
    KIT_CLASS(ApplicationContentContainerSettings, ApplicationContentContainer, "Application::ContentContainerSettings")
public:
    static constexpr int32_t TITLE_LEFT_WITHOUT_BACK = 20;

    ApplicationContentContainerSettings();
    ~ApplicationContentContainerSettings() override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // Back only on the pages below a top-level screen (types 3 and 5).
    void onContentChanged(KitObject* pSender) override;
    void onBack(KitObject* pSender);
    void onClose(KitObject* pSender);
    // Back where there is a back button, else close.
    void onEscape(KitObject* pSender);
    void onTitle(KitObject* pSender);

    ApplicationHeader TopHeader;
    ApplicationHeader Header;
    ComponentsPushButton BackButton;
    ComponentsPushButton CloseButton;
    ViewsText Title;
    CoreKeyPressHandler EscapeKeyHandler;
};

class ApplicationContentContainerOnboard : public ApplicationContentContainer
{
    KIT_CLASS(ApplicationContentContainerOnboard, ApplicationContentContainer, "Application::ContentContainerOnboard")
public:
    ApplicationContentContainerOnboard();
    // The header holds the focus but takes no key: a key it leaves goes on
    // to the setup screen, whose back and OK keys move between its pages.
    KitObject* DispatchEvent(CoreEvent* pEvent) override;

    ViewsRectangle StatusBarBackground;
    ApplicationHeader Header;
};
