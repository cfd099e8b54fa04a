#include "Payloads/SensorEeprom.h"

#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"

namespace Qor_Engine
{
const CSensorCicReference SensorCicReference;
const CSensorData SensorData;
const CSensorUsrCalibData SensorUsrCalibData;
const CSensorNewSensitivity SensorNewSensitivity;
const CSensorCalibHistoryData SensorCalibHistoryData;
const CSensorCicHistoryData SensorCicHistoryData;
const CVmdMicsvcMicInfoData VmdMicsvcMicInfoData;
const CVmdMicsvcCapsuleXchgData VmdMicsvcCapsuleXchgData;
const CVmdMicsvcTedsLightData VmdMicsvcTedsLightData;
const CVmdMicsvcAdapterSerialData VmdMicsvcAdapterSerialData;
const CVmdPageRequest VmdPageRequest;
const CVmdPageData VmdPageData;
const CEepromReadRequest EepromReadRequest;
const CEepromWriteResponse EepromWriteResponse;
const CEepromData EepromData;

// Times and levels only: the size is all there is to check.
void CSensorCicReference::getIdFromEnum(void* pData, unsigned int size) const
{
    record(pData, size, "getIdFromEnum");
}
void CSensorCicReference::getEnumFromId(void* pData, unsigned int size) const
{
    record(pData, size, "getEnumFromId");
}

void CSensorData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(Boolean, d.SensorDetected);
    SensorCicReference.getIdFromEnum(&d.CicReference, sizeof(d.CicReference));
}
void CSensorData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(Boolean, d.SensorDetected);
    SensorCicReference.getEnumFromId(&d.CicReference, sizeof(d.CicReference));
}

void CSensorNewSensitivity::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(CalibResultStatus, record(pData, size, "getIdFromEnum").Status);
}
void CSensorNewSensitivity::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(CalibResultStatus, record(pData, size, "getEnumFromId").Status);
}

void CSensorCalibHistoryData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(TimeZone, d.TimeZone);
    toWire(SensorCalibType, d.CalType);
    toWire(Boolean, d.VmdPresent);
}
void CSensorCalibHistoryData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(TimeZone, d.TimeZone);
    fromWire(SensorCalibType, d.CalType);
    fromWire(Boolean, d.VmdPresent);
}

void CSensorCicHistoryData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(TimeZone, d.TimeZone);
    toWire(SensorCicAction, d.Action);
    toWire(CicResultStatus, d.Status);
}
void CSensorCicHistoryData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(TimeZone, d.TimeZone);
    fromWire(SensorCicAction, d.Action);
    fromWire(CicResultStatus, d.Status);
}

void CVmdMicsvcMicInfoData::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(SensorCapsuleXchgStatus, record(pData, size, "getIdFromEnum").CapsuleXchgStatus);
}
void CVmdMicsvcMicInfoData::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(SensorCapsuleXchgStatus, record(pData, size, "getEnumFromId").CapsuleXchgStatus);
}

void CVmdMicsvcCapsuleXchgData::getIdFromEnum(void* pData, unsigned int size) const
{
    record(pData, size, "getIdFromEnum");
}
void CVmdMicsvcCapsuleXchgData::getEnumFromId(void* pData, unsigned int size) const
{
    record(pData, size, "getEnumFromId");
}
void CVmdMicsvcCapsuleXchgData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    undefToNan(record(pData, size, "convertFloatUndefToNan").Sensitivity);
}

void CVmdMicsvcTedsLightData::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(SensorTedsLightCaldateVisibility, record(pData, size, "getIdFromEnum").CalDateVisibility);
}
void CVmdMicsvcTedsLightData::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(SensorTedsLightCaldateVisibility, record(pData, size, "getEnumFromId").CalDateVisibility);
}
void CVmdMicsvcTedsLightData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    undefToNan(record(pData, size, "convertFloatUndefToNan").Sensitivity);
}

void CVmdMicsvcAdapterSerialData::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(Boolean, record(pData, size, "getIdFromEnum").SerialWrite);
}
void CVmdMicsvcAdapterSerialData::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(Boolean, record(pData, size, "getEnumFromId").SerialWrite);
}

void CVmdPageRequest::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(VmdEepromDevice, record(pData, size, "getIdFromEnum").Device);
}
void CVmdPageRequest::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(VmdEepromDevice, record(pData, size, "getEnumFromId").Device);
}

void CVmdPageData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(RemoteResponseError, d.Result);
    toWire(VmdEepromDevice, d.Device);
}
void CVmdPageData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(RemoteResponseError, d.Result);
    fromWire(VmdEepromDevice, d.Device);
}

void CEepromWriteResponse::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(EepromActionResponse, record(pData, size, "getIdFromEnum").Response);
}
void CEepromWriteResponse::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(EepromActionResponse, record(pData, size, "getEnumFromId").Response);
}

void CEepromData::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(EepromActionResponse, record(pData, size, "getIdFromEnum").Response);
}
void CEepromData::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(EepromActionResponse, record(pData, size, "getEnumFromId").Response);
}
}  // namespace Qor_Engine
