/*
 * Builds two service pages: a debug page with test buttons, and a page that writes one sample line
 * in each font of a table. A press on the debug page posts a signal to the display's root, prints
 * a state into one of two scrolling texts, or sets a parameter. Parameters go out through
 * setAndPublish, which sends even an unchanged value. The working-message test runs through three
 * handlers, chained by two timers that each handler stops or starts. The font page does all its
 * work in its constructor.
 */
#include "Popups/PopupsService.h"

#include "Application/ApplicationPavo.h"
#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"

namespace
{
// Fills both state texts from the start; each keeps it until its own request button is pressed.
const char* const kNoStateYet = "PRESS REQUEST TO GET THE GLOBAL STATES";

// Two service buttons share a row of 420 pixels: "Start Screen Video" takes
// 236 of a button's 190 in the button face, 170 in the entry face's small
// size, which every button of the page uses alike.
void setUpButton(ComponentsPushButton& button, KitRect bounds, const char* pLabel)
{
    button.OnSetBounds(bounds);
    button.OnSetLabel(KitString(pLabel));
    button.Caption.OnSetFont(KitLoadFont(ResFontT8));
}

// Gives the text and its slide handler the same rectangle, so that a drag over the text moves it.
// Sliding is vertical only, as the text wraps to its width. The two are not linked here: onSlideA
// and onSlideB pass the offset on.
void setUpStateText(ViewsText& text, CoreSlideTouchHandler& slide, KitRect bounds)
{
    text.OnSetBounds(bounds);
    text.OnSetWrapText(true);
    text.OnSetFont(KitLoadFont(ResFontT9));
    text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    text.OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
    text.OnSetString(KitString(kNoStateYet));
    slide.OnSetBounds(bounds);
    slide.SlideHorz = false;
    slide.MaxOffset = KitPoint{0, 0};
}

// A value set to what it already holds is not sent again; these requests
// must reach the service program every time.
void setAndPublish(ParameterTypeUint32* pParameter, uint32_t u32Value)
{
    // A second press of EnableOnBoarding shows why: the parameter already holds 0, so
    // OnSetValue(0) would send nothing and Publish is called instead.
    if (pParameter->Value == u32Value)
        pParameter->Publish();
    else
        pParameter->OnSetValue(u32Value);
}
// The same rule for enum parameters, which are compared and set by their ID.
void setAndPublish(ParameterTypeEnum* pParameter, int32_t iValue)
{
    if (pParameter->ID == iValue)
        pParameter->Publish();
    else
        pParameter->OnSetID(iValue);
}
}  // namespace

// Debug page.

PopupsDebug::PopupsDebug()
{
    // The panel spans x from 30 to 450. Two columns of 190 with a gap of 10 fill it: 45 to 235 and
    // 245 to 435, leaving 15 at either side. The button rows are 50 high and start every 60, from
    // y 130 on.
    Background.OnSetBounds(EwNewRect(30, 60, 450, 740));

    setUpButton(StartVideoButton, EwNewRect(45, 130, 235, 180), "Start Screen Video");
    setUpButton(StopVideoButton, EwNewRect(245, 130, 435, 180), "Stop Screen Video");
    setUpButton(RequestGSAButton, EwNewRect(45, 190, 235, 240), "RequestGSA");
    setUpButton(RequestGSBButton, EwNewRect(245, 190, 435, 240), "RequestGSB");
    setUpButton(TestPopupButton, EwNewRect(45, 250, 235, 300), "TEST Popup");
    setUpButton(WMessageButton, EwNewRect(245, 250, 435, 300), "WMessage");
    setUpButton(EnableOnBoardingButton, EwNewRect(45, 310, 435, 360), "EnableOnBoarding");
    StartVideoButton.OnActivate = KitSlot(this, &PopupsDebug::onStartVideo);
    StopVideoButton.OnActivate = KitSlot(this, &PopupsDebug::stopVideo);
    RequestGSAButton.OnActivate = KitSlot(this, &PopupsDebug::RequestGSA);
    RequestGSBButton.OnActivate = KitSlot(this, &PopupsDebug::RequestGSB);
    TestPopupButton.OnActivate = KitSlot(this, &PopupsDebug::TestPopup);
    WMessageButton.OnActivate = KitSlot(this, &PopupsDebug::ShowWorkingMessage);
    EnableOnBoardingButton.OnActivate = KitSlot(this, &PopupsDebug::EnableOnBoarding);
    for (ComponentsPushButton* pButton : {&StartVideoButton, &StopVideoButton, &RequestGSAButton, &RequestGSBButton,
                                          &TestPopupButton, &WMessageButton, &EnableOnBoardingButton})
        Add(pButton, 0);

    setUpStateText(GlobalStateA, SlideA, EwNewRect(45, 370, 235, 620));
    setUpStateText(GlobalStateB, SlideB, EwNewRect(245, 370, 435, 620));
    SlideA.OnSlide = KitSlot(this, &PopupsDebug::onSlideA);
    SlideB.OnSlide = KitSlot(this, &PopupsDebug::onSlideB);
    Add(&SlideA, 0);
    Add(&GlobalStateA, 0);
    Add(&SlideB, 0);
    Add(&GlobalStateB, 0);

    setUpButton(FontsLink, EwNewRect(45, 630, 435, 670), "Fonts...");
    FontsLink.OnActivate = KitSlot(this, &PopupsDebug::onFonts);
    Add(&FontsLink, 0);

    // Begin is the delay before the first trigger and Period the one between later triggers. With
    // both equal a timer would go on firing, so each trigger handler switches its own timer off
    // first.
    ChangeTimer.OnSetPeriod(CHANGE_MS);
    ChangeTimer.OnSetBegin(CHANGE_MS);
    ChangeTimer.OnTrigger = KitSlot(this, &PopupsDebug::ChangeWorkingMessage);
    HideTimer.OnSetPeriod(HIDE_MS);
    HideTimer.OnSetBegin(HIDE_MS);
    HideTimer.OnTrigger = KitSlot(this, &PopupsDebug::HideWorkingMessage);
}

// The frame sequence belongs to the system display's root; the measurement
// display has none, and there the buttons do nothing.
void PopupsDebug::onStartVideo(KitObject*)
{
    if (auto* pRoot = EwCastObject<ApplicationPavo>(GetRoot()))
        EwPostSignal(KitSlot(pRoot, &ApplicationPavo::startVideo), this);
}

// Posted like the start, so the root stops the sequence after this button's handler has returned.
void PopupsDebug::stopVideo(KitObject*)
{
    if (auto* pRoot = EwCastObject<ApplicationPavo>(GetRoot()))
        EwPostSignal(KitSlot(pRoot, &ApplicationPavo::StopVideo), this);
}

// The text is a snapshot taken at the press. It does not follow later state changes; another press
// replaces it.
void PopupsDebug::RequestGSA(KitObject*)
{
    GlobalStateA.OnSetString(EwGetAutoObject(UtilsHelper)->PrintGlobalStateA());
}

void PopupsDebug::RequestGSB(KitObject*)
{
    GlobalStateB.OnSetString(EwGetAutoObject(UtilsHelper)->PrintGlobalStateB());
}

void PopupsDebug::TestPopup(KitObject*)
{
    // Window and instance are filled in while sending is locked, so that no half-filled record
    // goes out between the two setters. The one Publish after the unlock sends them together, and
    // does so even when both already held 0 from an earlier press.
    StructsS_POPUP_WINDOW* pOpen = EwGetAutoObject(ParametersPOPUP_OPEN);
    pOpen->lockSending();
    // The record may not have a window object yet, so one is made on first use. The pointer is
    // read again afterwards rather than taken for granted.
    if (!pOpen->Window)
        pOpen->OnSetWindow(KitNew<EnumsE_POPUP_WINDOW>());
    if (pOpen->Window)
        pOpen->Window->OnSetID(0);
    pOpen->OnSetInstance(0);
    pOpen->unlockSending();
    pOpen->Publish();
}

// Starts the test sequence: the SAVING text at once, the WORKING text after 3000 ms and the hide
// request 2000 ms later, 5000 ms after the press.
void PopupsDebug::ShowWorkingMessage(KitObject*)
{
    setAndPublish(EwGetAutoObject(ParametersSHOW_WORKING_MESSAGE), 1);
    setAndPublish(EwGetAutoObject(ParametersWORKING_MESSAGE_TEXT), SAVING);
    // A hide still pending from an earlier press would cut the new message short. With presses at
    // 0 and 4000 ms, the hide due at 5000 is dropped and the new one comes at 9000.
    HideTimer.OnSetEnabled(false);
    // Switching the timer off and on again restarts its 3000 ms when it is already running;
    // enabling alone would leave the old count going.
    ChangeTimer.OnSetEnabled(false);
    ChangeTimer.OnSetEnabled(true);
}

// Second step, run by ChangeTimer. It changes only the text, as the message is already showing,
// and hands over to HideTimer.
void PopupsDebug::ChangeWorkingMessage(KitObject*)
{
    ChangeTimer.OnSetEnabled(false);
    setAndPublish(EwGetAutoObject(ParametersWORKING_MESSAGE_TEXT), WORKING);
    HideTimer.OnSetEnabled(true);
}

// Last step. Both timers are off afterwards, so nothing more happens until the next press of the
// button.
void PopupsDebug::HideWorkingMessage(KitObject*)
{
    HideTimer.OnSetEnabled(false);
    setAndPublish(EwGetAutoObject(ParametersHIDE_WORKING_MESSAGE), 1);
}

void PopupsDebug::EnableOnBoarding(KitObject*)
{
    setAndPublish(EwGetAutoObject(ParametersONBOARDING_COMPLETED), 0);
}

void PopupsDebug::onFonts(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(FONT_POPUP);
}

// The handler's offset is passed on as it is, so text and finger move by the same distance.
void PopupsDebug::onSlideA(KitObject*)
{
    GlobalStateA.OnSetScrollOffset(SlideA.Offset);
}

void PopupsDebug::onSlideB(KitObject*)
{
    GlobalStateB.OnSetScrollOffset(SlideB.Offset);
}

// Font page.

namespace
{
struct SFontLine
{
    const KitFontResource* pFont;
    const char* pLine;
};
// The order matters: the constructor gives the first 14 entries the low rows and the rest the high
// ones. The table must also fill all FONT_COUNT places, because an entry left out at the end would
// have a null font pointer, which the constructor dereferences.
const SFontLine kFontLines[PopupsFontPopup::FONT_COUNT] = {
    {&ResFontH1, "H1 Roboto-Regular 32"}, {&ResFontH2, "H2 Roboto-Regular 28"}, {&ResFontH3, "H3 Roboto-Bold 26"},
    {&ResFontH4, "H4 Roboto-Bold 25"},    {&ResFontT1, "T1 Roboto-Regular 33"}, {&ResFontT2, "T2 Roboto-Regular 32"},
    {&ResFontT3, "T3 Roboto-Regular 25"}, {&ResFontT4, "T4 Roboto-Regular 23"}, {&ResFontT5, "T5 Roboto-Regular 22"},
    {&ResFontT6, "T6 Roboto-Regular 20"}, {&ResFontT7, "T7 Roboto-Bold 18"},    {&ResFontT8, "T8 Roboto-Regular 18"},
    {&ResFontT9, "T9 Roboto-Regular 16"}, {&ResFontT10, "T10 Roboto-Bold 16"},  {&ResFontZ1, "Z1 135"},
    {&ResFontZ2, "Z2 117"},               {&ResFontZ3, "Z3 74"},                {&ResFontZ4, "Z4 40"},
};
}  // namespace

PopupsFontPopup::PopupsFontPopup()
{
    CenterContent = false;
    Background.OnSetBounds(EwNewRect(0, 0, 480, 800));
    // Running top edge of the next line. Fourteen rows of 36 take it from 10 to 514 and four of 60
    // to 754, which stays within the page height of 800.
    int32_t y = 10;
    for (int32_t i = 0; i < FONT_COUNT; ++i)
    {
        const SFontLine& line = kFontLines[i];
        ResourcesFont* pFont = KitLoadFont(*line.pFont);
        // The large digit fonts overlap the next line rather than push the
        // small ones off the screen.
        const int32_t iHeight = i < 14 ? 36 : 60;
        Lines[i].OnSetBounds(EwNewRect(10, y, 470, y + iHeight));
        Lines[i].OnSetFont(pFont);
        Lines[i].OnSetColor(EwGetVariantOfColor(ResColorScreenText));
        Lines[i].OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
        Lines[i].OnSetString(KitString(line.pLine));
        Add(&Lines[i], 0);
        y += iHeight;
    }
}

void PopupsFontPopup::UpdateLayout(KitPoint) {}
