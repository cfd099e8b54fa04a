/*
 * Boils a decoded battery status down to a small set of values, finds which of them moved since
 * the last set, and writes one log line per moved value. None of the functions keeps state: the
 * caller holds the previous SBatteryValues, calls computeBatteryValues, compares old and new with
 * batteryChangeMask, stores the new set and hands it with the mask to logBatteryChanges. The
 * numbers chosen here also index the text tables at the end, so a code and its text have to change
 * together.
 */
#include "BatteryStatus/BatteryValues.h"

#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
// These codes are positions in the charging text table of logBatteryChanges; renumbering one
// without moving its text would log the wrong word.
constexpr uint32_t CHARGING_IDLE = 0, CHARGING_SLOW = 1, CHARGING_FAST = 2, CHARGING_INSUFFICIENT = 3,
                   CHARGING_WARNING = 4, CHARGING_PRECHARGE = 5;

// The caller passes the table's length, since the pointer does not carry it. Some values come
// straight from the controller, so an index past the end must give "unknown" instead of reading
// beyond the table: 4 with a count of 4 is already outside.
const char* textOf(uint32_t u32Value, const char* const* apszTexts, uint32_t u32Count)
{
    return u32Value < u32Count ? apszTexts[u32Value] : "unknown";
}

// Works as a chain in which a later rule overwrites an earlier one: supply first, then weak
// supply, full battery, precharge and finally temperature. Moving a step changes which state wins.
// Without a battery none of the rules apply and the result is idle.
uint32_t chargingStatusOf(const MspBatteryStatus& status, uint32_t u32PowerSource)
{
    const MspBatteryStatus::SFields& f = status.fields();
    if (!status.isBatteryAttached())
        return CHARGING_IDLE;
    uint32_t u32Status = CHARGING_IDLE;
    if (f.u8ChargingStatus == 1 || f.u8ChargingStatus == 3)
    {
        // A charging battery with power source 0 matches neither branch and stays idle.
        if (u32PowerSource == 1)
        {
            // Indexed by the two low bits of the USB host mode: 1 gives slow, 3 gives fast, 0 and
            // 2 give insufficient. The mask keeps the index within the four entries.
            static constexpr uint32_t kaByUsbMode[4] = {CHARGING_INSUFFICIENT, CHARGING_SLOW, CHARGING_INSUFFICIENT,
                                                        CHARGING_FAST};
            u32Status = kaByUsbMode[status.getUsbHostCurrentMode() & 3u];
        }
        else if (u32PowerSource == 2)
        {
            u32Status = CHARGING_FAST;
        }
        // Only a state that already counts as charging can be lowered, so idle never turns into
        // insufficient here. This has to run before the full-battery rule, which then lifts a weak
        // supply at 100 percent back to slow.
        if (status.isWeakPowerSupplyCtrlStatusAvailable() && u32Status != CHARGING_IDLE &&
            status.isWeakPowerSupplyLowChargeEnabled())
            u32Status = CHARGING_INSUFFICIENT;
        // A full battery charged slowly is not short of power.
        if (u32Status == CHARGING_INSUFFICIENT && f.u8StateOfCharge_pct == 100)
            u32Status = CHARGING_SLOW;
    }
    // Both registers must show the pattern 01 in bits 4 and 5; 0x10 and 0x1F match, 0x30 does not.
    // This replaces even an idle result, as it does not depend on the charging status above.
    if ((f.au8ChargerReg[0] & 0x30) == 0x10 && (f.au8ChargerReg[1] & 0x30) == 0x10)
        u32Status = CHARGING_PRECHARGE;
    // Temperature states 2 to 5 are the ones computeBatteryValues maps to a nonzero temperature
    // exception, so a warning here goes with an exception there. It comes last and therefore beats
    // precharge.
    if (f.u8BattTemperatureStatus >= 2 && f.u8BattTemperatureStatus <= 5)
        u32Status = CHARGING_WARNING;
    return u32Status;
}

// Returns the first condition that holds, so the order is the priority when several apply. A dead
// controller comes before the attachment test, because the status at hand may then be out of date;
// without a battery the remaining checks are skipped. The numbers index the exception texts in
// logBatteryChanges.
uint32_t batteryExceptionOf(const MspBatteryStatus& status, bool bMspDead)
{
    if (bMspDead)
        return 2;  // BMS_EXCP
    if (!status.isBatteryAttached())
        return 0;
    if (status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_TEMPERATURE_READING_FAILURE))
        return 1;
    if (!status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_CHARGER_OK))
        return 4;
    if (!status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_USB_CHARGING_OK))
        return 3;
    if (status.isBatteryPackCodeReadFailure())
        return 5;
    if (status.isBatteryPackCodeNotProgrammed())
        return 6;
    if (status.isBatteryPackCodeNotSupported())
        return 7;
    return 0;
}
}  // namespace

SBatteryValues computeBatteryValues(const MspBatteryStatus& status, bool bMspDead)
{
    const MspBatteryStatus::SFields& f = status.fields();
    SBatteryValues v;
    const bool bAttached = status.isBatteryAttached();
    v.i32StateOfCharge = bAttached ? static_cast<int32_t>(f.u8StateOfCharge_pct) : -1;
    // Bit 0 wins when both supplies are flagged: 0x03 gives 1, 0x02 gives 2, 0x00 gives 0. It must
    // be known before the charging status is derived from it.
    v.u32PowerSource = (f.u8PowerSource & 0x01) != 0 ? 1u : ((f.u8PowerSource & 0x02) != 0 ? 2u : 0u);
    v.u32ChargingStatus = chargingStatusOf(status, v.u32PowerSource);
    // The limits are exclusive: 3 percent gives 2, 4 and 14 give 1, 15 gives 0. A missing battery
    // gives 0, not critical.
    v.u32StateOfChargeInfo = bAttached && f.u8StateOfCharge_pct < 4 ? 2u : (bAttached && f.u8StateOfCharge_pct < 15 ? 1u : 0u);
    v.u32BatteryException = batteryExceptionOf(status, bMspDead);
    // Translates the controller's temperature state into the exception code, in reverse order: 2
    // becomes 4 and 5 becomes 1. States 0 and 1, and those from 6 up, count as normal.
    static constexpr uint32_t kaTemperature[6] = {0, 0, 4, 3, 2, 1};
    v.u32TemperatureException = f.u8BattTemperatureStatus < 6 ? kaTemperature[f.u8BattTemperatureStatus] : 0;
    v.u32VoltageStatus = f.u8BattVoltageStatus;
    v.u32PackCtrlStatus = f.u32BattPackCtrlStatus;
    return v;
}

// The percentage itself is not compared: a drop from 80 to 79 yields an empty mask, while 15 to 14
// sets CHANGE_CHARGE_INFO because the derived level moves from 0 to 1.
uint32_t batteryChangeMask(const SBatteryValues& p, const SBatteryValues& n)
{
    uint32_t u32Mask = 0;
    u32Mask |= p.u32PowerSource != n.u32PowerSource ? CHANGE_POWER_SOURCE : 0u;
    u32Mask |= p.u32ChargingStatus != n.u32ChargingStatus ? CHANGE_CHARGING_STATUS : 0u;
    u32Mask |= p.u32StateOfChargeInfo != n.u32StateOfChargeInfo ? CHANGE_CHARGE_INFO : 0u;
    u32Mask |= p.u32BatteryException != n.u32BatteryException ? CHANGE_EXCEPTION : 0u;
    u32Mask |= p.u32TemperatureException != n.u32TemperatureException ? CHANGE_TEMPERATURE : 0u;
    u32Mask |= p.u32VoltageStatus != n.u32VoltageStatus ? CHANGE_VOLTAGE : 0u;
    u32Mask |= p.u32PackCtrlStatus != n.u32PackCtrlStatus ? CHANGE_PACK_CTRL : 0u;
    return u32Mask;
}

// Takes the new values only; the mask alone decides what is logged, so CHANGE_ALL prints the full
// set without any previous values.
void logBatteryChanges(const SBatteryValues& v, uint32_t u32Mask)
{
    if ((u32Mask & CHANGE_PACK_CTRL) != 0)
    {
        // These codes are too far apart for a table, hence the comparisons in place of textOf.
        const char* pszText = v.u32PackCtrlStatus == 0     ? "initial DNR"
                              : v.u32PackCtrlStatus == 1   ? "battery inserted"
                              : v.u32PackCtrlStatus == 255 ? "battery removed"
                              : v.u32PackCtrlStatus == 65535 ? "drv read failure"
                                                             : "unknown";
        ZEL_LOG(INFO, "Battery control status changed event: %s", pszText);
    }
    if ((u32Mask & CHANGE_POWER_SOURCE) != 0)
    {
        static const char* const kaTexts[] = {"None", "USB", "Wall Adapter"};
        ZEL_LOG(INFO, "Power source changed event: %s", textOf(v.u32PowerSource, kaTexts, 3));
    }
    if ((u32Mask & CHANGE_CHARGING_STATUS) != 0)
    {
        static const char* const kaTexts[] = {"IDLE", "SLOW", "FAST", "INSUFFICIENT", "WARNING", "PRECHARGE"};
        ZEL_LOG(INFO, "Battery charging status changed event: %s", textOf(v.u32ChargingStatus, kaTexts, 6));
    }
    if ((u32Mask & CHANGE_EXCEPTION) != 0)
    {
        static const char* const kaTexts[] = {"None",
                                              "Tempearture reading exception",
                                              "Management exception (MSP dead)",
                                              "TSUB reading exception",
                                              "Charger reading exception",
                                              "Reading battery pack code failed",
                                              "Battery pack code was never programmed",
                                              "Battery pack code is newer, FW update required"};
        ZEL_LOG(CRIT, "Battery exception status: %s", textOf(v.u32BatteryException, kaTexts, 8));
    }
    if ((u32Mask & CHANGE_TEMPERATURE) != 0)
    {
        static const char* const kaTexts[] = {"Normal", "no Discharge / T above max", "no Discharge / T below min",
                                              "no Charge / T above max", "no Charge / T below min"};
        ZEL_LOG(INFO, "Battery temperature exception changed event: %s", textOf(v.u32TemperatureException, kaTexts, 5));
    }
    if ((u32Mask & CHANGE_VOLTAGE) != 0)
    {
        static const char* const kaTexts[] = {"invalid", "normal", "low voltage", "emergency low voltage"};
        ZEL_LOG(INFO, "Battery voltage status changed event: %s", textOf(v.u32VoltageStatus, kaTexts, 4));
    }
    if ((u32Mask & CHANGE_CHARGE_INFO) != 0)
    {
        static const char* const kaTexts[] = {"Normal", "Low", "Critical"};
        ZEL_LOG(INFO, "Battery charging info status changed event: %s", textOf(v.u32StateOfChargeInfo, kaTexts, 3));
    }
}
}  // namespace Qor_Engine
