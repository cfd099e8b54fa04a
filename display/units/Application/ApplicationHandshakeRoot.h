#pragma once
// What every display root does to meet its service program: it asks for
// CORE_IS_STARTED until the answer comes (the first request may leave before
// the link exists), then opens the device, asks for the colour scheme, the
// language, the root's own values and every registered parameter, and waits
// for the first screen-focus record. It follows the colour scheme, and hands
// the device's screen, select and popup signals to the root's handlers.
//
// GUI thread only.

#include "kit/Kit.h"

class EnumsE_CORE_STARTUP_ACTION;
class EnumsE_APPERANCE_COLOR_SCHEME;
class ParameterTypeEnum;
class ParameterTypeUint32;
class PopupsPopupContainer;
class StructsS_POPUP_WINDOW;
class StructsS_SCREEN_FOCUS_SELECT_POPUP;
class UtilsPopupManagerClass;

// Sets the object to 99, a root's "not received" mark, without sending or
// telling anyone, so that the next value from the service program is a
// change even when it equals the last one.
void ApplicationConsumeValue(ParameterTypeEnum* pObject);

class ApplicationHandshakeRoot : public CoreRoot
{
    KIT_CLASS(ApplicationHandshakeRoot, CoreRoot, "Application::HandshakeRoot")
public:
    // CORE_IS_STARTED arrived: 0 or 1 opens the device and asks for
    // everything; other values are ignored.
    void onRequestAllParameters(KitObject* pSender);
    // While linked and not yet answered, CORE_IS_STARTED is asked for again.
    void repeatCoreStarted(KitObject* pSender);
    // APPERANCE_COLOR_SCHEME: the kit's colour-scheme style, BLACK_DARK 2,
    // BLUE_DARK 1, BLUE_LIGHT 4; other values leave it.
    void ChangeStyle(KitObject* pSender);

    // Every screen-focus record the service program sends.
    virtual void onScreenFocusSelect(KitObject* pSender) = 0;
    // The first screen-focus record after the device opened.
    virtual void onUpAndRunning(KitObject* pSender) = 0;
    // The device's signals.
    virtual void updateScreen(KitObject* /*pSender*/) {}
    virtual void updateCurrentScreenContainer(KitObject* /*pSender*/) {}
    virtual void updateSelect(KitObject* /*pSender*/) {}
    virtual void updatePopup(KitObject* /*pSender*/) {}

    KitRef<CoreTimer> CoreStartedTimer;
    KitRef<EnumsE_CORE_STARTUP_ACTION> CoreIsStarted;
    KitRef<ParameterTypeUint32> GlobalStateA;
    KitRef<ParameterTypeUint32> GlobalStateB;
    KitRef<StructsS_SCREEN_FOCUS_SELECT_POPUP> ScreenFocusSelect;
    KitRef<EnumsE_APPERANCE_COLOR_SCHEME> ColorScheme;

protected:
    // Asks for CORE_IS_STARTED and binds the device, the observers and the
    // repeat timer; from Initialize.
    void initializeHandshake();
    // Asked for once the device is open, after the scheme and the language
    // and before every registered parameter.
    virtual void requestOwnFirst() {}

    // The last screen-focus record's screen, focus and select go to the
    // device; a screen id past the screens names nothing, and the device
    // keeps what it has. False when there is no record, or when it answers
    // a screen request that a later one overtook (nothing is applied).
    bool applyScreenFocusSelect();
    // The last record's popup, if it names one, through dispatch, as if the
    // device had asked for it. Dispatched through the device's request it
    // would go back to the service program as this display's command, come
    // back echoed, and so on without end. A request of this display's still
    // on its way keeps going.
    void applyReceivedPopup(const KitSlot& dispatch);
    // USER_INTERACTION: whether a key or a touch came since the last
    // question. Answers it and leaves the 99 mark again; the root's own
    // reflection of the mark is no question.
    void answerUserInteraction(KitObject* pSender, ParameterTypeEnum* pReply);
    // SHOW_/HIDE_WORKING_MESSAGE: the working message opens or closes once
    // per request; the 99 mark left behind is no request.
    void followWorkingMessage(ParameterTypeUint32* pRequest, bool bShow);
    // While a popup is open the keys go to the popup layer, and only there.
    void focusOpenPopup(UtilsPopupManagerClass* pManager, PopupsPopupContainer* pContainer);
    // Only the topmost popup closes; once none is left the keys go back to
    // the content behind the popup layer.
    void closeTopPopup(uint16_t u16Id, UtilsPopupManagerClass* pManager, PopupsPopupContainer* pContainer);
    // The POPUP_OPEN answer opens its window, unless the record names no
    // window this display knows. The caller has detached its observer.
    void openPopupWindow(StructsS_POPUP_WINDOW* pRecord, UtilsPopupManagerClass* pManager,
                         PopupsPopupContainer* pContainer, uint32_t& u32Instance);
};
