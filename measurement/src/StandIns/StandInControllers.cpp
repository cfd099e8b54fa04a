#include "StandIns/StandInControllers.h"

#include "Core/ClientIds.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
namespace
{
constexpr int32_t kEventThreadPriority = 3;  // RR 3 like every event thread of the program
constexpr int32_t kGpsNiceLevel = 3;
}  // namespace

CAsciiRemoteControllerStandIn::CAsciiRemoteControllerStandIn()
{
    // Created data, control, configuration; the control pair starts first.
    setThreads({&m_DataPair, &m_ControlPair, &m_ConfigPair}, {1, 0, 2}, {0, 1, 2});
}

CNoiseLocControllerStandIn::CNoiseLocControllerStandIn()
    : CStandInLinkController(NOISELOC),
      m_HandOverQueue(CThreadBaseData::getQueueName(NOISELOC), CThreadBaseData::m_MfQueueSetupTable[NOISELOC].i32Depth)
{
}

CSensorItfStandIn::CSensorItfStandIn()
    : m_XlrPlugDet(XLRPLUGDET, kEventThreadPriority, CThreadBase::POLICY_RR),
      m_XlrPhanDet(XLRPHANDET, kEventThreadPriority, CThreadBase::POLICY_RR)
{
    // Stopping cancels both detectors before the sensor-data thread takes
    // its TERMINATE_THREAD.
    setThreads({&m_SensorData, &m_XlrPlugDet, &m_XlrPhanDet}, {0, 1, 2}, {1, 2, 0});
}

CThrdRecordingStandIn::CThrdRecordingStandIn() : CStandInQueueThread(REC) {}

int CThrdRecordingStandIn::createThread()
{
    const int iResult = CStandInQueueThread::createThread();
    const int iExplorer = m_AccessoryExplorer.createThread();
    return iResult != 0 ? iResult : iExplorer;
}

void CThrdRecordingStandIn::start()
{
    CStandInQueueThread::start();
    m_AccessoryExplorer.start();
}

int CThrdRecordingStandIn::terminate()
{
    const int iExplorer = m_AccessoryExplorer.terminate();
    const int iResult = CStandInQueueThread::terminate();
    return iExplorer != 0 ? iExplorer : iResult;
}

CThreadSohAdcDataStandIn::CThreadSohAdcDataStandIn()
    : CStandInQueueThread(SOHADC),
      m_GpsReader(CThreadBase::NO_THREAD_XID, kGpsNiceLevel, CThreadBase::POLICY_OTHER, "GPS")
{
}

int CThreadSohAdcDataStandIn::createThread()
{
    const int iGps = m_GpsReader.createThread();
    const int iResult = CStandInQueueThread::createThread();
    return iGps != 0 ? iGps : iResult;
}

void CThreadSohAdcDataStandIn::start()
{
    CStandInQueueThread::start();
    m_GpsReader.start();
}

int CThreadSohAdcDataStandIn::terminate()
{
    const int iResult = CStandInQueueThread::terminate();
    const int iGps = m_GpsReader.terminate();
    return iResult != 0 ? iResult : iGps;
}

}  // namespace Qor_Engine
