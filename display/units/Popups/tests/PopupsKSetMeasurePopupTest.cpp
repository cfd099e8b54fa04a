// The K-value run's progress popup on the test clock: the end of the run,
// CANCEL and Escape all stop the run on the wire, even when the run button
// already holds STOP.
#include "Popups/PopupsKSetMeasurePopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace popups_k_set_measure_popup_test
{
namespace
{
using namespace displaytest;

// Serves as the PopupId of the data built in open() and is expected again as the first field of
// the close request.
constexpr uint8_t kProgressPopupAudience = 11;
constexpr uint32_t kPidAudienceRun = 47;
constexpr int32_t kButtonCancel = 1;

// Builds the popup data by hand instead of taking a table row. The popup watches the progress
// parameter and writes its stop to the run button parameter, so the tests feed the first and read
// the second from the sent records.
class PopupsKSetMeasurePopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    PopupsKSetMeasurePopup* open()
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = PopupsKSetMeasurePopup::Class();
        pData->PopupId = kProgressPopupAudience;
        KitRef<EnumsE_POPUP_BUTTON> pCancel = KitNew<EnumsE_POPUP_BUTTON>();
        pCancel->OnSetID(kButtonCancel);
        pData->Button1 = pCancel;
        // The two parameters are told apart by their slot: progress in the first, the run button
        // in the fourth. Swapped, the popup would watch the wrong one.
        pData->PopupParameter = EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_PROGRESS_BAR);
        pData->PopupParameter4 = EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_RUN_BUTTON);
        auto* pPopup = EwCastObject<PopupsKSetMeasurePopup>(m_pManager->OpenPopup(pData));
        Settle();
        RunFor(300);
        // Discards what opening the popup put on the wire, so a test sees just the messages its
        // own steps cause.
        Sent();
        return pPopup;
    }
    // Delivers the value as a received message and then lets the clock run, so that what the popup
    // does in response has happened on return.
    void progress(uint32_t u32Percent)
    {
        Receive(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_PROGRESS_BAR), le32(u32Percent));
        Settle();
        RunFor(300);
    }
    // Keeps the records written to the run button. Requests are taken out first, since asking for
    // the value is not a stop.
    static std::vector<SSent> runButton(const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == kPidAudienceRun)
                out.push_back(s);
        return out;
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsKSetMeasurePopupTest, TheEndOfTheRunClosesThePopupAndSendsStopEvenWhenItHoldsStop)
{
    // With 1 the parameter already holds the value the popup is going to send. A send that
    // happened on a change alone would stay silent in that pass.
    for (int32_t iHeld : {0, 1})
    {
        SCOPED_TRACE(iHeld);
        EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_RUN_BUTTON)->SetIDPure(iHeld);
        // Must come before open(): in the second pass the parameter still holds 100 from the
        // first, and the popup would open on a finished run.
        progress(0);
        ASSERT_NE(open(), nullptr);
        progress(40);
        EXPECT_TRUE(PopupRequests(Sent()).empty());
        m_Kit.ClearConsole();
        progress(100);
        const std::vector<SSent> sent = Sent();
        // One close request and one stop, compared as whole lists, so a repeated message would
        // fail too.
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kProgressPopupAudience, 2, 0}}));
        EXPECT_EQ(runButton(sent), (std::vector<SSent>{{kPidAudienceRun, le32(1)}}));
        EXPECT_NE(m_Kit.Console().find("reached\n"), std::string::npos) << m_Kit.Console();
        // What the service program would answer.
        m_pManager->ClosePopup(nullptr);
        // Lets the closing finish before the next pass opens the popup again.
        Settle();
    }
}

TEST_F(PopupsKSetMeasurePopupTest, EscapeStopsTheRunOnce)
{
    // Starts from a value other than STOP, with the run at 10 percent, so the stop can come from
    // the key and not from the end of the run.
    EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_RUN_BUTTON)->SetIDPure(0);
    progress(10);
    ASSERT_NE(open(), nullptr);
    Key(UtilsPopup::KEYCODE_ESCAPE);
    Settle();
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kProgressPopupAudience, 2, 0}}));
    EXPECT_EQ(runButton(sent), (std::vector<SSent>{{kPidAudienceRun, le32(1)}}));
}
}  // namespace
}  // namespace popups_k_set_measure_popup_test
