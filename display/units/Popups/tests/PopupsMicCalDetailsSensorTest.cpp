// The sensor details on the test clock: the rows follow what the
// measurement program sends, and the way back to the initial sensitivity is
// open only while a user calibration exists.

#include "Popups/PopupsMicCalDetailsSensor.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace popups_mic_cal_details_sensor_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t MIC_VMD_DETAILS = 38;

Bytes measured(float fValue)
{
    // The value, then four attribute bytes of 0.
    Bytes bytes(8, 0);
    // Copies the float as it lies in memory. On a little-endian machine 48.5 becomes 00 00 42 42,
    // followed by the four zeros.
    std::memcpy(bytes.data(), &fValue, sizeof fValue);
    return bytes;
}

// A text field of fixed size. The copy does not cut, so the text must be shorter than 116 bytes to
// keep a zero at its end.
Bytes text(const std::string& str)
{
    Bytes bytes(116, 0);
    std::copy(str.begin(), str.end(), bytes.begin());
    return bytes;
}

class PopupsMicCalDetailsSensorTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    PopupsMicCalDetailsSensor* open()
    {
        // Builds the popup data by hand instead of taking it from a table. m_aKeep holds it for as
        // long as the test runs.
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = PopupsMicCalDetailsSensor::Class();
        pData->PopupId = MIC_VMD_DETAILS;
        return OpenShown<PopupsMicCalDetailsSensor>(pData);
    }
    void receive(ParameterParameter* pParameter, const Bytes& payload)
    {
        // Settles after each value, so the popup has already reacted when the test looks at it.
        Receive(pParameter, payload);
        Settle();
    }
    void tapDelete()
    {
        // Taps the place of the delete button whether it is enabled or not; the test needs the
        // disabled button to be hit as well.
        Tap(KitPoint{400, 410}, 80);
        RunFor(200);
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsMicCalDetailsSensorTest, DeleteAsksForTheInitialSensitivityOnlyWhileAUserCalibrationExists)
{
    KitRef<ParameterTypeUint32> restore = EwGetAutoObject(ParametersSENSOR_RESTORE_INITIAL_SENSITIVITY);
    KitRef<StructsS_MEAS_VAL> user = EwGetAutoObject(ParametersSENSOR_UI_USER_SENSITIVITY);
    // Any value other than 0 or 1 would do here: each enabled tap must send back the 3 that is
    // held, neither counted up nor replaced by a flag.
    receive(restore, le32(3));
    auto* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    Gallery("PopupsMicCalDetailsSensor-open");

    struct SCase
    {
        float fUser;
        bool bEnabled;
    };
    // Only a sensitivity above zero counts as a user calibration. 0, a negative value and NAN
    // leave the button off, while 0.01 is enough to enable it. The order switches the button on,
    // off and on again within one open popup.
    for (const SCase& c : {SCase{0.0f, false}, SCase{48.5f, true}, SCase{-2.0f, false}, SCase{NAN, false},
                           SCase{0.01f, true}})
    {
        SCOPED_TRACE(c.fUser);
        receive(user, measured(c.fUser));
        EXPECT_EQ(pPopup->DeleteButton.HasState(KitViewStateEnabled), c.bEnabled);
        tapDelete();
        const std::vector<SSent> expected =
            c.bEnabled ? std::vector<SSent>{{static_cast<uint32_t>(restore->Pid), le32(3)}} : std::vector<SSent>{};
        // The whole list is compared, so a disabled button must send nothing and an enabled one
        // exactly one message. Reading Sent() also clears it for the next case.
        EXPECT_EQ(WithoutRequests(Sent()), expected);
    }
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pPopup) << "delete does not close the details";
}

TEST_F(PopupsMicCalDetailsSensorTest, RowsFollowTheirParametersWhileOpen)
{
    // Opened before the values arrive, so the rows must follow changes and not just read their
    // parameters once on opening.
    auto* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    receive(EwGetAutoObject(ParametersSENSOR_MODEL_STRING), text("MK 255"));
    receive(EwGetAutoObject(ParametersSENSOR_SERIAL_NUMBER), le32(40123));
    receive(EwGetAutoObject(ParametersSENSOR_FACTORY_CALIB_TIME_STR), text("2026-01-02"));
    receive(EwGetAutoObject(ParametersSENSOR_USER_CALIB_TIME_STR), text("2026-12-24"));
    EXPECT_EQ(pPopup->Model.TextToShow, KitString("MK 255"));
    // The serial number arrives as a 32-bit number and is shown as plain decimal digits, without
    // grouping.
    EXPECT_EQ(pPopup->SerialNumber.TextToShow, KitString("40123"));
    EXPECT_EQ(pPopup->InitialTime.TextToShow, KitString("2026-01-02"));
    EXPECT_EQ(pPopup->UserTime.TextToShow, KitString("2026-12-24"));

    receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_LAST), measured(0.25f));
    // Kept as a reference for the next value. The test asks only that the text differs between
    // 0.25 and -1.5, not how either is written.
    const KitString before = pPopup->ToLastCalibration.Text.FormatString;
    receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_LAST), measured(-1.5f));
    EXPECT_NE(pPopup->ToLastCalibration.Text.FormatString, before);
    Gallery("PopupsMicCalDetailsSensor-filled");
}
}  // namespace
}  // namespace popups_mic_cal_details_sensor_test
