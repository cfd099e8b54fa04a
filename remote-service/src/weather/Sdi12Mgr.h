#pragma once
// The SDI-12 bus: one sensor slot per address (0 and 1), filled by a scan.
// Used by the SDI-12 thread only.

#include "weather/Sdi12Sensors.h"

#include <array>
#include <memory>

namespace Qor_Engine
{
class ZeSdi12;

class ZeSdi12Mgr
{
public:
    static constexpr unsigned ADDRESS_N = 2;

    explicit ZeSdi12Mgr(ZeSdi12& port) : m_Port(port) {}

    // Asks addresses 0 and 1 for their identification, keeps the sensor at
    // the lower address when both answer, and sets it up for the interval.
    void scanAllSensors(uint32_t u32IntervalMs);
    void initialSensorsSetup(uint32_t u32IntervalMs);
    void removeAllSensors();

    // Empty above address 1 and for an empty slot.
    ZeSdi12SensorBase* getSensor(unsigned uAddress) const;
    // The address of the first (next) occupied slot; -1 at the end.
    int getFirstSensor();
    int getNextSensor();
    unsigned getSensorCount() const;

    // The sensor's list entry with interface SDI-12 and its address.
    void getSensorListData(unsigned uAddress, CWeatherSensorListEntry::SData& entry) const;
    // The sensor's reading (its defaults, QUERY_DEFAULTS, when bDefaultsOnly);
    // a zeroed entry and QUERY_NO_ANSWER for an empty slot. The descriptor
    // always names SDI-12 and the address.
    ZeSensorBase::EQueryDataResult queryWeatherData(unsigned uAddress, CSensorWeatherData::SData& entry,
                                                    bool bDefaultsOnly);

private:
    ZeSdi12& m_Port;
    std::array<std::unique_ptr<ZeSdi12SensorBase>, ADDRESS_N> m_apSensors;
    unsigned m_uCursor = 0;
};
}  // namespace Qor_Engine
