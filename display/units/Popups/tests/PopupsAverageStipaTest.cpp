// The STIPA averaging popup and the ambient-noise progress popup on the
// test clock: what their keys and buttons send, how the averaging values
// read, which cycles a deletion names, and how the busy bar and the
// progress line follow the measurement program's run status.
#include "Popups/PopupsAverageStipa.h"
#include "Popups/PopupsStipaNoiseMeasurePopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "IconInk.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace popups_average_stipa_test
{
namespace
{
using namespace displaytest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr uint16_t kAveragingPopup = 119;
constexpr uint16_t kNoisePopup = 136;
constexpr int32_t kButtonClose = 8;
constexpr int32_t kButtonStop = 9;
constexpr int32_t kRunStop = 0;
// The tests take 3 and 4 as settling and 10 as running.
constexpr int32_t kRunSettling = 3;
constexpr int32_t kRunRunning = 10;

uint32_t pidOf(ParameterParameter* p) { return static_cast<uint32_t>(p->Pid); }

void append(Bytes& b, uint32_t u32)
{
    for (uint8_t u8 : le32(u32))
        b.push_back(u8);
}
Bytes measVal(float f)
{
    Bytes b;
    append(b, std::bit_cast<uint32_t>(f));
    append(b, 0x04010000);   // state OK, no prefix
    return b;
}
// An averaging with the average, the spread and n deletable cycles.
Bytes averaging(float fAverage, float fSpread, int32_t iCycles)
{
    // Two values of 8 bytes and eight slots of 20 make 176 bytes, whatever iCycles is; the cycles
    // take the front slots.
    Bytes b = measVal(fAverage);
    const Bytes spread = measVal(fSpread);
    b.insert(b.end(), spread.begin(), spread.end());
    for (int32_t i = 0; i < 8; ++i)
    {
        // With 3 cycles, slots 0 to 2 hold 0.50, 0.51 and 0.52, each with 60, and slots 3 to 7 are
        // zero.
        const bool bUsed = i < iCycles;
        append(b, std::bit_cast<uint32_t>(bUsed ? 0.5f + 0.01f * static_cast<float>(i) : 0.0f));   // 0 ends the cycles
        append(b, std::bit_cast<uint32_t>(bUsed ? 60.0f : 0.0f));
        append(b, bUsed ? 1 : 0);
        append(b, bUsed ? 1 : 0);
        append(b, bUsed ? 1 : 0);
    }
    return b;
}

std::string text(const KitString& s) { return s.ToUtf8(); }
bool visible(const CoreView& view) { return view.HasState(KitViewStateVisible); }

class PopupsAverageStipaTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        // Held for the whole test, so values received before a popup opens or between two openings
        // are still there.
        for (ParameterParameter* p :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_STI)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRUN_STATUS)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_UI_TIMER_VAL)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUI_RUNSTAT_EVENT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_DELETE_AVRG_CYCLES)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_PROGRESS))})
            m_aKeep.emplace_back(p);
        AddPopupLayer();
        Settle();
    }
    // Builds the popup's data by hand instead of from a table row. m_aKeep holds it, since
    // OpenShown leaves the data's life to the test.
    UtilsPopupData* data(uint16_t u16Id, const KitClass* pClass, int32_t iButton2)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.emplace_back(pData);
        pData->PopupClass = pClass;
        pData->PopupId = u16Id;
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->SetIDPure(iButton2);
        pData->Button2 = pButton;
        return pData;
    }
    // Binds the averaging record, the noise flag and the unit as the popup's three parameters, so
    // each may be received before or after the opening. m_Averaging keeps the popup past its
    // closing, until the next opening replaces it.
    PopupsAverageStipa* openAveraging()
    {
        UtilsPopupData* pData = data(kAveragingPopup, PopupsAverageStipa::Class(), kButtonClose);
        pData->PopupParameter = EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA);
        pData->PopupParameter1 = EwGetAutoObject(ParametersSTIPA_NOISE_ADDED);
        pData->PopupParameter2 = EwGetAutoObject(ParametersUNITS_STI);
        m_Averaging = OpenShown<PopupsAverageStipa>(pData);
        return m_Averaging;
    }
    // The popup gets the progress alone; the stop event it sends is not among its parameters.
    PopupsStipaNoiseMeasurePopup* openNoise()
    {
        UtilsPopupData* pData = data(kNoisePopup, PopupsStipaNoiseMeasurePopup::Class(), kButtonStop);
        pData->PopupParameter = EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_PROGRESS);
        m_Noise = OpenShown<PopupsStipaNoiseMeasurePopup>(pData);
        return m_Noise;
    }
    void receive(ParameterParameter* p, const Bytes& payload)
    {
        Receive(p, payload);
        Settle();
    }
    void receiveInt(ParameterParameter* p, int32_t i) { receive(p, le32(static_cast<uint32_t>(i))); }
    // The frame's left button: the popup's Button2.
    void tapButton2(UtilsPopupView* pPopup)
    {
        // The button's bounds lie in the frame and the frame's in the popup, so the frame's origin
        // is added.
        const KitRect b = pPopup->Background.LeftButton.Bounds;
        const KitPoint origin = pPopup->Background.Bounds.Point1;
        Tap(KitPoint{origin.X + (b.Point1.X + b.Point2.X) / 2, origin.Y + (b.Point1.Y + b.Point2.Y) / 2}, 80);
        RunFor(300);
    }
    // The ink of a label: of the pixels in the area, the one farthest from
    // the ground.
    SRgb labelInk(KitRect area, SRgb ground) const
    {
        // Starts from the ground, so an area of one colour gives the ground back; the test of the
        // greyed label relies on that to notice a label that is gone.
        SRgb best = ground;
        int32_t iBest = 0;
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            {
                const SRgb c = Rgb(x, y);
                // The distance is the sum over the three channels: from (200, 200, 200) to (50,
                // 60, 70) it is 420. Blended edge pixels lie nearer to the ground and lose to the
                // core of the letters.
                const int32_t d = std::abs(c.R - ground.R) + std::abs(c.G - ground.G) + std::abs(c.B - ground.B);
                if (d > iBest)
                {
                    iBest = d;
                    best = c;
                }
            }
        return best;
    }
    // Takes everything sent so far and keeps one id; the rest is gone afterwards. A test that also
    // needs the popup requests therefore calls Sent() once and filters that list.
    std::vector<SSent> sentFor(ParameterParameter* p)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(Sent()))
            if (s.Pid == pidOf(p))
                out.push_back(s);
        return out;
    }

    KitRef<PopupsAverageStipa> m_Averaging;
    KitRef<PopupsStipaNoiseMeasurePopup> m_Noise;
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsAverageStipaTest, EveryCloseSwitchesAveragingOffOnce)
{
    ParameterParameter* pActive = EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE);
    // The second round opens the popup anew after a 0 has already been sent; the 0 has to go out
    // again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_NE(openAveraging(), nullptr);
        EXPECT_TRUE(sentFor(pActive).empty()) << "opening is the bar's business";
        tapButton2(m_Averaging);
        // One list for both checks, as a second Sent() would come back without these messages.
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kAveragingPopup, 2, 0}}));
        std::vector<SSent> off;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == pidOf(pActive))
                off.push_back(s);
        EXPECT_EQ(off, (std::vector<SSent>{{pidOf(pActive), le32(0)}}));
        m_pManager->ClosePopup(nullptr);
        Settle();
    }
    // A disabled popup does not close.
    openAveraging();
    m_Averaging->Background.OnSetEnabled(false);
    Settle();
    // Called directly, past the button, so the refusal is onCancel's own.
    m_Averaging->onCancel(nullptr);
    RunFor(300);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

// While a measurement runs (bit 1 of word B) the frame's CLOSE is greyed
// and a tap on it, or anywhere else on the panel, does nothing; once the
// run has ended the same tap closes.
TEST_F(PopupsAverageStipaTest, CloseIsGreyedAndDeadWhileAMeasurementRuns)
{
    ParameterParameter* pActive = EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE);
    ASSERT_NE(openAveraging(), nullptr);
    ComponentsPushButton& close = m_Averaging->Background.LeftButton;
    ASSERT_TRUE(visible(close));
    const KitRect b = close.Bounds;
    const KitPoint o = m_Averaging->Background.Bounds.Point1;
    // Inside the rounded corner and below the separating line.
    const KitRect face{{o.X + b.Point1.X + 12, o.Y + b.Point1.Y + 6}, {o.X + b.Point2.X - 12, o.Y + b.Point2.Y - 6}};
    Render();
    // The ground is taken from the corner of the face while the label is still in its normal ink;
    // both measurements use this same ground.
    const SRgb panel = Rgb(face.Point1.X, face.Point1.Y);
    const SRgb label = labelInk(face, panel);

    ReceiveGlobalState(0, 1u << 1);
    Settle();
    EXPECT_FALSE(close.HasState(KitViewStateEnabled));
    Render();
    const SRgb greyed = labelInk(face, panel);
    // The bare ground would mean that the label vanished, the old ink that nothing was greyed.
    EXPECT_NE(greyed, panel) << "the label still shows";
    EXPECT_NE(greyed, label) << "in another ink";
    tapButton2(m_Averaging);
    // The header, the average and an empty spot of the list.
    for (KitPoint at : {KitPoint{240, 140}, KitPoint{170, 210}, KitPoint{240, 540}})
    {
        Tap(at, 80);
        RunFor(300);
    }
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    EXPECT_TRUE(sentFor(pActive).empty());
    EXPECT_TRUE(m_pManager->IsPopupOpen());

    // The same tap closes now, so the earlier one failed for the running measurement and not for a
    // wrong spot.
    ReceiveGlobalState(0, 0);
    Settle();
    EXPECT_TRUE(close.HasState(KitViewStateEnabled));
    tapButton2(m_Averaging);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kAveragingPopup, 2, 0}}));
    EXPECT_EQ(SentTo(pidOf(pActive), sent), (std::vector<SSent>{{pidOf(pActive), le32(0)}}));
}

// The second START sends 1 again right after the first, so no change of the value is needed for a
// message.
TEST_F(PopupsAverageStipaTest, TheStartKeySendsStartEveryTimeAndTheStopKeyStop)
{
    ParameterParameter* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    openAveraging();
    Key(PopupsAverageStipa::KEY_START);
    Key(PopupsAverageStipa::KEY_START);
    Key(PopupsAverageStipa::KEY_STOP);
    EXPECT_EQ(sentFor(pEvent), (std::vector<SSent>{{pidOf(pEvent), le32(1)}, {pidOf(pEvent), le32(1)}, {pidOf(pEvent), le32(0)}}));
}

TEST_F(PopupsAverageStipaTest, DeletingSendsTheMarkedCyclesInOneMessage)
{
    receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), averaging(0.6f, 0.02f, 4));
    openAveraging();
    ComponentsInteractiveList& list = m_Averaging->CycleList;
    ASSERT_EQ(list.List.NoOfItems, 4);
    const KitPoint origin = list.Bounds.Point1;
    for (int32_t i : {0, 2})
    {
        // Rows are 32 pixels high and the tap goes to their middle: for row 2 that is 80 pixels
        // below the inner list's upper edge. That edge is added, since the inner list's bounds lie
        // in CycleList.
        Tap(KitPoint{origin.X + 20, origin.Y + list.List.Bounds.Point1.Y + 32 * i + 16}, 80);
        RunFor(100);
    }
    // Bit i stands for row i, so rows 0 and 2 give 5.
    ASSERT_EQ(list.selectionMask, 0b101u);
    ASSERT_TRUE(visible(list.DeleteButton));
    const KitRect del = list.DeleteButton.Bounds;
    Tap(KitPoint{origin.X + (del.Point1.X + del.Point2.X) / 2, origin.Y + (del.Point1.Y + del.Point2.Y) / 2}, 80);
    RunFor(100);
    ParameterParameter* pDelete = EwGetAutoObject(ParametersSTIPA_DELETE_AVRG_CYCLES);
    Bytes expected;
    // One 32-bit word for each of the eight cycles, 1 for delete: 32 bytes in a single message,
    // not one message per cycle.
    for (uint32_t u32 : {1, 0, 1, 0, 0, 0, 0, 0})
        append(expected, u32);
    EXPECT_EQ(sentFor(pDelete), (std::vector<SSent>{{pidOf(pDelete), expected}}));
    // The marks go with the message, so another deletion would not name these rows again.
    EXPECT_EQ(list.selectionMask, 0u);
}

// Eight cycles fill the list and its add button greys; a record that runs
// on with further cycles from a peer still shows eight rows.
TEST_F(PopupsAverageStipaTest, MoreCyclesThanTheRecordHoldsShowEightRows)
{
    receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), averaging(0.6f, 0.02f, 8));
    ASSERT_NE(openAveraging(), nullptr);
    ComponentsInteractiveList& list = m_Averaging->CycleList;
    EXPECT_EQ(list.List.NoOfItems, 8);
    EXPECT_FALSE(list.AddButton.HasState(KitViewStateEnabled));

    // Two more cycles of 20 bytes after the full record make 216 bytes; the surplus must not add
    // rows.
    Bytes longer = averaging(0.61f, 0.02f, 8);
    for (int32_t i = 0; i < 2; ++i)
        for (uint32_t u32 : {std::bit_cast<uint32_t>(0.7f), std::bit_cast<uint32_t>(60.0f), 1u, 1u, 1u})
            append(longer, u32);
    receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), longer);
    EXPECT_EQ(list.List.NoOfItems, 8);
    Render();
    // The popup goes on: a well-formed record is taken after it.
    receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), averaging(0.55f, 0.02f, 3));
    EXPECT_EQ(list.List.NoOfItems, 3);
    EXPECT_EQ(text(m_Averaging->AverageText.String), "0.55");
}

TEST_F(PopupsAverageStipaTest, AverageAndSpreadReadWithTheirDecimals)
{
    // The average reads with two decimals and the spread with three, and a not-a-number turns to
    // dashes for itself alone: the two middle rows lose one value each and keep the other.
    const struct
    {
        float Average;
        float Spread;
        const char* AverageText;
        const char* SpreadText;
    } aRows[] = {
        {0.6234f, 0.0312f, "0.62", "0.031"},
        {kNaN, 0.0312f, "-.--", "0.031"},
        {0.5f, kNaN, "0.50", "-.---"},
        {kNaN, kNaN, "-.--", "-.---"},
    };
    openAveraging();
    // Before an averaging has come in, both texts show dashes, so the popup does not open with a
    // zero.
    EXPECT_EQ(text(m_Averaging->AverageText.String), "-.--");
    EXPECT_EQ(text(m_Averaging->SpreadText.String), "-.---");
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.AverageText);
        receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), averaging(row.Average, row.Spread, 2));
        EXPECT_EQ(text(m_Averaging->AverageText.String), row.AverageText);
        EXPECT_EQ(text(m_Averaging->SpreadText.String), row.SpreadText);
    }
    EXPECT_FALSE(visible(m_Averaging->NoiseText));
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    EXPECT_TRUE(visible(m_Averaging->NoiseText));
    receiveInt(EwGetAutoObject(ParametersUNITS_STI), 1);
    EXPECT_EQ(text(m_Averaging->UnitText.String), " CIS");
    // A button label holds escaped text, so the expected unit is escaped in the same way.
    EXPECT_EQ(m_Averaging->ListHeader->Label1, ComponentsPushButton::EscapeText(KitString(" CIS")));
}

TEST_F(PopupsAverageStipaTest, TheBusyBarCoversTheSettlingAndTheLineTheWholeMeasurementTime)
{
    const struct
    {
        const char* Name;
        Bytes Timer;   // hours, minutes, seconds, defined
        int32_t Ms;
    } aRows[] = {
        {"00:00:15", {0, 0, 15, 1}, 15000},
        {"00:01:00", {0, 1, 0, 1}, 60000},
        {"00:10:00", {0, 10, 0, 1}, 600000},
    };
    // A stopped run is the starting point, so no bar of an earlier status shows in the first row.
    receiveInt(EwGetAutoObject(ParametersRUN_STATUS), kRunStop);
    openAveraging();
    PopupsAverageStipa* p = m_Averaging;
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // The time is received before the run starts, since the line takes its duration from it.
        receive(EwGetAutoObject(ParametersSLM_UI_TIMER_VAL), row.Timer);
        EXPECT_FALSE(visible(p->BusyBar));
        receiveInt(EwGetAutoObject(ParametersRUN_STATUS), kRunSettling);
        EXPECT_TRUE(visible(p->BusyBar));
        EXPECT_FALSE(visible(p->ProgressLine));
        receiveInt(EwGetAutoObject(ParametersRUN_STATUS), kRunSettling + 1);
        EXPECT_TRUE(visible(p->BusyBar)) << "still settling";
        receiveInt(EwGetAutoObject(ParametersRUN_STATUS), kRunRunning);
        EXPECT_FALSE(visible(p->BusyBar));
        ASSERT_TRUE(visible(p->ProgressLine));
        EXPECT_EQ(p->ProgressEffect.CycleDuration, row.Ms);
        RunFor(static_cast<uint32_t>(row.Ms / 2), 100);
        // Halfway, the width has to lie between the two ends; the exact pixel is left open.
        const int32_t iHalf = p->ProgressLine.Bounds.Point2.X - p->ProgressLine.Bounds.Point1.X;
        EXPECT_GT(iHalf, 0);
        EXPECT_LT(iHalf, 400);
        // For 15 s this runs 7.7 s after the first 7.5 s, 200 ms past the end. The line must still
        // be full: one that began again would be short.
        RunFor(static_cast<uint32_t>(row.Ms / 2 + 200), 100);
        EXPECT_EQ(p->ProgressLine.Bounds.Point2.X - p->ProgressLine.Bounds.Point1.X, 400) << "the background's width";
        receiveInt(EwGetAutoObject(ParametersRUN_STATUS), kRunStop);
        EXPECT_FALSE(visible(p->ProgressLine));
        // Hidden and also drawn back to no width, so the next row starts from nothing.
        EXPECT_EQ(p->ProgressLine.Bounds.Point2.X, p->ProgressLine.Bounds.Point1.X);
    }
}

TEST_F(PopupsAverageStipaTest, TheNoisePopupOnlyAsksToStop)
{
    EnumsE_ON_UI_RUNSTAT_EVENT* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    ParameterParameter* pProgress = EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_PROGRESS);
    // With 0 held, STOP is no change of the value and still has to go out.
    for (int32_t iHeld : {1, 0})
    {
        SCOPED_TRACE(testing::Message() << "held " << iHeld);
        pEvent->SetIDPure(iHeld);
        ASSERT_NE(openNoise(), nullptr);
        Key(PopupsStipaNoiseMeasurePopup::KEY_STOP);
        RunFor(300);
        const std::vector<SSent> sent = Sent();
        EXPECT_TRUE(PopupRequests(sent).empty()) << "the measurement program closes it";
        std::vector<SSent> stops;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == pidOf(pEvent))
                stops.push_back(s);
        EXPECT_EQ(stops, (std::vector<SSent>{{pidOf(pEvent), le32(0)}}));
        // The frame's button sends the same as the stop key, and a second time while the popup
        // stays open.
        tapButton2(m_Noise);
        EXPECT_EQ(sentFor(pEvent), (std::vector<SSent>{{pidOf(pEvent), le32(0)}})) << "STOP again";
        // A finished progress, 100, must not make the popup close or stop on its own.
        receiveInt(pProgress, 100);
        RunFor(300);
        EXPECT_TRUE(Sent().empty()) << "the end of the progress does nothing";
        EXPECT_TRUE(m_pManager->IsPopupOpen());
        // Takes the part of the measurement program, to which the popup leaves the closing.
        m_pManager->ClosePopup(nullptr);
        Settle();
    }
}

TEST_F(PopupsAverageStipaTest, Gallery)
{
    receive(EwGetAutoObject(ParametersSTIPA_AVERAGE_DATA), averaging(0.6234f, 0.0312f, 3));
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    openAveraging();
    Gallery("AverageStipa");
    ReceiveGlobalState(0, 1u << 1);
    Settle();
    Gallery("AverageStipa-measuring");
    // The running state is cleared first, so it does not carry over to the noise popup's picture.
    ReceiveGlobalState(0, 0);
    m_pManager->ClosePopup(nullptr);
    Settle();
    RunFor(300);
    // Received before the opening, so the picture shows the popup picking up a progress under way.
    receiveInt(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_PROGRESS), 40);
    openNoise();
    Gallery("StipaNoiseMeasurePopup");
}
TEST_F(PopupsAverageStipaTest, TheAverageAndTheSpreadHaveTheirMarks)
{
    PopupsAverageStipa* pPopup = openAveraging();
    ASSERT_NE(pPopup, nullptr);
    for (ViewsImage* pIcon : {&pPopup->AverageIcon, &pPopup->SpreadIcon})
    {
        SCOPED_TRACE(pIcon == &pPopup->AverageIcon ? "average" : "spread");
        // Two pictures, with and without the bitmap: what differs inside the icon's area is the
        // icon's ink. Each pass renders its own first picture, so the average's removed bitmap
        // does not count in the pass for the spread.
        const KitPngImage with = Render();
        const KitRect area = pIcon->Bounds;
        pIcon->OnSetBitmap(nullptr);
        Settle();
        EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), area)));
    }
}

}  // namespace
}  // namespace popups_average_stipa_test
