#include "Payloads/SlmResults.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

TEST(SlmResultRecords, GoldenWireImages)
{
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
    expectGolden({"CSlmResultSpectrumData", &SlmResultSpectrumData, 8780, spectra, spectra});
    expectGolden({"CFileRunstatEvent", &FileRunstatEvent, 8, {{0, 4, 1}, {4, 4, 4}}, {{0, 4, 1}, {4, 4, 4}}});
    expectGolden({"CVoiceNotePlaynextReqData", &VoiceNotePlaynextReqData, 8, {{0, 4, 2}, {4, 4, 0xFFFFFFFF}},
                  {{0, 4, 2}, {4, 4, 0xFFFFFFFF}}});
    expectGolden({"CVoiceNotePlayDebugBlockStatus", &VoiceNotePlayDebugBlockStatus, 8,
                  {{0, 1, 0xFF}, {1, 1, 1}, {2, 1, 1}, {3, 1, 0xFF}, {4, 4, 4080}},
                  {{0, 1, 0xFF}, {1, 1, 1}, {2, 1, 1}, {3, 1, 0xFF}, {4, 4, 4080}}});
}

TEST(SlmResultRecords, EnumeratedFieldsNameTheirSets)
{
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
    const SConverterKinds aRows[] = {
        {"CRecordingSlmSpectrumData", RecordingSlmSpectrumData, EKind::CHECKED, EKind::EMPTY},
        {"CSlmResultSpectrumData", SlmResultSpectrumData, EKind::CHECKED, EKind::EMPTY},
        {"CFileRunstatEvent", FileRunstatEvent, EKind::CHECKED, EKind::EMPTY},
        {"CVoiceNotePlaynextReqData", VoiceNotePlaynextReqData, EKind::CHECKED, EKind::EMPTY},
        {"CVoiceNotePlayDebugBlockStatus", VoiceNotePlayDebugBlockStatus, EKind::CHECKED, EKind::EMPTY},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
