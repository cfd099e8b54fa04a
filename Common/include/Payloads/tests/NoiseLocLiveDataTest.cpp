#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <cstring>

namespace noise_loc_live_data_test
{

using namespace Qor_Engine;
using zelgolden::EKind;
using zelgolden::countWords;
using zelgolden::errorOf;
using zelgolden::textHex;

namespace
{
using Defaults = NoiseLocatorDefaultMsgPayload;
}  // namespace

TEST(NoiseLocLiveDataRecords, SizesAreTheWireSizes)
{
    const struct
    {
        const CDataTypeBase& type;
        unsigned size;
    } aRows[] = {
        {NoiseLocDirection, 8},          {NoiseLocOctaveDirection, 56},   {NoiseLocOctaveLevel, 28},
        {NoiseLocOctaveResults, 112},    {NoiseLocBroadbandResults, 16},  {NoiseLocResults, 132},
        {NoiseLocInformation, 244},      {NoiseLocStreamParams, 8},       {NoiseLocCalData, 32},
        {NoiseLocCalDataResp, 276},      {KoltNoiseLocStatusResp, 248},   {LiveWbPanelData, 24},
        {LiveWbPanels, 120},             {LiveSpectrumData, 600},         {LiveCommonSignalAttributes, 60},
        {LumexLiveData, 920},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(row.type.getSizeOfBasicType(), row.size);
}

TEST(NoiseLocLiveDataRecords, ConverterKinds)
{
    const zelgolden::SConverterKinds aRows[] = {
        {"CNoiseLocDirection", NoiseLocDirection, EKind::EMPTY, EKind::CHECKED},
        {"CNoiseLocOctaveDirection", NoiseLocOctaveDirection, EKind::CHECKED, EKind::CHECKED},
        {"CNoiseLocOctaveLevel", NoiseLocOctaveLevel, EKind::EMPTY, EKind::CHECKED},
        {"CNoiseLocOctaveResults", NoiseLocOctaveResults, EKind::CHECKED, EKind::CHECKED},
        {"CNoiseLocBroadbandResults", NoiseLocBroadbandResults, EKind::CHECKED, EKind::CHECKED},
        {"CNoiseLocResults", NoiseLocResults, EKind::CHECKED, EKind::CHECKED},
        {"CNoiseLocInformation", NoiseLocInformation, EKind::CHECKED, EKind::CHECKED},
        {"CNoiseLocStreamParams", NoiseLocStreamParams, EKind::CHECKED, EKind::EMPTY},
        {"CNoiseLocCalData", NoiseLocCalData, EKind::EMPTY, EKind::CHECKED},
        {"CNoiseLocCalDataResp", NoiseLocCalDataResp, EKind::CHECKED, EKind::CHECKED},
        {"CKoltNoiseLocStatusResp", KoltNoiseLocStatusResp, EKind::CHECKED, EKind::CHECKED},
        {"CLiveWbPanelData", LiveWbPanelData, EKind::CHECKED, EKind::CHECKED},
        {"CLiveWbPanels", LiveWbPanels, EKind::CHECKED, EKind::CHECKED},
        {"CLiveSpectrumData", LiveSpectrumData, EKind::CHECKED, EKind::CHECKED},
        {"CLiveCommonSignalAttributes", LiveCommonSignalAttributes, EKind::CHECKED, EKind::CHECKED},
        {"CLumexLiveData", LumexLiveData, EKind::CHECKED, EKind::CHECKED},
    };
    for (const auto& row : aRows)
        zelgolden::expectConverterKinds(row);
}

// One golden wire image per record kind, as the live-data service or a
// display receives it. Wire ids that differ from members: CSlmLevelType
// 23 (LAEQ) -> 18 and 12 (LAFINST) -> 134; CSlmSpectrumSignalSelect 1 -> 3 and
// 4 -> 15; CTwelfthSpectrumOctRes 1 -> 2; parameter SCREEN_FOCUS_SELECT 430 -> 6.
// Floats: 1 = 0x3f800000, 2 = 0x40000000, 3.5 = 0x40600000, 5 = 0x40a00000,
// 12.5 = 0x41480000, 42.5 = 0x422a0000, 45 = 0x42340000, 60 = 0x42700000,
// 80 = 0x42a00000, 90 = 0x42b40000, 94.25 = 0x42bc8000, 100 = 0x42c80000;
// undefined arrives as ff ff ff 7f.
TEST(NoiseLocLiveDataRecords, GoldenWireImages)
{
    zelgolden::expectGolden(NoiseLocDirection, {12.5f, -0.0f}, {8, {{0, "00 00 48 41 ff ff ff 7f"}}});
    {
        CNoiseLocOctaveDirection::SData d{};
        d.Directions[0] = {1.0f, 2.0f};
        d.Directions[6] = {-0.0f, 3.5f};
        zelgolden::expectGolden(NoiseLocOctaveDirection, d,
                                {56, {{0, "00 00 80 3f 00 00 00 40"}, {48, "ff ff ff 7f 00 00 60 40"}}});
    }
    zelgolden::expectGolden(NoiseLocOctaveLevel, {{60.0f, 0, 0, 0, 0, 0, -0.0f}},
                            {28, {{0, "00 00 70 42"}, {24, "ff ff ff 7f"}}});
    zelgolden::expectGolden(NoiseLocOctaveResults, Defaults::m_defaultOctResults, {112, {{0, "ff ff ff 7f", 28}}});
    zelgolden::expectGolden(NoiseLocBroadbandResults, {{-0.0f, 45.0f}, 80.0f, -0.0f},
                            {16, {{0, "ff ff ff 7f 00 00 34 42 00 00 a0 42 ff ff ff 7f"}}});
    {
        // Not a valid result, yet every direction and level is converted.
        CNoiseLocResults::SData d = Defaults::m_defaultResults;
        d.ErrorCode = CNoiseLocErrorCode::READ_FAILURE;
        zelgolden::expectGolden(NoiseLocResults, d, {132, {{0, "02"}, {4, "ff ff ff 7f", 32}}});
    }
    {
        CNoiseLocInformation::SData d{};
        d.ErrorCode = CNoiseLocErrorCode::OK;
        d.Type = CNoiseLocType::KT9;
        setPayloadText(d.FwVersion.String, "1.2.3");
        setPayloadText(d.SerialNumber.String, "KT9-0815");
        d.RunStatus = CNoiseLocRunStatus::TEXT_STREAMING;
        zelgolden::expectGolden(
            NoiseLocInformation, d,
            {244, {{0, "01 00 00 00 01"}, {8, textHex("1.2.3")}, {124, textHex("KT9-0815")}, {240, "02"}}});
    }
    zelgolden::expectGolden(NoiseLocStreamParams, {CNoiseLocResponseInterval::SEC_1, CNoiseLocResponseContent::MIC_LP},
                            {8, {{0, "01 00 00 00 02"}}});
    zelgolden::expectGolden(NoiseLocCalData, {{1.0f, 0, 0, 0, 0, 0, 0, -0.0f}},
                            {32, {{0, "00 00 80 3f"}, {28, "ff ff ff 7f"}}});
    {
        CNoiseLocCalDataResp::SData d{Defaults::m_defaultIdentification, {}};
        for (float& f : d.CalData.CalValues)
            f = -0.0f;
        zelgolden::expectGolden(NoiseLocCalDataResp, d, {276, {{0, "01"}, {244, "ff ff ff 7f", 8}}});
    }
    zelgolden::expectGolden(KoltNoiseLocStatusResp, {Defaults::m_defaultIdentification, CParams::SCREEN_FOCUS_SELECT},
                            {248, {{0, "01"}, {244, "06"}}});
    zelgolden::expectGolden(LiveWbPanelData,
                            {CSlmLevelType::LAEQ,
                             {-0.0f, {CRangeViolation::SIGNAL_OVERLOAD, CLimitViolation::RED, CResultErrorState::OK,
                                      CUnitScale::X1}},
                             COffOn::ON,
                             100.0f,
                             -0.0f},
                            {24, {{0, "12 00 00 00 ff ff ff 7f 02 02 01 04 01 00 00 00 00 00 c8 42 ff ff ff 7f"}}});
    {
        CLiveWbPanels::SData d{};
        d.Panels[0].LevelType = CSlmLevelType::LAFINST;
        d.Panels[4].LevelType = CSlmLevelType::LAEQ;
        d.Panels[4].Value.Value = 94.25f;
        zelgolden::expectGolden(LiveWbPanels, d, {120, {{0, "86"}, {96, "12 00 00 00 00 80 bc 42"}}});
    }
    {
        CLiveSpectrumData::SData d{};
        d.SignalSelect = CSlmSpectrumSignalSelect::INST;
        d.Resolution = CTwelfthSpectrumOctRes::OCT_1_3;
        d.NumOfBands = 36;
        d.Spectrum.Band[0] = 42.5f;
        d.Spectrum.Band[35] = -0.0f;
        d.Spectrum.Wb1 = 94.25f;
        d.RangeViolation = CRangeViolation::SIGNAL_OVERLOAD;
        zelgolden::expectGolden(LiveSpectrumData, d,
                                {600,
                                 {{0, "0f 00 00 00 02 00 00 00 24 00 00 00 00 00 2a 42"},
                                  {152, "ff ff ff 7f"},
                                  {588, "00 80 bc 42"},
                                  {596, "02"}}});
    }
    {
        CLiveCommonSignalAttributes::SData d{};
        d.Spectrum1Visualize = CSlmSpectrumFwtwVisualize::INV_SLOW;
        d.Spectrum2Visualize = UNDEF_WORD;  // could not be read
        d.Spectrum3Visualize = CSlmSpectrumFwtwVisualize::EMPTY;
        d.SpectrumFwtw = CSlmSpectrumFwtw::Z_FAST;
        d.GlidingTimes[0] = 1;
        d.GlidingTimes[1] = 7;
        d.GlidingTimes[2] = 8;
        d.GlidingTimes[3] = 10;
        d.Percentiles[0] = 90.0f;
        d.Percentiles[1] = -0.0f;
        d.Percentiles[6] = 5.0f;
        zelgolden::expectGolden(LiveCommonSignalAttributes, d,
                                {60,
                                 {{0, "07 00 00 00 ff ff ff 7f 0c 00 00 00 04 00 00 00"},
                                  {16, "01 00 00 00 07 00 00 00 08 00 00 00 0a 00 00 00"},
                                  {32, "00 00 b4 42 ff ff ff 7f"},
                                  {56, "00 00 a0 40"}}});
    }
    {
        CLumexLiveData::SData d{};
        d.Error = CLumexLiveDataError::SUCCESS;
        d.MeasurementRunning = CBoolean::TRUE_;
        d.TimerValue = CTimer::duration(90 * 1000);
        d.TimerMode = CTimerMode::REPEATED_SYNC;
        d.TimerSet = 0x0E10;
        d.TimeValue = 12300;
        d.Spectrum.SignalSelect = CSlmSpectrumSignalSelect::EQ;
        d.Spectrum.Resolution = CTwelfthSpectrumOctRes::OCT_1_1;
        d.Spectrum.NumOfBands = 12;
        d.WbPanels.Panels[2].LevelType = CSlmLevelType::LAEQ;
        d.Attributes.GlidingTimes[3] = 10;
        d.Attributes.Percentiles[6] = -0.0f;
        setPayloadText(d.DeviceName.String, "B7R-00042");
        zelgolden::expectGolden(LumexLiveData, d,
                                {920,
                                 {{0, "00 00 00 00 01 00 00 00 00 01 1e 01 03 00 00 00 10 0e 00 00 0c 30 00 00"},
                                  {24, "03 00 00 00 00 00 00 00 0c"},
                                  {672, "12"},
                                  {772, "0a"},
                                  {800, "ff ff ff 7f"},
                                  {804, textHex("B7R-00042")}}});
    }
    {
        // Not in the level meter: only the error word, zeros everywhere else.
        CLumexLiveData::SData d{};
        d.Error = CLumexLiveDataError::NOTINSOUNDLEVELMETER;
        zelgolden::expectGolden(LumexLiveData, d, {920, {{0, "01"}}});
    }
}

TEST(NoiseLocLiveDataRecords, DefaultRecordsHoldUndefinedFloatsOnly)
{
    EXPECT_EQ(countWords(Defaults::m_defaultDirection, 0x80000000u), 2u);
    EXPECT_EQ(countWords(Defaults::m_defaultBroadband, 0x80000000u), 4u);
    EXPECT_EQ(countWords(Defaults::m_defaultOctLevels, 0x80000000u), 7u);
    EXPECT_EQ(countWords(Defaults::m_defaultOctDirection, 0x80000000u), 14u);
    EXPECT_EQ(countWords(Defaults::m_defaultOctResults, 0x80000000u), 28u);
    EXPECT_EQ(Defaults::m_defaultResults.ErrorCode, static_cast<uint32_t>(CNoiseLocErrorCode::NOT_FOUND));
    EXPECT_EQ(countWords(Defaults::m_defaultResults, 0x80000000u), 32u);

    // Identification: error code OK, every other byte zero.
    CNoiseLocInformation::SData expected;
    std::memset(&expected, 0, sizeof(expected));
    expected.ErrorCode = 1;
    EXPECT_EQ(std::memcmp(&Defaults::m_defaultIdentification, &expected, sizeof(expected)), 0);
    EXPECT_EQ(payloadText(Defaults::m_defaultCString.String), "");
    EXPECT_EQ(countWords(Defaults::m_defaultCString, 0u), 29u);
}

TEST(NoiseLocLiveDataRecords, UnreadableSettingPassesUnchangedOtherBadMembersFail)
{
    CLiveCommonSignalAttributes::SData d{};
    d.SpectrumFwtw = UNDEF_WORD;
    d.GlidingTimes[2] = UNDEF_WORD;
    d.GlidingTimes[3] = CGlidingTime::MINUTES_60;
    std::memcpy(&d.Percentiles[4], &UNDEF_WORD, 4);
    const CLiveCommonSignalAttributes::SData before = d;
    LiveCommonSignalAttributes.getIdFromEnum(&d, sizeof(d));
    LiveCommonSignalAttributes.convertFloatUndefToNan(&d, sizeof(d));
    LiveCommonSignalAttributes.getEnumFromId(&d, sizeof(d));
    EXPECT_EQ(std::memcmp(&d, &before, sizeof(d)), 0);

    d.GlidingTimes[1] = 11;
    EXPECT_EQ(errorOf([&] { LiveCommonSignalAttributes.getIdFromEnum(&d, sizeof(d)); }),
              "CGlidingTime: EnumMember >= 11");
    // Elsewhere the word is no exception.
    CLiveSpectrumData::SData s{};
    s.SignalSelect = UNDEF_WORD;
    EXPECT_EQ(errorOf([&] { LiveSpectrumData.getIdFromEnum(&s, sizeof(s)); }),
              "CSlmSpectrumSignalSelect: EnumMember >= 16");
}

// Fields before the bad one are converted, the bad one and all after it are
// left as they were.
TEST(NoiseLocLiveDataRecords, ConversionStopsAtTheBadField)
{
    CLiveSpectrumData::SData d{};
    d.SignalSelect = CSlmSpectrumSignalSelect::INST;
    d.Resolution = 9;
    d.RangeViolation = 3;
    EXPECT_EQ(errorOf([&] { LiveSpectrumData.getIdFromEnum(&d, sizeof(d)); }),
              "CTwelfthSpectrumOctRes: EnumMember >= 4");
    EXPECT_EQ(d.SignalSelect, 15u);
    EXPECT_EQ(d.Resolution, 9u);
    EXPECT_EQ(d.RangeViolation, 3u);

    CKoltNoiseLocStatusResp::SData k{Defaults::m_defaultIdentification, CParams::CHANGE_TIMER_DELAY};
    EXPECT_EQ(errorOf([&] { KoltNoiseLocStatusResp.getIdFromEnum(&k, sizeof(k)); }),
              "CHANGE_TIMER_DELAY is not allowed to send to UI");
}
}  // namespace noise_loc_live_data_test
