// The DLG anemometer's frames and the averaging of its samples, without a port.

#include "weather/DlgAveraging.h"
#include "weather/SensorBase.h"
#include "weather/tests/DlgFrames.h"

#include <gtest/gtest.h>

namespace dlg_averaging_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The pointer reaches into the string's own buffer, so the string has to outlive its use and stay
// unchanged.
const uint8_t* bytesOf(const std::string& str)
{
    return reinterpret_cast<const uint8_t*>(str.data());
}

bool isUndef(float f)
{
    return isValueUndefined(f);
}

// One interval fed with the frame; the entry it gives.
CSensorWeatherData::SData average(CIntermediateDataBuffer& buffer, const std::string& strFrame)
{
    // An invalid frame fails the test here but is still added, as EXPECT_TRUE does not leave the
    // function.
    EXPECT_TRUE(DlgFrame::isValid(bytesOf(strFrame), strFrame.size()));
    buffer.addFrame(bytesOf(strFrame), strFrame.size());
    CSensorWeatherData::SData entry{};
    buffer.getWeatherData(entry);
    // Ends the interval but keeps its results, which can stand in during the next one; resetAll()
    // drops those as well.
    buffer.reset();
    return entry;
}
}  // namespace

TEST(WeatherDlgFrame, OnlyWholeFramesWithTheirStarAndCheckByteAreValid)
{
    struct SCase
    {
        const char* pszName;
        std::vector<SDlgSample> samples;
        EDlgDamage eDamage;
        bool bValid;
    };
    // Each damaged frame differs from a whole one in a single respect, so that each kind of damage
    // is tried by itself.
    const SCase aCases[] = {
        {"three samples", {dlgWind(1.0, 10), dlgWind(2.5, 300), dlgWind(0.0, 0)}, EDlgDamage::None, true},
        {"no samples", {}, EDlgDamage::None, true},
        {"wrong check byte", {dlgWind(1.0, 10)}, EDlgDamage::CheckByte, false},
        {"no star", {dlgWind(1.0, 10)}, EDlgDamage::Star, false},
        {"cut short", {dlgWind(1.0, 10), dlgWind(1.0, 10)}, EDlgDamage::Cut, false},
    };
    std::vector<SDlgFrameSpec> specs;
    for (const SCase& c : aCases)
        specs.push_back({c.samples, 80, 65, c.eDamage});
    // The frames come back in the order of the specs, so one index serves both arrays.
    const std::vector<std::string> frames = dlgFrames(specs);
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        SCOPED_TRACE(aCases[i].pszName);
        EXPECT_EQ(DlgFrame::isValid(bytesOf(frames[i]), frames[i].size()), aCases[i].bValid);
    }
    // Preamble 4, count 2, voltage, temperature, star and check byte 1 each, CR LF 2: 12 bytes
    // without samples, and 3 more for each sample.
    EXPECT_EQ(frames[1].size(), 12u);

    // N = 1362 announces 4098 bytes, more than a frame may have.
    const std::string strHuge = "DLG-" + std::string("\x05\x52", 2) + std::string(4092, '\0');
    // The string is 4 + 2 + 4092 = 4098 bytes long, just as announced, so the frame is not short
    // of bytes.
    EXPECT_FALSE(DlgFrame::isValid(bytesOf(strHuge), strHuge.size()));

    const std::string strAfterNoise = "\r\nxx" + frames[0];
    // Four bytes of noise put the preamble at offset 4.
    EXPECT_EQ(DlgFrame::findPreamble(bytesOf(strAfterNoise), strAfterNoise.size()), 4u);
}

TEST(WeatherDlgFrame, SamplesDecode)
{
    struct SCase
    {
        SDlgSample sample;
        CWeatherSensorType::Enum eType;
        bool bValid;
        bool bSpeedDefined;
        float fSpeed;
        int32_t i32Direction;
        uint8_t u8Rain;
    };
    // F holds flags and the high bits of the speed, A the low byte of the direction, B the low
    // byte of the speed. In the first row the speed is 0x12C = 300 tenths, so 30.0, and A gives
    // 44. In the second, 0x20 in F adds 256 to 0x67 = 103, which makes 359. With the rain type
    // 0x2B = 43 splits into direction 40 and rain 3, while the plain type keeps 43. 0x40 marks the
    // speed as undefined, 0x80 the whole sample as invalid.
    const SCase aCases[] = {
        {{0x01, 0x2C, 0x2C}, CWeatherSensorType::LCJ_CAPTEURS_DLG, true, true, 30.0f, 44, 0},
        {{0x20, 0x67, 0x05}, CWeatherSensorType::LCJ_CAPTEURS_DLG, true, true, 0.5f, 359, 0},
        {{0x20, 0x90, 0x05}, CWeatherSensorType::LCJ_CAPTEURS_DLG, true, true, 0.5f, 0, 0},  // 400 counts as 0
        {{0x00, 0x2B, 0x0A}, CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN, true, true, 1.0f, 40, 3},
        {{0x00, 0x2B, 0x0A}, CWeatherSensorType::LCJ_CAPTEURS_DLG, true, true, 1.0f, 43, 0},
        {{0x40, 0x10, 0x0A}, CWeatherSensorType::LCJ_CAPTEURS_DLG, true, false, 1.0f, 16, 0},
        {{0x80, 0x10, 0x0A}, CWeatherSensorType::LCJ_CAPTEURS_DLG, false, false, 0.0f, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "F " << int(c.sample.u8F) << " A " << int(c.sample.u8A) << " type "
                                        << c.eType);
        const DlgFrame::SSample s = DlgFrame::decodeSample(c.sample.u8F, c.sample.u8A, c.sample.u8B, c.eType);
        EXPECT_EQ(s.bValid, c.bValid);
        EXPECT_EQ(s.bSpeedDefined, c.bSpeedDefined);
        // The remaining fields of an invalid sample are not compared, so the zeros in its row
        // carry no expectation.
        if (!c.bValid)
            continue;
        EXPECT_FLOAT_EQ(s.fSpeed, c.fSpeed);
        EXPECT_EQ(s.i32Direction, c.i32Direction);
        EXPECT_EQ(s.u8Rain, c.u8Rain);
    }
}

TEST(WeatherDlgAveraging, DirectionsAverageAsWindVectors)
{
    struct SCase
    {
        std::vector<SDlgSample> samples;
        int32_t i32Min;
        int32_t i32Avg;
        int32_t i32Max;
    };
    // Minimum and maximum are plain numeric bounds, while the average is the direction of the mean
    // vector. For 350 and 10 the bounds are therefore 10 and 350 and the average is 0, not the
    // arithmetic 180. The fraction is cut: 71.6 becomes 71.
    const SCase aCases[] = {
        {{dlgWind(2.0, 350), dlgWind(2.0, 10)}, 10, 0, 350},
        {{dlgWind(2.0, 10), dlgWind(2.0, 350)}, 10, 0, 350},
        // The mean vector points south: its cosine is negative.
        {{dlgWind(1.0, 170), dlgWind(1.0, 190)}, 170, 180, 190},
        {{dlgWind(3.0, 135), dlgWind(3.0, 225)}, 135, 180, 225},
        {{dlgWind(1.0, 260), dlgWind(1.0, 280)}, 260, 270, 280},
        // The stronger wind pulls the mean its way: atan2(3, 1) is 71.6 degrees.
        {{dlgWind(3.0, 90), dlgWind(1.0, 0)}, 0, 71, 90},
        {{dlgWind(1.0, 400)}, 0, 0, 0},
    };
    std::vector<SDlgFrameSpec> specs;
    for (const SCase& c : aCases)
        specs.push_back({c.samples});
    const std::vector<std::string> frames = dlgFrames(specs);
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const SCase& c = aCases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        // A new buffer for each case, so that no results of the case before can stand in.
        CIntermediateDataBuffer buffer;
        const CSensorWeatherData::SData entry = average(buffer, frames[i]);
        EXPECT_EQ(entry.Wind.Values.DirectionMin, c.i32Min);
        EXPECT_EQ(entry.Wind.Values.DirectionAvg, c.i32Avg);
        EXPECT_EQ(entry.Wind.Values.DirectionMax, c.i32Max);
    }
}

TEST(WeatherDlgAveraging, SpeedsTemperatureVoltageAndRain)
{
    // The second frame takes the default voltage and temperature of its spec. Its samples are raw
    // bytes because dlgWind() has no parameter for rain.
    const std::vector<std::string> frames = dlgFrames({
        {{dlgWind(1.0, 90), dlgWind(4.0, 90), dlgWind(2.5, 90)}, /*voltage*/ 80, /*temperature*/ 65},
        {{{0x00, 0x2B, 0x0A}, {0x00, 0x29, 0x0A}}},
    });
    CIntermediateDataBuffer buffer;
    CSensorWeatherData::SData entry = average(buffer, frames[0]);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMin, 1.0f);
    // (1.0 + 4.0 + 2.5) / 3 = 2.5.
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.5f);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMax, 4.0f);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 25.0f);  // 65 - 40
    EXPECT_FLOAT_EQ(entry.Ptu.Values.AirPressure, 11.5f);  // 1.5 + 80 * 0.125
    EXPECT_TRUE(isUndef(entry.RainScore.Values.RainScore)) << "a DLG without rain sensor";

    CIntermediateDataBuffer rain;
    // Set before the frame goes in, since the type decides how byte A is split.
    rain.setType(CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN);
    entry = average(rain, frames[1]);
    // 0x2B and 0x29 are 43 and 41, and without their rain parts both give 40; left in, they would
    // average 42.
    EXPECT_EQ(entry.Wind.Values.DirectionAvg, 40);
    EXPECT_FLOAT_EQ(entry.RainScore.Values.RainScore, 2.0f);  // rain 3 and 1
}

TEST(WeatherDlgAveraging, IntervalsWithoutSamplesCarryTheLastResults)
{
    const std::vector<std::string> frames = dlgFrames({
        {{}},
        {{dlgWind(2.0, 100), dlgWind(4.0, 120)}},
        {{{0x80, 0, 0}, {0x40, 10, 0}, dlgWind(6.0, 110)}},
        {{{0x80, 0, 0}}},
    });
    // One buffer serves the whole test: each step builds on the results left by the one before, so
    // their order matters.
    CIntermediateDataBuffer buffer;
    // Nothing measured yet: everything undefined.
    CSensorWeatherData::SData entry = average(buffer, frames[0]);
    EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedAvg));
    EXPECT_EQ(entry.Wind.Values.DirectionAvg, WEATHER_UNDEF_DIRECTION);
    // The frame does carry temperature byte 65, yet without a sample it does not count.
    EXPECT_TRUE(isUndef(entry.Ptu.Values.Temperature));

    entry = average(buffer, frames[1]);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 3.0f);

    // A frame of no samples: the last interval once more.
    entry = average(buffer, frames[0]);
    // The interval was reset in between, so these values can only be the ones kept from frames[1].
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMin, 2.0f);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 3.0f);
    EXPECT_EQ(entry.Wind.Values.DirectionMin, 100);

    // Samples without a speed before any with one stand in with the last
    // results; the defined samples join them.
    entry = average(buffer, frames[2]);
    // The invalid 0x80 sample adds nothing. The 0x40 one brings in the last minimum 2, average 3
    // and maximum 4, and then 6.0 joins them.
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMin, 2.0f);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 4.5f);  // (3 + 6) / 2
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMax, 6.0f);
    // The new direction 110 lies between 100 and 120, so both bounds are those of the last
    // results.
    EXPECT_EQ(entry.Wind.Values.DirectionMin, 100);
    EXPECT_EQ(entry.Wind.Values.DirectionMax, 120);

    // Only invalid samples after a new measurement start: undefined wind.
    buffer.resetAll();
    // With the last results dropped, nothing is left to stand in for the invalid sample.
    entry = average(buffer, frames[3]);
    EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedMin));
    EXPECT_EQ(entry.Wind.Values.DirectionMax, WEATHER_UNDEF_DIRECTION);
    // Unlike frames[0] this frame has a sample, if an invalid one, and its temperature counts: 65
    // - 40.
    EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 25.0f);
}
}  // namespace dlg_averaging_test
