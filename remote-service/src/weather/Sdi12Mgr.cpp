/*
 * Finds the sensors on the bus and routes setup, list and data requests to them by address. A scan
 * empties the slots, asks each address to identify itself and builds a sensor object from the
 * answer; the other methods work on whatever the scan left. Pointers from getSensor end with the
 * next scan or removal, because the slots own the objects.
 */
#include "weather/Sdi12Mgr.h"

#include "ZelLog.h"
#include "weather/Sdi12Port.h"

namespace Qor_Engine
{
void ZeSdi12Mgr::scanAllSensors(uint32_t u32IntervalMs)
{
    removeAllSensors();
    for (unsigned uAddress = 0; uAddress < ADDRESS_N; ++uAddress)
    {
        // The port replaces the leading 0 with the address digit, so address 1 is sent "1I!".
        std::string strIdentification = m_Port.portQuery("0I", uAddress);
        ZeSensorSerial::removeTrailingCRLF(strIdentification);
        // Silence, or a reply with nothing but a line end, leaves the slot empty.
        if (!strIdentification.empty())
            m_apSensors[uAddress] = ZeSdi12Fct::createSensorObject(strIdentification, m_Port, uAddress);
    }
    // One transmitter on the bus at a time.
    if (m_apSensors[0] && m_apSensors[1])
        m_apSensors[1].reset();
    // Runs after the second sensor is dropped, so only the one that is kept gets set up.
    initialSensorsSetup(u32IntervalMs);
}

void ZeSdi12Mgr::initialSensorsSetup(uint32_t u32IntervalMs)
{
    for (const auto& pSensor : m_apSensors)
        if (pSensor)
            pSensor->initialSetup(u32IntervalMs);
}

void ZeSdi12Mgr::removeAllSensors()
{
    for (auto& pSensor : m_apSensors)
        pSensor.reset();
}

ZeSdi12SensorBase* ZeSdi12Mgr::getSensor(unsigned uAddress) const
{
    return uAddress < ADDRESS_N ? m_apSensors[uAddress].get() : nullptr;
}

int ZeSdi12Mgr::getFirstSensor()
{
    m_uCursor = 0;
    return getNextSensor();
}

// The cursor moves past a slot before its address is returned. With only slot 1 filled,
// getFirstSensor gives 1 and the next call -1. There is one cursor, so two walks cannot be
// interleaved.
int ZeSdi12Mgr::getNextSensor()
{
    while (m_uCursor < ADDRESS_N)
    {
        const unsigned uAddress = m_uCursor++;
        if (m_apSensors[uAddress])
            return static_cast<int>(uAddress);
    }
    return -1;
}

unsigned ZeSdi12Mgr::getSensorCount() const
{
    unsigned uCount = 0;
    for (const auto& pSensor : m_apSensors)
        uCount += pSensor ? 1 : 0;
    return uCount;
}

void ZeSdi12Mgr::getSensorListData(unsigned uAddress, CWeatherSensorListEntry::SData& entry) const
{
    entry = {};
    if (const ZeSdi12SensorBase* pSensor = getSensor(uAddress))
        pSensor->getSensorListData(entry);
    // Set after the sensor has filled the entry, so these values hold whatever it wrote, and for
    // an empty slot too.
    entry.Descr.Interface = CWeatherSensorInterface::SDI_12;
    entry.Descr.Address = uAddress;
}

ZeSensorBase::EQueryDataResult ZeSdi12Mgr::queryWeatherData(unsigned uAddress, CSensorWeatherData::SData& entry,
                                                            bool bDefaultsOnly)
{
    ZeSensorBase::EQueryDataResult eResult = ZeSensorBase::QUERY_NO_ANSWER;
    ZeSdi12SensorBase* pSensor = getSensor(uAddress);
    // A slot can be empty if the caller kept an address from before a scan or removal. The entry
    // is cleared so that no older reading passes for this one.
    if (pSensor == nullptr)
    {
        ZEL_LOG(ERROR, "Query weather data: Lost sensor object for sdi-12 address %u", uAddress);
        entry = {};
    }
    else if (bDefaultsOnly)
    {
        pSensor->getDefaultWeatherData(entry);
        eResult = ZeSensorBase::QUERY_DEFAULTS;
    }
    else
    {
        eResult = pSensor->queryWeatherData(entry);
    }
    // Written last on all three paths, so that neither the clearing nor the sensor can change
    // them.
    entry.Descr.Interface = CWeatherSensorInterface::SDI_12;
    entry.Descr.Address = uAddress;
    return eResult;
}
}  // namespace Qor_Engine
