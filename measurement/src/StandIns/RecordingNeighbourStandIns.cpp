/*
 * Answers the recording thread's service calls with a log line and no other effect; calls that
 * return a value report failure or zero.
 */
#include "StandIns/RecordingNeighbourStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
bool CRecordingServicesStandIn::writeScreenshot(const CRecordingPathSetup::SData&)
{
    ZEL_LOG(DEBUG, "CRecordingScreenshot::write stand-in");
    return false;
}

void CRecordingServicesStandIn::doNoiseMonitoringDiskCleanup()
{
    ZEL_LOG(DEBUG, "CNoiseMonitoringDiskCleanup::doCleanup stand-in");
}

void CRecordingServicesStandIn::deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData&)
{
    ZEL_LOG(DEBUG, "deleteTemporaryVoiceMicRecording stand-in");
}

// pszHandler is printed with %s, so it must point to a terminated string.
unsigned CRecordingServicesStandIn::handle(const char* pszHandler, const CStdMsg&)
{
    ZEL_LOG(DEBUG, "%s stand-in", pszHandler);
    return 0;
}
}  // namespace Qor_Engine
