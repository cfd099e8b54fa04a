/*
 * Builds the frames around the measurement and settings screens: status, menu, tab, title and
 * control bars, with an area for the screen itself. OpenContent opens or closes a screen through
 * the shared screen manager and then posts onContentChanged, which derived containers override to
 * adapt their bars to the screen the device names. Back and close requests are published through
 * the SCREEN_HANDLING parameter. Colours are looked up when they are set, so the HandleEvent
 * overrides set them again on a style change, and the titles are fetched again on a language
 * change.
 */
#include "Application/ApplicationContentContainer.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

// Read by the constructors of the containers with a control bar, so the classes must be entered
// before such a container is created.
SApplicationControlBarClasses ApplicationControlBarClasses;

namespace
{
constexpr int32_t kMenuKey = 149;
constexpr int32_t kBackKey = 150;
constexpr int32_t kBackFrame = 2;
constexpr int32_t kCloseFrame = 9;
constexpr int32_t kHeaderButtonWidth = 60;
// SCREEN_HANDLING: one page back, or back to the last main screen.
constexpr int32_t kScreenBack = 0;
constexpr int32_t kScreenAllBack = 1;

struct SScreenKind
{
    int32_t Type;
    int32_t SubMeasFunction;
};

// The type and the sub-function of the screen the measurement program asked
// for last.
SScreenKind requestedScreen()
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    // The fallback matches none of the types and sub-functions tested in this file: the sound
    // insulation bar then has its extras switched off, and the settings page shows no back button.
    if (!screen)
        return {9, 4};
    // The id must be set before the two getters, which answer for the screen the object holds.
    screen->OnSetID(EwGetAutoObject(DeviceDevice)->Screen);
    return {screen->OnGetScreenType(), screen->OnGetSubMeasFunction()};
}

// True just for a styles event whose styles differ. Another kind of event fails the cast and gives
// false, so the handlers can pass in whatever they receive.
bool isStylesChange(CoreEvent* pEvent)
{
    auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent);
    return pStyles && pStyles->OldStyles != pStyles->NewStyles;
}

bool isLanguageChange(CoreEvent* pEvent)
{
    auto* pLanguage = EwCastObject<CoreLanguageEvent>(pEvent);
    return pLanguage && pLanguage->OldLanguage != pLanguage->NewLanguage;
}

// Back and close buttons share one icon bitmap; iFrame picks the picture, kBackFrame or
// kCloseFrame.
void setUpHeaderButton(ComponentsPushButton& button, KitRect bounds, int32_t iFrame)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(EwGetAutoObject(ConfigsHeaderButtonConfig));
    button.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsMedium));
    button.OnSetIconFrameNumber(iFrame);
}

// Resolves the colour for the present styles, once. A rectangle set up here keeps it until its
// owner sets it anew on a style change.
void setUpRectangle(ViewsRectangle& rectangle, KitRect bounds, const KitColorResource& color)
{
    rectangle.OnSetBounds(bounds);
    rectangle.OnSetColor(EwGetVariantOfColor(color));
}

KitString requestedScreenName()
{
    return EwGetAutoObject(DeviceScreenHelper)->ToString(EwGetAutoObject(DeviceDevice)->Screen);
}

// Used by constructors and destructors alike, so that detaching names the same property as
// attaching.
KitPropRef<bool> openingNewScreen()
{
    return KitPropRef<bool>(EwGetAutoObject(UtilsScreenManager), &UtilsScreenManagerClass::OnGetonOpeningNewScreen);
}
}  // namespace

ApplicationScreenContainer::ApplicationScreenContainer()
{
    OnSetBounds(EwNewRect(0, 0, 480, 600));
    setUpRectangle(Background, EwNewRect(0, 0, 480, 600), ResColorScreenBg);
    // Goes behind the container's first view, so the background does not cover the views already
    // there.
    AddBehind(&Background, FirstView());
}

// The background follows the container's size, whatever area setScreenArea gives it, starting at
// the container's own origin.
void ApplicationScreenContainer::UpdateLayout(KitPoint size)
{
    UtilsScreenContainer::UpdateLayout(size);
    Background.OnSetBounds(KitRect{{0, 0}, size});
}

// Recolours first and then hands the event to the base in either case, so the base class still
// sees style changes.
KitObject* ApplicationScreenContainer::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
        Background.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    return UtilsScreenContainer::HandleEvent(pEvent);
}

ApplicationHeader::ApplicationHeader()
{
    OnSetBounds(EwNewRect(0, 0, 480, 250));
    setUpRectangle(Bar, EwNewRect(0, 0, 480, 50), ResColorTopBar);
    Add(&Bar, 0);
}

void ApplicationHeader::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The bar fills the whole header after a layout; the height of 50 from the constructor is just
    // its start. In the settings container, for example, the header is 60 high and so is the bar.
    Bar.OnSetBounds(KitRect{{0, 0}, size});
}

KitObject* ApplicationHeader::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
        Bar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    return ComponentsGroup::HandleEvent(pEvent);
}

ApplicationContentContainer::ApplicationContentContainer()
{
    OnSetBounds(EwNewRect(0, 0, 480, 800));
    // The whole display by default; derived constructors shrink it with setScreenArea to make room
    // for their bars.
    ScreenContainer.OnSetBounds(EwNewRect(0, 0, 480, 800));
    Add(&ScreenContainer, 0);
}

KitObject* ApplicationContentContainer::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
        InvalidateViewState();
    return ComponentsGroup::HandleEvent(pEvent);
}

// Empty on purpose as the common base step: overrides call it first and then adapt their own bars.
void ApplicationContentContainer::onContentChanged(KitObject* /*pSender*/) {}

// OpenContent hands this slot to the screen it opens, so a new slot takes effect with the next
// screen opened and does not reach one already open.
void ApplicationContentContainer::OnSetOnSelect(const KitSlot& slot)
{
    if (slot != OnSelect)
        OnSelect = slot;
}

void ApplicationContentContainer::setScreenArea(KitRect area)
{
    ScreenContainer.OnSetBounds(area);
}

// Id 0 closes the current screen. An id without a class opens nothing, yet the change signal is
// still posted, so the bars are brought up to date in that case too.
void ApplicationContentContainer::OpenContent(int32_t iScreenId)
{
    UtilsScreenManagerClass* pManager = EwGetAutoObject(UtilsScreenManager);
    if (iScreenId == 0)
        pManager->CloseScreen();
    else if (const KitClass* pClass = UtilsScreenContainer::GetScreenClass(iScreenId))
    {
        pManager->OpenScreenByView(pClass);
        // The screen is fetched after the opening, since it exists only then, and it may be null.
        if (UtilsScreenView* pScreen = pManager->GetCurrentScreen())
            pScreen->OnSelect = OnSelect;
    }
    // Posted instead of called directly, so the override runs after this function has done its
    // work.
    EwPostSignal(KitSlot(this, &ApplicationContentContainer::onContentChanged), this);
}

// Stacks the bars from the top: status bar to 40, menu bar to 95, tab bar to 150, and the screens
// below that. Derived constructors run later and may move the screen area again.
ApplicationContentContainerDefault::ApplicationContentContainerDefault()
{
    setScreenArea(EwNewRect(0, 150, 480, 800));
    setUpRectangle(StatusBarBackground, EwNewRect(0, 0, 480, 40), ResColoStatusBar);
    Add(&StatusBarBackground, 0);
    // The four corners form a slanted touch area at the upper left that reaches from the menu bar
    // up into the status bar, larger than an area kept to the menu bar's height.
    MenuTouch.OnSetPoint1(KitPoint{0, 95});
    MenuTouch.OnSetPoint2(KitPoint{95, 95});
    MenuTouch.OnSetPoint3(KitPoint{45, 40});
    MenuTouch.OnSetPoint4(KitPoint{0, 0});
    MenuTouch.OnRelease = KitSlot(this, &ApplicationContentContainerDefault::onMenuKey);
    Add(&MenuTouch, 0);
    MenuBar.OnSetBounds(EwNewRect(0, 40, 480, 95));
    Add(&MenuBar, 0);
    setUpRectangle(TabBarBackground, EwNewRect(0, 90, 480, 150), ResColorMenuTopBar);
    Add(&TabBarBackground, 0);
    TabBar.OnSetBounds(EwNewRect(0, 95, 480, 150));
    TabBar.OnSetAppearance(EwGetAutoObject(ConfigsMenuItemMainMenuSettingsConfig));
    TabBar.OnSetParameter(EwGetAutoObject(ParametersMEAS_FUNCTION));
    Add(&TabBar, 0);
    DebugErrors.OnSetBounds(EwNewRect(154, 2, 240, 38));
    DebugErrors.OnSetParameter(EwGetAutoObject(ParametersNOTIFY_ALSA_OVERRUN));
    DebugErrors.OnSetParameter1(EwGetAutoObject(ParametersMSG_Q_LOST_COUNTER));
    Add(&DebugErrors, 0);
    LeftEdgeWipe.OnSetBounds(EwNewRect(0, 95, 15, 800));
    // Starts switched off, so the left edge takes no wipes until something enables it.
    LeftEdgeWipe.Enabled = false;
    Add(&LeftEdgeWipe, 0);
    // The key and the touch area end in the same slot, so both open the menu the same way.
    MenuKeyHandler.Filter = kMenuKey;
    MenuKeyHandler.OnRelease = KitSlot(this, &ApplicationContentContainerDefault::onMenuKey);
    MenuKeyHandler.OnSetOwner(this);
}

KitObject* ApplicationContentContainerDefault::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
    {
        StatusBarBackground.OnSetColor(EwGetVariantOfColor(ResColoStatusBar));
        TabBarBackground.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    }
    // Passes the event on to the base handler, which invalidates the view state on a style change.
    return ApplicationContentContainer::HandleEvent(pEvent);
}

void ApplicationContentContainerDefault::onMenuKey(KitObject* pSender)
{
    MenuBar.onOpenMenu(pSender);
}

// Creates the bar and divides the space below the tab bar at iTop. With 710 the screens get 150 to
// 710 and the bar 710 to 800; with 630 the bar is 170 high.
void ApplicationContentContainerWithControlBar::addControlBar(const KitClass* pClass, int32_t iTop)
{
    // The program checks at its start that each function has its bar; a
    // test that chooses none gets the bare bar.
    KitObject* pObject = pClass ? EwNewObjectIndirect(pClass, 0) : nullptr;
    ControlBar = EwCastObject<ApplicationControlBar>(pObject);
    // Covers a class that is not set as well as one that does not derive from
    // ApplicationControlBar.
    if (!ControlBar)
        ControlBar = KitNew<ApplicationControlBar>();
    ControlBar->OnSetBounds(EwNewRect(0, iTop, 480, 800));
    Add(ControlBar, 0);
    setScreenArea(EwNewRect(0, 150, 480, iTop));
}

ApplicationContentContainerWithSLMControlBar::ApplicationContentContainerWithSLMControlBar()
{
    addControlBar(ApplicationControlBarClasses.SLM, 710);
}

ApplicationContentContainerWithRT60ControlBar::ApplicationContentContainerWithRT60ControlBar()
{
    addControlBar(ApplicationControlBarClasses.RT60, 710);
}

// Adds a menu button to the control bar layout, placed in the menu bar's band, that opens the
// sound insulation menu as a popup.
ApplicationContentContainerWithSIControlbar::ApplicationContentContainerWithSIControlbar()
{
    addControlBar(ApplicationControlBarClasses.SoundInsulation, 710);
    // The pill runs past the screen's right edge, so only its rounded left
    // end shows; a caption flush with that hidden end was cut by the edge,
    // centred in the part that shows it stands whole.
    MenuButton.OnSetBounds(EwNewRect(356, 47, 486, 87));
    MenuButton.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    MenuButton.OnSetAppearance(EwGetAutoObject(ConfigsSoundInsulationMenuButton));
    MenuButton.OnSetParameter(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT));
    MenuButton.OnActivate = KitSlot(this, &ApplicationContentContainerWithSIControlbar::openSIMenu);
    Add(&MenuButton, 0);
}

// Switches the parts of the bar by the requested screen's type and sub-function. Type 0 with
// sub-function 0 turns on timer, live switch, pause and measure buttons; type 1 with sub-function
// 1 turns those off and the warning button on; type 1 with sub-function 2 leaves just pause and
// measure buttons.
void ApplicationContentContainerWithSIControlbar::onContentChanged(KitObject* pSender)
{
    ApplicationContentContainerWithControlBar::onContentChanged(pSender);
    ApplicationControlBar* pBar = ControlBar;
    if (!pBar)
        return;
    // Sub-functions: 0 the level meter, 1 the results, 2 the reverberation.
    const SScreenKind kind = requestedScreen();
    const bool bResult = kind.Type == 0 || kind.Type == 1;
    // Calls the setter just when the wanted value differs from the held one, so going between
    // similar screens does not set the bar's properties again.
    const auto apply = [](bool bHeld, bool bWanted, auto set) {
        if (bHeld != bWanted)
            set(bWanted);
    };
    // Depends on the sub-function alone, unlike the other switches, which test the type too.
    apply(pBar->TimerModeEnabled, kind.SubMeasFunction == 0, [&](bool b) { pBar->OnSetTimerModeEnabled(b); });
    apply(pBar->LiveSwitchEnabled, kind.SubMeasFunction == 0 && bResult, [&](bool b) { pBar->OnSetLiveSwitchEnabled(b); });
    apply(pBar->PauseButtonEnabled, bResult && kind.SubMeasFunction != 1, [&](bool b) { pBar->OnSetPauseButtonEnabled(b); });
    apply(pBar->MeasureButtonsVisible, bResult && kind.SubMeasFunction != 1,
          [&](bool b) { pBar->OnSetMeasureButtonsVisible(b); });
    apply(pBar->WarningButtonEnabled, kind.Type == 1 && kind.SubMeasFunction == 1,
          [&](bool b) { pBar->OnSetWarningButtonEnabled(b); });
}

void ApplicationContentContainerWithSIControlbar::openSIMenu(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(SI_TOP_MENU_POPUP);
}

ApplicationContentContainerWithSTIPAControlBar::ApplicationContentContainerWithSTIPAControlBar()
{
    addControlBar(ApplicationControlBarClasses.STIPA, 630);
}

void ApplicationContentContainerWithSTIPAControlBar::onContentChanged(KitObject* pSender)
{
    ApplicationContentContainerWithControlBar::onContentChanged(pSender);
    // The buttons are hidden on the ambient noise screen and shown again on the next other one.
    if (ControlBar)
        ControlBar->OnSetControlButtonsVisible(EwGetAutoObject(DeviceDevice)->Screen != AMBIENT_NOISE_SCREEN);
}

// Sends a screen request even if the parameter already holds that value. Two back requests in a
// row, for example, both carry 0: the second finds the ID unchanged and has to publish it
// explicitly.
void ApplicationPublishScreenHandling(int32_t iValue)
{
    EnumsE_SCREEN_HANDLING* pHandling = EwGetAutoObject(ParametersSCREEN_HANDLING);
    if (pHandling->ID == iValue)
        pHandling->Publish();
    else
        pHandling->OnSetID(iValue);
}

// Puts a title bar with a back button under the tab bar, at 150 to 210, and moves the screen area
// set by the base constructor down to 210.
ApplicationContentContainerMeasFunctionSettings::ApplicationContentContainerMeasFunctionSettings()
{
    setScreenArea(EwNewRect(0, 210, 480, 800));
    setUpRectangle(TitleBar, EwNewRect(0, 150, 480, 210), ResColorTopBar);
    Add(&TitleBar, 0);
    Title.OnSetBounds(EwNewRect(kHeaderButtonWidth, 150, 480, 210));
    Title.OnSetFont(KitLoadFont(ResFontT3));
    Title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Title.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Add(&Title, 0);
    setUpHeaderButton(BackButton, EwNewRect(0, 150, kHeaderButtonWidth, 210), kBackFrame);
    BackButton.OnActivate = KitSlot(this, &ApplicationContentContainerMeasFunctionSettings::onBack);
    Add(&BackButton, 0);
    // The key and the button share onBack, so both request the same step back.
    BackKeyHandler.Filter = kBackKey;
    BackKeyHandler.OnRelease = KitSlot(this, &ApplicationContentContainerMeasFunctionSettings::onBack);
    BackKeyHandler.OnSetOwner(this);
    EwAttachRefObserver(KitSlot(this, &ApplicationContentContainerMeasFunctionSettings::onTitle), openingNewScreen());
    // Fills the title at once; the observer above serves the screens that open later.
    onTitle(this);
}

// The screen manager is a shared object, so the observer must go before the container does.
ApplicationContentContainerMeasFunctionSettings::~ApplicationContentContainerMeasFunctionSettings()
{
    EwDetachRefObserver(KitSlot(this, &ApplicationContentContainerMeasFunctionSettings::onTitle), openingNewScreen());
}

KitObject* ApplicationContentContainerMeasFunctionSettings::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
    {
        TitleBar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
        Title.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    }
    // The title is a stored string, not a live reference, so it has to be fetched again in the new
    // language.
    if (isLanguageChange(pEvent))
        onTitle(this);
    return ApplicationContentContainerDefault::HandleEvent(pEvent);
}

void ApplicationContentContainerMeasFunctionSettings::onContentChanged(KitObject* pSender)
{
    ApplicationContentContainerDefault::onContentChanged(pSender);
    // The provider is chosen by the screen that is current the first time it is missing, and later
    // content changes leave it alone.
    if (!TabBar.TopMenuProvider)
        TabBar.OnSetTopMenuProvider(
            EwGetAutoObject(DeviceMeasFunctionHelper)->GetMenuProvider(EwGetAutoObject(DeviceDevice)->Screen));
}

// Opens no page itself: it publishes the request.
void ApplicationContentContainerMeasFunctionSettings::onBack(KitObject* /*pSender*/)
{
    ApplicationPublishScreenHandling(kScreenBack);
}

void ApplicationContentContainerMeasFunctionSettings::onTitle(KitObject* /*pSender*/)
{
    Title.OnSetString(requestedScreenName());
}

// Gives the settings pages a header of their own with back button, title and close button at 40 to
// 100; screens start at 100. It builds on the plain container, without menu and tab bar.
ApplicationContentContainerSettings::ApplicationContentContainerSettings()
{
    setScreenArea(EwNewRect(0, 100, 480, 800));
    TopHeader.OnSetBounds(EwNewRect(0, 0, 480, 40));
    Add(&TopHeader, 0);
    Header.OnSetBounds(EwNewRect(0, 40, 480, 100));
    Add(&Header, 0);
    setUpHeaderButton(BackButton, EwNewRect(0, 40, kHeaderButtonWidth, 100), kBackFrame);
    BackButton.OnActivate = KitSlot(this, &ApplicationContentContainerSettings::onBack);
    Add(&BackButton, 0);
    setUpHeaderButton(CloseButton, EwNewRect(480 - kHeaderButtonWidth, 40, 480, 100), kCloseFrame);
    CloseButton.OnActivate = KitSlot(this, &ApplicationContentContainerSettings::onClose);
    Add(&CloseButton, 0);
    // The title lies between the two buttons, from 60 to 420; onContentChanged moves its left edge
    // when the back button goes.
    Title.OnSetBounds(EwNewRect(kHeaderButtonWidth, 40, 480 - kHeaderButtonWidth, 100));
    Title.OnSetFont(KitLoadFont(ResFontH1));
    Title.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    Title.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Add(&Title, 0);
    EscapeKeyHandler.Filter = kBackKey;
    EscapeKeyHandler.OnRelease = KitSlot(this, &ApplicationContentContainerSettings::onEscape);
    EscapeKeyHandler.OnSetOwner(this);
    EwAttachRefObserver(KitSlot(this, &ApplicationContentContainerSettings::onTitle), openingNewScreen());
    onTitle(this);
}

// Takes off the observer attached in the constructor, as the property's owner is shared.
ApplicationContentContainerSettings::~ApplicationContentContainerSettings()
{
    EwDetachRefObserver(KitSlot(this, &ApplicationContentContainerSettings::onTitle), openingNewScreen());
}

KitObject* ApplicationContentContainerSettings::HandleEvent(CoreEvent* pEvent)
{
    if (isStylesChange(pEvent))
        Title.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    if (isLanguageChange(pEvent))
        onTitle(this);
    return ApplicationContentContainer::HandleEvent(pEvent);
}

// Types 3 and 5 get a back button; for other types the button is hidden and disabled, and the
// title takes over its room.
void ApplicationContentContainerSettings::onContentChanged(KitObject* pSender)
{
    ApplicationContentContainer::onContentChanged(pSender);
    const int32_t iType = requestedScreen().Type;
    const bool bBack = iType == 3 || iType == 5;
    BackButton.OnSetVisible(bBack);
    BackButton.OnSetEnabled(bBack);
    KitRect bounds = Title.Bounds;
    // Just the left edge moves: to the button's width, 60, when the button shows, otherwise to
    // TITLE_LEFT_WITHOUT_BACK. The right edge stays clear of the close button.
    bounds.Point1.X = bBack ? KitRectSize(BackButton.Bounds).X : TITLE_LEFT_WITHOUT_BACK;
    Title.OnSetBounds(bounds);
}

void ApplicationContentContainerSettings::onBack(KitObject* /*pSender*/)
{
    ApplicationPublishScreenHandling(kScreenBack);
}

// Leaves the settings altogether: the last main screen is opened here directly, and then the
// request with value 1 is published.
void ApplicationContentContainerSettings::onClose(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsScreenManager)->openLastMainScreen();
    ApplicationPublishScreenHandling(kScreenAllBack);
}

// The key does what the header offers: a step back while the back button is visible, otherwise the
// same as the close button.
void ApplicationContentContainerSettings::onEscape(KitObject* pSender)
{
    if (BackButton.Visible)
        onBack(pSender);
    else
        onClose(pSender);
}

void ApplicationContentContainerSettings::onTitle(KitObject* /*pSender*/)
{
    Title.OnSetString(requestedScreenName());
}

// The screen area from 40 to 800 includes the header's strip at 725 to 800, so the stacking order
// decides which of them is seen and touched there.
ApplicationContentContainerOnboard::ApplicationContentContainerOnboard()
{
    setScreenArea(EwNewRect(0, 40, 480, 800));
    setUpRectangle(StatusBarBackground, EwNewRect(0, 0, 480, 40), ResColoStatusBar);
    Add(&StatusBarBackground, 0);
    Header.OnSetBounds(EwNewRect(0, 725, 480, 800));
    Add(&Header, 0);
    // Behind the screens: the setup screen's own lower bar and its buttons
    // lie where the header is.
    RestackBehind(&Header, &ScreenContainer);
    // Keys therefore go to the header first; DispatchEvent forwards those it does not take.
    OnSetFocus(&Header);
}

// Gives the screens a second chance at keys. The normal dispatch goes first, and whatever it
// handles ends there.
KitObject* ApplicationContentContainerOnboard::DispatchEvent(CoreEvent* pEvent)
{
    if (KitObject* pTaken = ApplicationContentContainer::DispatchEvent(pEvent))
        return pTaken;
    // Forwarding is limited to key events while the header has the focus and the screen container
    // is visible and enabled; other events the base did not take stay unhandled.
    if (!EwCastObject<CoreKeyEvent>(pEvent) || Focus() != &Header ||
        !ScreenContainer.HasState(KitViewStateVisible | KitViewStateEnabled))
        return nullptr;
    return ScreenContainer.DispatchEvent(pEvent);
}
