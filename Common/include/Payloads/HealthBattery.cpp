#include "Payloads/HealthBattery.h"

#include <bit>
#include <cstring>

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CStateOfHealthGpsLocData StateOfHealthGpsLocData;
constinit const CSohAdcData SohAdcData;
constinit const CSohPandTData SohPandTData;
constinit const CCicResult CicResult;
constinit const CCicSohResult CicSohResult;
constinit const CBatteryStatus BatteryStatus;
constinit const CBatteryManagerCommand BatteryManagerCommand;
constinit const CRecordingStateOfHealthData RecordingStateOfHealthData;
constinit const CRtcLocalWakeUpTime RtcLocalWakeUpTime;

// The message value is little-endian like the wire: the record's first byte
// is the value's lowest.
static_assert(std::endian::native == std::endian::little);

uint64_t CBatteryManagerCommand::toValue64(const SData& d)
{
    uint64_t u64Value = 0;
    std::memcpy(&u64Value, &d, sizeof(d));
    return u64Value;
}

CBatteryManagerCommand::SData CBatteryManagerCommand::fromValue64(uint64_t u64Value)
{
    SData d{};
    std::memcpy(&d, &u64Value, sizeof(d));
    return d;
}
}  // namespace Qor_Engine
