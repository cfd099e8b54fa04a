// The STIPA result screens on the widget bench: the index with its blink
// while faulted, the measured index shown only with the noise correction,
// and the modulation-transfer table filled from the measurement program's
// record. Values arrive as the measurement program's datagrams.
#include "Application/ApplicationSTIPA_AmbientNoiseContentScreen.h"
#include "Application/ApplicationSTIPA_MFTableContentScreen.h"
#include "Application/ApplicationSTIPA_NumericalContenScreen.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "IconInk.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace application_stipa_screens_test
{
namespace
{
using namespace displaytest;

// Stands for an index that is not defined, which the screens show as "-.--".
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The state values go into byte 6 of a measured value, and kNoPrefix goes into byte 7.
constexpr uint8_t kOk = 1;
constexpr uint8_t kFault = 2;
constexpr uint8_t kNoPrefix = 4;

// Writes four bytes at the offset without a check, so the caller must have sized the buffer. The
// float's bits are copied into an integer and laid out by le32, low byte first: 0.5f is 0x3F000000
// and becomes 00 00 00 3F.
void putFloat(Bytes& bytes, size_t offset, float f)
{
    uint32_t u32;
    std::memcpy(&u32, &f, 4);
    const Bytes word = le32(u32);
    std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A measured value: the float, then range, limit, state and unit scale.
Bytes measVal(float fValue, uint8_t u8State, uint8_t u8Range = 0)
{
    Bytes bytes(8, 0);
    putFloat(bytes, 0, fValue);
    // Byte 5, the limit, stays zero in every value built here.
    bytes[4] = u8Range;
    bytes[6] = u8State;
    bytes[7] = kNoPrefix;
    return bytes;
}

// Folds each character outside ASCII into "#", so a symbol can stand in a plain expected string.
// Which symbol it was is lost, and a test that cares must compare the KitString itself.
std::string text(const KitString& s)
{
    std::string out;
    for (int32_t i = 0; i < s.Length(); ++i)
        out += s[i] < 0x80 ? static_cast<char>(s[i]) : '#';
    return out;
}

bool visible(const CoreView& view) { return view.HasState(KitViewStateVisible); }

// Values go in through receive(), as payloads for a parameter, and are read back from the widgets'
// texts and states. A test chooses when to add its screen, so it can deliver values before or
// after the screen exists.
class ApplicationSTIPA_ScreensTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The references in m_Held keep these parameters alive for the whole test, so a value
        // received before any screen is added is still there when the screen reads it. The casts
        // give the list one common element type.
        for (ParameterParameter* p :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_VALUE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_STI)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_EDITION)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_MF_TABLE_DATA))})
            m_Held.emplace_back(p);
    }
    // Settling is part of every receive, so expectations can follow directly.
    void receive(ParameterParameter* pParameter, const Bytes& payload)
    {
        Receive(pParameter, payload);
        Settle();
    }
    // The cast keeps the bit pattern of negative numbers: -1 travels as four bytes of FF, which
    // the tests use as an out-of-range value.
    void receiveInt(ParameterParameter* pParameter, int32_t iValue) { receive(pParameter, le32(static_cast<uint32_t>(iValue))); }
    // One change of the device's toggle: a new second turns it on, the same
    // second again off.
    void toggle()
    {
        // m_bToggle mirrors the device's toggle and m_u8Second is the last second sent. The first
        // call sends second 1 and turns it on, the next sends 1 again and turns it off, the third
        // sends 2.
        m_bToggle = !m_bToggle;
        if (m_bToggle)
            ++m_u8Second;
        receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        // Confirms that mirror and device agree, since every blink expectation counts on it. A
        // failure ends only this helper, and the test body goes on.
        ASSERT_EQ(EwGetAutoObject(DeviceDevice)->TimeDrivenToggle, m_bToggle);
    }
    ApplicationSTIPA_NumericalContenScreen* addNumerical()
    {
        m_Numerical = AddWidget<ApplicationSTIPA_NumericalContenScreen>(EwNewRect(0, 0, 480, 480));
        Settle();
        return m_Numerical;
    }
    ApplicationSTIPA_MFTableContentScreen* addTable()
    {
        m_Table = AddWidget<ApplicationSTIPA_MFTableContentScreen>(EwNewRect(0, 0, 480, 480));
        Settle();
        return m_Table;
    }

    ApplicationSTIPA_AmbientNoiseContentScreen* addNoise()
    {
        m_Noise = AddWidget<ApplicationSTIPA_AmbientNoiseContentScreen>(EwNewRect(0, 0, 480, 480));
        Settle();
        return m_Noise;
    }
    // A widget of the correction data, on the screen.
    void tapInData(const CoreGroup& widget)
    {
        // The widget's bounds are relative to the group of correction data, so the group's origin
        // is added to the widget's centre. With the origin at x 100 and bounds from 10 to 50, the
        // tap lands at 130. This relies on the screen sitting at 0,0 and on addNoise() having been
        // called.
        const KitPoint o = m_Noise->CorrectionData.Bounds.Point1;
        const KitRect b = widget.Bounds;
        Tap(KitPoint{o.X + (b.Point1.X + b.Point2.X) / 2, o.Y + (b.Point1.Y + b.Point2.Y) / 2}, 80);
        RunFor(100);
    }

    KitRef<ApplicationSTIPA_NumericalContenScreen> m_Numerical;
    KitRef<ApplicationSTIPA_AmbientNoiseContentScreen> m_Noise;
    KitRef<ApplicationSTIPA_MFTableContentScreen> m_Table;
    std::vector<KitRef<ParameterParameter>> m_Held;
    bool m_bToggle = false;
    uint8_t m_u8Second = 0;
};

// One value and the texts it must produce over time. The length of Texts sets how many toggle
// changes are played.
struct SIndexRow
{
    const char* Name;
    float Value;
    uint8_t State;
    uint8_t Range;
    // The index right after the value, then after each toggle change.
    std::vector<std::string> Texts;
};

TEST_F(ApplicationSTIPA_ScreensTest, TheIndexShowsTwoDecimalsAndBlinksWhileFaulted)
{
    const SIndexRow aRows[] = {
        {"ok", 0.62f, kOk, 0, {"0.62", "0.62", "0.62", "0.62"}},
        {"a round index keeps its decimals", 0.5f, kOk, 0, {"0.50", "0.50"}},
        {"fault", 0.62f, kFault, 0, {"0.62", "????", "0.62", "0.62", "????", "0.62"}},
        {"not defined", kNaN, kOk, 0, {"-.--", "-.--"}},
        {"not defined and faulted", kNaN, kFault, 0, {"-.--", "????", "-.--", "-.--"}},
        {"undefined state", 0.3f, 0, 0, {"0.30", "0.30"}},
    };
    addNumerical();
    for (const SIndexRow& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(row.Value, row.State, row.Range));
        EXPECT_EQ(text(m_Numerical->IndexText.String), row.Texts[0]);
        // Starts at 1 because Texts[0] was checked before any toggle change.
        for (size_t i = 1; i < row.Texts.size(); ++i)
        {
            toggle();
            EXPECT_EQ(text(m_Numerical->IndexText.String), row.Texts[i]) << "after toggle " << i;
        }
    }
    // Mid-blink, a new value starts again at the fault text.
    receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(0.41f, kFault));
    toggle();
    toggle();
    receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(0.42f, kFault));
    EXPECT_EQ(text(m_Numerical->IndexText.String), "0.42");
    toggle();
    EXPECT_EQ(text(m_Numerical->IndexText.String), "????");
}

TEST_F(ApplicationSTIPA_ScreensTest, TheMeasuredIndexShowsOnlyWithTheNoiseCorrection)
{
    // Both values arrive before the screen exists, so it must read them when it is built and
    // cannot rely on being told of a change.
    receive(EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE), measVal(0.58f, kOk));
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    addNumerical();
    // These three views belong to the correction and must appear and vanish together, while the
    // index itself stays.
    const CoreView* apNoiseViews[] = {&m_Numerical->MeasuredLabel, &m_Numerical->MeasuredValue, &m_Numerical->NoiseHeading};
    for (const CoreView* pView : apNoiseViews)
        EXPECT_TRUE(visible(*pView));
    EXPECT_EQ(text(m_Numerical->MeasuredValue.String), "0.58  STI");
    EXPECT_EQ(text(m_Numerical->NoiseHeading.String), "With Ambient Noise");

    // Only the unit changes here. Both texts that carry it must be rebuilt from the value already
    // held.
    receiveInt(EwGetAutoObject(ParametersUNITS_STI), 1);
    EXPECT_EQ(text(m_Numerical->MeasuredValue.String), "0.58  CIS");
    EXPECT_EQ(text(m_Numerical->UnitText.String), " CIS");

    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 0);
    for (const CoreView* pView : apNoiseViews)
        EXPECT_FALSE(visible(*pView));
    EXPECT_TRUE(visible(m_Numerical->IndexText));

    // Shown again first, so that the text is checked while the view is in use.
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    receive(EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE), measVal(kNaN, kOk));
    EXPECT_EQ(text(m_Numerical->MeasuredValue.String), "-.--") << "no unit while not defined";
}

TEST_F(ApplicationSTIPA_ScreensTest, TheAveragingMarkAndTheEditionFollowTheirParameters)
{
    // Checked before any averaging value has arrived: the mark starts hidden.
    addNumerical();
    EXPECT_FALSE(visible(m_Numerical->AverageMark));
    receiveInt(EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE), 1);
    EXPECT_TRUE(visible(m_Numerical->AverageMark));
    receiveInt(EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE), 0);
    EXPECT_FALSE(visible(m_Numerical->AverageMark));

    receiveInt(EwGetAutoObject(ParametersSTIPA_EDITION), 1);
    EXPECT_EQ(text(m_Numerical->EditionViewer.Label), "ed4.0");
    // No edition of the method: a name-not-found text, no read past the table.
    for (int32_t iBad : {4, 77, -1})
    {
        receiveInt(EwGetAutoObject(ParametersSTIPA_EDITION), iBad);
        EXPECT_EQ(m_Numerical->EditionViewer.Label, ComponentsPushButton::EscapeText(KitString("Name Not Found"))) << iBad;
        // Going back to a valid edition removes the not-found text, so each bad value has to
        // produce it anew instead of passing on what the last one left.
        receiveInt(EwGetAutoObject(ParametersSTIPA_EDITION), 0);
        EXPECT_EQ(text(m_Numerical->EditionViewer.Label), "ed5.0");
    }
}

// A table record: LZeq, MF1, MF2 and state per band.
Bytes mfTable(const int32_t (&aiStatus)[7], float fMf2Band3 = 0.5f)
{
    // Four blocks of seven 4-byte words make 112 bytes, starting at 0, 28, 56 and 84. Band index 2
    // therefore has its level 62.25 at 8, its first ratio 0.3 at 36, its second at 64 and its
    // state at 92.
    Bytes bytes(112, 0);
    for (int b = 0; b < 7; ++b)
    {
        putFloat(bytes, 4 * b, 60.0f + static_cast<float>(b) + 0.25f);
        putFloat(bytes, 28 + 4 * b, 0.1f * static_cast<float>(b + 1));
        // Only the band with index 3 takes the caller's value, so one cell can be made undefined
        // or given digits to round while the others stay fixed.
        putFloat(bytes, 56 + 4 * b, b == 3 ? fMf2Band3 : 0.05f);
        const Bytes status = le32(static_cast<uint32_t>(aiStatus[b]));
        std::copy(status.begin(), status.end(), bytes.begin() + 84 + 4 * b);
    }
    return bytes;
}

TEST_F(ApplicationSTIPA_ScreensTest, TheTableShowsEachBandsValuesAndState)
{
    addTable();
    const ComponentsTable& table = m_Table->Table;
    // Built at start without a record: nothing to fill, the next record builds it.
    receive(EwGetAutoObject(ParametersSTIPA_MF_TABLE_DATA), mfTable({1, 2, 0, 3, -1, 1, 2}, kNaN));
    // Asserted, not just expected, because the code below indexes the rows. The same holds for the
    // header pointer and the cell count.
    ASSERT_EQ(table.RowCount, 7);
    ASSERT_NE(table.Header, nullptr);
    std::vector<std::string> header;
    for (int32_t c = 0; c < table.Header->CellCount; ++c)
        header.push_back(text(table.Header->Cells[c]->LabelValue));
    EXPECT_EQ(header, (std::vector<std::string>{"Band [Hz]", "LZeq [dB]", "mr1", "mr2", " "}));

    const char* apszBands[] = {"125", "250", "500", "1000", "2000", "4000", "8000"};
    // "#" is the valid mark, "?" the questionable one; a state from
    // neither shows a blank.
    const char* apszStatus[] = {"#", "?", " ", " ", " ", "#", "?"};
    for (int32_t b = 0; b < 7; ++b)
    {
        SCOPED_TRACE(testing::Message() << "band " << b);
        const ComponentsTableRow* pRow = table.Rows[b];
        ASSERT_EQ(pRow->CellCount, 5);
        EXPECT_EQ(text(pRow->Cells[0]->LabelFormattedValue), apszBands[b]);
        // The level 60.25 is exact in binary, so ".3" pins the rounding of a half upwards, where
        // rounding to even would give 60.2.
        EXPECT_EQ(text(pRow->Cells[1]->LabelFormattedValue), std::to_string(60 + b) + ".3");
        EXPECT_EQ(text(pRow->Cells[4]->LabelFormattedValue), apszStatus[b]);
    }
    EXPECT_EQ(text(table.Rows[0]->Cells[2]->LabelFormattedValue), "0.10");
    EXPECT_EQ(text(table.Rows[6]->Cells[2]->LabelFormattedValue), "0.70");
    // The band with index 3 was sent without a defined second ratio and shows the same placeholder
    // as the index.
    EXPECT_EQ(text(table.Rows[3]->Cells[3]->LabelFormattedValue), "-.--");
    // text() turned this character into "#" above, so here the exact one is compared.
    EXPECT_EQ(table.Rows[0]->Cells[4]->LabelFormattedValue, KitString(u"\u221A"));

    // The next record refills the same rows.
    receive(EwGetAutoObject(ParametersSTIPA_MF_TABLE_DATA), mfTable({0, 0, 0, 0, 0, 0, 0}, 0.456f));
    // Still seven rows: a further record replaces the contents and does not append. State 0 must
    // also wipe the valid mark which the first record put into band 0.
    EXPECT_EQ(table.RowCount, 7);
    EXPECT_EQ(text(table.Rows[3]->Cells[3]->LabelFormattedValue), "0.46");
    EXPECT_EQ(text(table.Rows[0]->Cells[4]->LabelFormattedValue), " ");
}

TEST_F(ApplicationSTIPA_ScreensTest, TheCorrectionDataShowOnlyWhileTheCorrectionIsOn)
{
    // Set before the screen is added, so the data must be hidden from the start. The switch stays
    // visible, being outside the hidden group.
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 0);
    addNoise();
    EXPECT_FALSE(visible(m_Noise->CorrectionData));
    EXPECT_TRUE(visible(m_Noise->CorrectionSwitch));
    // Hidden data take no touch.
    Sent();
    // Taps the place where the button would be if the data were shown.
    tapInData(m_Noise->MeasureButton);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    EXPECT_TRUE(visible(m_Noise->CorrectionData));
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 0);
    EXPECT_FALSE(visible(m_Noise->CorrectionData));
}

TEST_F(ApplicationSTIPA_ScreensTest, EachNoiseValueOpensItsKeyboardAndMeasureAsksEveryTime)
{
    // The correction has to be on, since hidden data take no touch.
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    addNoise();
    Sent();
    // Editor i opens popup 120 + i, so the third editor opens 122. Each tap must yield exactly one
    // request, which ties the order of Editors to the popup numbers.
    for (int32_t i = 0; i < ApplicationSTIPA_AmbientNoiseContentScreen::EDITOR_COUNT; ++i)
    {
        SCOPED_TRACE(text(m_Noise->BandLabels[i].String));
        tapInData(m_Noise->Editors[i]);
        EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{static_cast<uint16_t>(120 + i), 1, 0}}));
    }
    // The numbers run against the order of the taps: import opens 131 and export 130.
    tapInData(m_Noise->ImportButton);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{131, 1, 0}}));
    tapInData(m_Noise->ExportButton);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{130, 1, 0}}));

    // This parameter is not among those held in SetUp, so it is held here, before its number is
    // read and the taps use it.
    ParameterParameter* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    m_Held.emplace_back(pEvent);
    const auto kPid = static_cast<uint32_t>(pEvent->Pid);
    // Both taps send the value 1. The second must go out although nothing has changed, because it
    // is a request to measure and not a setting.
    tapInData(m_Noise->MeasureButton);
    tapInData(m_Noise->MeasureButton);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPid, le32(1)}, {kPid, le32(1)}}));

    // While a measurement runs (B1) nothing of it is touchable.
    ReceiveGlobalState(0, 1u << 1);
    Settle();
    // The correction is still on and its data visible, so only the running state can be what
    // blocks these two taps. Both widgets reacted to the same taps before.
    tapInData(m_Noise->MeasureButton);
    tapInData(m_Noise->Editors[0]);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(ApplicationSTIPA_ScreensTest, TheSourceOfTheDataNamesItsEntryAndNothingBeyond)
{
    ParameterParameter* pSource = EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_SOURCE);
    m_Held.emplace_back(pSource);
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    addNoise();
    const struct
    {
        int32_t Id;
        const char* Text;
    } aRows[] = {{0, "Default value"}, {1, "Manually edited"}, {2, "Measured"}, {3, "Imported"}};
    for (const auto& row : aRows)
    {
        receiveInt(pSource, row.Id);
        EXPECT_EQ(m_Noise->SourceViewer.Label, ComponentsPushButton::EscapeText(KitString(row.Text)));
    }
    // The loop above ends on "Imported", the last entry. Its absence shows that the label was
    // changed and that the index was not clamped to the end of the list.
    for (int32_t iBad : {4, -1, 1000})
    {
        receiveInt(pSource, iBad);
        EXPECT_EQ(m_Noise->SourceViewer.Label.ToUtf8().find("Imported"), std::string::npos) << iBad;
    }
}

TEST_F(ApplicationSTIPA_ScreensTest, Gallery)
{
    receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(0.62f, kOk));
    receive(EwGetAutoObject(ParametersSTIPA_MEASURED_VALUE), measVal(0.58f, kOk));
    addNumerical();
    const KitPngImage plain = Gallery("STIPA_NumericalContenScreen");
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    const KitPngImage noise = Gallery("STIPA_NumericalContenScreen-noise-added");
    EXPECT_TRUE(Differs(plain, noise, EwNewRect(21, 11, 444, 49)));
    // All three screens use the same rectangle, so each is removed before the next is added and a
    // picture shows one screen alone.
    Container()->Remove(m_Numerical.get());
    receive(EwGetAutoObject(ParametersSTIPA_MF_TABLE_DATA), mfTable({1, 2, 0, 1, 1, 1, 1}));
    addTable();
    Gallery("STIPA_MFTableContentScreen");
    Container()->Remove(m_Table.get());
    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    addNoise();
    Gallery("STIPA_AmbientNoiseContentScreen");
}
TEST_F(ApplicationSTIPA_ScreensTest, TheAveragingMarkAndTheImportAndExportButtonsShowTheirIcons)
{
    addNumerical();
    receiveInt(EwGetAutoObject(ParametersSTIPA_RESULT_IS_AVERAGE), 1);
    // The icon is found by comparison: one picture with it, one after it is taken away. What
    // disappeared within the given area must look like an icon, so an empty or missing one fails.
    KitPngImage with = Render();
    m_Numerical->AverageMark.OnSetIcon(nullptr);
    Settle();
    EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), EwNewRect(35, 89, 99, 153)))) << "averaging mark";

    receiveInt(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED), 1);
    addNoise();
    // Button is a reference, so taking the icon away acts on the button on the screen and not on a
    // copy. Area is given in coordinates of the whole picture.
    const struct
    {
        const char* What;
        ComponentsPushButton& Button;
        KitRect Area;
    } aButtons[] = {{"import", m_Noise->ImportButton, EwNewRect(332, 411, 387, 456)},
                    {"export", m_Noise->ExportButton, EwNewRect(405, 411, 460, 456)}};
    for (const auto& button : aButtons)
    {
        SCOPED_TRACE(button.What);
        // Taken anew for each button, because the icon removed in the round before is already gone
        // and must not count as a difference.
        with = Render();
        button.Button.OnSetIcon(nullptr);
        Settle();
        EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), button.Area)));
    }
}

}  // namespace
}  // namespace application_stipa_screens_test
