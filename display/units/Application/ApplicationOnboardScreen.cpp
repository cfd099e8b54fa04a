/*
 * Leads the user through a fixed row of setup pages, one page object at a time. The screen's
 * buttons, the keys and a page's own completion signal all end in loadPage. It asks
 * ApplicationOnboardNextPage for the target, resets and removes the old page, then creates,
 * initialises and connects the new one. Pages report back through two slots, one for validity,
 * which shows or hides the Next button, and one for completion, which moves on. Network values
 * shared with the service decide which pages are passed over, and leaving the last page forward
 * publishes the completion parameter.
 */
#include "Application/ApplicationOnboardScreen.h"

#include "Application/ApplicationWifiFocus.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsOnboarding.h"
#include "Strings/StringsPopups.h"
#include "Strings/StringsSettingsScreens.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{

// These are positions in the class table of pageClass and must also match the number each page's
// constructor gives itself; moving a page means changing all three.
constexpr int32_t kPreparationPage = 0;
constexpr int32_t kLanPage = 2;
constexpr int32_t kWifiPage = 3;
constexpr int32_t kEndPage = 5;
// Page 1 gets no Back button: a step back from there would land on the preparation page, which
// moves forward again by itself.
constexpr int32_t kFirstPageWithBack = 2;

constexpr int32_t kKeyBack = 150;
constexpr int32_t kKeyOk = 1;

// Word B bit 10 of the global state: Wi-Fi is not available.
constexpr uint32_t kWifiDisabledBitB = 1u << (42 - 32);

constexpr uint16_t kPopupWifiMore = 20;
constexpr uint16_t kPopupWebPasswordSetter = 35;
constexpr uint16_t kPopupConnectedWifiMore = 95;
constexpr uint16_t kPopupDeviceNameSetter = 99;

constexpr int32_t kOff = 0;
constexpr int32_t kOn = 1;
constexpr int32_t kInternetConnected = 1;
constexpr int32_t kRemoteDisconnected = 0;

// An address or SSID the service sends before it knows one.
bool isUnset(const KitString& text)
{
    // The Wi-Fi page additionally treats the text "empty" as no network, in its own test.
    return text.IsEmpty() || text == KitString("---");
}

// A value set to what it already holds is not sent again; the network
// manager must hear these every time.
void setAndPublish(ParameterTypeEnum* pParameter, int32_t iValue)
{
    // Just one branch runs, so a call is not meant to send the value twice: turning on what is
    // already 1 publishes it, and turning on a 0 sets it.
    if (pParameter->ID == iValue)
        pParameter->Publish();
    else
        pParameter->OnSetID(iValue);
}

KitString textOf(StructsS_STRING* pText)
{
    // A missing string object becomes an empty text, so callers can append it or pass it to
    // isUnset without a null test.
    return pText ? pText->String : KitString();
}

bool skippable(const SBoardingState& state, int32_t iIndex)
{
    // Just the two network pages can be skipped. The first and the last page never are, and the
    // page search relies on that to come to an end.
    return (iIndex == kLanPage && !state.LanAddress) || (iIndex == kWifiPage && state.WifiDisabled);
}

const KitClass* pageClass(int32_t iIndex)
{
    // Indexed without a range check, so the caller must have ruled out -1 and PAGE_COUNT first, as
    // loadPage does.
    static const KitClass* const kapClasses[ApplicationOnboardScreen::PAGE_COUNT] = {
        ApplicationPreparation::Class(), ApplicationBoarding_General::Class(), ApplicationLanSetup::Class(),
        ApplicationWifiSetup::Class(),   ApplicationQorConnect::Class(),       ApplicationBoarding_End::Class(),
    };
    return kapClasses[iIndex];
}

SBoardingState boardingState(StructsS_STRING* pLanIpv4)
{
    // A snapshot of the values held now, taken anew for each move; the string object must not be
    // null.
    return SBoardingState{.LanAddress = !isUnset(pLanIpv4->String),
                          .WifiDisabled = (EwGetAutoObject(DeviceDevice)->GlobalStateB & kWifiDisabledBitB) != 0};
}
}  // namespace

// Returns the next page to show, or -1 or PAGE_COUNT when the search runs off either end. Without
// a LAN address and with Wi-Fi disabled, a step forward from page 1 passes 2 and 3 and gives 4,
// and a step back from 4 gives 1. From page 5 forward the result is 6, which is PAGE_COUNT.
int32_t ApplicationOnboardNextPage(const SBoardingState& state, int32_t iIndex, int32_t iDirection)
{
    int32_t iNext = iIndex;
    do
    {
        // Direction 0 jumps to the first page whatever the index was. The loop would never end if
        // that page could be skipped, because each round would pick it again.
        iNext = iDirection == 0 ? 0 : iNext + (iDirection > 0 ? 1 : -1);
        if (iNext < 0 || iNext >= ApplicationOnboardScreen::PAGE_COUNT)
            return iNext < 0 ? -1 : ApplicationOnboardScreen::PAGE_COUNT;
    } while (skippable(state, iNext));
    return iNext;
}

// Pages.

ApplicationBoardingPage::ApplicationBoardingPage()
{
    OnSetBounds(EwNewRect(0, 0, 480, 685));
    ContentOutline.OnSetBounds(EwNewRect(0, 270, 480, 685));
    Add(&ContentOutline, 0);
    PageIcon.OnSetBounds(EwNewRect(192, 40, 288, 136));
    PageIcon.OnSetBitmap(KitLoadBitmap(ResboardingIcons));
    PageIcon.OnSetFrameNumber(pageNumber);
    Add(&PageIcon, 0);
    Subtitle.OnSetBounds(EwNewRect(20, 210, 460, 270));
    Subtitle.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Subtitle.OnSetFont(KitLoadFont(ResFontH4));
    // Placeholder, like the title below; each page's constructor replaces both through setTitles.
    Subtitle.OnSetString(KitString("Subtitle"));
    Add(&Subtitle, 0);
    Title.OnSetBounds(EwNewRect(0, 136, 480, 196));
    Title.OnSetFont(KitLoadFont(ResFontZ4));
    Title.OnSetString(KitString("TITLE"));
    Add(&Title, 0);
}

void ApplicationBoardingPage::OnSetpageNumber(int32_t iNumber)
{
    if (iNumber == pageNumber)
        return;
    pageNumber = iNumber;
    // The icon took its frame when the base constructor ran, before the derived page set its
    // number, so it has to be updated here as well.
    PageIcon.OnSetFrameNumber(iNumber);
}

void ApplicationBoardingPage::OnSetareSettingsValid(bool bValid)
{
    if (bValid == areSettingsValid)
        return;
    // Stored before the signal goes out, because the screen's handler reads the field back. An
    // unchanged value returned above and signals nothing.
    areSettingsValid = bValid;
    EwSignal(onValidityChanged, this);
}

void ApplicationBoardingPage::ResetState()
{
    // Cuts the page off from the screen, so that a page being left can no longer move it on.
    onPageCompleted = KitSlot();
}

void ApplicationBoardingPage::InitState()
{
    // Reaches the derived page's override where there is one; a page whose reset has side effects
    // must therefore override InitState too.
    ResetState();
}

void ApplicationBoardingPage::ReInit()
{
    ComponentsGroup::ReInit();
}

void ApplicationBoardingPage::setTitles(const KitStringConstant& title, const KitStringConstant* pSubtitle)
{
    // Get fetches the text at the moment of the call, which is why the pages call this again from
    // ReInit. A null subtitle clears the line instead of leaving the old text.
    Title.OnSetString(title.Get());
    Subtitle.OnSetString(pSubtitle ? pSubtitle->Get() : KitString());
}

void ApplicationBoardingPage::setUpOwnSubtitle(ComponentsTextView& view, bool bWrap, int32_t iAlignment)
{
    // Lies below the shared subtitle, which ends at 270, and is used by the first and the last
    // page, whose shared subtitle stays empty.
    view.OnSetBounds(EwNewRect(20, 290, 460, 350));
    view.OnSetWrapText(bWrap);
    view.OnSetAlignment(iAlignment);
    view.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    view.OnSetFont(KitLoadFont(ResFontH4));
    Add(&view, 0);
}

ApplicationPreparation::ApplicationPreparation()
{
    OnSetpageNumber(0);
    setTitles(StringsTXT_BOARDING_PREPARING_TITLE, nullptr);
    setUpOwnSubtitle(OwnSubtitle, false, KitTextAlignLeft | KitTextAlignTop);
    OwnSubtitle.OnSetString(StringsTXT_BOARDING_PREPARING_SUBTITLE.Get());
    // Written directly, since nobody is connected yet; loadPage reads the field afterwards and
    // keeps the Next button hidden.
    areSettingsValid = false;

    // One shot: a later NM_AVAILABLE arrives through the observer.
    Timer.OnSetPeriod(0);
    Timer.OnSetBegin(3000);
    // The timer and the observer share one handler. The timer covers a value that is already 1
    // when the page opens, for which no change would be reported.
    Timer.OnTrigger = KitSlot(this, &ApplicationPreparation::nextPage);
    Timer.OnSetEnabled(true);
    Available = EwGetAutoObject(ParametersNM_AVAILABLE);
    EwAttachObjObserver(KitSlot(this, &ApplicationPreparation::nextPage), Available, 0);
    ParameterParameter* pAvailable = Available.get();
    // Posted, so that the value is asked for after loadPage has finished connecting this page.
    EwPostSignal(KitSlot(pAvailable, &ParameterParameter::delayedParamRequest), pAvailable);
}

ApplicationPreparation::~ApplicationPreparation()
{
    // The parameter object outlives the page, so the observer must go with it.
    EwDetachObjObserver(KitSlot(this, &ApplicationPreparation::nextPage), Available, 0);
}

void ApplicationPreparation::UpdateViewState(uint32_t u32State)
{
    ApplicationBoardingPage::UpdateViewState(u32State);
    OwnSubtitle.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void ApplicationPreparation::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_BOARDING_PREPARING_TITLE, nullptr);
    OwnSubtitle.OnSetString(StringsTXT_BOARDING_PREPARING_SUBTITLE.Get());
}

void ApplicationPreparation::nextPage(KitObject* /*pSender*/)
{
    // Any value other than 1 counts as not ready. If the timer finds 0 after three seconds, the
    // page simply stays until the observer reports a 1.
    OnSetareSettingsValid(Available->ID == 1);
    if (!areSettingsValid)
        return;
    // Stopped so that a later tick cannot complete the page a second time and skip the one after
    // it.
    Timer.OnSetEnabled(false);
    // Posted, because completion makes the screen remove this page; a direct call would do that
    // while the page's own handler is still running.
    EwPostSignal(onPageCompleted, this);
}

namespace
{
// The parameter is reached through a function, so that the object is fetched when the page is
// built and not when this static table is initialised.
struct SGeneralRow
{
    const KitStringConstant* Title;
    int32_t Top;
    ParameterParameter* (*pfnParameter)();
};
// The tops are 60 apart, which is the height of a row, so the four rows fill 280 to 520 without a
// gap or overlap.
const SGeneralRow kaGeneralRows[ApplicationBoarding_General::ROW_COUNT] = {
    {&StringsTXT_SYS_SETTINGS_LANGUAGE, 280,
     []() -> ParameterParameter* { return EwGetAutoObject(ParametersAPPERANCE_LANGUAGE); }},
    {&StringsTXT_KEYBOARD, 340, []() -> ParameterParameter* { return EwGetAutoObject(ParametersKEYBOARD_LAYOUT); }},
    {&StringsTXT_SET_TIMEZONE, 400, []() -> ParameterParameter* { return EwGetAutoObject(ParametersTIME_ZONE); }},
    {&StringsTXT_DECIMAL_SEPERATOR, 460,
     []() -> ParameterParameter* { return EwGetAutoObject(ParametersDECIMAL_SEPARATOR); }},
};
// Must follow the keyboard row if the table above is reordered.
constexpr int32_t kKeyboardRow = 1;
}  // namespace

ApplicationBoarding_General::ApplicationBoarding_General()
{
    OnSetpageNumber(1);
    for (int32_t i = 0; i < ROW_COUNT; ++i)
    {
        const SGeneralRow& row = kaGeneralRows[i];
        RowTitles[i].OnSetBounds(EwNewRect(20, row.Top, 260, row.Top + 60));
        RowTitles[i].OnSetFont(KitLoadFont(ResFontT3));
        Add(&RowTitles[i], 0);
        // Ten pixels shorter than the row at both ends: for the first row the title spans 280 to
        // 340 and the drop-down 290 to 330.
        DropDowns[i].OnSetBounds(EwNewRect(260, row.Top + 10, 460, row.Top + 50));
        DropDowns[i].OnSetParameter(row.pfnParameter());
        Add(&DropDowns[i], 0);
    }
    DropDowns[kKeyboardRow].OnSetuseShortTextInTitle(true);
    // Called from the constructor, this runs the class's own version, so the first texts and later
    // language changes share one path.
    ReInit();
}

void ApplicationBoarding_General::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_BOARDING_GENERAL_TITLE, &StringsTXT_BOARDING_GENERAL_SUBTITLE);
    for (int32_t i = 0; i < ROW_COUNT; ++i)
    {
        const KitString title = kaGeneralRows[i].Title->Get();
        // One text serves both as the row's label and as the heading of the list that the
        // drop-down opens.
        RowTitles[i].OnSetTitle(title);
        DropDowns[i].OnSetListTitle(title);
    }
}

ApplicationLanSetup::ApplicationLanSetup()
{
    OnSetpageNumber(2);
    // Made taller for a wrapped title. It now reaches into the subtitle's area, 210 to 270, which
    // works because this page passes no subtitle.
    Title.OnSetBounds(EwNewRect(0, 142, 480, 240));
    Title.OnSetWrapText(true);
    Title.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignTop);
    Connected.OnSetBounds(EwNewRect(20, 275, 424, 325));
    Connected.OnSetFont(KitLoadFont(ResFontH4));
    Add(&Connected, 0);
    // Shown without a condition: the page is loaded just when a LAN address is known. It does not
    // follow an address lost while the page is open.
    CheckMark.OnSetBounds(EwNewRect(424, 282, 460, 318));
    CheckMark.OnSetBitmap(KitLoadBitmap(Rescheckmark_done_36));
    CheckMark.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&CheckMark, 0);
    ReInit();
}

void ApplicationLanSetup::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_BOARDING_NETWORK_TITLE, nullptr);
    Connected.OnSetTitle(StringsTXT_BOARDING_CONNECTED_TO_LAN.Get());
}

ApplicationWifiSetup::ApplicationWifiSetup()
{
    OnSetpageNumber(3);
    EnableWifi = EwGetAutoObject(ParametersNM_ENABLE_WIFI);
    WifiFocus = EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT);
    NetworkList.OnSetBounds(EwNewRect(20, 440, 460, 630));
    Add(&NetworkList, 0);
    CurrentNetwork.OnSetBounds(EwNewRect(20, 325, 400, 385));
    CurrentNetwork.OnSetParameter1(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
    CurrentNetwork.UpdatedEntry = KitSlot(this, &ApplicationWifiSetup::onConnectionMade);
    Add(&CurrentNetwork, 0);
    MoreOptions.OnSetBounds(EwNewRect(400, 320, 460, 380));
    // Hidden until onConnectionMade sees a real network. This visibility is also what ResetState
    // reads to decide whether Wi-Fi stays on, so hiding the button for another reason would switch
    // Wi-Fi off on leaving.
    MoreOptions.OnSetVisible(false);
    MoreOptions.OnSetIcon(KitLoadBitmap(ResMoreButton36));
    MoreOptions.OnSetIconFrameNumber(0);
    MoreOptions.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    MoreOptions.OnActivate = KitSlot(this, &ApplicationWifiSetup::onMoreOptionsNetwork);
    Add(&MoreOptions, 0);
    CurrentTitle.OnSetBounds(EwNewRect(20, 275, 460, 325));
    CurrentTitle.OnSetFont(KitLoadFont(ResFontH4));
    Add(&CurrentTitle, 0);
    AvailableTitle.OnSetBounds(EwNewRect(20, 385, 460, 435));
    AvailableTitle.OnSetFont(KitLoadFont(ResFontH4));
    Add(&AvailableTitle, 0);
    Advanced.OnSetBounds(EwNewRect(240, 630, 461, 685));
    Advanced.LinkPopup = kPopupWifiMore;
    Advanced.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Advanced.OnSetShowBottomLine(false);
    Advanced.Button.OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
    Add(&Advanced, 0);
    ReInit();
}

void ApplicationWifiSetup::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_WIFI, &StringsTXT_BOARDING_NETWORK_SUBTITLE);
    CurrentTitle.OnSetTitle(StringsTXT_CURRENT_NETWORK.Get());
    AvailableTitle.OnSetTitle(StringsTXT_AVAILABLE_NETWORKS.Get());
    Advanced.OnSetTextToShow(StringsTXT_SYS_SETTINGS_ADVANCED.Get());
}

void ApplicationWifiSetup::InitState()
{
    // Not through the base: its ResetState would switch Wi-Fi off first.
    ApplicationBoardingPage::ResetState();
    // The radio is enabled before the focus is reported; both are sent even if the objects already
    // hold 1, for instance after the user came back to this page.
    setAndPublish(EnableWifi, kOn);
    setAndPublish(WifiFocus, kOn);
}

void ApplicationWifiSetup::ResetState()
{
    ApplicationBoardingPage::ResetState();
    // A plain set, so a focus that is already off is not sent again, unlike the Wi-Fi switch
    // below.
    WifiFocus->OnSetID(kOff);
    // A network joined here stays joined: the more-options button shows
    // while one is connected.
    if (!MoreOptions.Visible)
        setAndPublish(EnableWifi, kOff);
}

void ApplicationWifiSetup::onConnectionMade(KitObject* /*pSender*/)
{
    StructsS_WIFI_CONNECTION_STATE* pState = EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS);
    // An incomplete record says nothing about the connection, so the button keeps its last state.
    if (!pState || !pState->AP || !pState->AP->SSID)
        return;
    const KitString ssid = pState->AP->SSID->String;
    // Real names such as "Home" show the button; an empty text, "---" and "empty" hide it.
    MoreOptions.OnSetVisible(!(isUnset(ssid) || ssid == KitString("empty")));
}

void ApplicationWifiSetup::onMoreOptionsNetwork(KitObject* /*pSender*/)
{
    EwGetAutoObject(DeviceDevice)->SetPopup(kPopupConnectedWifiMore, 1);
}

ApplicationQorConnect::ApplicationQorConnect()
{
    OnSetpageNumber(4);
    // ComposeMessage picks these up by position, so the order of the bindings is part of how the
    // text is built: the id last, the server before it, the addresses from 3 and 4.
    OnSetParameter(EwGetAutoObject(ParametersCLOUD_ID));
    OnSetParameter1(EwGetAutoObject(ParametersNM_INTERNET_STATUS));
    OnSetParameter2(EwGetAutoObject(ParametersNM_QOR_CONNECT_STATUS));
    OnSetParameter3(EwGetAutoObject(ParametersNM_LAN_IPV4));
    OnSetParameter4(EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4));
    OnSetParameter5(EwGetAutoObject(ParametersGATEWAY_SERVER));
    OnSetParameter6(EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH));

    PasswordTitle.OnSetBounds(EwNewRect(20, 275, 250, 325));
    Add(&PasswordTitle, 0);
    Password.OnSetBounds(EwNewRect(260, 280, 460, 320));
    Password.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Password.OnSetParameter(EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH));
    Password.TapPopup = kPopupWebPasswordSetter;
    Add(&Password, 0);
    DeviceNameTitle.OnSetBounds(EwNewRect(20, 335, 260, 385));
    Add(&DeviceNameTitle, 0);
    DeviceName.OnSetBounds(EwNewRect(260, 340, 460, 380));
    DeviceName.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    DeviceName.OnSetParameter(EwGetAutoObject(ParametersDEVICE_NAME));
    DeviceName.TapPopup = kPopupDeviceNameSetter;
    Add(&DeviceName, 0);
    Frame.OnSetBounds(EwNewRect(20, 400, 460, 665));
    Frame.OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
    Frame.OnSetTextDirectionVertical(true);
    Frame.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    Add(&Frame, 0);
    // Sits inside the frame with a margin of 10 on each side, and is a view of its own, so both
    // have to be shown and hidden together.
    Message.OnSetBounds(EwNewRect(30, 410, 450, 655));
    Message.OnSetWrapText(true);
    Message.OnSetAlignment(KitTextAlignTop);
    Message.OnSetFont(KitLoadFont(ResFontT3));
    Message.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&Message, 0);
    ReInit();
}

void ApplicationQorConnect::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_BOARDING_WEBSERVER_TITLE, &StringsTXT_BOARDING_WEBSERVER_SUBTITLE);
    PasswordTitle.OnSetTitle(StringsTXT_PASSWORD.Get());
    DeviceNameTitle.OnSetTitle(StringsTXT_ABOUT_DEVICE_NAME.Get());
    // Called directly here, as the parts of the message are translated texts and have to be put
    // together again.
    ComposeMessage(this);
}

void ApplicationQorConnect::InitState()
{
    ApplicationBoardingPage::ResetState();
    // Composed after loadPage has finished with the page, from the values held by then.
    EwPostSignal(KitSlot(this, &ApplicationQorConnect::ComposeMessage), this);
}

void ApplicationQorConnect::postInitState(KitObject* /*pSender*/)
{
    InitState();
}

void ApplicationQorConnect::UpdateParameterData(KitObject* /*pSender*/)
{
    // The whole message is rebuilt for a change in any of its parts; the status, address and
    // server handlers below all come through here.
    EwPostSignal(KitSlot(this, &ApplicationQorConnect::ComposeMessage), this);
}

void ApplicationQorConnect::UpdateParameterData1(KitObject* pSender)
{
    auto* pStatus = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    // Sets just the enabled state, again as a pair of states to set and to clear; visibility is
    // left to ComposeMessage.
    if (pStatus)
        Message.ChangeViewState(pStatus->ID == kInternetConnected ? KitViewStateEnabled : 0,
                                pStatus->ID == kInternetConnected ? 0 : KitViewStateEnabled);
    UpdateParameterData(pSender);
}

void ApplicationQorConnect::UpdateParameterData2(KitObject* pSender)
{
    UpdateParameterData(pSender);
}

void ApplicationQorConnect::UpdateParameterData3(KitObject* pSender)
{
    UpdateParameterData(pSender);
}

void ApplicationQorConnect::UpdateParameterData4(KitObject* pSender)
{
    UpdateParameterData(pSender);
}

void ApplicationQorConnect::UpdateParameterData5(KitObject* pSender)
{
    UpdateParameterData(pSender);
}

void ApplicationQorConnect::UpdateParameterData6(KitObject* /*pSender*/)
{
    // Goes through postInitState because a slot needs a handler with a sender argument, which
    // InitState does not have.
    EwPostSignal(KitSlot(this, &ApplicationQorConnect::postInitState), this);
}

void ApplicationQorConnect::ComposeMessage(KitObject* /*pSender*/)
{
    // Without an internet status there is no basis for either form, so the message and frame stay
    // as they are.
    auto* pInternet = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    if (!pInternet)
        return;
    // Offline, the text is emptied as well as hidden, so that no outdated address is left in the
    // view.
    if (pInternet->ID != kInternetConnected)
    {
        Message.OnSetString(KitString());
        Message.ChangeViewState(0, KitViewStateVisible);
        Frame.OnSetVisible(false);
        return;
    }
    Message.ChangeViewState(KitViewStateVisible, 0);
    Frame.OnSetVisible(true);
    KitString message = StringsTXT_BOARDING_WEBSERVER_REMOTEUI.Get() + KitString("\n");
    // LAN first, then Wi-Fi. Each known address adds a line of its own: with both known there are
    // two, with "---" for LAN just the Wi-Fi line, and with neither the heading stands alone.
    for (ParameterParameter* pAddress : {Parameter3.get(), Parameter4.get()})
    {
        const KitString address = textOf(EwCastObject<StructsS_STRING>(pAddress));
        if (!isUnset(address))
            message = message + StringsTXT_BOARDING_WEBSERVER_HTTP_PREFIX.Get() + address + KitString("\n");
    }
    // The remote part needs a status other than 0; a status of 0 or a missing one ends the message
    // after the addresses. Otherwise a blank line, the server, and the key label followed by the
    // id are appended.
    auto* pRemote = EwCastObject<ParameterTypeEnum>(Parameter2.get());
    if (pRemote && pRemote->ID != kRemoteDisconnected)
        message = message + KitString("\n") + textOf(EwCastObject<StructsS_STRING>(Parameter5.get())) +
                  KitString("\n") + StringsTXT_BOARDING_WEBSERVER_CONNECTKEY.Get() + KitString(" ") +
                  textOf(EwCastObject<StructsS_STRING>(Parameter.get()));
    Message.OnSetString(message);
}

ApplicationBoarding_End::ApplicationBoarding_End()
{
    OnSetpageNumber(5);
    setUpOwnSubtitle(OwnSubtitle, true, KitTextAlignHorzCenter | KitTextAlignTop);
    ReInit();
}

void ApplicationBoarding_End::ReInit()
{
    ApplicationBoardingPage::ReInit();
    setTitles(StringsTXT_BOARDING_END_TITLE, nullptr);
    OwnSubtitle.OnSetString(StringsTXT_BOARDING_END_SUBTITLE.Get());
}

// The screen.

ApplicationOnboardScreen::ApplicationOnboardScreen()
{
    OnSetBounds(EwNewRect(0, 0, 480, 760));
    LanIpv4 = EwGetAutoObject(ParametersNM_LAN_IPV4);
    WifiFocus = EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT);
    // Absorbs touches outside the controls.
    TouchHandler.MaxStrikeCount = 1000;
    TouchHandler.SetArea(KitRect{{0, 0}, {480, 760}});
    // Added first, so that it lies behind the buttons and pages and gets just the touches they
    // leave over.
    Add(&TouchHandler, 0);
    UpperBackground.OnSetBounds(EwNewRect(0, 0, 480, 270));
    Add(&UpperBackground, 0);
    LowerBar.OnSetBounds(EwNewRect(0, 685, 480, 760));
    Add(&LowerBar, 0);
    BackButton.OnSetBounds(EwNewRect(9, 692, 69, 752));
    BackButton.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsMedium));
    BackButton.OnSetIconFrameNumber(2);
    BackButton.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    BackButton.OnActivate = KitSlot(this, &ApplicationOnboardScreen::onBack);
    Add(&BackButton, 0);
    NextButton.OnSetBounds(EwNewRect(240, 692, 460, 752));
    NextButton.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    NextButton.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    NextButton.OnActivate = KitSlot(this, &ApplicationOnboardScreen::onForward);
    Add(&NextButton, 0);
    EscapeKey.Filter = kKeyBack;
    EscapeKey.OnRelease = KitSlot(this, &ApplicationOnboardScreen::onEscape);
    EscapeKey.OnSetOwner(this);
    OkKey.Filter = kKeyOk;
    OkKey.OnRelease = KitSlot(this, &ApplicationOnboardScreen::onOk);
    OkKey.OnSetOwner(this);
    // Sets the colours before anything is shown. loadPage comes last because it already uses the
    // buttons and the LAN address object set up above.
    UpdateViewState(0);
    loadPage(0);
}

void ApplicationOnboardScreen::UpdateLayout(KitPoint size)
{
    UtilsScreenView::UpdateLayout(size);
    // The touch area is not tied to the view's bounds and has to follow a new size by hand.
    TouchHandler.SetArea(KitRect{{0, 0}, size});
}

void ApplicationOnboardScreen::UpdateViewState(uint32_t u32State)
{
    UtilsScreenView::UpdateViewState(u32State);
    // Both follow the colour scheme.
    UpperBackground.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    LowerBar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void ApplicationOnboardScreen::onLeaveFunc(KitObject* /*pSender*/)
{
    // The page shown keeps its state: the service program closes the
    // screen only after completion.
    ApplicationWifiFocus_onLeaveOnboarding();
}

void ApplicationOnboardScreen::requestAdditionalParams()
{
    // This only asks; the answer arrives later, so a decision made right after it still sees the
    // old address.
    EwGetAutoObject(DeviceDevice)->ParamRequest(LanIpv4->Pid);
}

bool ApplicationOnboardScreen::loadPage(int32_t iDirection)
{
    // So that the LAN page's rule sees a fresh address on the next move.
    requestAdditionalParams();
    // The target is settled before the old page is torn down, so resetting that page cannot
    // influence the choice.
    const int32_t iNext = ApplicationOnboardNextPage(boardingState(LanIpv4), PageIndex, iDirection);
    // The owner test keeps Remove from being called for a page that is no longer in this group.
    if (CurrentPage && PageIndex >= 0 && PageIndex < PAGE_COUNT && CurrentPage->Owner() == this)
    {
        // Reset comes before removal, since leaving the Wi-Fi page may have to switch Wi-Fi off
        // while its button state can still be read.
        CurrentPage->ResetState();
        Remove(CurrentPage.get());
    }
    if (iNext < 0 || iNext >= PAGE_COUNT)
    {
        // The index keeps the side on which the search ran out, -1 or PAGE_COUNT, and no page is
        // shown. The screen's own buttons do not lead here: Back is offered from page 2 on, and
        // Next loads a page just up to index 4.
        PageIndex = iNext;
        CurrentPage = nullptr;
        return false;
    }
    PageIndex = iNext;
    CurrentPage = EwCastObject<ApplicationBoardingPage>(EwNewObjectIndirect(pageClass(iNext), 0));
    Add(CurrentPage.get(), 0);
    // After InitState: whatever a page put there is replaced.
    CurrentPage->InitState();
    CurrentPage->onValidityChanged = KitSlot(this, &ApplicationOnboardScreen::validateInputs);
    CurrentPage->onPageCompleted = KitSlot(this, &ApplicationOnboardScreen::onForward);

    BackButton.OnSetVisible(PageIndex >= kFirstPageWithBack);
    BackButton.OnSetEnabled(PageIndex >= kFirstPageWithBack);
    setNextLabel();
    // Read once by hand, because validity set in the page's constructor or InitState came before
    // the slot was connected.
    NextButton.OnSetVisible(CurrentPage->areSettingsValid);
    return true;
}

void ApplicationOnboardScreen::setNextLabel()
{
    NextButton.OnSetLabel(PageIndex == kEndPage ? StringsTXT_BOARDING_DONE.Get() : StringsTXT_BOARDING_NEXT.Get());
}

void ApplicationOnboardScreen::onBack(KitObject* /*pSender*/)
{
    loadPage(-1);
}

void ApplicationOnboardScreen::onForward(KitObject* /*pSender*/)
{
    // Pages 0 to 4 load their successor, page 5 reports completion, and an index outside the pages
    // does nothing. The Next button, the OK key and a page's completion signal all arrive here.
    if (PageIndex >= kPreparationPage && PageIndex < kEndPage)
    {
        loadPage(1);
        return;
    }
    if (PageIndex != kEndPage)
        return;
    // Sent on every press, also when the object holds 1 already.
    ParameterTypeEnum* pCompleted = EwGetAutoObject(ParametersONBOARDING_COMPLETED);
    // With sending locked, the change from 0 to 1 is not sent by the set itself, so the Publish
    // below remains the single message.
    pCompleted->lockSending();
    pCompleted->OnSetID(1);
    pCompleted->unlockSending();
    pCompleted->Publish();
}

void ApplicationOnboardScreen::onEscape(KitObject* /*pSender*/)
{
    // The key works just where the button is offered, so on pages 0 and 1 it does nothing.
    if (BackButton.Visible)
        EwSignal(KitSlot(this, &ApplicationOnboardScreen::onBack), this);
}

void ApplicationOnboardScreen::onOk(KitObject* /*pSender*/)
{
    // While the preparation page waits, Next is hidden and the key cannot skip the wait.
    if (NextButton.Visible)
        EwSignal(KitSlot(this, &ApplicationOnboardScreen::onForward), this);
}

void ApplicationOnboardScreen::validateInputs(KitObject* /*pSender*/)
{
    if (CurrentPage)
        NextButton.OnSetVisible(CurrentPage->areSettingsValid);
}

void ApplicationOnboardScreen::ReInit()
{
    UtilsScreenView::ReInit();
    // The label depends on the page index and was stored as plain text, so it has to be fetched
    // again in the new language.
    setNextLabel();
}
