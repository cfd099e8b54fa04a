#include "StandIns/StandInControllers.h"

#include "Core/ClientIds.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
namespace
{
constexpr int32_t kGpsNiceLevel = 3;
}  // namespace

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
