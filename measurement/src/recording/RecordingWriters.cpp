#include "recording/RecordingWriters.h"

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

void CLogStreamFileWriter::setMeasurementUuid(const UUID& uuid)
{
    uuidBytes(uuid, CNMStreamingRecordingFile::m_measurement_uuid);
}
}  // namespace Qor_Engine
