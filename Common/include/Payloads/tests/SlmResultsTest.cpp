#include "Payloads/SlmResults.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

using namespace Qor_Engine;
using namespace zeltest::payload;

TEST(SlmResultRecords, GoldenWireImages)
{
    // A final spectrum line: the instantaneous spectrum is undefined in every
    // band and stays so; only the range word is enumerated.
    expectGolden({"CRecordingSlmSpectrumData", &RecordingSlmSpectrumData, 2316,
                  std::vector<SPatch>{{0, 4, 60000}, {4, 4, 100}} + words(1736, 144, UNDEF32) +
                      std::vector<SPatch>{{2312, 4, 2}},
                  std::vector<SPatch>{{0, 4, 60000}, {4, 4, 100}} + words(1736, 144, UNDEF32) +
                      std::vector<SPatch>{{2312, 4, 2}}});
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
    expectFieldsNameTheirSets("CFileRunstatEvent", FileRunstatEvent, 8,
                              {{0, 4, "COnFileRunstatEvent: EnumMember >= 2"}, {4, 4, "CFileError: EnumMember >= 5"}});
    expectFieldsNameTheirSets("CVoiceNotePlaynextReqData", VoiceNotePlaynextReqData, 8,
                              {{0, 4, "CVoicenotePlaynextReqCmd: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CVoiceNotePlayDebugBlockStatus", VoiceNotePlayDebugBlockStatus, 8,
                              {{1, 1, "CBoolean: EnumMember >= 2"}, {2, 1, "CBoolean: EnumMember >= 2"}});
}

TEST(SlmResultRecords, ConverterKinds)
{
    expectConverterKinds({
        {"CRecordingSlmSpectrumData", &RecordingSlmSpectrumData, 2316, EKind::CHECKED, EKind::UNCHECKED},
        {"CFileRunstatEvent", &FileRunstatEvent, 8, EKind::CHECKED, EKind::UNCHECKED},
        {"CVoiceNotePlaynextReqData", &VoiceNotePlaynextReqData, 8, EKind::CHECKED, EKind::UNCHECKED},
        {"CVoiceNotePlayDebugBlockStatus", &VoiceNotePlayDebugBlockStatus, 8, EKind::CHECKED, EKind::UNCHECKED},
    });
}
