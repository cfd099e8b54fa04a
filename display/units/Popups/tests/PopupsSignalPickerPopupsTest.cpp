// The level meter's signal popups on the test clock, opened from their
// popup ids' rows as the root opens them, over the real selector trees:
// when OK acts, what the tabs show, and what goes out on OK, Cancel and a
// change of tab.
#include "Application/ApplicationPopupClasses.h"
#include "Components/ComponentsMenuBranchDisplay.h"
#include "Components/ComponentsTreeNode.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "FWTWSelector/FWTWSelector.h"
#include "FrontisPopupTable.h"
#include "LevelSelector/LevelSelector.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsPanelSettingPopup.h"
#include "Popups/PopupsPercentileSignalSelector.h"
#include "Popups/PopupsRTASignalSettingPopup.h"
#include "Popups/PopupsRTA_Settings_Right.h"
#include "Popups/PopupsSLMEventSignalPopup.h"
#include "Popups/PopupsSignalSelectorRecording.h"
#include "Popups/PopupsXTCHARTSignalSettingPopup.h"
#include "ReadingSelector/ReadingSelector.h"
#include "Structs/Structs.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace popups_signal_picker_popups_test
{
namespace
{
using namespace displaytest;

// The Pid of the records that carry popup requests. wire decodes these with PopupRequests instead
// of printing them as plain values.
constexpr uint32_t kScreenFocusSelect = 6;

class PopupsSignalPickerPopupsTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        // EnumsMenuBranches is global and outlives the fixture. It is saved here, pointed at the
        // real selector trees before any popup can open, and put back in TearDown.
        m_SavedBranches = EnumsMenuBranches;
        EnumsMenuBranches = {&LevelSelectorBranchByEnum, &FWTWSelectorBranchByEnum, &ReadingSelectorBranchByEnum,
                             &WB_PERCENTILESelectorBranchByEnum};
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        Settle();
    }
    void TearDown() override
    {
        // The popups go first, while the branch lookups they were opened with are still in place.
        // Only then are the saved lookups restored and the bench taken down.
        CloseAllPopups();
        EnumsMenuBranches = m_SavedBranches;
        PopupBench::TearDown();
    }

    // Opens the popup from its row in m_Table, so class and parameters are those the display would
    // use. m_aKeep is passed along to hold what the opening creates.
    template <class T>
    T* open(uint16_t u16Id)
    {
        return OpenRow<T>(m_Table, u16Id, m_aKeep);
    }
    // What the service program answers to a close request.
    void closeAsAsked()
    {
        // ok and cancel only send the request. The popup stays open until this call, so a test
        // that opens another one calls this first.
        m_pManager->ClosePopup(nullptr);
        Settle();
    }

    // Collects the entries of one tree level, skipping views that are no menu branch or have no
    // node. The result is in view order, which captions compares, walkToALeaf uses for its first
    // entry and tapABranch for its last.
    static std::vector<ComponentsMenuBranchDisplay*> buttons(ComponentsClassicSignalPicker& picker, int32_t iLevel)
    {
        std::vector<ComponentsMenuBranchDisplay*> a;
        for (int32_t i = 0; i < picker.CountViews(); ++i)
            if (auto* b = EwCastObject<ComponentsMenuBranchDisplay>(picker.GetViewAtIndex(i)))
                if (b->Node && b->Node->Level == iLevel)
                    a.push_back(b);
        return a;
    }
    static std::vector<std::string> captions(ComponentsClassicSignalPicker& picker, int32_t iLevel)
    {
        std::vector<std::string> a;
        for (ComponentsMenuBranchDisplay* b : buttons(picker, iLevel))
            a.push_back(b->CaptionText.ToUtf8());
        return a;
    }
    void tap(ComponentsClassicSignalPicker& picker, ComponentsMenuBranchDisplay* b)
    {
        ASSERT_NE(b, nullptr);
        // Button bounds are relative to the picker, so the picker's origin is added to the
        // button's centre. A button from 10 to 50 in a picker at 100 is tapped at 100 + 30 = 130.
        const KitRect r = b->Bounds;
        const KitPoint at{picker.Bounds.Point1.X + (r.Point1.X + r.Point2.X) / 2,
                          picker.Bounds.Point1.Y + (r.Point1.Y + r.Point2.Y) / 2};
        Tap(at, 80);
        RunFor(200);
    }
    // Taps the captions level by level, as a user walks the tree.
    void choose(ComponentsClassicSignalPicker& picker, const std::vector<std::string>& path)
    {
        // Position k in the path is matched on tree level k, so {"A", "eq", "live", "off"} taps
        // levels 0 to 3. The buttons are collected anew for each step, because the tap before may
        // have changed what the picker shows.
        for (size_t k = 0; k < path.size(); ++k)
        {
            ComponentsMenuBranchDisplay* pFound = nullptr;
            for (ComponentsMenuBranchDisplay* b : buttons(picker, static_cast<int32_t>(k)))
                if (b->CaptionText.ToUtf8() == path[k])
                    pFound = b;
            if (!pFound)
            {
                // Reports the missing caption and ends the walk, but the calling test goes on.
                // Tests that depend on the result check SelectedId afterwards.
                ADD_FAILURE() << "no " << path[k] << " on level " << k;
                return;
            }
            tap(picker, pFound);
        }
    }
    void showTab(PopupsBigPopupWithTabMenu* pPopup, int32_t iTab)
    {
        // HighlightAndActivateItem takes no index, so the tab has to be set before the call.
        pPopup->TabMenu.SelectedTab = iTab;
        pPopup->TabMenu.HighlightAndActivateItem();
        Settle();
        RunFor(200);
    }
    static std::string tabTitle(PopupsBigPopupWithTabMenu* pPopup, int32_t iTab)
    {
        // Reads the caption's format string, so the titles compared in the tests contain the
        // backtick, as in "L`Aeq". A tab that isn't there gives a text no title matches, so the
        // comparison fails instead of reading through null.
        auto* pTab = EwCastObject<ComponentsListItem>(pPopup->TabMenu.ItemAt(iTab));
        return pTab ? pTab->Caption.FormatString.ToUtf8() : std::string("(no tab)");
    }
    // OK can be reached by the right button, the Enter key and the OK key, and all three must
    // agree. okDisabled is not the opposite of this: with only one of the three switched on, both
    // return false, so a popup that updates just some of them fails either check.
    static bool okEnabled(UtilsPopupView* pPopup)
    {
        return pPopup->Background.RightButton.Enabled && pPopup->EnterKeyHandler.Enabled && pPopup->OkKeyHandler.Enabled;
    }
    static bool okDisabled(UtilsPopupView* pPopup)
    {
        return !pPopup->Background.RightButton.Enabled && !pPopup->EnterKeyHandler.Enabled && !pPopup->OkKeyHandler.Enabled;
    }
    void ok()
    {
        // Goes through the Enter key handler. Tests also call this while OK is disabled, to show
        // that nothing is sent.
        Key(UtilsPopup::KEYCODE_ENTER);
        Settle();
        RunFor(200);
    }
    void cancel()
    {
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        RunFor(200);
    }
    // Lets the value arrive as if the service had sent it. To preselect a picker, this has to
    // happen before the popup is opened.
    void level(ParameterParameter* pParameter, int32_t iId)
    {
        Receive(pParameter, le32(static_cast<uint32_t>(iId)));
        Settle();
    }
    // The wire readable: "close 13" for a popup record, "<pid>=<value>" for
    // a 4-byte value, "<pid>" for anything else; requests left out.
    static std::vector<std::string> wire(const std::vector<SSent>& sent)
    {
        std::vector<std::string> out;
        for (const SSent& s : WithoutRequests(sent))
        {
            if (s.Pid == kScreenFocusSelect)
            {
                // One record is decoded at a time, so requests keep their place among the values
                // and a test can check what went out before and after a close.
                for (const SPopupRequest& r : PopupRequests({s}))
                    out.push_back((r.Command == 2 ? "close " : "open ") + std::to_string(r.Id));
                continue;
            }
            // Only four-byte payloads are read as a number. A longer one, such as the
            // recorded-signals record with its 44 bytes, is listed by its Pid alone.
            if (s.Payload.size() != 4)
            {
                out.push_back(std::to_string(s.Pid));
                continue;
            }
            int32_t i = 0;
            std::memcpy(&i, s.Payload.data(), 4);
            out.push_back(std::to_string(s.Pid) + "=" + std::to_string(i));
        }
        return out;
    }
    // Builds the same "<pid>=<value>" text as wire, so expected and sent entries can be compared
    // as strings.
    static std::string value(ParameterParameter* pParameter, int32_t iValue)
    {
        return std::to_string(pParameter->Pid) + "=" + std::to_string(iValue);
    }
    static std::vector<std::string> of(ParameterParameter* pParameter, const std::vector<std::string>& wire)
    {
        std::vector<std::string> out;
        // The "=" belongs to the prefix that is searched for. Without it, Pid 70 would also pick
        // up an entry such as "701=5". The bare Pid is matched whole, for payloads that aren't
        // four bytes long.
        const std::string prefix = std::to_string(pParameter->Pid);
        for (const std::string& s : wire)
            if (s == prefix || s.rfind(prefix + "=", 0) == 0)
                out.push_back(s);
        return out;
    }

    // Taps the first entry level by level, from the level given, until a
    // leaf is chosen.
    void walkToALeaf(ComponentsClassicSignalPicker& picker, int32_t iFrom)
    {
        // Stops as soon as the picker holds a leaf, so it taps nothing if one is already chosen.
        // After a branch on the top level has been tapped, the walk starts at level 1; from 0 it
        // would leave that branch again.
        for (int32_t k = iFrom; k < ComponentsClassicSignalPicker::LEVELS && !picker.SelectionValid; ++k)
        {
            const std::vector<ComponentsMenuBranchDisplay*> a = buttons(picker, k);
            // An empty level ends the walk without a failure. The caller finds out by checking
            // SelectionValid or the OK button.
            if (a.empty())
                break;
            tap(picker, a.front());
        }
    }
    // The centre of a view on the display.
    static KitPoint centreOf(CoreRectView* pView)
    {
        const KitRect r = pView->Bounds;
        KitPoint at{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2};
        // Adds the origin of each enclosing group except the outermost, which has no owner. A
        // centre of (30, 20) in a list at (100, 200) directly below the outermost group gives
        // (130, 220).
        for (CoreGroup* p = pView->Owner(); p && p->Owner(); p = p->Owner())
        {
            at.X += p->Bounds.Point1.X;
            at.Y += p->Bounds.Point1.Y;
        }
        return at;
    }
    // Taps the last branch of the top level, which none of the cases
    // preselects.
    void tapABranch(ComponentsClassicSignalPicker& picker)
    {
        ComponentsMenuBranchDisplay* pBranch = nullptr;
        // A negative id marks an entry that is a branch and not a leaf. The loop keeps the last
        // match, which in the level tree is "More".
        for (ComponentsMenuBranchDisplay* b : buttons(picker, 0))
            if (b->Node && b->Node->GetIdByMenuBranch() < 0)
                pBranch = b;
        if (!pBranch)
        {
            ADD_FAILURE() << "no branch on the top level";
            return;
        }
        tap(picker, pBranch);
    }
    static KitRef<ParameterParameter> object(const char* pszName)
    {
        KitRef<ParameterParameter> p = ParametersObjectByName(pszName);
        // Names the parameter in the failure but still returns the null reference, so the calling
        // test isn't stopped here.
        EXPECT_NE(p.get(), nullptr) << pszName;
        return p;
    }
    // The recorded-signals record on the wire: the count, then ten ids.
    static Bytes record(uint32_t u32Active, const std::vector<int32_t>& signals)
    {
        // The count is written as given and need not fit the number of signals, which lets a test
        // send counts such as 11 or 0x7FFFFFFF. Missing signals are filled with 0, so the record
        // is always 4 + 10 * 4 = 44 bytes.
        Bytes b = le32(u32Active);
        for (int32_t i = 0; i < 10; ++i)
        {
            const Bytes v = le32(static_cast<uint32_t>(i < static_cast<int32_t>(signals.size()) ? signals[i] : 0));
            b.insert(b.end(), v.begin(), v.end());
        }
        return b;
    }

    SEnumsMenuBranches m_SavedBranches{};
    ApplicationPopupClassTable m_Table{};
    // References that keep the opened popups' objects alive until the fixture goes.
    std::vector<KitRef<KitObject>> m_aKeep;
};


struct SPickerCase
{
    // The id of the row in the popup table.
    uint16_t Id;
    // The parameters that preselect each picker, in picker order, with a
    // leaf to start from.
    std::vector<std::pair<const char*, int32_t>> Preselections;
    // True for popups derived from PopupsTabbedSignalPopup, false for those with a single picker.
    // The test asserts it by casting.
    bool Tabs;
    // The level tree: the tabs name the level, and "More" is a branch whose
    // entries share no caption with the preselected path.
    bool LevelTree;
};
// No member of any of the four classes: the picker has nothing to open.
constexpr int32_t kNoLeaf = 999;

TEST_F(PopupsSignalPickerPopupsTest, OkActsExactlyWhileEveryPickerHoldsALeafAndTheTabsNameTheLevel)
{
    // The order within a row is the order of the pickers, which isn't always the numeric one:
    // popup 113 has graph 2 in its first tab and graph 1 in its second. Popup 18 starts its third
    // picker at 1 and the others at 0.
    const SPickerCase aCases[] = {
        {13, {{"SLM_PANEL_1_SIGNAL", 18}}, true, true},
        {17, {{"SLM_PANEL_5_SIGNAL", 18}}, true, true},
        {160, {{"SLM_MARKER_LVL_TRIG_SIGNAL", 18}}, true, true},
        {161, {{"SLM_MARKER_LVL_TRIG_SIGNAL_DIFF", 18}}, true, true},
        {113, {{"SLM_XT_CHART_GRAPH_2_SIGNAL", 18}, {"SLM_XT_CHART_GRAPH_1_SIGNAL", 18}}, true, true},
        {18, {{"SLM_SPECTRUM_FWTW", 0}, {"SLM_SPECTRUM_SIGNAL_UI_DASH", 0}, {"SLM_SPECTRUM_SIGNAL_UI_BAR", 1}}, true, false},
        {40, {{"SLM_WB_PERCENTILE_SOURCE_SELECTION", 0}}, false, false},
    };
    for (const SPickerCase& c : aCases)
    {
        SCOPED_TRACE(c.Id);
        // Held: an object nothing refers to is reclaimed, value and all.
        std::vector<KitRef<ParameterParameter>> held;
        for (const auto& [pszName, iLeaf] : c.Preselections)
        {
            held.push_back(object(pszName));
            level(held.back(), iLeaf);
        }
        auto* pPopup = open<UtilsPopupView>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        auto* pTabbed = EwCastObject<PopupsTabbedSignalPopup>(pPopup);
        auto* pSingle = EwCastObject<PopupsSignalSelectorPopup>(pPopup);
        // Exactly one of the two casts must succeed. Everything below picks its picker through
        // whichever pointer is set and doesn't check the other for null.
        ASSERT_EQ(pTabbed != nullptr, c.Tabs);
        ASSERT_EQ(pSingle != nullptr, !c.Tabs);
        const int32_t n = static_cast<int32_t>(c.Preselections.size());
        if (pTabbed)
        {
            ASSERT_EQ(pTabbed->PickerCount, n);
        }
        EXPECT_TRUE(okEnabled(pPopup)) << "every preselection is a leaf";
        for (int32_t i = 0; i < n; ++i)
        {
            SCOPED_TRACE(i);
            ComponentsClassicSignalPicker& picker = pTabbed ? pTabbed->Pickers[i] : pSingle->SignalPicker;
            if (pTabbed)
            {
                // The tab has to be shown first, because the taps further down go to positions on
                // the display and a hidden picker can't take them.
                showTab(pTabbed, i);
                EXPECT_TRUE(picker.Visible);
            }
            EXPECT_EQ(picker.SelectedId, c.Preselections[i].second);
            if (c.LevelTree)
            {
                // Checked while the preselected leaf 18 is still chosen. With a branch chosen the
                // title falls back to plain "Level", and it takes a level's name again once a leaf
                // is reached.
                EXPECT_EQ(tabTitle(pTabbed, i), "L`Aeq");
                tapABranch(picker);
                EXPECT_FALSE(picker.SelectionValid);
                EXPECT_TRUE(okDisabled(pPopup)) << "a branch";
                EXPECT_EQ(tabTitle(pTabbed, i), "Level");
                // Level 0 already holds the branch just tapped, so the walk goes on one level
                // below it.
                walkToALeaf(picker, 1);
                EXPECT_TRUE(okEnabled(pPopup));
                EXPECT_NE(tabTitle(pTabbed, i), "Level");
            }
        }
        cancel();
        closeAsAsked();
        // Opened again with one value the tree has no leaf for.
        for (int32_t i = 0; i < n; ++i)
        {
            SCOPED_TRACE(i);
            // Gives picker i the value without a leaf and puts the others back on theirs. For
            // popup 113, graph 2 gets 999 while graph 1 keeps 18, then the other way round. One
            // picker without a leaf must be enough to block OK, whichever it is.
            for (int32_t k = 0; k < n; ++k)
                level(held[k], k == i ? kNoLeaf : c.Preselections[k].second);
            pPopup = open<UtilsPopupView>(c.Id);
            ASSERT_NE(pPopup, nullptr);
            // The popup has been opened anew, so the pointers from the first opening no longer
            // apply.
            pTabbed = EwCastObject<PopupsTabbedSignalPopup>(pPopup);
            pSingle = EwCastObject<PopupsSignalSelectorPopup>(pPopup);
            ComponentsClassicSignalPicker& picker = pTabbed ? pTabbed->Pickers[i] : pSingle->SignalPicker;
            EXPECT_FALSE(picker.SelectionValid);
            EXPECT_TRUE(okDisabled(pPopup)) << "one picker without a leaf";
            // Sent while OK is disabled: the key must have no effect, and the popup must still be
            // there for the walk below.
            ok();
            EXPECT_TRUE(PopupRequests(Sent()).empty()) << "OK without a leaf closes nothing";
            if (pTabbed)
                showTab(pTabbed, i);
            // Choosing a leaf in the one picker that lacked it completes the set, and OK must come
            // back without the popup being opened again.
            walkToALeaf(picker, 0);
            EXPECT_TRUE(picker.SelectionValid);
            EXPECT_TRUE(okEnabled(pPopup));
            cancel();
            closeAsAsked();
        }
    }
}

TEST_F(PopupsSignalPickerPopupsTest, OkPublishesTheChosenLevelOnceAfterTheCloseRequest)
{
    struct SCase
    {
        uint16_t Id;
        const char* pLevel;
    };
    const SCase aCases[] = {{13, "SLM_PANEL_1_SIGNAL"},
                            {17, "SLM_PANEL_5_SIGNAL"},
                            {160, "SLM_MARKER_LVL_TRIG_SIGNAL"},
                            {161, "SLM_MARKER_LVL_TRIG_SIGNAL_DIFF"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Id);
        KitRef<ParameterParameter> chosen = object(c.pLevel);
        // Starts from a value other than the one chosen below, so that 18 is a real change.
        level(chosen, 0);
        auto* pPopup = open<PopupsTabbedSignalPopup>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        ComponentsClassicSignalPicker& picker = pPopup->Pickers[0];
        EXPECT_EQ(captions(picker, 0), (std::vector<std::string>{"A", "C", "Z", "More"}));
        choose(picker, {"A", "eq", "live", "off"});
        EXPECT_EQ(picker.SelectedId, 18);
        // Tapping through the tree changes the picker only; the parameter isn't published before
        // OK.
        EXPECT_TRUE(of(chosen, wire(Sent())).empty()) << "nothing before OK";
        ok();
        const std::vector<std::string> sent = wire(Sent());
        const auto close = std::find(sent.begin(), sent.end(), "close " + std::to_string(c.Id));
        const auto published = std::find(sent.begin(), sent.end(), value(chosen, 18));
        EXPECT_NE(close, sent.end());
        // The close request has to come first. This would also hold with nothing published, since
        // published is then the end of the list, so the next check asks for exactly one
        // publication.
        EXPECT_LT(close, published);
        EXPECT_EQ(of(chosen, sent), (std::vector<std::string>{value(chosen, 18)}));
        closeAsAsked();
    }
}

TEST_F(PopupsSignalPickerPopupsTest, ThePanelsLevelPreselectsThePickerAndNamesTheLimitSignal)
{
    KitRef<ParameterParameter> panel = object("SLM_PANEL_2_SIGNAL");
    KitRef<ParameterParameter> limit = object("SLM_WB_LIMIT_SIGNAL");
    level(panel, 68);
    auto* pPopup = open<PopupsPanelSettingPopup>(14);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->Pickers[0].SelectedId, 68);
    // Opening the popup is enough to hand the panel's level on to the limit signal; no tab has
    // been touched yet.
    EXPECT_EQ(EwCastObject<ParameterTypeEnum>(limit.get())->ID, 68);
    // The measurement program changes the panel while the popup is open.
    level(panel, 18);
    // Gives the open popup time to follow the change. The picker must move to 18 and the limit
    // signal must be published with it once.
    RunFor(300);
    EXPECT_EQ(pPopup->Pickers[0].SelectedId, 18);
    EXPECT_EQ(of(limit, wire(Sent())), (std::vector<std::string>{value(limit, 18)}));
}

TEST_F(PopupsSignalPickerPopupsTest, TheLoggedAbsoluteLevelOpensAtItsHiddenLeaf)
{
    // LAEQ_LOG_ABS (19) has no leaf of its own: the tree answers with the
    // hidden leaf of 21 under A, eq, live.
    KitRef<ParameterParameter> panel = object("SLM_PANEL_3_SIGNAL");
    level(panel, 19);
    auto* pPopup = open<PopupsPanelSettingPopup>(15);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->Pickers[0].SelectionValid);
    // The picker reports the leaf it found, 21, and not the 19 the panel holds. It still counts as
    // a valid selection, so OK is enabled.
    EXPECT_EQ(pPopup->Pickers[0].SelectedId, 21);
    EXPECT_TRUE(okEnabled(pPopup));
}

TEST_F(PopupsSignalPickerPopupsTest, TheLimitTabPublishesTheLimitSignalEvenWhenThePopupIsThenCancelled)
{
    KitRef<ParameterParameter> panel = object("SLM_PANEL_1_SIGNAL");
    KitRef<ParameterParameter> limit = object("SLM_WB_LIMIT_SIGNAL");
    // Panel and limit signal are separate parameters. The test relies on that: Cancel must leave
    // the first unpublished while the second keeps the new level.
    level(panel, 18);
    auto* pPopup = open<PopupsPanelSettingPopup>(13);
    ASSERT_NE(pPopup, nullptr);
    choose(pPopup->Pickers[0], {"C", "eq", "live", "off"});
    ASSERT_EQ(pPopup->Pickers[0].SelectedId, 68);
    // Clears the record, so the 68 found below was sent by the change of tab and not by the taps
    // in the tree.
    Sent();
    showTab(pPopup, PopupsPanelSettingPopup::LIMIT_TAB);
    EXPECT_TRUE(pPopup->LimitSetter.Visible);
    EXPECT_FALSE(pPopup->Pickers[0].Visible);
    EXPECT_EQ(of(limit, wire(Sent())), (std::vector<std::string>{value(limit, 68)}));
    cancel();
    const std::vector<SSent> sent = Sent();
    // Cancel publishes nothing for the panel. Instead it asks for the panel's value, so the
    // display gets back what the service holds.
    EXPECT_TRUE(of(panel, wire(sent)).empty());
    const std::vector<uint32_t> asked = RequestedIds(sent);
    EXPECT_NE(std::find(asked.begin(), asked.end(), static_cast<uint32_t>(panel->Pid)), asked.end());
    EXPECT_EQ(EwCastObject<ParameterTypeEnum>(limit.get())->ID, 68) << "the limit signal stays";
}

TEST_F(PopupsSignalPickerPopupsTest, TheChartsTabsWriteGraphTwoThenGraphOneAfterTheClose)
{
    KitRef<ParameterParameter> graph1 = object("SLM_XT_CHART_GRAPH_1_SIGNAL");
    KitRef<ParameterParameter> graph2 = object("SLM_XT_CHART_GRAPH_2_SIGNAL");
    // Both graphs start at the same level and only the first picker is changed, so a mix-up of the
    // two would show in the titles and in the values.
    level(graph1, 18);
    level(graph2, 18);
    auto* pPopup = open<PopupsXTCHARTSignalSettingPopup>(113);
    ASSERT_NE(pPopup, nullptr);
    choose(pPopup->Pickers[0], {"C", "eq", "live", "off"});
    EXPECT_EQ(tabTitle(pPopup, 0), "L`Ceq");
    EXPECT_EQ(tabTitle(pPopup, 1), "L`Aeq");
    ok();
    const std::vector<std::string> sent = wire(Sent());
    const auto close = std::find(sent.begin(), sent.end(), "close 113");
    ASSERT_NE(close, sent.end());
    // Only entries from the close request onwards count, and of those the last per graph, so an
    // earlier publication of the old value doesn't disturb the check.
    EXPECT_EQ(of(graph2, std::vector<std::string>(close, sent.end())).back(), value(graph2, 68));
    EXPECT_EQ(of(graph1, std::vector<std::string>(close, sent.end())).back(), value(graph1, 18));
    EXPECT_EQ(EwCastObject<ParameterTypeEnum>(graph2.get())->ID, 68);
    EXPECT_EQ(EwCastObject<ParameterTypeEnum>(graph1.get())->ID, 18);
}

TEST_F(PopupsSignalPickerPopupsTest, TheSpectrumsThreeChoicesAreSetInOrderAfterTheClose)
{
    KitRef<ParameterParameter> fwtw = object("SLM_SPECTRUM_FWTW");
    KitRef<ParameterParameter> dash = object("SLM_SPECTRUM_SIGNAL_UI_DASH");
    KitRef<ParameterParameter> bar = object("SLM_SPECTRUM_SIGNAL_UI_BAR");
    level(fwtw, 0);
    level(dash, 0);
    level(bar, 0);
    auto* pPopup = open<PopupsRTASignalSettingPopup>(18);
    ASSERT_NE(pPopup, nullptr);
    // The three paths lead to ids 3, 3 and 2. All parameters start at 0, so each of the three
    // choices is a change.
    choose(pPopup->Pickers[0], {"C", "S"});
    showTab(pPopup, 1);
    choose(pPopup->Pickers[1], {"max"});
    showTab(pPopup, 2);
    choose(pPopup->Pickers[2], {"min"});
    EXPECT_EQ(pPopup->Pickers[0].SelectedId, 3);
    // Drops everything sent while choosing, so the list below starts with what OK causes.
    Sent();
    ok();
    std::vector<std::string> sent = wire(Sent());
    const auto close = std::find(sent.begin(), sent.end(), "close 18");
    ASSERT_NE(close, sent.end());
    // Starts behind the close request itself. The whole remainder is compared, so an extra,
    // missing or swapped record fails the test.
    std::vector<std::string> after(close + 1, sent.end());
    // The confirmation publishes the three as they were, then the choices go.
    const std::vector<std::string> expected = {value(fwtw, 0), value(dash, 0), value(bar, 0),
                                               value(fwtw, 3), value(dash, 3), value(bar, 2)};
    EXPECT_EQ(after, expected);
}

TEST_F(PopupsSignalPickerPopupsTest, TheEventSignalPopupsOfferOnlySoundLevels)
{
    // Under "More" the level tree also holds the k values, in dB.
    KitRef<ParameterParameter> panel = object("SLM_PANEL_1_SIGNAL");
    KitRef<ParameterParameter> trigger = object("SLM_MARKER_LVL_TRIG_SIGNAL");
    KitRef<ParameterParameter> difference = object("SLM_MARKER_LVL_TRIG_SIGNAL_DIFF");
    struct SCase
    {
        uint16_t Id;
        ParameterParameter* pParameter;
        bool bSoundLevelsOnly;
    };
    // Popup 13 is the counter-check: it must offer the k entries, which proves they are in the
    // tree and that their absence in 160 and 161 is due to those popups.
    const SCase aCases[] = {{13, panel, false}, {160, trigger, true}, {161, difference, true}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Id);
        level(c.pParameter, 18);
        auto* pPopup = open<PopupsTabbedSignalPopup>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        choose(pPopup->Pickers[0], {"More"});
        const std::vector<std::string> offered = captions(pPopup->Pickers[0], 1);
        // The captions have to match to the character, including the space in front of the second
        // one.
        for (const char* pszOther : {"k`1", " k`2"})
            EXPECT_EQ(std::count(offered.begin(), offered.end(), pszOther), c.bSoundLevelsOnly ? 0 : 1) << pszOther;
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "\u00A7%"), 1) << "the percentiles are sound levels";
        cancel();
        closeAsAsked();
    }
}

TEST_F(PopupsSignalPickerPopupsTest, TheSpectrumsGeneralSettingsHoldTheirEditsUntilOk)
{
    KitRef<ParameterParameter> resolution = object("SLM_SPECTRUM_OCTRES");
    KitRef<ParameterParameter> cursor = object("SLM_SPECTRUM_CURSOR_MODE");
    for (bool bOk : {true, false})
    {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        // Set again in each round, so the Cancel round doesn't start from what the OK round has
        // stored.
        level(resolution, 1);
        level(cursor, 0);
        auto* pPopup = open<PopupsRTA_Settings_Right>(19);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->Background.Title, KitString("General"));
        ASSERT_GE(pPopup->SpectrumList.itemCount, 2);
        ASSERT_GE(pPopup->CursorModeList.itemCount, 2);
        // The first resolution and the second cursor mode are tapped. Their ids are read from the
        // items instead of being written here.
        ComponentsRadioButtonListItem* pResolution = pPopup->SpectrumList.items[0];
        ComponentsRadioButtonListItem* pCursor = pPopup->CursorModeList.items[1];
        const int32_t iResolution = pResolution->EnumID;
        const int32_t iCursor = pCursor->EnumID;
        // The tapped entries must differ from the values set above. Otherwise the taps would
        // change nothing and the checks below would pass without proving anything.
        ASSERT_NE(iResolution, 1);
        ASSERT_NE(iCursor, 0);
        Tap(centreOf(pResolution), 80);
        RunFor(200);
        Tap(centreOf(pCursor), 80);
        RunFor(200);
        // The edit is in the parameter object at once, but nothing has gone out yet. Holding back
        // until OK concerns the publication, not the local value.
        EXPECT_EQ(EwCastObject<ParameterTypeEnum>(resolution.get())->ID, iResolution);
        EXPECT_EQ(EwCastObject<ParameterTypeEnum>(cursor.get())->ID, iCursor);
        std::vector<SSent> sent = Sent();
        EXPECT_TRUE(of(resolution, wire(sent)).empty());
        EXPECT_TRUE(of(cursor, wire(sent)).empty());
        bOk ? ok() : cancel();
        sent = Sent();
        const std::vector<std::string> out = wire(sent);
        const std::vector<uint32_t> asked = RequestedIds(sent);
        // Tells whether the parameter's value was requested. After Cancel this is how the local
        // edits get replaced by what the service holds.
        const auto askedFor = [&](ParameterParameter* p) {
            return std::count(asked.begin(), asked.end(), static_cast<uint32_t>(p->Pid)) > 0;
        };
        if (bOk)
        {
            EXPECT_EQ(of(resolution, out), (std::vector<std::string>{value(resolution, iResolution)}));
            EXPECT_EQ(of(cursor, out), (std::vector<std::string>{value(cursor, iCursor)}));
        }
        else
        {
            EXPECT_TRUE(of(resolution, out).empty());
            EXPECT_TRUE(of(cursor, out).empty());
            EXPECT_TRUE(askedFor(resolution));
            EXPECT_TRUE(askedFor(cursor));
        }
        closeAsAsked();
    }
}

TEST_F(PopupsSignalPickerPopupsTest, ARecordedSignalIsWrittenIntoItsSlotOrAddedBehindTheActiveOnes)
{
    KitRef<ParameterParameter> recorded = object("SLM_RECORDING_SELECTED_SIGNALS");
    // The ten ids the record starts with in each case. None of them is 18, so the slot that takes
    // the choice can be told from the others.
    const std::vector<int32_t> signals = {0, 6, 12, 2, 8, 14, 0, 6, 12, 2};
    struct SCase
    {
        const char* pWhat;
        uint16_t Id;
        uint32_t u32Active;
        bool bWrites;
        int32_t iSlot;             // where the choice goes
        uint32_t u32ActiveAfter;
    };
    // Popups 51 and 57 each write a fixed slot, index 3 and index 9, and leave the count alone.
    // Popup 58 writes behind the active ones: with 9 active the choice goes to index 9 and the
    // count becomes 10, with none it goes to index 0 and the count becomes 1. From 10 on there is
    // no free slot. The last row uses the largest signed 32-bit number, to which one can't be
    // added without overflow.
    const SCase aCases[] = {
        {"slot 4 of popup 51", 51, 4, true, 3, 4},
        {"slot 10 of popup 57", 57, 10, true, 9, 10},
        {"add to 9", 58, 9, true, 9, 10},
        {"add to 0", 58, 0, true, 0, 1},
        {"add to 10", 58, 10, false, 0, 10},
        {"add to 11", 58, 11, false, 0, 11},
        {"add to a count beyond all", 58, 0x7FFFFFFF, false, 0, 0x7FFFFFFF},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        Receive(recorded, record(c.u32Active, signals));
        Settle();
        auto* pPopup = open<PopupsSignalSelectorRecording>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        // Popup 58 adds a signal and has no slot of its own to preselect from.
        if (c.Id != 58)
        {
            EXPECT_EQ(pPopup->SignalPicker.SelectedId, signals[static_cast<size_t>(c.iSlot)]) << "the slot's level";
        }
        choose(pPopup->SignalPicker, {"A", "eq", "live", "off"});
        ASSERT_EQ(pPopup->SignalPicker.SelectedId, 18);
        // With the record full, OK stays disabled even though the picker holds a leaf.
        EXPECT_EQ(okEnabled(pPopup), c.bWrites);
        Sent();
        ok();
        const std::vector<SSent> sent = Sent();
        auto* pRecord = EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(recorded.get());
        ASSERT_NE(pRecord, nullptr);
        std::vector<int32_t> expected = signals;
        // Only the target slot may change. When OK is refused, the list must stay exactly as it
        // was received.
        if (c.bWrites)
            expected[static_cast<size_t>(c.iSlot)] = 18;
        std::vector<int32_t> held;
        for (int32_t i = 0; i < 10; ++i)
            held.push_back(pRecord->GetInt32Data(i));
        EXPECT_EQ(held, expected);
        // Checked in both cases: after a refused OK, even a count beyond ten must be left as it
        // came in.
        EXPECT_EQ(pRecord->NumOfActiveSignals, c.u32ActiveAfter);
        if (c.bWrites)
        {
            // The last record out is the one written.
            std::vector<SSent> records;
            for (const SSent& s : WithoutRequests(sent))
                if (s.Pid == static_cast<uint32_t>(recorded->Pid))
                    records.push_back(s);
            ASSERT_FALSE(records.empty());
            // Compares all 44 bytes, so the count, the new id and the nine untouched slots must go
            // out together in one record.
            EXPECT_EQ(records.back().Payload, record(c.u32ActiveAfter, expected));
            closeAsAsked();
        }
        else
        {
            // The popup is still open after a refused OK, so it has to be cancelled before the
            // next case.
            EXPECT_TRUE(PopupRequests(sent).empty()) << "OK is refused";
            cancel();
            closeAsAsked();
        }
    }
}

TEST_F(PopupsSignalPickerPopupsTest, Gallery)
{
    // Held for the whole test, since every popup below reads its preselection when it opens.
    std::vector<KitRef<ParameterParameter>> held;
    for (const char* pszName : {"SLM_PANEL_1_SIGNAL", "SLM_XT_CHART_GRAPH_1_SIGNAL", "SLM_XT_CHART_GRAPH_2_SIGNAL",
                                "SLM_MARKER_LVL_TRIG_SIGNAL"})
    {
        held.push_back(object(pszName));
        level(held.back(), 18);
    }
    struct SShot
    {
        uint16_t Id;
        const char* pName;
        int32_t iTab;
    };
    // The last column is the tab to show. Popup 13 appears twice, once for its level tab and once
    // for its limit tab.
    const SShot aShots[] = {
        {13, "PopupsPanelSettingPopup-level", 0}, {13, "PopupsPanelSettingPopup-limit", 1},
        {160, "PopupsSLMEventSignalPopup-open", 0}, {113, "PopupsXTCHARTSignalSettingPopup-graph2", 0},
        {18, "PopupsRTASignalSettingPopup-weighting", 0}, {19, "PopupsRTA_Settings_Right-open", 0},
        {40, "PopupsPercentileSignalSelector-open", 0}, {58, "PopupsSignalSelectorRecording-add", 0},
    };
    for (const SShot& shot : aShots)
    {
        SCOPED_TRACE(shot.pName);
        auto* pPopup = open<UtilsPopupView>(shot.Id);
        ASSERT_NE(pPopup, nullptr);
        // Tab 0 is what a popup opens with, so only later tabs are selected. Popups without a tab
        // menu fail the cast and are shown as they are.
        if (auto* pTabbed = EwCastObject<PopupsBigPopupWithTabMenu>(pPopup); pTabbed && shot.iTab > 0)
            showTab(pTabbed, shot.iTab);
        RunFor(300);
        Gallery(shot.pName);
        // The panel stands out from the shadow beside it, over its height.
        const KitRect panel = pPopup->Background.Bounds;
        // Samples at half height, 5 pixels inside and 10 pixels outside the left and right edges.
        // The panel therefore needs more than 10 pixels of display beside it on both sides.
        const int32_t y = (panel.Point1.Y + panel.Point2.Y) / 2;
        EXPECT_NE(Rgb(panel.Point1.X + 5, y), Rgb(panel.Point1.X - 10, y));
        EXPECT_NE(Rgb(panel.Point2.X - 5, y), Rgb(panel.Point2.X + 10, y));
        cancel();
        closeAsAsked();
    }
}

TEST_F(PopupsSignalPickerPopupsTest, ConfigurationsAndRunningMeasurementsLockTheirPickersAndLists)
{
    // Bits of the two state words that ReceiveGlobalState delivers: 0x2 and 0x100 in word B,
    // 0x10000 in word A.
    constexpr uint32_t kRunning = 1u << 1;         // word B
    constexpr uint32_t kConfiguration = 1u << 8;   // word B
    constexpr uint32_t kSeries = 1u << 16;         // word A
    struct SCase
    {
        const char* pWhat;
        uint16_t Id;
        uint32_t u32WordA;
        uint32_t u32WordB;
        std::vector<bool> Enabled;   // the pickers, or the two lists of 19
    };
    // A configuration locks all pickers of the chart and the spectrum. A running measurement
    // leaves the chart free and locks only the first picker of the spectrum. In the general
    // settings each of the three states locks the resolution list, while the cursor list stays
    // usable throughout.
    const SCase aCases[] = {
        {"chart, nothing", 113, 0, 0, {true, true}},
        {"chart, configuration", 113, 0, kConfiguration, {false, false}},
        {"chart, running", 113, 0, kRunning, {true, true}},
        {"spectrum, configuration", 18, 0, kConfiguration, {false, false, false}},
        {"spectrum, running", 18, 0, kRunning, {false, true, true}},
        {"general, running", 19, 0, kRunning, {false, true}},
        {"general, configuration", 19, 0, kConfiguration, {false, true}},
        {"general, series", 19, kSeries, 0, {false, true}},
        {"general, nothing", 19, 0, 0, {true, true}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        // The state is in place before the popup opens, so this checks the lock at opening and not
        // a change while it is shown.
        ReceiveGlobalState(c.u32WordA, c.u32WordB);
        auto* pPopup = open<UtilsPopupView>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        Settle();
        std::vector<bool> enabled;
        // Only one of the two casts fits a given popup: either the pickers are collected in tab
        // order, or the two lists of popup 19 are. If neither fits, the list stays empty and the
        // comparison fails.
        if (auto* pTabbed = EwCastObject<PopupsTabbedSignalPopup>(pPopup))
            for (int32_t i = 0; i < pTabbed->PickerCount; ++i)
                enabled.push_back(!pTabbed->Pickers[i].disabledByGlobalState);
        if (auto* pGeneral = EwCastObject<PopupsRTA_Settings_Right>(pPopup))
            enabled = {!pGeneral->SpectrumList.disabledByGlobalState, !pGeneral->CursorModeList.disabledByGlobalState};
        EXPECT_EQ(enabled, c.Enabled);
        cancel();
        closeAsAsked();
    }
    ReceiveGlobalState(0, 0);
}
}  // namespace
}  // namespace popups_signal_picker_popups_test
