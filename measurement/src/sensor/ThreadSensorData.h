#pragma once
// The thread that owns the measurement microphone's one-wire bus (master
// "w1_bus_master1", enable GPIO 48): it detects the sensor when the XLR plug
// or the phantom supervision says one is there, reads and decodes its TEDS
// memory, tells the core what is connected (SENSOR_DATA), writes calibration
// results, CIC references and microphone-service data back, sets the CIC
// switch, reads the sensor's temperature, switches phantom power and hands
// history entries to the history files. Everything that touches the bus runs
// in this one thread; its state is its own and takes no lock.
//
// Answers and reports go to the core thread; the two history notifications
// to the recording thread. Every message it sends carries SENSORDATA.

#include "CParams.h"
#include "Payloads/SensorEeprom.h"
#include "ThreadIdsMeasurement.h"
#include "onewire/GPIO.h"
#include "onewire/OneWireCtrl.h"
#include "sensor/Teds.h"
#include "threads/ThreadQueueDispatch.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
class CPeriodicEvent;
class CSensorHistoryLogItf;
class ThrdXlrPhanDet;

class ThreadSensorData : public CThreadQueueDispatch
{
public:
    enum EScanSource : uint32_t
    {
        SCAN_INITIAL_SETUP = 0,
        SCAN_CONTROL_API_SYNC = 1,
        SCAN_XLR_PLUG_EVENT = 2,
        SCAN_PHANTOM_POWER_EVENT = 3,
    };
    static const char* scanSourceText(uint32_t u32Source);

    // One-wire family codes of the slaves on the microphone's bus.
    static constexpr uint8_t FAMILY_TEDS_EEPROM = 0x2D;  // DS2431, pages 0..3
    static constexpr uint8_t FAMILY_DATA_EEPROM = 0x23;  // DS2433, pages 0..15
    static constexpr uint8_t FAMILY_TEMPERATURE = 0x10;
    static constexpr uint8_t FAMILY_CIC_SWITCH = 0x12;
    static constexpr uint32_t PAGE_SIZE = 32;
    static constexpr uint32_t TEDS_PAGES = 4;
    static constexpr uint32_t DATA_PAGES = 16;

    static constexpr int ONE_WIRE_ENABLE_GPIO = 48;
    static constexpr int XLR_PLUG_GPIO = 194;
    static constexpr unsigned CIC_HOLD_MS = 60000;
    // A search that has not ended by then counts as finding no slave.
    static constexpr unsigned SEARCH_LIMIT_MS = 3000;

    static constexpr const char* m_pszSimulateWriteFailure = "/tmp/simulateVmdWriteFailure";

    // Bus users: a user that finds the set empty powers the bus and waits
    // before its first access; the last one to leave powers it down.
    enum EBusUser : uint32_t
    {
        BUS_EEPROM = 0x1,
        BUS_CIC_SWITCH = 0x2,
        BUS_TEMPERATURE = 0x4,
    };

    // Page access results; pageAccessResultToRemRespErrorCode maps them.
    enum EPageAccess : uint32_t
    {
        PAGE_OK = 0,
        PAGE_NO_DEVICE = 1,
        PAGE_INCOMPLETE = 2,
        PAGE_OUT_OF_RANGE = 3,
    };
    static uint32_t pageAccessResultToRemRespErrorCode(uint32_t u32Result);

    struct SLinks
    {
        CPeriodicEvent* pTimers;             // the CIC hold timer
        CSensorHistoryLogItf* pHistory;      // the calibration and CIC history files
        ThrdXlrPhanDet* pPhantomDetection;   // released once the pins are set up; may be null
    };

    explicit ThreadSensorData(const SLinks& links);
    ~ThreadSensorData() override;

    // The start-up steps of the thread before its receive loop: bus set-up,
    // drivers, the first detection and the first report to the core.
    void startUp();

    bool isAttached() const { return m_bAttached; }
    bool isXlrConnected() const { return m_bXlrConnected; }
    const CTedsTools& record() const { return m_Record; }

protected:
    void _run() override;

    // The two reads of one range that a consistent read compares; a test
    // replaces it to see what a bus that returns different data does.
    virtual ssize_t readRange(int fd, off_t offset, uint8_t* pu8Buffer, std::size_t size);

private:
    void registerMessageHandlers();

    // Messages.
    unsigned onPhantomPowerMicEvent(const CStdMsg& msg);
    unsigned onPhantomShortCircuitEvent(const CStdMsg& msg);
    unsigned onWriteUserCalData(const CStdMsg& msg);
    unsigned onWriteCicReferenceData(const CStdMsg& msg);
    unsigned onPhantomPowerEnable(const CStdMsg& msg);
    unsigned onVmdDeviceWritePage(const CStdMsg& msg);
    unsigned onVmdDeviceReadPage(const CStdMsg& msg);
    unsigned onVmdDeviceDataSync(const CStdMsg& msg);
    unsigned onQueryVmdMicServiceCapsuleExchangeInfo(const CStdMsg& msg);
    unsigned onVmdMicServiceCapsuleExchangeWrite(const CStdMsg& msg);
    unsigned onVmdMicServiceCustomSensitivityWrite(const CStdMsg& msg);
    unsigned onQueryVmdMicServiceTedsLightData(const CStdMsg& msg);
    unsigned onVmdMicServiceTedsLightWrite(const CStdMsg& msg);
    unsigned onVmdMicServiceVdAdapterSerialData(const CStdMsg& msg);
    unsigned onVmdMicServiceVdAdapterSerialWrite(const CStdMsg& msg);
    unsigned onCalCicSwitchSet(const CStdMsg& msg);
    unsigned onQuerySensorTemperature(const CStdMsg& msg);
    unsigned onEventSensorCicDurationElapsed(const CStdMsg& msg);
    unsigned onXlrPlugEvent(const CStdMsg& msg);
    unsigned onIMonPhanCurrent(const CStdMsg& msg);
    unsigned onMsgLogCalHistory(const CStdMsg& msg);
    unsigned onMsgLogCicHistory(const CStdMsg& msg);

    // Start-up.
    void setupDetection();
    void load1wireSlaveDrivers();
    void evaluateInitialZelPlugState();
    void doInitialDetection();

    // Detection.
    bool getSensorData(EScanSource eSource, bool bSearch);
    bool do_w1search(EScanSource eSource);
    bool readSensorData();
    bool readSensorVmdData(const std::string& strPath);
    bool readExtraSensorData();
    // The slave's "/eeprom" path, or empty; remembers the slave's name.
    std::string findEepromDevice(uint8_t u8Family, std::string& strName);
    // The slave's file ("/w1_slave", "/output") once it exists, or empty.
    std::string findSlaveFile(uint8_t u8Family, const char* pszFile);
    bool checkSlaveSysfsExistence(const std::string& strPath, const std::string& strName);
    int readeeprom(const std::string& strPath, uint8_t* pu8Buffer, off_t offset, std::size_t size);
    void onSensorAttach(EScanSource eSource, bool bForce);
    // A forced re-detection while the plug is in: OK when attached after it.
    uint32_t doVmdDeviceDataSync();
    void onSensorDetach();
    void removeSensorSlaves();
    void updateAttached();
    void updateCoreSensorData();

    // Bus users.
    void joinBus(uint32_t u32User);
    void leaveBus(uint32_t u32User);
    void clearBusUsers();

    // Pages.
    uint32_t readEepromPage(uint32_t u32Device, uint32_t u32Page, uint8_t* pu8Page);
    uint32_t writeEepromBufferPage(uint32_t u32Device, uint32_t u32Page);
    enum class EWrite
    {
        OK,
        NOT_POSSIBLE,  // no sensor or no valid record
        ENCODE_FAILED,
        WRITE_FAILED,
    };
    EWrite writeNewTemplateSensorData(const CTedsTools& record);
    bool writeUserSensorData();
    bool writeCicRefSensorData();
    bool writeAndVerify(uint32_t u32Page);
    bool updateUserMicSensitivity(const CSensorUsrCalibData::SData& cal);
    bool updateCicReference(float f32LevelF1, float f32LevelF2, int64_t i64Seconds);

    // CIC switch and temperature.
    uint32_t doCalCicSwitchSet(uint32_t u32Setting);
    uint32_t writeCiCSwitch(uint8_t u8Byte);
    uint32_t readMicTemperatureSensor(float& f32Celsius);

    // Microphone service.
    uint32_t micsvcCheckActualMicForCapsuleExchange(uint32_t u32Mode, uint32_t u32Expected, uint32_t u32Actual,
                                                    uint32_t u32New) const;
    uint32_t writeTemplate(CTedsTools& record);
    void finishMicServiceWrite(CParams::Enum eRequest, uint32_t u32Code);
    static bool isExcludedFromAdapterSerial(uint32_t u32Model);

    // Messages out.
    void sendToCore(CStdMsg& msg);
    void transferRemoteSetResponse(CParams::Enum eRequest, uint32_t u32Code);
    template <class TRecord>
    bool sendRecordToCore(CParams::Enum eId, const TRecord& record);

    SLinks m_Links;
    OneWireCtrl m_OneWire;
    GPIO m_EventGPIO;  // the XLR plug: 0 inserted, 1 none, 2 read error
    std::string m_strTedsEepromName;
    std::string m_strDataEepromName;
    bool m_bXlrConnected = false;
    bool m_bTedsEepromRead = false;
    bool m_bDataEepromRead = false;
    bool m_bDetectionResult = false;
    bool m_bAttached = false;
    uint32_t m_u32PhanMicStatus = 0;
    uint32_t m_u32PhanShortCircuitStatus = 0;
    uint32_t m_u32BusUsers = 0;
    CTedsTools m_Record{};
    uint8_t m_au8PageBuffer[PAGE_SIZE] = {};
};

// The slave drivers are loaded: the M8 connector's one-wire thread may use
// its bus. Set once by the sensor data thread.
class OneWireSetupSync
{
public:
    static void notifyInitComplete();
    // True when notified within the time.
    static bool waitForInitComplete(unsigned u32TimeoutMs);
};
}  // namespace Qor_Engine
