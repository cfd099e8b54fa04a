#pragma once
// The sample frames of the LCJ Capteurs DLG sonic anemometer and the
// averaging of their samples over a logging interval. No I/O.
//
// Frame of N samples (3N + 12 bytes):
//   0  "DLG-"              4  N, high byte first    6  N samples F, A, B
//   3N+6  supply voltage: 1.5 V + 0.125 V per count
//   3N+7  temperature: count - 40 degrees Celsius
//   3N+8  "*"              3N+9  XOR of bytes 4 .. 3N+7    3N+10  end (2 bytes)
//
// Sample: F bit 7 marks an invalid sample; speed ((F & 0x0F) * 256 + B) / 10
// m/s, undefined with F bit 6; direction F bit 5 * 256 + A (the DLG RAIN
// keeps A & 0xFC for the direction and A & 3 as its rain value); a direction
// above 359 counts as 0.

#include "Payloads/WeatherRecords.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
namespace DlgFrame
{
constexpr const char* m_p_dlg_preamble = "DLG-";
constexpr std::size_t MIN_LENGTH = 12;
constexpr std::size_t MAX_LENGTH = 4095;

// The offset of the first preamble; length when there is none.
std::size_t findPreamble(const uint8_t* pData, std::size_t length);
// 3N + 12 for a frame that starts at pData; 0 while N has not arrived.
std::size_t expectedLength(const uint8_t* pFrame, std::size_t length);
// Complete, of a sane length, with its "*" and a matching check byte.
bool isValid(const uint8_t* pFrame, std::size_t length);

struct SSample
{
    bool bValid;          // F bit 7 clear
    bool bSpeedDefined;   // valid and F bit 6 clear
    float fSpeed;         // m/s
    int32_t i32Direction; // 0..359
    uint8_t u8Rain;       // DLG RAIN only
};
SSample decodeSample(uint8_t u8F, uint8_t u8A, uint8_t u8B, CWeatherSensorType::Enum eType);
}  // namespace DlgFrame

// The samples of one logging interval (frames of the regular query and of
// the intermediate readouts between queries), and the last interval's results.
class CIntermediateDataBuffer
{
public:
    struct SResults
    {
        float fSpeedMin;
        float fSpeedAvg;
        float fSpeedMax;
        int32_t i32DirectionMin;
        int32_t i32DirectionAvg;
        int32_t i32DirectionMax;
        float fRainScore;
        float fTemperature;
        float fVoltage;
    };

    CIntermediateDataBuffer() { resetAll(); }

    void setType(CWeatherSensorType::Enum eType) { m_eType = eType; }
    // The accumulators; the last results stay.
    void reset();
    // Also the last results become undefined (a new measurement).
    void resetAll();
    // A frame that passed DlgFrame::isValid.
    void addFrame(const uint8_t* pFrame, std::size_t length);
    // The interval's results into the entry (wind, rain score, temperature
    // and, as the third PTU value, the supply voltage), kept as the last
    // results; without samples since the last reset, the last results.
    void getWeatherData(CSensorWeatherData::SData& entry);
    // The last results into the entry.
    void writeLastResults(CSensorWeatherData::SData& entry) const;

    uint32_t totalSamples() const { return m_u32TotalSamples; }
    const SResults& lastResults() const { return m_Last; }

private:
    void addSample(const DlgFrame::SSample& sample);
    void substituteLastResults();

    CWeatherSensorType::Enum m_eType = CWeatherSensorType::LCJ_CAPTEURS_DLG;
    uint32_t m_u32TotalSamples = 0;
    float m_fSpeedMin = 0.0f;
    double m_dSpeedSum = 0.0;
    float m_fSpeedMax = 0.0f;
    uint32_t m_u32SpeedCount = 0;
    int32_t m_i32DirectionMin = 0;
    int32_t m_i32DirectionMax = 0;
    uint32_t m_u32DirectionCount = 0;
    double m_dVectorSin = 0.0;  // speed times the sine of the direction
    double m_dVectorCos = 0.0;
    uint32_t m_u32VectorCount = 0;
    double m_dRainSum = 0.0;
    uint32_t m_u32RainCount = 0;
    uint8_t m_u8Temperature = 0;
    uint8_t m_u8Voltage = 0;
    SResults m_Last{};
};
}  // namespace Qor_Engine
