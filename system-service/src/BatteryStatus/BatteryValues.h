#pragma once
// The six values of BATT_STATUS that the displays and the measurement
// program see, condensed from the battery controller's decoded status, and
// the journal lines of what changed.

#include "BatteryStatus/MspBatteryStatus.h"

#include <cstdint>

namespace Qor_Engine
{
struct SBatteryValues
{
    uint32_t u32ChargingStatus = 0;       // CChargingStatus
    uint32_t u32PowerSource = 0;          // CPowerSource
    int32_t i32StateOfCharge = 0;         // percent; -1 without battery
    uint32_t u32StateOfChargeInfo = 0;    // CStateOfChargeInfo
    uint32_t u32TemperatureException = 0; // CBatteryTemperatureException
    uint32_t u32BatteryException = 0;     // CBatteryExceptions
    // Compared for the change log only, never sent.
    uint32_t u32VoltageStatus = 0;
    uint32_t u32PackCtrlStatus = 0;
};

// Bits of a change mask: which values differ from the previous ones.
enum EBatteryChange : uint32_t
{
    CHANGE_POWER_SOURCE = 0x01,
    CHANGE_CHARGING_STATUS = 0x02,
    CHANGE_CHARGE_INFO = 0x04,
    CHANGE_EXCEPTION = 0x08,
    CHANGE_TEMPERATURE = 0x10,
    CHANGE_VOLTAGE = 0x20,
    CHANGE_PACK_CTRL = 0x40,
    CHANGE_ALL = 0x7F,
};

// The values of the status; bMspDead: the last alive check failed.
SBatteryValues computeBatteryValues(const MspBatteryStatus& status, bool bMspDead);
// The bits of the values that differ.
uint32_t batteryChangeMask(const SBatteryValues& previous, const SBatteryValues& now);
// The journal lines of the mask's bits, in the fixed order.
void logBatteryChanges(const SBatteryValues& values, uint32_t u32Mask);
}  // namespace Qor_Engine
