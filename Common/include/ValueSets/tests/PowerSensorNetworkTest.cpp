#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

namespace power_sensor_network_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(PowerSensorNetworkCatalogue, EverySetKeepsTheFamilyContract)
{
    const zeltest::SSetRow aRows[] = {
        {&ChargingStatus, "CChargingStatus", 6, 6, 0},
        {&BatteryTemperatureException, "CBatteryTemperatureException", 5, 5, 0},
        {&StateOfChargeInfo, "CStateOfChargeInfo", 3, 3, 0},
        {&BatteryExceptions, "CBatteryExceptions", 8, 8, 0},
        {&PowerSource, "CPowerSource", 3, 3, 0},
        {&PowerLedState, "CPowerLedState", 3, 3, 0},
        {&LedTriggerSource, "CLedTriggerSource", 4, 4, 0},
        {&ShutDownAction, "CShutDownAction", 4, 4, 0},
        {&CoreStartupAction, "CCoreStartupAction", 2, 2, 0},
        {&SensitivitySource, "CSensitivitySource", 4, 4, 0},
        {&SensorCalibStat, "CSensorCalibStat", 4, 4, 0},
        {&SensitivityStatus, "CSensitivityStatus", 5, 5, 0},
        {&SensorAccessoryCorrections, "CSensorAccessoryCorrections", 12, 12, 0},
        {&SensorSoundFieldCorrections, "CSensorSoundFieldCorrections", 3, 3, 0},
        {&SensorCorrectionSet, "CSensorCorrectionSet", 3, 3, 0},
        {&SensorModelSelect, "CSensorModelSelect", 2, 2, 1},
        {&SensorCalSwitchSetting, "CSensorCalSwitchSetting", 3, 3, 0},
        {&VmdEepromDevice, "CVmdEepromDevice", 2, 2, 0},
        {&EepromActionResponse, "CEepromActionResponse", 8, 8, 0},
        {&PhantomPwrAtStartup, "CPhantomPwrAtStartup", 2, 2, 0},
        {&HPJackStatus, "CHPJackStatus", 2, 2, 0},
        {&NMActiveConnectionState, "CNMActiveConnectionState", 13, 13, 0},
        {&NMState, "CNMState", 8, 8, 0},
        {&WIFISignalStrength, "CWIFISignalStrength", 4, 4, 0},
        {&WIFISecurity, "CWIFISecurity", 8, 8, 0},
        {&InternetStatusEnum, "CInternetStatusEnum", 2, 2, 0},
        {&RemoteResponseError, "CRemoteResponseError", 59, 59, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(AccessoryCorrections, WireIds)
{
    EXPECT_EQ(SensorAccessoryCorrections.getIdFromEnum(CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_H), 1u);
    EXPECT_EQ(SensorAccessoryCorrections.getEnumFromId(1), CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_H);
    EXPECT_EQ(SensorAccessoryCorrections.getIdFromEnum(CSensorAccessoryCorrections::RV24_RS9_WEATHER_PROTECTION_H), 11u);
    EXPECT_STREQ(SensorAccessoryCorrections.getReportText(7), "RV24+2ndRS9 Community");
}

// The size class of the microphone sets bit 20 (half inch) or 21 (quarter
// inch) of word A; a correction is disabled exactly when it does not fit.
TEST(MicrophoneCorrections, DisabledExactlyWhenTheyDoNotFitTheMicrophone)
{
    struct SCase
    {
        CSensorCorrectionSet::Enum eSize;
        uint32_t u32WordA;
    };
    const SCase aCases[] = {
        {CSensorCorrectionSet::UNKNOWN, 0x8000},
        {CSensorCorrectionSet::HALF_INCH, 0x8000 | 0x100000},
        {CSensorCorrectionSet::QUARTER_INCH, 0x8000 | 0x200000},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eSize);
        const auto pfnAccessoryFits = CSensorCorrectionSet::m_eAccessoryCorrFcnTable[c.eSize];
        const auto pfnSoundFieldFits = CSensorCorrectionSet::m_eSoundFieldCorrFcnTable[c.eSize];
        for (unsigned u = 0; u < CSensorAccessoryCorrections::ENUM_N; ++u)
            EXPECT_EQ(SensorAccessoryCorrections.isDisabled(u, c.u32WordA, 0), pfnAccessoryFits(u) == 0) << u;
        for (unsigned u = 0; u < CSensorSoundFieldCorrections::ENUM_N; ++u)
            EXPECT_EQ(SensorSoundFieldCorrections.isDisabled(u, c.u32WordA, 0), pfnSoundFieldFits(u) == 0) << u;
    }
}

TEST(MicrophoneCorrections, QuarterInchDisablesTheHalfInchAccessories)
{
    constexpr uint32_t u32Quarter = 0x200000;
    for (unsigned u = 0; u < CSensorAccessoryCorrections::ENUM_N; ++u)
        EXPECT_EQ(SensorAccessoryCorrections.isDisabled(u, u32Quarter, 0), u >= 1 && u <= 7) << u;
    EXPECT_TRUE(SensorSoundFieldCorrections.isDisabled(CSensorSoundFieldCorrections::K3XXX_DIFFUSE_FIELD_HALF, u32Quarter, 0));
    EXPECT_FALSE(SensorSoundFieldCorrections.isDisabled(CSensorSoundFieldCorrections::K7XXX_DIFFUSE_FIELD_QUARTER, u32Quarter, 0));

    EXPECT_EQ(CSensorAccessoryCorrections::getCorrectionSetHalf(8), 0u);
    EXPECT_EQ(CSensorAccessoryCorrections::getCorrectionSetQuarter(8), 1u);
    EXPECT_EQ(CSensorAccessoryCorrections::getCorrectionSetUnknown(8), 1u);
    EXPECT_EQ(CSensorAccessoryCorrections::getCorrectionSetUnknown(CSensorAccessoryCorrections::ENUM_N), 0u);
}

TEST(RemoteResponseError, CodesTheHandlersAnswerWith)
{
    EXPECT_EQ(errorOf([] { RemoteResponseError.getEnumFromId(59); }), "CRemoteResponseError: Id > 59");
    EXPECT_EQ(static_cast<unsigned>(CRemoteResponseError::CFG_SLM_LOG_AUDIO_FS_NOT_IN_COMPR_FMT), 22u);
    EXPECT_EQ(static_cast<unsigned>(CRemoteResponseError::CFG_LOAD_ERR_ACCESSORY_CORR_MISMATCH_TO_MIC), 30u);
    EXPECT_EQ(static_cast<unsigned>(CRemoteResponseError::CFG_LOAD_ERR_DIFF_FIELD_CORR_MISMATCH_TO_MIC), 31u);
    EXPECT_EQ(static_cast<unsigned>(CRemoteResponseError::LOCAL_OPERATION_ACTIVE), 50u);
    EXPECT_EQ(static_cast<unsigned>(CRemoteResponseError::NOISELOCATOR_OPERATION_ERROR), 58u);
}

TEST(SensorCalibStat, CodesInTheSensorMemory)
{
    const uint8_t au8Code[] = {0, 'G', 'S', 'K'};
    for (unsigned u = 0; u < CSensorCalibStat::ENUM_N; ++u)
        EXPECT_EQ(CSensorCalibStat::m_u8VmdIdMapTable[u], au8Code[u]);
    EXPECT_STREQ(SensorCalibStat.getReportText(CSensorCalibStat::CAL_CENTER), "Cal. Center");
}
}  // namespace power_sensor_network_test
