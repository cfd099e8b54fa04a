#include "sensor/ThreadSensorData.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/RemoteStreaming.h"
#include "RuntimeEnv.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "micsvc/MicService.h"
#include "pevent/PeriodicEvent.h"
#include "sensor/PhantomPowerCtl.h"
#include "sensor/SensorDataFile.h"
#include "sensor/SensorHistoryLog.h"
#include "sensor/XlrDetection.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
using std::chrono::milliseconds;
using RE = CRemoteResponseError;

constexpr int32_t kSensorDataQueueDepth = 24;
constexpr int32_t kSensorDataPriority = 3;
constexpr milliseconds kBusPowerUp{50};
constexpr milliseconds kAttachSettle{700};
constexpr milliseconds kSearchPoll{80};
constexpr milliseconds kReadRetry{30};
constexpr unsigned kTedsReadTries = 3;
constexpr unsigned kSysfsChecks = 61;
constexpr milliseconds kSysfsCheckInterval{50};
constexpr milliseconds kPullupSettle{10};
constexpr std::size_t kMaxEepromRead = 1024;
constexpr std::size_t kTemperatureRead = 255;
constexpr uint32_t kMaxModelNumber = 16383;     // 14 bits of room in the product's numbering
constexpr uint32_t kMaxSerialNumber = 0xFFFFFF;  // 24 bits of the basic TEDS
constexpr uint32_t kStandardAdapterModel = 10907;
constexpr uint32_t kAdapterBaseModel = 10000;
constexpr const char* kapszDrivers[] = {"w1_ds2431", "w1_ds2433", "w1_ds2408", "w1_ds2406"};
constexpr const char* kpszModprobe = "/sbin/modprobe";

// The CIC switch byte of each setting; any other setting writes 0 and
// releases the switch.
uint8_t cicSwitchByte(uint32_t u32Setting)
{
    switch (u32Setting)
    {
    case CSensorCalSwitchSetting::SETTING_0: return 3;
    case CSensorCalSwitchSetting::SETTING_1: return 1;
    default: return 0;
    }
}
bool holdsCicSwitch(uint32_t u32Setting)
{
    return u32Setting == CSensorCalSwitchSetting::SETTING_1 || u32Setting == CSensorCalSwitchSetting::SETTING_2;
}

void sleepFor(milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

bool exists(const std::string& strAbsolute)
{
    return ::access(RuntimeEnv::path(strAbsolute).c_str(), F_OK) == 0;
}

int64_t floorDiv(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : (a - b + 1) / b;
}

// Today's date in UTC.
SCalDate today()
{
    const int64_t i64Days = floorDiv(static_cast<int64_t>(std::time(nullptr)), 86400);
    const int64_t i64Since1998 = i64Days - TEDS::CalculateCalTimeSinceEpochFromDays(0) / 86400000;
    return TEDS::CalculateCalDateFromNdays(static_cast<uint32_t>(std::max<int64_t>(i64Since1998, 0)));
}

void setCalDate(TTEDSTemplate27Data& tmpl, uint32_t u32Year, uint32_t u32Month, uint32_t u32Day)
{
    tmpl.u32CalYear = u32Year;
    tmpl.u32CalMonth = u32Month;
    tmpl.u32CalDay = u32Day;
    const int64_t i64Days = TEDS::CalculateNDaysFromCalDate({u32Day, 0, u32Month, u32Year});
    if (i64Days >= 0)
    {
        tmpl.u32CalWeekDay = TEDS::CalculateCalDateFromNdays(static_cast<uint32_t>(i64Days)).u32WeekDay;
        tmpl.i64CalTimeMs = TEDS::CalculateCalTimeSinceEpochFromDays(static_cast<uint32_t>(i64Days));
    }
}

std::mutex g_OneWireSetupLock;
std::condition_variable g_OneWireSetupCond;
bool g_bOneWireSetupDone = false;
}  // namespace

void OneWireSetupSync::notifyInitComplete()
{
    {
        std::lock_guard lock(g_OneWireSetupLock);
        g_bOneWireSetupDone = true;
    }
    g_OneWireSetupCond.notify_all();
}

bool OneWireSetupSync::waitForInitComplete(unsigned u32TimeoutMs)
{
    std::unique_lock lock(g_OneWireSetupLock);
    return g_OneWireSetupCond.wait_for(lock, milliseconds(u32TimeoutMs), [] { return g_bOneWireSetupDone; });
}

const char* ThreadSensorData::scanSourceText(uint32_t u32Source)
{
    switch (u32Source)
    {
    case SCAN_INITIAL_SETUP: return "Initial Setup";
    case SCAN_CONTROL_API_SYNC: return "Control API Sync";
    case SCAN_XLR_PLUG_EVENT: return "XLR Plug Event";
    case SCAN_PHANTOM_POWER_EVENT: return "Phantom Power Event";
    default: return "unknown";
    }
}

uint32_t ThreadSensorData::pageAccessResultToRemRespErrorCode(uint32_t u32Result)
{
    switch (u32Result)
    {
    case PAGE_OK: return RE::OK;
    case PAGE_NO_DEVICE: return RE::VMD_DEVICE_NOT_FOUND;
    case PAGE_OUT_OF_RANGE: return RE::VMD_DEVICE_PAGE_OUT_OF_RANGE;
    default: return RE::VMD_OPERATION_FAILED;
    }
}

ThreadSensorData::ThreadSensorData(const SLinks& links)
    : CThreadQueueDispatch(SENSORDATA, kSensorDataQueueDepth, kSensorDataPriority), m_Links(links),
      m_OneWire(OneWireCtrl::MASTER_1, ONE_WIRE_ENABLE_GPIO, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_ATTACHED),
      m_EventGPIO(XLR_PLUG_GPIO, GPIO::STD_ROOT_PATH)
{
    registerMessageHandlers();
}

ThreadSensorData::~ThreadSensorData()
{
    if (m_Links.pTimers != nullptr)
        m_Links.pTimers->removeTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT);
}

void ThreadSensorData::registerMessageHandlers()
{
    registerFn(CParams::SENSOR_XLR_PHAN_MIC_EVENT, &ThreadSensorData::onPhantomPowerMicEvent);
    registerFn(CParams::SENSOR_XLR_PHAN_SC_EVENT, &ThreadSensorData::onPhantomShortCircuitEvent);
    registerFn(CParams::SENSOR_USR_CALIB_DATA, &ThreadSensorData::onWriteUserCalData);
    registerFn(CParams::SENSOR_STORE_CIC_REFERENCE, &ThreadSensorData::onWriteCicReferenceData);
    registerFn(CParams::PHANTOM_POWER_ENABLE, &ThreadSensorData::onPhantomPowerEnable);
    registerFn(CParams::SENSOR_VMD_PAGE_WRITE, &ThreadSensorData::onVmdDeviceWritePage);
    registerFn(CParams::SENSOR_VMD_PAGE_REQUEST, &ThreadSensorData::onVmdDeviceReadPage);
    registerFn(CParams::SENSOR_VMD_SYNC, &ThreadSensorData::onVmdDeviceDataSync);
    registerFn(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY, &ThreadSensorData::onQueryVmdMicServiceCapsuleExchangeInfo);
    registerFn(CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE, &ThreadSensorData::onVmdMicServiceCapsuleExchangeWrite);
    registerFn(CParams::SENSOR_VMD_MICSVC_CUSTOMSENS_WRITE, &ThreadSensorData::onVmdMicServiceCustomSensitivityWrite);
    registerFn(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY, &ThreadSensorData::onQueryVmdMicServiceTedsLightData);
    registerFn(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE, &ThreadSensorData::onVmdMicServiceTedsLightWrite);
    registerFn(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY, &ThreadSensorData::onVmdMicServiceVdAdapterSerialData);
    registerFn(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE,
               &ThreadSensorData::onVmdMicServiceVdAdapterSerialWrite);
    registerFn(CParams::SENSOR_CAL_SWITCH_SET, &ThreadSensorData::onCalCicSwitchSet);
    registerFn(CParams::SENSOR_TEMPERATURE_QUERY, &ThreadSensorData::onQuerySensorTemperature);
    registerFn(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT, &ThreadSensorData::onEventSensorCicDurationElapsed);
    registerFn(CParams::HW_XLR_SWITCH_EVENT, &ThreadSensorData::onXlrPlugEvent);
    registerFn(CParams::SOH_IMON_PHAN, &ThreadSensorData::onIMonPhanCurrent);
    registerFn(CParams::SENSOR_CALIB_HISTORY_DATA, &ThreadSensorData::onMsgLogCalHistory);
    registerFn(CParams::SENSOR_CIC_HISTORY_DATA, &ThreadSensorData::onMsgLogCicHistory);
}

// ---------------------------------------------------------------- start-up

void ThreadSensorData::_run()
{
    startUp();
    dispatchUntilTerminated();
}

void ThreadSensorData::startUp()
{
    setupDetection();
    if (m_Links.pPhantomDetection != nullptr)
        m_Links.pPhantomDetection->notifyPhanInitComplete();  // SensorStartupSync
    load1wireSlaveDrivers();
    OneWireSetupSync::notifyInitComplete();
    evaluateInitialZelPlugState();
    doInitialDetection();
    updateCoreSensorData();
}

void ThreadSensorData::setupDetection()
{
    if (!m_OneWire.stop_continuous_search())
        ZEL_LOG(CRIT, "W1 bus master not found!");
    PhantomPowerCtl::pinControlSetup();
}

void ThreadSensorData::load1wireSlaveDrivers()
{
    bool bRefusalLogged = false;
    for (const char* pszDriver : kapszDrivers)
    {
        const RuntimeEnv::SCommandResult result =
            RuntimeEnv::runCommand({kpszModprobe, pszDriver}, RuntimeEnv::ECommandPrivilege::Root);
        if (!result.bStarted)
        {
            // A desktop run: no root rights or no such tool. The bus works
            // without the drivers as far as the kernel already has them.
            ZEL_LOG(bRefusalLogged ? DEBUG : WARNING, "probing %s not possible: %s", pszDriver,
                    std::strerror(result.iErrno));
            bRefusalLogged = true;
        }
        else if (result.iExitCode == 0)
            ZEL_LOG(INFO, "probing %s successful", pszDriver);
        else
            ZEL_LOG(ERROR, "probing %s returns with error: retcode = %d", pszDriver, result.iExitCode);
    }
}

void ThreadSensorData::evaluateInitialZelPlugState()
{
    const GPIO::ELevelValue eLevel = m_EventGPIO.getValue();
    if (eLevel == GPIO::NONE)
        ZEL_LOG(ERROR, "Failed to evaluate XLR Plug state");
    m_bXlrConnected = eLevel == GPIO::LOW;
}

void ThreadSensorData::doInitialDetection()
{
    m_bDetectionResult = getSensorData(SCAN_INITIAL_SETUP, true);
    updateAttached();
}

// ---------------------------------------------------------------- detection

void ThreadSensorData::joinBus(uint32_t u32User)
{
    if (m_u32BusUsers == 0)
    {
        m_OneWire.setActive(true);
        sleepFor(kBusPowerUp);
    }
    m_u32BusUsers |= u32User;
}

void ThreadSensorData::leaveBus(uint32_t u32User)
{
    if (m_u32BusUsers == 0)
        return;
    m_u32BusUsers &= ~u32User;
    if (m_u32BusUsers == 0)
        m_OneWire.setActive(false);
}

void ThreadSensorData::clearBusUsers()
{
    if (m_u32BusUsers != 0)
        m_OneWire.setActive(false);
    m_u32BusUsers = 0;
}

bool ThreadSensorData::getSensorData(EScanSource eSource, bool bSearch)
{
    joinBus(BUS_EEPROM);
    bool bSlavesKnown = true;
    if (bSearch)
    {
        m_OneWire.removeAllSlaveDevices();
        bSlavesKnown = do_w1search(eSource);
    }
    bool bResult = false;
    if (bSlavesKnown)
    {
        bResult = readSensorData();
        readExtraSensorData();
    }
    else
    {
        std::memset(&m_Record, 0, sizeof(m_Record));
        m_bTedsEepromRead = false;
        m_bDataEepromRead = false;
        m_strTedsEepromName.clear();
        m_strDataEepromName.clear();
    }
    leaveBus(BUS_EEPROM);
    SensorDataFile::logVmdData(m_Record);
    return bResult;
}

bool ThreadSensorData::do_w1search(EScanSource eSource)
{
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(SEARCH_LIMIT_MS);
    int iCount = -1;
    if (m_OneWire.initiate_search())
    {
        do
        {
            sleepFor(kSearchPoll);
            iCount = m_OneWire.get_search_count();
        } while (iCount > 0 && std::chrono::steady_clock::now() < deadline);
    }
    if (iCount != 0)
    {
        // The kernel's search never hangs on the instrument; a master that
        // cannot be read or does not finish must not hold the thread, and
        // what it lists meanwhile is not trusted.
        ZEL_LOG(WARNING, "Mic w1 search invoked by %s did not end (search count %d): no slave taken",
                scanSourceText(eSource), iCount);
        return false;
    }
    ZEL_LOG(INFO, "Mic w1 search invoked by %s: %u slaves found:\n%s", scanSourceText(eSource),
            m_OneWire.readSlaveDevicesCount(), m_OneWire.readSlaveDevicesList().c_str());
    return true;
}

bool ThreadSensorData::checkSlaveSysfsExistence(const std::string& strPath, const std::string& strName)
{
    for (unsigned uAttempt = 1; uAttempt <= kSysfsChecks; ++uAttempt)
    {
        if (exists(strPath))
        {
            ZEL_LOG(INFO, "ThreadSensorData: %s slave sysfs file existence check successful after %u attempt(s)",
                    strName.c_str(), uAttempt);
            return true;
        }
        if (uAttempt < kSysfsChecks)
            sleepFor(kSysfsCheckInterval);
    }
    ZEL_LOG(ERROR, "ThreadSensorData: %s slave sysfs file existence check has failed", strName.c_str());
    return false;
}

std::string ThreadSensorData::findEepromDevice(uint8_t u8Family, std::string& strName)
{
    strName.clear();
    std::string strSlave;
    if (m_OneWire.findSlaveDevice(u8Family, strSlave, true) != 1)
        return {};
    const std::string strPath = m_OneWire.getDeviceFullPathname(strSlave) + "/eeprom";
    if (!checkSlaveSysfsExistence(strPath, strSlave))
        return {};
    if (!m_OneWire.tryopen(strPath))
    {
        ZEL_LOG(ERROR, "ThreadSensorData: FATAL - %s eeprom found but attempt to open eeprom sysfs file has failed",
                strSlave.c_str());
        return {};
    }
    strName = strSlave;
    return strPath;
}

std::string ThreadSensorData::findSlaveFile(uint8_t u8Family, const char* pszFile)
{
    std::string strSlave;
    if (m_OneWire.findSlaveDevice(u8Family, strSlave, true) != 1)
        return {};
    const std::string strPath = m_OneWire.getDeviceFullPathname(strSlave) + pszFile;
    return checkSlaveSysfsExistence(strPath, strSlave) ? strPath : std::string();
}

ssize_t ThreadSensorData::readRange(int fd, off_t offset, uint8_t* pu8Buffer, std::size_t size)
{
    if (::lseek(fd, offset, SEEK_SET) != offset)
        return -1;
    return ::read(fd, pu8Buffer, size);
}

int ThreadSensorData::readeeprom(const std::string& strPath, uint8_t* pu8Buffer, off_t offset, std::size_t size)
{
    if (strPath.empty() || offset < 0)
        return 0;
    size = std::min(size, kMaxEepromRead);
    const int fd = ::open(RuntimeEnv::path(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    uint8_t au8First[kMaxEepromRead];
    uint8_t au8Second[kMaxEepromRead];
    const ssize_t iFirst = readRange(fd, offset, au8First, size);
    const ssize_t iSecond = readRange(fd, offset, au8Second, size);
    ::close(fd);
    // The bus gives no checksum for a plain read: only two equal reads count.
    if (iFirst <= 0 || iFirst != iSecond || std::memcmp(au8First, au8Second, static_cast<std::size_t>(iFirst)) != 0)
        return 0;
    if (static_cast<std::size_t>(iFirst) < size)
        return 0;
    std::memcpy(pu8Buffer, au8First, static_cast<std::size_t>(iFirst));
    return static_cast<int>(iFirst);
}

bool ThreadSensorData::readSensorVmdData(const std::string& strPath)
{
    uint8_t au8Bytes[TEDS::EEPROM_READ_SIZE];
    if (readeeprom(strPath, au8Bytes, 0, sizeof(au8Bytes)) != static_cast<int>(sizeof(au8Bytes)))
        return false;
    m_bTedsEepromRead = true;
    return TEDS::DecodeEeprom(m_Record, au8Bytes);
}

bool ThreadSensorData::readSensorData()
{
    std::memset(&m_Record, 0, sizeof(m_Record));
    m_bTedsEepromRead = false;
    const std::string strPath = findEepromDevice(FAMILY_TEDS_EEPROM, m_strTedsEepromName);
    if (strPath.empty())
        return false;
    for (unsigned uTry = 0; uTry < kTedsReadTries; ++uTry)
    {
        if (uTry > 0)
            sleepFor(kReadRetry);
        m_bTedsEepromRead = false;
        if (readSensorVmdData(strPath))
            return true;
    }
    return false;
}

bool ThreadSensorData::readExtraSensorData()
{
    const std::string strPath = findEepromDevice(FAMILY_DATA_EEPROM, m_strDataEepromName);
    m_bDataEepromRead = !strPath.empty() && readeeprom(strPath, m_au8PageBuffer, 0, PAGE_SIZE) == PAGE_SIZE;
    return m_bDataEepromRead;
}

void ThreadSensorData::removeSensorSlaves()
{
    for (std::string* pName : {&m_strTedsEepromName, &m_strDataEepromName})
    {
        if (!pName->empty())
            m_OneWire.removeSlaveDevice(*pName);
        pName->clear();
    }
}

void ThreadSensorData::updateAttached()
{
    m_bAttached = m_bXlrConnected && m_bTedsEepromRead && m_bDetectionResult && m_Record.bTemplateValid;
}

void ThreadSensorData::onSensorAttach(EScanSource eSource, bool bForce)
{
    if (!bForce && m_bAttached)
        return;
    clearBusUsers();
    sleepFor(kAttachSettle);
    m_bDetectionResult = getSensorData(eSource, true);
    if (m_bDetectionResult)
    {
        m_bXlrConnected = m_EventGPIO.getValue() == GPIO::LOW;
        writeCiCSwitch(cicSwitchByte(CSensorCalSwitchSetting::SETTING_0));
        if (m_Links.pTimers != nullptr)
            m_Links.pTimers->removeTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT);
    }
    else
    {
        removeSensorSlaves();
    }
    // The report below tells what this pass found.
    updateAttached();
    updateCoreSensorData();
}

void ThreadSensorData::onSensorDetach()
{
    if (!m_bAttached)
        return;
    m_bTedsEepromRead = false;
    m_bDataEepromRead = false;
    m_bDetectionResult = false;
    removeSensorSlaves();
    m_bAttached = false;
    updateCoreSensorData();
    clearBusUsers();
}

void ThreadSensorData::updateCoreSensorData()
{
    int iErr = 0;
    hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CSensorData::SData), &iErr);
    auto* pData = static_cast<CSensorData::SData*>(hPayload.dataptr());
    if (pData == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to allocate memory from heap to transfer sensor data to core.");
        return;
    }
    std::memset(pData, 0, sizeof(*pData));
    pData->CicReference.RefTime = INT64_MAX;
    pData->CicReference.RefLevel1 = -0.0f;
    pData->CicReference.RefLevel2 = -0.0f;
    if (m_bAttached && m_Record.bTemplateValid)
    {
        const bool bUserCal = m_Record.UserData.u8Marker == TMicUserData::MARKER;
        pData->FactoryCalTime = m_Record.Template.i64CalTimeMs;
        pData->UserCalTime = TEDS::unpackUserCalDate(m_Record.UserData.u32PackedDate) * 1000;
        pData->FactorySensitivity = m_Record.Template.f32Sensitivity / 1000.0f;
        pData->UserSensitivity = m_Record.UserData.f32Sensitivity / 1000.0f;
        pData->ManufacturerId = m_Record.Basic.u32ManufacturerId;
        pData->ModelNumber = m_Record.Basic.u32ModelNumber;
        pData->SerialNumber = m_Record.Basic.u32SerialNumber;
        pData->SensitivitySource = bUserCal ? m_Record.UserData.u8StatusLetter : m_Record.Template.u32StatusLetter;
        pData->FactorySource = m_Record.Template.u32StatusLetter;
        pData->PhantomPower = m_Record.Template.i32Phantom != 0 ? 1u : 0u;
        pData->SensorDetected = 1;
        if (m_Record.CicRef.u8Marker == TCicRefData::MARKER)
        {
            pData->CicReference.RefTime = m_Record.cicReferenceSeconds();
            pData->CicReference.RefLevel1 = m_Record.CicRef.f32LevelF1;
            pData->CicReference.RefLevel2 = m_Record.CicRef.f32LevelF2;
        }
    }
    CStdMsg msg(CParams::SENSOR_DATA, SENSORDATA, hPayload);
    if (ICommQSCore()->send(msg) < 0)
        ZEL_LOG(ERROR, "Failed to send sensor data to core.");
}

// ---------------------------------------------------------------- pages

uint32_t ThreadSensorData::readEepromPage(uint32_t u32Device, uint32_t u32Page, uint8_t* pu8Page)
{
    const bool bData = u32Device == CVmdEepromDevice::DEVICE_1;
    if (u32Page >= (bData ? DATA_PAGES : TEDS_PAGES))
        return PAGE_OUT_OF_RANGE;
    const std::string& strName = bData ? m_strDataEepromName : m_strTedsEepromName;
    if (strName.empty())
        return PAGE_NO_DEVICE;
    joinBus(BUS_EEPROM);
    const int iRead = readeeprom(m_OneWire.getDeviceFullPathname(strName) + "/eeprom", pu8Page,
                                 static_cast<off_t>(u32Page * PAGE_SIZE), PAGE_SIZE);
    leaveBus(BUS_EEPROM);
    if (iRead == 0)
        return PAGE_NO_DEVICE;
    return iRead == static_cast<int>(PAGE_SIZE) ? PAGE_OK : PAGE_INCOMPLETE;
}

uint32_t ThreadSensorData::writeEepromBufferPage(uint32_t u32Device, uint32_t u32Page)
{
    if (exists(m_pszSimulateWriteFailure))
        return PAGE_INCOMPLETE;
    const bool bData = u32Device == CVmdEepromDevice::DEVICE_1;
    if (u32Page >= (bData ? DATA_PAGES : TEDS_PAGES))
        return PAGE_OUT_OF_RANGE;
    const std::string& strName = bData ? m_strDataEepromName : m_strTedsEepromName;
    if (strName.empty())
        return PAGE_NO_DEVICE;
    const bool bJoined = (m_u32BusUsers & BUS_EEPROM) == 0;
    if (bJoined)
        joinBus(BUS_EEPROM);
    uint32_t u32Result = PAGE_NO_DEVICE;
    const std::string strPath = RuntimeEnv::path(m_OneWire.getDeviceFullPathname(strName) + "/eeprom");
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0)
    {
        const off_t offset = static_cast<off_t>(u32Page * PAGE_SIZE);
        const bool bWritten = ::lseek(fd, offset, SEEK_SET) == offset &&
                              ::write(fd, m_au8PageBuffer, PAGE_SIZE) == static_cast<ssize_t>(PAGE_SIZE);
        u32Result = bWritten ? PAGE_OK : PAGE_INCOMPLETE;
        ::close(fd);
    }
    if (bJoined)
        leaveBus(BUS_EEPROM);
    return u32Result;
}

bool ThreadSensorData::writeAndVerify(uint32_t u32Page)
{
    joinBus(BUS_EEPROM);
    bool bOk = writeEepromBufferPage(CVmdEepromDevice::DEVICE_0, u32Page) == PAGE_OK;
    if (bOk)
    {
        uint8_t au8Back[PAGE_SIZE];
        bOk = readeeprom(m_OneWire.getDeviceFullPathname(m_strTedsEepromName) + "/eeprom", au8Back,
                         static_cast<off_t>(u32Page * PAGE_SIZE), PAGE_SIZE) == static_cast<int>(PAGE_SIZE) &&
              std::memcmp(au8Back, m_au8PageBuffer, PAGE_SIZE) == 0;
    }
    leaveBus(BUS_EEPROM);
    return bOk;
}

ThreadSensorData::EWrite ThreadSensorData::writeNewTemplateSensorData(const CTedsTools& record)
{
    if (!m_bAttached || !m_Record.bTemplateValid)
        return EWrite::NOT_POSSIBLE;
    uint8_t au8Page[PAGE_SIZE];
    if (!TEDS::EncodePage0(record, au8Page))
        return EWrite::ENCODE_FAILED;
    std::memcpy(m_au8PageBuffer, au8Page, PAGE_SIZE);
    return writeAndVerify(0) ? EWrite::OK : EWrite::WRITE_FAILED;
}

bool ThreadSensorData::writeUserSensorData()
{
    if (!m_bAttached || !m_Record.bTemplateValid)
        return false;
    TEDS::EncodeUserData2Page2(m_au8PageBuffer, m_Record.UserData);
    std::memcpy(m_Record.au8Page1Raw, m_au8PageBuffer, PAGE_SIZE);
    const bool bOk = writeAndVerify(1);
    if (bOk)
        SensorDataFile::logVmdData(m_Record);
    return bOk;
}

bool ThreadSensorData::writeCicRefSensorData()
{
    if (!m_bAttached || !m_Record.bTemplateValid)
        return false;
    TEDS::EncodeCicReferenceDataToPage3(m_au8PageBuffer, m_Record.CicRef);
    std::memcpy(m_Record.au8Page2Raw, m_au8PageBuffer, PAGE_SIZE);
    const bool bOk = writeAndVerify(2);
    if (bOk)
        SensorDataFile::logVmdData(m_Record);
    return bOk;
}

bool ThreadSensorData::updateUserMicSensitivity(const CSensorUsrCalibData::SData& cal)
{
    if (!m_Record.bTemplateValid)
        return false;
    m_Record.UserData.f32Sensitivity = cal.Sensitivity * 1000.0f;
    m_Record.UserData.u32PackedDate = TEDS::packUserCalDate(floorDiv(cal.CalTime, 1000));
    m_Record.UserData.u8StatusLetter = cal.SourceId;
    m_Record.UserData.u8Marker = TMicUserData::MARKER;
    return writeUserSensorData();
}

bool ThreadSensorData::updateCicReference(float f32LevelF1, float f32LevelF2, int64_t i64Seconds)
{
    if (!m_Record.bTemplateValid)
        return false;
    if (i64Seconds < 0)
    {
        ZEL_LOG(ERROR, "Invalid Cic Reference time stamp");
        return false;
    }
    m_Record.CicRef.f32LevelF1 = f32LevelF1;
    m_Record.CicRef.f32LevelF2 = f32LevelF2;
    m_Record.CicRef.u32TimeLow = static_cast<uint32_t>(i64Seconds);
    m_Record.CicRef.u8TimeHigh = static_cast<uint8_t>(i64Seconds >> 32);
    m_Record.CicRef.u8Marker = TCicRefData::MARKER;
    return writeCicRefSensorData();
}

// ---------------------------------------------------------------- CIC switch and temperature

uint32_t ThreadSensorData::writeCiCSwitch(uint8_t u8Byte)
{
    std::string strSlave;
    if (m_OneWire.findSlaveDevice(FAMILY_CIC_SWITCH, strSlave, true) != 1)
        return RE::SENSOR_DEVICE_OPERATION_NOT_SUPPORTED;
    const std::string strPath = m_OneWire.getDeviceFullPathname(strSlave) + "/output";
    if (!checkSlaveSysfsExistence(strPath, strSlave))
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    const int fd = ::open(RuntimeEnv::path(strPath).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    const bool bWritten = ::write(fd, &u8Byte, 1) == 1;
    ::close(fd);
    return bWritten ? RE::OK : RE::SENSOR_DEVICE_OPERATION_FAILED;
}

uint32_t ThreadSensorData::doCalCicSwitchSet(uint32_t u32Setting)
{
    if (!m_bAttached)
    {
        if (m_Links.pTimers != nullptr)
            m_Links.pTimers->removeTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT);
        return RE::SENSOR_NOT_CONNECTED;
    }
    const bool bHeldBefore = (m_u32BusUsers & BUS_CIC_SWITCH) != 0;
    joinBus(BUS_CIC_SWITCH);
    const uint32_t u32Result = writeCiCSwitch(cicSwitchByte(u32Setting));
    if (holdsCicSwitch(u32Setting))
    {
        // The actuator must not stay on when nobody switches it back.
        if (m_Links.pTimers != nullptr)
        {
            if (bHeldBefore)
                m_Links.pTimers->retriggerTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT);
            else
                m_Links.pTimers->registerTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT, CIC_HOLD_MS, this,
                                               CPeriodicEvent::TIMER_ONE_SHOT);
        }
    }
    else
    {
        leaveBus(BUS_CIC_SWITCH);
        if (m_Links.pTimers != nullptr)
            m_Links.pTimers->removeTimer(CParams::SENSOR_MAX_CIC_DURATION_ELAPSED_EVENT);
    }
    return u32Result;
}

uint32_t ThreadSensorData::readMicTemperatureSensor(float& f32Celsius)
{
    f32Celsius = -0.0f;
    std::string strSlave;
    if (m_OneWire.findSlaveDevice(FAMILY_TEMPERATURE, strSlave, true) != 1)
        return RE::SENSOR_DEVICE_OPERATION_NOT_SUPPORTED;
    const std::string strPath = m_OneWire.getDeviceFullPathname(strSlave) + "/w1_slave";
    if (!checkSlaveSysfsExistence(strPath, strSlave))
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    m_OneWire.w1EnableStrongPullup(true);
    sleepFor(kPullupSettle);
    char acText[kTemperatureRead + 1] = {};
    ssize_t iRead = -1;
    const int fd = ::open(RuntimeEnv::path(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
    {
        iRead = ::read(fd, acText, kTemperatureRead);
        ::close(fd);
    }
    m_OneWire.w1EnableStrongPullup(false);
    if (iRead <= 0)
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    const std::string_view text(acText, static_cast<std::size_t>(iRead));
    const std::size_t uYes = text.find("YES");
    const std::size_t uT = uYes == std::string_view::npos ? uYes : text.find("t=", uYes);
    if (uT == std::string_view::npos)
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    const char* pBegin = text.data() + uT + 2;
    int32_t i32Milli = 0;
    const auto [ptr, ec] = std::from_chars(pBegin, text.data() + text.size(), i32Milli);
    if (ec != std::errc() || ptr == pBegin)
        return RE::SENSOR_DEVICE_OPERATION_FAILED;
    f32Celsius = static_cast<float>(i32Milli) / 1000.0f;
    return RE::OK;
}

// ---------------------------------------------------------------- microphone service

uint32_t ThreadSensorData::micsvcCheckActualMicForCapsuleExchange(uint32_t u32Mode, uint32_t u32Expected,
                                                                  uint32_t u32Actual, uint32_t u32New) const
{
    const CMicService::EPreAmpTarget eActual = CMicService::getMicServicePreAmpTarget(u32Actual);
    if (eActual == CMicService::PREAMP_NONE)
        return RE::VMD_MICSVC_UNSUPPORTED_PREAMP;
    if (u32Mode == 0)
    {
        if (CMicService::getMicServicePreAmpTarget(u32Expected) != eActual)
            return RE::VMD_MICSVC_UNEXPECTED_PREAMP_XCHG;
        if (CMicService::getMicServicePreAmpTarget(u32New) != eActual)
            return RE::VMD_MICSVC_PREAMP_DOESNT_FIT_QOR_DATA;
    }
    return RE::OK;
}

bool ThreadSensorData::isExcludedFromAdapterSerial(uint32_t u32Model)
{
    // The maker's own preamplifiers and microphones are those of the
    // microphone service's model lists: one table for both.
    return u32Model == kStandardAdapterModel || u32Model == kAdapterBaseModel ||
           u32Model < static_cast<uint32_t>(CMicService::m_nMicModelNumberMin) ||
           u32Model > static_cast<uint32_t>(CMicService::m_nMicModelNumberMax) ||
           CMicService::getMicServicePreAmpTarget(u32Model) != CMicService::PREAMP_NONE;
}

uint32_t ThreadSensorData::writeTemplate(CTedsTools& record)
{
    switch (writeNewTemplateSensorData(record))
    {
    case EWrite::OK: return RE::OK;
    case EWrite::ENCODE_FAILED: return RE::VMD_MICSVC_UPD_SENSITIVITY_FAILED;
    case EWrite::WRITE_FAILED: return RE::VMD_OPERATION_FAILED;
    default: return RE::VMD_MICSVC_NO_MIC;
    }
}

void ThreadSensorData::finishMicServiceWrite(CParams::Enum eRequest, uint32_t u32Code)
{
    transferRemoteSetResponse(eRequest, u32Code);
    // The core learns the sensor's new content from a fresh read, whatever
    // became of the write.
    if (m_bXlrConnected)
        onSensorAttach(SCAN_CONTROL_API_SYNC, true);
}

unsigned ThreadSensorData::onVmdMicServiceCapsuleExchangeWrite(const CStdMsg& msg)
{
    const CParams::Enum eRequest = CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE;
    const auto* pData = msg.hasPayload() ? static_cast<const CVmdMicsvcCapsuleXchgData::SData*>(msg.hheapobj().dataptr())
                                         : nullptr;
    uint32_t u32Code = RE::OK;
    if (pData == nullptr)
        u32Code = RE::INTERNAL_MEMORY_ERROR;
    else if (!m_bAttached)
        u32Code = RE::VMD_MICSVC_NO_MIC;
    else
    {
        CTedsTools record = m_Record;
        u32Code = micsvcCheckActualMicForCapsuleExchange(0, pData->MicModelNumber, record.Basic.u32ModelNumber,
                                                         pData->CapsuleModelNumber);
        if (u32Code == RE::OK && !record.bTemplateValid)
            u32Code = RE::VMD_MICSVC_UPD_CAPTYPE_FAILED;
        else if (u32Code == RE::OK && pData->CapsuleModelNumber != record.Basic.u32ModelNumber &&
                 pData->CapsuleModelNumber > kMaxModelNumber)
            u32Code = RE::VMD_MICSVC_UPD_MODEL_FAILED;
        else if (u32Code == RE::OK)
        {
            record.Basic.u32ModelNumber = pData->CapsuleModelNumber;
            const std::string strSerial(pData->CapsuleSerialNumber,
                                        strnlen(pData->CapsuleSerialNumber, sizeof(pData->CapsuleSerialNumber)));
            record.Template.acCalInitials[3] = CMicService::evaluateCapsuleTypeFromSerialNumber(strSerial);
            record.Template.f32Sensitivity = pData->Sensitivity;
            setCalDate(record.Template, pData->CalYear, pData->CalMonth, pData->CalDay);
            u32Code = writeTemplate(record);
        }
    }
    finishMicServiceWrite(eRequest, u32Code);
    return 0;
}

unsigned ThreadSensorData::onVmdMicServiceCustomSensitivityWrite(const CStdMsg& msg)
{
    uint32_t u32Code = RE::OK;
    if (!m_bAttached)
        u32Code = RE::VMD_MICSVC_NO_MIC;
    else
    {
        CTedsTools record = m_Record;
        u32Code = micsvcCheckActualMicForCapsuleExchange(1, 0, record.Basic.u32ModelNumber, 0);
        if (u32Code == RE::OK)
        {
            const uint32_t u32Base =
                CMicService::getMicServicePreAmpTarget(record.Basic.u32ModelNumber) == CMicService::PREAMP_PX410
                    ? CMicService::CSupportedModelNumbers::m_dwSupportedPX410Models[0]
                    : CMicService::CSupportedModelNumbers::m_dwSupportedPX420Models[0];
            record.Basic.u32ModelNumber = u32Base;
            record.Template.f32Sensitivity = msg.getFloat();
            const SCalDate date = today();
            setCalDate(record.Template, date.u32Year, date.u32Month, date.u32Day);
            record.Template.u32StatusLetter = 'G';
            u32Code = writeTemplate(record);
        }
    }
    finishMicServiceWrite(CParams::SENSOR_VMD_MICSVC_CUSTOMSENS_WRITE, u32Code);
    return 0;
}

unsigned ThreadSensorData::onVmdMicServiceTedsLightWrite(const CStdMsg& msg)
{
    const auto* pData =
        msg.hasPayload() ? static_cast<const CVmdMicsvcTedsLightData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    uint32_t u32Code = RE::OK;
    if (pData == nullptr)
        u32Code = RE::INTERNAL_MEMORY_ERROR;
    else if (!m_bAttached)
        u32Code = RE::VMD_MICSVC_NO_MIC;
    else if (pData->ModelNumber != m_Record.Basic.u32ModelNumber && pData->ModelNumber > kMaxModelNumber)
        u32Code = RE::VMD_MICSVC_UPD_MODEL_FAILED;
    else
    {
        CTedsTools record = m_Record;
        record.Basic.u32ModelNumber = pData->ModelNumber;
        record.Template.f32Sensitivity = pData->Sensitivity;
        setCalDate(record.Template, pData->CalYear, pData->CalMonth, pData->CalDay);
        record.Template.acCalInitials[0] = pData->Initials[0];
        record.Template.acCalInitials[1] = pData->Initials[1];
        record.Template.u32StatusLetter = pData->CalDateVisibility == 1 ? 'S' : 'G';
        u32Code = writeTemplate(record);
    }
    finishMicServiceWrite(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE, u32Code);
    return 0;
}

unsigned ThreadSensorData::onVmdMicServiceVdAdapterSerialWrite(const CStdMsg& msg)
{
    const auto* pData =
        msg.hasPayload() ? static_cast<const CVmdMicsvcAdapterSerialData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    uint32_t u32Code = RE::OK;
    if (pData == nullptr)
        u32Code = RE::INTERNAL_MEMORY_ERROR;
    else if (!m_bAttached)
        u32Code = RE::VMD_MICSVC_NO_MIC;
    else
    {
        CTedsTools record = m_Record;
        const uint32_t u32Model = pData->AdapterModelNumber;
        const bool bFlag = pData->SerialWrite == 1;
        bool bSerialOnly = false;
        if (u32Model != record.Basic.u32ModelNumber && (u32Model > kMaxModelNumber || !record.bTemplateValid))
            u32Code = RE::VMD_MICSVC_UNEXPECTED_ADAPTER_CHG;
        else if (isExcludedFromAdapterSerial(u32Model))
        {
            if (bFlag)
                u32Code = RE::VMD_MICSVC_VD_ADAPTER_UPD_NOT_ALLOWED;
            bSerialOnly = true;
        }
        else if (bFlag)
        {
            if (pData->AdapterSerialNumber > kMaxSerialNumber)
                u32Code = RE::VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL;
            record.Basic.u32ModelNumber = kStandardAdapterModel;
            record.Basic.u32SerialNumber = pData->AdapterSerialNumber;
        }
        else
            bSerialOnly = true;
        if (u32Code == RE::OK && bSerialOnly)
        {
            if (!CMicService::isCustomAdapterModelNumberSupported(u32Model))
                u32Code = RE::VMD_MICSVC_VD_ADAPTER_MODEL_NOT_SUPPORTED;
            else if (pData->AdapterSerialNumber > kMaxSerialNumber)
                u32Code = RE::VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL;
            else
            {
                record.Basic.u32ModelNumber = u32Model;
                record.Basic.u32SerialNumber = pData->AdapterSerialNumber;
            }
        }
        if (u32Code == RE::OK)
            u32Code = writeTemplate(record);
    }
    finishMicServiceWrite(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE, u32Code);
    return 0;
}

unsigned ThreadSensorData::onQueryVmdMicServiceCapsuleExchangeInfo(const CStdMsg& msg)
{
    (void)msg;
    CVmdMicsvcMicInfoData::SData info{};
    if (m_bAttached)
    {
        info.SerialNumber = m_Record.Basic.u32SerialNumber;
        info.ModelNumber = m_Record.Basic.u32ModelNumber;
        info.CapsuleXchgStatus =
            CMicService::getMicServicePreAmpTarget(m_Record.Basic.u32ModelNumber) != CMicService::PREAMP_NONE ? 1u
                                                                                                               : 2u;
    }
    if (!sendRecordToCore(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA, info))
        transferRemoteSetResponse(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY, RE::INTERNAL_MEMORY_ERROR);
    return 0;
}

unsigned ThreadSensorData::onQueryVmdMicServiceTedsLightData(const CStdMsg& msg)
{
    (void)msg;
    CVmdMicsvcTedsLightData::SData data{};
    if (m_bAttached)
    {
        data.ModelNumber = m_Record.Basic.u32ModelNumber;
        data.Sensitivity = m_Record.Template.f32Sensitivity;
        data.CalYear = static_cast<uint16_t>(m_Record.Template.u32CalYear);
        data.CalMonth = static_cast<uint8_t>(m_Record.Template.u32CalMonth);
        data.CalDay = static_cast<uint8_t>(m_Record.Template.u32CalDay);
        data.Initials[0] = m_Record.Template.acCalInitials[0];
        data.Initials[1] = m_Record.Template.acCalInitials[1];
        data.CalDateVisibility = m_Record.Template.u32StatusLetter == 'S' ? 1u : 0u;
    }
    else
    {
        CDate::SData date{};
        CMicService::GetDefaultCalibrationDate(date);
        data.CalYear = date.Year;
        data.CalMonth = date.Month;
        data.CalDay = date.Day;
    }
    if (!sendRecordToCore(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA, data))
        transferRemoteSetResponse(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY, RE::INTERNAL_MEMORY_ERROR);
    return 0;
}

unsigned ThreadSensorData::onVmdMicServiceVdAdapterSerialData(const CStdMsg& msg)
{
    (void)msg;
    CVmdMicsvcAdapterSerialData::SData data{};
    if (m_bAttached)
    {
        data.AdapterModelNumber = m_Record.Basic.u32ModelNumber;
        data.AdapterSerialNumber = m_Record.Basic.u32SerialNumber;
        const uint32_t u32Model = m_Record.Basic.u32ModelNumber;
        data.SerialWrite = m_Record.bTemplateValid && !isExcludedFromAdapterSerial(u32Model) ? 1u : 0u;
    }
    if (!sendRecordToCore(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_DATA, data))
        transferRemoteSetResponse(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY, RE::INTERNAL_MEMORY_ERROR);
    return 0;
}

// ---------------------------------------------------------------- messages

void ThreadSensorData::sendToCore(CStdMsg& msg)
{
    ICommQSCore()->send(msg);
}

void ThreadSensorData::transferRemoteSetResponse(CParams::Enum eRequest, uint32_t u32Code)
{
    const uint64_t u64Value = static_cast<uint64_t>(eRequest) | (static_cast<uint64_t>(u32Code) << 32);
    CStdMsg msg(eRequest == CParams::SENSOR_CAL_SWITCH_SET ? CParams::SENSOR_CAL_SWITCH_SET_RESPONSE
                                                           : CParams::REMOTE_SET_RESPONSE,
                SENSORDATA, u64Value);
    sendToCore(msg);
}

template <class TRecord>
bool ThreadSensorData::sendRecordToCore(CParams::Enum eId, const TRecord& record)
{
    int iErr = 0;
    hheapobj_t hPayload = hheapobj_t::alloc(sizeof(TRecord), &iErr);
    void* pData = hPayload.dataptr();
    if (pData == nullptr)
        return false;
    std::memcpy(pData, &record, sizeof(TRecord));
    CStdMsg msg(eId, SENSORDATA, hPayload);
    sendToCore(msg);
    return true;
}

unsigned ThreadSensorData::onPhantomPowerMicEvent(const CStdMsg& msg)
{
    m_u32PhanMicStatus = msg.getUInt();
    switch (m_u32PhanMicStatus)
    {
    case SensorEvents::PHAN_IMON_MIC_SUPPLIED:
        if (!m_bAttached)
            onSensorAttach(SCAN_PHANTOM_POWER_EVENT, false);
        break;
    case SensorEvents::PHAN_IMON_MIC_NOT_SUPPLIED:
        // Without phantom power no microphone draws current: that says
        // nothing about whether one is plugged.
        if (m_bAttached && PhantomPowerCtl::m_bPhantomPowerEnabled.load(std::memory_order_relaxed))
            onSensorDetach();
        break;
    case SensorEvents::PHAN_IMON_READ_FAILURE:
        onSensorDetach();
        break;
    default:
        break;
    }
    return 0;
}

unsigned ThreadSensorData::onPhantomShortCircuitEvent(const CStdMsg& msg)
{
    m_u32PhanShortCircuitStatus = msg.getUInt();
    return 0;
}

unsigned ThreadSensorData::onWriteUserCalData(const CStdMsg& msg)
{
    const auto* pCal =
        msg.hasPayload() ? static_cast<const CSensorUsrCalibData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pCal == nullptr)
    {
        ZEL_LOG(ERROR, "nullptr from heap - failed to access user cal data!");
        return 0;
    }
    if (!updateUserMicSensitivity(*pCal))
    {
        ZEL_LOG(ERROR, "ThreadSensorData: Failed to write calibration data!");
        CStdMsg failure(CParams::SENSOR_CALDATA_WRITE_FAILURE, SENSORDATA);
        sendToCore(failure);
    }
    return 0;
}

unsigned ThreadSensorData::onWriteCicReferenceData(const CStdMsg& msg)
{
    const auto* pRef =
        msg.hasPayload() ? static_cast<const CSensorCicReference::SData*>(msg.hheapobj().dataptr()) : nullptr;
    bool bStored = false;
    if (pRef == nullptr)
        ZEL_LOG(ERROR, "nullptr from heap - failed to access cic reference data!");
    else
        bStored = updateCicReference(pRef->RefLevel1, pRef->RefLevel2, pRef->RefTime);
    CStdMsg answer(CParams::SENSOR_CIC_REF_STORE_ERROR, SENSORDATA, bStored ? 0u : 1u);
    sendToCore(answer);
    return 0;
}

unsigned ThreadSensorData::onPhantomPowerEnable(const CStdMsg& msg)
{
    PhantomPowerCtl::enablePhantomPower(msg.getUInt() == 1);
    return 0;
}

unsigned ThreadSensorData::onVmdDeviceWritePage(const CStdMsg& msg)
{
    const auto* pPage = msg.hasPayload() ? static_cast<const CVmdPageData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pPage == nullptr)
        return 0;
    std::memcpy(m_au8PageBuffer, pPage->PageData, PAGE_SIZE);
    const uint32_t u32Result = writeEepromBufferPage(pPage->Device, pPage->PageIndex);
    transferRemoteSetResponse(CParams::SENSOR_VMD_PAGE_WRITE, pageAccessResultToRemRespErrorCode(u32Result));
    return 0;
}

unsigned ThreadSensorData::onVmdDeviceReadPage(const CStdMsg& msg)
{
    const uint64_t u64Request = msg.getUInt64();
    CVmdPageData::SData page{};
    page.Device = static_cast<uint32_t>(u64Request);
    page.PageIndex = static_cast<uint32_t>(u64Request >> 32);
    page.Result = pageAccessResultToRemRespErrorCode(readEepromPage(page.Device, page.PageIndex, page.PageData));
    if (!sendRecordToCore(CParams::SENSOR_VMD_PAGE_RESPONSE, page))
        transferRemoteSetResponse(CParams::SENSOR_VMD_PAGE_REQUEST, RE::INTERNAL_MEMORY_ERROR);
    return 0;
}

uint32_t ThreadSensorData::doVmdDeviceDataSync()
{
    if (!m_bXlrConnected)
        return RE::VMD_OPERATION_FAILED;
    onSensorAttach(SCAN_CONTROL_API_SYNC, true);
    return m_bAttached ? RE::OK : RE::VMD_OPERATION_FAILED;
}

unsigned ThreadSensorData::onVmdDeviceDataSync(const CStdMsg& msg)
{
    (void)msg;
    transferRemoteSetResponse(CParams::SENSOR_VMD_SYNC, doVmdDeviceDataSync());
    return 0;
}

unsigned ThreadSensorData::onCalCicSwitchSet(const CStdMsg& msg)
{
    transferRemoteSetResponse(CParams::SENSOR_CAL_SWITCH_SET, doCalCicSwitchSet(msg.getUInt()));
    return 0;
}

unsigned ThreadSensorData::onQuerySensorTemperature(const CStdMsg& msg)
{
    (void)msg;
    joinBus(BUS_TEMPERATURE);
    float f32Celsius = -0.0f;
    const uint32_t u32Code = readMicTemperatureSensor(f32Celsius);
    leaveBus(BUS_TEMPERATURE);
    CRemoteSensorTemperatureResponse::SData answer{};
    answer.Response.Param = CParams::SENSOR_TEMPERATURE_QUERY;
    answer.Response.Error = u32Code;
    answer.Temperature.Value = f32Celsius;
    answer.Temperature.Attr.State = 1;
    if (!sendRecordToCore(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE, answer))
        transferRemoteSetResponse(CParams::SENSOR_TEMPERATURE_QUERY, RE::INTERNAL_MEMORY_ERROR);
    return 0;
}

unsigned ThreadSensorData::onEventSensorCicDurationElapsed(const CStdMsg& msg)
{
    (void)msg;
    doCalCicSwitchSet(CSensorCalSwitchSetting::SETTING_0);
    return 0;
}

unsigned ThreadSensorData::onXlrPlugEvent(const CStdMsg& msg)
{
    if (msg.getSInt() != 0)
    {
        m_bXlrConnected = true;
        if (!m_bAttached)
            onSensorAttach(SCAN_XLR_PLUG_EVENT, false);
    }
    else
    {
        m_bXlrConnected = false;
        onSensorDetach();
    }
    return 0;
}

unsigned ThreadSensorData::onIMonPhanCurrent(const CStdMsg& msg)
{
    CStdMsg forward(CParams::SOH_IMON_PHAN, SENSORDATA, msg.getFloat());
    sendToCore(forward);
    return 0;
}

unsigned ThreadSensorData::onMsgLogCalHistory(const CStdMsg& msg)
{
    const auto* pEntry =
        msg.hasPayload() ? static_cast<const CSensorCalibHistoryData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pEntry == nullptr)
        return 0;
    if (m_Links.pHistory != nullptr)
        m_Links.pHistory->logCalibration(*pEntry);
    CStdMsg notify(CParams::NOTIFY_CALHISTORY_UPDATED, SENSORDATA);
    ICommQSRecording()->send(notify);
    return 0;
}

unsigned ThreadSensorData::onMsgLogCicHistory(const CStdMsg& msg)
{
    const auto* pEntry =
        msg.hasPayload() ? static_cast<const CSensorCicHistoryData::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pEntry == nullptr)
        return 0;
    if (m_Links.pHistory != nullptr)
        m_Links.pHistory->logCic(*pEntry);
    CStdMsg notify(CParams::NOTIFY_CICHISTORY_UPDATED, SENSORDATA);
    ICommQSRecording()->send(notify);
    return 0;
}
}  // namespace Qor_Engine
