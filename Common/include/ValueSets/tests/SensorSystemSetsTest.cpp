/*
 * Pins down the sensor, firmware and system value sets with literal expectations. A table of sets
 * runs through one shared contract check, and the later tests add what a general check cannot
 * know: which wire ids are swapped, which table entry belongs to which member, and how a text
 * reads. The tests share no changing state, so they can run in any order.
 */
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

namespace sensor_system_sets_test
{

using namespace Qor_Engine;

TEST(SensorSystemSetsCatalogue, EverySetKeepsTheFamilyContract)
{
    // A row holds a set's address, its class name as text and the numbers the contract check
    // takes. A set that gains or loses a member needs its row changed too.
    const zeltest::SSetRow aRows[] = {
        {&SensorCalibType, "CSensorCalibType", 2, 2, 0},
        {&CalibResultStatus, "CCalibResultStatus", 4, 4, 0},
        {&OnCoreSensorCalstatEvent, "COnCoreSensorCalstatEvent", 4, 4, 0},
        {&SensorCicAction, "CSensorCicAction", 2, 2, 0},
        {&CicResultStatus, "CCicResultStatus", 10, 10, 0},
        {&CicAutoExecWarning, "CCicAutoExecWarning", 5, 5, 0},
        {&CicValueRequest, "CCicValueRequest", 3, 3, 0},
        {&SensorCapsuleXchgStatus, "CSensorCapsuleXchgStatus", 3, 3, 0},
        {&SensorTedsLightCaldateVisibility, "CSensorTedsLightCaldateVisibility", 2, 2, 0},
        {&SohClockSource, "CSohClockSource", 4, 4, 0},
        {&SohStreamItem, "CSohStreamItem", 19, 19, 0},
        {&FirmwareUpdateStatusUI, "CFirmwareUpdateStatusUI", 15, 15, 0},
        {&FirmwareUpdateStatus, "CFirmwareUpdateStatus", 14, 14, 0},
        {&FirmwareUpdateButtonStatus, "CFirmwareUpdateButtonStatus", 5, 5, 0},
        {&FwUpdateLockStatus, "CFwUpdateLockStatus", 3, 3, 0},
        {&CloudFileSyncStatus, "CCloudFileSyncStatus", 4, 4, 0},
        {&PowerDownReason, "CPowerDownReason", 13, 13, 0},
        {&ProgramLostState, "CProgramLostState", 3, 3, 0},
        {&SystemSetDateTimeResult, "CSystemSetDateTimeResult", 3, 3, 0},
        {&KeyboardLayout, "CKeyboardLayout", 3, 3, 0},
        {&UnitSystem, "CUnitSystem", 2, 2, 0},
        {&ConfigLoadSource, "CConfigLoadSource", 2, 2, 0},
        {&ConfigErrorPopupMode, "CConfigErrorPopupMode", 2, 2, 0},
        {&CoreSettingsLoadResponse, "CCoreSettingsLoadResponse", 2, 2, 0},
        {&LoadFinishState, "CLoadFinishState", 2, 2, 0},
        {&LoadType, "CLoadType", 5, 5, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(FirmwareUpdateStatus, WireIdsBelowTwelveNameTheShownState)
{
    // Members 10 and 11 cross over on the wire: member 10 is sent as 11, and a received 10 is read
    // as member 11. A member number therefore cannot stand in for a wire id here.
    EXPECT_EQ(FirmwareUpdateStatus.getIdFromEnum(10), 11u);
    EXPECT_EQ(FirmwareUpdateStatus.getEnumFromId(10), 11u);
    for (unsigned u = 0; u < CFirmwareUpdateStatus::ENUM_N; ++u)
    {
        const unsigned uId = FirmwareUpdateStatus.getIdFromEnum(u);
        // The shown state follows the wire id, not the member. For u = 10 the id is 11, so entry
        // 10 of the table must hold 11.
        if (uId < 12)
        {
            EXPECT_EQ(CFirmwareUpdateStatus::m_eFwUpdateStatusUITable[u], uId) << u;
        }
    }
    // The loop compares nothing for wire ids of 12 and above, so entries 12 and 13 are checked by
    // name.
    EXPECT_EQ(CFirmwareUpdateStatus::m_eFwUpdateStatusUITable[12], CFirmwareUpdateStatusUI::NO_SPACE);
    EXPECT_EQ(CFirmwareUpdateStatus::m_eFwUpdateStatusUITable[13], CFirmwareUpdateStatusUI::FW_UPDATE_IS_LOCKED);
    EXPECT_STREQ(FirmwareUpdateStatusUI.getReportText(CFirmwareUpdateStatusUI::PACKAGE_CORRUPTED), "Download corrupted");
}

TEST(SystemSetDateTimeResult, AnswersToTheRemoteSet)
{
    // The table is indexed by the result member and yields the number for the remote answer; 0
    // stands for DONE alone among these three.
    EXPECT_EQ(CSystemSetDateTimeResult::m_eRemoteSetResponseErrorTable[CSystemSetDateTimeResult::DONE], 0u);
    EXPECT_EQ(CSystemSetDateTimeResult::m_eRemoteSetResponseErrorTable[CSystemSetDateTimeResult::FAILED], 52u);
    EXPECT_EQ(CSystemSetDateTimeResult::m_eRemoteSetResponseErrorTable[CSystemSetDateTimeResult::NOT_ALLOWED], 51u);
}

TEST(SensorSystemTexts, ReportTextsOfTheLoggedSets)
{
    EXPECT_STREQ(PowerDownReason.getReportText(CPowerDownReason::AUDIO_IO_ERROR), "Audio I/O Error");
    // A plain index pins the position as well as the text, so moving this entry within the set
    // fails here.
    EXPECT_STREQ(PowerDownReason.getReportText(12), "Audio Stack Load Error");
    EXPECT_STREQ(SohStreamItem.getReportText(CSohStreamItem::CIC_DELTA_F2), "CicDeltaF2");
    EXPECT_STREQ(CicResultStatus.getReportText(CCicResultStatus::NO_VERIFIVATION), "NoVerification");
    EXPECT_STREQ(CicAutoExecWarning.getReportText(CCicAutoExecWarning::MEAS_SERIES_ENABLED), "MeasSeriesOn");
    EXPECT_STREQ(CicAutoExecWarning.getReportText(CCicAutoExecWarning::NONE), "");
    EXPECT_STREQ(ConfigLoadSource.getReportText(1), "control_api");
}
}  // namespace sensor_system_sets_test
