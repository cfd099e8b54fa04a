#pragma once
// Stand-in for the measurement display's application shell until it is
// built: the shared stand-in root (ApplicationRootStandIn.h) with the slave
// view that shows the system display program, handed the screen and the
// input by INPUT_CONTROL_STATUS.

#include "Application/ApplicationRootStandIn.h"

class ParameterTypeEnum;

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

class ApplicationApplication : public ApplicationRootStandIn
{
    KIT_CLASS(ApplicationApplication, ApplicationRootStandIn, "Application::Application")
public:
    CoreRoot* Initialize(KitPoint size) override;

    // INPUT_CONTROL_STATUS: 1 gives the screen and the input to the system
    // display, any other value takes them back.
    void onInputControlStatus(KitObject* pSender);

    KitRef<ApplicationSlaveView> SlaveView;
    KitRef<ParameterTypeEnum> InputControlStatus;

protected:
    void requestOwnFirst() override;
};
