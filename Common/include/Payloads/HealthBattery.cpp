#include "Payloads/HealthBattery.h"

#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <bit>
#include <cstring>

namespace Qor_Engine
{
const CStateOfHealthGpsLocData StateOfHealthGpsLocData;
const CSohAdcData SohAdcData;
const CSohPandTData SohPandTData;
const CCicResult CicResult;
const CCicSohResult CicSohResult;
const CBatteryStatus BatteryStatus;
const CBatteryManagerCommand BatteryManagerCommand;
const CRtcLocalWakeUpTime RtcLocalWakeUpTime;

void CStateOfHealthGpsLocData::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(GpsFixStatus, record(pData, size, "getIdFromEnum").FixStatus);
}
void CStateOfHealthGpsLocData::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(GpsFixStatus, record(pData, size, "getEnumFromId").FixStatus);
}

void CSohAdcData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    StateOfHealthGpsLocData.getIdFromEnum(&d.GpsLocation, sizeof(d.GpsLocation));
}
void CSohAdcData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    StateOfHealthGpsLocData.getEnumFromId(&d.GpsLocation, sizeof(d.GpsLocation));
}

void CCicSohResult::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(CicResultStatus, d.Status);
    toWire(Units, d.Unit);
}
void CCicSohResult::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(CicResultStatus, d.Status);
    fromWire(Units, d.Unit);
}
void CCicSohResult::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    undefToNan(d.Level);
    undefToNan(d.Deviation);
}

void CBatteryStatus::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(ChargingStatus, d.ChargingStatus);
    toWire(PowerSource, d.PowerSource);
    toWire(StateOfChargeInfo, d.StateOfChargeInfo);
    toWire(BatteryTemperatureException, d.TemperatureException);
    toWire(BatteryExceptions, d.BatteryException);
}
void CBatteryStatus::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(ChargingStatus, d.ChargingStatus);
    fromWire(PowerSource, d.PowerSource);
    fromWire(StateOfChargeInfo, d.StateOfChargeInfo);
    fromWire(BatteryTemperatureException, d.TemperatureException);
    fromWire(BatteryExceptions, d.BatteryException);
}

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

void CRtcLocalWakeUpTime::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(PowerDownReason, record(pData, size, "getIdFromEnum").Reason);
}
void CRtcLocalWakeUpTime::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(PowerDownReason, record(pData, size, "getEnumFromId").Reason);
}
}  // namespace Qor_Engine
