#pragma once
// Network, battery and accessory records. Part of Structs/Structs.h, which
// includes it where the record shape is known.

// The battery's state (CBatteryStatus). StateOfCharge is percent, negative
// while not known; it stands third on the wire.
#define STRUCTS_S_BATTERY_STATUS_FIELDS(X)                       \
    X(NESTED, ChargingStatus, EnumsE_CHARGING_STATUS)            \
    X(NESTED, PowerSource, EnumsE_POWER_SOURCE)                  \
    X(INT32, StateOfCharge, 0)                                   \
    X(NESTED, StateOfChargeInfo, EnumsE_STATE_OF_CHARGE_INFO)    \
    X(NESTED, TemperatureException, EnumsE_BATTERY_TEMPERATURE_EXCEPTION) \
    X(NESTED, BatteryException, EnumsE_BATTERY_EXCEPTIONS)
class StructsS_BATTERY_STATUS : public StructsRecord
{
    KIT_CLASS(StructsS_BATTERY_STATUS, StructsRecord, "Structs::S_BATTERY_STATUS")
    STRUCTS_RECORD_BODY(StructsS_BATTERY_STATUS, 24, STRUCTS_S_BATTERY_STATUS_FIELDS)
};
