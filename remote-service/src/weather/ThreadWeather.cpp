/*
 * Serves weather requests on a thread of its own: queued messages reach the handlers, the handlers
 * drive m_Mgr, and answers go to the remote core's queue. A scan fills m_SensorList and
 * m_ConnectionStatus, and the later data, status and accessory-open requests work from what it
 * left, so a scan has to come first for them to have sensors. The handlers share both members
 * without a lock and rely on running one after another. Answers carry the request's sync data
 * back.
 */
#include "weather/ThreadWeather.h"

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <time.h>

namespace Qor_Engine
{
namespace
{
// The request's payload when it holds at least the record; else nullptr.
template <typename TData>
const TData* payloadOf(const CStdMsg& msg, TData& copy)
{
    // A payload larger than the record is accepted and its extra bytes are ignored; a smaller one
    // is refused before anything is read. The result points to the caller's copy, so it stays
    // valid without the message, and on nullptr the copy is untouched.
    if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(TData))
        return nullptr;
    std::memcpy(&copy, msg.hheapobj().dataptr(), sizeof(TData));
    return &copy;
}

// For requests that carry their sync data in the message's 64-bit value; those with a payload
// record bring it in the record's Sync field.
CKoltWeatherLoopSyncData::SData syncOf(const CStdMsg& msg)
{
    CKoltWeatherLoopSyncData::SData sync{};
    msg.getValue64(&sync);
    return sync;
}

// The member comes from a message and serves as a table index, so it is checked before the table
// is read.
uint32_t intervalMsOf(uint32_t u32Member)
{
    if (u32Member < CSlmWeatherLogInterval::ENUM_N)
        return CSlmWeatherLogInterval::m_u32ValueMsTable[u32Member];
    ZEL_LOG(ERROR, "Weather: log interval %u is no member; 60000 ms taken", u32Member);
    return CSlmWeatherLogInterval::m_u32ValueMsTable[CSlmWeatherLogInterval::SECONDS_60];
}

// The monotonic clock does not jump when the date is set, so differences between two values hold,
// but a value is no time of day. 12 s and 345678901 ns give 12345678.
int64_t monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}
}  // namespace

CThreadWeather::CThreadWeather() : CThreadQueueDispatch(WEATHER, QUEUE_DEPTH, PRIORITY), m_Mgr(this, WEATHER)
{
    registerMessageHandlers();
}

CThreadWeather::~CThreadWeather()
{
    // The threads have to end while m_Mgr and the other members still exist; these are destroyed
    // right after this body.
    terminate();
}

void CThreadWeather::registerMessageHandlers()
{
    registerFn(CParams::SLM_KOLT_REC_WEATHER_START_REQ, &CThreadWeather::onStartRequest);
    registerFn(CParams::SLM_KOLT_REC_WEATHER_DATA_REQ, &CThreadWeather::onDataRequest);
    registerFn(CParams::SLM_KOLT_REC_WEATHER_LOOP_CMD, &CThreadWeather::onLoopCommand);
    registerFn(CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_REQ, &CThreadWeather::onConnectionStatusRequest);
    registerFn(CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_REQ, &CThreadWeather::onInitialScanRequest);
    registerFn(CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ, &CThreadWeather::onAccessoryScanRequest);
    registerFn(CParams::KOLT_WEATHER_ACCESSORY_POST_INITIAL_SCAN_DREQ, &CThreadWeather::onAccessoryPostScanDataRequest);
    registerFn(CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_REQ, &CThreadWeather::onAccessoryMeasurementOpen);
    registerFn(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_NOTIFY, &CThreadWeather::onIntermediateTimerNotify);
    registerFn(CParams::WEATHER_DEBUG_CMD, &CThreadWeather::onDebugCommand);
}

// The manager's threads are created even when this one failed, and the first failure is reported:
// 0 here and 5 from the manager give 5, while 3 and 5 give 3.
int CThreadWeather::createThread()
{
    const int iResult = CThreadQueueDispatch::createThread();
    const int iMgr = m_Mgr.createThread();
    return iResult != 0 ? iResult : iMgr;
}

void CThreadWeather::start()
{
    CThreadQueueDispatch::start();
    m_Mgr.start();
}

int CThreadWeather::terminate()
{
    // A request in progress may wait on the SDI-12 thread (up to 30 s for a
    // scan): it ends now, so that the stop command is read within bounded
    // time. The run loop ends the manager's threads first; the call below
    // covers a thread that never ran.
    m_Mgr.stopWaiting();
    const int iResult = CThreadQueueDispatch::terminate();
    m_Mgr.terminate();
    return iResult;
}

// As in terminate, the result is this thread's own; the manager's is not passed on.
int CThreadWeather::cancel(bool bWait)
{
    const int iResult = CThreadQueueDispatch::cancel(bWait);
    m_Mgr.cancel(bWait);
    return iResult;
}

void CThreadWeather::_run()
{
    dispatchUntilTerminated("Weather thread message queue receive error");
    // Sent after the dispatch loop has returned, when no handler of this thread can still be using
    // the manager.
    m_Mgr.sendKillMessage();
}

// The result tells whether the queue took the message. The handlers here do not look at it, so an
// answer that was not taken is not sent again.
int CThreadWeather::sendToRemoteCore(CStdMsg& msg)
{
    msg.setSource(WEATHER);
    // A message the queue does not take has its payload freed there.
    return ICommQSRemCore()->send(msg);
}

std::string CThreadWeather::sensorListText(const CWeatherSensorsList::SData& list)
{
    // The count is limited to the array's size before it serves as the loop's bound.
    const unsigned uCount = std::min(list.NumOfSensors, CWeatherSensorsList::MAX_SENSORS);
    if (uCount == 0)
        return "No weather sensor found";
    std::string strText = "Weather sensor list:\n";
    for (unsigned i = 0; i < uCount; ++i)
    {
        const CWeatherSensorListEntry::SData& entry = list.Sensors[i];
        char szInterface[32];
        if (entry.Descr.Interface == CWeatherSensorInterface::SDI_12)
            std::snprintf(szInterface, sizeof(szInterface), "SDI-12 A%u", static_cast<unsigned>(entry.Descr.Address));
        else if (entry.Descr.Interface == CWeatherSensorInterface::USB)
            std::snprintf(szInterface, sizeof(szInterface), "USB");
        else
            std::snprintf(szInterface, sizeof(szInterface), "???");
        const char* pszType = entry.SensorType < CWeatherSensorType::ENUM_N
                                  ? CWeatherSensorType::m_pi8ReportTextTable[entry.SensorType]
                                  : "unknown";
        std::string strCapabilities;
        // Extra capabilities are listed for this one type. With both flags set the line ends in ",
        // +PTU +PRECIP"; with neither, even the comma is left out.
        if (entry.SensorType == CWeatherSensorType::VAISALA &&
            (entry.ExtCap.HasPtu != 0 || entry.ExtCap.HasPrecipitation != 0))
        {
            strCapabilities = ",";
            if (entry.ExtCap.HasPtu != 0)
                strCapabilities += " +PTU";
            if (entry.ExtCap.HasPrecipitation != 0)
                strCapabilities += " +PRECIP";
        }
        char szLine[256];
        // The temporary string gives %s a terminated text and lives until the call has returned.
        // At most 31 characters of the serial number are printed.
        std::snprintf(szLine, sizeof(szLine), "%s: %s, SNo. %.31s%s", szInterface, pszType,
                      std::string(payloadText(entry.SerialNumber)).c_str(), strCapabilities.c_str());
        if (i > 0)
            strText += "\n";
        strText += szLine;
    }
    return strText;
}

// Replaces the list that later requests work from. The call returns when the manager has finished,
// and this thread's other messages wait until then. bWeatherStart is true for the start request
// and false for the initial and accessory scans.
void CThreadWeather::scan(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart)
{
    // Cleared first, so that sensors of an earlier scan do not stay in the list.
    m_SensorList = {};
    m_Mgr.initialize(u32IntervalMs, u32ScanAttrib, bWeatherStart);
    m_Mgr.getSensorsList(m_SensorList);
    ZEL_LOG(INFO, "%s", sensorListText(m_SensorList).c_str());
    // A scan yields CONNECTED or NONE; FAILURE comes from answerWeatherData, when a sensor in the
    // list gives no valid data.
    m_ConnectionStatus.NumOfSensors = m_SensorList.NumOfSensors;
    m_ConnectionStatus.Status =
        m_SensorList.NumOfSensors > 0 ? CWeatherSensorConnectionStatus::CONNECTED : CWeatherSensorConnectionStatus::NONE;
}

void CThreadWeather::answerValue(CParams::Enum eAnswer, const CStdMsg& request)
{
    CStdMsg answer(eAnswer, WEATHER);
    answer.setUInt64(request.getUInt64());
    sendToRemoteCore(answer);
}

// Takes a measurement from the listed sensors, sends it with the list and sync data, and updates
// the connection status from the outcome. Without a buffer it returns before measuring: no answer
// goes out and the status stays as it was.
void CThreadWeather::answerWeatherData(CParams::Enum eAnswer, const CKoltWeatherLoopSyncData::SData& sync,
                                       const char* pszNoBuffer)
{
    const hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CWeatherListAndData::SData));
    if (hPayload == hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT))
    {
        ZEL_LOG(ERROR, "%s", pszNoBuffer);
        return;
    }
    auto* pAnswer = static_cast<CWeatherListAndData::SData*>(hPayload.dataptr());
    // Parts of the record that are not filled below go out as zeros instead of old heap contents.
    std::memset(pAnswer, 0, sizeof(*pAnswer));
    const int64_t i64Timestamp = monotonicMicroseconds();
    m_Mgr.getWeatherData(m_SensorList, pAnswer->WeatherData, i64Timestamp,
                         sync.OpCode == CKoltWeatherSyncOpCode::OPCODE_1);
    // Copied after the measurement, so the answer holds the list as getWeatherData left it.
    pAnswer->SensorsList = m_SensorList;
    pAnswer->Sync = sync;

    m_ConnectionStatus.NumOfSensors = m_SensorList.NumOfSensors;
    // With three sensors listed, three valid results give CONNECTED and two give FAILURE. An empty
    // list with no valid result gives NONE.
    if (pAnswer->WeatherData.NumOfValid == m_SensorList.NumOfSensors)
        m_ConnectionStatus.Status = m_SensorList.NumOfSensors > 0 ? CWeatherSensorConnectionStatus::CONNECTED
                                                                  : CWeatherSensorConnectionStatus::NONE;
    else
        m_ConnectionStatus.Status = CWeatherSensorConnectionStatus::FAILURE;

    CStdMsg answer(eAnswer, WEATHER, hPayload);
    sendToRemoteCore(answer);
}

// Answers from the stored status without contacting a sensor, so it reports what the last scan or
// measurement found.
void CThreadWeather::answerConnectionStatus(CParams::Enum eAnswer, const CKoltWeatherLoopSyncData::SData& sync,
                                            const char* pszNoBuffer)
{
    const hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CWeatherConnectionStatus::SData));
    if (hPayload == hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT))
    {
        ZEL_LOG(ERROR, "%s", pszNoBuffer);
        return;
    }
    const CWeatherConnectionStatus::SData status = {sync, m_ConnectionStatus};
    std::memcpy(hPayload.dataptr(), &status, sizeof(status));
    CStdMsg answer(eAnswer, WEATHER, hPayload);
    sendToRemoteCore(answer);
}

unsigned CThreadWeather::onStartRequest(const CStdMsg& msg)
{
    CKoltWeatherStartData::SData start{};
    // A request without a usable payload is logged and gets no answer, here and in the other
    // handlers that read a record.
    if (payloadOf(msg, start) == nullptr)
    {
        ZEL_LOG(ERROR, "weather start message has invalid payload {nullptr}");
        return 0;
    }
    // The scan comes before the answer, so the list is already in place when the requester reads
    // the response and asks for data.
    scan(intervalMsOf(start.LogInterval), start.ScanAttrib, true);
    CStdMsg answer(CParams::SLM_KOLT_REC_WEATHER_START_RESP, WEATHER);
    answer.setValue64ByRef(&start.Sync);
    sendToRemoteCore(answer);
    return 0;
}

unsigned CThreadWeather::onDataRequest(const CStdMsg& msg)
{
    answerWeatherData(CParams::SLM_KOLT_REC_WEATHER_DATA_RESP, syncOf(msg),
                      "onMsgWeatherData: No payload buffer from heap - failed to create data response");
    return 0;
}

unsigned CThreadWeather::onLoopCommand(const CStdMsg& msg)
{
    const CKoltWeatherLoopSyncData::SData sync = syncOf(msg);
    // These two sync ids mark the end of a measurement for the manager. Other loop commands are
    // answered, with their 64-bit value unchanged, and have no further effect here.
    if (sync.SyncId == CKoltWeatherSyncId::RECORDING_CLOSE_FILE || sync.SyncId == CKoltWeatherSyncId::ACCESSORY_MEAS_CLOSE)
        m_Mgr.onMeasurementClosed();
    answerValue(CParams::SLM_KOLT_REC_WEATHER_LOOP_RESP, msg);
    return 0;
}

unsigned CThreadWeather::onConnectionStatusRequest(const CStdMsg& msg)
{
    answerConnectionStatus(
        CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP, syncOf(msg),
        "onMsgWeatherSensorConnectionStatus: No payload buffer from heap - failed to create data response");
    return 0;
}

unsigned CThreadWeather::onInitialScanRequest(const CStdMsg& msg)
{
    CKoltWeatherScanReqData::SData request{};
    if (payloadOf(msg, request) == nullptr)
    {
        ZEL_LOG(ERROR, "weather scan request message has invalid payload {nullptr}");
        return 0;
    }
    // No log interval is read from this request; a fixed one is used. The scan also sets the
    // status that the answer below carries.
    scan(INITIAL_SCAN_INTERVAL_MS, request.ScanAttrib, false);
    answerConnectionStatus(CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_RESP, request.Sync,
                           "onMsgInitialScan: No payload buffer from heap - failed to create response");
    return 0;
}

unsigned CThreadWeather::onAccessoryScanRequest(const CStdMsg& msg)
{
    CKoltWeatherStartData::SData request{};
    if (payloadOf(msg, request) == nullptr)
    {
        ZEL_LOG(ERROR, "weather accessory scan has an invalid payload {nullptr}");
        return 0;
    }
    scan(intervalMsOf(request.LogInterval), request.ScanAttrib, false);
    // The answer already holds a first measurement, and its outcome replaces the status set by the
    // scan: two sensors found but one valid result leave FAILURE.
    answerWeatherData(CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_RESP, request.Sync,
                      "onMsgAccessoryScan: No payload buffer from heap - failed to create data response");
    return 0;
}

// Sends the same response id as the accessory scan but does not scan again: it measures with the
// list already there.
unsigned CThreadWeather::onAccessoryPostScanDataRequest(const CStdMsg& msg)
{
    answerWeatherData(CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_RESP, syncOf(msg),
                      "onMsgAccessoryScan: No payload buffer from heap - failed to create data response");
    return 0;
}

unsigned CThreadWeather::onAccessoryMeasurementOpen(const CStdMsg& msg)
{
    CKoltWeatherStartData::SData request{};
    if (payloadOf(msg, request) == nullptr)
    {
        ZEL_LOG(ERROR, "weather accessory start has an invalid payload {nullptr}");
        return 0;
    }
    // Hands over the list of the last scan together with the new interval; no scan is made here.
    m_Mgr.onAccessoryMeasurementOpen(intervalMsOf(request.LogInterval), m_SensorList);
    CStdMsg answer(CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_RESP, WEATHER);
    answer.setValue64ByRef(&request.Sync);
    sendToRemoteCore(answer);
    return 0;
}

unsigned CThreadWeather::onIntermediateTimerNotify(const CStdMsg& msg)
{
    m_Mgr.onIntermediateTimerNotify(msg);
    return 0;
}

unsigned CThreadWeather::onDebugCommand()
{
    return 0;
}
}  // namespace Qor_Engine
