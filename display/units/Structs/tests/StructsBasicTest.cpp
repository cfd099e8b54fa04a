// Basic and level-meter records: what they send, what a received one
// creates and reuses, and whom it tells.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/LevelSpectrum.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/UiPopupChartMarker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace structs_basic_test
{
namespace
{
using namespace displaytest;

// Drives records from both sides: bytes come in through receive() or applyReceived(), values are
// set through the setters, and the checks look at the objects, the outgoing messages and a
// watcher's count. Tests on the link fixture call ready() before they exchange messages and take
// the outgoing ones with sent(), which leaves nothing behind for the next call. The tests on the
// plain kit fixture look at what a received record creates, what it reuses on the second receipt
// and how its rows are bounded.
class StructsBasicTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        // The override replaces the fixture's own SetUp, so that has to be called, and first: the
        // watcher is made afterwards.
        DisplayLinkFixture::SetUp();
        m_Watcher = KitNew<structstest::CWatcher>();
    }
    KitRef<structstest::CWatcher> m_Watcher;
};

TEST_F(StructsBasicTest, AMeasuredValueWithoutAttributesSendsFourZeroBytes)
{
    const KitRef<StructsS_MEAS_VAL> value = EwGetAutoObject(ParametersSLM_PANEL_1_VALUE);
    ready();
    // Before anything is received the record holds NaN and no attribute object. The four attribute
    // bytes still go out, as zeros, so the payload keeps its eight bytes.
    EXPECT_TRUE(std::isnan(value->Value));
    EXPECT_EQ(value->Attr.get(), nullptr);
    value->OnSetValue(94.25f);  // 0x42BC8000
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(39, Bytes{0x00, 0x80, 0xBC, 0x42, 0, 0, 0, 0})}));
    value->OnSetValue(94.25f);
    EXPECT_TRUE(sent().empty());
    // Not defined is never equal to itself: each assignment goes out.
    value->OnSetValue(NAN);
    value->OnSetValue(NAN);
    // NaN goes out as 0x7FFFFFFF, low byte first.
    const Bytes notDefined = message(39, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
    EXPECT_EQ(sent(), (std::vector<Bytes>{notDefined, notDefined}));
}

TEST_F(StructsBasicTest, AReceivedMeasuredValueCreatesItsAttributesOnceAndTellsEachTime)
{
    const KitRef<StructsS_MEAS_VAL> value = EwGetAutoObject(ParametersSLM_PANEL_1_VALUE);
    ready();
    m_Watcher->watch(value);

    receive(39, Bytes{0x00, 0x00, 0xC8, 0x42, 2, 1, 3, 4});  // 100.0, over range, limit 1, state 3, scale 4
    EXPECT_EQ(value->Value, 100.0f);
    ASSERT_NE(value->Attr.get(), nullptr);
    StructsS_MEAS_ATTR* pAttr = value->Attr;
    EXPECT_EQ(pAttr->RangeViolation, 2);
    EXPECT_EQ(pAttr->LimitViolation, 1);
    EXPECT_EQ(pAttr->State, 3);
    EXPECT_EQ(pAttr->UnitScale, 4);
    // The exact number does not matter here: the later check asks that the count grows beyond it.
    const int32_t iFirst = m_Watcher->iCount;
    EXPECT_GE(iFirst, 1);

    // The same value with other attributes: read into the same object, and
    // the value's observers hear of it.
    receive(39, Bytes{0x00, 0x00, 0xC8, 0x42, 0, 0, 1, 4});
    EXPECT_EQ(value->Attr.get(), pAttr);
    EXPECT_EQ(pAttr->RangeViolation, 0);
    EXPECT_EQ(pAttr->State, 1);
    // The value stayed at 100.0, so the rise can come from the attributes alone.
    EXPECT_GT(m_Watcher->iCount, iFirst);
    EXPECT_TRUE(sent().empty());  // nothing goes back

    // Once the attributes exist they go out with the value.
    value->OnSetValue(1.0f);
    // 1.0f is 0x3F800000, low byte first, followed by the attributes of the last receipt: 0, 0, 1,
    // 4.
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(39, Bytes{0x00, 0x00, 0x80, 0x3F, 0, 0, 1, 4})}));
}
}  // namespace

namespace
{
using structstest::Bytes;

class StructsLevelMeterTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(StructsLevelMeterTest, AReceivedSpectrumCreatesItsObjectsOnceAndReplacesItsBands)
{
    const KitRef<StructsS_SPECTRUM_RESULTS> spectrum = KitNew<StructsS_SPECTRUM_RESULTS>();
    EXPECT_EQ(spectrum->DataBar.get(), nullptr);
    Qor_Engine::CSpectrumResults::SData d{};
    d.NumValidBands = 36;
    d.DataBar.Band[0] = 94.0f;
    d.DataLine.Band[143] = 12.5f;
    d.TopStatus.Band[7] = 2;
    d.RangeViolation = 1;
    ASSERT_TRUE(structstest::applyReceived(spectrum, structstest::bytesOf(d)));
    // Plain pointers suffice, since the record holds these objects; they are compared by address
    // after the second apply.
    StructsS_SPECTRUM_DATA* apData[] = {spectrum->DataBar, spectrum->DataDash, spectrum->DataLine};
    StructsS_SPECTRUM_STATUS* pStatus = spectrum->TopStatus;
    EnumsE_RANGE_VIOLATION* pRange = spectrum->RangeViolation;
    for (auto* p : apData)
        ASSERT_NE(p, nullptr);
    ASSERT_NE(pStatus, nullptr);
    ASSERT_NE(pRange, nullptr);
    EXPECT_EQ(spectrum->DataBar->GetFloatData(0), 94.0f);
    EXPECT_EQ(spectrum->DataLine->GetFloatData(143), 12.5f);
    EXPECT_EQ(pStatus->GetInt32Data(7), 2);
    EXPECT_EQ(pRange->ID, 1);
    // The objects stay, the band block inside them does not: code may keep a pointer to DataBar
    // but must fetch Band again after a receipt.
    const SParamData* pOldBand = spectrum->DataBar->Band.get();

    d.DataBar.Band[0] = 60.0f;
    d.RangeViolation = 2;
    ASSERT_TRUE(structstest::applyReceived(spectrum, structstest::bytesOf(d)));
    EXPECT_EQ(spectrum->DataBar.get(), apData[0]);
    EXPECT_EQ(spectrum->DataDash.get(), apData[1]);
    EXPECT_EQ(spectrum->DataLine.get(), apData[2]);
    EXPECT_EQ(spectrum->TopStatus.get(), pStatus);
    EXPECT_EQ(spectrum->RangeViolation.get(), pRange);
    EXPECT_NE(spectrum->DataBar->Band.get(), pOldBand);  // a new block
    EXPECT_EQ(spectrum->DataBar->GetFloatData(0), 60.0f);
    EXPECT_EQ(pRange->ID, 2);
}

TEST_F(StructsLevelMeterTest, RowsAreTheArraysCapacityAndNothingPastIt)
{
    const KitRef<StructsS_RECORDING_SELECTED_SIGNALS> signals = KitNew<StructsS_RECORDING_SELECTED_SIGNALS>();
    Qor_Engine::CRecordingSelectedSignals::SData d{};
    d.NumOfActiveSignals = 3;
    // Rows hold 100 to 109, so the value names its row: row 9 gives 109.
    for (uint32_t i = 0; i < 10; ++i)
        d.Signals[i] = 100 + i;
    ASSERT_TRUE(structstest::applyReceived(signals, structstest::bytesOf(d)));
    EXPECT_EQ(signals->GetNoOfData(), 10);  // whatever NumOfActiveSignals says
    EXPECT_EQ(signals->GetInt32Data(0), 100);
    EXPECT_EQ(signals->GetInt32Data(9), 109);
    testing::internal::CaptureStdout();
    // One past the end and one below the start. The reads answer 0, the write is dropped, and the
    // three calls leave three lines.
    EXPECT_EQ(signals->GetInt32Data(10), 0);
    EXPECT_EQ(signals->GetInt32Data(-1), 0);
    signals->SetInt32Data(10, 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid data size ! Size: 4\n"
                                                      "ERROR: Invalid data size ! Size: 4\n"
                                                      "ERROR: Invalid data size ! Size: 4\n");
    // The whole payload is compared, which shows that the refused write touched no neighbouring
    // field.
    EXPECT_EQ(structstest::payloadOf(signals), structstest::bytesOf(d));

    // The other arrays of the family, at their capacity.
    EXPECT_EQ(KitRef<StructsS_SPECTRUM_DATA>(KitNew<StructsS_SPECTRUM_DATA>())->GetNoOfData(), 144);
    EXPECT_EQ(KitRef<StructsS_SPECTRUM_STATUS>(KitNew<StructsS_SPECTRUM_STATUS>())->GetNoOfData(), 144);
    EXPECT_EQ(KitRef<StructsS_XT_CHART_LINE>(KitNew<StructsS_XT_CHART_LINE>())->GetNoOfData(), 390);
    EXPECT_EQ(
        KitRef<StructsS_MARKER_UI_BUTTON_PANEL_INFO>(KitNew<StructsS_MARKER_UI_BUTTON_PANEL_INFO>())->GetNoOfData(), 8);
    // A record without rows keeps the provider's answers.
    const KitRef<StructsS_MEAS_VAL> value = KitNew<StructsS_MEAS_VAL>();
    EXPECT_EQ(value->GetNoOfData(), 0);
    EXPECT_TRUE(std::isnan(value->GetFloatData(0)));
    EXPECT_EQ(value->GetObjectData(0), nullptr);
}

TEST_F(StructsLevelMeterTest, TheMarkerPanelGivesEachNameAsATextAndItsVisibility)
{
    Qor_Engine::CMarkerUiButtonSummaryInfo::SData d{};
    structstest::text(d.Name[0].String, "Flugzeug");
    structstest::text(d.Name[7].String, "Level");
    d.Visible[0] = 1;
    // A name without visibility and, in row 6, visibility without a name: the two columns are
    // independent.
    d.Visible[7] = 0;
    d.Visible[6] = 1;
    const KitRef<StructsS_MARKER_UI_BUTTON_PANEL_INFO> panel = KitNew<StructsS_MARKER_UI_BUTTON_PANEL_INFO>();
    ASSERT_TRUE(structstest::applyReceived(panel, structstest::bytesOf(d)));
    const KitRef<StructsS_STRING> first = EwCastObject<StructsS_STRING>(panel->GetObjectData(0));
    const KitRef<StructsS_STRING> last = EwCastObject<StructsS_STRING>(panel->GetObjectData(7));
    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(last.get(), nullptr);
    EXPECT_EQ(first->String, KitString("Flugzeug"));
    EXPECT_EQ(last->String, KitString("Level"));
    // The text comes from a row of the panel and has no parameter id of its own.
    EXPECT_EQ(first->Pid, -1);
    EXPECT_EQ(panel->GetInt32Data_Visible(0), 1);
    EXPECT_EQ(panel->GetInt32Data_Visible(6), 1);
    EXPECT_EQ(panel->GetInt32Data_Visible(7), 0);
}

class StructsLevelMeterLinkTest : public displaytest::DisplayLinkFixture
{
};

// Band rows compare as IEEE values: a band that holds the value stays
// quiet, a NaN never equals the NaN it holds.
TEST_F(StructsLevelMeterLinkTest, ABandSetToWhatItHoldsSendsNothingANaNSendsEachTime)
{
    const KitRef<StructsS_SPECTRUM_DATA> data = KitNew<StructsS_SPECTRUM_DATA>();
    // A record made with KitNew needs an id to send under; the spare one is also what the expected
    // message carries.
    data->OnSetPid(structstest::kSparePid);
    ready();
    const KitRef<structstest::CWatcher> watcher = KitNew<structstest::CWatcher>();
    watcher->watch(data);

    data->SetFloatData(5, 3.5f);  // 0x40600000
    // Band 5 starts at 5 * 4 = 20. 0x40600000 with the low byte first is 00 00 60 40, so only
    // bytes 22 and 23 differ from zero there. The 144 bands end at 576, where the two further
    // floats begin.
    Bytes expected(584, 0);
    expected[20 + 2] = 0x60;
    expected[20 + 3] = 0x40;
    for (const size_t uWb : {576u, 580u})  // Wb1, Wb2 not defined
        std::copy_n(Bytes{0xFF, 0xFF, 0xFF, 0x7F}.begin(), 4, expected.begin() + static_cast<std::ptrdiff_t>(uWb));
    EXPECT_EQ(sent(), (std::vector<Bytes>{displaytest::message(structstest::kSparePid, expected)}));
    EXPECT_EQ(watcher->iCount, 1);
    data->SetFloatData(5, 3.5f);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(watcher->iCount, 1);
    // The first NaN replaces 3.5, the second replaces a NaN. Both go out, so the count reaches 2,
    // then 3.
    for (int iTime = 1; iTime <= 2; ++iTime)
    {
        data->SetFloatData(5, NAN);
        EXPECT_EQ(sent().size(), 1u);
        EXPECT_EQ(watcher->iCount, 1 + iTime);
    }
}
}  // namespace
}  // namespace structs_basic_test
