#pragma once
// Where the sensor data thread hands a calibration or CIC history entry: the
// history files in the device's own storage. The thread calls it once per
// entry, on its own thread, and notifies the recording thread afterwards
// whatever became of the entry.

#include "Payloads/SensorEeprom.h"

namespace Qor_Engine
{
class CSensorHistoryLogItf
{
public:
    virtual void logCalibration(const CSensorCalibHistoryData::SData& entry) = 0;
    virtual void logCic(const CSensorCicHistoryData::SData& entry) = 0;

protected:
    ~CSensorHistoryLogItf() = default;
};
}  // namespace Qor_Engine
