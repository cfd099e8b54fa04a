// The firmware update: what the system display shows of each status, when an
// installation may start, the version texts, packages on a card the updater
// cannot read, and the result after the restart.

#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/Firmware/Versions.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/BlockingPopup.h"
#include "tests/TestRoot.h"

#include <filesystem>
#include <fstream>

namespace firmware_update_test
{
namespace
{
using namespace Qor_Engine;
using S = CFirmwareUpdateStatus;

constexpr uint32_t LOCAL = 0x10000;

class CFirmwareUpdateTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        // The root service is up in these tests; its absence is a process test.
        dispatch(CParams::HOST_SERVICE_IS_STARTED, ROOTSVC, 1);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        battery(1, 80);
        PopupManager.cleanAllPopups();
        clearAll();
    }
    void TearDown() override { PopupManager.cleanAllPopups(); }

    void battery(uint32_t u32PowerSource, int32_t i32Charge)
    {
        const CBatteryStatus::SData data{0, u32PowerSource, i32Charge, 0, 0, 0};
        const hheapobj_t h = hheapobj_t::alloc(sizeof(data));
        std::memcpy(h.dataptr(), &data, sizeof(data));
        CStdMsg msg(CParams::BATT_STATUS, BATTSTAT, h);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    // The last values the displays were told.
    uint32_t shown(CParams::Enum eId) const
    {
        const auto all = toDisplays(eId);
        return all.empty() ? 0xFFFFFFFF : all.back().u32();
    }
    std::string lastText(const std::vector<zeltest::SSeenMsg>& msgs) const
    {
        return msgs.empty() ? "(none)" : std::string(reinterpret_cast<const char*>(msgs.back().payload.data()));
    }
    void dispatchText(CParams::Enum eId, uint32_t u32Source, const std::string& strText)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 115));
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
};

TEST_F(CFirmwareUpdateTest, EachStatusShowsItsUiStatusButtonAndDisabledFlag)
{
    struct SRow
    {
        uint32_t u32Ui;
        uint32_t u32Button;
        uint32_t u32Disabled;
    };
    const SRow aRows[S::ENUM_N] = {
        {0, 0, 1}, {1, 0, 1}, {2, 1, 0},  {3, 2, 0},  {4, 2, 0},  {5, 3, 0},  {6, 3, 1},
        {7, 0, 1}, {8, 4, 0}, {9, 3, 1}, {11, 4, 0}, {10, 0, 1}, {13, 4, 0}, {14, 0, 1},
    };
    for (uint32_t u32Status = 0; u32Status < S::ENUM_N; ++u32Status)
    {
        SCOPED_TRACE(u32Status);
        clearAll();
        CFirmwareUpdateStatusHandler::updateUpdateStatus(static_cast<S::Enum>(u32Status), false);
        EXPECT_EQ(shown(CParams::FW_UPDATE_STATUS_UI), aRows[u32Status].u32Ui);
        EXPECT_EQ(shown(CParams::FW_UPDATE_BUTTON_STATUS), aRows[u32Status].u32Button);
        EXPECT_EQ(shown(CParams::FW_UPDATE_BUTTON_DISABLE), aRows[u32Status].u32Disabled);
        EXPECT_TRUE(toDisplays(CParams::FW_UPDATE_STATUS).empty());  // never shown itself
    }
}

TEST_F(CFirmwareUpdateTest, AReadyUpdateFollowsThePowerSupplyAndTheMeasurement)
{
    battery(0, 9);
    clearAll();
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::READY_TO_INSTALL);
    EXPECT_EQ(shown(CParams::FW_UPDATE_STATUS_UI), static_cast<uint32_t>(CFirmwareUpdateStatusUI::READY_TO_INSTALL_BATTERY_LOW));
    EXPECT_EQ(shown(CParams::FW_UPDATE_BUTTON_DISABLE), 1u);
    battery(1, 9);  // USB plugged in
    EXPECT_EQ(shown(CParams::FW_UPDATE_STATUS_UI), static_cast<uint32_t>(CFirmwareUpdateStatusUI::READY_TO_INSTALL));
    EXPECT_EQ(shown(CParams::FW_UPDATE_BUTTON_DISABLE), 0u);

    ParamData.setValue(CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB::MEAS_RUNNING);
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::READY_TO_INSTALL);
    EXPECT_EQ(CFirmwareUpdateStatusHandler::storedStatus(), S::READY_TO_INSTALL_RUNNING);
    ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
    dispatch(CParams::MEASUREMENT_IS_RUNNING, MFCORECTL, 0);
    EXPECT_EQ(CFirmwareUpdateStatusHandler::storedStatus(), S::READY_TO_INSTALL);

    // While the network manager is not yet available, every status shows as
    // starting (one that reports is there; without one, see the process test).
    dispatch(CParams::NM_AVAILABLE, NWMGR, 0);
    ParamData.setValue(CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB::NM_NOT_AVAILABLE);
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::NEW_AVAILABLE);
    EXPECT_EQ(shown(CParams::FW_UPDATE_STATUS_UI), static_cast<uint32_t>(CFirmwareUpdateStatusUI::IS_STARTING));
    EXPECT_EQ(shown(CParams::FW_UPDATE_BUTTON_STATUS), 1u);  // the button follows the real status
}

TEST_F(CFirmwareUpdateTest, InstallNowGoesThroughTheMeasurementProgramToTheRootService)
{
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::READY_TO_INSTALL);
    clearAll();
    dispatch(CParams::FW_UPDATE_BUTTON_PRESSED, LOCALUI, CFirmwareUpdateButtonStatus::INSTALL_NOW, LOCAL);
    EXPECT_EQ(CFirmwareUpdateStatusHandler::storedStatus(), S::INSTALLING);
    EXPECT_EQ(toMf(CParams::FW_UPDATE_BUTTON_PRESSED).size(), 1u);
    EXPECT_TRUE(toNwm(CParams::FW_UPDATE_BUTTON_PRESSED).empty());

    const std::size_t before = BlockingPopup.getCount();
    dispatch(CParams::FW_UPDATE_BUTTON_PRESSED, MFCORECTL, 0);
    EXPECT_EQ(BlockingPopup.getCount(), before + 1);
    const auto toRoot = this->toRoot(CParams::FW_UPDATE_BUTTON_PRESSED);
    ASSERT_EQ(toRoot.size(), 1u);
    EXPECT_EQ(toRoot[0].u32(), static_cast<uint32_t>(CFirmwareUpdateButtonStatus::INSTALL_NOW));
    // The installer's rejection closes the working message.
    dispatch(CParams::FW_UPDATE_STATUS, ROOTSVC, S::PACKAGE_CORRUPTED);
    EXPECT_EQ(BlockingPopup.getCount(), before);

    // In any other status a press is the network manager's.
    clearAll();
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::NEW_AVAILABLE);
    dispatch(CParams::FW_UPDATE_BUTTON_PRESSED, LOCALUI, CFirmwareUpdateButtonStatus::INSTALL_NOW, LOCAL);
    EXPECT_EQ(toNwm(CParams::FW_UPDATE_BUTTON_PRESSED).size(), 1u);
    EXPECT_TRUE(toMf(CParams::FW_UPDATE_BUTTON_PRESSED).empty());
}

TEST_F(CFirmwareUpdateTest, AForcedUpdateMeetsThePressesChecks)
{
    dispatch(CParams::FW_UPDATE_STATUS, NWMGR, S::READY_TO_INSTALL);
    battery(0, 5);
    clearAll();
    dispatch(CParams::FW_UPDATE_BUTTON_PRESSED, NWMGR, CFirmwareUpdateButtonStatus::INSTALL_NOW);
    EXPECT_TRUE(toMf(CParams::FW_UPDATE_BUTTON_PRESSED).empty());
    EXPECT_EQ(CFirmwareUpdateStatusHandler::storedStatus(), S::READY_TO_INSTALL_BATTERY_LOW);
    EXPECT_EQ(m_Log.count(WARNING, "forced by data base not started"), 1u);
    battery(2, 5);
    dispatch(CParams::FW_UPDATE_BUTTON_PRESSED, NWMGR, CFirmwareUpdateButtonStatus::INSTALL_NOW);
    EXPECT_EQ(toMf(CParams::FW_UPDATE_BUTTON_PRESSED).size(), 1u);
    EXPECT_EQ(CFirmwareUpdateStatusHandler::storedStatus(), S::INSTALLING);
}

TEST_F(CFirmwareUpdateTest, AReleaseVersionIsShownWithoutItsBuildNumber)
{
    zeltest::CTestRoot root;
    std::filesystem::create_directories(root / "/media/Configurations");
    struct SRow
    {
        const char* pszVersion;
        bool bDebug;
        const char* pszShown;
    };
    const SRow aRows[] = {
        {"1.23.99", false, "1.23"}, {"1.23.99", true, "1.23.99"}, {"1.23.45", false, "1.23.45"},
        {"12.3.99.7", false, "12.3"}, {"v1", false, "v1"},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(std::string(row.pszVersion) + (row.bDebug ? " with Debug.txt" : ""));
        std::filesystem::remove(root / "/media/Configurations/Debug.txt");
        if (row.bDebug)
            std::ofstream(root / "/media/Configurations/Debug.txt").put('x');
        FileSwitchManagerOs.reset();
        FileSwitchManagerOs.findAndSetFileSwitches(CFileSwitchManagerOs::CONFIGURATION_FOLDER);
        FileSwitchManagerOs.distributeFileSwitches();
        clearAll();
        dispatchText(CParams::FW_UPDATE_NEW_FW_VERSION, NWMGR, row.pszVersion);
        EXPECT_EQ(lastText(toDisplays(CParams::FW_UPDATE_NEW_FW_VERSION)), row.pszShown);
        request(CParams::FW_UPDATE_NEW_FW_VERSION, NWMGR);
        EXPECT_EQ(lastText(toNwm(CParams::FW_UPDATE_NEW_FW_VERSION)), row.pszVersion);
    }
    ParamData.setValue(CParams::FILE_SWITCH, 0u);
}

TEST_F(CFirmwareUpdateTest, PackagesOnACardTheUpdaterCannotReadAreOfferedOneByOne)
{
    zeltest::CTestRoot root;
    std::filesystem::create_directories(root / "/media/SdCard1");
    for (const char* pszName : {"ZEL_PKG-2.zip", "ZEL_PKG-1.zip", "notes.zip"})
        std::ofstream(root / (std::string("/media/SdCard1/") + pszName)).put('x');
    std::ofstream mounts(RuntimeEnv::pathForCreate("/proc/mounts"));
    mounts << "/dev/mmcblk0p1 /media/SdCard1 vfat rw 0 0\n";
    mounts.close();
    // A FAT card: the updater reads it, nothing to say.
    SDCardBadFormatForUpdatetHandler.checkForUpdatePackages();
    EXPECT_FALSE(PopupManager.isPopupOpen());

    std::ofstream(RuntimeEnv::path("/proc/mounts")) << "/dev/mmcblk0p1 /media/SdCard1 exfat rw 0 0\n";
    SDCardBadFormatForUpdatetHandler.checkForUpdatePackages();
    ASSERT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::SDCARD_BAD_FORMAT_FOR_UPDATE);
    request(CParams::SDCARD_BAD_FORMAT_FOR_UPDATE, LOCALUI, LOCAL);
    EXPECT_EQ(lastText(toDisplays(CParams::SDCARD_BAD_FORMAT_FOR_UPDATE)), "ZEL_PKG-1.zip");
    // The same package again: no second popup.
    SDCardBadFormatForUpdatetHandler.checkForUpdatePackages();
    EXPECT_EQ(PopupManager.getQueuedCount(), 0u);

    dispatch64(CParams::CONFIRM_POPUP, LOCALUI, static_cast<uint64_t>(PopupManager.getCurrentInstance()) << 32 | 3, LOCAL);
    EXPECT_FALSE(std::filesystem::exists(root / "/media/SdCard1/ZEL_PKG-1.zip"));
    clearAll();
    request(CParams::SDCARD_BAD_FORMAT_FOR_UPDATE, LOCALUI, LOCAL);
    EXPECT_EQ(lastText(toDisplays(CParams::SDCARD_BAD_FORMAT_FOR_UPDATE)), "ZEL_PKG-2.zip");
    EXPECT_TRUE(PopupManager.isPopupOpen());
}

class CUpdateResultTest : public CFirmwareUpdateTest
{
protected:
    void writeResult(std::size_t size, uint8_t u8Code, const char* pszKind = "NORMAL__")
    {
        std::vector<char> bytes(size, 0);
        if (size > 12)
            bytes[12] = static_cast<char>(u8Code);
        if (size >= 32)
            std::memcpy(bytes.data() + 24, pszKind, 8);
        std::ofstream(RuntimeEnv::pathForCreate(CUpdateSuccessNotifier::m_InfoFile), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(size));
    }
    void check()
    {
        UpdateSuccessNotifier.reset();
        request(CParams::INPUT_CONTROL_STATUS, MFCORECTL, 0);
    }
    zeltest::CTestRoot m_Root;
};

TEST_F(CUpdateResultTest, TheResultIsToldOnceAndTheFileHandled)
{
    struct SRow
    {
        const char* pszCase;
        std::size_t size;
        uint8_t u8Code;
        const char* pszKind;
        uint32_t u32AutoRun;
        int iPopup;  // -1 none
        bool bCorrupt;
    };
    const SRow aRows[] = {
        {"failed with 33", 512, 33, "NORMAL__", 0, CPopupWindow::FW_UPDATE_FAILED, false},
        {"failed with 5", 512, 5, "NORMAL__", 0, CPopupWindow::FW_UPDATE_FAILED, false},
        {"succeeded", 512, 0, "NORMAL__", 0, CPopupWindow::FW_UPDATE_SUCCESFUL, false},
        {"emergency", 512, 33, "EMCY_SD_", 0, -1, false},
        {"auto run", 512, 0, "NORMAL__", 1, -1, false},
        {"short", 100, 33, "NORMAL__", 0, -1, true},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pszCase);
        PopupManager.cleanAllPopups();
        std::filesystem::remove(m_Root / CUpdateSuccessNotifier::m_InfoFileCorrupt);
        ParamData.setValue(CParams::SLM_AUTO_RUN, row.u32AutoRun);
        writeResult(row.size, row.u8Code, row.pszKind);
        check();
        if (row.iPopup < 0)
        {
            EXPECT_FALSE(PopupManager.isPopupOpen());
        }
        else
        {
            EXPECT_EQ(PopupManager.getCurrentWindow(), static_cast<CPopupWindow::Enum>(row.iPopup));
        }
        EXPECT_FALSE(std::filesystem::exists(m_Root / CUpdateSuccessNotifier::m_InfoFile));
        EXPECT_EQ(std::filesystem::exists(m_Root / CUpdateSuccessNotifier::m_InfoFileCorrupt), row.bCorrupt);
        // A second request in the same run reads nothing again.
        writeResult(512, 33);
        request(CParams::INPUT_CONTROL_STATUS, MFCORECTL, 0);
        EXPECT_TRUE(std::filesystem::exists(m_Root / CUpdateSuccessNotifier::m_InfoFile));
    }
    ParamData.setValue(CParams::SLM_AUTO_RUN, 0u);
}

TEST_F(CUpdateResultTest, VersionTextsForEachAsker)
{
    std::ofstream(RuntimeEnv::pathForCreate("/etc/build")) << "1.23.99\nbuilt on a Tuesday\n";
    FwVersionHandler.load();
    request(CParams::FW_VERSION, LOCALUI, LOCAL);
    request(CParams::FW_VERSION, NWMGR);
    request(CParams::FW_VERSION, MFCORECTL, 3);
    EXPECT_EQ(lastText(toDisplays(CParams::FW_VERSION)), "1.23.99");
    EXPECT_EQ(lastText(toNwm(CParams::FW_VERSION)), "1.23.99");
    const auto toMf = this->toMf(CParams::FW_VERSION);
    EXPECT_EQ(lastText(toMf), "1.23");
    EXPECT_EQ(toMf.back().u32Client, 3u);

    std::ofstream(RuntimeEnv::path("/etc/build"), std::ios::trunc).flush();
    FwVersionHandler.load();
    request(CParams::FW_VERSION, MFCORECTL, 0);
    EXPECT_EQ(lastText(this->toMf(CParams::FW_VERSION)), "version file is empty");

    std::ofstream(RuntimeEnv::path("/etc/build"), std::ios::trunc) << std::string(200, 'x') << "\n";
    FwVersionHandler.load();
    clearAll();
    request(CParams::FW_VERSION, LOCALUI, LOCAL);
    EXPECT_EQ(lastText(toDisplays(CParams::FW_VERSION)), std::string(114, 'x'));
}
}  // namespace
}  // namespace firmware_update_test
