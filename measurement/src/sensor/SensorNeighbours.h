#pragma once
// What the core's microphone state needs from parts of the core that are
// built elsewhere: the charge-injection check (its reference and last
// verification), the restart timers of unattended operation and the
// sensor-adjustment lock of type-approval mode. The objects behind them are
// chosen where the program is wired together.
//
// Core thread only.

#include "Payloads/SensorEeprom.h"

#include <cstdint>

namespace Qor_Engine
{
class CSensorCicItf
{
public:
    // The reference stored in the newly taken sensor.
    virtual void setReference(const CSensorCicReference::SData& reference) = 0;
    virtual void readVerificationFromDatabase() = 0;
    // No sensor: reference and verification become "NoVmd", undefined time.
    virtual void resetForMissingSensor() = 0;

protected:
    ~CSensorCicItf() = default;
};
CSensorCicItf& SensorCic();

class CSensorRestartTimersItf
{
public:
    // A sensor was taken: the daily measurement's restart timer when a
    // schedule is set, else the automatic restart's.
    virtual void restartAfterSensorTaken() = 0;

protected:
    ~CSensorRestartTimersItf() = default;
};
CSensorRestartTimersItf& SensorRestartTimers();

class CSensorAdjustmentLockItf
{
public:
    // The lock is enabled (type-approval mode with the lock file).
    virtual bool isLockEnabled() const = 0;
    // Bit 0x4000 of GLOBAL_STATE_SET_B follows the lock.
    virtual void updateGlobalState() = 0;
    // The adjuster who opened the lock for this calibration; 0 for nobody.
    virtual uint32_t getAdjusterNumber() const = 0;
    virtual void resetAdjusterNumber() = 0;
    // Type approval switched off: the lock goes.
    virtual void resetLock() = 0;

protected:
    ~CSensorAdjustmentLockItf() = default;
};
CSensorAdjustmentLockItf& SensorAdjustmentLock();
}  // namespace Qor_Engine
