// Menu and list rows on the test clock: the disabled reason at the finger,
// key activation, the press timing, the long press, icon rows and the key
// of the style.
#include "Components/ComponentsListItem.h"
#include "ListBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_list_item_test
{
namespace
{
using namespace displaytest;

// Writes down when it was activated and long-pressed.
class CRow : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(CRow, ComponentsMenuItem_Screen_Popup, "Test::Row")
public:
    // The row listens to itself, so a test reads its activations off the row without a second
    // object. OnLongPress stays unset here because setting it changes what a release does; the
    // tests that need it set it themselves.
    CRow() { OnActivate = KitSlot(this, &CRow::activated); }
    // The tick is kept rather than a count, so a test can subtract the moment of the press and
    // check the delay as well as the number.
    void activated(KitObject*) { Activations.push_back(KitGetTicks()); }
    void longPressed(KitObject*) { ++LongPresses; }
    std::vector<uint32_t> Activations;
    int32_t LongPresses = 0;
};

class ComponentsListItemTest : public WidgetBench
{
protected:
    // 400 px wide and 85 px high. The touch points (150, 140) and (300, 140) and the background
    // pixel (10, 110) all lie inside it.
    static constexpr KitRect kRow{{0, 100}, {400, 185}};

    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Style = KitNew<CProbeRowStyle>();
    }
    CRow* addRow(std::vector<SMenuEntry> entries = {{"Level"}}, int32_t iIndex = 0)
    {
        CRow* pRow = AddWidget<CRow>(kRow);
        pRow->OnSetAppearance(m_Style);
        pRow->OnSetMenuProvider(MakeProvider(std::move(entries)));
        // The index picks the entry from the provider, so style and provider are set before this
        // call. Index 1 of {"Level", "Spectrum"} gives a row that reads "Spectrum".
        pRow->UpdateData(iIndex);
        Settle();
        return pRow;
    }
    // A pixel of the background, left of the caption.
    SRgb background()
    {
        // Rendered first, so that the pixel shows the state after the latest change and not an
        // older picture.
        Render();
        return Rgb(10, 110);
    }
    KitRef<CProbeRowStyle> m_Style;
};

TEST_F(ComponentsListItemTest, ADisabledRowNamesTheProvidersReasonAtTheFinger)
{
    struct SCase
    {
        int32_t iDisable;
        uint32_t u32Condition;  // the widget base's own condition, 0: none
        uint32_t u32WordA;
        const char* pszReason;
    };
    const SCase aCases[] = {
        {33, 0, 0, "Ongoing measurement"},   // bit 33 as condition 134
        {40, 0, 0, "Configuration locked"},  // 162
        // Not disabled by the provider: the widget base's reason.
        {0, 54, 1u << 13, "Noise monitoring folder is active"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszReason);
        // Built without addRow: GlobalState0 has to be set on the row, and no colour is read, so
        // the probe style is not needed.
        CRow* pRow = AddWidget<CRow>(kRow);
        pRow->GlobalState0 = c.u32Condition;
        pRow->OnSetMenuProvider(MakeProvider({{"Level", c.iDisable}}));
        pRow->UpdateData(0);
        Settle();
        // The state arrives after the row has settled. In the first two cases it is 0, so the
        // provider alone disables the row; in the third, bit 13 does.
        ReceiveGlobalState(c.u32WordA, 0);
        // A row still enabled would activate on the tap, and the tooltip check below would then
        // say nothing about disabled rows.
        ASSERT_FALSE(pRow->HasState(KitViewStateEnabled));
        ClearTooltips();
        Tap(KitPoint{150, 140});
        Settle();
        // The whole list is compared, so a second tooltip fails as much as a wrong text or a wrong
        // position.
        EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString(c.pszReason), KitPoint{150, 140}}}));
        EXPECT_TRUE(pRow->Activations.empty());
        // Both steps separate the cases: a row left in place would share its rectangle with the
        // next one, and a state word left set would carry over to it.
        Container()->CoreGroup::Remove(pRow);
        ReceiveGlobalState(0, 0);
    }
}

TEST_F(ComponentsListItemTest, EnterShowsThePressedLookAndActivatesOnceTenMillisecondsLater)
{
    CRow* pRow = addRow();
    // The key goes to the focused row. Focus also gives the background that must come back after
    // the key is released.
    Container()->ObtainFocus(pRow);
    Settle();
    EXPECT_EQ(background(), RgbOf(kFocusedBg));

    const uint32_t u32Down = KitGetTicks();
    ASSERT_TRUE(KeyDown(KitKeyEnter));
    Settle();
    EXPECT_EQ(background(), RgbOf(kPressedBg));
    // Held: the key repeats, the row does not activate again.
    for (int i = 0; i < 5; ++i)
    {
        RunFor(100);
        KeyDown(KitKeyEnter);
    }
    KeyUp(KitKeyEnter);
    // Leaves time for a late second activation to show up before the count is read.
    RunFor(700);
    ASSERT_EQ(pRow->Activations.size(), 1u);
    // Counted from the key going down: pressed at t, activated at t + 10, although the key is held
    // until about t + 500. Neither the repeats nor the release add an activation.
    EXPECT_EQ(pRow->Activations[0] - u32Down, 10u);
    EXPECT_EQ(background(), RgbOf(kFocusedBg));
}

TEST_F(ComponentsListItemTest, ASecondQuickPressActivatesThePendingOneAtOnce)
{
    // A push-button style keeps the pressed look for its 50 ms minimum, so
    // a short tap leaves its activation pending.
    CRow* pRow = addRow();
    pRow->OnSetAppearance(EwGetAutoObject(ConfigsPushButtonMainConfig));
    Settle();
    const uint32_t u32Start = KitGetTicks();
    Tap(KitPoint{150, 140});
    Settle();
    EXPECT_TRUE(pRow->Activations.empty());
    // 20 ms is still inside the 50 ms minimum, so the first activation is pending when the second
    // press comes.
    RunFor(20);
    Press(KitPoint{150, 140});
    Settle();
    ASSERT_EQ(pRow->Activations.size(), 1u);
    // Below 50 ms means that the second press triggered the activation and not the end of the
    // minimum time.
    EXPECT_LT(pRow->Activations[0] - u32Start, 50u);
    Release();
    RunFor(100);
    // The second press brings its own activation after its release, so two taps give two
    // activations and none is lost.
    EXPECT_EQ(pRow->Activations.size(), 2u);
}

TEST_F(ComponentsListItemTest, ALongPressIsReportedOnceAndItsReleaseActivatesOnlyWithoutTheSlot)
{
    for (const bool bSlot : {true, false})
    {
        SCOPED_TRACE(bSlot ? "with OnLongPress" : "without OnLongPress");
        CRow* pRow = addRow();
        if (bSlot)
            pRow->OnSetOnLongPress(KitSlot(pRow, &CRow::longPressed));
        Press(KitPoint{150, 140});
        RunFor(1500);
        Release();
        RunFor(200);
        EXPECT_EQ(pRow->LongPresses, bSlot ? 1 : 0);
        // With the slot, the long press uses up the touch and its release counts for nothing.
        // Without it, the release after 1500 ms still activates.
        EXPECT_EQ(pRow->Activations.size(), bSlot ? 0u : 1u);
        // The next tap is an ordinary one.
        Tap(KitPoint{150, 140});
        RunFor(100);
        EXPECT_EQ(pRow->Activations.size(), bSlot ? 1u : 2u);
        Container()->CoreGroup::Remove(pRow);
    }
}

TEST_F(ComponentsListItemTest, ALongKeyPressLeavesTheNextTapAnOrdinaryOne)
{
    CRow* pRow = addRow();
    pRow->OnSetOnLongPress(KitSlot(pRow, &CRow::longPressed));
    Container()->ObtainFocus(pRow);
    Settle();
    KeyDown(KitKeyEnter);
    // Fifteen repeats of 100 ms hold the key for 1500 ms, as long as the finger in the touch test.
    for (int i = 0; i < 15; ++i)
    {
        RunFor(100);
        KeyDown(KitKeyEnter);
    }
    KeyUp(KitKeyEnter);
    RunFor(100);
    EXPECT_EQ(pRow->LongPresses, 1);
    // Unlike a touch, a key activates shortly after it goes down, so one held key gives both an
    // activation and a long press.
    EXPECT_EQ(pRow->Activations.size(), 1u);
    // The key's long press is not this touch's: the tap activates.
    Tap(KitPoint{150, 140});
    RunFor(100);
    EXPECT_EQ(pRow->Activations.size(), 2u);
    EXPECT_EQ(pRow->LongPresses, 1);
}

TEST_F(ComponentsListItemTest, ARowWithAnIconStripShowsThePictureAlone)
{
    CRow* pPlain = addRow({{"Level"}, {"Spectrum", 0, false, 7, 3}}, 1);
    EXPECT_EQ(pPlain->Screen, 7);
    EXPECT_EQ(pPlain->Popup, 3);
    EXPECT_EQ(pPlain->IconImage.FrameNumber, 1);
    // The caption starts at x = 20, which leaves the pixel at x = 10 free for reading the
    // background.
    EXPECT_EQ(pPlain->Caption.Bounds, EwNewRect(20, 0, 400, 85));
    EXPECT_TRUE(pPlain->Caption.FormatString == KitString("Spectrum"));

    pPlain->OnSetBitmap(KitLoadBitmap(ResSLM_TABS));
    // One pixel wider than kRow, so the picture's bounds below can only match if the row was laid
    // out anew.
    pPlain->OnSetBounds(EwNewRect(0, 100, 401, 185));
    Settle();
    EXPECT_EQ(pPlain->IconImage.Bounds, EwNewRect(0, 0, 401, 85));
    EXPECT_LE(pPlain->Caption.Bounds.Point2.X - pPlain->Caption.Bounds.Point1.X, 0);
}

TEST_F(ComponentsListItemTest, AStyleWithoutAKeyTakesTheFocusAway)
{
    CRow* pRow = addRow();
    EXPECT_TRUE(pRow->HasState(KitViewStateFocusable));
    // The row takes up the new key after OnStyleChanged, so the call follows each assignment to
    // Key.
    m_Style->Key = 0;
    m_Style->OnStyleChanged(m_Style);
    Settle();
    EXPECT_FALSE(pRow->HasState(KitViewStateFocusable));
    // Even an explicit request for the focus must not reach a row that is not focusable.
    Container()->OnSetFocus(pRow);
    EXPECT_NE(Container()->Focus(), pRow);

    m_Style->Key = KitKeyEnter;
    m_Style->OnStyleChanged(m_Style);
    Settle();
    EXPECT_TRUE(pRow->HasState(KitViewStateFocusable));
}

TEST_F(ComponentsListItemTest, AVeryLongTextScrollsInsideItsRow)
{
    CRow* pRow = addRow({{std::string(1000, 'W')}});
    // The caption holds the text uncut, so it is the clipping at the row's edge that keeps the
    // pixels beyond it empty.
    ASSERT_EQ(pRow->Caption.FormatString.Length(), 1000);
    const KitPngImage first = Render();
    // Nothing of the text beyond the row's right edge.
    for (int32_t x = 401; x < WIDTH; x += 7)
        EXPECT_EQ(Rgb(x, 140), SRgb{}) << x;
    RunFor(4000, 50);
    EXPECT_TRUE(Differs(first, Render(), kRow));
    for (int32_t x = 401; x < WIDTH; x += 7)
        EXPECT_EQ(Rgb(x, 140), SRgb{}) << x;
}

TEST_F(ComponentsListItemTest, SelectingTheFocusedSelectedRowAgainSignalsItWhateverTheId)
{
    CRow* pRow = addRow();
    int32_t iSelects = 0;
    struct CCounter : KitObject
    {
        int32_t* p = nullptr;
        void count(KitObject*) { ++*p; }
    };
    KitRef<CCounter> counter = KitNew<CCounter>();
    // The counter writes to a local of the test, so it may be signalled only while the test body
    // runs.
    counter->p = &iSelects;
    Container()->OnSelect = KitSlot(counter.get(), &CCounter::count);
    Container()->ObtainFocus(pRow);
    pRow->OnSetSelected(true);
    Settle();
    Container()->OnSetSelect(pRow->ID + 1000);
    Settle();
    EXPECT_EQ(iSelects, 1);
    EXPECT_TRUE(pRow->Selected);

    // Not selected: only its own identifier selects it.
    pRow->OnSetSelected(false);
    Container()->OnSetSelect(pRow->ID + 1000);
    Settle();
    EXPECT_EQ(iSelects, 1);
    EXPECT_FALSE(pRow->Selected);
}

TEST_F(ComponentsListItemTest, Gallery)
{
    CRow* pRow = addRow({{"Sound level meter"}});
    const KitPngImage normal = Gallery("ListItem-default");
    EXPECT_EQ(Rgb(10, 110), RgbOf(kDefaultBg));

    Press(KitPoint{300, 140});
    RunFor(60);
    EXPECT_TRUE(Differs(normal, Gallery("ListItem-pressed"), kRow));
    EXPECT_EQ(Rgb(10, 110), RgbOf(kPressedBg));
    Release();
    Settle();

    Container()->ObtainFocus(pRow);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("ListItem-focused"), kRow));
    EXPECT_EQ(Rgb(10, 110), RgbOf(kFocusedBg));

    // The row still has the focus here, so this also checks that the selected background wins over
    // the focused one.
    pRow->OnSetSelected(true);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("ListItem-selected"), kRow));
    EXPECT_EQ(Rgb(10, 110), RgbOf(kSelectedBg));
    pRow->OnSetSelected(false);

    pRow->OnSetMenuProvider(MakeProvider({{"Sound level meter", 33}}));
    pRow->UpdateData(0);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("ListItem-disabled"), kRow));
    EXPECT_EQ(Rgb(10, 110), RgbOf(kDisabledBg));
    EXPECT_EQ(pRow->getDisabledReason(), KitString("Ongoing measurement"));
}
}  // namespace
}  // namespace components_list_item_test
