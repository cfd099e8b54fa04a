// The series and decay popups on the popup bench and the test clock: the
// stepper's steps by button, key and held key, which extra it offers and
// when that is greyed, the deletion prompt's text and what its OK sends,
// and the series question's answers.
#include "Popups/PopupsCyclesPositionsPopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "IconInk.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_cycles_positions_popup_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kButtonCancel = 1;
constexpr int32_t kButtonOk = 3;
constexpr int32_t kButtonSave = 5;
// Stands for "nothing shown" where the tests send it as the shown position or decay. It lies above
// every count used here, so it also fails a plain range check.
constexpr uint32_t kUndefined = 0x7FFFFFFF;
// Two flags of the first global state word. The rows of the exclusion switch test set one at a
// time, to tell a running series from a running partition.
constexpr uint32_t kSeriesActiveA = 1u << 16;
constexpr uint32_t kPartitionActiveA = 1u << 17;
constexpr int32_t kSlm = 0;
constexpr int32_t kSi = 1;

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}
// Gives the middle of the view's bounds, moved by origin. The origin is needed when the bounds are
// relative to a parent: a button from X 10 to 30 in a parent that starts at X 40 is tapped at 40 +
// 20 = 60.
KitPoint centre(const CoreGroup& view, KitPoint origin = {})
{
    const KitRect b = view.Bounds;
    return {origin.X + (b.Point1.X + b.Point2.X) / 2, origin.Y + (b.Point1.Y + b.Point2.Y) / 2};
}

class PopupsCyclesPositionsPopupTest : public PopupBench
{
protected:
    // The bench comes up first, then the popup layer, and Settle lets both finish before a test
    // opens or sends anything.
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }
    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }
    // A record as the popup table gives it; what the measurement program
    // holds arrives before the popup opens.
    UtilsPopupData* record(uint8_t u8Id)
    {
        auto* pData = KitNew<UtilsPopupData>();
        // The record goes back to the caller as a raw pointer, so the fixture takes the reference
        // that keeps it valid until the test ends.
        m_Keep.emplace_back(pData);
        pData->PopupId = u8Id;
        switch (u8Id)
        {
        case 100:
            pData->PopupClass = PopupsCyclesPositionsPopup::Class();
            pData->PopupParameter = EwGetAutoObject(ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS);
            pData->PopupParameter1 = EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION);
            pData->PopupParameter4 = EwGetAutoObject(ParametersSLM_MEAS_SERIES_POSITION_INCR);
            pData->PopupParameter5 = EwGetAutoObject(ParametersMEAS_FUNCTION);
            pData->Text = KitString("Pos #");
            break;
        case 101:
            pData->PopupClass = PopupsCyclesPositionsPopup::Class();
            pData->PopupParameter = EwGetAutoObject(ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS);
            pData->PopupParameter1 = EwGetAutoObject(ParametersRT60_MEAS_SERIES_VISIBLE_POSITION);
            pData->PopupParameter4 = EwGetAutoObject(ParametersRT60_MEAS_SERIES_POSITION_INCR);
            pData->PopupParameter5 = EwGetAutoObject(ParametersMEAS_FUNCTION);
            pData->Text = KitString("Pos #");
            break;
        // The decay stepper and its deletion prompt share the count and the shown decay, so both
        // react to the same received values. They differ in class, and the prompt has two buttons
        // where the stepper has an increment.
        case 102:
        case 111:
            pData->PopupClass = u8Id == 102 ? PopupsCyclesPositionsPopup::Class() : PopupsCycleDeletionPrompt::Class();
            pData->PopupParameter = EwGetAutoObject(ParametersRT60_NUM_OF_CYCLES);
            pData->PopupParameter1 = EwGetAutoObject(ParametersRT60_VISIBLE_CYCLE);
            if (u8Id == 102)
            {
                pData->PopupParameter4 = EwGetAutoObject(ParametersRT60_CYCLE_INCR);
                pData->Text = KitString("Decay");
            }
            else
            {
                pData->Button1 = button(kButtonOk);
                pData->Button2 = button(kButtonCancel);
            }
            break;
        // Any other id becomes the series question; the tests use 91. It has no parameters, which
        // is why the loop below has to skip null pointers.
        default:
            pData->PopupClass = PopupsMeasSeriesAdd::Class();
            pData->Button1 = button(kButtonSave);
            pData->Button2 = button(kButtonCancel);
            pData->Text = KitString("Save");
            break;
        }
        // Holding the parameters keeps the received values and the raw pointers the tests compare
        // and send with. A popup that closes, or has not opened yet, would otherwise leave them
        // with no holder but the record.
        for (ParameterParameter* p : {pData->PopupParameter.get(), pData->PopupParameter1.get(), pData->PopupParameter4.get(),
                                      pData->PopupParameter5.get()})
            if (p)
                m_Keep.emplace_back(p);
        return pData;
    }
    // Delivers a value as if the measurement program had sent it, as a 32-bit word. The reference
    // is taken before the value arrives, so the parameter still holds it when a popup opens later.
    // Settle lets an already open popup react before the next check.
    void receive(ParameterParameter* pParameter, uint32_t u32Value)
    {
        m_Keep.emplace_back(pParameter);
        Receive(pParameter, le32(u32Value));
        Settle();
    }
    // Opens the record's popup through the bench and holds it, so that the returned pointer stays
    // usable after the popup has been closed or has answered.
    template <class T>
    T* open(UtilsPopupData* pData)
    {
        T* pPopup = OpenShown<T>(pData);
        m_Keep.emplace_back(pPopup);
        return pPopup;
    }
    std::vector<SSent> sentOf(ParameterParameter* pParameter)
    {
        // Read before the passes below, which may reclaim an object nothing
        // else holds.
        const auto u32Pid = static_cast<uint32_t>(pParameter->Pid);
        std::vector<SSent> found;
        // Sent() hands over what has gathered since the last call and empties the list. A call
        // therefore counts from the previous one, and messages of other parameters taken along
        // with it are gone afterwards.
        for (const SSent& s : WithoutRequests(Sent()))
            if (s.Pid == u32Pid)
                found.push_back(s);
        return found;
    }
    // The message expected for one step. A step back is sent as a two's complement word: -1
    // becomes 0xFFFFFFFF.
    static SSent step(ParameterParameter* pIncrement, int32_t iStep)
    {
        return {static_cast<uint32_t>(pIncrement->Pid), le32(static_cast<uint32_t>(iStep))};
    }

    // Owns the records, parameters and popups that the tests handle through raw pointers. It may
    // hold the same object more than once, which only adds a reference.
    std::vector<KitRef<KitObject>> m_Keep;
};

TEST_F(PopupsCyclesPositionsPopupTest, TheSkipButtonsActOnlyOnceRolledDownAndSendEveryStep)
{
    UtilsPopupData* pData = record(101);
    receive(pData->PopupParameter, 4);
    receive(pData->PopupParameter1, 2);
    // Opened straight through the manager and merely settled, because the first half of the test
    // needs the panel before its roll-down has ended.
    auto* pPopup = EwCastObject<PopupsCyclesPositionsPopup>(m_pManager->OpenPopup(pData));
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsCyclesPositionsPopup> hold(pPopup);
    Settle();
    Sent();
    // Until the roll-down ends the button is disabled, and a tap on its centre must send no step.
    EXPECT_FALSE(enabled(pPopup->RightSkipButton));
    Tap(centre(pPopup->RightSkipButton));
    EXPECT_TRUE(sentOf(pData->PopupParameter4).empty());

    // The margin of 20 ms puts the check just past the end of the roll-down instead of on its last
    // moment.
    RunFor(PopupsCyclesPositionsPopup::ROLL_DOWN_MS + 20);
    ASSERT_TRUE(enabled(pPopup->RightSkipButton));
    // Rolled down: the skip buttons sit at 707 to 781.
    EXPECT_EQ(pPopup->RightSkipButton.Bounds.Point1.Y, 707);
    EXPECT_EQ(pPopup->RightSkipButton.Bounds.Point2.Y, 781);
    // The sum is 784, so the panel reaches 3 below the lower edge of the skip buttons at 781.
    EXPECT_EQ(pPopup->BottomBackground.Bounds.Point2.Y, 675 + 84 + 25);
    Sent();
    // Two steps on and one back must arrive as three messages in that order. They may not be
    // merged into a single +1, and the second +1 may not be dropped because it repeats the first.
    for (int i = 0; i < 2; ++i)
    {
        Tap(centre(pPopup->RightSkipButton));
        RunFor(200);
    }
    Tap(centre(pPopup->LeftSkipButton));
    RunFor(200);
    const SSent right = step(pData->PopupParameter4, 1);
    EXPECT_EQ(sentOf(pData->PopupParameter4), (std::vector<SSent>{right, right, step(pData->PopupParameter4, -1)}));
    // The count and the shown position are the measurement program's.
    EXPECT_TRUE(sentOf(pData->PopupParameter).empty());
}

TEST_F(PopupsCyclesPositionsPopupTest, KeysStepAtThePressAndEveryQuarterSecondWhileHeld)
{
    UtilsPopupData* pData = record(102);
    receive(pData->PopupParameter, 5);
    receive(pData->PopupParameter1, 3);
    auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
    ASSERT_NE(pPopup, nullptr);
    ParameterParameter* pIncrement = pData->PopupParameter4;

    // Two presses follow each other with no time between them and must both send a step. The 500
    // ms after them would show a repeat that went on after the release.
    Key(KitKeyRight);
    Key(KitKeyRight);
    RunFor(500);
    EXPECT_EQ(sentOf(pIncrement), (std::vector<SSent>{step(pIncrement, 1), step(pIncrement, 1)}));

    // Held for one second: at 0, 250, 500, 750 and 1000 ms.
    KeyDown(KitKeyLeft);
    // Read before any time is run, so the first step has to come from the press itself and not
    // from the repeat timer.
    size_t sent = sentOf(pIncrement).size();
    EXPECT_EQ(sent, 1u);
    uint32_t u32Now = 0;
    // Samples 10 ms before each quarter second and right on it, which catches a repeat that is
    // early as well as one that is late. With the step of the press, 240 ms expects 1 + 240 / 250
    // = 1 and 250 ms expects 2; 1000 ms ends at 5.
    for (uint32_t u32At : {240u, 250u, 490u, 500u, 740u, 750u, 990u, 1000u})
    {
        // The times in the list count from the press, while RunFor takes a duration, so the
        // difference to the last sample is run.
        RunFor(u32At - u32Now, 1);
        u32Now = u32At;
        sent += sentOf(pIncrement).size();
        EXPECT_EQ(sent, 1u + u32At / 250) << u32At << " ms";
    }
    // A repeat that survived the release would send about four more steps in this second.
    KeyUp(KitKeyLeft);
    RunFor(1000);
    EXPECT_TRUE(sentOf(pIncrement).empty());
    // Up and down step nothing.
    Key(KitKeyUp);
    Key(KitKeyDown);
    RunFor(500);
    EXPECT_TRUE(sentOf(pIncrement).empty());
}

TEST_F(PopupsCyclesPositionsPopupTest, TheDecayStepperOffersDeletionOnlyForAShownDecay)
{
    const struct
    {
        uint32_t Count;
        uint32_t Shown;
        // Deletion needs both a count above zero and a defined shown decay: 0 with 1 fails on the
        // count, 3 with undefined fails on the shown decay.
        bool Delete;
    } aRows[] = {{0, 1, false}, {3, 2, true}, {3, kUndefined, false}, {0, kUndefined, false}, {1, 1, true}};
    UtilsPopupData* pData = record(102);
    auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
    // One popup stays open over all the rows, so the delete button has to appear and vanish as
    // values arrive, not just at opening.
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(testing::Message() << row.Count << " decays, shown " << row.Shown);
        receive(pData->PopupParameter, row.Count);
        receive(pData->PopupParameter1, row.Shown);
        EXPECT_EQ(visible(pPopup->DeleteButton), row.Delete);
        EXPECT_EQ(visible(pPopup->DeleteBackground), row.Delete);
        EXPECT_FALSE(visible(pPopup->ExclusionSwitch));
    }
}

TEST_F(PopupsCyclesPositionsPopupTest, TheExclusionSwitchNeedsAPartitionInSoundInsulationAndASeriesElsewhere)
{
    const struct
    {
        const char* Name;
        int32_t Function;
        uint32_t WordA;
        // Each disabled row sets the flag that the other function would need. The switch must
        // therefore choose its flag by the measurement function; accepting either flag would
        // enable it in all four rows.
        bool Enabled;
    } aRows[] = {
        {"sound insulation, no partition", kSi, kSeriesActiveA, false},
        {"sound insulation, partition", kSi, kPartitionActiveA, true},
        {"level meter, no series", kSlm, kPartitionActiveA, false},
        {"level meter, series", kSlm, kSeriesActiveA, true},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        UtilsPopupData* pData = record(100);
        // Function, count, position and global state are in place before the popup opens, so the
        // rows check the state it takes up at opening.
        receive(pData->PopupParameter5, static_cast<uint32_t>(row.Function));
        receive(pData->PopupParameter, 3);
        receive(pData->PopupParameter1, 1);
        ReceiveGlobalState(row.WordA, 0);
        auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
        ASSERT_NE(pPopup, nullptr);
        Settle();
        // A missing series or partition greys the switch but leaves it visible. An undefined
        // position hides it, as the next test shows.
        EXPECT_TRUE(visible(pPopup->ExclusionSwitch));
        EXPECT_EQ(enabled(pPopup->ExclusionSwitch), row.Enabled);
        EXPECT_FALSE(visible(pPopup->DeleteButton));
        EXPECT_EQ(pPopup->ExclusionSwitch.Parameter.get(), EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES));
        m_pManager->ClosePopup(pPopup);
        Settle();
        RunFor(500);
    }
}

TEST_F(PopupsCyclesPositionsPopupTest, AnUndefinedPositionOffersNoExclusion)
{
    UtilsPopupData* pData = record(101);
    receive(pData->PopupParameter, 3);
    receive(pData->PopupParameter1, kUndefined);
    auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
    EXPECT_FALSE(visible(pPopup->ExclusionSwitch));
    // A defined position arriving while the popup is open brings the switch back without
    // reopening.
    receive(pData->PopupParameter1, 2);
    EXPECT_TRUE(visible(pPopup->ExclusionSwitch));
    EXPECT_EQ(pPopup->ExclusionSwitch.Parameter.get(), EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES));
}

class PopupsCycleDeletionPromptTest : public PopupsCyclesPositionsPopupTest
{
protected:
    // The button's bounds are relative to the prompt's background, so the background's corner is
    // passed as the origin. The time run afterwards lets the prompt finish its answer before the
    // messages are read.
    void ok(PopupsCycleDeletionPrompt* pPrompt)
    {
        Tap(centre(pPrompt->Background.RightButton, pPrompt->Background.Bounds.Point1));
        Settle();
        RunFor(500);
    }
    std::string text(PopupsCycleDeletionPrompt* pPrompt)
    {
        std::string out;
        // Narrows character by character, which suffices for the plain ASCII texts compared here.
        for (int32_t i = 0; i < pPrompt->Text.String.Length(); ++i)
            out += static_cast<char>(pPrompt->Text.String[i]);
        return out;
    }
};

TEST_F(PopupsCycleDeletionPromptTest, OkSendsTheShownDecayEvenWhenHeldAlreadyAndNothingElse)
{
    UtilsPopupData* pData = record(111);
    ParameterTypeUint32* pDeletion = EwGetAutoObject(ParametersRT60_CYCLE_DELETION);
    // The deletion parameter already holds 12, the number OK is about to send. A parameter that
    // sends only on a change of value would stay silent here.
    receive(pDeletion, 12);
    receive(pData->PopupParameter, 20);
    receive(pData->PopupParameter1, 12);
    auto* pPrompt = open<PopupsCycleDeletionPrompt>(pData);
    ASSERT_NE(pPrompt, nullptr);
    EXPECT_EQ(text(pPrompt), "Delete Decay #12?");
    ok(pPrompt);
    // The close request first, then the number; nothing else.
    const std::vector<SSent> sent = WithoutRequests(Sent());
    // The size is asserted before the two entries are indexed, and it also proves that nothing
    // else was sent.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(PopupRequests({sent[0]}), (std::vector<SPopupRequest>{{111, 2, 0}}));
    EXPECT_EQ(sent[1], (SSent{static_cast<uint32_t>(pDeletion->Pid), le32(12)}));
    // The prompt must leave the count and the shown decay free to send again after it has closed.
    EXPECT_FALSE(pData->PopupParameter->SendingLocked);
    EXPECT_FALSE(pData->PopupParameter1->SendingLocked);
}

TEST_F(PopupsCycleDeletionPromptTest, NoDecayOfTheCountKeepsTheTextAndOkSendsNothing)
{
    const struct
    {
        const char* Name;
        uint32_t OpenedWith;
        uint32_t Then;
        // With a count of 20, valid decays run from 1 to 20, so 0 and 21 test both edges. The text
        // keeps the last valid number, 3; in the last row no valid number ever came, so it stays
        // empty.
        const char* Text;
    } aRows[] = {
        {"undefined while open", 3, kUndefined, "Delete Decay #3?"},
        {"zero", 3, 0, "Delete Decay #3?"},
        {"beyond the count", 3, 21, "Delete Decay #3?"},
        {"undefined from the start", kUndefined, kUndefined, ""},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        UtilsPopupData* pData = record(111);
        receive(pData->PopupParameter, 20);
        receive(pData->PopupParameter1, row.OpenedWith);
        auto* pPrompt = open<PopupsCycleDeletionPrompt>(pData);
        ASSERT_NE(pPrompt, nullptr);
        receive(pData->PopupParameter1, row.Then);
        EXPECT_EQ(text(pPrompt), row.Text);
        EXPECT_FALSE(enabled(pPrompt->Background.RightButton));
        ok(pPrompt);
        pPrompt->onOk(nullptr);   // even past the greyed button
        Settle();
        RunFor(500);
        // Nothing has read the messages since the prompt opened, so this one check covers both the
        // tap and the direct call.
        EXPECT_TRUE(sentOf(EwGetAutoObject(ParametersRT60_CYCLE_DELETION)).empty());
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(500);
    }
}

TEST_F(PopupsCyclesPositionsPopupTest, TheSeriesQuestionSendsEachAnswerEvenTwiceTheSame)
{
    EnumsE_POPUP_BUTTON* pResponse = EwGetAutoObject(ParametersMEAS_SERIES_ADD_SKIP_RESPONSE);
    // Held across the rows so the parameter keeps its last answer. That makes the second save a
    // true repeat of the held value, which must still be sent.
    m_Keep.emplace_back(pResponse);
    const struct
    {
        bool Save;
        int32_t Sends;
    } aRows[] = {{true, kButtonSave}, {true, kButtonSave}, {false, kButtonCancel}, {true, kButtonSave}};
    for (const auto& row : aRows)
    {
        auto* pPopup = open<PopupsMeasSeriesAdd>(record(91));
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->Background.Bounds, EwNewRect(40, 725, 480, 785));
        if (row.Save)
            pPopup->onOk(nullptr);
        else
            pPopup->onCancel(nullptr);
        Settle();
        RunFor(500);
        // Comparing the whole list demands exactly one message for the answer, besides the
        // filtered requests.
        EXPECT_EQ(sentOf(pResponse), (std::vector<SSent>{{static_cast<uint32_t>(pResponse->Pid), le32(static_cast<uint32_t>(row.Sends))}}));
    }
}

TEST_F(PopupsCyclesPositionsPopupTest, Gallery)
{
    UtilsPopupData* pData = record(102);
    receive(pData->PopupParameter, 5);
    receive(pData->PopupParameter1, 3);
    auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
    pPopup->OnSetColorAccent(UTILS_COLOR_REF(SignalAmber));
    Settle();
    const KitPngImage stepper = Gallery("CyclesPositionsPopup-decay-delete");
    m_pManager->ClosePopup(pPopup);
    Settle();
    RunFor(500);
    const KitPngImage closed = Render();
    // The area must look different with the stepper open and closed, which shows that the popup is
    // drawn there and that closing removes it.
    EXPECT_TRUE(Differs(stepper, closed, EwNewRect(329, 601, 473, 784)));
    UtilsPopupData* pPrompt = record(111);
    receive(pPrompt->PopupParameter, 5);
    receive(pPrompt->PopupParameter1, 3);
    open<PopupsCycleDeletionPrompt>(pPrompt);
    Gallery("CycleDeletionPrompt-3");
}
// The decay stepper with its delete button (the measurement program shows
// it while no measurement runs and no series is enabled), in the accent the
// dispatcher gives popup 102.
TEST_F(PopupsCyclesPositionsPopupTest, TheSkipAndDeleteButtonsShowTheirIcons)
{
    UtilsPopupData* pData = record(102);
    receive(pData->PopupParameter, 5);
    receive(pData->PopupParameter1, 3);
    auto* pPopup = open<PopupsCyclesPositionsPopup>(pData);
    ASSERT_NE(pPopup, nullptr);
    pPopup->OnSetColorAccent(UTILS_COLOR_REF(ColorStatusBar));
    // The skip buttons take their look once the panel has grown.
    RunFor(1000);
    ASSERT_TRUE(visible(pPopup->DeleteButton));
    const struct
    {
        const char* What;
        ComponentsPushButton& Button;
    } aButtons[] = {{"back", pPopup->LeftSkipButton}, {"on", pPopup->RightSkipButton}, {"delete", pPopup->DeleteButton}};
    for (const auto& button : aButtons)
    {
        SCOPED_TRACE(button.What);
        // Rendered anew for each button, because the icons taken off in earlier passes stay off.
        const KitPngImage with = Render();
        // Removing just the icon leaves the button's face in both pictures, so the difference
        // within its bounds is the ink of the icon alone.
        button.Button.OnSetIcon(nullptr);
        Settle();
        EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), button.Button.Bounds)));
    }
}

}  // namespace
}  // namespace popups_cycles_positions_popup_test
