// The core's microphone state and calibration flow, driven through the
// handlers as the sensor data thread, the displays and the signal processing
// drive them.

#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "LogCapture.h"
#include "sensor/SensorCalibration.h"
#include "sensor/SensorHandlers.h"
#include "sensor/SensorModel.h"
#include "sensor/VmdData.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace sensor_core_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Feeds sensor records, display entries and signal-processing events to the core's handlers and
// checks the stored parameters, state bits, popups and outgoing messages that follow. The two
// builders make the payload of a present and an absent sensor, and the fixture sends it through
// the dispatcher as the sensor data thread would. Most tests begin with such a record, because the
// sensor present decides what a display may change. Handlers, parameters and run states are
// globals, so the fixture resets them and then empties the queues. A derived fixture adds the
// calibration sequence of opening the menu, starting and delivering a result.
CSensorData::SData record(uint32_t u32Serial, uint32_t u32Model, char cStatus, float f32Factory, float f32User,
                          uint32_t u32PhantomWord = 0)
{
    CSensorData::SData d{};
    d.FactoryCalTime = 1709596800000LL;
    d.UserCalTime = 1709647628000LL;
    d.FactorySensitivity = f32Factory;
    d.UserSensitivity = f32User;
    d.ManufacturerId = 95;
    d.ModelNumber = u32Model;
    d.SerialNumber = u32Serial;
    // The letter decides which sensitivity becomes the current one: 'K' takes the user's, 'G' and
    // 'S' take the factory's. A user value of 0 therefore does no harm in records marked 'G'.
    d.SensitivitySource = static_cast<uint32_t>(cStatus);
    d.FactorySource = 'G';
    // The sense is inverted: 0, the default here, turns phantom power on and 1 turns it off.
    d.PhantomPower = u32PhantomWord;
    d.SensorDetected = 1;
    d.CicReference = {INT64_MAX, -0.0f, -0.0f};
    return d;
}
// The absence of a sensor is reported with the same message as its presence. Zero initialisation
// leaves SensorDetected at 0, and that is what the handler goes by.
CSensorData::SData noSensor()
{
    CSensorData::SData d{};
    d.CicReference = {INT64_MAX, -0.0f, -0.0f};
    return d;
}

// Each test starts with no sensor, default corrections and an idle calibration, and with empty
// queues towards the sensor data thread and the signal processing.
class CSensorCoreTest : public CRunStatusTest
{
protected:
    CSensorCoreTest()
    {
        watchQueue(m_Vmd);
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &VmdDataHandlerrObj, &CurrentSensitivityHandler, &FactorySensitivityHandler, &UserSensitivityHandler,
                 &AccessoryCorrectionHandler, &SoundFieldCorrectionHandler, &SensorModelSelectHandler,
                 &SensorMenuOpenHandler, &SensorCalibStartHandler, &NewSensitivityHandler, &PhantomPowerHandler,
                 &SerialNumberHandler})
            p->registerObjectToDispatcher();
        CSensorReset::resetSensorParamters();
        // Stored parameters outlive a test. A correction or a detected flag left over from an
        // earlier one would change how the next record is taken.
        for (CParams::Enum eId : {CParams::SENSOR_DETECTED, CParams::SENSOR_WASTE_VISIBLE,
                                  CParams::SENSOR_ACCESSORY_CORRECTION, CParams::SENSOR_SOUND_FIELD_CORRECTIONS,
                                  CParams::PHANTOM_POWER, CParams::SENSOR_MODEL_SELECT, CParams::SENSOR_CALIBRATOR_LEVEL})
            ParamData.setValueToDefault(eId);
        ParamData.clearDataBaseChanged();
        SensorCalibRunStatus = CSensorCalibRunStatus{};
        // Emptying comes last, since the registrations and resets above may have sent messages of
        // their own.
        m_Vmd.drain();
        m_Dsp.drain();
        m_Links.clear();
    }

    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // Copies the record byte by byte into a heap payload, which dispatch() releases after the
    // handling.
    static void sendRecord(const CSensorData::SData& d, EThreadXID eFrom = SENSORDATA)
    {
        hheapobj_t h = hheapobj_t::alloc(sizeof(d));
        std::memcpy(h.dataptr(), &d, sizeof(d));
        CStdMsg msg(CParams::SENSOR_DATA, eFrom, h);
        dispatch(msg);
    }
    // The two overloads differ only in the width of the value, so callers must pass an unsigned
    // 32-bit or 64-bit type. A plain int literal would be ambiguous, hence the 0u and 1u in the
    // tests.
    static void fromDisplay(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, 0x10000);
        dispatch(msg);
    }
    static void fromDisplay(CParams::Enum eId, uint64_t u64Value)
    {
        CStdMsg msg(eId, LOCALUI, u64Value);
        msg.setClient(0x10000);
        dispatch(msg);
    }
    // Reads the stored word back as a float by its bits. Values that were only passed on can
    // therefore be compared exactly.
    static float storedFloat(CParams::Enum eId) { return std::bit_cast<float>(ParamData.getValue(eId)); }
    static uint32_t stored(CParams::Enum eId) { return ParamData.getValue(eId); }

    // The messages of the id that reached the sensor data thread.
    std::vector<SSent> toVmd(CParams::Enum eId)
    {
        std::vector<SSent> out;
        // takeAll() empties the queue, so messages with other ids are lost here. Ask once for each
        // step, since a second call returns only what arrived in between.
        for (SSent& s : m_Vmd.takeAll())
            if (s.u32Id == eId)
                out.push_back(std::move(s));
        return out;
    }
    // Empties its queue in the same way as toVmd(), and keeps only the low word of each message.
    std::vector<uint32_t> dspValues(CParams::Enum eId)
    {
        std::vector<uint32_t> out;
        for (const SSent& s : m_Dsp.takeAll())
            if (s.u32Id == eId)
                out.push_back(s.low());
        return out;
    }

    CQueueReader m_Vmd{(ICommQSSensorData(), "qorQueueSensorData")};
};
}  // namespace

TEST_F(CSensorCoreTest, TakingTheSensorRecordOver)
{
    struct SCase
    {
        const char* pszWhat;
        char cStatus;
        float f32Current, f32UserSource, f32Initial;
        uint32_t u32CalibStat, u32UserSource;
    };
    // Both sensitivities are the same in every round, 0.05 from the factory and 0.0495 from the
    // user, and only the letter changes. For 'K' the deviation from the factory value is
    // 20·lg(0.99), about -0.087 dB.
    const SCase kaCases[] = {
        {"user calibration (K)", 'K', 0.0495f, 0, 20.0f * std::log10(0.0495f / 0.05f), 3, CSensitivitySource::CALIBRATED},
        {"factory calibration (G)", 'G', 0.05f, 0, -0.0f, 1, CSensitivitySource::NOT_CALIBRATED},
        {"calibration centre (S)", 'S', 0.05f, 0, -0.0f, 2, CSensitivitySource::NOT_CALIBRATED},
    };
    // Incremented before use, so the rounds have the serials 101, 102 and 103. Each is a new
    // sensor, and the last number appears in the log check at the end.
    uint32_t u32Serial = 100;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        sendRecord(record(++u32Serial, 4101, c.cStatus, 0.05f, 0.0495f));
        EXPECT_EQ(stored(CParams::SENSOR_DETECTED), 1u);
        EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), u32Serial);
        EXPECT_EQ(storedFloat(CParams::SENSOR_SENSITIVITY), c.f32Current);
        EXPECT_EQ(stored(CParams::SENSOR_SENSITIVITY_SOURCE), static_cast<uint32_t>(CSensitivitySource::SOURCE_3));
        EXPECT_EQ(stored(CParams::SENSOR_CALIB_STAT), c.u32CalibStat);
        EXPECT_EQ(stored(CParams::SENSOR_USER_SENSITIVITY_SOURCE), c.u32UserSource);
        EXPECT_EQ(storedFloat(CParams::SENSOR_FACTORY_SENSITIVITY), 0.05f);
        // Without a user calibration the deviation is -0.0. It compares equal to +0.0, so only the
        // bit pattern 0x80000000 tells them apart, and a check with a tolerance would accept
        // either.
        if (std::signbit(c.f32Initial) && c.f32Initial == 0.0f)
            EXPECT_EQ(std::bit_cast<uint32_t>(InitialCalibDelta.getPersistentValue()), 0x80000000u);
        else
            EXPECT_NEAR(InitialCalibDelta.getPersistentValue(), c.f32Initial, 1e-5f);
        EXPECT_EQ(stored(CParams::SENSOR_MODEL_SELECT), 1u);
        EXPECT_EQ(stored(CParams::SENSOR_WASTE_VISIBLE), 0u);
        EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::OTHER_SENSOR_IN_USE));
        EXPECT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::HALF_INCH_MIC));
    }
    // The detected flag also goes to the system service.
    EXPECT_FALSE(sentValues(PAVOCORE, CParams::SENSOR_DETECTED).empty());
    EXPECT_EQ(m_Log.count(INFO, "VMD sensor detected: K4101, Serial 103"), 1u);
}

TEST_F(CSensorCoreTest, AnotherSensorStopsTheMeasurementSilentlyFirst)
{
    // Taken while nothing is measuring, so serial 7 is stored at once and is the sensor the
    // running measurement uses.
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));
    startMeasurement();
    takeDspEvents();
    // The same sensor again, sensitivity unchanged: taken, the measurement runs on.
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));
    EXPECT_TRUE(RunStatusManager.isMeasurementRunning());
    EXPECT_FALSE(SilentStop.isActive());

    // Another serial number: the measurement stops first, silently.
    m_Log.clear();
    // The serial and the sensitivity both differ, and the record is held back until the
    // measurement has stopped. Taking it at once would change the sensitivity within a running
    // measurement.
    sendRecord(record(8, 4101, 'G', 0.051f, 0.0f));
    EXPECT_TRUE(SilentStop.isActive());
    EXPECT_EQ(SilentStop.getCicMode(), CSilentStop::CIC_NO_AUTO_MEAS);
    EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), 7u) << "not taken before the stop";
    EXPECT_EQ(m_Log.count(INFO, "triggered measurement stop due to sensor change"), 1u);
    // The stop is complete only when the signal processing reports it. This event ends the silent
    // stop and lets the waiting record in.
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_FALSE(SilentStop.isActive());
    EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), 8u);
    EXPECT_EQ(storedFloat(CParams::SENSOR_SENSITIVITY), 0.051f);
}

TEST_F(CSensorCoreTest, NoSensorLeavesTheWasteIconForStoredData)
{
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));
    // Forgets the messages of the arrival, so that the checks below see only those of the removal.
    m_Links.clear();
    sendRecord(noSensor());
    EXPECT_EQ(stored(CParams::SENSOR_DETECTED), 0u);
    EXPECT_EQ(stored(CParams::SENSOR_WASTE_VISIBLE), 1u);
    EXPECT_EQ(sentValues(LOCALUI, CParams::SENSOR_WASTE_VISIBLE), std::vector<uint32_t>{1});
    EXPECT_EQ(m_Log.count(INFO, "VMD sensor is NOT detected"), 1u);
    EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), 7u) << "the data stay until cleared";
}

TEST_F(CSensorCoreTest, AnUnknownModelIsRowZero)
{
    // Compares addresses: the lookup returns a reference into the table itself, and an unlisted
    // number gives row 0. Callers therefore always get a valid row.
    EXPECT_EQ(&CQorModelData::getModel(12345), &CQorModelData::m_ModelTable[0]);
    EXPECT_EQ(CQorModelData::getModel(7425).u32ModelNumber, 7425u);
    EXPECT_EQ(CQorModelData::getModel(CQorModelData::ADAPTER_MODEL).u32CorrectionSet, 0u);
    sendRecord(record(7, 12345, 'G', 0.05f, 0.0f));
    // The permitted deviation depends on the model: 3.0 dB for an unknown one, against 1.5 dB for
    // model 4101 further down.
    EXPECT_EQ(CSensorCalibResult::getMaxCalibDiff(), 3.0f);
    EXPECT_EQ(CCorrectionSet::get(), CSensorCorrectionSet::UNKNOWN);
    EXPECT_FALSE(GlobalStateA.isSet(CGlobalStateSetA::HALF_INCH_MIC | CGlobalStateSetA::QUARTER_INCH_MIC));
    sendRecord(record(8, 4101, 'G', 0.05f, 0.0f));
    EXPECT_EQ(CSensorCalibResult::getMaxCalibDiff(), 1.5f);
}

TEST_F(CSensorCoreTest, CorrectionsFollowTheMicrophoneSize)
{
    using A = CSensorAccessoryCorrections;
    using F = CSensorSoundFieldCorrections;
    // A row describes the corrections stored before the microphone comes, an optional choice made
    // at a display afterwards, and the pair expected in the end. u32Set and bSetAccessory count
    // only if bFromDisplay is true.
    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Model;              // the microphone that comes
        uint32_t u32AccessoryBefore, u32SoundFieldBefore;
        bool bFromDisplay;              // else the sensor change sets them
        uint32_t u32Set;                // the display's accessory (bSetAccessory) or sound field
        bool bSetAccessory;
        uint32_t u32Accessory, u32SoundField;
    };
    // The RV24+2ndRS9 row keeps the half-inch diffuse field, so that setting survives the arrival
    // of a half-inch microphone. The OFF in the RV24 row and in the last row therefore comes from
    // the choice at the display: RV24 switches the sound field off, and a quarter-inch field on a
    // half-inch microphone ends as OFF instead of keeping the old one.
    const SCase kaCases[] = {
        {"quarter-inch arrives with RV12", 4201, A::RV12_WEATHER_PROTECTION_H, F::K3XXX_DIFFUSE_FIELD_HALF, false, 0,
         false, A::OFF, F::OFF},
        {"quarter-inch arrives with RV12, free field", 4201, A::RV12_WEATHER_PROTECTION_H, F::OFF, false, 0, false,
         A::OFF, F::OFF},
        {"half-inch: RV24 Community", 4101, A::OFF, F::K3XXX_DIFFUSE_FIELD_HALF, true, A::RV24_WEATHER_PROTECTION_H,
         true, A::RV24_WEATHER_PROTECTION_H, F::OFF},
        {"half-inch: RV24+2ndRS9 Community", 4101, A::OFF, F::K3XXX_DIFFUSE_FIELD_HALF, true,
         A::RV24_RS9_WEATHER_PROTECTION_H, true, A::RV24_RS9_WEATHER_PROTECTION_H, F::K3XXX_DIFFUSE_FIELD_HALF},
        {"half-inch: RV36 Community", 4101, A::OFF, F::OFF, true, A::RV36_WEATHER_PROTECTION_H, true, A::OFF, F::OFF},
        {"half-inch: Diffuse Field 1/4 Inch from a display", 4101, A::OFF, F::K3XXX_DIFFUSE_FIELD_HALF, true,
         F::K7XXX_DIFFUSE_FIELD_QUARTER, false, A::OFF, F::OFF},
    };
    uint32_t u32Serial = 10;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A microphone of the other set first, so that this one changes the set.
        sendRecord(record(++u32Serial, 12345, 'G', 0.05f, 0.0f));
        // Set between the two records: the microphone of the other set has already been handled,
        // so these values are what the tested microphone finds.
        setStored(CParams::SENSOR_ACCESSORY_CORRECTION, c.u32AccessoryBefore);
        setStored(CParams::SENSOR_SOUND_FIELD_CORRECTIONS, c.u32SoundFieldBefore);
        // The serial is new again, so the record counts as another sensor and its set replaces the
        // unknown one.
        sendRecord(record(++u32Serial, c.u32Model, 'G', 0.05f, 0.0f));
        if (c.bFromDisplay)
            fromDisplay(c.bSetAccessory ? CParams::SENSOR_ACCESSORY_CORRECTION : CParams::SENSOR_SOUND_FIELD_CORRECTIONS,
                        c.u32Set);
        EXPECT_EQ(stored(CParams::SENSOR_ACCESSORY_CORRECTION), c.u32Accessory);
        EXPECT_EQ(stored(CParams::SENSOR_SOUND_FIELD_CORRECTIONS), c.u32SoundField);
    }
    // The signal processing follows what is stored.
    EXPECT_FALSE(dspValues(CParams::SENSOR_SOUND_FIELD_CORRECTIONS).empty());
}

TEST_F(CSensorCoreTest, AConfigurationCorrectionThatDoesNotFitIsRefused)
{
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));  // half-inch
    ASSERT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::HALF_INCH_MIC));
    // Not inside a configuration load the base refuses with its own code;
    // the size check comes first.
    CStdMsg msg(CParams::SENSOR_SOUND_FIELD_CORRECTIONS, KOLTCONFIG,
                static_cast<uint32_t>(CSensorSoundFieldCorrections::K7XXX_DIFFUSE_FIELD_QUARTER));
    dispatch(msg);
    // A configuration source gets an answer, unlike a display, whose unfitting choice just ends as
    // OFF. The low word of the answer names the parameter and the high word holds the code.
    const std::vector<SSent> answers = m_Links.to(KOLTCONFIG);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().low(), static_cast<uint32_t>(CParams::SENSOR_SOUND_FIELD_CORRECTIONS));
    EXPECT_EQ(answers.back().high(), 31u);
}

TEST_F(CSensorCoreTest, ManualSensitivityOnlyWithoutASensorOrWithTheAdapter)
{
    // Packs a value and its unit into the 64-bit form that a display sends. The entry 60 with
    // prefix index 3 means 60 mV and has to be stored as 0.06 V/Pa.
    auto measVal = [](float f32Millivolts) {
        CMeasVal::SData v{f32Millivolts, {0, 0, 1, 3}};  // mV: prefix index 3
        uint64_t u64 = 0;
        std::memcpy(&u64, &v, sizeof(v));
        return u64;
    };
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));
    m_Links.clear();
    (void)m_Dsp.takeAll();
    // A sensor with a sensitivity of its own is present, so the entry must change neither the
    // stored value nor the one used for measuring.
    fromDisplay(CParams::SENSOR_UI_SENSITIVITY, measVal(60.0f));
    EXPECT_EQ(storedFloat(CParams::SENSOR_SENSITIVITY), 0.05f) << "refused";
    EXPECT_TRUE(dspValues(CParams::SENSOR_SENSITIVITY).empty()) << "the measurement keeps the sensor's";
    std::vector<SSent> shown;
    for (const SSent& s : m_Links.to(LOCALUI))
        if (s.u32Id == CParams::SENSOR_UI_SENSITIVITY)
            shown.push_back(s);
    // The refused entry is answered with exactly one message, which puts the display back to the
    // value in force.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(std::bit_cast<float>(shown[0].low()), 50.0f, 1e-3f);  // the stored 50 mV/Pa back

    // The adapter's sensitivity is the user's: taken, for both.
    sendRecord(record(8, CQorModelData::ADAPTER_MODEL, 'G', 0.05f, 0.0f));
    // The record of the adapter may have sent messages too, so the queues are emptied before the
    // entry whose effects are counted below.
    m_Vmd.drain();
    (void)m_Dsp.takeAll();
    fromDisplay(CParams::SENSOR_UI_SENSITIVITY, measVal(60.0f));
    EXPECT_NEAR(storedFloat(CParams::SENSOR_SENSITIVITY), 0.06f, 1e-7f);
    // The entry is measured with at once: levels and range limits follow it.
    const std::vector<uint32_t> toSignalProcessing = dspValues(CParams::SENSOR_SENSITIVITY);
    ASSERT_EQ(toSignalProcessing.size(), 1u);
    EXPECT_NEAR(std::bit_cast<float>(toSignalProcessing[0]), 0.06f, 1e-7f);
    EXPECT_NEAR(storedFloat(CParams::SENSOR_USER_SENSITIVITY), 0.06f, 1e-7f);
    EXPECT_EQ(stored(CParams::SENSOR_SENSITIVITY_SOURCE), static_cast<uint32_t>(CSensitivitySource::MANUALLY_SET));
    // The manual value also goes to the sensor data thread, as a user calibration and exactly
    // once.
    const std::vector<SSent> cal = toVmd(CParams::SENSOR_USR_CALIB_DATA);
    ASSERT_EQ(cal.size(), 1u);
    CSensorUsrCalibData::SData d{};
    std::memcpy(&d, cal.back().au8Payload.data(), sizeof(d));
    EXPECT_NEAR(d.Sensitivity, 0.06f, 1e-7f);
}

TEST_F(CSensorCoreTest, ClearingTheSensorDataNeedsNoSensorAndAConfirmation)
{
    sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));
    // With the sensor there: only selected again.
    fromDisplay(CParams::SENSOR_MODEL_SELECT, 0u);
    EXPECT_EQ(PopupManager.getQueuedCount(), 0u);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), 7u);

    // Removing the sensor makes its remaining data clearable. The icon checked next is the sign of
    // that state.
    sendRecord(noSensor());
    ASSERT_EQ(stored(CParams::SENSOR_WASTE_VISIBLE), 1u);
    // The same entry that had no effect before now opens a question, and the data are cleared only
    // after OK.
    fromDisplay(CParams::SENSOR_MODEL_SELECT, 0u);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIB_CLEAR_ALL_SENSOR_DATA);
    PopupManager.confirmCurrentPopup(CPopupButton::OK, PopupManager.getCurrentInstance());
    // A cleared serial number is 0x7FFFFFFF and not 0, whereas the model number does return to 0.
    EXPECT_EQ(stored(CParams::SENSOR_SERIAL_NUMBER), 0x7FFFFFFFu);
    EXPECT_EQ(stored(CParams::SENSOR_MODEL_NUMBER), 0u);
    EXPECT_EQ(stored(CParams::SENSOR_WASTE_VISIBLE), 0u);
    EXPECT_EQ(stored(CParams::SENSOR_MODEL_SELECT), 0u);
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::OTHER_SENSOR_IN_USE));
}

TEST_F(CSensorCoreTest, PhantomPowerFollowsTheSensorAndADisplayOnlyWithoutOne)
{
    struct SCase
    {
        uint32_t u32Word;
        uint32_t u32Enable;
    };
    for (const SCase& c : {SCase{0, 1}, SCase{1, 0}})
    {
        SCOPED_TRACE(c.u32Word);
        // Adding the word to the serial gives 7 and then 8, so the second round is a different
        // sensor and not a repeat of the first.
        sendRecord(record(7 + c.u32Word, 4101, 'G', 0.05f, 0.0f, c.u32Word));
        const std::vector<SSent> enable = toVmd(CParams::PHANTOM_POWER_ENABLE);
        ASSERT_EQ(enable.size(), 1u);
        EXPECT_EQ(enable[0].low(), c.u32Enable);
        EXPECT_EQ(stored(CParams::PHANTOM_POWER), c.u32Enable);
    }
    // A display cannot switch it while the sensor decides.
    m_Links.clear();
    // Phantom power is off at this point because the last record carried the word 1. The display
    // asks for on and gets the stored 0 back, so that it shows the real state again.
    fromDisplay(CParams::PHANTOM_POWER, 1u);
    EXPECT_EQ(stored(CParams::PHANTOM_POWER), 0u);
    EXPECT_TRUE(toVmd(CParams::PHANTOM_POWER_ENABLE).empty());
    EXPECT_EQ(sentValues(LOCALUI, CParams::PHANTOM_POWER), std::vector<uint32_t>{0});
    // Without a sensor it can.
    sendRecord(noSensor());
    fromDisplay(CParams::PHANTOM_POWER, 1u);
    EXPECT_EQ(stored(CParams::PHANTOM_POWER), 1u);
    // The queue was last emptied before the sensor was removed. Exactly one message therefore also
    // shows that the removal itself sends no switching command.
    const std::vector<SSent> enable = toVmd(CParams::PHANTOM_POWER_ENABLE);
    ASSERT_EQ(enable.size(), 1u);
    EXPECT_EQ(enable[0].low(), 1u);
}

namespace
{
// Starts with a detected half-inch microphone of 0.05 V/Pa, whose results may lie up to 1.5 dB
// from the factory value. Current and factory sensitivity are equal, so a first result has the
// same deviation from both.
class CCalibrationFlowTest : public CSensorCoreTest
{
protected:
    CCalibrationFlowTest()
    {
        sendRecord(record(7, 4101, 'G', 0.05f, 0.0f));  // class 1
        m_Vmd.drain();
        m_Dsp.drain();
    }
    // The order matters: the menu has to be open before the start button leads to a measurement.
    // The signal processing is told of the two steps by the events 1 and 2.
    void openAndStart()
    {
        fromDisplay(CParams::SENSOR_CALIB_MENU_OPEN, 1u);
        fromDisplay(CParams::SENSOR_CALIB_START_BUTTON, 1u);
    }
    // Delivers what the signal processing sends at the end of a measurement: the bits of the
    // sensitivity in the low word and the status in the high word, where 0 means a valid result.
    static void result(float f32Sensitivity, uint32_t u32Status)
    {
        CStdMsg msg(CParams::SENSOR_CALIB_NEW_SENSITIVITY, DSP,
                    static_cast<uint64_t>(std::bit_cast<uint32_t>(f32Sensitivity)) | (uint64_t{u32Status} << 32));
        dispatch(msg);
    }
    // The largest float that is still the deviation in dB from 0.05.
    static float offBy(float f32Db)
    {
        // Rounding to float can land just above the wanted deviation. For 1.5 dB the start value
        // is about 0.059425, and the loop then steps down one float at a time until the deviation,
        // calculated in float, no longer exceeds 1.5.
        float f = static_cast<float>(0.05 * std::pow(10.0, f32Db / 20.0));
        while (20.0f * std::log10(f / 0.05f) > f32Db)
            f = std::nextafter(f, 0.0f);
        return f;
    }
};
}  // namespace

TEST_F(CCalibrationFlowTest, AcceptedCalibrationIsStoredWrittenAndLogged)
{
    openAndStart();
    EXPECT_EQ(dspValues(CParams::SENSOR_CALIB_ON_CORE_STAT_EVENT), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIBRATION_RUNNING);

    // Lies exactly on the limit, which still passes. The next test takes 1.51 dB and is refused.
    const float f32New = offBy(1.5f);
    result(f32New, 0);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIBRATION_FINISHED) << "1.5 dB passes";
    // The measurement is over as soon as the result arrives. The state is back at the open menu
    // while the popup still waits for the user, and nothing has been stored yet.
    EXPECT_EQ(SensorCalibRunStatus.getState(), CSensorCalibRunStatus::MENU_OPEN);
    // Created only now, so that it counts just what the confirmation logs.
    zeltest::CLogCapture log;
    PopupManager.confirmCurrentPopup(CPopupButton::APPLY, PopupManager.getCurrentInstance());
    // 0.05 V/Pa raised by 1.5 dB: 59.4 mV/Pa.
    EXPECT_EQ(log.count(INFO, "calibration applied: sensitivity 59.4"), 1u) << "the log reads mV/Pa";

    EXPECT_EQ(storedFloat(CParams::SENSOR_SENSITIVITY), f32New);
    EXPECT_EQ(storedFloat(CParams::SENSOR_USER_SENSITIVITY), f32New);
    EXPECT_EQ(stored(CParams::SENSOR_CALIB_STAT), 3u);
    EXPECT_EQ(stored(CParams::SENSOR_SENSITIVITY_SOURCE), static_cast<uint32_t>(CSensitivitySource::CALIBRATED));
    EXPECT_NEAR(LastCalibDelta.getPersistentValue(), 1.5f, 1e-4f);
    // The adjustment is measured with at once: levels and range limits follow it.
    EXPECT_EQ(dspValues(CParams::SENSOR_SENSITIVITY), (std::vector<uint32_t>{std::bit_cast<uint32_t>(f32New)}));

    const std::vector<SSent> sent = m_Vmd.takeAll();
    // Applying sends two messages in a fixed order: the calibration data for the sensor first,
    // then the history entry. The indices below depend on it.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::SENSOR_USR_CALIB_DATA));
    CSensorUsrCalibData::SData cal{};
    // Only the first 16 bytes are copied, so the size is checked first to avoid reading behind the
    // payload. The rest of the structure stays zero.
    ASSERT_GE(sent[0].au8Payload.size(), 16u);
    std::memcpy(&cal, sent[0].au8Payload.data(), 16);
    EXPECT_EQ(cal.Sensitivity, f32New);
    EXPECT_EQ(cal.SourceId, 'K');
    EXPECT_EQ(sent[1].u32Id, static_cast<uint32_t>(CParams::SENSOR_CALIB_HISTORY_DATA));
    CSensorCalibHistoryData::SData entry{};
    std::memcpy(&entry, sent[1].au8Payload.data(), sizeof(entry));
    EXPECT_EQ(entry.CalType, static_cast<uint32_t>(CSensorCalibType::ADJUSTMENT));
    EXPECT_EQ(entry.SerialNumber, 7u);
    EXPECT_EQ(entry.ModelNumber, 4101u);
    EXPECT_EQ(entry.Sensitivity, f32New);
    EXPECT_EQ(entry.VmdPresent, 1u);
    EXPECT_NEAR(entry.Deviation, 1.5f, 1e-4f);
}

TEST_F(CCalibrationFlowTest, ResultPopupsByDeviationAndStatus)
{
    struct SCase
    {
        const char* pszWhat;
        float f32Sensitivity;
        uint32_t u32Status;
        CPopupWindow::Enum ePopup;
    };
    // The first row fails by its deviation despite status 0. In the others the status alone picks
    // the popup, and the sensitivity is the -0.0 that comes with a failed measurement.
    const SCase kaCases[] = {
        {"1.51 dB off the factory value", static_cast<float>(0.05 * std::pow(10.0, 1.51 / 20.0)), 0,
         CPopupWindow::CALIB_ERR_DELTA_TO_BIG},
        {"unstable", -0.0f, 1, CPopupWindow::CALIB_ERR_INPUT_SIGNAL},
        {"implausible", -0.0f, 2, CPopupWindow::CALIB_ERR_SENS_RANGE},
        {"overloaded", -0.0f, 3, CPopupWindow::CALIB_ERR_INPUT_OVERLOAD},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        openAndStart();
        result(c.f32Sensitivity, c.u32Status);
        ASSERT_TRUE(PopupManager.isPopupCurrent());
        EXPECT_EQ(PopupManager.getCurrentWindow(), c.ePopup);
        PopupManager.confirmCurrentPopup(CPopupButton::OK, PopupManager.getCurrentInstance());
        EXPECT_EQ(storedFloat(CParams::SENSOR_SENSITIVITY), 0.05f);
        // A failed result leaves no trace: the sensitivity stays, and no history entry is sent,
        // unlike a verification.
        EXPECT_TRUE(toVmd(CParams::SENSOR_CALIB_HISTORY_DATA).empty()) << "no history entry";
        // Closes the menu so that the next round opens it afresh, and the drain drops the events
        // of this round.
        fromDisplay(CParams::SENSOR_CALIB_MENU_OPEN, 0u);
        m_Dsp.drain();
    }
}

TEST_F(CCalibrationFlowTest, NoCalibrationDuringAMeasurementAndNoEventWhenTheMenuClosesWhileMeasuring)
{
    startMeasurement();
    m_Dsp.drain();
    openAndStart();
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::CALIB_NOT_STARTED_WHILE_RUNNING);
    // Opening the menu is still reported during a measurement, but the start is refused with a
    // popup, so event 2 does not follow.
    EXPECT_EQ(dspValues(CParams::SENSOR_CALIB_ON_CORE_STAT_EVENT), std::vector<uint32_t>{1}) << "the menu only";
    PopupManager.confirmCurrentPopup(CPopupButton::OK, PopupManager.getCurrentInstance());
    // Ends the measurement but leaves the calibration menu open, which is why the start button
    // alone is enough below.
    resetRunStatus();
    m_Dsp.drain();

    fromDisplay(CParams::SENSOR_CALIB_START_BUTTON, 1u);
    ASSERT_EQ(SensorCalibRunStatus.getState(), CSensorCalibRunStatus::MEASURING);
    m_Dsp.drain();
    // The display leaves the menu while the calibration is measuring. The signal processing gets
    // no event for this, so the attempt is not disturbed and only the popup can abort it.
    fromDisplay(CParams::SENSOR_CALIB_MENU_OPEN, 0u);
    EXPECT_TRUE(dspValues(CParams::SENSOR_CALIB_ON_CORE_STAT_EVENT).empty());
    // Abort through popup 1.
    PopupManager.confirmCurrentPopup(CPopupButton::CANCEL, PopupManager.getCurrentInstance());
    // The abort is event 3. The state then returns to the open menu, even though the display sent
    // its closing message before.
    EXPECT_EQ(dspValues(CParams::SENSOR_CALIB_ON_CORE_STAT_EVENT), std::vector<uint32_t>{3});
    EXPECT_EQ(SensorCalibRunStatus.getState(), CSensorCalibRunStatus::MENU_OPEN);
}
}  // namespace sensor_core_test
