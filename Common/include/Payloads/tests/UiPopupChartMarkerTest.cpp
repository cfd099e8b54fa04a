/*
 * Pins the records for popups, spectrum zoom, charts, marker buttons and timer delays as a display
 * receives them. The first tests fix sizes, converter kinds and byte images; the later ones cover
 * the small helper functions that compute record contents and the errors raised for values outside
 * an enum set. On the program side a float marks a gap with -0.0, which the conversion for a
 * display turns into the NaN word 0x7FFFFFFF. Each test builds its own records and depends on no
 * other.
 */
#include "Payloads/UiPopupChartMarker.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ui_popup_chart_marker_test
{

using namespace Qor_Engine;
using zelgolden::EKind;
using zelgolden::errorOf;
using zelgolden::textHex;

// The large sizes follow from their arrays: a chart line is 390 floats = 1560 bytes, a chart two
// lines and one word = 3124, the rating curves 4 + 4 * 4 + 1016 * 4 = 4084, and the button summary
// 8 * 116 + 8 * 4 = 960.
TEST(UiPopupChartMarkerRecords, SizesAreTheWireSizes)
{
    const struct
    {
        const CDataTypeBase& type;
        unsigned size;
    } aRows[] = {
        {PopupWindowStruct, 8},          {PopupConfirm, 8},
        {GlobalStateSetClear, 8},        {HardwareLevel, 4},
        {RoundTripTiming, 136},          {AudioCaptureTiming, 40},
        {SpectrumZoomXResponse, 8},      {SpectrumZoomYResponse, 8},
        {XtChartLine, 1560},             {XtChart, 3124},
        {UiNoiseRatingCurves, 4084},     {MarkerUiButtonSummaryInfo, 960},
        {MarkerUiButtonTriggerData, 8},  {SlmMarkerLabels, 8},
        {NewTimerDelay, 8},              {EnabledDisabledPosCount, 4},
        {SlmUnderload, 4},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(row.type.getSizeOfBasicType(), row.size);
}

// The first kind goes with enum members, the second with floats or embedded records. XtChartLine
// holds floats alone and is EMPTY, CHECKED; PopupWindowStruct has an enum and no float and is
// CHECKED, EMPTY. MarkerUiButtonSummaryInfo has no float, yet needs both because it embeds the
// name texts. Records of plain numbers, bits or bytes are EMPTY twice.
TEST(UiPopupChartMarkerRecords, ConverterKinds)
{
    const zelgolden::SConverterKinds aRows[] = {
        {"CPopupWindowStruct", PopupWindowStruct, EKind::CHECKED, EKind::EMPTY},
        {"CPopupConfirm", PopupConfirm, EKind::CHECKED, EKind::EMPTY},
        {"CGlobalStateSetClear", GlobalStateSetClear, EKind::EMPTY, EKind::EMPTY},
        {"CHardwareLevel", HardwareLevel, EKind::EMPTY, EKind::EMPTY},
        {"CRoundTripTiming", RoundTripTiming, EKind::EMPTY, EKind::EMPTY},
        {"CAudioCaptureTiming", AudioCaptureTiming, EKind::EMPTY, EKind::EMPTY},
        {"CSpectrumZoomXResponse", SpectrumZoomXResponse, EKind::EMPTY, EKind::EMPTY},
        {"CSpectrumZoomYResponse", SpectrumZoomYResponse, EKind::CHECKED, EKind::CHECKED},
        {"CXtChartLine", XtChartLine, EKind::EMPTY, EKind::CHECKED},
        {"CXtChart", XtChart, EKind::CHECKED, EKind::CHECKED},
        {"CUiNoiseRatingCurves", UiNoiseRatingCurves, EKind::CHECKED, EKind::CHECKED},
        {"CMarkerUiButtonSummaryInfo", MarkerUiButtonSummaryInfo, EKind::CHECKED, EKind::CHECKED},
        {"CMarkerUiButtonTriggerData", MarkerUiButtonTriggerData, EKind::CHECKED, EKind::EMPTY},
        {"CSlmMarkerLabels", SlmMarkerLabels, EKind::CHECKED, EKind::EMPTY},
        {"CNewTimerDelay", NewTimerDelay, EKind::CHECKED, EKind::EMPTY},
        {"CEnabledDisabledPosCount", EnabledDisabledPosCount, EKind::EMPTY, EKind::EMPTY},
        {"CSlmUnderload", SlmUnderload, EKind::EMPTY, EKind::EMPTY},
    };
    for (const auto& row : aRows)
        zelgolden::expectConverterKinds(row);
}

// One golden wire image per record kind, as a display receives it. Wire ids
// that differ from members: CPopupWindow 12 -> 35, 44 -> 70;
// CTwelfthSpectrumOctRes 1 -> 2; parameter SCREEN_FOCUS_SELECT 430 -> 6.
// Floats: 42.5 = 0x422a0000, 60 = 0x42700000; undefined arrives as ff ff ff 7f.
TEST(UiPopupChartMarkerRecords, GoldenWireImages)
{
    // The enum word is translated, 12 to 35 = 0x23, while the second word is a plain number and
    // only shows its little-endian order.
    zelgolden::expectGolden(PopupWindowStruct, {CPopupWindow::OPEN_PERMISSION_ERROR_SAVING, 0x01020304},
                            {8, {{0, "23 00 00 00 04 03 02 01"}}});
    zelgolden::expectGolden(PopupWindowStruct, {CPopupWindow::END_EMPTY_PARTITION, 1}, {8, {{0, "46 00 00 00 01"}}});
    zelgolden::expectGolden(PopupConfirm, {CPopupButton::DISCARD, 7}, {8, {{0, "0b 00 00 00 07"}}});
    zelgolden::expectGolden(GlobalStateSetClear, {0x800, 0x11}, {8, {{0, "00 08 00 00 11"}}});
    zelgolden::expectGolden(HardwareLevel, CHardwareLevel::fromText("B7"), {4, {{0, "42 37"}}});
    {
        CRoundTripTiming::SData d{};
        d.Counter = 3;
        // The time stamps are 64 bits wide and start at 8, so the last of the 16 lies at 8 + 15 *
        // 8 = 128. Its -1 is eight ff bytes, written as one byte with a repeat count.
        d.Timestamps[0] = 1700000000123;
        d.Timestamps[15] = -1;
        zelgolden::expectGolden(RoundTripTiming, d,
                                {136, {{0, "03"}, {8, "7b 68 e5 cf 8b 01 00 00"}, {128, "ff", 8}}});
    }
    {
        CAudioCaptureTiming::SData d{};
        d.Timing[0] = 1;
        d.Timing[39] = 0xFF;
        zelgolden::expectGolden(AudioCaptureTiming, d, {40, {{0, "01"}, {39, "ff"}}});
    }
    zelgolden::expectGolden(SpectrumZoomXResponse, {3, 35}, {8, {{0, "03 00 00 00 23"}}});
    // Both conversions act on this record: the undefined float becomes the NaN word and the zoom
    // step follows as 3.
    zelgolden::expectGolden(SpectrumZoomYResponse, {-0.0f, CZoomResolution::ZOOM_2z5},
                            {8, {{0, "ff ff ff 7f 03"}}});
    {
        CXtChartLine::SData d{};
        d.Value[0] = 42.5f;
        // The last point, at 389 * 4 = 1556, is undefined. The zeroed points between it and the
        // first are +0.0, which is a real value and stays zero.
        d.Value[389] = -0.0f;
        zelgolden::expectGolden(XtChartLine, d, {1560, {{0, "00 00 2a 42"}, {1556, "ff ff ff 7f"}}});
    }
    {
        // Both lines are filled with gaps, so the image is one run of 2 * 390 = 780 NaN words with
        // the valid flag behind it at 3120.
        CXtChart::SData d{};
        for (float& f : d.Line1.Value)
            f = -0.0f;
        for (float& f : d.Line2.Value)
            f = -0.0f;
        d.DataAreValid = CBoolean::TRUE_;
        zelgolden::expectGolden(XtChart, d, {3124, {{0, "ff ff ff 7f", 780}, {3120, "01"}}});
    }
    {
        CUiNoiseRatingCurves::SData d{};
        d.Resolution = CTwelfthSpectrumOctRes::OCT_1_3;
        // Four different header words show their order. The values start behind them at 4 + 16 =
        // 20, which puts the last at 20 + 1015 * 4 = 4080.
        d.Header[0] = 1;
        d.Header[1] = 2;
        d.Header[2] = 3;
        d.Header[3] = 4;
        d.Values[0] = 60.0f;
        d.Values[1015] = -0.0f;
        zelgolden::expectGolden(
            UiNoiseRatingCurves, d,
            {4084, {{0, "02 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 00 00 70 42"}, {4080, "ff ff ff 7f"}}});
    }
    {
        CMarkerUiButtonSummaryInfo::SData d{};
        // Names and flags are two separate arrays, not pairs: name 6 lies at 6 * 116 = 696 and
        // name 7 at 812, while the flags start at 8 * 116 = 928 and flag 6 is at 928 + 24 = 952.
        setPayloadText(d.Name[0].String, "Start");
        setPayloadText(d.Name[6].String, "Periodic");
        setPayloadText(d.Name[7].String, "Level");
        d.Visible[0] = d.Visible[6] = d.Visible[7] = CBoolean::TRUE_;
        zelgolden::expectGolden(MarkerUiButtonSummaryInfo, d,
                                {960,
                                 {{0, textHex("Start")},
                                  {696, textHex("Periodic")},
                                  {812, textHex("Level")},
                                  {928, "01"},
                                  {952, "01 00 00 00 01"}}});
    }
    zelgolden::expectGolden(MarkerUiButtonTriggerData, {6, CBoolean::TRUE_}, {8, {{0, "06 00 00 00 01"}}});
    // Each of the low eight bits becomes one flag byte, lowest bit first: 0x85 has bits 0, 2 and 7
    // set. The 24 bits above them are set here as well and must have no effect.
    zelgolden::expectGolden(SlmMarkerLabels, CSlmMarkerLabels::fromEventWord(0xFFFFFF85u),
                            {8, {{0, "01 00 01 00 00 00 00 01"}}});
    zelgolden::expectGolden(NewTimerDelay, {CParams::SCREEN_FOCUS_SELECT, 12}, {8, {{0, "06 00 00 00 0c"}}});
    zelgolden::expectGolden(EnabledDisabledPosCount, {0xDEADBEEF}, {4, {{0, "ef be ad de"}}});
    zelgolden::expectGolden(SlmUnderload, {5}, {4, {{0, "05"}}});
}

// An undefined point must reach the display as NaN whether or not the chart is flagged valid,
// because the float conversion does not look at DataAreValid. The record starts uninitialised, but
// the loops and the flag assignment write each of its words before use.
TEST(UiPopupChartMarkerRecords, AllUndefinedChartReachesADisplayAsNan)
{
    for (uint32_t u32Valid : {0u, 1u})
    {
        CXtChart::SData d;
        for (float* pf : {d.Line1.Value, d.Line2.Value})
            for (unsigned i = 0; i < CXtChartLine::POINTS_N; ++i)
                pf[i] = -0.0f;
        d.DataAreValid = u32Valid;
        // Ids first, then floats: neither step disturbs the other's words, as the flag checked at
        // the end shows.
        XtChart.getIdFromEnum(&d, sizeof(d));
        XtChart.convertFloatUndefToNan(&d, sizeof(d));
        unsigned nNan = 0;
        for (std::size_t off = 0; off < 3120; off += 4)
        {
            // The words are compared as bits, since a NaN never compares equal as a float. Reading
            // by byte offset also covers both lines in one loop.
            uint32_t u32;
            std::memcpy(&u32, reinterpret_cast<const char*>(&d) + off, 4);
            nNan += u32 == 0x7FFFFFFFu;
        }
        EXPECT_EQ(nNan, 780u);
        EXPECT_EQ(d.DataAreValid, u32Valid);
    }
}

// The new word is the old one without the clear bits, with the set bits added last. So 0x0F0F with
// 0x0101 cleared gives 0x0E0E, and a bit named in both masks ends up set.
TEST(UiPopupChartMarkerRecords, GlobalStateWordFollowsSetOverClear)
{
    const struct
    {
        uint32_t u32Old, u32Set, u32Clear, u32New;
    } aRows[] = {
        {0x0000, 0x0800, 0x0000, 0x0800},
        {0x0F0F, 0x0000, 0x0101, 0x0E0E},
        {0x0001, 0x0002, 0x0002, 0x0003},  // named in both: set
        {0x0004, 0x0004, 0x0004, 0x0004},
        {0xFFFFFFFF, 0x0000, 0xFFFFFFFF, 0x0000},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(CGlobalStateSetClear::apply({row.u32Set, row.u32Clear}, row.u32Old), row.u32New) << row.u32Old;
}

// Only a text of exactly two characters is taken. The rows with @, [, / and : use the neighbours
// of A, Z, 0 and 9 in the character table, so a range check that is off by one fails here. Lower
// case is refused, not converted.
TEST(UiPopupChartMarkerRecords, HardwareLevelIsACapitalAndADigitOrXX)
{
    const struct
    {
        const char* pszText;
        char c0, c1;
    } aRows[] = {
        {"B7", 'B', '7'}, {"Z0", 'Z', '0'}, {"A9", 'A', '9'}, {"b7", 'X', 'X'}, {"B7x", 'X', 'X'},
        {"7B", 'X', 'X'}, {"B", 'X', 'X'},  {"", 'X', 'X'},   {"@5", 'X', 'X'}, {"[5", 'X', 'X'},
        {"B:", 'X', 'X'}, {"B/", 'X', 'X'},
    };
    for (const auto& row : aRows)
    {
        const CHardwareLevel::SData d = CHardwareLevel::fromText(row.pszText);
        uint32_t u32;
        std::memcpy(&u32, &d, 4);
        // Comparing the whole word also requires the two upper bytes to be zero: B7 reads as
        // 0x3742.
        EXPECT_EQ(u32, static_cast<uint32_t>(static_cast<uint8_t>(row.c0)) | static_cast<uint32_t>(row.c1) << 8)
            << row.pszText;
    }
    EXPECT_EQ(std::memcmp(&CHardwareLevel::UNKNOWN, "XX\0\0", 4), 0);
}

// One tick is 100 ms, and a started tick counts as a whole one, so a delay other than zero never
// becomes zero. The last two rows guard the top of the range: adding 99 before dividing would wrap
// in 32 bits, turning 4294967295 into 98 and the result into 0.
TEST(UiPopupChartMarkerRecords, TimerDelayRoundsUpToWholeTicks)
{
    const struct
    {
        uint32_t u32Ms, u32Ticks;
    } aRows[] = {
        {0, 0}, {1, 1}, {99, 1}, {100, 1}, {101, 2}, {4294967200u, 42949672}, {4294967295u, 42949673},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(CNewTimerDelay::ticksFromMilliseconds(row.u32Ms), row.u32Ticks) << row.u32Ms;
}

// The error text starts with the name of the set or parameter that refused the value, which is how
// a failed conversion can be traced to its field. The wording is compared in full, so changing a
// message means changing it here too.
TEST(UiPopupChartMarkerRecords, ConversionErrorsNameTheirSets)
{
    {
        // Its own id has no wire id: the parameter table refuses it.
        CNewTimerDelay::SData d{CParams::CHANGE_TIMER_DELAY, 5};
        EXPECT_EQ(errorOf([&] { NewTimerDelay.getIdFromEnum(&d, sizeof(d)); }),
                  "CHANGE_TIMER_DELAY is not allowed to send to UI");
    }
    {
        // 72 is the first value past the popup set, refused on the way out as a member and on the
        // way in as an id.
        CPopupWindowStruct::SData d{72, 0};
        EXPECT_EQ(errorOf([&] { PopupWindowStruct.getIdFromEnum(&d, sizeof(d)); }), "CPopupWindow: EnumMember >= 72");
        EXPECT_EQ(errorOf([&] { PopupWindowStruct.getEnumFromId(&d, sizeof(d)); }), "CPopupWindow: Id > 72");
    }
    {
        // The names are texts and are never looked at; a bad Visible word is.
        CMarkerUiButtonSummaryInfo::SData d;
        // Filling the names with 0xFF, which holds no terminator, shows that the conversion passes
        // over them; the flags are then zeroed because they are checked.
        std::memset(&d, 0xFF, sizeof(d));
        std::memset(d.Visible, 0, sizeof(d.Visible));
        EXPECT_EQ(errorOf([&] { MarkerUiButtonSummaryInfo.getIdFromEnum(&d, sizeof(d)); }), "");
        // The last flag is used, so a loop that ended one entry early would be noticed.
        d.Visible[7] = 2;
        EXPECT_EQ(errorOf([&] { MarkerUiButtonSummaryInfo.getIdFromEnum(&d, sizeof(d)); }), "CBoolean: EnumMember >= 2");
    }
    {
        // These flags are single bytes, not words, but follow the same rule: only 0 and 1 are
        // accepted, here again up to the last one.
        CSlmMarkerLabels::SData d{{1, 0, 1, 0, 0, 0, 0, 2}};
        EXPECT_EQ(errorOf([&] { SlmMarkerLabels.getIdFromEnum(&d, sizeof(d)); }), "CBoolean: EnumMember >= 2");
    }
}
}  // namespace ui_popup_chart_marker_test
