// The shutdown choice and its progress screen on the test clock: which
// choice reaches the system service, what a running measurement blocks, and
// that nothing the user does ends the progress screen.

#include "Popups/PopupsShutdown.h"
#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_shutdown_test
{
namespace
{
using namespace displaytest;

// The id the choice is opened under. The close request that Cancel sends carries the same id, with
// command 2.
constexpr uint8_t SHUT_DOWN = 88;
// The button positions are fixed display coordinates, not read from the popup. A changed layout
// means changing them here, together with the points in TapsBesideTheButtonsDoNothing that are
// meant to miss.
constexpr KitPoint kShutdownAt{240, 140};
constexpr KitPoint kRestartAt{240, 400};
constexpr KitPoint kCancelAt{240, 650};

class PopupsShutdownTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // Taken before any popup opens and held for the whole test. openShutdown binds this
        // object, and actionsSent and action compare against its Pid.
        m_Action = EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN);
        Settle();
    }

    // Fills the popup data by hand instead of from a table row, so a test can bind another
    // parameter or pass its own text. m_aKeep holds the data for as long as the fixture lives.
    template <class T>
    T* open(uint8_t u8Id, ParameterParameter* pParameter4 = nullptr, const char* pText = "")
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        pData->PopupParameter4 = pParameter4;
        pData->Text = KitString(pText);
        return OpenShown<T>(pData);
    }
    PopupsShutdown* openShutdown() { return open<PopupsShutdown>(SHUT_DOWN, m_Action); }

    void tap(KitPoint at)
    {
        Tap(at);
        RunFor(300);
    }
    // Order and duplicates are kept, so an action that is published twice fails the comparison
    // with a one-element list.
    std::vector<SSent> actionsSent(const std::vector<SSent>& sent) const
    {
        std::vector<SSent> actions;
        for (const SSent& one : sent)
            if (one.Pid == static_cast<uint32_t>(m_Action->Pid))
                actions.push_back(one);
        return actions;
    }
    SSent action(uint32_t u32Value) const { return SSent{static_cast<uint32_t>(m_Action->Pid), le32(u32Value)}; }

    KitRef<EnumsE_SHUT_DOWN_ACTION> m_Action;
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsShutdownTest, EachChoicePublishesItsActionOnceAsksForItsScreenAndLocksTheOthers)
{
    struct SCase
    {
        const char* pName;
        uint32_t u32Held;    // SYSTEM_SHUT_DOWN before the tap
        KitPoint At;
        uint32_t u32Action;
        uint16_t u16Screen;
        KitPoint OtherAt;    // a button the choice disables
    };
    // Each action is tried once with the other value held and once with its own value already
    // held. The second kind shows that the choice is published even when it changes nothing, for
    // example 0 chosen while 0 is held.
    const SCase aCases[] = {
        {"shutdown from reboot", 1, kShutdownAt, 0, 92, kRestartAt},
        {"shutdown already held", 0, kShutdownAt, 0, 92, kCancelAt},
        {"restart from shutdown", 0, kRestartAt, 1, 93, kShutdownAt},
        {"restart already held", 1, kRestartAt, 1, 93, kCancelAt},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        Receive(m_Action, le32(c.u32Held));
        Settle();
        PopupsShutdown* pPopup = openShutdown();
        ASSERT_NE(pPopup, nullptr);
        tap(c.At);
        // Sent hands out what has gone out since the last call. The call after the second tap
        // therefore sees only what that tap caused.
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(actionsSent(sent), (std::vector<SSent>{action(c.u32Action)}));
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{c.u16Screen, 1, 0}}));
        // No way back once chosen.
        tap(c.OtherAt);
        // Only read requests are filtered out, popup records stay in. An empty list thus rules out
        // a second action as well as a request for another screen.
        EXPECT_TRUE(WithoutRequests(Sent()).empty());
        m_pManager->ClosePopup(pPopup);
        Settle();
    }
}

TEST_F(PopupsShutdownTest, DuringAMeasurementOnlyCancelWorksAndTheBlockedButtonsSayWhy)
{
    PopupsShutdown* pPopup = openShutdown();
    ASSERT_NE(pPopup, nullptr);
    Gallery("PopupsShutdown-open");
    EXPECT_EQ(pPopup->ShutdownButton.Label, KitString("SHUTDOWN"));
    EXPECT_EQ(pPopup->RestartButton.Label, KitString("RESTART"));
    // Bit 1 of the second state word (0x2) marks a running measurement. The popup is already open,
    // so the buttons have to follow the change live.
    ReceiveGlobalState(0, 0x2);
    EXPECT_FALSE(pPopup->ShutdownButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pPopup->RestartButton.HasState(KitViewStateEnabled));
    EXPECT_TRUE(pPopup->CancelButton.HasState(KitViewStateEnabled));
    Gallery("PopupsShutdown-measuring");

    // Empties the list so that the count of two below comes from the two blocked taps alone.
    ClearTooltips();
    tap(kShutdownAt);
    tap(kRestartAt);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    ASSERT_EQ(Tooltips().size(), 2u);
    EXPECT_EQ(Tooltips()[0].Text, KitString("Ongoing measurement"));

    tap(kCancelAt);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{SHUT_DOWN, 2, 0}}));
}

TEST_F(PopupsShutdownTest, TapsBesideTheButtonsDoNothing)
{
    ASSERT_NE(openShutdown(), nullptr);
    // A point in the corner, one right of the buttons, one between the upper two and one below
    // Cancel.
    for (KitPoint at : {KitPoint{20, 20}, KitPoint{460, 400}, KitPoint{240, 270}, KitPoint{240, 780}})
        tap(at);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(PopupsShutdownTest, WithoutAShutdownActionBoundTheBigButtonsAreIgnored)
{
    // A plain number with a Pid of its own stands where the action object belongs. The popup still
    // opens, but a tap on a big button must publish nothing and ask for no screen.
    auto* pOther = KitNew<ParameterTypeUint32>();
    pOther->OnSetPid(701);
    m_aKeep.push_back(pOther);
    ASSERT_NE(open<PopupsShutdown>(SHUT_DOWN, pOther), nullptr);
    tap(kShutdownAt);
    tap(kRestartAt);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
}

TEST_F(PopupsShutdownTest, ProgressScreenShowsItsTextInCapitalsAndIgnoresEverything)
{
    struct SCase
    {
        uint8_t u8Id;
        const char* pText;
        const char* pShown;
    };
    for (const SCase& c : {SCase{92, "Shutdown", "SHUTDOWN"}, SCase{93, "Restart", "RESTART"}})
    {
        SCOPED_TRACE(c.pText);
        auto* pProgress = open<PopupsShutDown_Progress>(c.u8Id, nullptr, c.pText);
        ASSERT_NE(pProgress, nullptr);
        EXPECT_EQ(pProgress->Text.String, KitString(c.pShown));

        for (KitPoint at : {KitPoint{5, 5}, KitPoint{240, 400}, KitPoint{475, 795}})
            tap(at);
        // Both the closing and the confirming keys are tried, since either kind ends other popups.
        for (int32_t iKey : {UtilsPopup::KEYCODE_ESCAPE, UtilsPopup::KEYCODE_ENTER, UtilsPopup::KEYCODE_OK, 152})
            Key(iKey);
        Settle();
        EXPECT_TRUE(PopupRequests(Sent()).empty());
        // No close request is not enough: the screen must also still be the current popup.
        EXPECT_EQ(m_pManager->GetCurrentPopup(), pProgress);

        Render();
        // Two opposite corners are black, so the screen reaches the edges of the display and
        // nothing behind it shows through there.
        EXPECT_EQ(Rgb(5, 5), (SRgb{0, 0, 0}));
        EXPECT_EQ(Rgb(475, 795), (SRgb{0, 0, 0}));
        m_pManager->ClosePopup(pProgress);
        Settle();
    }
    open<PopupsShutDown_Progress>(93, nullptr, "Restart");
    Gallery("PopupsShutDown_Progress-restart");
}
// As the root opens them: the rows of the measurement display's table and
// the data of their ids.
TEST_F(PopupsShutdownTest, FromTheirRowsRestartReachesTheServiceAndTheProgressSaysSo)
{
    const ApplicationPopupClassTable table = FrontisPopupClasses();
    const auto openRow = [&](uint16_t u16Id) {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(u16Id, 0, table);
        m_aKeep.push_back(data.get());
        return data ? OpenShown<UtilsPopup>(data) : nullptr;
    };
    Receive(m_Action, le32(0));
    Settle();
    ASSERT_NE(EwCastObject<PopupsShutdown>(openRow(SHUT_DOWN)), nullptr);
    // Drops what opening the popup sent, so the next list holds only what the tap on Restart
    // causes.
    Sent();
    tap(kRestartAt);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(actionsSent(sent), (std::vector<SSent>{action(1)}));
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{93, 1, 0}}));

    // The progress screen stacks on the choice.
    auto* pProgress = EwCastObject<PopupsShutDown_Progress>(openRow(93));
    ASSERT_NE(pProgress, nullptr);
    EXPECT_EQ(pProgress->Text.String, KitString("RESTART"));
    auto* pShutdown = EwCastObject<PopupsShutDown_Progress>(openRow(92));
    ASSERT_NE(pShutdown, nullptr);
    EXPECT_EQ(pShutdown->Text.String, KitString("SHUTDOWN"));
    // Three popups are stacked by now, the choice and both progress screens, so closing is
    // repeated until none is left.
    while (m_pManager->IsPopupOpen())
        m_pManager->ClosePopup(nullptr);
    Settle();
}
}  // namespace
}  // namespace popups_shutdown_test
