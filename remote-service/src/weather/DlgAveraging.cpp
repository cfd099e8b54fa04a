/*
 * Turns raw anemometer bytes into one averaged weather record per logging interval. The frame
 * functions find a frame, check it and decode its three-byte samples; the buffer adds those
 * samples to running sums, minima, maxima and counts. Reading the results divides the sums by
 * their counts and also stores them as the last results, which later fill gaps in the wind.
 * Reading does not clear the sums, so the caller must reset between intervals or the old samples
 * count again.
 */
#include "weather/DlgAveraging.h"

#include "weather/SensorBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Qor_Engine
{
namespace DlgFrame
{
// A preamble cut off at the end of the data is not found, so the result is then length as well.
std::size_t findPreamble(const uint8_t* pData, std::size_t length)
{
    const uint8_t* pEnd = pData + length;
    const uint8_t* pFound = std::search(pData, pEnd, m_p_dlg_preamble, m_p_dlg_preamble + 4);
    return static_cast<std::size_t>(pFound - pData);
}

std::size_t expectedLength(const uint8_t* pFrame, std::size_t length)
{
    // The sample count sits in bytes 4 and 5, so it cannot be read from fewer than six bytes.
    if (length < 6)
        return 0;
    // Bytes 0x01 0x2C give 300 samples and a frame of 912 bytes.
    const std::size_t samples = static_cast<std::size_t>(pFrame[4]) << 8 | pFrame[5];
    return 3 * samples + MIN_LENGTH;
}

bool isValid(const uint8_t* pFrame, std::size_t length)
{
    const std::size_t expected = expectedLength(pFrame, length);
    // The length tests come first so that the compare and the reads below stay inside the data.
    // MAX_LENGTH allows at most 1361 samples, since 3 * 1361 + 12 = 4095.
    if (expected == 0 || expected > MAX_LENGTH || length < expected || length < MIN_LENGTH ||
        std::memcmp(pFrame, m_p_dlg_preamble, 4) != 0)
        return false;
    const std::size_t star = expected - 4;  // 3N + 8
    if (pFrame[star] != '*')
        return false;
    uint8_t u8Check = 0;
    // The check covers the count, the samples, the voltage and the temperature, but not the
    // preamble or the star. The two end bytes are not compared.
    for (std::size_t i = 4; i < star; ++i)
        u8Check ^= pFrame[i];
    return pFrame[star + 1] == u8Check;
}

SSample decodeSample(uint8_t u8F, uint8_t u8A, uint8_t u8B, CWeatherSensorType::Enum eType)
{
    SSample sample{};
    // An invalid sample leaves with bSpeedDefined false, so addSample handles it like a sample
    // with an undefined speed.
    if ((u8F & 0x80) != 0)
        return sample;
    sample.bValid = true;
    sample.bSpeedDefined = (u8F & 0x40) == 0;
    // The low four bits of F extend B to 12 bits: F = 0x01 and B = 0x2C give 300, which is 30.0
    // m/s.
    sample.fSpeed = static_cast<float>((u8F & 0x0F) * 256 + u8B) / 10.0f;
    const bool bRain = eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN;
    const int32_t i32High = (u8F & 0x20) != 0 ? 256 : 0;
    // With the high bit set, A = 0x67 is 256 + 103 = 359 degrees. The rain type splits the same
    // byte into 0x64, so 356 degrees, and a rain value of 3.
    sample.i32Direction = i32High + (bRain ? (u8A & 0xFC) : u8A);
    if (sample.i32Direction > 359)
        sample.i32Direction = 0;
    sample.u8Rain = bRain ? static_cast<uint8_t>(u8A & 0x03) : 0;
    return sample;
}
}  // namespace DlgFrame

namespace
{
bool isDefined(float f)
{
    return !isValueUndefined(f);
}

double radians(int32_t i32Degrees)
{
    return static_cast<double>(i32Degrees) * std::numbers::pi / 180.0;
}

// The direction of the mean wind vector in whole degrees, 0..359.
int32_t meanDirection(double dSin, double dCos)
{
    // atan2 keeps the quadrant: 170 and 190 degrees average to 180, where the
    // arctangent of the quotient would give 0. The small addition keeps the
    // rounding noise of sin and cos from turning 0 into 359 when cut.
    const double dDegrees = std::atan2(dSin, dCos) * 180.0 / std::numbers::pi;
    // atan2 yields -180 to 180 degrees. Adding 360 makes the value positive before the cut, so
    // that it rounds down on both sides of zero: -90 becomes 270, and 90 becomes 450 and then 90
    // below.
    int32_t i32Direction = static_cast<int32_t>(dDegrees + 360.0 + 1e-9);
    if (i32Direction > 359)
        i32Direction -= 360;
    return i32Direction;
}
}  // namespace

// The zeroed minima and maxima are placeholders; the matching count tells whether they hold a
// value. The voltage and temperature bytes stay until the next frame overwrites them.
void CIntermediateDataBuffer::reset()
{
    m_u32TotalSamples = 0;
    m_fSpeedMin = m_fSpeedMax = 0.0f;
    m_dSpeedSum = 0.0;
    m_u32SpeedCount = 0;
    m_i32DirectionMin = m_i32DirectionMax = 0;
    m_u32DirectionCount = 0;
    m_dVectorSin = m_dVectorCos = 0.0;
    m_u32VectorCount = 0;
    m_dRainSum = 0.0;
    m_u32RainCount = 0;
}

// The undefined markers are what substituteLastResults tests, so after this call a gap is not
// filled until getWeatherData has stored new results.
void CIntermediateDataBuffer::resetAll()
{
    reset();
    m_Last.fSpeedMin = m_Last.fSpeedAvg = m_Last.fSpeedMax = WEATHER_UNDEF_FLOAT;
    m_Last.i32DirectionMin = m_Last.i32DirectionAvg = m_Last.i32DirectionMax = WEATHER_UNDEF_DIRECTION;
    m_Last.fRainScore = m_Last.fTemperature = m_Last.fVoltage = WEATHER_UNDEF_FLOAT;
}

// Speed, direction and rain are each filled once, as a single made-up sample, and only while their
// count is zero. Real samples that follow are averaged with it: a last average of 4.0 and then one
// sample of 6.0 give 5.0.
void CIntermediateDataBuffer::substituteLastResults()
{
    // A gap in the wind (no defined speed yet in this interval) reads as the
    // last interval's values rather than as no wind at all.
    if (m_u32SpeedCount == 0 && isDefined(m_Last.fSpeedMin))
    {
        m_fSpeedMin = m_Last.fSpeedMin;
        // With a count of 1, the average serves as the sum and comes back unchanged on division.
        m_dSpeedSum = m_Last.fSpeedAvg;
        m_fSpeedMax = m_Last.fSpeedMax;
        m_u32SpeedCount = 1;
    }
    if (m_u32DirectionCount == 0 && m_Last.i32DirectionMin != WEATHER_UNDEF_DIRECTION)
    {
        m_i32DirectionMin = m_Last.i32DirectionMin;
        m_i32DirectionMax = m_Last.i32DirectionMax;
        m_u32DirectionCount = 1;
        // The average direction can be undefined while the minimum and maximum are not, because it
        // depends on its own vector count.
        if (m_Last.i32DirectionAvg != WEATHER_UNDEF_DIRECTION && isDefined(m_Last.fSpeedAvg))
        {
            m_dVectorSin += m_Last.fSpeedAvg * std::sin(radians(m_Last.i32DirectionAvg));
            m_dVectorCos += m_Last.fSpeedAvg * std::cos(radians(m_Last.i32DirectionAvg));
            ++m_u32VectorCount;
        }
    }
    if (m_eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN && m_u32RainCount == 0 && isDefined(m_Last.fRainScore))
    {
        m_dRainSum = m_Last.fRainScore;
        m_u32RainCount = 1;
    }
}

// A sample without a defined speed adds nothing of its own, not even its direction or rain value.
void CIntermediateDataBuffer::addSample(const DlgFrame::SSample& sample)
{
    if (!sample.bSpeedDefined)
    {
        substituteLastResults();
        return;
    }
    // The first sample sets both ends; comparing with the zero from reset would hold the minimum
    // at 0.
    if (m_u32SpeedCount == 0)
    {
        m_fSpeedMin = m_fSpeedMax = sample.fSpeed;
    }
    else
    {
        m_fSpeedMin = std::min(m_fSpeedMin, sample.fSpeed);
        m_fSpeedMax = std::max(m_fSpeedMax, sample.fSpeed);
    }
    m_dSpeedSum += sample.fSpeed;
    ++m_u32SpeedCount;

    // The extremes compare plain degree numbers: 350 and 10 give a minimum of 10 and a maximum of
    // 350, while their vector mean at equal speeds is 0.
    if (m_u32DirectionCount == 0)
    {
        m_i32DirectionMin = m_i32DirectionMax = sample.i32Direction;
    }
    else
    {
        m_i32DirectionMin = std::min(m_i32DirectionMin, sample.i32Direction);
        m_i32DirectionMax = std::max(m_i32DirectionMax, sample.i32Direction);
    }
    ++m_u32DirectionCount;

    // Weighting by speed lets strong wind count for more: 3 m/s at 0 degrees and 1 m/s at 90
    // degrees average to 18 degrees. A speed that is not finite would spoil both sums for the rest
    // of the interval.
    if (std::isfinite(sample.fSpeed))
    {
        m_dVectorSin += sample.fSpeed * std::sin(radians(sample.i32Direction));
        m_dVectorCos += sample.fSpeed * std::cos(radians(sample.i32Direction));
        ++m_u32VectorCount;
    }
    if (m_eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN)
    {
        m_dRainSum += sample.u8Rain;
        ++m_u32RainCount;
    }
}

void CIntermediateDataBuffer::addFrame(const uint8_t* pFrame, std::size_t length)
{
    const std::size_t expected = DlgFrame::expectedLength(pFrame, length);
    // This only keeps the reads below inside the frame; the preamble, the star and the check byte
    // are not tested again.
    if (expected < DlgFrame::MIN_LENGTH || length < expected)
        return;
    const std::size_t samples = (expected - DlgFrame::MIN_LENGTH) / 3;
    // Invalid samples count too, so an interval made up only of gaps still produces new results in
    // getWeatherData.
    m_u32TotalSamples += static_cast<uint32_t>(samples);
    for (std::size_t i = 0; i < samples; ++i)
    {
        const uint8_t* pSample = pFrame + 6 + 3 * i;
        addSample(DlgFrame::decodeSample(pSample[0], pSample[1], pSample[2], m_eType));
    }
    // Voltage and temperature are not averaged; the latest frame of the interval wins.
    m_u8Voltage = pFrame[3 * samples + 6];
    m_u8Temperature = pFrame[3 * samples + 7];
}

// Sets only these fields, so the caller must fill in the descriptor and whatever else the entry
// holds.
void CIntermediateDataBuffer::writeLastResults(CSensorWeatherData::SData& entry) const
{
    CWeatherWindDataValues::SData& wind = entry.Wind.Values;
    wind.SpeedMin = m_Last.fSpeedMin;
    wind.SpeedAvg = m_Last.fSpeedAvg;
    wind.SpeedMax = m_Last.fSpeedMax;
    wind.DirectionMin = m_Last.i32DirectionMin;
    wind.DirectionAvg = m_Last.i32DirectionAvg;
    wind.DirectionMax = m_Last.i32DirectionMax;
    entry.RainScore.Values.RainScore = m_Last.fRainScore;
    entry.Ptu.Values.Temperature = m_Last.fTemperature;
    entry.Ptu.Values.AirPressure = m_Last.fVoltage;
}

void CIntermediateDataBuffer::getWeatherData(CSensorWeatherData::SData& entry)
{
    if (m_u32TotalSamples > 0)
    {
        SResults results{};
        if (m_u32SpeedCount > 0)
        {
            results.fSpeedMin = m_fSpeedMin;
            results.fSpeedAvg = static_cast<float>(m_dSpeedSum / m_u32SpeedCount);
            results.fSpeedMax = m_fSpeedMax;
        }
        else
        {
            results.fSpeedMin = results.fSpeedAvg = results.fSpeedMax = WEATHER_UNDEF_FLOAT;
        }
        if (m_u32DirectionCount > 0)
        {
            results.i32DirectionMin = m_i32DirectionMin;
            results.i32DirectionMax = m_i32DirectionMax;
            // Dividing both parts by the same count leaves the angle unchanged; the test avoids a
            // division by zero.
            results.i32DirectionAvg = m_u32VectorCount > 0
                                          ? meanDirection(m_dVectorSin / m_u32VectorCount, m_dVectorCos / m_u32VectorCount)
                                          : WEATHER_UNDEF_DIRECTION;
        }
        else
        {
            results.i32DirectionMin = results.i32DirectionAvg = results.i32DirectionMax = WEATHER_UNDEF_DIRECTION;
        }
        // The score is the mean of the samples' 0 to 3 rain values: 0, 3 and 3 give 2.0.
        results.fRainScore = m_eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN && m_u32RainCount > 0
                                 ? static_cast<float>(m_dRainSum / m_u32RainCount)
                                 : WEATHER_UNDEF_FLOAT;
        // A temperature count of 65 is 25 degrees, and a voltage count of 28 is 5.0 V.
        results.fTemperature = static_cast<float>(m_u8Temperature) - 40.0f;
        results.fVoltage = 1.5f + 0.125f * static_cast<float>(m_u8Voltage);
        // Stored before the write below, which takes its values from m_Last.
        m_Last = results;
    }
    writeLastResults(entry);
}
}  // namespace Qor_Engine
