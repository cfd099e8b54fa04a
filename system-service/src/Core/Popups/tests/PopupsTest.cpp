// The system service's popup queue and screen stack as the displays use
// them through their handlers.

#include "Core/Popups/PopupsOs.h"
#include "Core/ScreenFocus/InputControl.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "Core/tests/CoreHandlerFixture.h"

#include <string>

namespace popups_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::screenRecord;
using SData = CScreenFocusSelectPopup::SData;

constexpr uint32_t LOCAL = 0x10000;
constexpr uint64_t OK_BUTTON = CPopupButton::OK;

// An owner of popups, as the handlers that queue them are.
class COwner
{
public:
    explicit COwner(std::vector<std::string>& log) : m_rLog(log) {}
    void onShown() { m_rLog.push_back("shown " + std::to_string(++m_iShown)); }
    void onAnswer(CPopupButton::Enum eButton) { m_rLog.push_back("answer " + std::to_string(eButton)); }

private:
    std::vector<std::string>& m_rLog;
    int m_iShown = 0;
};

class CPopupsTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        PopupManager.cleanAllPopups();
        ScreenFocusSelectManagerOs.removeAllLayers();
        ParamData.setValue(CParams::INPUT_CONTROL_STATUS, 0u);
        clearAll();
    }
    void TearDown() override { PopupManager.cleanAllPopups(); }

    uint32_t store(CPopupWindow::Enum eWindow)
    {
        return PopupManager.openPopup(eWindow, &COwner::onShown, &COwner::onAnswer, m_Owner);
    }
    // The popup layers that the displays were told, in order.
    std::vector<SData> genericCommands() const
    {
        std::vector<SData> records;
        for (const zeltest::SSeenMsg& m : toDisplays(CParams::SCREEN_FOCUS_SELECT))
            if (screenRecord(m).Popup.ID == CPopups::GENERIC_CORE)
                records.push_back(screenRecord(m));
        return records;
    }

    std::vector<std::string> m_Calls;
    COwner m_Owner{m_Calls};
};

TEST_F(CPopupsTest, StoredPopupsShowOneAfterTheOtherWithRisingInstances)
{
    const uint32_t u32First = store(static_cast<CPopupWindow::Enum>(5));
    const uint32_t u32Second = store(static_cast<CPopupWindow::Enum>(6));
    EXPECT_EQ(u32Second, u32First + 1);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"shown 1"}));
    // The input moved to the system display for it.
    EXPECT_EQ(ParamData.getUint32Value(CParams::INPUT_CONTROL_STATUS), 1u);

    // A display that starts now learns the current popup.
    request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
    auto open = toDisplays(CParams::POPUP_OPEN);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].u32Client, LOCAL);
    EXPECT_EQ(open[0].u64Value, (static_cast<uint64_t>(u32First) << 32) | 5u);

    // An answer for the waiting one changes nothing; the current one's
    // answer shows the next.
    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, (static_cast<uint64_t>(u32Second) << 32) | OK_BUTTON, LOCAL);
    EXPECT_EQ(m_Calls.size(), 1u);
    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, (static_cast<uint64_t>(u32First) << 32) | OK_BUTTON, LOCAL);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"shown 1", "answer 3", "shown 2"}));
    clearAll();
    request(CParams::POPUP_OPEN, REMOTEUI, 4);
    open = toDisplays(CParams::POPUP_OPEN);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].u64Value, (static_cast<uint64_t>(u32Second) << 32) | 6u);

    // The last answer: nothing open, nothing to tell a new display, and the
    // input goes back to the measurement display.
    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, (static_cast<uint64_t>(u32Second) << 32) | OK_BUTTON, LOCAL);
    clearAll();
    request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
    EXPECT_TRUE(toDisplays(CParams::POPUP_OPEN).empty());
    EXPECT_EQ(ParamData.getUint32Value(CParams::INPUT_CONTROL_STATUS), 0u);
}

TEST_F(CPopupsTest, CloseAllEmptiesTheQueueWithoutCallingAnyoneAndRestartsTheInstances)
{
    store(static_cast<CPopupWindow::Enum>(5));
    store(static_cast<CPopupWindow::Enum>(6));
    store(static_cast<CPopupWindow::Enum>(7));
    m_Calls.clear();
    clearAll();

    dispatch(CParams::POPUP_CLOSE, LOCALUI, 0x7FFFFFFF, LOCAL);
    EXPECT_TRUE(m_Calls.empty());
    const std::vector<SData> closes = genericCommands();
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes.front().Popup.Command, CScreenFocusSelectManager::POPUP_CLOSE);
    EXPECT_TRUE(PopupManager.areAllPopupsClosed());
    EXPECT_EQ(store(static_cast<CPopupWindow::Enum>(8)), 0u);

    // Another value closes nothing.
    dispatch(CParams::POPUP_CLOSE, LOCALUI, 3, LOCAL);
    EXPECT_TRUE(PopupManager.isPopupOpen());
}

TEST_F(CPopupsTest, ADisplayCannotCloseTheServicesPopup)
{
    store(static_cast<CPopupWindow::Enum>(5));
    clearAll();
    const SData closeGeneric = {0, 0, 0, 0, {CPopups::GENERIC_CORE, CScreenFocusSelectManager::POPUP_CLOSE, 0}};
    uint64_t u64Value = 0;
    std::memcpy(&u64Value, &closeGeneric, sizeof(closeGeneric));
    dispatch64(CParams::SCREEN_FOCUS_SELECT, LOCALUI, u64Value, LOCAL);
    const auto sent = toDisplays(CParams::SCREEN_FOCUS_SELECT);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(screenRecord(sent.front()).Popup.ID, CPopups::GENERIC_CORE);
    EXPECT_EQ(screenRecord(sent.front()).Popup.Command, CScreenFocusSelectManager::POPUP_OPEN);
    EXPECT_TRUE(PopupManager.isPopupOpen());
}

TEST_F(CPopupsTest, ClosingTheProjectAndHistoryPopupsInvalidatesTheExplorersList)
{
    for (const uint16_t u16Popup : {CPopups::FILE_HISTORY, CPopups::PROJECT_SELECTOR})
    {
        SCOPED_TRACE(u16Popup);
        clearAll();
        for (const uint8_t u8Command : {CScreenFocusSelectManager::POPUP_OPEN, CScreenFocusSelectManager::POPUP_CLOSE})
        {
            const SData record = {0, 0, 0, 0, {u16Popup, u8Command, 0}};
            uint64_t u64Value = 0;
            std::memcpy(&u64Value, &record, sizeof(record));
            dispatch64(CParams::SCREEN_FOCUS_SELECT, LOCALUI, u64Value, LOCAL);
            EXPECT_EQ(toExplorer(CParams::INVALIDATE_FILE_LIST).size(),
                      u8Command == CScreenFocusSelectManager::POPUP_CLOSE ? 1u : 0u);
        }
    }
}
}  // namespace

TEST_F(CPopupsTest, AServiceThreadsPopupIsQueuedOnTheCoreWithoutOwner)
{
    // The shipping mode's failure, asked for from its own thread.
    dispatch(CParams::POPUP_OPEN, BATTSTAT, static_cast<uint32_t>(CPopupWindow::BATTERY_SHIPPING_MODE_FAILED));
    EXPECT_TRUE(PopupManager.isPopupOpen());
    request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
    const auto open = toDisplays(CParams::POPUP_OPEN);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(open[0].u64Value), static_cast<uint32_t>(CPopupWindow::BATTERY_SHIPPING_MODE_FAILED));
    // Its confirm has nobody to call and closes it.
    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, (static_cast<uint64_t>(open[0].u64Value >> 32) << 32) | OK_BUTTON, LOCAL);
    EXPECT_TRUE(PopupManager.areAllPopupsClosed());

    // A value that is no window is refused.
    dispatch(CParams::POPUP_OPEN, BATTSTAT, 5000u);
    EXPECT_TRUE(PopupManager.areAllPopupsClosed());
    EXPECT_EQ(m_Log.count(ERROR, "is no popup window"), 1u);
}
}  // namespace popups_test
