#pragma once
// Stand-in for the application shell until it is built: a root of the GUI
// size with the screen background, the current screen's title, the slave
// view that shows the system display program, the root's share of the
// start-up handshake with the measurement program, and the colour scheme
// the measurement program reports.

#include "kit/Kit.h"

class EnumsE_CORE_STARTUP_ACTION;
class EnumsE_APPERANCE_COLOR_SCHEME;
class ParameterTypeEnum;
class ParameterTypeUint32;
class StructsS_SCREEN_FOCUS_SELECT_POPUP;

// The font and place of the screen title.
extern const KitFontResource& kStandInTitleFont;
inline constexpr KitRect kStandInTitleArea{{24, 40}, {456, 100}};

// Collapsed, the strip at the top where the system display's status bar
// shows; expanded, the whole screen, while the system display has the input.
inline constexpr KitRect kStandInSlaveStrip{{0, 0}, {480, 40}};

class ApplicationSlaveView : public CoreRectView
{
    KIT_CLASS(ApplicationSlaveView, CoreRectView, "Application::SlaveView")
public:
    ApplicationSlaveView();
    // The slave's frame, while the slave is alive.
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    // Takes the slave's changed area while it is alive, and redraws the view
    // when the slave comes or goes.
    void UpdateSlave(KitObject* pSender);
    // Hands the input to the slave and covers the whole screen.
    void Expand();
    // Takes the input back and shrinks to the strip.
    void Collapse();

    void* Handle = nullptr;
    KitRef<CoreTimer> Timer;
    bool ShownAlive = false;
};

class ApplicationApplication : public CoreRoot
{
    KIT_CLASS(ApplicationApplication, CoreRoot, "Application::Application")
public:
    CoreRoot* Initialize(KitPoint size) override;
    // A change of the kit's styles recolours the background and the title.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // CORE_IS_STARTED arrived: 0 or 1 opens the device and asks for
    // everything; other values are ignored.
    void onRequestAllParameters(KitObject* pSender);
    // The first answer to the screen-focus request.
    void onUpAndRunning(KitObject* pSender);
    // Every screen-focus record the measurement program sends is applied.
    void onScreenFocusSelect(KitObject* pSender);
    // While linked and not yet answered, CORE_IS_STARTED is asked for again:
    // the first request was made before the link existed.
    void repeatCoreStarted(KitObject* pSender);
    void updateScreen(KitObject* pSender);
    void updateContent(KitObject* pSender);
    void updateSelect(KitObject* /*pSender*/) {}
    void updatePopup(KitObject* /*pSender*/) {}
    // INPUT_CONTROL_STATUS: 1 gives the screen and the input to the system
    // display, any other value takes them back.
    void onInputControlStatus(KitObject* pSender);
    // APPERANCE_COLOR_SCHEME: the kit's colour-scheme style, BLACK_DARK 2,
    // BLUE_DARK 1, BLUE_LIGHT 4; other values leave it.
    void ChangeStyle(KitObject* pSender);

    KitRef<ViewsRectangle> Background;
    KitRef<ViewsText> Title;
    KitRef<ApplicationSlaveView> SlaveView;
    KitRef<CoreTimer> CoreStartedTimer;
    KitRef<EnumsE_CORE_STARTUP_ACTION> CoreIsStarted;
    KitRef<ParameterTypeUint32> GlobalStateA;
    KitRef<ParameterTypeUint32> GlobalStateB;
    KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> ScreenFocusSelect;
    KitRef<ParameterTypeEnum> InputControlStatus;
    KitRef<EnumsE_APPERANCE_COLOR_SCHEME> ColorScheme;
};
