#pragma once
// The first-start setup: one screen that shows one page at a time out of
// six (preparation, general settings, wired network, Wi-Fi, web server,
// closing page), skips the network pages that do not apply, and on the
// closing page's "START" tells the service program that onboarding is
// completed. The service program then decides what comes next.
//
// GUI thread only.

#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsNetworkListItem.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsWifiNetworkList.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Utils/UtilsScreen.h"
#include "kit/core/CoreTimer.h"

#include <cstdint>

// What the skip rules look at.
struct SBoardingState
{
    // NM_LAN_IPV4 holds an address (neither empty nor "---").
    bool LanAddress = false;
    // Global-state bit 42: Wi-Fi is not available.
    bool WifiDisabled = false;
};

// The page shown after a move from iIndex in iDirection (0: the first page,
// > 0 on, < 0 back), skipping the pages that do not apply; -1 or PAGE_COUNT
// when the move leaves the table.
int32_t ApplicationOnboardNextPage(const SBoardingState& state, int32_t iIndex, int32_t iDirection);

class ApplicationBoardingPage : public ComponentsGroup
{
    KIT_CLASS(ApplicationBoardingPage, ComponentsGroup, "Application::BoardingPage")
public:
    ApplicationBoardingPage();

    void OnSetpageNumber(int32_t iNumber);
    void OnSetareSettingsValid(bool bValid);
    // Leaving the page; the base forgets where a completed page goes.
    virtual void ResetState();
    // Entering the page.
    virtual void InitState();
    // After a change of language.
    void ReInit() override;

    ComponentsOutline ContentOutline;
    ViewsImage PageIcon;
    ComponentsTextView Subtitle;
    ComponentsTextView Title;

    int32_t pageNumber = 0;
    bool areSettingsValid = true;
    KitSlot onValidityChanged;
    KitSlot onPageCompleted;

protected:
    void setTitles(const KitStringConstant& title, const KitStringConstant* pSubtitle);
    // The subtitle of the pages that place it in a view of their own.
    void setUpOwnSubtitle(ComponentsTextView& view, bool bWrap, int32_t iAlignment);
};

// Waits for the network manager: moves on by itself once NM_AVAILABLE is 1.
class ApplicationPreparation : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationPreparation, ApplicationBoardingPage, "Application::Preparation")
public:
    ApplicationPreparation();
    ~ApplicationPreparation() override;

    void UpdateViewState(uint32_t u32State) override;
    void ReInit() override;
    void nextPage(KitObject* pSender);

    CoreTimer Timer;
    ComponentsTextView OwnSubtitle;
    KitRef<ParameterTypeEnum> Available;
};

class ApplicationBoarding_General : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationBoarding_General, ApplicationBoardingPage, "Application::Boarding_General")
public:
    static constexpr int32_t ROW_COUNT = 4;

    ApplicationBoarding_General();
    void ReInit() override;

    // Language, keyboard, time zone, decimal separator.
    ComponentsEntryTitle RowTitles[ROW_COUNT];
    ComponentsDropDownMenuEnum DropDowns[ROW_COUNT];
};

// Only tells that the instrument is on the wire; it edits nothing.
class ApplicationLanSetup : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationLanSetup, ApplicationBoardingPage, "Application::LanSetup")
public:
    ApplicationLanSetup();
    void ReInit() override;

    ComponentsEntryTitle Connected;
    ViewsImage CheckMark;
};

// Wi-Fi is switched on and the Wi-Fi focus is on while the page is shown;
// leaving it without a connection switches Wi-Fi off again.
class ApplicationWifiSetup : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationWifiSetup, ApplicationBoardingPage, "Application::WifiSetup")
public:
    ApplicationWifiSetup();

    void InitState() override;
    void ResetState() override;
    void ReInit() override;
    void onConnectionMade(KitObject* pSender);
    void onMoreOptionsNetwork(KitObject* pSender);

    ComponentsWifiNetworkList NetworkList;
    ComponentsNetworkListItem CurrentNetwork;
    ComponentsPushButton MoreOptions;
    ComponentsEntryTitle CurrentTitle;
    ComponentsEntryTitle AvailableTitle;
    ComponentsHyperLinkOpenPopup Advanced;
    KitRef<ParameterTypeEnum> EnableWifi;
    KitRef<ParameterTypeEnum> WifiFocus;
};

// The web server's password, the device name and where the remote UI is
// reached.
class ApplicationQorConnect : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationQorConnect, ApplicationBoardingPage, "Application::QorConnect")
public:
    ApplicationQorConnect();

    void InitState() override;
    void ReInit() override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;
    void UpdateParameterData3(KitObject* pSender) override;
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void UpdateParameterData6(KitObject* pSender) override;
    void ComposeMessage(KitObject* pSender);

    ComponentsEntryTitle PasswordTitle;
    ComponentsEditableTextFieldPassword Password;
    ComponentsEntryTitle DeviceNameTitle;
    ComponentsGenericStringEditor DeviceName;
    ComponentsPushButton Frame;
    ComponentsTextView Message;

private:
    void postInitState(KitObject* pSender);
};

class ApplicationBoarding_End : public ApplicationBoardingPage
{
    KIT_CLASS(ApplicationBoarding_End, ApplicationBoardingPage, "Application::Boarding_End")
public:
    ApplicationBoarding_End();
    void ReInit() override;

    ComponentsTextView OwnSubtitle;
};

class ApplicationOnboardScreen : public UtilsScreenView
{
    KIT_CLASS(ApplicationOnboardScreen, UtilsScreenView, "Application::OnboardScreen")
public:
    static constexpr int32_t PAGE_COUNT = 6;

    ApplicationOnboardScreen();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onLeaveFunc(KitObject* pSender) override;

    // true when a page was shown, false when the index left the table.
    bool loadPage(int32_t iDirection);
    void onBack(KitObject* pSender);
    void onForward(KitObject* pSender);
    void onEscape(KitObject* pSender);
    void onOk(KitObject* pSender);
    void validateInputs(KitObject* pSender);
    void requestAdditionalParams();
    // After a change of language: the next button's label (the page shown
    // sets its own texts again).
    void ReInit() override;

    CoreSimpleTouchHandler TouchHandler;
    ViewsRectangle UpperBackground;
    ViewsRectangle LowerBar;
    ComponentsPushButton BackButton;
    ComponentsPushButton NextButton;
    CoreKeyPressHandler EscapeKey;
    CoreKeyPressHandler OkKey;

    int32_t PageIndex = -1;
    KitRef<ApplicationBoardingPage> CurrentPage;
    // Held while the screen lives, so that their values outlast the passes.
    KitRef<StructsS_STRING> LanIpv4;
    KitRef<ParameterTypeEnum> WifiFocus;

private:
    void setNextLabel();
};
