// The sensor-adjustment lock of type-approval mode: its file, its state bit,
// the adjusters' passwords from the protected settings and the calibration
// flow that honours it.

#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Identity/TaManager.h"
#include "keystore/ProtectedSettings.h"
#include "sensor/SensorAdjustmentLock.h"
#include "sensor/SensorCalibration.h"
#include "sensor/SensorHandlers.h"
#include "testing/PythonOracle.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace sensor_adjustment_lock_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Sends the messages that the system service, a display and the signal processing would send
// through the parameter dispatcher, and checks what the adjustment lock lets through. The path
// runs from the lock file and its state bit, through an adjuster's password that opens the lock
// and starts a calibration, to the result popup whose confirmation closes it again. The handlers,
// popup manager and stored parameters are globals shared by the tests, so the fixture puts them
// into a known state first. Outcomes are read from the state bit, the current popup, the stored
// sensitivity and the history entry queued for the sensor data thread.
constexpr uint32_t kLockBit = CGlobalStateSetB::CEM_ENABLED;

// Starts each test in type-approval mode, unlocked, with no adjuster and no sensor detected. The
// stored microphone has 0.05 V/Pa as both its current and its factory sensitivity, so a result of
// 0.0501 is only about 0.017 dB off.
class CAdjustmentLockTest : public CRunStatusTest
{
protected:
    CAdjustmentLockTest()
    {
        watchQueue(m_Vmd);
        TaManagerObj.setTaMode(true);
        // Has to come before the registration below: in type-approval mode registering reads the
        // lock file, so a file still present would start the test locked.
        CemRestrictionsHandler.resetLock();
        AdjustmentAuthorizationHandler.setAdjusterNumber(0);
        SensorCalibRunStatus = CSensorCalibRunStatus{};
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &CemRestrictionsHandler, &AdjustmentAuthorizationHandler, &SensorMenuOpenHandler,
                 &NewSensitivityHandler, &SimulateTaHandler})
            p->registerObjectToDispatcher();
        setStored(CParams::SENSOR_DETECTED, 0);
        const float f32Sens = 0.05f;
        // Stored values are 32-bit words, so a float travels as its bit pattern. A numeric
        // conversion of 0.05 would store 0.
        setStored(CParams::SENSOR_SENSITIVITY, std::bit_cast<uint32_t>(f32Sens));
        setStored(CParams::SENSOR_FACTORY_SENSITIVITY, std::bit_cast<uint32_t>(f32Sens));
        setStored(CParams::SENSOR_MODEL_NUMBER, 4101);
        // Drops what the set-up itself sent, so that a test sees only the messages it causes.
        m_Vmd.drain();
        m_Dsp.drain();
        m_Links.clear();
    }
    // Type-approval mode and the lock belong to global objects that outlive the fixture. They are
    // undone here so that later tests do not inherit them.
    ~CAdjustmentLockTest() override
    {
        TaManagerObj.setTaMode(false);
        CemRestrictionsHandler.resetLock();
    }

    // Adjuster n's password in the protected settings, hashed by Python.
    void allow(unsigned uAdjuster, const std::string& strPassword)
    {
        const std::filesystem::path file = m_Root / ProtectedSettings::FILE_PATHNAME;
        std::filesystem::create_directories(file.parent_path());
        // The hash is worked out apart from the program's own code: each byte is xored in, the
        // product is cut to 64 bits, and the result is written as 16 hex digits, low byte first.
        // The password goes into a Python bytes literal unchanged, so it must be plain ASCII
        // without quotes or backslashes.
        const std::string strHash = runPython(
            "h = 0xcbf29ce484222325\n"
            "for b in b'" + strPassword + "':\n"
            "    h = ((h ^ b) * 0x100000001b3) % 2**64\n"
            "print(h.to_bytes(8, 'little').hex(), end='')\n");
        // Appending lets several adjusters be allowed one after another. The temporary stream
        // closes at the end of this statement, so the line is in the file before its mode is
        // changed.
        std::ofstream(file, std::ios::app) << ProtectedSettings::adjusterPasswordName(uAdjuster) << " = " << strHash << "\n";
        ::chmod(file.c_str(), 0600);
    }
    static void password(const char* pszText)
    {
        // The payload has a fixed size of 116 bytes whatever the text, which leaves room for 115
        // characters and the terminator. It is zeroed first because the copy writes nothing behind
        // the terminator.
        hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::strcpy(static_cast<char*>(h.dataptr()), pszText);
        CStdMsg msg(CParams::SENSOR_ADJUSTMENT_PASSWORD, LOCALUI, h);
        msg.setClient(0x10000);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // Handles the message in the calling thread, so a test can check the effects on the next line
    // without waiting.
    static void dispatch(CStdMsg msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    static bool lockFileExists() { return std::filesystem::exists(RuntimeEnv::path(CCemRestrictionsHandler::LockFilePath)); }

    CQueueReader m_Vmd{(ICommQSSensorData(), "qorQueueSensorData")};
};
}  // namespace

TEST_F(CAdjustmentLockTest, TheLockFileLocksAtStartOnlyInTypeApproval)
{
    CemRestrictionsHandler.createLockFile();
    // The file alone carries the lock into the next step.
    CemRestrictionsHandler.resetAdjusterNumber();
    // As at start: the lock is read from the file when the handler registers.
    CCemRestrictionsHandler fresh;
    fresh.registerObjectToDispatcher();
    EXPECT_TRUE(fresh.isLockEnabled());
    EXPECT_TRUE(GlobalStateB.isSet(kLockBit));
    EXPECT_FALSE(sentValues(PAVOCORE, CParams::GLOBAL_STATE_SET_B).empty()) << "published before any request";

    // The lock file is still there, so the mode is the only thing that differs from the first
    // half.
    TaManagerObj.setTaMode(false);
    CCemRestrictionsHandler outside;
    outside.registerObjectToDispatcher();
    EXPECT_FALSE(outside.isLockEnabled());
    // The first handler had set this bit, so registering outside type approval has to clear it and
    // not merely leave it alone.
    EXPECT_FALSE(GlobalStateB.isSet(kLockBit));
}

TEST_F(CAdjustmentLockTest, TheSystemServiceEnablesTheLockOnlyInTypeApproval)
{
    TaManagerObj.setTaMode(false);
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 1u));
    EXPECT_FALSE(lockFileExists());
    EXPECT_FALSE(GlobalStateB.isSet(kLockBit));

    TaManagerObj.setTaMode(true);
    // The message that enables the lock carries 0 here, so a 0 must not be read as a request to
    // unlock.
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 0u));
    ASSERT_TRUE(lockFileExists());
    std::ifstream in(RuntimeEnv::path(CCemRestrictionsHandler::LockFilePath));
    std::string strText;
    std::getline(in, strText);
    EXPECT_EQ(strText, "CEM Restrictions are enabled");
    EXPECT_TRUE(GlobalStateB.isSet(kLockBit));
    EXPECT_EQ(m_Log.count(INFO, "CEM restrictions lock file created."), 1u);
}

TEST_F(CAdjustmentLockTest, AnAdjustersPasswordOpensTheLockForOneCalibration)
{
    // Number 3 is the first line of the file, so the check for 3 below also shows that the number
    // comes from the entry's name and not from its position.
    allow(3, "tuba");
    allow(4, "oboe");
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 0u));
    ASSERT_TRUE(GlobalStateB.isSet(kLockBit));
    CStdMsg menu(CParams::SENSOR_CALIB_MENU_OPEN, LOCALUI, 1u);
    menu.setClient(0x10000);
    dispatch(menu);
    m_Dsp.drain();

    // No start button is sent: the accepted password both opens the lock and starts the
    // measurement.
    password("tuba");
    EXPECT_FALSE(GlobalStateB.isSet(kLockBit)) << "open for this calibration";
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIBRATION_RUNNING) << "the calibration starts";
    EXPECT_EQ(AdjustmentAuthorizationHandler.getAdjusterNumber(), 3u);

    const float f32New = 0.0501f;
    // The upper 32 bits hold the status. They stay 0 here, which marks a good result.
    dispatch(CStdMsg(CParams::SENSOR_CALIB_NEW_SENSITIVITY, DSP,
                     static_cast<uint64_t>(std::bit_cast<uint32_t>(f32New))));
    ASSERT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIBRATION_FINISHED);
    PopupManager.confirmCurrentPopup(CPopupButton::APPLY, PopupManager.getCurrentInstance());
    EXPECT_EQ(std::bit_cast<float>(ParamData.getValue(CParams::SENSOR_SENSITIVITY)), f32New) << "stored";
    EXPECT_TRUE(GlobalStateB.isSet(kLockBit)) << "locked again";
    // The adjuster number is cleared by the confirmation, yet the history entry below still has to
    // carry 3, so the entry must take the number before it is reset.
    EXPECT_EQ(AdjustmentAuthorizationHandler.getAdjusterNumber(), 0u);
    // Zeroed, so that a missing history message shows up as operator 0 and fails the check.
    CSensorCalibHistoryData::SData entry{};
    for (const SSent& s : m_Vmd.takeAll())
        if (s.u32Id == CParams::SENSOR_CALIB_HISTORY_DATA)
            std::memcpy(&entry, s.au8Payload.data(), sizeof(entry));
    EXPECT_EQ(entry.Operator, 3u);
    EXPECT_EQ(entry.CalType, static_cast<uint32_t>(CSensorCalibType::ADJUSTMENT));
}

TEST_F(CAdjustmentLockTest, WhileLockedAnAcceptedResultIsOnlyAVerification)
{
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 0u));
    CStdMsg menu(CParams::SENSOR_CALIB_MENU_OPEN, LOCALUI, 1u);
    menu.setClient(0x10000);
    dispatch(menu);
    // Started without a password: the lock does not prevent the measurement, it only keeps the
    // result from being stored.
    SensorCalibRunStatus.handleStartButton();
    dispatch(CStdMsg(CParams::SENSOR_CALIB_NEW_SENSITIVITY, DSP,
                     static_cast<uint64_t>(std::bit_cast<uint32_t>(0.0501f))));
    PopupManager.confirmCurrentPopup(CPopupButton::APPLY, PopupManager.getCurrentInstance());
    EXPECT_EQ(std::bit_cast<float>(ParamData.getValue(CParams::SENSOR_SENSITIVITY)), 0.05f) << "not stored";
    CSensorCalibHistoryData::SData entry{};
    for (const SSent& s : m_Vmd.takeAll())
        if (s.u32Id == CParams::SENSOR_CALIB_HISTORY_DATA)
            std::memcpy(&entry, s.au8Payload.data(), sizeof(entry));
    EXPECT_EQ(entry.CalType, static_cast<uint32_t>(CSensorCalibType::VERIFICATION));
}

TEST_F(CAdjustmentLockTest, AWrongOrUnknownPasswordGivesPopup67)
{
    password("tuba");  // no passwords in the settings at all
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::WRONG_SENSOR_ADJ_PASSWORD);
    EXPECT_EQ(m_Log.count(WARNING, "no sensor adjuster passwords"), 1u);
    // Closes the first popup, so that the one checked next can only come from the second attempt.
    PopupManager.confirmCurrentPopup(CPopupButton::OK, PopupManager.getCurrentInstance());

    // Now the settings hold a password, but not the one entered, which is the other way to be
    // refused.
    allow(4, "oboe");
    password("tuba");
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::WRONG_SENSOR_ADJ_PASSWORD);
    EXPECT_EQ(AdjustmentAuthorizationHandler.getAdjusterNumber(), 0u);
    // The count is still 1 after both attempts: the warning is about missing settings, not about a
    // wrong password.
    EXPECT_EQ(m_Log.count(WARNING, "no sensor adjuster passwords"), 1u) << "once";
    // The text itself is never logged.
    EXPECT_EQ(m_Log.count("tuba"), 0u);
}

TEST_F(CAdjustmentLockTest, SwitchingTypeApprovalOffRemovesTheLock)
{
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 0u));
    ASSERT_TRUE(lockFileExists());
    // Type approval is switched off by this message and not through the manager, because the
    // handler is what removes the file and the bit along with the mode.
    dispatch(CStdMsg(CParams::SIMULATE_TA, SWTEST, 0u));
    EXPECT_FALSE(lockFileExists());
    EXPECT_FALSE(GlobalStateB.isSet(kLockBit));
    EXPECT_FALSE(TaManagerObj.isTaMode());
    EXPECT_EQ(sentValues(PAVOCORE, CParams::SIMULATE_TA), std::vector<uint32_t>{0});
}

// The password opens the lock for one result, whatever the user does with it.
TEST_F(CAdjustmentLockTest, ConfirmingAnyResultPopupLocksAgain)
{
    allow(3, "tuba");
    dispatch(CStdMsg(CParams::DISABLE_SENSOR_ADJUSTMENT, PAVOCORE, 0u));
    CStdMsg menu(CParams::SENSOR_CALIB_MENU_OPEN, LOCALUI, 1u);
    menu.setClient(0x10000);
    dispatch(menu);
    struct SCase
    {
        const char* pszWhat;
        float f32Measured;
        uint32_t u32Status;
        CPopupWindow::Enum eWindow;
        CPopupButton::Enum eButton;
    };
    // Each row ends in another way: declined by the user, failed by its status, or refused for its
    // deviation. The last one has status 0, but 0.1 against 0.05 V/Pa is 20·lg 2, about 6.02 dB.
    const SCase kaCases[] = {
        {"a good result declined", 0.0501f, 0, CPopupWindow::CALIBRATION_FINISHED, CPopupButton::CANCEL},
        {"an unstable input", -0.0f, 1, CPopupWindow::CALIB_ERR_INPUT_SIGNAL, CPopupButton::OK},
        {"6 dB off the factory sensitivity", 0.1f, 0, CPopupWindow::CALIB_ERR_DELTA_TO_BIG, CPopupButton::OK},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Needed in every round, because the confirmation at the end of the previous one has
        // locked again.
        password("tuba");
        ASSERT_FALSE(GlobalStateB.isSet(kLockBit));
        ASSERT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIBRATION_RUNNING);
        // The sensitivity's bits go into the low word and the status into the high word. For the
        // unstable input, -0.0f is 0x80000000 and status 1 adds 0x100000000, which gives
        // 0x180000000.
        const uint64_t u64Result =
            static_cast<uint64_t>(std::bit_cast<uint32_t>(c.f32Measured)) | (static_cast<uint64_t>(c.u32Status) << 32);
        dispatch(CStdMsg(CParams::SENSOR_CALIB_NEW_SENSITIVITY, DSP, u64Result));
        ASSERT_EQ(PopupManager.getCurrentWindow(), c.eWindow);
        EXPECT_FALSE(GlobalStateB.isSet(kLockBit)) << "open while the result is shown";
        PopupManager.confirmCurrentPopup(c.eButton, PopupManager.getCurrentInstance());
        EXPECT_TRUE(GlobalStateB.isSet(kLockBit)) << "locked again";
        EXPECT_EQ(std::bit_cast<float>(ParamData.getValue(CParams::SENSOR_SENSITIVITY)), 0.05f) << "nothing stored";
    }
}
}  // namespace sensor_adjustment_lock_test
