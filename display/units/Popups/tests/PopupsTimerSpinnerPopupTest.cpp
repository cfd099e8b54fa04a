// The offset spinner popup on the test clock: it shows the record's time,
// and OK writes the spinners back, publishing the record once more, with
// Defined as it came.
#include "Popups/PopupsTimerSpinnerPopup.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_timer_spinner_popup_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t kOffsetPopup = 171;
constexpr uint32_t kPidOffset = 739;

class PopupsTimerSpinnerPopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the popup layer goes in, and settling finishes both
        // before a test sends or opens anything.
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }
    PopupsTimerSpinnerPopup* open()
    {
        auto* pData = KitNew<UtilsPopupData>();
        // The fixture holds a reference, because pData is a raw pointer and the popup outlives
        // this method.
        m_aKeep.push_back(pData);
        pData->PopupClass = PopupsTimerSpinnerPopup::Class();
        pData->PopupId = kOffsetPopup;
        for (int32_t iId : {3, 1})
        {
            KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
            pButton->OnSetID(iId);
            (iId == 3 ? pData->Button1 : pData->Button2) = pButton;
        }
        pData->PopupParameter = EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_OFFSET_UI_VAL);
        auto* pPopup = EwCastObject<PopupsTimerSpinnerPopup>(m_pManager->OpenPopup(pData));
        Settle();
        RunFor(300);
        // Reading Sent() also empties it, so what opening the popup sent does not show up in a
        // test's later checks.
        Sent();
        return pPopup;
    }
    static std::vector<Bytes> offsets(const std::vector<SSent>& sent)
    {
        std::vector<Bytes> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == kPidOffset)
                out.push_back(s.Payload);
        return out;
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsTimerSpinnerPopupTest, OkWritesTheSpinnersAndConfirmsWithDefinedAsReceived)
{
    // The record arrives before the popup opens, in the order hours, minutes, seconds, Defined;
    // the 7 is there to be recognised when it comes back.
    Receive(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_OFFSET_UI_VAL), Bytes{1, 2, 3, 7});
    auto* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->HoursSpinner.CurrentVal, 1);
    EXPECT_EQ(pPopup->MinutesSpinner.CurrentVal, 2);
    EXPECT_EQ(pPopup->SecondsSpinner.CurrentVal, 3);
    pPopup->HoursSpinner.OnSetCurrentVal(23);
    pPopup->MinutesSpinner.OnSetCurrentVal(59);
    Settle();
    EXPECT_TRUE(offsets(Sent()).empty());
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    // The spinners are written one after the other: {23, 2} still has the old minutes, {23, 59}
    // has both. The unchanged seconds add no payload of their own, and the third payload is the
    // confirmation repeating the full record.
    EXPECT_EQ(offsets(Sent()), (std::vector<Bytes>{{23, 2, 3, 7}, {23, 59, 3, 7}, {23, 59, 3, 7}}));
    Gallery("PopupsTimerSpinnerPopup-open");
}
}  // namespace
}  // namespace popups_timer_spinner_popup_test
