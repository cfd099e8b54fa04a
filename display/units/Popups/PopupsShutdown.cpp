/*
 * Lets the user shut down, restart or cancel on a black page, and covers the display with a
 * progress text once a choice is made. Both choices run through choose, which first asks for the
 * progress popup and then sets or publishes the action held in Parameter4. The button handlers
 * then disable the two buttons that were not pressed. The progress screen takes its text from the
 * popup data and leads its key events to an empty method.
 */
#include "Popups/PopupsShutdown.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"


namespace
{
constexpr KitColor BLACK{0, 0, 0, 255};

// Global-state conditions: the state bit, disabling.
constexpr uint32_t disabledWhile(uint32_t u32Bit)
{
    // The state bit sits above the two lowest bits, which hold the kind of condition, here 2. Bit
    // 16 gives 16 * 4 + 2 = 66.
    return u32Bit << 2 | 2;
}
constexpr uint32_t MEASUREMENT_SERIES_ACTIVE = disabledWhile(16);        // A16
// The B states are numbered on from 32, after the A states: B1 is bit 33 and becomes 33 * 4 + 2 =
// 134, B16 is bit 48 and becomes 194.
constexpr uint32_t ONGOING_MEASUREMENT = disabledWhile(32 + 1);          // B1
constexpr uint32_t AUTOMATIC_POWER_DOWN = disabledWhile(32 + 16);        // B16

void setUp(ComponentsBigIconButton& button, KitRect bounds, const char* pLabel, ComponentsWidgetConfig* pStyle,
           int32_t iFrame)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(pStyle);
    button.OnSetLabel(KitString(pLabel));
    // Capitals apply to the label already given.
    button.OnSetuseCapitalLetters(true);
    // The three buttons share one bitmap strip, and iFrame picks the picture: a change in the
    // strip's order must be followed in the calls below.
    button.OnSetIcon(KitLoadBitmap(ResShutdownButtons72));
    button.OnSetIconFrameNumber(iFrame);
}
}  // namespace

PopupsShutdown::PopupsShutdown()
{
    CenterContent = false;
    // The frame's own panel is not shown; BlackBackdrop takes its place. It is added before the
    // buttons, so that they lie above it.
    Background.OnSetVisible(false);
    // Taps beside the buttons do nothing.
    OutsideTouchHandler.MaxStrikeCount = 99;
    OutsideTouchHandler.OnPress = KitSlot();

    BlackBackdrop.OnSetBounds(ConfigsScreenSize);
    BlackBackdrop.OnSetColor(BLACK);
    Add(&BlackBackdrop, 0);

    // Each button is 200 by 145. On a screen of 480 by 800 that leaves 140 at both sides and 70
    // above the first and below the last.
    setUp(ShutdownButton, EwNewRect(140, 70, 340, 215), "Shutdown", EwGetAutoObject(ConfigsIconButtonConfigRED), 0);
    setUp(RestartButton, EwNewRect(140, 328, 340, 473), "Restart", EwGetAutoObject(ConfigsIconButtonConfigORANGE), 1);
    setUp(CancelButton, EwNewRect(140, 585, 340, 730), "CANCEL", EwGetAutoObject(ConfigsIconButtonConfigWHITE), 2);
    // Only these two depend on the global state. Cancel is left out, so that the popup can still
    // be closed while a measurement runs.
    for (ComponentsBigIconButton* pButton : {&ShutdownButton, &RestartButton})
    {
        pButton->GlobalState0 = AUTOMATIC_POWER_DOWN;
        pButton->GlobalState1 = MEASUREMENT_SERIES_ACTIVE;
        pButton->GlobalState2 = ONGOING_MEASUREMENT;
    }
    ShutdownButton.OnActivate = KitSlot(this, &PopupsShutdown::onShutdown);
    RestartButton.OnActivate = KitSlot(this, &PopupsShutdown::onRestart);
    // onCancel is a member of UtilsPopupView, so the slot is made from a pointer of that type.
    CancelButton.OnActivate = KitSlot(static_cast<UtilsPopupView*>(this), &UtilsPopupView::onCancel);
    Add(&ShutdownButton, 0);
    Add(&RestartButton, 0);
    Add(&CancelButton, 0);
}

// The pressed button itself stays enabled: a second press asks for the progress screen and sends
// the action again.
void PopupsShutdown::onShutdown(KitObject*)
{
    choose(SHUT_DOWN_IN_PROGRESS, ACTION_SHUT_DOWN);
    RestartButton.OnSetEnabled(false);
    CancelButton.OnSetEnabled(false);
}

void PopupsShutdown::onRestart(KitObject*)
{
    choose(RESTART_IN_PROGRESS, ACTION_REBOOT);
    ShutdownButton.OnSetEnabled(false);
    CancelButton.OnSetEnabled(false);
}

void PopupsShutdown::choose(uint16_t u16Progress, int32_t iAction)
{
    auto* pAction = EwCastObject<EnumsE_SHUT_DOWN_ACTION>(Parameter4);
    // Bound to anything else, the popup cannot tell the service what to do.
    if (!pAction)
        return;
    // The screen is requested before the action goes out, so the request is made before the system
    // can begin to go down.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(u16Progress);
    // ACTION_SHUT_DOWN is 0. If the ID already stands at 0, even the first shutdown choice is no
    // change, and only Publish gets it sent.
    if (pAction->ID == iAction)
        pAction->Publish();
    else
        pAction->OnSetID(iAction);
}

PopupsShutDown_Progress::PopupsShutDown_Progress()
{
    Backdrop.OnSetColor(BLACK);

    // No slot is connected to this handler, so a touch on the screen ends here without effect.
    TouchHandler.SetArea(ConfigsScreenSize);
    TouchHandler.MaxStrikeCount = 99;
    Add(&TouchHandler, 0);

    Text.OnSetBounds(ConfigsScreenSize);
    Text.OnSetWrapText(true);
    Text.OnSetFont(KitLoadFont(ResFontZ4));
    Text.OnSetColor(KitColor{255, 255, 255, 255});
    Text.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    // Stands until onUpdatePopup finds popup data with the text to show.
    Text.OnSetString(KitString("RESTART"));
    Add(&Text, 0);

    // Every key ends here; the popup's own key handlers stay behind it.
    KeyHandler.OnPress = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
    KeyHandler.OnRelease = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
    KeyHandler.OnHold = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
    KeyHandler.OnSetOwner(this);
    // The popup's own handlers come first and would cancel the screen while
    // the system goes down: they stay, but do nothing.
    for (CoreKeyPressHandler* pHandler : {&EscapeKeyHandler, &EnterKeyHandler, &OkKeyHandler})
    {
        pHandler->OnPress = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
        pHandler->OnRelease = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
        pHandler->OnHold = KitSlot(this, &PopupsShutDown_Progress::KeyWasPressed);
    }
    OutsideTouchHandler.OnPress = KitSlot();
    OutsideTouchHandler.MaxStrikeCount = 99;
}

// The base class runs first. Without popup data the text stays as it is.
void PopupsShutDown_Progress::onUpdatePopup(KitObject* pSender)
{
    PopupsFullscreenPopup::onUpdatePopup(pSender);
    if (UtilsPopupData* pData = PopupData)
        Text.OnSetString(EwGetStringUpper(pData->Text));
}

// Empty on purpose: press, release and hold of all four key handlers lead here, so that a key is
// taken but changes nothing.
void PopupsShutDown_Progress::KeyWasPressed(KitObject*) {}
