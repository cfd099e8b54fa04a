#pragma once
// The drivers of the transmitters on the SDI-12 bus and the factory that
// picks one by the identification a transmitter answers to "aI!":
// address, SDI-12 version (2), vendor (8), model (6), sensor version, and
// from the 24th character the serial number.

#include "weather/SensorBase.h"
#include "weather/VaisalaBase.h"

#include <memory>
#include <string>

namespace Qor_Engine
{
class ZeSdi12;

class ZeSdi12SensorBase : public ZeSensorBase
{
public:
    static constexpr std::size_t IDENTIFICATION_OFFSET = 3;
    static constexpr std::size_t SERIAL_OFFSET = 23;

    ZeSdi12SensorBase(ZeSdi12& port, unsigned uAddress, const std::string& strIdentification);

    // From the vendor on.
    std::string getIdentification() const override;
    // From the 24th character; empty for a shorter identification.
    std::string getSerial() const override;
    unsigned address() const { return m_uAddress; }

protected:
    // The port's query with this sensor's address.
    std::string query(const std::string& strCommand);
    // One data group: QUERY_NO_ANSWER for an empty reply, QUERY_INCOMPLETE
    // when it does not parse and translate, else QUERY_OK.
    template <typename TTranslate>
    EQueryDataResult queryGroup(const char* pszCommand, TTranslate translate);

    ZeSdi12& m_Port;
    unsigned m_uAddress;
};

// Vaisala WXT530 and WMT530.
class ZeSdi12SensorVaisalaWXT530 : public ZeSdi12SensorBase, public ZeVaisalaBase
{
public:
    using ZeSdi12SensorBase::ZeSdi12SensorBase;

    bool initialSetup(uint32_t u32IntervalMs) override;
    CWeatherSensorType::Enum getType() const override { return CWeatherSensorType::VAISALA; }
    EQueryDataResult queryWeatherData(CSensorWeatherData::SData& entry) override;
    void getSensorListData(CWeatherSensorListEntry::SData& entry) const override;
    void getDefaultWeatherData(CSensorWeatherData::SData& entry) const override;

protected:
    std::string vaisalaQuery(const std::string& strCommand) override { return query(strCommand); }
    const char* commandPrefix() const override { return "0X"; }
    const char* communicationMode() const override { return "R"; }
    void detectCapabilities() override;
};

// LCJ Capteurs CV7 wind sensor.
class ZeSdi12SensorLcjCapteursCV7 : public ZeSdi12SensorBase
{
public:
    using ZeSdi12SensorBase::ZeSdi12SensorBase;

    CWeatherSensorType::Enum getType() const override { return CWeatherSensorType::LCJ_CAPTEURS; }
    EQueryDataResult queryWeatherData(CSensorWeatherData::SData& entry) override;
    void getSensorListData(CWeatherSensorListEntry::SData& entry) const override;
    void getDefaultWeatherData(CSensorWeatherData::SData& entry) const override;
};

class ZeSdi12Fct
{
public:
    // The driver for the identification; none (logged) for an unknown one.
    static std::unique_ptr<ZeSdi12SensorBase> createSensorObject(const std::string& strIdentification, ZeSdi12& port,
                                                                 unsigned uAddress);
};
}  // namespace Qor_Engine
