// The timer popup on the test clock, opened through a popup manager as the
// shell opens it: the duration area and the panel's height per mode, the
// duration as the measurement program holds it, what OK and Cancel send,
// a mode that is no mode, the disabled list and slider; the looks.
#include "Popups/PopupsTimerSetPopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMarkers.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace popups_timer_set_popup_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kButtonCancel = 1;
constexpr int32_t kButtonOk = 3;
constexpr uint8_t kTimerPopup = 42;
constexpr uint32_t kPidMode = 85;
constexpr uint32_t kPidSingleChoice = 211;
constexpr uint32_t kPidSingleMillis = 209;
constexpr uint32_t kPidRepeatChoice = 212;
constexpr uint32_t kPidRepeatMillis = 86;
// Condition 134 holds while word B bit 1 (a measurement runs) is set.
constexpr uint32_t kMeasurementRuns = 1u << 1;

class PopupsTimerSetPopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // Held: the kit reclaims an object nothing refers to, and a new one
        // would have lost what was received.
        for (ParameterParameter* p : std::initializer_list<ParameterParameter*>{
                 EwGetAutoObject(ParametersSLM_TIMER_MODE), EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI),
                 EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE), EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI),
                 EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT)})
            m_aKeep.push_back(p);
        Settle();
    }
    void TearDown() override
    {
        // The popup hides "Repeated not synced" on the shared object.
        EwGetAutoObject(ParametersSLM_TIMER_MODE)->OnSetManualHideByID(0);
        PopupBench::TearDown();
    }
    PopupsTimerSetPopup* open(uint32_t u32Mode)
    {
        Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(u32Mode));
        Settle();
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = PopupsTimerSetPopup::Class();
        pData->PopupId = kTimerPopup;
        pData->Caption = KitString("Timer");
        for (int32_t iId : {kButtonOk, kButtonCancel})
        {
            KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
            pButton->OnSetID(iId);
            (iId == kButtonOk ? pData->Button1 : pData->Button2) = pButton;
        }
        pData->PopupParameter = EwGetAutoObject(ParametersSLM_TIMER_MODE);
        return OpenShown<PopupsTimerSetPopup>(pData);
    }
    static int32_t height(const PopupsTimerSetPopup& popup)
    {
        return popup.Background.Bounds.Point2.Y - popup.Background.Bounds.Point1.Y;
    }
    static std::string shownDuration(const PopupsTimerSetPopup& popup) { return popup.DurationValue.ValueText.FormatString.ToUtf8(); }
    static bool shown(const CoreView& view) { return view.HasState(KitViewStateVisible); }
    static std::vector<int32_t> rowIds(const PopupsTimerSetPopup& popup)
    {
        std::vector<int32_t> ids;
        for (const auto& row : popup.TimerModeList.items)
            if (row && row->HasState(KitViewStateVisible))
                ids.push_back(row->EnumID);
        return ids;
    }
    void tapMode(const PopupsTimerSetPopup& popup, int32_t iMode)
    {
        for (const auto& row : popup.TimerModeList.items)
            if (row && row->EnumID == iMode)
            {
                const KitPoint list = popup.TimerModeList.Bounds.Point1;
                Tap({list.X + row->Bounds.Point1.X + 60, list.Y + row->Bounds.Point1.Y + 20}, 80);
                Settle();
                return;
            }
        ADD_FAILURE() << "no row for mode " << iMode;
    }
    // A tap at the slider's left end: its first choice.
    void tapFirstChoice(const PopupsTimerSetPopup& popup)
    {
        const KitRect r = popup.DurationSlider.Bounds;
        Tap({r.Point1.X + 2, (r.Point1.Y + r.Point2.Y) / 2}, 80);
        Settle();
    }
    static std::vector<SSent> of(std::initializer_list<uint32_t> pids, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (std::find(pids.begin(), pids.end(), s.Pid) != pids.end())
                out.push_back(s);
        return out;
    }
    static bool asked(const std::vector<SSent>& sent, uint32_t u32Pid)
    {
        const std::vector<uint32_t> ids = RequestedIds(sent);
        return std::find(ids.begin(), ids.end(), u32Pid) != ids.end();
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsTimerSetPopupTest, TheDurationAreaAndTheHeightFollowTheMode)
{
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    EXPECT_EQ(rowIds(*pPopup), (std::vector<int32_t>{0, 1, 3}));
    struct SModeCase
    {
        uint32_t Mode;
        int32_t Height;
        ParameterParameter* Choice;   // null: no duration
    };
    const SModeCase aCases[] = {
        {1, 470, EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI)},
        {0, 350, nullptr},
        {3, 470, EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI)},
        {1, 470, EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI)},
        {0, 350, nullptr},
        // Not offered in the list, but the measurement program may hold it.
        {2, 470, EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI)},
    };
    for (const SModeCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode);
        Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(c.Mode));
        Settle();
        EXPECT_EQ(height(*pPopup), c.Height);
        // The frame keeps the panel in the middle of the screen.
        EXPECT_EQ(pPopup->Background.Bounds.Point1.Y, (800 - c.Height) / 2);
        for (const CoreView* pView : std::initializer_list<const CoreView*>{&pPopup->DurationSlider, &pPopup->DurationValue,
                                                                             &pPopup->DurationTitle, &pPopup->DurationLine})
            EXPECT_EQ(shown(*pView), c.Choice != nullptr);
        EXPECT_EQ(pPopup->DurationSlider.Parameter.get(), c.Choice);
        if (c.Choice)
        {
            EXPECT_TRUE(c.Choice->SendingLocked);
            EXPECT_LT(pPopup->DurationValue.Bounds.Point2.Y, pPopup->Background.Bounds.Point2.Y - 60);
        }
        else
            EXPECT_LT(pPopup->TimerModeList.Bounds.Point2.Y, pPopup->Background.Bounds.Point2.Y - 60);
    }
    // The single choice the popup let go of goes out again as it changes.
    EXPECT_FALSE(EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI)->SendingLocked);
}

TEST_F(PopupsTimerSetPopupTest, TheDurationReadsAsHoursMinutesSecondsOfTheModesOwnValue)
{
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    struct SMillisCase
    {
        uint32_t Millis;
        const char* Text;
    };
    const SMillisCase aCases[] = {
        {86400000, "24:00:00"}, {0, "00:00:00"},         {1999, "00:00:01"},
        {3723000, "01:02:03"},  {359999000, "99:59:59"}, {4294967295u, "1193:02:47"},
    };
    for (const SMillisCase& c : aCases)
    {
        SCOPED_TRACE(c.Text);
        Receive(kPidSingleMillis, le32(c.Millis));
        Settle();
        EXPECT_EQ(shownDuration(*pPopup), c.Text);
    }
    // Repeated: the repeated timer's value, not the single one's.
    Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(3));
    Settle();
    Receive(kPidRepeatMillis, le32(300000));
    Settle();
    EXPECT_EQ(shownDuration(*pPopup), "00:05:00");
    Receive(kPidSingleMillis, le32(86400000));
    Settle();
    EXPECT_EQ(shownDuration(*pPopup), "00:05:00");
}

TEST_F(PopupsTimerSetPopupTest, MovingTheSliderShowsTheChoiceAndHoldsItBack)
{
    Receive(kPidSingleChoice, le32(10));
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    tapFirstChoice(*pPopup);
    EXPECT_EQ(shownDuration(*pPopup), "00:00:01");
    EXPECT_TRUE(of({kPidSingleChoice}, Sent()).empty());
}

TEST_F(PopupsTimerSetPopupTest, OkPublishesTheModeOnceMoreThenTheChoice)
{
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    Receive(kPidRepeatChoice, le32(6));
    // A mode goes out at once; the measurement program is asked for its
    // duration, and the single choice let go of is asked for again.
    tapMode(*pPopup, 3);
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(of({kPidMode, kPidSingleChoice, kPidRepeatChoice}, sent), (std::vector<SSent>{{kPidMode, le32(3)}}));
    EXPECT_TRUE(asked(sent, kPidRepeatMillis));
    EXPECT_TRUE(asked(sent, kPidSingleChoice));
    tapFirstChoice(*pPopup);
    EXPECT_TRUE(of({kPidRepeatChoice}, Sent()).empty());

    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    sent = Sent();
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kTimerPopup, 2, 0}}));
    EXPECT_EQ(of({kPidMode, kPidSingleChoice, kPidRepeatChoice}, sent),
              (std::vector<SSent>{{kPidMode, le32(3)}, {kPidRepeatChoice, le32(0)}}));
    // Let go of: a later change goes out.
    EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI)->OnSetID(4);
    Settle();
    EXPECT_EQ(of({kPidRepeatChoice}, Sent()), (std::vector<SSent>{{kPidRepeatChoice, le32(4)}}));
}

TEST_F(PopupsTimerSetPopupTest, CancelAsksForTheModeAndTheChoiceAgainAndSendsNeither)
{
    Receive(kPidSingleChoice, le32(10));
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    tapFirstChoice(*pPopup);
    Sent();
    Key(UtilsPopup::KEYCODE_ESCAPE);
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    EXPECT_TRUE(of({kPidMode, kPidSingleChoice}, sent).empty());
    const std::vector<uint32_t> ids = RequestedIds(sent);
    const auto mode = std::find(ids.begin(), ids.end(), kPidMode);
    const auto choice = std::find(ids.begin(), ids.end(), kPidSingleChoice);
    ASSERT_NE(mode, ids.end());
    ASSERT_NE(choice, ids.end());
    EXPECT_LT(mode, choice);
    EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE_UI)->OnSetID(3);
    Settle();
    EXPECT_EQ(of({kPidSingleChoice}, Sent()), (std::vector<SSent>{{kPidSingleChoice, le32(3)}}));
}

TEST_F(PopupsTimerSetPopupTest, AValueThatIsNoModeLeavesThePopupAsItWasWithOneTrace)
{
    PopupsTimerSetPopup* pPopup = open(3);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    for (const uint32_t u32Bad : {4u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Bad);
        const size_t uBefore = m_Kit.Console().size();
        Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(u32Bad));
        Settle();
        EXPECT_EQ(height(*pPopup), 470);
        EXPECT_EQ(pPopup->DurationSlider.Parameter.get(), EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT_UI));
        EXPECT_EQ(EwGetAutoObject(ParametersSLM_TIMER_MODE)->ID, 3);
        for (const auto& row : pPopup->TimerModeList.items)
        {
            if (row)
            {
                EXPECT_EQ(row->Checked, row->EnumID == 3) << row->EnumID;
            }
        }
        const std::string strNew = m_Kit.Console().substr(uBefore);
        size_t uTraces = 0;
        for (size_t at = strNew.find("is no timer mode"); at != std::string::npos; at = strNew.find("is no timer mode", at + 1))
            ++uTraces;
        EXPECT_EQ(uTraces, 1u) << strNew;
    }
}

TEST_F(PopupsTimerSetPopupTest, ListAndSliderTakeNoInputWhileAMeasurementRuns)
{
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    ReceiveGlobalState(0, kMeasurementRuns);
    EXPECT_FALSE(pPopup->TimerModeList.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pPopup->DurationSlider.HasState(KitViewStateEnabled));
    tapMode(*pPopup, 0);
    tapFirstChoice(*pPopup);
    EXPECT_TRUE(of({kPidMode}, Sent()).empty());
    EXPECT_EQ(height(*pPopup), 470);
    const KitPngImage running = Gallery("PopupsTimerSetPopup-disabled");
    ReceiveGlobalState(0, 0);
    const KitPngImage idle = Render();
    EXPECT_TRUE(Differs(running, idle, pPopup->TimerModeList.Bounds));
}

TEST_F(PopupsTimerSetPopupTest, Gallery)
{
    PopupsTimerSetPopup* pPopup = open(1);
    ASSERT_NE(pPopup, nullptr);
    KitRef<PopupsTimerSetPopup> keep = pPopup;
    Receive(kPidSingleMillis, le32(1800000));
    Settle();
    const KitPngImage single = Gallery("PopupsTimerSetPopup-single");
    const KitRect durationArea = pPopup->DurationValue.Bounds;
    Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(0));
    Settle();
    RunFor(300);
    const KitPngImage continuous = Gallery("PopupsTimerSetPopup-continuous");
    EXPECT_TRUE(Differs(single, continuous, durationArea));
}
}  // namespace
}  // namespace popups_timer_set_popup_test
