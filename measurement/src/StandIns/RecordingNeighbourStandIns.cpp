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

unsigned CRecordingServicesStandIn::handle(const char* pszHandler, const CStdMsg&)
{
    ZEL_LOG(DEBUG, "%s stand-in", pszHandler);
    return 0;
}
CReportEndServicesStandIn StandIn::ReportEndServices;

bool CReportEndServicesStandIn::writeRT60ZelFile(const CRecordingPathSetup::SData&)
{
    ZEL_LOG(DEBUG, "writeRT60ZelFile stand-in");
    ++m_u32ZelFiles;
    return m_bResult;
}

bool CReportEndServicesStandIn::writeRT60ZelMsFile(const CRecordingPathSetup::SData&)
{
    ZEL_LOG(DEBUG, "writeRT60ZelMsFile stand-in");
    ++m_u32ZelMsFiles;
    return m_bResult;
}

void CReportEndServicesStandIn::moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData&)
{
    ZEL_LOG(DEBUG, "moveTemporaryVoiceMicWaveFileToDestination stand-in");
    ++m_u32VoiceNotes;
}
}  // namespace Qor_Engine
