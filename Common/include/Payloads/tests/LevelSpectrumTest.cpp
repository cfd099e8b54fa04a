#include "Payloads/LevelSpectrum.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace level_spectrum_test
{

using namespace Qor_Engine;
using zelgolden::EKind;
using zelgolden::countWords;
using zelgolden::errorOf;

namespace
{
constexpr uint32_t NAN_BITS = 0x7FFFFFFFu;
constexpr uint32_t UNDEF_BITS = 0x80000000u;
}  // namespace

TEST(LevelSpectrumRecords, SizesAreTheWireSizes)
{
    const struct
    {
        const CDataTypeBase& type;
        unsigned size;
    } aRows[] = {
        {MeasAttr, 4},        {MeasVal, 8},           {SpectrumData, 584},       {SpectrumStatus, 584},
        {SpectrumResults, 2344}, {SpectrumTolerance, 1756}, {SpectrumStatusData, 588}, {KSetResults, 16},
    };
    for (const auto& row : aRows)
        EXPECT_EQ(row.type.getSizeOfBasicType(), row.size);
}

TEST(LevelSpectrumRecords, ConverterKinds)
{
    const zelgolden::SConverterKinds aRows[] = {
        {"CMeasAttr", MeasAttr, EKind::CHECKED, EKind::EMPTY},
        {"CMeasVal", MeasVal, EKind::CHECKED, EKind::CHECKED},
        {"CSpectrumData", SpectrumData, EKind::EMPTY, EKind::CHECKED},
        {"CSpectrumStatus", SpectrumStatus, EKind::CHECKED, EKind::EMPTY},
        {"CSpectrumResults", SpectrumResults, EKind::CHECKED, EKind::CHECKED},
        {"CSpectrumTolerance", SpectrumTolerance, EKind::CHECKED, EKind::CHECKED},
        {"CSpectrumStatusData", SpectrumStatusData, EKind::CHECKED, EKind::EMPTY},
        {"CKSetResults", KSetResults, EKind::CHECKED, EKind::EMPTY},
    };
    for (const auto& row : aRows)
        zelgolden::expectConverterKinds(row);
}

// One golden wire image per record kind, as a display receives it. Floats:
// 42.5 = 42 2a 00 00, 94.25 = 42 bc 80 00, -3.5 = c0 60 00 00, 60 = 42 70 00 00,
// 71.5 = 42 8f 00 00, 80 = 42 a0 00 00, 105 = 42 d2 00 00 (big-endian here,
// little-endian in the images); undefined -0.0 arrives as ff ff ff 7f.
TEST(LevelSpectrumRecords, GoldenWireImages)
{
    zelgolden::expectGolden(MeasAttr, {CRangeViolation::SIGNAL_OVERLOAD, CLimitViolation::AMBER, CResultErrorState::OK,
                                       CUnitScale::KILO},
                            {4, {{0, "02 01 01 05"}}});
    zelgolden::expectGolden(MeasVal, {94.25f, {0, CLimitViolation::RED, CResultErrorState::OK, CUnitScale::X1}},
                            {8, {{0, "00 80 bc 42 00 02 01 04"}}});
    {
        CSpectrumData::SData d{};
        d.Band[0] = 42.5f;
        d.Band[1] = -0.0f;
        d.Band[143] = -3.5f;
        d.Wb1 = 94.25f;
        d.Wb2 = -0.0f;
        zelgolden::expectGolden(SpectrumData, d,
                                {584, {{0, "00 00 2a 42 ff ff ff 7f"}, {572, "00 00 60 c0 00 80 bc 42 ff ff ff 7f"}}});
    }
    {
        CSpectrumStatus::SData d{};
        d.Band[0] = CToplineStatus::MEAS_OK;
        d.Band[35] = CToplineStatus::LOW_SNR;
        d.Band[143] = CToplineStatus::SI_BG_NOISE_CORR_ALERT_MAJOR;
        d.Wb1 = CToplineStatus::OVERLOAD;
        d.Wb2 = CToplineStatus::MEAS_ERROR;
        zelgolden::expectGolden(SpectrumStatus, d,
                                {584, {{0, "02"}, {140, "04"}, {572, "0e 00 00 00 0b 00 00 00 03 00 00 00"}}});
    }
    {
        // 36 valid bands, but every one of the 144 bands goes out converted.
        CSpectrumResults::SData d{};
        d.NumValidBands = 36;
        for (float& f : d.DataBar.Band)
            f = -0.0f;
        d.DataBar.Wb1 = 42.5f;
        d.DataBar.Wb2 = -0.0f;
        d.DataDash.Band[35] = 60.0f;
        d.DataLine.Band[143] = 71.5f;
        d.TopStatus.Band[0] = CToplineStatus::MEAS_OK;
        d.TopStatus.Band[143] = CToplineStatus::MEAS_ERROR;
        d.RangeViolation = CRangeViolation::SIGNAL_UNDERLOAD;
        zelgolden::expectGolden(SpectrumResults, d,
                                {2344,
                                 {{0, "24"},
                                  {4, "ff ff ff 7f", 144},
                                  {580, "00 00 2a 42 ff ff ff 7f"},
                                  {728, "00 00 70 42"},
                                  {1744, "00 00 8f 42"},
                                  {1756, "02"},
                                  {2328, "03"},
                                  {2340, "01"}}});
    }
    {
        CSpectrumTolerance::SData d{};
        d.NumValidBands = 12;
        d.LowerLimit.Band[0] = 80.0f;
        d.MiddleLimit.Band[11] = -0.0f;
        d.UpperLimit.Wb2 = 105.0f;
        zelgolden::expectGolden(SpectrumTolerance, d,
                                {1756, {{0, "0c"}, {4, "00 00 a0 42"}, {632, "ff ff ff 7f"}, {1752, "00 00 d2 42"}}});
    }
    {
        CSpectrumStatusData::SData d{};
        d.NumValidBands = 21;
        d.Status.Band[20] = CToplineStatus::DECAY_TOO_LONG;
        zelgolden::expectGolden(SpectrumStatusData, d, {588, {{0, "15"}, {84, "06"}}});
    }
    // Never leaves the program: its undefined LCeq is not turned into NaN.
    zelgolden::expectGolden(KSetResults,
                            {80.0f, -0.0f, 105.0f, {CRangeViolation::SIGNAL_OVERLOAD, 0, CResultErrorState::OK, 4}},
                            {16, {{0, "00 00 a0 42 00 00 00 80 00 00 d2 42 02 00 01 04"}}});
}

// Only the float pass, which only the display, calculation-server and
// live-data channels call, replaces an undefined value.
TEST(LevelSpectrumRecords, MeasValUndefinedBecomesNanOnlyInTheFloatPass)
{
    CMeasVal::SData d{-0.0f, {0, 0, CResultErrorState::UNDEFINED, CUnitScale::X1}};
    MeasVal.getIdFromEnum(&d, sizeof(d));
    EXPECT_EQ(std::bit_cast<uint32_t>(d.Value), UNDEF_BITS) << "a channel without the float pass sends -0.0";
    MeasVal.convertFloatUndefToNan(&d, sizeof(d));
    EXPECT_EQ(std::bit_cast<uint32_t>(d.Value), NAN_BITS);
    MeasVal.getEnumFromId(&d, sizeof(d));
    EXPECT_EQ(std::bit_cast<uint32_t>(d.Value), NAN_BITS) << "a received NaN stays NaN";

    CMeasVal::SData zero{0.0f, {0, 0, CResultErrorState::OK, CUnitScale::X1}};
    MeasVal.convertFloatUndefToNan(&zero, sizeof(zero));
    EXPECT_EQ(std::bit_cast<uint32_t>(zero.Value), 0u);
}

TEST(LevelSpectrumRecords, SpectrumResultsConvertsAllBandsWhateverTheValidCount)
{
    CSpectrumResults::SData d{};
    d.NumValidBands = 36;
    for (CSpectrumData::SData* p : {&d.DataBar, &d.DataDash, &d.DataLine})
    {
        for (float& f : p->Band)
            f = -0.0f;
        p->Wb1 = p->Wb2 = -0.0f;
    }
    SpectrumResults.convertFloatUndefToNan(&d, sizeof(d));
    EXPECT_EQ(countWords(d, NAN_BITS), 3u * 146u);
    EXPECT_EQ(countWords(d, UNDEF_BITS), 0u);

    // A status word far beyond the valid bands is still checked.
    d.TopStatus.Band[100] = 15;
    EXPECT_EQ(errorOf([&] { SpectrumResults.getIdFromEnum(&d, sizeof(d)); }), "CToplineStatus: EnumMember >= 15");
}

// Outward order: three spectra, the status, then RangeViolation. With both
// the status and RangeViolation bad, the status is the one that fails.
TEST(LevelSpectrumRecords, BadStatusFailsBeforeRangeViolation)
{
    CSpectrumResults::SData d{};
    d.TopStatus.Wb2 = 15;
    d.RangeViolation = 3;
    d.DataBar.Band[0] = -0.0f;
    const CSpectrumResults::SData before = d;
    EXPECT_EQ(errorOf([&] { SpectrumResults.getIdFromEnum(&d, sizeof(d)); }), "CToplineStatus: EnumMember >= 15");
    EXPECT_EQ(errorOf([&] { SpectrumResults.getEnumFromId(&d, sizeof(d)); }), "CToplineStatus: Id > 15");
    EXPECT_EQ(std::memcmp(&d, &before, sizeof(d)), 0) << "the enumerated pass leaves floats alone";

    d.TopStatus.Wb2 = 0;
    EXPECT_EQ(errorOf([&] { SpectrumResults.getIdFromEnum(&d, sizeof(d)); }), "CRangeViolation: EnumMember >= 3");
}

TEST(LevelSpectrumRecords, ToleranceEnumeratedPassChecksTheSizeOnly)
{
    CSpectrumTolerance::SData d{};
    d.NumValidBands = 500;  // not a set member, and not looked at
    d.LowerLimit.Band[3] = -0.0f;
    d.UpperLimit.Wb1 = 12.5f;
    const CSpectrumTolerance::SData before = d;
    EXPECT_EQ(errorOf([&] { SpectrumTolerance.getIdFromEnum(&d, 1755); }),
              "CSpectrumTolerance::getIdFromEnum: DataSize is incorrect");
    SpectrumTolerance.getIdFromEnum(&d, 1756);
    SpectrumTolerance.getEnumFromId(&d, 1756);
    EXPECT_EQ(std::memcmp(&d, &before, sizeof(d)), 0);
}
}  // namespace level_spectrum_test
