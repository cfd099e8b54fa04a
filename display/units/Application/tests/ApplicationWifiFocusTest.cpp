// Whether the Wi-Fi settings are in front, as the system service hears it:
// only the system display's build sends anything. Built in both builds of
// the units (display/CMakeLists.txt).
#include "Application/ApplicationWifiFocus.h"
#include "Application/ApplicationOnboardScreen.h"
#include "Application/ApplicationWifiSettingsScreen.h"

#include "Device/DeviceBuild.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_wifi_focus_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kWifiFocus = 225;

class ApplicationWifiFocusTest : public WidgetBench
{
protected:
    // As the screens that call the operations hold it.
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Focus = EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT);
    }
    void TearDown() override
    {
        m_Focus = nullptr;
        WidgetBench::TearDown();
    }
    KitRef<ParameterTypeEnum> m_Focus;
    std::vector<SSent> focusSent()
    {
        std::vector<SSent> kept;
        for (const SSent& s : WithoutRequests(Sent()))
            if (s.Pid == kWifiFocus)
                kept.push_back(s);
        return kept;
    }
    // What the system display's build sends; nothing in the other.
    static std::vector<SSent> sends(std::vector<SSent> sent)
    {
        return kSystemDisplayBuild ? sent : std::vector<SSent>{};
    }
};

TEST_F(ApplicationWifiFocusTest, TheWifiScreenSendsOnOnceAndOffWhenLeft)
{
    Settle();
    Sent();
    ApplicationWifiFocus_onEnterWifiSettings();
    ApplicationWifiFocus_onEnterWifiSettings();
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(1)}})) << "entered twice without leaving";
    ApplicationWifiFocus_onLeaveWifiSettings();
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(0)}}));
    ApplicationWifiFocus_onLeaveWifiSettings();
    EXPECT_EQ(focusSent(), std::vector<SSent>{}) << "off already";
}

TEST_F(ApplicationWifiFocusTest, TheWifiPageIsInFrontFromItsEntryToItsLeaving)
{
    auto* pScreen = AddWidget<ApplicationWifiSettingsScreen>(EwNewRect(0, 0, 480, 760));
    KitRef<ApplicationWifiSettingsScreen> screen = pScreen;
    Settle();
    Sent();
    pScreen->onEnterFunc(pScreen);
    pScreen->onEnterFunc(pScreen);
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(1)}})) << "entered twice without leaving";
    pScreen->onLeaveFunc(pScreen);
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(0)}}));
}

TEST_F(ApplicationWifiFocusTest, LeavingTheSetupScreenSendsOffEvenWhenItIsOffAlready)
{
    auto* pScreen = AddWidget<ApplicationOnboardScreen>(EwNewRect(0, 0, 480, 760));
    KitRef<ApplicationOnboardScreen> screen = pScreen;
    Settle();
    Sent();
    ASSERT_EQ(EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT)->ID, 0);
    pScreen->onLeaveFunc(pScreen);
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(0)}}));
    pScreen->onLeaveFunc(pScreen);
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(0)}})) << "again";

    ApplicationWifiFocus_onEnterWifiSettings();
    Sent();
    pScreen->onLeaveFunc(pScreen);
    EXPECT_EQ(focusSent(), sends({{kWifiFocus, le32(0)}})) << "on before";
    EXPECT_EQ(EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT)->ID, 0);
    // The page shown is left alone: the screen is left only after completion.
    EXPECT_EQ(pScreen->PageIndex, 0);
}
}  // namespace
}  // namespace application_wifi_focus_test
