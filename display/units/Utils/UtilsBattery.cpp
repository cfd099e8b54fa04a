/*
 * Turns a battery record into what the battery symbol shows: colour, movement, frame and text. The
 * checks run by priority and return early, so the first condition that applies decides: a battery
 * fault, an unknown charge, a temperature fault, the charging status, and last the low-charge
 * information. Whatever an earlier step has set stays in the result.
 */
#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"

#include <algorithm>

namespace
{
// EnumsE_CHARGING_STATUS
constexpr int32_t kChargingSlow = 1;
constexpr int32_t kChargingFast = 2;
constexpr int32_t kChargingInsufficient = 3;
constexpr int32_t kChargingWarning = 4;
constexpr int32_t kChargingPrecharge = 5;
// EnumsE_STATE_OF_CHARGE_INFO
constexpr int32_t kChargeLow = 1;
constexpr int32_t kChargeCritical = 2;
}  // namespace

UtilsBatteryUIStatus* UtilsHelperClass::BatterySOCupdate(StructsS_BATTERY_STATUS* pBatteryStatus, KitColor defaultColor)
{
    auto* pStatus = KitNew<UtilsBatteryUIStatus>();
    if (!pStatus)
        return nullptr;
    pStatus->Color = defaultColor;
    // All four sub-records are dereferenced further down, so one missing pointer ends the update
    // here with the default symbol.
    if (!pBatteryStatus || !pBatteryStatus->BatteryException || !pBatteryStatus->TemperatureException ||
        !pBatteryStatus->ChargingStatus || !pBatteryStatus->StateOfChargeInfo)
        return pStatus;
    // Returns before the charge is read, so a fault shows no percentage.
    if (pBatteryStatus->BatteryException->ID != 0)
    {
        pStatus->Color = EwGetVariantOfColor(ResSignalRed);
        pStatus->State = UtilsBatteryUIStatus::STATE_ALARM;
        pStatus->ImageFrame = UtilsBatteryUIStatus::FRAME_FAULT;
        return pStatus;
    }
    // Integer division puts 15 points in a frame: 45 gives 45 / 15 + 1 = 4, and 100 gives 7, just
    // below the fault frame.
    const int32_t iCharge = pBatteryStatus->StateOfCharge;
    if (iCharge < 0)
        return pStatus;
    // A charge above 100 % from the peer still draws the full frame; the
    // text says what was sent.
    pStatus->ImageFrame = std::min(iCharge, 100) / 15 + 1;
    pStatus->Text = EwNewStringInt(iCharge, 0, 10) + KitString("%%");
    if (pBatteryStatus->TemperatureException->ID != 0)
    {
        // Unlike a battery fault, this keeps the charge frame and text set above.
        pStatus->Color = EwGetVariantOfColor(ResSignalRed);
        pStatus->State = UtilsBatteryUIStatus::STATE_ALARM;
        return pStatus;
    }
    // Each known charging status returns, so a low battery that is being charged neither turns
    // amber for its charge nor blinks.
    switch (pBatteryStatus->ChargingStatus->ID)
    {
    case kChargingSlow:
    case kChargingPrecharge:
        pStatus->State = UtilsBatteryUIStatus::STATE_CHARGING;
        return pStatus;
    case kChargingFast:
        pStatus->State = UtilsBatteryUIStatus::STATE_FAST_CHARGING;
        return pStatus;
    case kChargingInsufficient:
    case kChargingWarning:
        pStatus->State = UtilsBatteryUIStatus::STATE_CHARGING;
        pStatus->Color = EwGetVariantOfColor(ResSignalAmber);
        return pStatus;
    default:
        break;
    }
    const int32_t iInfo = pBatteryStatus->StateOfChargeInfo->ID;
    if (iInfo == kChargeLow || iInfo == kChargeCritical)
        pStatus->Color = EwGetVariantOfColor(ResSignalAmber);
    // Low and critical are both amber; only critical also blinks.
    if (iInfo == kChargeCritical)
        pStatus->State = UtilsBatteryUIStatus::STATE_ALARM;
    return pStatus;
}
