/*
 * Checks the value sets for weather sensors, accessories, connector pins and noise location. The
 * shared contract check covers the catalogue, and separate tests cover what it does not: the
 * elapsed time within a logging interval, the map from a user's pin choice to the internal pin
 * function, and selected texts. The elapsed time is tested twice, with hand-worked numbers and
 * then against a formula over a full hour.
 */
#include "ValueSets/WeatherAccessoryIo.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

namespace weather_accessory_io_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(WeatherAccessoryIoCatalogue, EverySetKeepsTheFamilyContract)
{
    // Rows have the layout the shared check expects. The weather log interval is the one row here
    // whose last number is not 0.
    const zeltest::SSetRow aRows[] = {
        {&WeatherSensorType, "CWeatherSensorType", 5, 5, 0},
        {&WeatherSensorManufacturer, "CWeatherSensorManufacturer", 2, 2, 0},
        {&WeatherSensorInterface, "CWeatherSensorInterface", 2, 2, 0},
        {&WeatherSensorConnectionStatus, "CWeatherSensorConnectionStatus", 3, 3, 0},
        {&WeatherSensorSignal, "CWeatherSensorSignal", 12, 12, 0},
        {&RainScoreValue, "CRainScoreValue", 4, 4, 0},
        {&KoltWeatherRemsecNum, "CKoltWeatherRemsecNum", 5, 5, 0},
        {&SlmWeatherLogInterval, "CSlmWeatherLogInterval", 11, 11, 5},
        {&KoltWeatherScanAttrib, "CKoltWeatherScanAttrib", 2, 2, 0},
        {&KoltWeatherSyncId, "CKoltWeatherSyncId", 13, 13, 0},
        {&KoltWeatherSyncOpCode, "CKoltWeatherSyncOpCode", 2, 2, 0},
        {&AccessoryDeviceType, "CAccessoryDeviceType", 6, 6, 0},
        {&AccessoryDevice, "CAccessoryDevice", 7, 7, 0},
        {&AccessoryInterfaceType, "CAccessoryInterfaceType", 6, 6, 0},
        {&AccessoryExplorerEntryAction, "CAccessoryExplorerEntryAction", 1, 1, 0},
        {&AccessoryDetailedViewItem, "CAccessoryDetailedViewItem", 26, 26, 0},
        {&AccessoryKeypadStatus, "CAccessoryKeypadStatus", 2, 2, 0},
        {&M8DigiIoPin2, "CM8DigiIoPin2", 2, 2, 0},
        {&M8Pin4, "CM8Pin4", 4, 4, 0},
        {&M8DigiIoPin4, "CM8DigiIoPin4", 3, 3, 0},
        {&AnlgOutInterfaceType, "CAnlgOutInterfaceType", 2, 2, 0},
        {&AnlgOutXlrinScaleSlct, "CAnlgOutXlrinScaleSlct", 2, 2, 0},
        {&AnlgOutXlrinFilter, "CAnlgOutXlrinFilter", 3, 3, 0},
        {&EventSwitch, "CEventSwitch", 2, 2, 0},
        {&GpsFixStatus, "CGpsFixStatus", 4, 4, 0},
        {&GpsStatusUI, "CGpsStatusUI", 3, 3, 0},
        {&NoiseLocType, "CNoiseLocType", 2, 2, 0},
        {&NoiseLocErrorCode, "CNoiseLocErrorCode", 4, 4, 0},
        {&NoiseLocRunStatus, "CNoiseLocRunStatus", 3, 3, 0},
        {&NoiseLocResponseContent, "CNoiseLocResponseContent", 3, 3, 0},
        {&NoiseLocResponseInterval, "CNoiseLocResponseInterval", 2, 2, 0},
        {&NoiseLocOperationResult, "CNoiseLocOperationResult", 5, 5, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(WeatherLogInterval, ElapsedSecondsAtTenSevenThirtyEight)
{
    struct SCase
    {
        CSlmWeatherLogInterval::Enum eInterval;
        uint32_t u32Elapsed;
    };
    // At 7 minutes 38 seconds the hour is 458 seconds old. 458 % 15 = 8, 458 % 60 = 38 and 458 %
    // 300 = 158; for 600 and 3600 nothing has wrapped yet, so 458 stays.
    const SCase aCases[] = {
        {CSlmWeatherLogInterval::SECONDS_15, 8},    {CSlmWeatherLogInterval::SECONDS_60, 38},
        {CSlmWeatherLogInterval::SECONDS_600, 458}, {CSlmWeatherLogInterval::SECONDS_3600, 458},
        {CSlmWeatherLogInterval::SECONDS_1, 0},     {CSlmWeatherLogInterval::SECONDS_300, 158},
    };
    // Seconds come before minutes in the call; swapping them still compiles.
    for (const SCase& c : aCases)
        EXPECT_EQ(CSlmWeatherLogInterval::getElapsedSeconds(c.eInterval, 38, 7), c.u32Elapsed) << c.eInterval;
    // ENUM_N is no interval, and the function answers 0 for it.
    EXPECT_EQ(CSlmWeatherLogInterval::getElapsedSeconds(CSlmWeatherLogInterval::ENUM_N, 38, 7), 0u);
}

// Every interval divides the hour, so the seconds since the interval began on
// the clock's grid are the seconds of the hour modulo the interval.
TEST(WeatherLogInterval, ElapsedSecondsFollowTheClockGridAtEveryTimeOfTheHour)
{
    for (unsigned u = 0; u < CSlmWeatherLogInterval::ENUM_N; ++u)
    {
        // The table holds milliseconds. An entry below 1000 would divide down to 0 and make the
        // modulo below undefined.
        const uint32_t u32IntervalS = CSlmWeatherLogInterval::m_u32ValueMsTable[u] / 1000;
        // The formula needs this: an interval that does not divide 3600 would have its grid cut
        // off at the full hour, and the minute and second alone could not give the elapsed time.
        ASSERT_EQ(3600 % u32IntervalS, 0u) << u;
        // Walks through all 3600 seconds of the hour and stops at the first mismatch, so a single
        // error does not flood the log.
        for (uint32_t u32Minute = 0; u32Minute < 60; ++u32Minute)
            for (uint32_t u32Second = 0; u32Second < 60; ++u32Second)
                ASSERT_EQ(CSlmWeatherLogInterval::getElapsedSeconds(u, u32Second, u32Minute),
                          (60 * u32Minute + u32Second) % u32IntervalS)
                    << "interval " << u32IntervalS << " at " << u32Minute << ":" << u32Second;
    }
    // The default is a member number; looked up in the table it means one minute.
    EXPECT_EQ(CSlmWeatherLogInterval::m_u32ValueMsTable[SlmWeatherLogInterval.getDefaultValue()], 60000u);
}

TEST(AccessoryExplorerEntryAction, HasASingleMember)
{
    EXPECT_EQ(AccessoryExplorerEntryAction.getNumOfMembers(), 1u);
    // With one member, 0 is the sole valid number and 1 is already out of bounds.
    EXPECT_EQ(errorOf([] { AccessoryExplorerEntryAction.getIdFromEnum(1); }),
              "CAccessoryExplorerEntryAction: EnumMember >= 1");
}

TEST(M8Pin4, UserChoiceToTheFunctionSetUp)
{
    // The two enumerations count differently, so a choice has to go through the table; a cast
    // would pick the wrong function.
    EXPECT_EQ(CM8DigiIoPin4::m_eInternalEnumTable[CM8DigiIoPin4::ONE_WIRE], CM8Pin4::ONE_WIRE);
    EXPECT_EQ(CM8DigiIoPin4::m_eInternalEnumTable[CM8DigiIoPin4::SPDIF_IN], CM8Pin4::SPDIF_IN);
    EXPECT_EQ(CM8DigiIoPin4::m_eInternalEnumTable[CM8DigiIoPin4::PPS_IN], CM8Pin4::PPS_IN);
    // The user's set has just three members, numbered 0 to 2, so PPS_IN cannot have this number
    // there.
    EXPECT_EQ(static_cast<unsigned>(CM8Pin4::PPS_IN), 3u);
}

TEST(AccessoryTexts, DetailRowsAndDevices)
{
    EXPECT_STREQ(AccessoryDetailedViewItem.getReportText(CAccessoryDetailedViewItem::DIGITAL_IO_IN_OUT),
                 "In[1..4] / Out[1..4]");
    EXPECT_STREQ(AccessoryDetailedViewItem.getReportText(CAccessoryDetailedViewItem::RAIN_SCORE), "Rain Score");
    EXPECT_STREQ(AccessoryDeviceType.getReportText(CAccessoryDeviceType::KEYPAD), "Keypad / IO Adapter");
    EXPECT_STREQ(AnlgOutXlrinFilter.getReportText(1), "");
    // The signal's text has an underscore where the detail row above has a space, so the two texts
    // are not interchangeable.
    EXPECT_STREQ(WeatherSensorSignal.getReportText(11), "Rain_Score");
}
}  // namespace weather_accessory_io_test
