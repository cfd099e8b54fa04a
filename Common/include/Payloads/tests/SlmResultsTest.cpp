/*
 * Tests the records of a sound level meter result and a few small event and voice-note records.
 * One test builds a complete result, converts it in place to wire ids and back, and compares bytes
 * at each stage; another offers a wrong size and expects a refusal. The remaining tests are tables
 * of golden images, of enumerated fields with their errors, and of converter kinds. The parts of a
 * result lie one behind the other, so the offset constants build on each other and a size change
 * in one part moves all that follow.
 */
#include "Payloads/SlmResults.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace slm_results_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Offsets of the three parts of a result and of some of their words.
constexpr uint32_t RESULT_WB = 2560, RESULT_SPECTRA = 3312, RESULT_ENABLED = 12092;
// Offsets within the wideband part. 142 levels of four bytes start at 8 and end at 576, where six
// range words begin. The eight marker bytes start at 608.
constexpr uint32_t WB_RANGE = 576, WB_PAUSED = 600, WB_MARKERS = 608, WB_NOISE_LOC = 620;
// Offsets within the set-up, which comes first in the result, so they are valid for the whole
// record too. The 142 signal words run from 1912 to 2480.
constexpr uint32_t SETUP_MEAS_FUNCTION = 376, SETUP_SIGNALS = 1912, SETUP_KSET_STATUS = 2488;
}  // namespace

// Values are placed at the far ends of the arrays, so that a part which is left out or converted
// at a wrong offset shows in the comparison.
TEST(SlmResultRecords, AResultTakesTheHeapAndConvertsAllItsParts)
{
    // The largest payload of the system, built the way its users build it:
    // in a heap buffer, never on the stack.
    auto pResult = std::make_unique<CSlmResult::SData>();
    pResult->Setup.PathSetup.MeasFunction = 4;       // noise curves: wire id 5
    pResult->Setup.NumOfSignals = 1;
    pResult->Setup.Signals[0] = 12;                  // LAFINST: wire id 134
    // The wire image has no patch for this word, and that is intended: the id 0 equals the zero
    // filling. If the conversion skipped the field, a 2 would remain and the comparison would
    // fail.
    pResult->Setup.KSetValueStatus = 2;              // MEASURED: wire id 0
    pResult->WbData.RangeViolations[5] = 2;
    // The last level and the last band below hold negative zero, the undefined value, which must
    // keep its bits in both directions.
    pResult->WbData.Levels[141] = -0.0f;
    pResult->SpectrumData.RangeViolation = 2;
    pResult->SpectrumData.Spectra[14].Band[143] = -0.0f;
    pResult->PositionEnabled = 1;
    // The copy has to be taken before the first conversion, because the converters overwrite the
    // record in place.
    auto pCopy = std::make_unique<CSlmResult::SData>(*pResult);

    SlmResult.getIdFromEnum(pResult.get(), sizeof *pResult);
    const auto* pu8 = reinterpret_cast<const uint8_t*>(pResult.get());
    const std::vector<uint8_t> bytes(pu8, pu8 + sizeof *pResult);
    // The offsets are sums of part, array start and index. The last band, for instance, is 3312 +
    // 20 + 14 * 584 + 143 * 4, where 584 is one spectrum of 146 floats. Bytes not named here are
    // expected to be zero.
    EXPECT_EQ(bytes, image(12104, {{SETUP_MEAS_FUNCTION, 4, 5},
                                   {1908, 4, 1},
                                   {SETUP_SIGNALS, 4, 134},
                                   {RESULT_WB + WB_RANGE + 20, 4, 2},
                                   {RESULT_WB + 8 + 141 * 4, 4, UNDEF32},
                                   {RESULT_SPECTRA + 12, 4, 2},
                                   {RESULT_SPECTRA + 20 + 14 * 584 + 143 * 4, 4, UNDEF32},
                                   {RESULT_ENABLED, 1, 1}}));
    SlmResult.getEnumFromId(pResult.get(), sizeof *pResult);
    // A byte comparison also sees a lost sign of negative zero, which comparing floats would let
    // pass.
    EXPECT_EQ(std::memcmp(pResult.get(), pCopy.get(), sizeof *pResult), 0);
}

// 2560 is the size of the set-up at the front of the result, so it is a plausible mix-up and not
// just any wrong number.
TEST(SlmResultRecords, AResultWithTheSizeOfItsSetUpIsRefusedUntouched)
{
    // The function word holds 4, which would become 5. Had the set-up been converted before the
    // size was checked, the final comparison would find it.
    std::vector<uint8_t> buf = image(12104, {{SETUP_MEAS_FUNCTION, 4, 4}, {RESULT_SPECTRA + 12, 4, 2}});
    const std::vector<uint8_t> before = buf;
    EXPECT_EQ(errorOf([&] { SlmResult.getIdFromEnum(buf.data(), 2560); }),
              "CSlmResult::getIdFromEnum: DataSize is incorrect");
    EXPECT_EQ(errorOf([&] { SlmResult.getEnumFromId(buf.data(), 2560); }),
              "CSlmResult::getEnumFromId: DataSize is incorrect");
    EXPECT_EQ(buf, before);
}

// Program form first, wire form second. Passing one list for both states that the record keeps its
// numbers.
TEST(SlmResultRecords, GoldenWireImages)
{
    // A logged line: levels stay as they are (undefined included), range and
    // pause words and marker bytes keep their numbers; the noise locator's
    // result goes through its own class.
    const std::vector<SPatch> wb = std::vector<SPatch>{{0, 4, 60000}, {4, 4, 100}, {8, 4, UNDEF32},
                                                       {8 + 141 * 4, 4, FLOAT_1_5}, {WB_PAUSED, 4, 1},
                                                       {604, 4, 0xFFFFFFFF}, {WB_MARKERS, 8, 0x0100000000000101},
                                                       {616, 4, 0xFFFFFFFF}, {WB_NOISE_LOC, 4, 1}} +
                                   words(WB_RANGE, 3, 1) + words(WB_RANGE + 12, 3, 2);
    expectGolden({"CRecordingSlmWbData", &RecordingSlmWbData, 752, wb, wb});
    // A final spectrum line: the instantaneous spectrum is undefined in every
    // band and stays so; only the range word is enumerated.
    expectGolden({"CRecordingSlmSpectrumData", &RecordingSlmSpectrumData, 2316,
                  std::vector<SPatch>{{0, 4, 60000}, {4, 4, 100}} + words(1736, 144, UNDEF32) +
                      std::vector<SPatch>{{2312, 4, 2}},
                  std::vector<SPatch>{{0, 4, 60000}, {4, 4, 100}} + words(1736, 144, UNDEF32) +
                      std::vector<SPatch>{{2312, 4, 2}}});
    // 8780 bytes: the range word is enumerated, the fifteen spectra are not.
    const std::vector<SPatch> spectra = std::vector<SPatch>{{0, 4, 36}, {4, 4, 60000}, {8, 4, 100}, {12, 4, 2}} +
                                        words(20, 146, UNDEF32) + words(20 + 14 * 584, 146, FLOAT_1_5);
    // The patches fill the first and the fifteenth spectrum, one undefined and one with 1.5: 20 +
    // 15 * 584 = 8780 is the record size.
    expectGolden({"CSlmResultSpectrumData", &SlmResultSpectrumData, 8780, spectra, spectra});
    expectGolden({"CFileRunstatEvent", &FileRunstatEvent, 8, {{0, 4, 1}, {4, 4, 4}}, {{0, 4, 1}, {4, 4, 4}}});
    // 2 is the highest command of its set. The second word is no enumeration, so all bits set must
    // pass.
    expectGolden({"CVoiceNotePlaynextReqData", &VoiceNotePlaynextReqData, 8, {{0, 4, 2}, {4, 4, 0xFFFFFFFF}},
                  {{0, 4, 2}, {4, 4, 0xFFFFFFFF}}});
    // Four single bytes precede the word at 4. Bytes 1 and 2 are booleans, while 0 and 3 are plain
    // and may hold 0xFF.
    expectGolden({"CVoiceNotePlayDebugBlockStatus", &VoiceNotePlayDebugBlockStatus, 8,
                  {{0, 1, 0xFF}, {1, 1, 1}, {2, 1, 1}, {3, 1, 0xFF}, {4, 4, 4080}},
                  {{0, 1, 0xFF}, {1, 1, 1}, {2, 1, 1}, {3, 1, 0xFF}, {4, 4, 4080}}});
}

// An out-of-range value at each listed place must raise the error of that field's own set, which
// shows that the right converter is tied to the right offset.
TEST(SlmResultRecords, EnumeratedFieldsNameTheirSets)
{
    // First and last elements stand for the arrays. The markers are one byte wide, so their width
    // is 1 and the last one is at 608 + 7.
    expectFieldsNameTheirSets("CRecordingSlmWbData", RecordingSlmWbData, 752,
                              {{WB_RANGE, 4, "CRangeViolation: EnumMember >= 3"},
                               {WB_RANGE + 20, 4, "CRangeViolation: EnumMember >= 3"},
                               {WB_PAUSED, 4, "CBoolean: EnumMember >= 2"},
                               {WB_MARKERS, 1, "CBoolean: EnumMember >= 2"},
                               {WB_MARKERS + 7, 1, "CBoolean: EnumMember >= 2"},
                               {WB_NOISE_LOC, 4, "CNoiseLocErrorCode: EnumMember >= 4"}});
    // Errors from nested parts carry the name of the set, not of the result. The signal checked is
    // the last of the 142 slots, so the conversion has to reach the end of the array.
    expectFieldsNameTheirSets("CSlmResult", SlmResult, 12104,
                              {{SETUP_MEAS_FUNCTION, 4, "CMeasFunction: EnumMember >= 5"},
                               {SETUP_SIGNALS + 141 * 4, 4, "CSlmLevelType: EnumMember >= 142"},
                               {SETUP_KSET_STATUS, 4, "CKSetValueStatus: EnumMember >= 4"},
                               {RESULT_WB + WB_RANGE, 4, "CRangeViolation: EnumMember >= 3"},
                               {RESULT_WB + WB_NOISE_LOC, 4, "CNoiseLocErrorCode: EnumMember >= 4"},
                               {RESULT_SPECTRA + 12, 4, "CRangeViolation: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CRecordingSlmSpectrumData", RecordingSlmSpectrumData, 2316,
                              {{2312, 4, "CRangeViolation: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CSlmResultSpectrumData", SlmResultSpectrumData, 8780,
                              {{12, 4, "CRangeViolation: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CFileRunstatEvent", FileRunstatEvent, 8,
                              {{0, 4, "COnFileRunstatEvent: EnumMember >= 2"}, {4, 4, "CFileError: EnumMember >= 5"}});
    expectFieldsNameTheirSets("CVoiceNotePlaynextReqData", VoiceNotePlaynextReqData, 8,
                              {{0, 4, "CVoicenotePlaynextReqCmd: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CVoiceNotePlayDebugBlockStatus", VoiceNotePlayDebugBlockStatus, 8,
                              {{1, 1, "CBoolean: EnumMember >= 2"}, {2, 1, "CBoolean: EnumMember >= 2"}});
}

TEST(SlmResultRecords, ConverterKinds)
{
    // The second kind is EMPTY in all rows, which fits the images above, where undefined levels
    // and bands stay as they are.
    const SConverterKinds aRows[] = {
        {"CRecordingSlmWbData", RecordingSlmWbData, EKind::CHECKED, EKind::EMPTY},
        {"CSlmResult", SlmResult, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingSlmSpectrumData", RecordingSlmSpectrumData, EKind::CHECKED, EKind::EMPTY},
        {"CSlmResultSpectrumData", SlmResultSpectrumData, EKind::CHECKED, EKind::EMPTY},
        {"CFileRunstatEvent", FileRunstatEvent, EKind::CHECKED, EKind::EMPTY},
        {"CVoiceNotePlaynextReqData", VoiceNotePlaynextReqData, EKind::CHECKED, EKind::EMPTY},
        {"CVoiceNotePlayDebugBlockStatus", VoiceNotePlayDebugBlockStatus, EKind::CHECKED, EKind::EMPTY},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace slm_results_test
