// Which display program has the input, as menus, screens, onboarding,
// popups and the production mode move it.

#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/ScreenFocus/InputControl.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "tests/TestRoot.h"

#include <filesystem>
#include <fstream>

namespace input_control_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::screenRecord;
using SData = CScreenFocusSelectPopup::SData;

constexpr uint32_t LOCAL = 0x10000;

// The shipping-mode thread as the production mode starts it.
class CShippingProbe final : public CThreadBase
{
public:
    CShippingProbe() : CThreadBase(BATTSHIP, 0, POLICY_OTHER) {}
    int createThread() override { return ++iCreated, 0; }
    void start() override { ++iStarted; }
    int iCreated = 0;
    int iStarted = 0;

protected:
    void _run() override {}
};

class CInputControlTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        PopupManager.cleanAllPopups();
        ScreenFocusSelectManagerOs.removeAllLayers();
        ParamData.setValue(CParams::INPUT_CONTROL_STATUS, 0u);
        ParamData.setValue(CParams::ONBOARDING_COMPLETED, 1u);
        ScreenFocusSelectManagerOs.initScreen();
        zeltest::systemServiceTestObjects().pShippingMode = &m_Shipping;
        clearAll();
    }
    void TearDown() override
    {
        zeltest::systemServiceTestObjects().pShippingMode = nullptr;
        ParamData.setValue(CParams::FILE_SWITCH, 0u);
        ParamData.setValue(CParams::ONBOARDING_COMPLETED, 1u);
        ScreenFocusSelectManagerOs.removeAllLayers();
        PopupManager.cleanAllPopups();
    }
    uint32_t input() const { return ParamData.getUint32Value(CParams::INPUT_CONTROL_STATUS); }
    std::vector<SData> screens() const
    {
        std::vector<SData> records;
        for (const zeltest::SSeenMsg& m : toDisplays(CParams::SCREEN_FOCUS_SELECT))
            records.push_back(screenRecord(m));
        return records;
    }

    CShippingProbe m_Shipping;
};

TEST_F(CInputControlTest, EverySetCancelsTheExplorersScanFirstEvenWithoutAChange)
{
    for (const CInputControlStatus::Enum eStatus :
         {CInputControlStatus::OS, CInputControlStatus::OS, CInputControlStatus::MF})
    {
        clearAll();
        InputControlStatusHandler.set(eStatus);
        const auto explorer = m_Explorer.taken();
        ASSERT_EQ(explorer.size(), 2u);
        EXPECT_EQ(explorer[0].u32Id, static_cast<uint32_t>(CParams::CANCEL_SCAN_MEASUREMENT_EXPLORER));
        EXPECT_EQ(explorer[1].u32Id, static_cast<uint32_t>(CParams::INPUT_CONTROL_STATUS));
        EXPECT_EQ(explorer[1].u32(), static_cast<uint32_t>(eStatus));
        EXPECT_EQ(toMf(CParams::INPUT_CONTROL_STATUS).at(0).u32(), static_cast<uint32_t>(eStatus));
        EXPECT_EQ(toDisplays(CParams::INPUT_CONTROL_STATUS).at(0).u32(), static_cast<uint32_t>(eStatus));
    }
    EXPECT_EQ(m_Log.count(INFO, "Input Control Status is now OS"), 2u);
}

TEST_F(CInputControlTest, TheSettingsScreenOpensOnlyFromTheMeasurementDisplaysInput)
{
    dispatch(CParams::OPEN_SETTINGS_SCREEN, MFCORECTL, 1);
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_EQ(screens()[0].Screen, CScreens::SYSTEM_SETTINGS);
    EXPECT_EQ(input(), 1u);
    clearAll();
    dispatch(CParams::OPEN_SETTINGS_SCREEN, MFCORECTL, 1);
    EXPECT_TRUE(m_Displays.sent.empty());
    EXPECT_TRUE(m_Explorer.taken().empty());
}

TEST_F(CInputControlTest, TheMenuKeysOpenTheSystemMenus)
{
    dispatch(CParams::OPEN_QUICK_MENU, MFCORECTL, 1);
    dispatch(CParams::OPEN_MAIN_MENU, MFCORECTL, 1);
    const std::vector<SData> sent = screens();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Popup.ID, CPopups::QUICK_MENU);
    EXPECT_EQ(sent[1].Popup.ID, CPopups::MAIN_MENU);
    EXPECT_EQ(sent[1].Popup.Command, CScreenFocusSelectManager::POPUP_OPEN);
    EXPECT_EQ(input(), 1u);
}

TEST_F(CInputControlTest, TheScreenshotKeyUnderAPopupClosesItAndHandsTheInputBack)
{
    dispatch(CParams::OPEN_MAIN_MENU, MFCORECTL, 1);
    ASSERT_EQ(ScreenFocusSelectManagerOs.getStackSize(), 2u);
    clearAll();
    dispatch(CParams::TRIGGER_MF_SCREEN_SHOT, LOCALUI, 1, LOCAL);
    const std::vector<SData> sent = screens();
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0].Popup.ID, CPopups::MAIN_MENU);
    EXPECT_EQ(sent[0].Popup.Command, CScreenFocusSelectManager::POPUP_CLOSE);
    EXPECT_TRUE(ScreenFocusSelectManagerOs.isStackAtBottom());
    EXPECT_EQ(toMf(CParams::TRIGGER_MF_SCREEN_SHOT).size(), 1u);
    EXPECT_EQ(input(), 0u);
}

TEST_F(CInputControlTest, OnboardingOpensAfterTheHandshakeUntilADisplayCompletesIt)
{
    ParamData.setValue(CParams::ONBOARDING_COMPLETED, 0u);
    dispatch(CParams::OS_CORE_IS_SYNCED, MFCORECTL, 0);
    const std::vector<SData> sent = screens();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Screen, CScreens::BOARDING_SETUP);
    EXPECT_EQ(input(), 1u);

    // 0 is stored and shown, the screen stays.
    clearAll();
    dispatch(CParams::ONBOARDING_COMPLETED, LOCALUI, 0, LOCAL);
    EXPECT_EQ(toDisplays(CParams::ONBOARDING_COMPLETED).size(), 1u);
    EXPECT_TRUE(screens().empty());
    dispatch(CParams::ONBOARDING_COMPLETED, LOCALUI, 1, LOCAL);
    ASSERT_EQ(screens().size(), 1u);
    EXPECT_EQ(screens()[0].Screen, 0u);
    EXPECT_EQ(input(), 0u);

    // Completed: the next handshake opens nothing.
    clearAll();
    dispatch(CParams::OS_CORE_IS_SYNCED, MFCORECTL, 0);
    EXPECT_TRUE(screens().empty());
}

TEST_F(CInputControlTest, TheProductionSwitchRemovesTheOnboardingScreenAndStartsShipping)
{
    zeltest::CTestRoot root;
    std::filesystem::create_directories(root / "/media/SdCard1");
    std::ofstream(root / "/media/SdCard1/production.txt").put('\n');
    ParamData.setValue(CParams::ONBOARDING_COMPLETED, 0u);
    ScreenFocusSelectManagerOs.initScreen();
    dispatch(CParams::OS_CORE_IS_SYNCED, MFCORECTL, 0);  // the onboarding screen at the bottom
    ASSERT_EQ(ScreenFocusSelectManagerOs.getTopLayer().Screen, CScreens::BOARDING_SETUP);
    clearAll();

    FileSwitchManagerOs.reset();
    FileSwitchManagerOs.findAndSetFileSwitches("/media/SdCard1");
    FileSwitchManagerOs.distributeFileSwitches();
    ScreenFocusSelectManagerOs.handleProductionMode();
    EXPECT_EQ(ScreenFocusSelectManagerOs.getTopLayer().Screen, 0u);
    ASSERT_FALSE(screens().empty());
    EXPECT_EQ(screens().back().Screen, 0u);
    EXPECT_EQ(input(), 0u);
    EXPECT_EQ(m_Shipping.iStarted, 1);
    EXPECT_EQ(m_Log.count(INFO, "Onboarding Screen Deleted"), 1u);
    // The bottom screen is no longer the onboarding screen.
    EXPECT_EQ(ScreenFocusSelectManagerOs.getBottomLayerScreen(), 0u);
}

TEST_F(CInputControlTest, AHiddenMeasurementPopupLeavesTheInputWhereTheStackSaysItBelongs)
{
    dispatch(CParams::SHOW_HIDDEN_MF_POPUP, MFCORECTL, 0);
    EXPECT_EQ(input(), 0u);  // no system screen open
    dispatch(CParams::OPEN_MAIN_MENU, MFCORECTL, 1);
    dispatch(CParams::SHOW_HIDDEN_MF_POPUP, MFCORECTL, 1);
    EXPECT_EQ(input(), 0u);
    dispatch(CParams::SHOW_HIDDEN_MF_POPUP, MFCORECTL, 0);
    EXPECT_EQ(input(), 1u);
}
}  // namespace
}  // namespace input_control_test
