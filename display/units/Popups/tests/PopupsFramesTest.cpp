// The popup frames in the popup layer on the test clock: where their panels
// rest, how they follow a change of height, and the tab strip of the big
// settings popups against the screen-focus record.

#include "Popups/PopupsFrames.h"
#include "Components/tests/ListBench.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsPopupContainer.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_frames_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t TAB_POPUP_ID = 40;

class PopupsFramesTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    // Builds the popup data by hand instead of from the class table, so any frame class can be
    // opened under any id the test picks.
    template <class T>
    T* open(uint8_t u8Id, uint8_t u8Tab = 0)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        pData->Tab = u8Tab;
        auto* pPopup = EwCastObject<T>(m_pManager->OpenPopup(pData));
        Settle();
        // Lets the opening run to its end, so that the bounds the tests read are those of the
        // panel at rest.
        RunFor(300);
        return pPopup;
    }

    // The record as the service program sends it.
    void receiveFocus(uint8_t u8Focus, uint16_t u16Id, uint8_t u8Command)
    {
        Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT),
                Bytes{0, u8Focus, 0, 0, static_cast<uint8_t>(u16Id), static_cast<uint8_t>(u16Id >> 8), u8Command, 0});
        Settle();
    }

    static KitRect shifted(KitRect r, int32_t iDy)
    {
        return EwNewRect(r.Point1.X, r.Point1.Y + iDy, r.Point2.X, r.Point2.Y + iDy);
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsFramesTest, CentredPanelMovesUpByHalfTheGrowthAndTakesItsViewsAlong)
{
    auto* pPopup = open<PopupsBigPopup>(10);
    ASSERT_NE(pPopup, nullptr);
    const KitRect panel = pPopup->Background.Bounds;
    // The panel is 350 high and centred: on a display 800 high its top lies at 225.
    EXPECT_EQ(panel.Point1.Y, (HEIGHT - (460 - 110)) / 2);
    // Added to the popup itself, as a view has to belong to it to be carried along with the panel.
    auto* pOnPanel = AddWidget<ViewsRectangle>(EwNewRect(100, 300, 200, 350), pPopup);
    const KitRect onPanel = pOnPanel->Bounds;

    pPopup->ChangeHeightTo(panel.Point2.Y - panel.Point1.Y + 100);
    Settle();
    // Of the 100 added, half goes to the top and half to the bottom, which keeps the centre in
    // place.
    EXPECT_EQ(pPopup->Background.Bounds,
              EwNewRect(panel.Point1.X, panel.Point1.Y - 50, panel.Point2.X, panel.Point2.Y + 50));
    // The view goes up with the panel's top edge and keeps its size; it isn't stretched by the
    // growth.
    EXPECT_EQ(pOnPanel->Bounds, shifted(onPanel, -50));
}

TEST_F(PopupsFramesTest, RollUpPanelStaysOnTheBottomEdgeAcrossTheWidth)
{
    auto* pPopup = open<PopupsRollUpPopup>(10);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->Background.Bounds, EwNewRect(0, 500, WIDTH, HEIGHT));
    // The edit line hangs 10 below the panel's top, so it moves from 510 to 410 when the top goes
    // from 500 to 400.
    EXPECT_EQ(pPopup->EditLine.Bounds, EwNewRect(20, 510, 460, 550));

    pPopup->ChangeHeightTo(400);
    Settle();
    EXPECT_EQ(pPopup->Background.Bounds, EwNewRect(0, 400, WIDTH, HEIGHT));
    EXPECT_EQ(pPopup->EditLine.Bounds, EwNewRect(20, 410, 460, 450));
}

TEST_F(PopupsFramesTest, PanelsRestWhereEachFrameKeepsThem)
{
    auto* pMedium = open<PopupsMediumPopup>(10);
    ASSERT_NE(pMedium, nullptr);
    EXPECT_EQ(pMedium->Background.Bounds.Point1.X, 40);
    EXPECT_EQ(pMedium->Background.Bounds.Point2.X, WIDTH - 40);
    // Each frame is closed before the next one opens, so that its panel is looked at alone.
    m_pManager->ClosePopup(pMedium);
    Settle();

    auto* pDown = open<PopupsRollDownPopup>(11);
    ASSERT_NE(pDown, nullptr);
    EXPECT_EQ(pDown->Background.Bounds.Point1.Y, 0);
    // This frame is fixed at its upper edge, so a new height shows at the lower one.
    pDown->ChangeHeightTo(300);
    Settle();
    EXPECT_EQ(pDown->Background.Bounds.Point1.Y, 0);
    Gallery("PopupsRollDownPopup-open");
    m_pManager->ClosePopup(pDown);
    Settle();

    auto* pFull = open<PopupsFullscreenPopup>(12);
    ASSERT_NE(pFull, nullptr);
    Gallery("PopupsFullscreenPopup-open");
    const SRgb screenBg = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
    // Two opposite corners and the middle, to show that the background reaches the edges of the
    // screen.
    for (KitPoint p : {KitPoint{1, 1}, KitPoint{240, 400}, KitPoint{478, 798}})
        EXPECT_EQ(Rgb(p.X, p.Y), screenBg) << p.X << "," << p.Y;
}

TEST_F(PopupsFramesTest, RollDownExitAsksToCloseItsOwnId)
{
    auto* pPopup = open<PopupsRollDownPopup>(77);
    ASSERT_NE(pPopup, nullptr);
    // Drops the traffic of the opening, so that what remains comes from the handler.
    Sent();
    pPopup->onCloseMenu(nullptr);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{77, 2, 0}}));
}

// A framed popup bound to two float values, with OK alone or OK and CANCEL.
class PopupsProtocolTest : public PopupsFramesTest
{
protected:
    static constexpr int32_t BUTTON_CANCEL = 1;
    static constexpr int32_t BUTTON_OK = 3;
    static constexpr uint8_t ID = 30;

    // The values stay reachable through m_apValue while the popup is bound to them, so a test can
    // edit them from outside and then watch what is sent.
    PopupsMediumPopup* openBound(bool bCancel)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = PopupsMediumPopup::Class();
        pData->PopupId = ID;
        pData->Button1 = button(BUTTON_OK);
        if (bCancel)
            pData->Button2 = button(BUTTON_CANCEL);
        for (int32_t i = 0; i < 2; ++i)
        {
            m_apValue[i] = KitNew<ParameterTypeFloat>();
            // Ids 700 and 701 are what values() looks for, so the two places have to agree.
            m_apValue[i]->OnSetPid(700 + i);
        }
        pData->PopupParameter = m_apValue[0];
        pData->PopupParameter1 = m_apValue[1];
        return OpenShown<PopupsMediumPopup>(pData);
    }
    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }
    // Changes both values and lets the bench settle, which gives the popup the chance to send them
    // too early.
    void edit()
    {
        m_apValue[0]->OnSetValue(1.5f);
        m_apValue[1]->OnSetValue(2.5f);
        Settle();
    }
    // Lists the ids in the order they went out, so one comparison checks the order and also that
    // no value was sent twice.
    static std::vector<uint32_t> values(const std::vector<SSent>& sent)
    {
        std::vector<uint32_t> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == 700 || s.Pid == 701)
                out.push_back(s.Pid);
        return out;
    }

    KitRef<ParameterTypeFloat> m_apValue[2];
};

TEST_F(PopupsProtocolTest, OkAsksForTheCloseThenSendsEachValueOnce)
{
    ASSERT_NE(openBound(true), nullptr);
    edit();
    EXPECT_TRUE(values(Sent()).empty());  // held back while open

    Key(UtilsPopup::KEYCODE_ENTER);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    ASSERT_FALSE(sent.empty());
    // The first message alone is examined, as the close has to come before the values.
    EXPECT_EQ(PopupRequests({sent.front()}), (std::vector<SPopupRequest>{{ID, 2, 0}}));
    EXPECT_EQ(values(sent), (std::vector<uint32_t>{700, 701}));
}

TEST_F(PopupsProtocolTest, CancelAsksForTheValuesAgainAndATapOutsideDoesNothing)
{
    ASSERT_NE(openBound(true), nullptr);
    edit();
    Sent();

    // Left of the panel, which starts at 40. With a cancel button on offer the popup insists on a
    // choice and ignores the tap.
    Tap(KitPoint{10, 790});
    EXPECT_TRUE(Sent().empty());

    Key(UtilsPopup::KEYCODE_ESCAPE);
    const std::vector<SSent> sent = Sent();
    // The edits aren't sent; both values are asked for again instead, so that what the program
    // holds can replace them.
    EXPECT_TRUE(values(sent).empty());
    EXPECT_EQ(RequestedIds(sent), (std::vector<uint32_t>{700, 701}));
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{ID, 2, 0}}));
}

TEST_F(PopupsProtocolTest, WithoutCancelATapOutsideThePanelCloses)
{
    ASSERT_NE(openBound(false), nullptr);
    Tap(KitPoint{10, 790});
    // The same point as in the test above, but with OK alone the tap outside counts as a close.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{ID, 2, 0}}));
}

class PopupsTabMenuTest : public PopupsFramesTest
{
protected:
    // The strip gets its three tabs after the opening; the batch is emptied last, so a test starts
    // with nothing sent.
    PopupsBigPopupWithTabMenu* openTabs(uint8_t u8Tab)
    {
        auto* pPopup = open<PopupsBigPopupWithTabMenu>(TAB_POPUP_ID, u8Tab);
        if (!pPopup)
            return nullptr;
        pPopup->TabMenu.OnSetTopMenuProvider(MakeProvider({{"A"}, {"B"}, {"C"}}));
        Settle();
        RunFor(300);
        Sent();
        return pPopup;
    }
    // The centre of a tab of the strip.
    static KitPoint tabCentre(PopupsBigPopupWithTabMenu* pPopup, int32_t iTab)
    {
        // The strip is 400 wide with three tabs of about 133. Multiplying before dividing keeps
        // the rounding small: tab 2 starts at 800 / 3 = 266 and its centre is at 332.
        const KitRect strip = pPopup->TabMenu.Bounds;
        return KitPoint{strip.Point1.X + 400 * iTab / 3 + 66, strip.Point1.Y + 40};
    }
};

TEST_F(PopupsTabMenuTest, SelectingATabPublishesOneRecordUnlessTheRecordNamesItAlready)
{
    PopupsBigPopupWithTabMenu* pPopup = openTabs(0);
    ASSERT_NE(pPopup, nullptr);
    // The strip sits on the panel's top and moved with it when it was centred.
    const KitRect panel = pPopup->Background.Bounds;
    EXPECT_EQ(pPopup->TabMenu.Bounds, EwNewRect(40, panel.Point1.Y, 440, panel.Point1.Y + 83));

    Tap(tabCentre(pPopup, 2));
    RunFor(300);
    std::vector<SSent> sent = Sent();
    // An assertion, as the next line reads the first element.
    ASSERT_EQ(ScreenRequests(sent).size(), 1u);
    EXPECT_EQ(ScreenRequests(sent)[0].Focus, 2);
    EXPECT_TRUE(PopupRequests(sent).empty());  // popup command 0
    // The choice is also stored in the shared record, and the call below is measured against that.
    StructsS_SCREEN_FOCUS_SELECT_POPUP* pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    ASSERT_TRUE(pRecord->Popup);
    EXPECT_EQ(pRecord->Popup->Command, 0);

    // The record names tab 2 already: choosing it again sends nothing.
    pPopup->onTabSelected(&pPopup->TabMenu);
    EXPECT_TRUE(ScreenRequests(Sent()).empty());
}

TEST_F(PopupsTabMenuTest, StripFollowsOnlyRecordsOfItsOwnPopupUntilItCloses)
{
    PopupsBigPopupWithTabMenu* pPopup = openTabs(1);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->TabMenu.SelectedTab, 1);

    struct SCase
    {
        const char* pWhat;
        uint8_t u8Focus;
        uint16_t u16Id;
        uint8_t u8Command;
        int32_t iShown;
    };
    // The rows build on each other, as each starts from the tab the one before it left. A record
    // for popup 41 leaves tab 1, the popup's own moves to 2, and 7 is beyond the three tabs and is
    // ignored. The close carries tab 1 but isn't followed, and after it even a valid record for
    // this popup moves nothing.
    const SCase aCases[] = {
        {"another popup", 2, TAB_POPUP_ID + 1, 0, 1},
        {"its own popup", 2, TAB_POPUP_ID, 0, 2},
        {"a tab beyond the strip", 7, TAB_POPUP_ID, 0, 2},
        {"back to the first", 0, TAB_POPUP_ID, 0, 0},
        {"the close", 1, TAB_POPUP_ID, 2, 0},
        {"after the close", 2, TAB_POPUP_ID, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        receiveFocus(c.u8Focus, c.u16Id, c.u8Command);
        EXPECT_EQ(pPopup->TabMenu.SelectedTab, c.iShown);
    }
}
}  // namespace
}  // namespace popups_frames_test
