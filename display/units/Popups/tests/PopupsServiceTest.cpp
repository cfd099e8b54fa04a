// The debug page's test functions and the font page on the test clock: what
// each button sends to the service program, and when.

#include "Popups/PopupsService.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsHelper.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_service_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t FW_DETAILS = 65;

class PopupsServiceTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    // Builds the popup data by hand instead of from the class table, and keeps a reference to it
    // so that it outlives the passes made while the popup is open.
    template <class T>
    T* open(uint8_t u8Id)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        return OpenShown<T>(pData);
    }
    static KitPoint centreOf(const CoreRectView& view)
    {
        const KitRect r = view.Bounds;
        return KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2};
    }
    // The extra 100 ms after the tap count towards the timers a button starts, which the waits in
    // the working message test allow for.
    void tap(const CoreRectView& view)
    {
        Tap(centreOf(view), 80);
        RunFor(100);
    }
    // Builds the expected record from the parameter's own id, so the tests need no id numbers of
    // their own.
    template <class P>
    static SSent value(const KitAutoObject<P>& parameter, uint32_t u32Value)
    {
        return SSent{static_cast<uint32_t>(EwGetAutoObject(parameter)->Pid), le32(u32Value)};
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsServiceTest, WorkingMessageShowsSavingThenWorkingAfterThreeSecondsAndClosesTwoLater)
{
    auto* pDebug = open<PopupsDebug>(FW_DETAILS);
    ASSERT_NE(pDebug, nullptr);
    Gallery("PopupsDebug-open");
    // Twice: a second run must show the message again, although the values
    // held in the display did not change.
    for (int32_t iRun = 0; iRun < 2; ++iRun)
    {
        SCOPED_TRACE(iRun);
        tap(pDebug->WMessageButton);
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{value(ParametersSHOW_WORKING_MESSAGE, 1),
                                                               value(ParametersWORKING_MESSAGE_TEXT, 1)}));
        // Together with the 100 ms inside tap() this stays just below three seconds; the next 200
        // ms step crosses the limit and the text changes from 1 to 0.
        RunFor(2800);
        EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "still SAVING";
        RunFor(200);
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{value(ParametersWORKING_MESSAGE_TEXT, 0)}));
        // The same pattern for the second delay: 1900 ms must still be quiet, and the following
        // 100 ms bring the hide message.
        RunFor(1900);
        EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "still Working";
        RunFor(100);
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{value(ParametersHIDE_WORKING_MESSAGE, 1)}));
        // Longer than both delays together, so a timer that kept repeating would send something in
        // this time.
        RunFor(6000);
        EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "both timers stopped";
    }
}

TEST_F(PopupsServiceTest, DebugButtonsAskTheServiceProgramAndPrintTheGlobalStates)
{
    auto* pDebug = open<PopupsDebug>(FW_DETAILS);
    ASSERT_NE(pDebug, nullptr);
    EXPECT_EQ(pDebug->GlobalStateA.String, KitString("PRESS REQUEST TO GET THE GLOBAL STATES"));

    // The two states differ so that their printed texts differ too; otherwise a mix-up of the two
    // lines would go unnoticed.
    ReceiveGlobalState(0x5, 0x80000000);
    tap(pDebug->RequestGSAButton);
    tap(pDebug->RequestGSBButton);
    // The expected text comes from the same helper, so this checks that each line shows its own
    // state, not how the text is worded.
    EXPECT_EQ(pDebug->GlobalStateA.String, EwGetAutoObject(UtilsHelper)->PrintGlobalStateA());
    EXPECT_EQ(pDebug->GlobalStateB.String, EwGetAutoObject(UtilsHelper)->PrintGlobalStateB());
    EXPECT_NE(pDebug->GlobalStateA.String, pDebug->GlobalStateB.String);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());

    // The test window: window 0, instance 0, one record.
    // Held, so that the passes of the taps do not reclaim it.
    const KitRef<StructsS_POPUP_WINDOW> pOpen = EwGetAutoObject(ParametersPOPUP_OPEN);
    // Sending is locked while the instance is set, so the preparation does not go out as an open
    // request. The 7 is there to be overwritten: the button must set the instance to 0 again, or
    // the eight bytes would not all be zero.
    pOpen->lockSending();
    pOpen->OnSetInstance(7);
    pOpen->unlockSending();
    // Empties the record, so the next check sees the button's message alone.
    Sent();
    tap(pDebug->TestPopupButton);
    const Bytes zeros(8, 0);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{static_cast<uint32_t>(pOpen->Pid), zeros}}));

    tap(pDebug->EnableOnBoardingButton);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{value(ParametersONBOARDING_COMPLETED, 0)}));

    tap(pDebug->FontsLink);
    // The link sends a request to open the font popup; 1 marks opening where a close carries 2.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{PopupsDebug::FONT_POPUP, 1, 0}}));

    // Outside the system display the video buttons have nothing to drive.
    tap(pDebug->StartVideoButton);
    RunFor(1000);
    tap(pDebug->StopVideoButton);
    // Here the unfiltered record must be empty, so even a plain value request from either video
    // button would fail.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PopupsServiceTest, FontPageShowsEachFontsLineInThatFont)
{
    auto* pFonts = open<PopupsFontPopup>(79);
    ASSERT_NE(pFonts, nullptr);
    Gallery("PopupsFontPopup-open");
    // Samples three lines by their index; the text names the font, so a shifted list shows up as a
    // wrong line.
    const struct
    {
        int32_t iIndex;
        const KitFontResource& Font;
        const char* pLine;
    } aCases[] = {{0, ResFontH1, "H1 Roboto-Regular 32"}, {13, ResFontT10, "T10 Roboto-Bold 16"}, {17, ResFontZ4, "Z4 40"}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pLine);
        EXPECT_EQ(pFonts->Lines[c.iIndex].String, KitString(c.pLine));
        // Compares pointers, so it holds only when loading the resource yields the very font
        // object the line already uses.
        EXPECT_EQ(pFonts->Lines[c.iIndex].Font.get(), KitLoadFont(c.Font));
    }
}
}  // namespace
}  // namespace popups_service_test
