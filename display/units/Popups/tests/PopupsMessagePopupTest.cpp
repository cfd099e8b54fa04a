// The message popups on the widget bench, opened from their popup ids'
// rows as the root opens them: their looks, and what OK and Cancel send.

#include "Popups/PopupsMessagePopup.h"
#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "FrontisPopupTable.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Parameters/ParametersCatalogue.h"
#include "PopupBench.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace popups_message_popup_test
{
namespace
{
using namespace displaytest;

// Popup records travel under this id, and wire() uses it to tell them from parameter values.
constexpr uint32_t SCREEN_FOCUS_SELECT = 6;

// Opens each popup by its id from the popup table and reads the answers through wire(), which
// turns messages into short texts, so that a failed comparison can be read directly.
class PopupsMessagePopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        Settle();
    }
    void TearDown() override
    {
        // The popups go first, while the bench they live on still stands.
        CloseAllPopups();
        PopupBench::TearDown();
    }

    template <class T>
    T* open(uint16_t u16Id)
    {
        // Without popup data for the id the result is null, which open() passes on and the tests
        // catch with ASSERT_NE. Otherwise m_aKeep takes a reference, since the local one ends with
        // this function.
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(u16Id, 0, m_Table);
        if (!data)
            return nullptr;
        m_aKeep.push_back(data.get());
        return OpenShown<T>(data);
    }

    // What went out, readable: "close 46" for a popup record, "<pid>=<value>"
    // for a 4-byte value; requests left out.
    std::vector<std::string> wire()
    {
        std::vector<std::string> out;
        // Reading Sent() empties it, so a second call reports only what was sent since the first.
        for (const SSent& s : WithoutRequests(Sent()))
        {
            if (s.Pid == SCREEN_FOCUS_SELECT)
            {
                // The record is handed over alone, which keeps its place among the parameter
                // values. A record that is no popup request adds nothing.
                for (const SPopupRequest& r : PopupRequests({s}))
                    out.push_back((r.Command == 2 ? "close " : "open ") + std::to_string(r.Id));
                continue;
            }
            // A payload of another length is listed with the value 0 rather than left out, so an
            // unexpected message still breaks the comparison.
            uint32_t u32 = 0;
            if (s.Payload.size() == 4)
                std::memcpy(&u32, s.Payload.data(), 4);
            out.push_back(std::to_string(s.Pid) + "=" + std::to_string(u32));
        }
        return out;
    }

    static std::string value(ParameterParameter* pParameter, uint32_t u32)
    {
        // Must give the same form as wire() does, because the two are compared as texts.
        return std::to_string(pParameter->Pid) + "=" + std::to_string(u32);
    }

    bool showsColour(KitRect area, SRgb colour) const
    {
        // The lower right corner is excluded, and a pixel counts only if its colour matches
        // exactly. Both callers take a gallery picture before they ask.
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) == colour)
                    return true;
        return false;
    }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsMessagePopupTest, TheBatteryAlertShowsItsTextUnderAnAmberSign)
{
    auto* pPopup = open<PopupsMessagePopupViewAlert>(9);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->Background.TitleText.String.ToUtf8(), "Warning");
    EXPECT_EQ(pPopup->Text.String.ToUtf8(), "Battery low! Please charge");
    EXPECT_EQ(pPopup->Background.RightButton.Label.ToUtf8(), "OK");
    // An alert can only be acknowledged, so there is no button for Cancel.
    EXPECT_FALSE(pPopup->Background.LeftButton.Visible);
    // Centred: the panel of 389 px and the views on it moved up alike.
    const KitRect panel = pPopup->Background.Bounds;
    EXPECT_EQ(panel.Point1.Y, (HEIGHT - 389) / 2);
    // The difference stays at 423 - 242 = 181 px. If the panel alone had been centred, the text
    // would have kept its place and the distance would have changed.
    EXPECT_EQ(pPopup->Text.Bounds.Point1.Y - panel.Point1.Y, 423 - 242);
    Gallery("PopupsMessagePopupViewAlert-battery-low");
    EXPECT_TRUE(showsColour(pPopup->Icon.Bounds, RgbOf(EwGetVariantOfColor(ResSignalAmber))));
}

TEST_F(PopupsMessagePopupTest, TheQuestionsShowNoIconAndTheInfoIsSmaller)
{
    auto* pAsk = open<PopupsGenericMessagePopup>(45);
    ASSERT_NE(pAsk, nullptr);
    EXPECT_EQ(pAsk->Background.TitleText.String.ToUtf8(), "Clear All");
    EXPECT_EQ(pAsk->Text.String.ToUtf8(), "Clear all values?");
    EXPECT_EQ(pAsk->Background.LeftButton.Label.ToUtf8(), "CANCEL");
    EXPECT_FALSE(pAsk->Icon.HasState(KitViewStateVisible));
    // 290 px for a question and 300 px for the info below, against the 389 px of the alert with
    // its sign.
    EXPECT_EQ(pAsk->Background.Bounds.Point2.Y - pAsk->Background.Bounds.Point1.Y, 565 - 275);
    Gallery("PopupsGenericMessagePopup-clear-all");
    // The whole panel is searched and not only the place of the icon, so a sign drawn elsewhere
    // would be noticed too.
    EXPECT_FALSE(showsColour(pAsk->Background.Bounds, RgbOf(EwGetVariantOfColor(ResSignalAmber))));
    m_pManager->ClosePopup(pAsk);
    Settle();

    auto* pInfo = open<PopupsMessagePopupViewInfo>(10);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->Background.Bounds.Point2.Y - pInfo->Background.Bounds.Point1.Y, 542 - 242);
    EXPECT_FALSE(pInfo->Icon.HasState(KitViewStateVisible));

    auto* pLock = open<PopupsFWLockConfirmation>(115);
    ASSERT_NE(pLock, nullptr);
    EXPECT_EQ(pLock->Text.String.ToUtf8(), "FW updates will be disabled.\nThis action cannot be undone.");
    Gallery("PopupsFWLockConfirmation-open");
}

// One key press on one popup. Published lists the values in the order they go out, and stays empty
// when Cancel may send nothing. An entry must hold a value, since the test reads it without
// asking.
struct SAnswerCase
{
    const char* Name;
    uint16_t Id;
    const char* Parameter;   // the bound parameter and the value it holds
    uint32_t Held;
    int32_t Key;
    std::vector<std::optional<uint32_t>> Published;   // after the close request
};

TEST_F(PopupsMessagePopupTest, OkPublishesTheValueThenTheAnswerAndCancelPublishesNothing)
{
    const int32_t ENTER = UtilsPopup::KEYCODE_ENTER;
    const int32_t ESCAPE = UtilsPopup::KEYCODE_ESCAPE;
    // OK sends twice on the same parameter: the value held, then the answer. For the firmware
    // lock, held at 2, wire() gives the close of 115, then 2, then 1. Where both are equal, as in
    // {7, 7}, the second must still go out, because the sending is the event and not the change.
    const SAnswerCase aCases[] = {
        {"forget all networks, OFF", 46, "NM_WIFI_FORGET_ALL_AP", 0, ENTER, {0, 1}},
        {"forget all networks, already ON: sent again", 46, "NM_WIFI_FORGET_ALL_AP", 1, ENTER, {1, 1}},
        {"forget all networks, cancelled", 46, "NM_WIFI_FORGET_ALL_AP", 0, ESCAPE, {}},
        {"clear all: the counter as the event", 45, "SLM_K_SET_CLEAR_ALL", 7, ENTER, {7, 7}},
        {"clear all, cancelled", 45, "SLM_K_SET_CLEAR_ALL", 7, ESCAPE, {}},
        {"reset percentiles", 43, "SLM_PERCENTILE_RESET_TO_DEFAULT", 3, ENTER, {3, 3}},
        {"firmware lock: the status, then LOCKED", 115, "FW_UPDATE_LOCK_STATUS", 2, ENTER, {2, 1}},
        {"firmware lock, cancelled", 115, "FW_UPDATE_LOCK_STATUS", 2, ESCAPE, {}},
    };
    for (const SAnswerCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // Held: an auto object nobody refers to goes with the next reclaim.
        const KitRef<ParameterParameter> pParameter = ParametersObjectByName(c.Parameter);
        ASSERT_NE(pParameter, nullptr);
        // The value has to be in place before the popup opens and OK sends it.
        Receive(pParameter, le32(c.Held));
        Settle();
        ASSERT_NE(open<PopupsMessagePopup>(c.Id), nullptr);
        Key(c.Key);
        RunFor(50);
        std::vector<std::string> expected{"close " + std::to_string(c.Id)};
        for (const std::optional<uint32_t>& v : c.Published)
            expected.push_back(value(pParameter, *v));
        // Compares the whole list in order, so a missing, additional or swapped message fails.
        EXPECT_EQ(wire(), expected);
        // The key has only sent a request to close. The popup is closed here, and what that sends
        // is dropped, so the next case starts with none of it.
        m_pManager->ClosePopup(nullptr);
        Settle();
        Sent();
    }
}

TEST_F(PopupsMessagePopupTest, TheBatteryAlertsOkOnlyAsksToClose)
{
    ASSERT_NE(open<PopupsMessagePopupViewAlert>(9), nullptr);
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(50);
    // Exactly one message: the alert has no parameter to publish a value on.
    EXPECT_EQ(wire(), (std::vector<std::string>{"close 9"}));
}
}  // namespace
}  // namespace popups_message_popup_test
