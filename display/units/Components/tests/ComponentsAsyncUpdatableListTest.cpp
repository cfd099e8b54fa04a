// The accessory list with its "Update" bar on the widget bench: the search
// request on the wire, the wait until the next content record, the cover
// of a disabled list, rows passed on to the owner.

#include "Components/ComponentsAsyncUpdatableList.h"
#include "Components/ComponentsListItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "ListBench.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace components_async_updatable_list_test
{
namespace
{
using namespace displaytest;

// Drives the list by touches and received records and checks what it sends, shows and passes on.
// SetUp connects the row class, the content and scan parameters and a log of activated rows, then
// delivers three accessories. A tap on the button sends the scan parameter and makes the list
// wait; the next content record ends the wait. Reading the sent messages also removes them, so a
// bare call of scans() clears the record before the step under test.
constexpr uint32_t kScanPid = 725;   // ACCESSORY_SCAN

void append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// N accessories, all in the window 0..N-1 (at most the block's 13).
Bytes Accessories(uint32_t u32Count)
{
    Bytes bytes;
    // All 13 entries are written whatever the count, because the block has a fixed size: 13 * (4 +
    // 116) bytes of entries, then three words of 4, together 1572.
    for (uint32_t r = 0; r < 13; ++r)
    {
        append(bytes, le32(1));
        // Filled with zeros, so the text stays terminated: the longest, "accessory 12", takes 12
        // of the 116 bytes.
        Bytes name(116, 0);
        const std::string str = "accessory " + std::to_string(r);
        std::memcpy(name.data(), str.data(), str.size());
        append(bytes, name);
    }
    append(bytes, le32(u32Count));
    append(bytes, le32(0));
    // The window's last index: 2 for three accessories. For none it is 0, since 0 - 1 would wrap
    // round to 0xFFFFFFFF.
    append(bytes, le32(u32Count > 0 ? u32Count - 1 : 0));
    return bytes;
}

// A row that shows its accessory, in a list style.
class CAccessoryRow : public ComponentsListItem
{
    KIT_CLASS(CAccessoryRow, ComponentsListItem, "Test::AccessoryRow")
public:
    // The list creates its rows from the class alone and can hand them no style, so the
    // constructor takes it from the static pointer.
    CAccessoryRow() { OnSetAppearance(s_pStyle); }
    // Does not own the style; the fixture's m_Style keeps it alive.
    static inline CProbeRowStyle* s_pStyle = nullptr;
    void UpdateParameterData(KitObject* pSender) override
    {
        ComponentsListItem::UpdateParameterData(pSender);
        auto* pEntry = EwCastObject<StructsS_ACCESSORY_EXPLORER_ENTRY>(Parameter.get());
        // A row without an entry, or with an entry that lacks details, gets an empty caption.
        Caption.OnSetFormatString(pEntry && pEntry->ItemDetails ? pEntry->ItemDetails->String : KitString());
    }
};

class CRowLog : public KitObject
{
    KIT_CLASS(CRowLog, KitObject, "Test::AsyncListRowLog")
public:
    void On(KitObject* pSender) { Rows.push_back(EwCastObject<ComponentsListItem>(pSender)); }
    // Holds references, so a logged row can still be examined after the list has let go of it.
    std::vector<KitRef<ComponentsListItem>> Rows;
};

class ComponentsAsyncUpdatableListTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Style = KitNew<CProbeRowStyle>();
        // Must be set before the list makes its first row, which reads it on construction.
        CAccessoryRow::s_pStyle = m_Style;
        pList = AddWidget<ComponentsAsyncUpdatableList>(EwNewRect(0, 100, 480, 800));
        pList->OnSetItemClass(CAccessoryRow::Class());
        pList->OnSetParameter(EwGetAutoObject(ParametersACCESSORY_EXPLORER_CONTENT));
        pList->OnSetParameter1(EwGetAutoObject(ParametersACCESSORY_SCAN));
        m_Log = KitNew<CRowLog>();
        pList->OnActivate = KitSlot(m_Log.get(), &CRowLog::On);
        Settle();
        content(3);
    }
    void content(uint32_t u32Count)
    {
        Receive(EwGetAutoObject(ParametersACCESSORY_EXPLORER_CONTENT), Accessories(u32Count));
        Settle();
    }
    std::vector<SSent> scans()
    {
        std::vector<SSent> out;
        // Keeps the scan messages and drops the rest, such as requests. Dropped messages are gone
        // as well, so a test cannot look for them afterwards.
        for (const SSent& s : WithoutRequests(Sent()))
            if (s.Pid == kScanPid)
                out.push_back(s);
        return out;
    }
    KitPoint buttonCentre() const
    {
        const KitRect r = pList->UpdateButton.GetExtent();
        // The 100 is the list's top edge on the root. A button at 160..315 by 627..682 is touched
        // at (237, 754).
        return KitPoint{(r.Point1.X + r.Point2.X) / 2, 100 + (r.Point1.Y + r.Point2.Y) / 2};
    }
    bool waiting() const { return pList->WaitIndicator.HasState(KitViewStateVisible); }

    void TearDown() override
    {
        // Cleared while m_Style still holds the object, so that the pointer never outlives it.
        CAccessoryRow::s_pStyle = nullptr;
        WidgetBench::TearDown();
    }

    ComponentsAsyncUpdatableList* pList = nullptr;
    KitRef<CRowLog> m_Log;
    KitRef<CProbeRowStyle> m_Style;
};

TEST_F(ComponentsAsyncUpdatableListTest, TheBarLiesBelowTheListWithTheButtonAThirdAcross)
{
    // The widget is 700 high, from 100 to 800 on the root, and the bar takes the lowest 90.
    EXPECT_EQ(pList->List.Bounds, EwNewRect(0, 0, 480, 700 - 90));
    EXPECT_EQ(pList->ButtonBar.Bounds, EwNewRect(0, 610, 480, 700));
    // The left edge is 480 / 3. At 55 high, the button has 17 pixels of the bar above it and 18
    // below.
    EXPECT_EQ(pList->UpdateButton.Bounds, EwNewRect(160, 627, 315, 682));
    EXPECT_EQ(pList->WaitIndicator.Bounds, EwNewRect(315, 627, 385, 682));
    EXPECT_EQ(pList->UpdateButton.Label, KitString("Update"));
    EXPECT_EQ(pList->List.VerticalList.NoOfItems, 3);
    EXPECT_FALSE(waiting());
}

TEST_F(ComponentsAsyncUpdatableListTest, UpdateAsksForASearchAndWaitsForTheNextContent)
{
    // Discards what the setup sent, so that the comparison below sees this tap alone.
    scans();
    Tap(buttonCentre());
    RunFor(200);
    // The scan parameter holds 0: it is sent again.
    EXPECT_EQ(scans(), (std::vector<SSent>{{kScanPid, le32(0)}}));
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(pList->WaitIndicator.Animate);
    EXPECT_FALSE(pList->UpdateButton.HasState(KitViewStateEnabled));
    Render();
    // The accessories' rows of 85 px, then the bar in the header colour.
    EXPECT_EQ(Rgb(10, 100 + 3 * 85 - 10), RgbOf(kDefaultBg));
    // On the root the bar covers y = 710..800, so 750 lies inside it, left of the button.
    EXPECT_EQ(Rgb(10, 100 + 650), RgbOf(EwGetVariantOfColor(ResColorHeader)));
    Gallery("AsyncUpdatableList-waiting");

    // Another tap while it waits asks nothing.
    Tap(buttonCentre());
    RunFor(200);
    EXPECT_TRUE(scans().empty());

    content(5);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(pList->UpdateButton.HasState(KitViewStateEnabled));
    EXPECT_EQ(pList->List.VerticalList.NoOfItems, 5);

    // A scan value the service set is set back to 0, which publishes it.
    Receive(EwGetAutoObject(ParametersACCESSORY_SCAN), le32(1));
    Settle();
    // Clears the messages again, so that the 0 expected below can come from the tap alone.
    scans();
    Tap(buttonCentre());
    RunFor(200);
    EXPECT_EQ(scans(), (std::vector<SSent>{{kScanPid, le32(0)}}));
    EXPECT_EQ(EwGetAutoObject(ParametersACCESSORY_SCAN)->Value, 0u);
}

TEST_F(ComponentsAsyncUpdatableListTest, UpdateIsDisabledWhileTheDeviceIsBusyOrTheNetworkIsDown)
{
    // Its conditions: a running measurement (bit 33), a partition (bit 17),
    // a measurement series (bit 16), the network not yet up (bit 37).
    struct SCase
    {
        uint32_t WordA;
        uint32_t WordB;
        bool Enabled;
    };
    // WordB carries bits 32 and up: bit 33 is 1 << 1 there and bit 37 is 1 << 5. The last case
    // repeats the first, to show that the button comes back once the conditions are gone.
    const SCase aCases[] = {
        {0, 0, true}, {0, 1u << 1, false}, {1u << 17, 0, false}, {1u << 16, 0, false}, {0, 1u << 5, false}, {0, 0, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.WordA << " " << c.WordB);
        ReceiveGlobalState(c.WordA, c.WordB);
        EXPECT_EQ(pList->UpdateButton.HasState(KitViewStateEnabled), c.Enabled);
        EXPECT_TRUE(pList->List.HasState(KitViewStateEnabled)) << "the list itself stays usable";
        scans();
        Tap(buttonCentre());
        RunFor(200);
        EXPECT_EQ(scans().empty(), !c.Enabled);
        // In the enabled cases the tap has left the list waiting with its button disabled. A
        // content record ends that, or the next case would start from the wrong state.
        content(3);
    }
}

TEST_F(ComponentsAsyncUpdatableListTest, WithoutAScanParameterUpdateDoesNothing)
{
    // With nothing to send no content would be asked for, so the list must not start to wait and
    // the button stays usable.
    pList->OnSetParameter1(nullptr);
    Settle();
    scans();
    Tap(buttonCentre());
    RunFor(200);
    EXPECT_TRUE(scans().empty());
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(pList->UpdateButton.HasState(KitViewStateEnabled));
}

TEST_F(ComponentsAsyncUpdatableListTest, ADisabledListIsCoveredByAButtonThatSaysWhy)
{
    EXPECT_FALSE(pList->DisabledCover.HasState(KitViewStateVisible));
    pList->GlobalState0 = 134;   // disabled during a measurement, bit 33
    ReceiveGlobalState(0, 0x2);
    ASSERT_FALSE(pList->HasState(KitViewStateEnabled));
    EXPECT_TRUE(pList->DisabledCover.HasState(KitViewStateVisible));
    // The cover is visible but disabled itself: a tap on it brings up the reason as a tooltip and
    // does not reach the row beneath.
    EXPECT_FALSE(pList->DisabledCover.HasState(KitViewStateEnabled));
    EXPECT_EQ(pList->DisabledCover.Bounds, pList->List.Bounds);

    // 40 pixels into the first row, which is 85 high.
    const KitPoint onRow{200, 100 + 40};
    Tap(onRow);
    RunFor(200);
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Ongoing measurement"), onRow}}));
    EXPECT_TRUE(m_Log->Rows.empty());

    // With the state clear the cover goes, and the same touch now activates row 0.
    ReceiveGlobalState(0, 0);
    EXPECT_FALSE(pList->DisabledCover.HasState(KitViewStateVisible));
    Tap(onRow);
    RunFor(200);
    ASSERT_EQ(m_Log->Rows.size(), 1u);
    EXPECT_EQ(m_Log->Rows[0]->ItemIndex, 0);
    auto* pEntry = EwCastObject<StructsS_ACCESSORY_EXPLORER_ENTRY>(m_Log->Rows[0]->Parameter.get());
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->ItemDetails->String, KitString("accessory 0"));
}
}  // namespace
}  // namespace components_async_updatable_list_test
