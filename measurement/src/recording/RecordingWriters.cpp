#include "recording/RecordingWriters.h"

#include "recording/ThrdRecording.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// The 16 bytes of the identifier in the order of its text form (RFC 4122),
// so that a reader of the file sees the identifier the logs print.
void uuidBytes(const UUID& uuid, uint8_t (&au8)[16])
{
    au8[0] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 24);
    au8[1] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 16);
    au8[2] = static_cast<uint8_t>(uuid.m_u32TimeLow >> 8);
    au8[3] = static_cast<uint8_t>(uuid.m_u32TimeLow);
    au8[4] = static_cast<uint8_t>(uuid.m_u16TimeMid >> 8);
    au8[5] = static_cast<uint8_t>(uuid.m_u16TimeMid);
    au8[6] = static_cast<uint8_t>(uuid.m_u16TimeHiAndVersion >> 8);
    au8[7] = static_cast<uint8_t>(uuid.m_u16TimeHiAndVersion);
    au8[8] = static_cast<uint8_t>(uuid.m_u16ClockSeq >> 8);
    au8[9] = static_cast<uint8_t>(uuid.m_u16ClockSeq);
    std::memcpy(au8 + 10, uuid.m_au8Node, sizeof(uuid.m_au8Node));
}
}  // namespace

CRecordingFileServices::CRecordingFileServices(CRecordingServicesItf& others, CLogStreamFileWriter& log)
    : m_Others(others),
      m_Streams(log.file(), m_ReportStream)
{
    m_Streams.setRecordingState(
        {[this] { return m_pThread != nullptr && m_pThread->dataLoggingState() == 1; },
         []() -> const CRecordingSlmSetup::SData* {
             return CRecordingFileBaseSlm::m_bSetupValid ? &CRecordingFileBaseSlm::m_SlmSetupData : nullptr;
         }});
}

void CRecordingFileServices::setRecordingThread(const CThrdRecording* pThread)
{
    m_pThread = pThread;
}

void CRecordingFileServices::setupStorageRootPath(const std::string& strRootPath)
{
    m_Streams.setupRootPath(strRootPath);
    m_Others.setupStorageRootPath(strRootPath);
}

unsigned CRecordingFileServices::handle(const char* pszHandler, const CStdMsg& msg)
{
    unsigned result = 0;
    if (m_Streams.handle(pszHandler, msg, result))
        return result;
    return m_Others.handle(pszHandler, msg);
}

void CLogStreamFileWriter::setMeasurementUuid(const UUID& uuid)
{
    uuidBytes(uuid, CNMStreamingRecordingFile::m_measurement_uuid);
}
}  // namespace Qor_Engine
