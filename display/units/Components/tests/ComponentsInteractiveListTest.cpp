// The editable lists on the test clock: the recording signals (add button,
// row popups, the "×" that switches a signal off on the wire, counts from
// the peer capped to the record) and the STIPA averaging rows (columns,
// marks only on deletable cycles, dimmed inactive cycles), with the header
// that marks every row and swaps the add button for delete.
#include "Components/ComponentsInteractiveList.h"
#include "Components/ComponentsStipaAvgListItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "SettingsBench.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace components_interactive_list_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kDark = 1;
constexpr int32_t kLeft = 40;
constexpr int32_t kTop = 100;
constexpr int32_t kRowHeight = 50;

// Adds one word to the record in the byte order le32 gives, so the builders below can list fields
// in wire order.
void append(Bytes& b, uint32_t u32)
{
    for (uint8_t u8 : le32(u32))
        b.push_back(u8);
}
// Builds a recording record: the count, then always ten signal words. Missing signals become 0 and
// extra ones are dropped, so signals(3, {10, 20, 30}) is 3, 10, 20, 30 and seven zeros. The count
// is not checked against the list, which lets a test send counts no real record can hold.
Bytes signals(uint32_t u32Active, const std::vector<int32_t>& aiSignals)
{
    Bytes b;
    append(b, u32Active);
    for (int32_t i = 0; i < 10; ++i)
        append(b, static_cast<uint32_t>(i < static_cast<int32_t>(aiSignals.size()) ? aiSignals[i] : 0));
    return b;
}
// The field order matters: tests fill it by position, as in {0.61f, 60.0f, 0, 1, 0}. Flags left
// out stay 1, which gives an active, deletable cycle.
struct SCycle
{
    float fSti = 0.0f;
    float fLAeq = 0.0f;
    uint32_t u32Status = 1, u32Active = 1, u32Deletable = 1;
};
// Builds an averaging record: four zero words, then always eight cycles of five words. Cycles not
// given are default ones, whose three flags are 1 just like real cycles; only their zero values
// set them apart. The tests that expect three rows from three cycles depend on that.
Bytes averaging(const std::vector<SCycle>& aCycles)
{
    Bytes b;
    for (int32_t i = 0; i < 4; ++i)
        append(b, 0);   // average and delta
    for (int32_t i = 0; i < 8; ++i)
    {
        const SCycle c = i < static_cast<int32_t>(aCycles.size()) ? aCycles[i] : SCycle{};
        // Sends the float's bit pattern. A plain conversion to an integer would turn 0.61 into 0.
        append(b, std::bit_cast<uint32_t>(c.fSti));
        append(b, std::bit_cast<uint32_t>(c.fLAeq));
        append(b, c.u32Status);
        append(b, c.u32Active);
        append(b, c.u32Deletable);
    }
    return b;
}

// A select-all check box: a tap flips it.
class CHeader : public ComponentsTouchControl
{
    KIT_CLASS(CHeader, ComponentsTouchControl, "Test::InteractiveListHeader")
public:
    CHeader() { OnSetBounds(EwNewRect(0, 0, 340, kRowHeight)); }
    void onActivateFunction(KitObject* /*pSender*/) override { OnSetSelected(!Selected); }
};
// Averaging cycles without their entries, as a wrong record would give.
class CNoCycles : public StructsS_STIPA_AVERAGING
{
    // Derives from the real averaging record so that a row can take it as its parameter, yet
    // answers every entry lookup with null.
    KIT_CLASS(CNoCycles, StructsS_STIPA_AVERAGING, "Test::NoCycles")
public:
    KitObject* GetObjectData(int32_t /*iRow*/) override { return nullptr; }
};
class ComponentsInteractiveListTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(kDark);
        AddScreenBackground(Container());
    }
    // Row height, row class and the optional header are set before the record is attached; Settle
    // then runs so that callers look at a finished layout.
    ComponentsInteractiveList* addList(const KitClass* pRows, ParameterParameter* pRecord, CHeader* pHeader = nullptr)
    {
        auto* p = AddWidget<ComponentsInteractiveList>(EwNewRect(kLeft, kTop, kLeft + 390, kTop + 555));
        p->OnSetItemHeight(kRowHeight);
        p->OnSetItemClass(pRows);
        if (pHeader)
            p->OnSetHeader(pHeader);
        p->OnSetParameter(pRecord);
        Settle();
        return p;
    }
    static ParameterParameter* recording() { return EwGetAutoObject(ParametersSLM_RECORDING_SELECTED_SIGNALS); }
    static ParameterParameter* stipa() { return EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA); }
    template <class T>
    static T* row(ComponentsInteractiveList* p, int32_t i)
    {
        return EwCastObject<T>(p->List.GetViewForItem(i));
    }
    // A point on row i, x from the list's left.
    static KitPoint onRow(ComponentsInteractiveList* p, int32_t i, int32_t x)
    {
        // The list's own top is added because a header pushes the rows down: the middle of row 2
        // is at y 225 without a header and at 275 below a 50-pixel one. Holds only while the list
        // is not scrolled.
        return KitPoint{kLeft + x, kTop + p->List.Bounds.Point1.Y + i * kRowHeight + kRowHeight / 2};
    }
    static int32_t height(ComponentsGroup* p) { return p->Bounds.Point2.Y - p->Bounds.Point1.Y; }
};

TEST_F(ComponentsInteractiveListTest, RecordingRowsFollowTheCountCappedToTheRecordAndTheAddButtonItsRoom)
{
    ComponentsInteractiveList* p = addList(ComponentsRecordingListItem::Class(), recording());
    struct SCase
    {
        uint32_t u32Active;
        int32_t iRows;
        bool bAdd;
    };
    // Beyond ten the rows would read outside the record; 0x7FFFFFFF rows
    // would overflow the height; 0xFFFFFFFF is -1 as the list counts.
    const SCase aCases[] = {{9, 9, true}, {10, 10, false}, {0, 0, true}, {11, 10, false}, {0x7FFFFFFF, 10, false},
                            {0xFFFFFFFF, 0, true}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "active " << c.u32Active);
        // Console and standard output are both emptied for each case and joined afterwards, so the
        // message is found on either path and lines of an earlier case are not counted.
        m_Kit.ClearConsole();
        testing::internal::CaptureStdout();
        Receive(recording(), signals(c.u32Active, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        Settle();
        const std::string strOut = testing::internal::GetCapturedStdout() + m_Kit.Console();
        size_t uLines = 0;
        for (size_t u = strOut.find("capped"); u != std::string::npos; u = strOut.find("capped", u + 1))
            ++uLines;
        // The count is read as signed first, as the list does: 0xFFFFFFFF becomes -1, differs from
        // 0 rows and must be reported too, while 10 equals its ten rows and must stay silent.
        const bool bCapped = static_cast<int64_t>(static_cast<int32_t>(c.u32Active)) != c.iRows;
        EXPECT_EQ(uLines, bCapped ? 1u : 0u) << strOut;
        EXPECT_EQ(p->List.NoOfItems, c.iRows);
        // The button's 50 pixels stay part of the height even when it is disabled: ten rows give
        // 550, no rows give 50.
        EXPECT_EQ(height(p), c.iRows * kRowHeight + 50) << "rows and the add button below";
        EXPECT_EQ(p->AddButton.Bounds.Point1, (KitPoint{0, c.iRows * kRowHeight}));
        EXPECT_EQ(p->AddButton.HasState(KitViewStateEnabled), c.bAdd);
    }
    // Nine signals leave room for one more, so only the running measurement can disable the button
    // here.
    Receive(recording(), signals(9, {}));
    ReceiveGlobalState(0, kWordBOngoing);
    EXPECT_FALSE(p->AddButton.HasState(KitViewStateEnabled)) << "not during a measurement";
}

TEST_F(ComponentsInteractiveListTest, TheCrossSwitchesItsSignalOffOnTheWireAndTheRowOpensItsSignalPopup)
{
    ComponentsInteractiveList* p = addList(ComponentsRecordingListItem::Class(), recording());
    Receive(recording(), signals(3, {10, 20, 30}));
    Settle();
    auto* pThird = row<ComponentsRecordingListItem>(p, 2);
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->ArrayIndex, 2);
    // rfind from position 0 can match only at the start, so this is a prefix test. The label
    // counts from one, while ArrayIndex counts from zero.
    EXPECT_EQ(pThird->Label.ToUtf8().rfind("3.\u00A0^", 0), 0u) << pThird->Label.ToUtf8();
    Gallery("InteractiveList-recording");

    // Discards what has been sent so far, so that the comparison below sees only what the tap
    // causes.
    Sent();
    // 25 pixels from the right edge hits the cross; the later tap at x 100 hits the body of the
    // same row and opens the popup instead.
    Tap(onRow(p, 2, 390 - 25), 80);
    RunFor(100);
    // The whole record goes out again, not just the changed entry: the count stays 3 and the other
    // signals keep their values.
    Bytes expected = signals(3, {10, 20, ComponentsRecordingListItem::SIGNAL_OFF});
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{static_cast<uint32_t>(recording()->Pid), expected}}));

    Tap(onRow(p, 2, 100), 80);
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{50, 1, 0}}));

    // Nothing behind the tenth signal has a popup.
    auto* pLone = AddWidget<ComponentsRecordingListItem>(EwNewRect(kLeft, 700, kLeft + 340, 750));
    pLone->OnSetParameter(recording());
    // Index 10 would be an eleventh signal, one past the last entry of the record. The row stands
    // alone below the list, so the tap can reach nothing else.
    pLone->OnSetArrayIndex(10);
    Settle();
    Tap(KitPoint{kLeft + 100, 725}, 80);
    RunFor(100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(ComponentsInteractiveListTest, TheHeaderMarksEveryRowAndSwapsAddForDeleteUntilTheLastRowIsUnmarked)
{
    auto* pHeader = KitNew<CHeader>();
    ComponentsInteractiveList* p = addList(ComponentsStipaAvgListItem::Class(), stipa(), pHeader);
    Receive(stipa(), averaging({{0.61f, 60.0f}, {0.55f, 58.0f}, {0.7f, 62.0f}}));
    Settle();
    EXPECT_EQ(p->List.NoOfItems, 3);
    EXPECT_EQ(p->List.Bounds.Point1.Y, kRowHeight) << "below the header";
    // The inner list keeps room for all eight cycles, 400 pixels, although only three rows are
    // filled.
    EXPECT_EQ(height(&p->List), 8 * kRowHeight) << "as tall as all cycles";
    EXPECT_EQ(p->AddButton.Bounds.Point1.X, 390 - 50) << "bottom right for averaging";
    EXPECT_TRUE(p->AddButton.HasState(KitViewStateVisible));
    EXPECT_FALSE(p->DeleteButton.HasState(KitViewStateVisible));

    Tap(KitPoint{kLeft + 20, kTop + 25}, 80);
    RunFor(100);
    // Bit i stands for row i. Only the three existing rows are marked; the five unused cycles
    // leave their bits clear.
    EXPECT_EQ(p->selectionMask, 0b111u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(row<ComponentsStipaAvgListItem>(p, i)->Selected) << "row " << i;
    EXPECT_TRUE(p->DeleteButton.HasState(KitViewStateVisible));
    EXPECT_FALSE(p->AddButton.HasState(KitViewStateVisible));
    Gallery("InteractiveList-averaging-marked");

    // Delete is checked before each tap, so it must still show while a single row is marked; add
    // returns only after the third tap.
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(testing::Message() << "unmarking row " << i);
        EXPECT_TRUE(p->DeleteButton.HasState(KitViewStateVisible));
        Tap(onRow(p, i, 20), 80);
        RunFor(100);
        EXPECT_FALSE(row<ComponentsStipaAvgListItem>(p, i)->Selected);
    }
    EXPECT_EQ(p->selectionMask, 0u);
    // Only rows were tapped, so the list itself must have cleared the header's mark.
    EXPECT_FALSE(pHeader->Selected);
    EXPECT_FALSE(p->DeleteButton.HasState(KitViewStateVisible));
    EXPECT_TRUE(p->AddButton.HasState(KitViewStateVisible));
}

TEST_F(ComponentsInteractiveListTest, HeaderMarkingOnTheRecordingListShowsDelete)
{
    auto* pHeader = KitNew<CHeader>();
    ComponentsInteractiveList* p = addList(ComponentsRecordingListItem::Class(), recording(), pHeader);
    CActivations deletes;
    p->OnDelete = deletes.Slot();
    Receive(recording(), signals(2, {10, 20}));
    Settle();
    Gallery("InteractiveList-recording-normal");
    Tap(KitPoint{kLeft + 20, kTop + 25}, 80);
    RunFor(100);
    EXPECT_EQ(p->selectionMask, 0b11u);
    EXPECT_TRUE(row<ComponentsRecordingListItem>(p, 1)->Selected);
    EXPECT_TRUE(p->DeleteButton.HasState(KitViewStateVisible));
    EXPECT_FALSE(p->AddButton.HasState(KitViewStateVisible));
    Gallery("InteractiveList-recording-marked");

    // On a recording list the button is at the bottom left, in the last 50 pixels of the height,
    // unlike the bottom right used for averaging.
    Tap(KitPoint{kLeft + 25, kTop + height(p) - 25}, 80);
    RunFor(100);
    // One activation, and its sender is the list, not the button inside it.
    EXPECT_EQ(deletes.Senders, (std::vector<KitObject*>{p}));
    // No new record has arrived since the tap, so the delete itself must clear the marks and bring
    // the add button back.
    EXPECT_EQ(p->selectionMask, 0u);
    EXPECT_FALSE(row<ComponentsRecordingListItem>(p, 0)->Selected);
    EXPECT_TRUE(p->AddButton.HasState(KitViewStateVisible));
}

TEST_F(ComponentsInteractiveListTest, AveragingRowsShowTheirCycleInColumnsAndMarkOnlyDeletableCycles)
{
    ComponentsInteractiveList* p = addList(ComponentsStipaAvgListItem::Class(), stipa());
    // Each row differs in one respect: row 0 has status 0 and is not deletable, row 1 is inactive,
    // row 2 has all flags set.
    Receive(stipa(), averaging({{0.61f, 60.0f, 0, 1, 0}, {0.55f, 58.0f, 1, 0, 1}, {0.6543f, 61.25f, 1, 1, 1}}));
    Settle();
    auto* pThird = row<ComponentsStipaAvgListItem>(p, 2);
    ASSERT_NE(pThird, nullptr);
    // A 340-px row.
    pThird->OnSetBounds(KitRect{pThird->Bounds.Point1, KitPoint{pThird->Bounds.Point1.X + 340, pThird->Bounds.Point2.Y}});
    Settle();
    EXPECT_EQ(pThird->Caption.Bounds.Point1.X, 40);
    EXPECT_EQ(pThird->Caption.Bounds.Point2.X, 104);
    EXPECT_EQ(pThird->Value1Text.Bounds.Point2.X, 184);
    EXPECT_EQ(pThird->Value2Text.Bounds.Point2.X, 280);
    EXPECT_EQ(pThird->Label.ToUtf8(), "3\u00A0^√");
    EXPECT_EQ(pThird->Value1Text.TextView.String.ToUtf8(), "0.654");
    // 61.25 is exact in a float, so this pins that a half is rounded up; rounding half to even
    // would show 61.2.
    EXPECT_EQ(pThird->Value2Text.TextView.String.ToUtf8(), "61.3\u00A0^dB");
    EXPECT_EQ(row<ComponentsStipaAvgListItem>(p, 0)->Label.ToUtf8(), "1\u00A0^?");
    Gallery("StipaAvgListItem-rows");

    // Row 0 may not be deleted: a tap leaves it unmarked and reports nothing.
    auto* pFirst = row<ComponentsStipaAvgListItem>(p, 0);
    Tap(onRow(p, 0, 20), 80);
    RunFor(100);
    EXPECT_FALSE(pFirst->Selected);
    EXPECT_EQ(p->selectionMask, 0u);
    Tap(onRow(p, 2, 20), 80);
    RunFor(100);
    EXPECT_TRUE(pThird->Selected);
    // The mask holds the row's position, not a number of marks: row 2 alone is 0b100.
    EXPECT_EQ(p->selectionMask, 0b100u);

    // Row 1 does not count: dimmed while enabled; row 2 in the screen's text colour.
    auto* pSecond = row<ComponentsStipaAvgListItem>(p, 1);
    // Checked first so that the dimmed colour can only come from the cycle's active flag, not from
    // a disabled row.
    EXPECT_TRUE(pSecond->HasState(KitViewStateEnabled));
    EXPECT_EQ(pSecond->Value1Text.TextView.Color, EwGetVariantOfColor(ResColorDisabledText));
    EXPECT_EQ(pSecond->Caption.TextView.Color, EwGetVariantOfColor(ResColorDisabledText));
    EXPECT_EQ(pThird->Value1Text.TextView.Color, EwGetVariantOfColor(ResColorScreenText));
}

TEST_F(ComponentsInteractiveListTest, ACycleEntryThatIsNoCycleHalts)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // EXPECT_EXIT, instead of continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* pRow = AddWidget<ComponentsStipaAvgListItem>(EwNewRect(kLeft, kTop, kLeft + 340, kTop + 50));
    pRow->OnSetArrayIndex(0);
    KitRef<CNoCycles> record = KitNew<CNoCycles>();
    pRow->OnSetParameter(record);
    // The update is called inside the macro so that the halt ends only the child process. The
    // pattern lets any lines stand between the message and the panic, but fixes their order.
    EXPECT_EXIT(pRow->UpdateParameterData(pRow), ::testing::ExitedWithCode(1),
                "Signal was null or not setted\n(.|\n)*PANIC: System halted");
}
}  // namespace
}  // namespace components_interactive_list_test
