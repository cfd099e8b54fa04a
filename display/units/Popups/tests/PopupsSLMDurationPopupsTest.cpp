// The level meter's duration popups on the test clock, opened through a
// popup manager as the shell opens them: which members the grids offer,
// what OK and Cancel send, and the gliding popup's title.
#include "Popups/PopupsSLMDurationPopups.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMarkers.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace popups_slm_duration_popups_test
{
namespace
{
using namespace displaytest;

// These ids go onto the popup's two buttons in open(), which is how the popup is told which button
// is OK and which is Cancel.
constexpr int32_t kButtonCancel = 1;
constexpr int32_t kButtonOk = 3;
constexpr uint8_t kMaxDurationPopup = 151;
constexpr uint32_t kPidMaxDuration = 646;

class PopupsSLMDurationPopupsTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    // Opens popup class T for the parameter through the manager and returns it, or null when the
    // manager hands back something that is not a T. The 300 ms let the opening finish, and the
    // final Sent() empties the record of outgoing traffic, so a test sees just what its own
    // actions send.
    template <class T>
    T* open(uint8_t u8Id, ParameterParameter* pParameter)
    {
        auto* pData = KitNew<UtilsPopupData>();
        // The reference in m_aKeep keeps the data object alive through the later passes; a raw
        // pointer alone does not hold it.
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        pData->Button1 = button(kButtonOk);
        pData->Button2 = button(kButtonCancel);
        pData->PopupParameter = pParameter;
        auto* pPopup = EwCastObject<T>(m_pManager->OpenPopup(pData));
        Settle();
        RunFor(300);
        Sent();
        return pPopup;
    }
    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }
    // Walks the views belonging to the grid's outline in their list order and keeps those that are
    // enum items. The cast gives null for other kinds of view, which are skipped.
    static std::vector<ComponentsEnumSelectedItem*> items(ComponentsEnumGrid& grid)
    {
        std::vector<ComponentsEnumSelectedItem*> found;
        for (CoreView* p = grid.Outline.FindNextView(nullptr, 0); p; p = grid.Outline.FindNextView(p, 0))
            if (auto* pItem = EwCastObject<ComponentsEnumSelectedItem>(p))
                found.push_back(pItem);
        return found;
    }
    // Members come back in outline order, so comparing the result checks the order of the buttons
    // as well as their presence.
    static std::vector<int32_t> ids(ComponentsEnumGrid& grid)
    {
        std::vector<int32_t> found;
        for (auto* pItem : items(grid))
            found.push_back(pItem->EnumID);
        return found;
    }
    // A tap on the grid's button for the member.
    void choose(ComponentsEnumGrid& grid, int32_t iId)
    {
        for (auto* pItem : items(grid))
            if (pItem->EnumID == iId)
            {
                // Item bounds are relative to the grid, while the tap needs the grid's parent
                // coordinates, so the grid's corner is added. With the grid at (100, 200) and an
                // item from (0, 0) to (50, 40), the tap lands at (125, 220).
                const KitRect r = pItem->Bounds;
                const KitPoint at{grid.Bounds.Point1.X + (r.Point1.X + r.Point2.X) / 2,
                                  grid.Bounds.Point1.Y + (r.Point1.Y + r.Point2.Y) / 2};
                Tap(at, 80);
                Settle();
                return;
            }
        // ADD_FAILURE marks the test as failed but does not stop it, so the checks after a missed
        // choice still run.
        ADD_FAILURE() << "no button for " << iId;
    }
    // Keeps the order and any duplicates, so a value sent twice shows up as two records. Value
    // requests are dropped first, which means an empty result does not rule out that the parameter
    // was asked for.
    static std::vector<SSent> of(uint32_t u32Pid, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == u32Pid)
                out.push_back(s);
        return out;
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsSLMDurationPopupsTest, OkWithNothingChosenWhileTheParameterHoldsTheUnselectedMemberIsCancel)
{
    ParameterParameter* pDuration = EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM);
    // 0 is in neither grid, which offer 1 to 8, so the popup opens with no member chosen.
    Receive(pDuration, le32(0));
    auto* pPopup = open<PopupsSLMEvtShortTimeDuration>(kMaxDurationPopup, pDuration);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(ids(pPopup->FirstGrid), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(ids(pPopup->SecondGrid), (std::vector<int32_t>{5, 6, 7, 8}));
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    // The one request is the close of popup 151, the same form Escape gives for the keypad, and no
    // duration is written.
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kMaxDurationPopup, 2, 0}}));
    EXPECT_TRUE(of(kPidMaxDuration, sent).empty());
    const std::vector<uint32_t> asked = RequestedIds(sent);
    // OK still asks for the parameter's value. This request is invisible to of(), hence the
    // separate look through the requested ids.
    EXPECT_NE(std::find(asked.begin(), asked.end(), kPidMaxDuration), asked.end());
}

TEST_F(PopupsSLMDurationPopupsTest, OkSendsTheChoiceAndConfirmsItOnceMore)
{
    ParameterParameter* pDuration = EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM);
    // The starting value 2 lies in the first grid and the later choice 6 in the second, so the
    // test also covers moving the selection from one grid to the other.
    Receive(pDuration, le32(2));
    auto* pPopup = open<PopupsSLMEvtShortTimeDuration>(kMaxDurationPopup, pDuration);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->SelectedID, 2);
    choose(pPopup->SecondGrid, 6);
    EXPECT_EQ(pPopup->SelectedID, 6);
    // A choice changes the popup's own selection and sends nothing until OK. Reading Sent() here
    // also empties the record before Enter is pressed.
    EXPECT_TRUE(of(kPidMaxDuration, Sent()).empty());
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    // Both records must be there: the value goes out twice with the same content, and a single
    // send would fail.
    EXPECT_EQ(of(kPidMaxDuration, Sent()), (std::vector<SSent>{{kPidMaxDuration, le32(6)}, {kPidMaxDuration, le32(6)}}));
}

TEST_F(PopupsSLMDurationPopupsTest, TheGlidingPopupNamesWhichAverageItEditsAndOffersSecondsThenMinutes)
{
    auto* pPopup = open<PopupsSLMGlidingEQ>(77, EwGetAutoObject(ParametersSLM_GLIDLEQ_3));
    ASSERT_NE(pPopup, nullptr);
    // The index comes from the parameter the popup was opened for, here the third of its kind, and
    // it ends up in the title text.
    EXPECT_EQ(pPopup->TitleIndex, 3);
    EXPECT_EQ(pPopup->Background.Title, KitString("Average Time 3"));
    EXPECT_EQ(ids(pPopup->FirstGrid), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ids(pPopup->SecondGrid), (std::vector<int32_t>{5, 6, 7, 8, 9, 10}));
    Gallery("PopupsSLMGlidingEQ-open");
}

TEST_F(PopupsSLMDurationPopupsTest, TheIntervalPopupListsOneAndTwoMinutesFirst)
{
    auto* pPopup = open<PopupsSLMEvtLongTimeDuration>(154, EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_INTERVAL_UI_ENUM));
    ASSERT_NE(pPopup, nullptr);
    // The expected order is not numeric: 9 and 10 stand before 1. Sorting the members by id would
    // break this.
    EXPECT_EQ(ids(pPopup->FirstGrid), (std::vector<int32_t>{9, 10, 1, 2, 3, 4}));
    EXPECT_EQ(ids(pPopup->SecondGrid), (std::vector<int32_t>{5, 6, 7, 8}));
}
}  // namespace
}  // namespace popups_slm_duration_popups_test
