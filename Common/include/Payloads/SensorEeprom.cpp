/*
 * Defines the single instance of each sensor, microphone-service and data-memory descriptor. The
 * header has to come first: its extern declarations give these const objects external linkage,
 * which a namespace-scope const lacks by default.
 */
#include "Payloads/SensorEeprom.h"

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CSensorCicReference SensorCicReference;
// CSensorData::fields() hands SensorCicReference to the visitor, the only nesting among these
// records.
constinit const CSensorData SensorData;
constinit const CSensorUsrCalibData SensorUsrCalibData;
constinit const CSensorNewSensitivity SensorNewSensitivity;
constinit const CSensorCalibHistoryData SensorCalibHistoryData;
constinit const CSensorCicHistoryData SensorCicHistoryData;
constinit const CVmdMicsvcMicInfoData VmdMicsvcMicInfoData;
constinit const CVmdMicsvcCapsuleXchgData VmdMicsvcCapsuleXchgData;
constinit const CVmdMicsvcTedsLightData VmdMicsvcTedsLightData;
constinit const CVmdMicsvcAdapterSerialData VmdMicsvcAdapterSerialData;
constinit const CVmdPageRequest VmdPageRequest;
constinit const CVmdPageData VmdPageData;
constinit const CEepromReadRequest EepromReadRequest;
constinit const CEepromWriteResponse EepromWriteResponse;
constinit const CEepromData EepromData;
}  // namespace Qor_Engine
