/*
 * Verifies the Si records in three ways: how a final result is built from the server's
 * calculation, when a spectrum counts as present, and how the records are converted. The
 * conversion tests describe a record as patches of offset, width and value over a buffer of the
 * given size. Golden images compare the program's form with the wire form, the float test expects
 * no change, and the field test expects an error that names the enumeration. Nested records appear
 * as a base offset plus an inner offset, so the constants at the top must follow any layout
 * change. No test depends on another.
 */
#include "Payloads/SiRecords.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace si_records_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Offsets: a spectrum of 144 bands and two wideband values; the report data
// behind it; the averages' nine spectra and T2.
constexpr uint32_t SPECTRUM_WB1 = 576, REPORT_SINGLE = 584, REPORT_TERMS = 588, REPORT_RATING = 620,
                   REPORT_DATA_N = 624, SI_SPECTRUM_N = 592, AVERAGES_T2 = 5328, ENTRY_N = 244;
}  // namespace

// The source has four results of 21 values, the target four lines of 144 bands. The values go in
// from a chosen first band, and whatever they don't cover must read as undefined, which is the bit
// pattern 0x80000000 or negative zero.
TEST(SiRecords, AFinalResultTakesTheServersBandsFromTheFirstBandAndReadsNanAsUndefined)
{
    // Each record is held on the heap, since four lines with full spectra make a large object for
    // a stack frame.
    auto pServer = std::make_unique<CDotNetSvrNXRCalcResults::SData>();
    for (unsigned r = 0; r < 4; ++r)
    {
        CDotNetSvrNXRCalcResult::SData& s = pServer->Results[r];
        // Result and index can both be read from the value: result 2, value 5 is 245. A value
        // copied to the wrong line or band therefore cannot match by chance.
        for (unsigned i = 0; i < 21; ++i)
            s.Values[i] = 40.0f + static_cast<float>(r * 100 + i);
        for (unsigned t = 0; t < 8; ++t)
            s.TermValues[t] = -static_cast<int32_t>(t) - 1;
        s.Rating = 13 + r;
    }
    // Both signs of NaN are covered because they differ in their bits and must give the same
    // undefined value. The plain 0.0 in the last result is the counterpart: it is a real reading
    // and must not turn into negative zero.
    pServer->Results[0].SingleNumber = std::numeric_limits<float>::quiet_NaN();
    pServer->Results[1].SingleNumber = 52.6f;
    pServer->Results[2].SingleNumber = -std::numeric_limits<float>::quiet_NaN();
    pServer->Results[3].SingleNumber = 0.0f;

    struct SCase
    {
        uint32_t u32FirstBand;
        // How many of the 21 values find a place below band 144.
        unsigned uBandsFilled;
    };
    // 123 is the last start at which all values fit, since 123 + 21 = 144. From 130 only bands 130
    // to 143 remain, so 14 values are taken and 7 dropped. 500 lies past the end, and no band may
    // be written with a value.
    for (const SCase& c : {SCase{4, 21}, SCase{0, 21}, SCase{123, 21}, SCase{130, 14}, SCase{500, 0}})
    {
        SCOPED_TRACE(testing::Message() << "first band " << c.u32FirstBand);
        auto pFinal = std::make_unique<CSiFinalResult::SData>();
        // The pattern differs from zero and from the undefined value, so a band, wideband value or
        // term that the function fails to write would be noticed.
        std::memset(pFinal.get(), 0x55, sizeof *pFinal);  // whatever the buffer held
        CSiFinalResult::fromCalcResults(*pServer, c.u32FirstBand, *pFinal);
        for (unsigned r = 0; r < 4; ++r)
        {
            const CSiReportData::SData& line = pFinal->Results[r];
            for (unsigned b = 0; b < 144; ++b)
            {
                // The window is half open. For a first band of 130 it covers 130 to 143, and band
                // 130 holds value 0 of the result.
                const bool bFilled = b >= c.u32FirstBand && b < c.u32FirstBand + c.uBandsFilled;
                if (bFilled)
                    EXPECT_EQ(line.Spectrum.Band[b], 40.0f + static_cast<float>(r * 100 + (b - c.u32FirstBand)));
                else
                    EXPECT_EQ(std::bit_cast<uint32_t>(line.Spectrum.Band[b]), 0x80000000u) << "band " << b;
            }
            // The source offers no wideband values, so both stay undefined in all cases, even when
            // the whole set of bands fits.
            EXPECT_EQ(std::bit_cast<uint32_t>(line.Spectrum.Wb1), 0x80000000u);
            EXPECT_EQ(std::bit_cast<uint32_t>(line.Spectrum.Wb2), 0x80000000u);
            for (unsigned t = 0; t < 8; ++t)
                EXPECT_EQ(line.TermValues[t], -static_cast<int32_t>(t) - 1);
            EXPECT_EQ(line.Rating, 13 + r);
        }
        // Undefined values are compared as bits, because 0.0 == -0.0 holds for floats and
        // EXPECT_EQ on them could not tell a reading of zero from an undefined one.
        EXPECT_EQ(std::bit_cast<uint32_t>(pFinal->Results[0].SingleNumber), 0x80000000u);
        EXPECT_EQ(pFinal->Results[1].SingleNumber, 52.6f);
        EXPECT_EQ(std::bit_cast<uint32_t>(pFinal->Results[2].SingleNumber), 0x80000000u);
        EXPECT_EQ(std::bit_cast<uint32_t>(pFinal->Results[3].SingleNumber), 0u);
    }
}

// Presence needs both a non-zero Valid and at least one average. The four cases run through the
// combinations, and only valid with 3 averages is accepted.
TEST(SiRecords, ASpectrumCountsOnlyWhenValidWithAverages)
{
    struct SCase
    {
        uint32_t u32Valid;
        uint32_t u32Averages;
        bool bPresent;
    };
    for (const SCase& c : {SCase{1, 0, false}, SCase{1, 3, true}, SCase{0, 3, false}, SCase{0, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << "valid " << c.u32Valid << " averages " << c.u32Averages);
        auto pData = std::make_unique<CSiSpectrumData::SData>();
        pData->Valid = c.u32Valid;
        pData->NumOfAverages = c.u32Averages;
        EXPECT_EQ(CSiSpectrumData::isPresent(*pData), c.bPresent);
    }
}

// In each entry the first patch list is the program's form and the second the wire form. Where
// both are equal the numbers are the same on both sides; where they differ, just the differing
// patches are written apart from the shared list.
TEST(SiRecords, GoldenWireImages)
{
    expectGolden({"CSiSpectrumData", &SiSpectrumData, 592,
                  {{0, 4, UNDEF32}, {SPECTRUM_WB1, 4, FLOAT_1_5}, {584, 4, 6}, {588, 4, 1}},
                  {{0, 4, UNDEF32}, {SPECTRUM_WB1, 4, FLOAT_1_5}, {584, 4, 6}, {588, 4, 1}}});
    // 36 floats take the first 144 bytes and 36 status words the next 144, which puts the last two
    // words at 288 and 292.
    expectGolden({"CSiRt60Data", &SiRt60Data, 296, {{0, 4, FLOAT_1_5}, {144, 4, 2}, {288, 4, 3}, {292, 4, 1}},
                  {{0, 4, FLOAT_1_5}, {144, 4, 2}, {288, 4, 3}, {292, 4, 1}}});
    // The averages of a partition: 5624 bytes, built on the heap.
    const std::vector<SPatch> averages = std::vector<SPatch>{{8 * SI_SPECTRUM_N + 584, 4, 2},
                                                             {8 * SI_SPECTRUM_N + 588, 4, 1},
                                                             {AVERAGES_T2 + 144, 4, 3},
                                                             {AVERAGES_T2 + 292, 4, 1}} +
                                         words(0, 146, UNDEF32);
    // Nine spectra of 592 bytes end at 5328, and the 296 bytes of T2 bring the total to 5624. The
    // patches touch the first spectrum, the tail of the ninth and T2, so a wrong stride shows at
    // the far end. The 146 undefined words are 144 bands and two wideband values.
    expectGolden({"CSiMeasAverages", &SiMeasAverages, 5624, averages, averages});
    // Rating 23 (settings) goes out as 17, 14 (L'n) as 18; term values and
    // the single number are plain.
    expectGolden({"CSiReportData", &SiReportData, 624,
                  std::vector<SPatch>{{REPORT_SINGLE, 4, UNDEF32}, {REPORT_RATING, 4, 23}} +
                      words(REPORT_TERMS, 8, 0x7FFFFFFF),
                  std::vector<SPatch>{{REPORT_SINGLE, 4, UNDEF32}, {REPORT_RATING, 4, 17}} +
                      words(REPORT_TERMS, 8, 0x7FFFFFFF)});
    // A reverberation line: rating T2 (9), unit seconds (member 26, wire 25).
    const std::vector<SPatch> line = {{0, 8, 1700000000000}, {8, 4, 9}, {12, 4, 2}, {16, 4, 0x7FFFFFFF},
                                      {20, 4, 12000},        {28, 4, 1}};
    // The nested report data starts at 32, and 32 + 624 gives 656. Its rating is translated (14 to
    // 18) separately from the line's own rating at offset 8, which keeps the number 9.
    expectGolden({"CSiReportResultLine", &SiReportResultLine, 656,
                  line + std::vector<SPatch>{{24, 4, 26}, {32 + REPORT_RATING, 4, 14}},
                  line + std::vector<SPatch>{{24, 4, 25}, {32 + REPORT_RATING, 4, 18}}});
    // Four reports of 624 bytes make 2496. The first and the last are patched with different
    // ratings, 23 to 17 and 20 to 14, so converting only the first element would fail.
    expectGolden({"CSiFinalResult", &SiFinalResult, 2496,
                  {{0 * REPORT_DATA_N + REPORT_RATING, 4, 23}, {3 * REPORT_DATA_N + REPORT_RATING, 4, 20}},
                  {{0 * REPORT_DATA_N + REPORT_RATING, 4, 17}, {3 * REPORT_DATA_N + REPORT_RATING, 4, 14}}});
    // The trigger nests the path set-up: its noise-curves function (4) goes out as 5.
    const std::vector<SPatch> trigger = {{396, 4, 5}, {408, 4, 10}, {424, 8, 1700000000000}, {432, 4, 1}, {436, 4, 1}};
    // Of the words patched here only the one at 376 changes its number. The others are the same in
    // both forms, including the enumerated ones at 408, 432 and 436.
    expectGolden({"CSiT2CyclesOfPosReportTrigger", &SiT2CyclesOfPosReportTrigger, 440,
                  trigger + std::vector<SPatch>{{376, 4, 4}}, trigger + std::vector<SPatch>{{376, 4, 5}}});
    // The reporting set-up nests the three set-ups; 1/12 octave (3) goes out
    // as 4; the three floats and the reserved word pass as they are.
    const std::vector<SPatch> reporting = {{396, 4, 0x7FFFFFFF}, {728, 8, 1700000000000}, {752, 4, 0x7FFFFFFF},
                                           {896, 4, 600000},      {900, 4, 5},               {904, 4, 25},
                                           {912, 4, 3},           {916, 4, 2},               {920, 4, UNDEF32},
                                           {924, 4, FLOAT_1_5},   {928, 4, 0x42340000},      {932, 4, 4},
                                           {936, 4, 3},           {940, 4, 1},               {944, 4, 4},
                                           {948, 4, 0xFFFFFFFF}};
    expectGolden({"CSiReportingSetup", &SiReportingSetup, 952,
                  reporting + std::vector<SPatch>{{376, 4, 4}, {908, 4, 3}},
                  reporting + std::vector<SPatch>{{376, 4, 5}, {908, 4, 4}}});
    // This record is the reporting set-up with eight more words behind it: 952 + 8 * 4 = 984. All
    // eight hold 10, the highest member of their set, which keeps its number.
    expectGolden({"CSiReportSetup", &SiReportSetup, 984,
                  reporting + std::vector<SPatch>{{376, 4, 4}, {908, 4, 3}} + words(952, 8, 10),
                  reporting + std::vector<SPatch>{{376, 4, 5}, {908, 4, 4}} + words(952, 8, 10)});
    expectGolden({"CSiCopyTableFinishedEvt", &SiCopyTableFinishedEvt, 16, {{0, 4, 1}, {4, 4, 9}, {8, 4, 10}},
                  {{0, 4, 1}, {4, 4, 9}, {8, 4, 10}}});
    // Three entries listed; the ten zero-filled ones convert as well.
    const std::vector<SPatch> list =
        std::vector<SPatch>{{0, 4, 1}, {ENTRY_N + 4, 4, 2}, {2 * ENTRY_N + 8, 4, 3}, {3172, 4, 3}, {3180, 4, 2}} +
        text(12, "..") + text(ENTRY_N + 12, "Partition A") + text(ENTRY_N + 128, "L1, B2, T2") + text(3184, "Office");
    // Thirteen entries of 244 bytes end at 3172, where the count of 3 stands. Each entry has three
    // words and then two texts, at 12 and 128. The patches set a different word in each of the
    // first three entries, so the stride and the inner offsets are tested together.
    expectGolden({"CSiImportExplorerList", &SiImportExplorerList, 3300, list, list});
    expectGolden({"CSiImportActionData", &SiImportActionData, 8, {{0, 4, 12}, {4, 4, 3}}, {{0, 4, 12}, {4, 4, 3}}});
    // Two texts of 116 bytes come first, then eight term selectors from 232 and eight term values
    // from 264. The values are signed: 0xFFFFFFFF is -1 and 0xFFFFFFFC is -4, matching the
    // "(-1;-4)" in the text.
    const std::vector<SPatch> rating = text(0, "R',w(C;Ctr)") + text(116, "52`(-1;-4)dB") +
                                       std::vector<SPatch>{{232, 4, 1}, {236, 4, 5}, {264, 4, 0xFFFFFFFF},
                                                           {268, 4, 0xFFFFFFFC}, {296, 4, 2}};
    expectGolden({"CSiRatingResult", &SiRatingResult, 300, rating, rating});
}

// The expected list repeats the input list, so an undefined value must leave exactly as it came
// in. These records differ in this from ones whose undefined floats are turned into NaN for a
// client.
TEST(SiRecords, NoFloatIsConverted)
{
    // The measurement program's records keep -0.0 as it is.
    expectFloatPass({"CSiReportData", &SiReportData, 624, {{0, 4, UNDEF32}, {REPORT_SINGLE, 4, UNDEF32}},
                     {{0, 4, UNDEF32}, {REPORT_SINGLE, 4, UNDEF32}}});
    // Four undefined bands at the start of the first spectrum stand for the nested floats.
    expectFloatPass({"CSiMeasAverages", &SiMeasAverages, 5624, words(0, 4, UNDEF32), words(0, 4, UNDEF32)});
    // The rating's term values are whole numbers, never floats.
    expectFloatPass({"CSiRatingResult", &SiRatingResult, 300, words(264, 8, UNDEF32), words(264, 8, UNDEF32)});
}

// Each entry names an offset, a width in bytes and the error expected when that place holds a
// value outside its set. The number in the text is the count of members, so adding a member to an
// enumeration changes the expected texts here.
TEST(SiRecords, EnumeratedFieldsNameTheirSets)
{
    expectFieldsNameTheirSets("CSiSpectrumData", SiSpectrumData, 592, {{588, 4, "CBoolean: EnumMember >= 2"}});
    expectFieldsNameTheirSets("CSiRt60Data", SiRt60Data, 296,
                              {{144, 4, "CToplineStatus: EnumMember >= 15"}, {292, 4, "CBoolean: EnumMember >= 2"}});
    // Inner offsets are added to the start of the nested record. 144 + 35 * 4 is the last of the
    // 36 status words, so the check reaches the end of that array.
    expectFieldsNameTheirSets("CSiMeasAverages", SiMeasAverages, 5624,
                              {{8 * SI_SPECTRUM_N + 588, 4, "CBoolean: EnumMember >= 2"},
                               {AVERAGES_T2 + 144 + 35 * 4, 4, "CToplineStatus: EnumMember >= 15"},
                               {AVERAGES_T2 + 292, 4, "CBoolean: EnumMember >= 2"}});
    // Both set-ups share the first 952 bytes and so the same list of fields. The casts to the base
    // class give the two tuples one type, which the braced list of the loop requires.
    for (const auto& [pszName, pType, size] :
         {std::tuple{"CSiReportingSetup", static_cast<const CDataTypeBase*>(&SiReportingSetup), 952},
          std::tuple{"CSiReportSetup", static_cast<const CDataTypeBase*>(&SiReportSetup), 984}})
        expectFieldsNameTheirSets(pszName, *pType, size,
                                  {{376, 4, "CMeasFunction: EnumMember >= 5"},
                                   {424 + 36, 4, "CSensorAccessoryCorrections: EnumMember >= 12"},
                                   {728 + 8, 4, "CDecimalSeparator: EnumMember >= 2"},
                                   {908, 4, "CTwelfthSpectrumOctRes: EnumMember >= 4"},
                                   {912, 4, "CSiStandard: EnumMember >= 11"},
                                   {916, 4, "CSiPartitionType: EnumMember >= 3"},
                                   {932, 4, "CRT60TMeas: EnumMember >= 5"},
                                   {936, 4, "CNumOfSpeakerPositions: EnumMember >= 4"},
                                   {940, 4, "CSiImpactSource: EnumMember >= 2"},
                                   {944, 4, "CSiFacadeMethod: EnumMember >= 5"}});
    // First and last of the eight terms: 952 + 7 * 4 = 980.
    expectFieldsNameTheirSets("CSiReportSetup", SiReportSetup, 984,
                              {{952, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"},
                               {980, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"}});
    expectFieldsNameTheirSets("CSiReportData", SiReportData, 624,
                              {{REPORT_RATING, 4, "CSiTopMenuSelect: EnumMember >= 32"}});
    // The same set is named twice, once for the line's own rating and once for the rating inside
    // the nested report data at 32.
    expectFieldsNameTheirSets("CSiReportResultLine", SiReportResultLine, 656,
                              {{8, 4, "CSiTopMenuSelect: EnumMember >= 32"},
                               {24, 4, "CUnits: EnumMember >= 43"},
                               {28, 4, "CBoolean: EnumMember >= 2"},
                               {32 + REPORT_RATING, 4, "CSiTopMenuSelect: EnumMember >= 32"}});
    // Picking the fourth result proves that the conversion runs through the array: 3 * 624 + 620 =
    // 2492 is the last word of the record.
    expectFieldsNameTheirSets("CSiFinalResult", SiFinalResult, 2496,
                              {{3 * REPORT_DATA_N + REPORT_RATING, 4, "CSiTopMenuSelect: EnumMember >= 32"}});
    expectFieldsNameTheirSets("CSiT2CyclesOfPosReportTrigger", SiT2CyclesOfPosReportTrigger, 440,
                              {{408, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {432, 4, "CBoolean: EnumMember >= 2"},
                               {436, 4, "CSiRtMode: EnumMember >= 2"}});
    // The words at 0 and 12 belong to one set, while those at 4 and 8 are not listed as
    // enumerated.
    expectFieldsNameTheirSets("CSiCopyTableFinishedEvt", SiCopyTableFinishedEvt, 16,
                              {{0, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {12, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
    expectFieldsNameTheirSets("CSiImportEntry", SiImportEntry, 244,
                              {{0, 4, "CExplorerEntryType: EnumMember >= 9"},
                               {4, 4, "CSiImportAvailableMeas: EnumMember >= 4"},
                               {8, 4, "CSiImportAvailableMeas: EnumMember >= 4"}});
    // Garbage in an entry beyond the count fails the whole list.
    expectFieldsNameTheirSets("CSiImportExplorerList", SiImportExplorerList, 3300,
                              {{12 * ENTRY_N, 4, "CExplorerEntryType: EnumMember >= 9"}});
    expectFieldsNameTheirSets("CSiImportActionData", SiImportActionData, 8,
                              {{4, 4, "CSiImportAction: EnumMember >= 4"}});
    // 232 and 260 are the first and the last of the eight term selectors. The term values behind
    // them are plain numbers and have no set to name.
    expectFieldsNameTheirSets("CSiRatingResult", SiRatingResult, 300,
                              {{232, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"},
                               {260, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"}});
}

// Two kinds are expected per record. For the first one all rows say CHECKED, in line with the
// enumerated fields tested above.
TEST(SiRecords, ConverterKinds)
{
    // The rows with a CHECKED second kind are the import entry, the list that holds such entries
    // and the rating result, whose images carry text. CHECKED there does not imply that a float
    // changes: the term values of CSiRatingResult are expected to pass as they are.
    const SConverterKinds aRows[] = {
        {"CSiSpectrumData", SiSpectrumData, EKind::CHECKED, EKind::EMPTY},
        {"CSiRt60Data", SiRt60Data, EKind::CHECKED, EKind::EMPTY},
        {"CSiMeasAverages", SiMeasAverages, EKind::CHECKED, EKind::EMPTY},
        {"CSiReportingSetup", SiReportingSetup, EKind::CHECKED, EKind::EMPTY},
        {"CSiReportSetup", SiReportSetup, EKind::CHECKED, EKind::EMPTY},
        {"CSiReportData", SiReportData, EKind::CHECKED, EKind::EMPTY},
        {"CSiReportResultLine", SiReportResultLine, EKind::CHECKED, EKind::EMPTY},
        {"CSiFinalResult", SiFinalResult, EKind::CHECKED, EKind::EMPTY},
        {"CSiT2CyclesOfPosReportTrigger", SiT2CyclesOfPosReportTrigger, EKind::CHECKED, EKind::EMPTY},
        {"CSiCopyTableFinishedEvt", SiCopyTableFinishedEvt, EKind::CHECKED, EKind::EMPTY},
        {"CSiImportEntry", SiImportEntry, EKind::CHECKED, EKind::CHECKED},
        {"CSiImportExplorerList", SiImportExplorerList, EKind::CHECKED, EKind::CHECKED},
        {"CSiImportActionData", SiImportActionData, EKind::CHECKED, EKind::EMPTY},
        {"CSiRatingResult", SiRatingResult, EKind::CHECKED, EKind::CHECKED},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace si_records_test
