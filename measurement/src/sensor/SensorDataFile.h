#pragma once
// "/var/log/zel/sensordata.log": a YAML dump of what the sensor data thread
// last read from or wrote into the microphone's TEDS memory, for service
// staff. Best effort: every failure is logged and the caller goes on.

#include "sensor/Teds.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace YAML
{
class Emitter;
}

namespace Qor_Engine
{
class SensorDataFile
{
public:
    static constexpr const char* m_pszDirectory = "/var/log/zel";
    static constexpr const char* m_pszFileName = "/var/log/zel/sensordata.log";

    // Rewrites the whole file.
    static void logVmdData(const CTedsTools& record);
    // The document; throws what the emitter throws.
    static void createSensordataOutstream(YAML::Emitter& out, const CTedsTools& record);
    // The document as text, without writing it; empty when it cannot be built.
    static std::string debugMsgVmdData(const CTedsTools& record);

    // The model text of a model number: "PX%d", "K%d", "VD%03d" or "unknown".
    static std::string modelText(uint32_t u32ModelNumber);
};

namespace VMDDBG
{
// At most 8 bytes as upper-case hexadecimal pairs separated by one blank.
void str8hexrow(const uint8_t* pu8Bytes, std::size_t count, char* pszBuffer, std::size_t size);
// Any number of bytes the same way, a line break after every 16.
std::string str8hex(const uint8_t* pu8Bytes, std::size_t count);
}  // namespace VMDDBG
}  // namespace Qor_Engine
