// The sound-insulation measurement selector opened as the dispatcher opens
// popup 103: its shape for each partition, the badges of the stored
// positions, the delete offers, and the selection that waits for the
// measurement program's answer.
#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsSI_TopMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace popups_si_top_menu_test
{
namespace
{
using namespace displaytest;

constexpr uint16_t kSelector = 103;
constexpr uint32_t kPidTopMenuSelect = 428;
constexpr uint32_t kPidDelete = 626;
// Bit 17 of the first global state word.
constexpr uint32_t kPartitionActiveA = 1u << 17;
constexpr int32_t kAirborne = 0, kImpact = 1, kFacade = 2;
constexpr int32_t kIso16283 = 0, kAstm = 3;

// The order matters: counters() addresses these by index, with L1 at 0 to 3, L2 at 4 to 7, B2 at 8
// and T2 at 9.
const KitAutoObject<ParameterTypeUint32>* const kapCounters[] = {
    &ParametersSI_NUM_OF_POSITIONS_L1_1, &ParametersSI_NUM_OF_POSITIONS_L1_2, &ParametersSI_NUM_OF_POSITIONS_L1_3,
    &ParametersSI_NUM_OF_POSITIONS_L1_4, &ParametersSI_NUM_OF_POSITIONS_L2_1, &ParametersSI_NUM_OF_POSITIONS_L2_2,
    &ParametersSI_NUM_OF_POSITIONS_L2_3, &ParametersSI_NUM_OF_POSITIONS_L2_4, &ParametersSI_NUM_OF_POSITIONS_B2,
    &ParametersSI_NUM_OF_POSITIONS_T2,
};

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// Feeds the selector with a partition description and the stored counts, opens it through the
// table, and reads back which buttons are visible and what was sent. The partition may also be
// changed while the selector is open.
class PopupsSI_TopMenuTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table[kSelector].Class = PopupsSI_TopMenu::Class();
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_PARTITION_TYPE)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_SPEAKER_POSITIONS)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_STANDARD)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_IMPACT_SOURCE)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_FACADE_METHOD)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEASUREMENT_NAME_PREFIX))})
            m_Keep.emplace_back(p);
        for (const auto* pCounter : kapCounters)
            m_Keep.emplace_back(EwGetAutoObject(*pCounter));
        Settle();
    }

    // iPositions counts from zero: 0 gives one position, 3 gives four. The type is received last,
    // so the settings that refine it are already in place when it arrives.
    void partition(int32_t iType, int32_t iPositions, int32_t iStandard, int32_t iImpactSource = 0, int32_t iFacade = 0)
    {
        Receive(EwGetAutoObject(ParametersSI_STANDARD), le32(static_cast<uint32_t>(iStandard)));
        Receive(EwGetAutoObject(ParametersSI_IMPACT_SOURCE), le32(static_cast<uint32_t>(iImpactSource)));
        Receive(EwGetAutoObject(ParametersSI_FACADE_METHOD), le32(static_cast<uint32_t>(iFacade)));
        Receive(EwGetAutoObject(ParametersSI_NUM_OF_SPEAKER_POSITIONS), le32(static_cast<uint32_t>(iPositions)));
        Receive(EwGetAutoObject(ParametersSI_PARTITION_TYPE), le32(static_cast<uint32_t>(iType)));
        Settle();
    }
    // Counters without a word in the list are received as zero, so every call sets all ten and an
    // empty list clears them.
    void counters(const std::vector<uint32_t>& words)
    {
        for (size_t i = 0; i < std::size(kapCounters); ++i)
            Receive(EwGetAutoObject(*kapCounters[i]), le32(i < words.size() ? words[i] : 0));
        Settle();
    }
    PopupsSI_TopMenu* open()
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(kSelector, 0, m_Table);
        m_Keep.emplace_back(data.get());
        auto* pPopup = OpenShown<PopupsSI_TopMenu>(data);
        m_Keep.emplace_back(pPopup);
        Settle();
        RunFor(100);
        return pPopup;
    }
    // The values of the position and result buttons shown, in order.
    static std::vector<int32_t> shown(PopupsSI_TopMenu& popup)
    {
        std::vector<int32_t> values;
        for (const ComponentsEnumButtonPosIndicators& button : popup.PositionButtons)
            if (visible(button))
                values.push_back(button.EnumValue);
        // An entry may be null, or may hold a button that no longer belongs to this popup; the
        // owner check leaves both out, so just the results in use are counted.
        for (const KitRef<ComponentsStaticEnumButtonWithNotification>& button : popup.ResultButtons)
            if (button && button->Owner() == &popup && visible(*button))
                values.push_back(button->EnumValue);
        return values;
    }
    // Visibility is not asked here, in contrast to shown(): a result button left in the popup from
    // an earlier standard would be listed too.
    static std::vector<KitString> resultLabels(PopupsSI_TopMenu& popup)
    {
        std::vector<KitString> labels;
        for (const KitRef<ComponentsStaticEnumButtonWithNotification>& button : popup.ResultButtons)
            if (button && button->Owner() == &popup)
                labels.push_back(button->Label);
        return labels;
    }
    // Taps the middle of the view's extent, so the touch takes the real path and a disabled view
    // does not react.
    void tap(CoreView& view)
    {
        const KitRect r = view.GetExtent();
        Tap(KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2}, 60);
        Settle();
    }
    // Keeps the values sent to one parameter, in order, and drops mere requests, so the result can
    // be compared as a whole.
    static std::vector<SSent> of(uint32_t u32Pid, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == u32Pid)
                out.push_back(s);
        return out;
    }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_Keep;
};

// Covers the rule from partition to buttons. 0 to 3 are the source room positions, 4 to 7 those of
// the receiving room, 8 and 9 are there in every row, and from 10 on come the results, which
// depend on type, standard, impact source and facade method.
TEST_F(PopupsSI_TopMenuTest, ThePartitionShapesTheButtons)
{
    struct SRow
    {
        const char* What;
        int32_t Type, Positions, Standard, ImpactSource, Facade;
        std::vector<int32_t> Shown;
    };
    // As an example, impact with positions 3 gives 4 to 7 but none of 0 to 3, then 8, 9 and the
    // two results 18 and 19. The counts 7 and -1 both fall back to a single position.
    const SRow aRows[] = {
        {"impact: no source room", kImpact, 3, kIso16283, 0, 0, {4, 5, 6, 7, 8, 9, 18, 19}},
        {"impact, rubber ball", kImpact, 0, kIso16283, 1, 0, {4, 8, 9, 20, 21}},
        {"one position", kAirborne, 0, kIso16283, 0, 0, {0, 4, 8, 9, 10, 11, 12, 13}},
        {"four positions", kAirborne, 3, kIso16283, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"facade, element speakers", kFacade, 1, kIso16283, 0, 0, {0, 1, 4, 5, 8, 9, 22, 23}},
        {"facade, global speaker", kFacade, 1, kIso16283, 0, 1, {0, 1, 4, 5, 8, 9, 14, 15, 16}},
        {"ASTM airborne", kAirborne, 0, kAstm, 0, 0, {0, 4, 8, 9, 24, 25, 26}},
        {"ASTM impact", kImpact, 0, kAstm, 0, 0, {4, 8, 9, 27, 28, 29}},
        {"ASTM facade", kFacade, 0, kAstm, 0, 2, {0, 4, 8, 9, 30, 31}},
        // Counts the program should never send: no button beyond the eight.
        {"positions out of range", kAirborne, 7, kIso16283, 0, 0, {0, 4, 8, 9, 10, 11, 12, 13}},
        {"positions negative", kAirborne, -1, kIso16283, 0, 0, {0, 4, 8, 9, 10, 11, 12, 13}},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.What);
        partition(row.Type, row.Positions, row.Standard, row.ImpactSource, row.Facade);
        PopupsSI_TopMenu* pPopup = open();
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(shown(*pPopup), row.Shown);
        EXPECT_EQ(visible(pPopup->SourceTitle), row.Type != kImpact);
        // A new selector is opened for each row, so the old one has to be gone before the next
        // settings arrive.
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
    }
}

TEST_F(PopupsSI_TopMenuTest, TheSourceRoomWaitsForAPartitionTypeItKnows)
{
    // A type the program should never send: no source room, the receiving
    // room as the positions say.
    partition(7, 1, kIso16283);
    PopupsSI_TopMenu* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FALSE(visible(pPopup->SourceTitle));
    EXPECT_FALSE(visible(pPopup->SourceImportButton));
    EXPECT_FALSE(visible(pPopup->SourceLine));
    // Positions 1 means two, hence 4 and 5. Without a known type there are no results either.
    EXPECT_EQ(shown(*pPopup), (std::vector<int32_t>{4, 5, 8, 9}));

    // The type arrives while the selector is open.
    ReceiveGlobalState(kPartitionActiveA, 0);
    // The position count is still 1 from before, so the airborne type adds 0 and 1 for the source
    // room and the results 10 to 13.
    Receive(EwGetAutoObject(ParametersSI_PARTITION_TYPE), le32(kAirborne));
    Settle();
    RunFor(100);
    EXPECT_TRUE(visible(pPopup->SourceTitle));
    EXPECT_TRUE(visible(pPopup->SourceImportButton));
    EXPECT_TRUE(visible(pPopup->SourceLine));
    EXPECT_EQ(shown(*pPopup), (std::vector<int32_t>{0, 1, 4, 5, 8, 9, 10, 11, 12, 13}));
    // L1-1 below the source room's title, as the outline stacks them.
    EXPECT_GE(pPopup->PositionButtons[0].Bounds.Point1.Y, pPopup->SourceTitle.Bounds.Point2.Y);
    Gallery("SI_TopMenu-source-room-arrived");
}

TEST_F(PopupsSI_TopMenuTest, AStandardChangingWhileOpenReplacesTheResultsAtOnce)
{
    partition(kAirborne, 0, kIso16283);
    PopupsSI_TopMenu* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    Receive(EwGetAutoObject(ParametersSI_STANDARD), le32(kAstm));
    Settle();
    // Exactly three labels: the four ISO results must have left the popup, not just been hidden.
    EXPECT_EQ(resultLabels(*pPopup), (std::vector<KitString>{KitString("NR"), KitString("NNR"), KitString("ATL")}));
    Gallery("SI_TopMenu-astm-airborne");
}

TEST_F(PopupsSI_TopMenuTest, CounterWordsShowTwoBadgesAndOfferWhatIsStoredForDeletion)
{
    ReceiveGlobalState(kPartitionActiveA, 0);
    partition(kAirborne, 3, kIso16283);
    PopupsSI_TopMenu* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FALSE(visible(pPopup->SourceDeleteButton));
    EXPECT_FALSE(visible(pPopup->ReceivingDeleteButton));

    // Each counter word carries two counts: 0x00030001 has 1 in the low half for the normal badge
    // and 3 in the high half for the disabled one.
    counters({0x00030001u});
    const ComponentsEnumButtonPosIndicators& l11 = pPopup->PositionButtons[0];
    EXPECT_EQ(l11.NotificationsCount, 1u);
    EXPECT_EQ(l11.NotificationsDisabledCount, 3u);
    EXPECT_TRUE(visible(l11.Badge));
    EXPECT_TRUE(visible(l11.DisabledBadge));
    EXPECT_TRUE(visible(pPopup->SourceDeleteButton));
    EXPECT_FALSE(visible(pPopup->PositionButtons[1].Badge));
    Gallery("SI_TopMenu-badges");

    // Only the high half: still stored.
    counters({0x00020000u});
    // The test for stored positions must look at the whole word, not just at the count shown in
    // the normal badge.
    EXPECT_TRUE(pPopup->AnyL1);
    EXPECT_FALSE(visible(pPopup->PositionButtons[0].Badge));
    counters({});
    EXPECT_FALSE(pPopup->AnyL1);
    EXPECT_FALSE(visible(pPopup->SourceDeleteButton));

    EnumsE_SI_DEL_MEAS_ACTION* pDelete = EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES);
    struct SRow
    {
        uint32_t B2, T2;
        uint32_t Mask;
    };
    // With B2 alone the mask is 29, binary 11101, which leaves just action 1. With B2 and T2 it is
    // 9, binary 01001, which leaves 1, 2 and 4.
    for (const SRow& row : {SRow{1, 0, 29}, SRow{1, 1, 9}})
    {
        SCOPED_TRACE(row.Mask);
        // The words at index 8 and 9 are B2 and T2; the eight zeros before them keep L1 and L2
        // empty.
        counters({0, 0, 0, 0, 0, 0, 0, 0, row.B2, row.T2});
        ASSERT_TRUE(visible(pPopup->ReceivingDeleteButton));
        tap(pPopup->ReceivingDeleteButton);
        EXPECT_TRUE(pPopup->DeleteMenu.MenuOpen);
        EXPECT_EQ(pDelete->OnGetManualHideByID(), row.Mask);
        // Opening the menu leaves no action chosen, so whichever one is picked next is a change.
        EXPECT_EQ(pDelete->ID, -1);
        // The menu opening sends nothing.
        EXPECT_TRUE(of(kPidDelete, Sent()).empty());
        // The menu has to be closed and its time run out before the next row taps the same button.
        pPopup->DeleteMenu.CloseMenu(nullptr);
        Settle();
        RunFor(300);
    }

    // The user picks "Delete T2": it goes out once.
    tap(pPopup->ReceivingDeleteButton);
    // Sets the id as the menu would. T2 is on offer here, because the counters of the last row are
    // still in force.
    pDelete->OnSetID(2);
    Settle();
    EXPECT_EQ(of(kPidDelete, Sent()), (std::vector<SSent>{{kPidDelete, le32(2)}}));
}

// Needs no bench, because the mask is computed by a static function from its three arguments.
TEST(PopupsSI_TopMenuDeleteMask, TheReceivingRoomOffersWhatIsStoredAndAllOnlyForTwoKinds)
{
    struct SCase
    {
        bool L2, B2, T2;
        uint32_t Mask;
    };
    // A set bit hides the action with that number: 1 is B2, 2 is T2, 3 is L2 and 4 is all of them.
    // Bit 0 is set in every case. L2 alone gives 23, binary 10111; L2 with B2 gives 5, binary
    // 00101, where bit 4 is clear as well because two kinds are stored.
    constexpr SCase kaCases[] = {
        {false, false, false, 31}, {false, true, false, 29}, {false, false, true, 27}, {false, true, true, 9},
        {true, false, false, 23},  {true, true, false, 5},   {true, false, true, 3},   {true, true, true, 1},
    };
    for (const SCase& c : kaCases)
        EXPECT_EQ(PopupsSI_TopMenu::ReceivingRoomDeleteMask(c.L2, c.B2, c.T2), c.Mask)
            << "L2 " << c.L2 << " B2 " << c.B2 << " T2 " << c.T2;
}

// Choosing a button sends the value and disables the selector; it closes when the parameter comes
// back, not on the tap itself.
TEST_F(PopupsSI_TopMenuTest, TheSelectedMeasurementIsSentAgainAndTheSelectorWaitsForTheAnswer)
{
    partition(kAirborne, 3, kIso16283);
    Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), le32(4));
    Settle();
    PopupsSI_TopMenu* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->PositionButtons[4].Selected);
    EXPECT_FALSE(pPopup->PositionButtons[0].Selected);

    // Button 4 is already selected, so the value does not change, yet it must go out, since the
    // selector waits for an answer to it.
    tap(pPopup->PositionButtons[4]);
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(of(kPidTopMenuSelect, sent), (std::vector<SSent>{{kPidTopMenuSelect, le32(4)}}));
    // Still open at this point: no request to close may go out before the answer.
    EXPECT_TRUE(PopupRequests(sent).empty());
    EXPECT_FALSE(pPopup->HasState(KitViewStateEnabled));

    // Disabled: another tap sends nothing.
    RunFor(500);
    // The wait is still running after 500 ms, so a different button must not get through either.
    tap(pPopup->PositionButtons[0]);
    EXPECT_TRUE(of(kPidTopMenuSelect, Sent()).empty());

    // The program's answer closes it.
    Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), le32(4));
    // The answer repeats the value 4 that the parameter already holds, so the arrival must count
    // and not a change of value.
    Settle();
    RunFor(300);
    // Command 2 is the close request; it must be the only popup request sent.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{kSelector, 2, 0}}));
}

TEST_F(PopupsSI_TopMenuTest, ASilentProgramLeavesTheSelectorUsableAfterTwoSeconds)
{
    partition(kAirborne, 3, kIso16283);
    Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), le32(4));
    Settle();
    PopupsSI_TopMenu* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    tap(pPopup->PositionButtons[0]);
    EXPECT_EQ(of(kPidTopMenuSelect, Sent()), (std::vector<SSent>{{kPidTopMenuSelect, le32(0)}}));

    // Stops 200 ms short of the limit and then goes 200 ms past it, which leaves room for the time
    // the tap itself has taken.
    RunFor(PopupsSI_TopMenu::ANSWER_TIMEOUT_MS - 200);
    EXPECT_FALSE(pPopup->HasState(KitViewStateEnabled));
    RunFor(400);
    EXPECT_TRUE(pPopup->HasState(KitViewStateEnabled));
    const std::vector<SSent> sent = Sent();
    // When the wait runs out the selector asks for the parameter again, so that it can show what
    // is really selected, and stays open.
    const std::vector<uint32_t> requested = RequestedIds(sent);
    EXPECT_NE(std::find(requested.begin(), requested.end(), kPidTopMenuSelect), requested.end());
    EXPECT_TRUE(PopupRequests(sent).empty());

    // A late answer after that closes nothing; a new choice is sent.
    Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), le32(4));
    Settle();
    // The wait is over, so an arriving value is an ordinary update and must not close the selector
    // under the user's hand.
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    RunFor(300);
    // Shows that the timeout left nothing blocked: a new choice is sent as usual.
    tap(pPopup->PositionButtons[1]);
    EXPECT_EQ(of(kPidTopMenuSelect, Sent()), (std::vector<SSent>{{kPidTopMenuSelect, le32(1)}}));
}
}  // namespace
}  // namespace popups_si_top_menu_test
