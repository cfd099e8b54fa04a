// Settings rows and configuration rows on the test clock, through the root:
// subtitles, the reason pill of a disabled entry and where the title ends,
// the on/off row's two touch areas and its rows that lead to a screen, the
// configuration names, and the looks in the gallery.
#include "Components/ComponentsSettingsItem.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "SettingsBench.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace components_settings_item_test
{
namespace
{
using namespace displaytest;

// Builds settings rows and configuration rows in a test container, feeds them provider entries or
// parameter values, and compares texts, bounds, view states, sent messages and rendered pixels
// with what is expected. Rows with a provider take their content by index, while configuration
// rows take one entry object through OnSetParameter. The on/off rows share one parameter object,
// so a test that depends on its value first sets it with Receive. Loops remove their row at the
// end of a pass, because the next one takes the same rectangle. The second fixture inherits the
// constants and helpers of the first.
class ComponentsSettingsItemTest : public WidgetBench
{
protected:
    // A row of the display's width at y 100, 85 high.
    static constexpr KitRect kRow{{0, 100}, {480, 185}};
    // The row is 480 wide, so its right quarter begins at x 360: 150 lies left of it and 440
    // inside. Both points are about halfway down the row.
    static constexpr KitPoint kLeftPart{150, 142};
    static constexpr KitPoint kRightQuarter{440, 142};
    // Inside the icon strip's frame, inside the pill's top edge.
    static constexpr KitPoint kIcon{38, 142};
    // The pill covers x 340 to 470 and, with the row starting at y 100, y 110 to 138. This point
    // is its middle column, one pixel below its top edge.
    static constexpr KitPoint kPillTop{405, 111};

    template <class T = ComponentsSettingsItem>
    T* addRow(std::vector<SSettingsEntry> entries, int32_t iIndex = 0)
    {
        T* pRow = AddWidget<T>(kRow);
        // The provider goes in before UpdateData, which picks the entry at iIndex from it.
        pRow->OnSetMenuProvider(MakeSettingsProvider(std::move(entries)));
        pRow->UpdateData(iIndex);
        Settle();
        // The result is dropped: Sent() hands out what was sent since its last call, so messages
        // from building the row do not turn up in a later published().
        Sent();
        return pRow;
    }
    static ConfigsListItemConfig* style() { return EwGetAutoObject(ConfigsListItemSelectableConfig); }
    // The same object goes into the row's entry and into Receive, so a received value reaches the
    // row's switch.
    static EnumsE_OFF_ON* onOff() { return EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED); }
    // Empties the record just as Sent() does, so a test that taps twice sees each tap's messages
    // separately.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }
};

TEST_F(ComponentsSettingsItemTest, ARowShowsItsEntryAndDashesForAMissingSubtitle)
{
    struct SCase
    {
        const char* pszSubTitle;
        const char* pszShown;
    };
    const SCase aCases[] = {{"Class 1, 94 dB", "Class 1, 94 dB"}, {"", "---"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszShown);
        // The values stand for title, subtitle, reason, disable bits, a flag and the screen;
        // on/off rows add their parameter and a second one for the subtitle. Index 1 with another
        // entry ahead of it shows that the index counts: a row that ignored it would read
        // "Calibration" and show icon frame 0.
        auto* pRow = addRow({{"Calibration"}, {"Sensor", c.pszSubTitle, "", 0, false, 17}}, 1);
        EXPECT_TRUE(pRow->Caption.FormatString == KitString(u"Sensor"));
        EXPECT_TRUE(pRow->SubTitle.FormatString == KitString::FromUtf8(c.pszShown));
        EXPECT_EQ(pRow->Screen, 17);
        EXPECT_EQ(pRow->Icon.FrameNumber, 1);
        // Title over subtitle, right of the icon.
        EXPECT_EQ(pRow->Caption.Bounds, EwNewRect(76, 10, 470, 45));
        EXPECT_EQ(pRow->SubTitle.Bounds, EwNewRect(76, 48, 470, 76));
        Container()->CoreGroup::Remove(pRow);
    }
}

TEST_F(ComponentsSettingsItemTest, ADisabledEntryShowsItsReasonInAPillAndEndsTheTitleBeforeIt)
{
    struct SCase
    {
        const char* pszName;
        int32_t iDisable;
        const char* pszReason;
        bool bPill;
        int32_t iTitleEnd;
    };
    // The pill needs both a disable bit and a reason text. With both, the title ends at 480 - 140
    // - 10 = 330, ten pixels left of the pill's edge at 340; with just one of them it runs on to
    // 470.
    const SCase aCases[] = {
        {"disabled with a reason", kOngoingBit, "Measuring", true, 480 - 140 - 10},
        {"disabled without a reason", kOngoingBit, "", false, 470},
        {"enabled with a reason", 0, "Measuring", false, 470},
    };
    const SRgb pill = RgbOf(EwGetVariantOfColor(ResColorTopBar));
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        auto* pRow = addRow({{"Auto save", "Off", c.pszReason, c.iDisable}});
        EXPECT_EQ(pRow->HasState(KitViewStateEnabled), c.iDisable == 0);
        EXPECT_EQ(pRow->ReasonBadge.HasState(KitViewStateVisible), c.bPill);
        EXPECT_EQ(pRow->ReasonText.HasState(KitViewStateVisible), c.bPill);
        EXPECT_EQ(pRow->Caption.Bounds.Point2.X, c.iTitleEnd);
        // The pill: 130 x 28 at the right, centred on the title's row.
        EXPECT_EQ(pRow->ReasonBadge.Bounds, EwNewRect(340, 10, 470, 38));
        // The bounds are the same in all three cases, even while the pill is hidden, so it takes a
        // rendered pixel to tell whether it is drawn. Without a pill this pixel must differ from
        // the pill's colour.
        Render();
        EXPECT_EQ(Rgb(kPillTop.X, kPillTop.Y) == pill, c.bPill);
        if (c.bPill)
        {
            EXPECT_TRUE(pRow->ReasonText.FormatString == KitString(u"Measuring"));
            EXPECT_EQ(pRow->Caption.Color, style()->TextColorDisabled);
        }
        Container()->CoreGroup::Remove(pRow);
    }
}

TEST_F(ComponentsSettingsItemTest, TheOnOffRowsRightQuarterFlipsTheSwitchAndTheRestActivatesTheEntry)
{
    // A flip sends the opposite of the current value, so the start value has to be known: from 0
    // the first tap must send 1.
    Receive(onOff(), le32(0));
    auto* pRow = addRow<ComponentsSettingsItemOnOff>({{"Measurement series", "", "", 0, false, 0, onOff()}});
    KitRef<CActivations> activations = KitNew<CActivations>();
    pRow->OnActivate = activations->Slot();
    const uint32_t u32Pid = static_cast<uint32_t>(onOff()->Pid);
    // The switch itself begins at x 400, but the area that flips it reaches further left. The
    // second tap, at x 370, hits that area and misses the switch.
    EXPECT_EQ(pRow->Toggle.Bounds, EwNewRect(400, 0, 480, 85));

    Tap(kRightQuarter, 80);
    Settle();
    EXPECT_EQ(published(), (std::vector<SSent>{{u32Pid, le32(1)}}));
    EXPECT_TRUE(activations->Senders.empty());
    // Anywhere in the quarter, also left of the switch itself.
    m_Kit.Advance(1000);
    // The parameter is set to 1 as if received, so the second tap must send 0 whatever the first
    // one left in the object.
    Receive(onOff(), le32(1));
    Tap(KitPoint{370, 110}, 80);
    Settle();
    EXPECT_EQ(published(), (std::vector<SSent>{{u32Pid, le32(0)}}));

    m_Kit.Advance(1000);
    Tap(kLeftPart, 80);
    RunFor(100);
    EXPECT_EQ(activations->Senders, (std::vector<KitObject*>{pRow}));
    EXPECT_TRUE(published().empty());
}

// With opensScreen true, the left tap activates once, the text keeps its normal colour and one
// tooltip appears, from the switch. With false, nothing is activated, the text takes the disabled
// colour and two tooltips appear, the left part's first because it is tapped first. Either way the
// parameter stays 0.
TEST_F(ComponentsSettingsItemTest, ADisabledOnOffRowOpensItsScreenInItsNormalColoursButFlipsNothing)
{
    Receive(onOff(), le32(0));
    for (const bool bOpensScreen : {true, false})
    {
        SCOPED_TRACE(bOpensScreen ? "leads to a screen" : "leads nowhere");
        // The row is built here and not by addRow, which would return it after UpdateData;
        // opensScreen has to be set before that.
        auto* pRow = AddWidget<ComponentsSettingsItemOnOff>(kRow);
        pRow->opensScreen = bOpensScreen;
        pRow->OnSetMenuProvider(MakeSettingsProvider({{"Marker", "", "", kOngoingBit, false, 0, onOff()}}));
        pRow->UpdateData(0);
        KitRef<CActivations> activations = KitNew<CActivations>();
        pRow->OnActivate = activations->Slot();
        Settle();
        Sent();
        ASSERT_FALSE(pRow->HasState(KitViewStateEnabled));
        EXPECT_FALSE(pRow->Toggle.HasState(KitViewStateEnabled));
        // Tooltips() is compared as a whole list, so what the first pass recorded must be gone
        // before the second pass taps.
        ClearTooltips();

        m_Kit.Advance(1000);
        Tap(kLeftPart, 80);
        RunFor(100);
        EXPECT_EQ(activations->Senders.size(), bOpensScreen ? 1u : 0u);
        const KitColor text = bOpensScreen ? style()->TextColorDefault : style()->TextColorDisabled;
        EXPECT_EQ(pRow->Caption.Color, text);
        Render();
        // The icon takes the same colour as the text. A square of 40 pixels around the icon's
        // middle is searched, so the check does not depend on the shape of the icon.
        EXPECT_TRUE(ShowsColour(EwNewRect(kIcon.X - 20, kIcon.Y - 20, kIcon.X + 20, kIcon.Y + 20), RgbOf(text)));

        m_Kit.Advance(1000);
        Tap(kRightQuarter, 80);
        RunFor(100);
        EXPECT_TRUE(published().empty());
        // The local value is checked as well: a row that flipped its parameter without sending it
        // would pass the check on published() alone.
        EXPECT_EQ(onOff()->ID, 0);
        // The reason at the finger: from the left part only when the row
        // leads nowhere, from the switch always.
        std::vector<SShownTooltip> expected;
        if (!bOpensScreen)
            expected.push_back({KitString(u"Ongoing measurement"), kLeftPart});
        expected.push_back({KitString(u"Ongoing measurement"), kRightQuarter});
        EXPECT_EQ(Tooltips(), expected);
        Container()->CoreGroup::Remove(pRow);
    }
}

TEST_F(ComponentsSettingsItemTest, TheOnOffRowsSecondParameterIsItsSubtitle)
{
    auto* pText = KitNew<StructsS_STRING>();
    pText->OnSetString(KitString(u"Every 10 s"));
    auto* pRow = addRow<ComponentsSettingsItemOnOff>({{"Logging", "", "", 0, false, 0, onOff(), pText}});
    EXPECT_TRUE(pRow->SubTitle.FormatString == KitString(u"Every 10 s"));
    // Changing the string is enough: the row follows its second parameter without another
    // UpdateData.
    pText->OnSetString(KitString(u"Every 1 s"));
    Settle();
    EXPECT_TRUE(pRow->SubTitle.FormatString == KitString(u"Every 1 s"));
    // Title and subtitle keep clear of the switch.
    EXPECT_EQ(pRow->Caption.Bounds.Point2.X, 390);
    // 390 is ten pixels left of the switch at 400; the texts of a plain row run to 470.
    EXPECT_EQ(pRow->SubTitle.Bounds.Point2.X, 390);
}

TEST_F(ComponentsSettingsItemTest, ASecondIconShowsTheEntrysFrameAndKeepsTheTextClear)
{
    auto* pRow = AddWidget<ComponentsItemWithSecondIcon>(kRow);
    pRow->OnSetSecondIconBitmap(KitLoadBitmap(ResSettingsListUpper));
    pRow->OnSetMenuProvider(MakeSettingsProvider({{"Layout 1"}, {"Layout 2"}}));
    pRow->UpdateData(1);
    Settle();
    // The second icon's frame is the entry's index, as with the row's first icon, so the bitmap's
    // frames must be in provider order.
    EXPECT_EQ(pRow->SecondIcon.FrameNumber, 1);
    // The bitmap is 70 wide: from 410 to 20 before the edge.
    EXPECT_EQ(pRow->SecondIcon.Bounds, EwNewRect(410, 0, 460, 85));
    EXPECT_EQ(pRow->RightMargin, 60);
    EXPECT_EQ(pRow->Caption.Bounds.Point2.X, 420);
}

class ComponentsConfigFunctionItemTest : public ComponentsSettingsItemTest
{
protected:
    // The number is the function's id and also the icon frame the row must show for it.
    static constexpr int32_t REVERBERATION_TIME = 2;

    ComponentsConfigFunctionItem* addItem()
    {
        auto* pItem = AddWidget<ComponentsConfigFunctionItem>(kRow);
        Settle();
        return pItem;
    }
    // Sets both a name and a function, since the row ignores an entry that has no function.
    static StructsS_CONFIG_ENTRY* entry(const std::string& strName, int32_t iFunction)
    {
        auto* pEntry = KitNew<StructsS_CONFIG_ENTRY>();
        auto* pName = KitNew<StructsS_STRING>();
        pName->OnSetString(KitString::FromUtf8(strName));
        pEntry->OnSetName(pName);
        auto* pFunction = KitNew<EnumsE_MEAS_FUNCTION>();
        pFunction->SetIDPure(iFunction);
        pEntry->OnSetMeasFunction(pFunction);
        return pEntry;
    }
};

TEST_F(ComponentsConfigFunctionItemTest, ANameShowsAsTitleAndSubtitleByItsBraces)
{
    struct SCase
    {
        std::string Name;
        const char* pszCaption;
        const char* pszSubTitle;
        bool bNormalColour;
    };
    // The title is the text before the first "{", and the subtitle is the rest without its first
    // "}": "{a}b}" gives an empty title and "ab}". A name without a brace is the title as it
    // stands, with the function's name as subtitle in the disabled colour. A single blank puts the
    // function's name in the title and leaves the subtitle empty.
    const SCase aCases[] = {
        {"Room A{Night}", "Room A", "Night", true},
        {" ", "Reverberation Time", "", false},
        {"Room B", "Room B", "Reverberation Time", false},
        // Bad names still give a row.
        {"Room C{Night", "Room C", "Night", true},
        {"{", "", "", true},
        {"{a}b}", "", "ab}", true},
        {"", "", "Reverberation Time", false},
    };
    for (const SCase& c : aCases)
    {
        // The quotes keep the blank and the empty name apart in a failure message.
        SCOPED_TRACE("\"" + c.Name + "\"");
        ComponentsConfigFunctionItem* pItem = addItem();
        pItem->OnSetParameter(entry(c.Name, REVERBERATION_TIME));
        Settle();
        EXPECT_EQ(pItem->Caption.FormatString.ToUtf8(), c.pszCaption);
        EXPECT_EQ(pItem->SubTitle.FormatString.ToUtf8(), c.pszSubTitle);
        EXPECT_EQ(pItem->IconImage.FrameNumber, REVERBERATION_TIME);
        EXPECT_EQ(pItem->SubTitle.Color, c.bNormalColour ? style()->TextColorDefault : style()->TextColorDisabled);
        Container()->CoreGroup::Remove(pItem);
    }
}

TEST_F(ComponentsConfigFunctionItemTest, ANameThatFillsItsFieldWithoutTerminatorIsCutAtTheField)
{
    // The record's wire form: 116 bytes of name, then the function.
    Bytes payload(116, 'N');
    payload[10] = '{';
    const Bytes function = le32(3);
    payload.insert(payload.end(), function.begin(), function.end());
    // The reference holds the entry while addItem settles, before the row has been given it.
    KitRef<StructsS_CONFIG_ENTRY> pEntry = KitNew<StructsS_CONFIG_ENTRY>();
    Receive(pEntry, payload);
    ComponentsConfigFunctionItem* pItem = addItem();
    pItem->OnSetParameter(pEntry);
    Settle();
    EXPECT_EQ(pItem->Caption.FormatString.ToUtf8(), std::string(10, 'N'));
    // The brace at index 10 leaves 116 - 11 = 105 characters behind it. Reading on past the field
    // would add the function's first byte, 3, and give 106.
    EXPECT_EQ(pItem->SubTitle.FormatString.ToUtf8(), std::string(105, 'N'));
    EXPECT_EQ(pItem->IconImage.FrameNumber, 3);
}

TEST_F(ComponentsConfigFunctionItemTest, AnEntryWithoutFunctionOrOfAnotherClassChangesNothing)
{
    ComponentsConfigFunctionItem* pItem = addItem();
    // A valid entry comes first, so the test can tell that a refused one leaves the old texts in
    // place and does not clear them.
    pItem->OnSetParameter(entry("Room A{Night}", REVERBERATION_TIME));
    Settle();
    auto* pNoFunction = KitNew<StructsS_CONFIG_ENTRY>();
    pItem->OnSetParameter(pNoFunction);
    Settle();
    pItem->OnSetParameter(KitNew<StructsS_STRING>());
    Settle();
    EXPECT_EQ(pItem->Caption.FormatString.ToUtf8(), "Room A");
    EXPECT_EQ(pItem->SubTitle.FormatString.ToUtf8(), "Night");
}

TEST_F(ComponentsSettingsItemTest, Gallery)
{
    AddScreenBackground(Container());
    auto* pRow = addRow({{"Date and time", "12:00, 1 Jan 2027"}});
    // Stored as an object of its own, so later Gallery calls cannot change the picture that the
    // others are compared with.
    const KitPngImage normal = Gallery("SettingsItem-default");
    // The finger stays down while the picture is taken and is lifted before the row is removed.
    Press(kLeftPart);
    RunFor(100);
    EXPECT_TRUE(Differs(normal, Gallery("SettingsItem-pressed"), kRow));
    Release();
    RunFor(100);
    Container()->CoreGroup::Remove(pRow);

    pRow = addRow({{"Date and time", "12:00, 1 Jan 2027", "Measuring", kOngoingBit}});
    EXPECT_TRUE(Differs(normal, Gallery("SettingsItem-disabled-pill"), kRow));
    Container()->CoreGroup::Remove(pRow);

    Receive(onOff(), le32(1));
    auto* pOnOff = addRow<ComponentsSettingsItemOnOff>({{"Measurement series", "On", "", 0, false, 0, onOff()}});
    EXPECT_TRUE(Differs(normal, Gallery("SettingsItemOnOff-on"), kRow));
    Container()->CoreGroup::Remove(pOnOff);

    auto* pItem = AddWidget<ComponentsConfigFunctionItem>(kRow);
    auto* pEntry = KitNew<StructsS_CONFIG_ENTRY>();
    auto* pName = KitNew<StructsS_STRING>();
    pName->OnSetString(KitString(u"Room A{Night}"));
    pEntry->OnSetName(pName);
    // The function keeps its initial value; it just has to be present for the entry to be
    // accepted.
    pEntry->OnSetMeasFunction(KitNew<EnumsE_MEAS_FUNCTION>());
    pItem->OnSetParameter(pEntry);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("ConfigFunctionItem-braces"), kRow));
}
}  // namespace
}  // namespace components_settings_item_test
