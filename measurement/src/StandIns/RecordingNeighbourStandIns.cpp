#include "StandIns/RecordingNeighbourStandIns.h"

#include "ZelLog.h"
#include "recording/ThrdRecording.h"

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

unsigned CRecordingServicesStandIn::handle(const char* pszHandler, const CStdMsg& msg)
{
    ZEL_LOG(DEBUG, "%s stand-in", pszHandler);
    // The end of a report closes its files: the requester waits for that
    // answer before its saving can finish.
    if (msg.getParam() == CParams::SLM_REPORT_RESULT_END)
        CThrdRecording::sendCloseResponse(msg.getSource(), true);
    return 0;
}
}  // namespace Qor_Engine
