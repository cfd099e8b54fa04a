#pragma once
// The system display's stand-in root until its application shell is built:
// a root of the GUI size with the screen background, the current screen's
// title, the handshake with the service program on the other end of the
// link, and the colour scheme that program reports.

#include "Application/ApplicationHandshakeRoot.h"
#include "kit/Kit.h"

// The font and place of the screen title.
extern const KitFontResource& kStandInTitleFont;
inline constexpr KitRect kStandInTitleArea{{24, 40}, {456, 100}};

class ApplicationRootStandIn : public ApplicationHandshakeRoot
{
    KIT_CLASS(ApplicationRootStandIn, ApplicationHandshakeRoot, "Application::RootStandIn")
public:
    CoreRoot* Initialize(KitPoint size) override;
    // A change of the kit's styles recolours the background and the title.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    void onUpAndRunning(KitObject* pSender) override;
    // Every screen-focus record the service program sends is applied.
    void onScreenFocusSelect(KitObject* pSender) override;
    // The title names the screen shown.
    void updateCurrentScreenContainer(KitObject* pSender) override;

    KitRef<ViewsRectangle> Background;
    KitRef<ViewsText> Title;
};
