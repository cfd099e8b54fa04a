#pragma once
// The system display's stand-in root until its application shell is built:
// a root of the GUI size with the screen background, the current screen's
// title, the root's share of the start-up handshake with the service program
// on the other end of the link, and the colour scheme that program reports.

#include "kit/Kit.h"

class EnumsE_CORE_STARTUP_ACTION;
class EnumsE_APPERANCE_COLOR_SCHEME;
class ParameterTypeUint32;
class ParameterTypeEnum;
class StructsS_SCREEN_FOCUS_SELECT_POPUP;

// The font and place of the screen title.
extern const KitFontResource& kStandInTitleFont;
inline constexpr KitRect kStandInTitleArea{{24, 40}, {456, 100}};

// Sets an announcement (CORE_IS_STARTED, INPUT_CONTROL_STATUS) to 99 without
// sending or telling anyone, so that the next one is a change again.
void ApplicationStandInConsume(ParameterTypeEnum* pAnnouncement);

class ApplicationRootStandIn : public CoreRoot
{
    KIT_CLASS(ApplicationRootStandIn, CoreRoot, "Application::RootStandIn")
public:
    CoreRoot* Initialize(KitPoint size) override;
    // A change of the kit's styles recolours the background and the title.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // CORE_IS_STARTED arrived: 0 or 1 opens the device and asks for
    // everything; other values are ignored.
    void onRequestAllParameters(KitObject* pSender);
    // The first answer to the screen-focus request.
    void onUpAndRunning(KitObject* pSender);
    // Every screen-focus record the service program sends is applied.
    void onScreenFocusSelect(KitObject* pSender);
    // While linked and not yet answered, CORE_IS_STARTED is asked for again:
    // the first request was made before the link existed.
    void repeatCoreStarted(KitObject* pSender);
    void updateScreen(KitObject* pSender);
    void updateContent(KitObject* pSender);
    void updateSelect(KitObject* /*pSender*/) {}
    void updatePopup(KitObject* /*pSender*/) {}
    // APPERANCE_COLOR_SCHEME: the kit's colour-scheme style, BLACK_DARK 2,
    // BLUE_DARK 1, BLUE_LIGHT 4; other values leave it.
    void ChangeStyle(KitObject* pSender);

    KitRef<ViewsRectangle> Background;
    KitRef<ViewsText> Title;
    KitRef<CoreTimer> CoreStartedTimer;
    KitRef<EnumsE_CORE_STARTUP_ACTION> CoreIsStarted;
    KitRef<ParameterTypeUint32> GlobalStateA;
    KitRef<ParameterTypeUint32> GlobalStateB;
    KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> ScreenFocusSelect;
    KitRef<EnumsE_APPERANCE_COLOR_SCHEME> ColorScheme;

protected:
    // Asked for once the device is open, after the scheme and the language
    // and before every registered parameter.
    virtual void requestOwnFirst() {}
};
