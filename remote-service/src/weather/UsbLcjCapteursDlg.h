#pragma once
// The LCJ Capteurs DLG sonic anemometer (and its DLG RAIN variant) on a USB
// serial adapter "ttyUSB<n>_LCJCapteurs_<serial>", 38400 8N1. Commands are
// two bytes, 0xFF and a letter: "R" reset, "V" version, "S" one sample frame.
// The samples of a logging interval are averaged here; for long intervals
// the weather thread reads frames in between (intermediate readout), so
// that the anemometer's own buffer never overflows. Used by the weather
// thread only.

#include "weather/DlgAveraging.h"
#include "weather/SensorBase.h"

#include <string>

namespace Qor_Engine
{
class ZeUsbLcjCapteursDlg : public ZeUsbSensorBase
{
public:
    static constexpr const char* m_weather_port_name_prefixB = "_LCJCapteurs_";
    static constexpr const char* m_pszLogPrefix = "LCJ Capteurs USB (Sonic-Anemo-Dlg) ";
    // Intervals above this need readouts between the queries.
    static constexpr uint32_t INTERMEDIATE_READOUT_ABOVE_MS = 240000;
    static constexpr unsigned RESET_LINE_TIMEOUT_MS = 10000;
    static constexpr unsigned VERSION_TIMEOUT_MS = 2000;
    static constexpr unsigned FRAME_TIMEOUT_MS = 2000;
    static constexpr unsigned RESET_SILENCE_MS = 500;
    static constexpr std::size_t VERSION_TEXT_SIZE = 256;  // at most 255 characters

    ZeUsbLcjCapteursDlg();

    // Finds the adapter and opens it; false (logged) when there is none or
    // it does not open.
    bool openPort();
    using ZeUsbSensorBase::openPort;

    // Serial number from the node name, reset, version (which tells DLG from
    // DLG RAIN); the port is closed afterwards.
    bool initialSetup(uint32_t u32IntervalMs) override;
    bool isSensorAvailable() const override;
    bool isIntermediateReadoutRequired() const;
    // A new measurement: no last results, empty accumulators.
    void onMeasStartReset();
    // One frame into the accumulators (the port must be open).
    void intermediateQueryWeatherData();
    void resetIntermediateQueryWeatherData();

    std::string getSerial() const override { return m_strSerial; }
    CWeatherSensorType::Enum getType() const override { return m_eType; }
    // Always QUERY_OK: a missing frame is covered by the last results.
    EQueryDataResult queryWeatherData(CSensorWeatherData::SData& entry) override;
    void getSensorListData(CWeatherSensorListEntry::SData& entry) const override;
    void getDefaultWeatherData(CSensorWeatherData::SData& entry) const override;
    std::string getLogSensorString() const override { return m_strLogText; }
    const std::string& versionText() const { return m_strVersion; }

    // The same anemometer under a new node name (same serial number).
    std::string recoverPathname() override;
    // Resets the anemometer after it came back.
    void onReopenedPortRecovery() override;

private:
    void sendCommand(char cLetter);
    void resetSensor();
    // Asks for one frame; true with a valid one in m_au8Frame.
    bool portQueryData();

    std::string m_strSerial;
    std::string m_strLogText;
    std::string m_strVersion;
    CWeatherSensorType::Enum m_eType = CWeatherSensorType::LCJ_CAPTEURS_DLG;
    uint32_t m_u32IntervalMs = 0;
    bool m_bIntermediateReadout = false;
    bool m_bAvailable = false;
    uint8_t m_au8Frame[INPUT_BUFFER_SIZE] = {};
    std::size_t m_FrameLength = 0;
    std::size_t m_ExpectedLength = 0;
    CIntermediateDataBuffer m_Averaging;
};
}  // namespace Qor_Engine
