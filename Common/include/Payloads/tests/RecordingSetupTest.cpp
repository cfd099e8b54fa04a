/*
 * Checks the recording set-up records against fixed byte images, so that a moved field, a changed
 * wire id or a skipped conversion fails a test. The signal tests pack ten parameters into a
 * record, unpack a display's record, and make the round trip with the id conversions in between.
 * Most record tests build a buffer of zeros plus patches at numeric offsets, convert it in place
 * and compare the bytes, or put an out-of-range value in one field and compare the error text.
 * Offset constants count from the start of their own record, so a nested set-up is reached by
 * adding its base offset. Each test builds its own buffers.
 */
#include "Payloads/RecordingSetup.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace recording_setup_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Level types with their log type and wire id from the level-type table:
// LAS (0) is never logged, OFF_STD (130) is the empty level.
constexpr uint32_t LAS = 0, LAFMAX = 8, LAFINST = 12, LAEQ = 23, LAEQ_LOG_ABS = 24, LAIEQ = 46, LCEQ = 77,
                   LZPEAKMAX = 113, LZEQ = 115, OFF = 130;
}  // namespace

// fromSelection moves the non-empty parameters to the front in their order and counts them. It
// does not filter: the "all ten" case has LAS first and last, and both come through with a count
// of 10. Dropping live-only and repeated types is the job of toSelection, on the way back.
TEST(RecordingSelectedSignals, SelectionSkipsTheEmptyParametersAndFillsTheTailWithThem)
{
    struct SCase
    {
        const char* pszName;
        // The ten parameters as the user set them; OFF may stand at any position.
        uint32_t au32Selection[10];
        // Number of entries in au32Selection that are not OFF, which is also where the OFF tail of
        // au32Signals begins.
        uint32_t u32Count;
        uint32_t au32Signals[10];
    };
    // In the first case OFF stands at indexes 1, 3 and 5, so 7 types remain and indexes 7 to 9 of
    // the result are OFF. The second case has no type at all: the count is 0, and the signals must
    // still be OFF rather than 0, because 0 is the type LAS.
    const SCase aCases[] = {
        {"three of ten empty",
         {LAEQ, OFF, LAFMAX, OFF, LAEQ_LOG_ABS, OFF, LAIEQ, LCEQ, LZEQ, LZPEAKMAX},
         7,
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, OFF, OFF, OFF}},
        {"none",
         {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF},
         0,
         {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"all ten",
         {LAS, LAFMAX, LAFINST, LAEQ, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZPEAKMAX, LZEQ, LAS},
         10,
         {LAS, LAFMAX, LAFINST, LAEQ, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZPEAKMAX, LZEQ, LAS}},
    };
    for (const SCase& c : aCases)
    {
        // Names the case in a failure message, since the cases share the same assertions.
        SCOPED_TRACE(c.pszName);
        const CRecordingSelectedSignals::SData d = CRecordingSelectedSignals::fromSelection(c.au32Selection);
        EXPECT_EQ(d.NumOfActiveSignals, c.u32Count);
        // Copied into vectors because EXPECT_EQ on plain arrays would compare addresses. All ten
        // entries are compared, not just the counted ones, so a wrong tail shows.
        EXPECT_EQ(std::vector<uint32_t>(d.Signals, d.Signals + 10),
                  std::vector<uint32_t>(c.au32Signals, c.au32Signals + 10));
    }
}

// toSelection takes a record that a display filled in, so neither its count nor its types can be
// relied on. It reads at most ten entries, keeps the first occurrence of each loggable type in
// order, and writes OFF to the rest.
TEST(RecordingSelectedSignals, ADisplaysRecordKeepsLoggableTypesOnceAndCutsTheCountToTen)
{
    struct SCase
    {
        const char* pszName;
        // The count as the display sent it; it may exceed the ten entries the record holds.
        uint32_t u32Count;
        // Level types in internal numbering, as they stand after getEnumFromId. Entries not
        // written in a case are 0, which is LAS and not OFF.
        uint32_t au32Signals[10];
        uint32_t au32Selection[10];
    };
    // In the third case the count of 7 takes in LAS, LAEQ, OFF, LAEQ, 500, LCEQ and LAEQ_LOG_ABS.
    // LAS is live-only, OFF is empty, the second LAEQ is a repeat and 500 lies beyond the 142
    // level types, which leaves LAEQ, LCEQ and LAEQ_LOG_ABS without gaps between them.
    const SCase aCases[] = {
        {"count 12 is applied as 10",
         12,
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, LAFINST, 2, 16},
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, LAFINST, 2, 16}},
        {"entries beyond the count are ignored",
         3,
         {LAEQ, LCEQ, LZEQ, LAFMAX, LAIEQ, OFF, OFF, OFF, OFF, OFF},
         {LAEQ, LCEQ, LZEQ, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"live-only, empty, repeated and unknown types are left out",
         7,
         {LAS, LAEQ, OFF, LAEQ, 500, LCEQ, LAEQ_LOG_ABS, OFF, OFF, OFF},
         {LAEQ, LCEQ, LAEQ_LOG_ABS, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"count 0 empties the selection", 0, {LAEQ, LCEQ}, {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CRecordingSelectedSignals::SData d{};
        d.NumOfActiveSignals = c.u32Count;
        std::copy(c.au32Signals, c.au32Signals + 10, d.Signals);
        // Filled with a number that is no level type, so that an entry toSelection leaves
        // unwritten shows up as 7777 in the comparison. With a count of 0, all ten entries must
        // still be overwritten with OFF.
        uint32_t au32Selection[10];
        std::fill(au32Selection, au32Selection + 10, 7777u);  // whatever the parameters held before
        CRecordingSelectedSignals::toSelection(d, au32Selection);
        EXPECT_EQ(std::vector<uint32_t>(au32Selection, au32Selection + 10),
                  std::vector<uint32_t>(c.au32Selection, c.au32Selection + 10));
    }
}

// Both id conversions work in place on the same record, so LAEQ goes 23 to 18 and back to 23
// before toSelection reads it. The types and their order survive, but the gaps do not: the five
// types from indexes 1, 3, 4, 7 and 9 come back at indexes 0 to 4.
TEST(RecordingSelectedSignals, SelectionSurvivesTheTripThroughADisplay)
{
    const uint32_t au32Selection[10] = {OFF, LZEQ, OFF, LAEQ, LAFINST, OFF, OFF, LCEQ, OFF, LAFMAX};
    CRecordingSelectedSignals::SData d = CRecordingSelectedSignals::fromSelection(au32Selection);
    RecordingSelectedSignals.getIdFromEnum(&d, sizeof d);
    RecordingSelectedSignals.getEnumFromId(&d, sizeof d);
    uint32_t au32Back[10];
    CRecordingSelectedSignals::toSelection(d, au32Back);
    EXPECT_EQ(std::vector<uint32_t>(au32Back, au32Back + 10),
              (std::vector<uint32_t>{LZEQ, LAEQ, LAFINST, LCEQ, LAFMAX, OFF, OFF, OFF, OFF, OFF}));
}

namespace
{
// Offsets of the general and path set-ups.
constexpr uint32_t GEN_DECIMAL = 8, GEN_TIME_ZONE = 12, GEN_DST = 16, GEN_CONFIG_NAME = 50;
// The level meter's set-up holds its path set-up at offset 0, so its tests use these offsets
// without a base. The audio set-up needs AUDIO_PATH added: PATH_SI_BASE lies there at 488 + 408 =
// 896.
constexpr uint32_t PATH_DRIVE = 28, PATH_MEAS_FUNCTION = 376, PATH_MAPPED = 380, PATH_IDX_FCN = 392,
                   PATH_FOLDERS = 400, PATH_LOG_FORMAT = 404, PATH_SI_BASE = 408;
// Offsets of the hardware set-up and of the nested set-ups of the level
// meter's and the audio set-up.
constexpr uint32_t HW_RANGE = 4, HW_STATUS = 16, HW_SOUND_FIELD = 32, HW_ACCESSORY = 36, HW_NOISE_LOC = 60;
// The nested set-ups follow each other without gaps: path 0 to 423, hardware from 424 (304 bytes),
// general from 728 (168 bytes), markers from 896 (928 bytes). The set-up's own fields begin at
// 1824. A change in the size of one nested record moves every offset after it.
constexpr uint32_t SLM_HW = 424, SLM_GENERAL = 728, SLM_MARKERS = 896;
// Sixteen bytes of own fields come first, then hardware (16 + 304 = 320), general (320 + 168 =
// 488) and path (488 + 424 = 912). The remaining own fields start at 912.
constexpr uint32_t AUDIO_HW = 16, AUDIO_GENERAL = 320, AUDIO_PATH = 488;
}  // namespace

// expectGolden checks the record size, converts the internal image outward, compares it with the
// wire image, then converts the same buffer back. In the first record the count is 3, yet the OFF
// words after it must become 114 too: all ten signals are converted, whatever the count says.
TEST(RecordingSetupRecords, GoldenWireImages)
{
    // Wire ids of the level-type table: LAFINST 134, LAEQ 18, OFF_STD 114.
    expectGolden({"CRecordingSelectedSignals", &RecordingSelectedSignals, 44,
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, LAFINST}, {8, 4, LAEQ}} + words(12, 8, OFF),
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, 134}, {8, 4, 18}} + words(12, 8, 114)});

    // The text at 28 is 19 bytes long and ends at 46. Byte 47 stays zero and ends the string, just
    // before the flag at 48.
    const std::vector<SPatch> general = std::vector<SPatch>{{0, 8, 1700000000123}, {GEN_DECIMAL, 4, 1},
                                                            {GEN_TIME_ZONE, 4, 373}, {GEN_DST, 4, 1}, {20, 4, 7},
                                                            {24, 4, 0x7FFFFFFF}, {48, 1, 1}} +
                                        text(28, "nineteen characters") + text(GEN_CONFIG_NAME, "Traffic night");
    // One image serves as both forms because the chosen members have wire ids equal to their
    // member numbers. Time zone 373 is the last valid one; 374 is refused.
    expectGolden({"CRecordingGeneralSetup", &RecordingGeneralSetup, 168, general, general});

    // The noise-curves function (member 4) goes out as 5; the event and
    // series words of a measurement without them pass unchanged.
    const std::vector<SPatch> pathCommon =
        std::vector<SPatch>{{0, 8, 1700000000000}, {8, 8, 0x7FFFFFFFFFFFFFFF}, {16, 4, 0x7FFFFFFF},
                            {20, 4, 0x7FFFFFFF},   {24, 4, 0x7FFFFFFF},        {PATH_MAPPED, 4, 3},
                            {384, 4, 12},          {388, 4, 4},                {PATH_IDX_FCN, 4, 1},
                            {396, 4, 0x7FFFFFFF},  {PATH_FOLDERS, 4, 1},       {PATH_LOG_FORMAT, 4, 2},
                            {PATH_SI_BASE, 4, 10}, {412, 4, 3},                {416, 7, 0x01010101010101}} +
        text(PATH_DRIVE, "/media/SdCard1") + text(144, "2024-05-17") + text(260, "Site");
    // Only the function at 376 changes. The mapped function at 380 uses the same set but holds
    // member 3, whose wire id is also 3. The patch of width 7 at 416 writes seven separate bytes
    // of 1, at 416 to 422.
    expectGolden({"CRecordingPathSetup", &RecordingPathSetup, 424,
                  pathCommon + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 4}},
                  pathCommon + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 5}}});

    // Accessory member 7 (RV24 with a second RS9) goes out as 11.
    const std::vector<SPatch> hwCommon =
        std::vector<SPatch>{{0, 4, FLOAT_1_5},       {HW_RANGE, 1, 1},      {7, 1, 3},
                            {8, 8, 1690000000000},   {HW_STATUS, 4, 4},     {20, 4, 0xFFFFFFFF},
                            {24, 4, 0xFFFFFFFF},     {28, 4, 0xFFFFFFFF},   {HW_SOUND_FIELD, 4, 2},
                            {56, 1, 1},              {HW_NOISE_LOC, 4, 1},  {HW_NOISE_LOC + 4, 4, 1},
                            {HW_NOISE_LOC + 240, 4, 2}} +
        text(40, "A1234567") + text(HW_NOISE_LOC + 8, "1.2.3");
    // The all-ones words at 20, 24 and 28 must pass unchanged, which they could not do as
    // enumerated fields. The last patch, HW_NOISE_LOC + 240, is at 300 and fills the final four
    // bytes of the record.
    expectGolden({"CRecordingHwsetup", &RecordingHwsetup, 304,
                  hwCommon + std::vector<SPatch>{{HW_ACCESSORY, 4, 7}},
                  hwCommon + std::vector<SPatch>{{HW_ACCESSORY, 4, 11}}});

    // The record is eight markers of 116 bytes (8 * 116 = 928), each starting with its name.
    // Markers 1 to 4 are left as zeros.
    const std::vector<SPatch> markers = text(0, "Horn") + text(5 * 116, "Train") + text(6 * 116, "Zel Periodic") +
                                        text(7 * 116, "Zel Level");
    expectGolden({"CRecordingMarkerSetup", &RecordingMarkerSetup, 928, markers, markers});

    // The audio set-up nests hardware, general and path set-ups.
    const std::vector<SPatch> audioCommon = {{0, 4, 1},
                                             {4, 4, 0xFFFFFFFF},
                                             {8, 8, 96000ull * 3600},
                                             {AUDIO_GENERAL + 20, 4, 2},
                                             {912, 4, 3},
                                             {916, 4, 2},
                                             {920, 4, 1},
                                             {924, 4, 0xFFFFFFFF}};
    // The two fields that change lie inside nested set-ups: the accessory at 16 + 36 = 52 goes
    // from 1 to 3, and the measurement function at 488 + 376 = 864 from 4 to 5.
    expectGolden({"CRecordingAudioSetup", &RecordingAudioSetup, 928,
                  audioCommon + std::vector<SPatch>{{AUDIO_HW + HW_ACCESSORY, 4, 1},
                                                    {AUDIO_PATH + PATH_MEAS_FUNCTION, 4, 4}},
                  audioCommon + std::vector<SPatch>{{AUDIO_HW + HW_ACCESSORY, 4, 3},
                                                    {AUDIO_PATH + PATH_MEAS_FUNCTION, 4, 5}}});

    // Audio samples and set-up values are not enumerated: nothing changes.
    expectGolden({"CRecordingAudioData", &RecordingAudioData, 4080,
                  std::vector<SPatch>{{0, 8, 0x1122334455667788}, {8, 4, 1016}, {12, 4, 0xFFFFFFFF}} +
                      words(16, 1016, UNDEF32),
                  std::vector<SPatch>{{0, 8, 0x1122334455667788}, {8, 4, 1016}, {12, 4, 0xFFFFFFFF}} +
                      words(16, 1016, UNDEF32)});
    // 128 words of 4 bytes cover all 512 bytes, so a conversion added to any word of this record
    // would meet an all-ones value and show.
    expectGolden({"CDspSetupData", &DspSetupData, 512, words(0, 128, 0xFFFFFFFF), words(0, 128, 0xFFFFFFFF)});
}

// NumOfSignals at 1908 is followed by 142 signals, from 1912 up to the float at 2480. The
// undefined floats stay 0x80000000 in both images, because this check runs only the enum
// conversions and not the float pass.
TEST(RecordingSetupRecords, SlmSetupGoldenWireImage)
{
    // 2560 bytes, so images only. Words that are not enumerated (recording
    // interval, timer value, spectrum unit, split words) hold all ones and
    // pass unchanged; signals beyond NumOfSignals are zero and convert.
    const std::vector<SPatch> common =
        std::vector<SPatch>{{SLM_GENERAL + GEN_TIME_ZONE, 4, 200},
                            {1824, 8, 1690000000000},
                            {1832, 4, 1},
                            {1836, 4, 0xFFFFFFFF},
                            {1840, 4, 10},
                            {1844, 4, 3},
                            {1848, 4, 1},
                            {1852, 4, 3},
                            {1856, 4, 3},
                            {1860, 4, 0xFFFFFFFF},
                            {1864, 4, 10},
                            {1868, 4, 0},
                            {1872, 4, 5},
                            {1876, 4, 1},
                            {1908, 4, 3},
                            {2480, 4, FLOAT_1_5},
                            {2484, 4, UNDEF32},
                            {2500, 4, 7},
                            {2504, 4, 12},
                            {2512, 4, 8},
                            {2516, 4, 11},
                            {2520, 4, 0xFFFFFFFF},
                            {2524, 4, 4},
                            {2528, 4, 8},
                            {2532, 4, 0xFFFFFFFF},
                            {2536, 4, 86400},
                            {2544, 4, 0xFFFFFFFF},
                            {2548, 4, 0xFFFFFF9C},
                            {2552, 3, 0x010101}} +
        words(1880, 7, UNDEF32) + text(SLM_MARKERS + 6 * 116, "Zel Periodic");
    // Wire ids: noise curves 4 -> 5; accessory 7 -> 11; LAFINST 134, LAEQ 18,
    // OFF_STD 114; k-set status MEASURED (2) -> 0; spectra ALL (4) -> 3;
    // 1/12 octave (3) -> 4.
    const std::vector<SPatch> internal = common + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 4},
                                                                      {SLM_HW + HW_ACCESSORY, 4, 7},
                                                                      {1912, 4, LAFINST},
                                                                      {1916, 4, LAEQ},
                                                                      {1920, 4, OFF},
                                                                      {2488, 4, 2},
                                                                      {2492, 4, 4},
                                                                      {2496, 4, 3}};
    // Eight fields differ from the internal image. The k-set status shows why both directions are
    // checked: its wire value 0 must come back as member 2, so a zero there means different things
    // in the two forms.
    const std::vector<SPatch> wire = common + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 5},
                                                                  {SLM_HW + HW_ACCESSORY, 4, 11},
                                                                  {1912, 4, 134},
                                                                  {1916, 4, 18},
                                                                  {1920, 4, 114},
                                                                  {2488, 4, 0},
                                                                  {2492, 4, 3},
                                                                  {2496, 4, 4}};
    expectGolden({"CRecordingSlmSetup", &RecordingSlmSetup, 2560, internal, wire});
}

// Each nested set-up is converted through its own class, which checks its
// own size: with the set-up's own check, five sizes per conversion.
TEST(RecordingSetupRecords, SlmSetupReachesEachNestedSetUpThroughItsOwnClass)
{
    // Each row starts from a fresh image of zeros with a single field set to all ones, so the
    // error can come only from that field. If a nested set-up were not converted, its row would
    // give no error and fail. The accessory, for example, is at 424 + 36 = 460.
    expectFieldsNameTheirSets("CRecordingSlmSetup", RecordingSlmSetup, 2560,
                              {{PATH_MEAS_FUNCTION, 4, "CMeasFunction: EnumMember >= 5"},
                               {PATH_SI_BASE, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {SLM_HW + HW_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {SLM_HW + HW_ACCESSORY, 4, "CSensorAccessoryCorrections: EnumMember >= 12"},
                               {SLM_HW + HW_NOISE_LOC, 4, "CNoiseLocErrorCode: EnumMember >= 4"},
                               {SLM_GENERAL + GEN_DECIMAL, 4, "CDecimalSeparator: EnumMember >= 2"},
                               {SLM_GENERAL + GEN_DST, 4, "CBoolean: EnumMember >= 2"}});
    // A wrong size is refused before any nested set-up is touched.
    std::vector<uint8_t> buf = image(2561, {{PATH_MEAS_FUNCTION, 4, 4}, {SLM_HW + HW_ACCESSORY, 4, 7}});
    // The two patched fields hold valid members that would become 5 and 11. Had a nested
    // conversion run before the size check, the copy would no longer match.
    const std::vector<uint8_t> before = buf;
    // The buffer really is 2561 bytes long, one more than the record, so the size passed is true
    // and only the record's own check can refuse it.
    EXPECT_EQ(errorOf([&] { RecordingSlmSetup.getIdFromEnum(buf.data(), 2561); }),
              "CRecordingSlmSetup::getIdFromEnum: DataSize is incorrect");
    EXPECT_EQ(buf, before);
}

// Covers the enumerated fields at their offsets in each record. The number in an error text is the
// count of members in the set, so adding a member to a set changes the text expected here. After
// the error the field must still hold its bad value.
TEST(RecordingSetupRecords, EnumeratedFieldsNameTheirSets)
{
    // Offsets 4 and 40 are the first and last of the ten signals (4 + 9 * 4 = 40). The count word
    // is zero in these images, so this also shows that signals are converted without regard to it.
    expectFieldsNameTheirSets("CRecordingSelectedSignals", RecordingSelectedSignals, 44,
                              {{4, 4, "CSlmLevelType: EnumMember >= 142"},
                               {40, 4, "CSlmLevelType: EnumMember >= 142"}});
    expectFieldsNameTheirSets("CRecordingGeneralSetup", RecordingGeneralSetup, 168,
                              {{GEN_DECIMAL, 4, "CDecimalSeparator: EnumMember >= 2"},
                               {GEN_TIME_ZONE, 4, "CTimeZone: EnumMember >= 374"},
                               {GEN_DST, 4, "CBoolean: EnumMember >= 2"}});
    // The function and the mapped function give the same error text, so each needs its own row:
    // converting just one of them would leave the other row without an error.
    expectFieldsNameTheirSets("CRecordingPathSetup", RecordingPathSetup, 424,
                              {{PATH_MEAS_FUNCTION, 4, "CMeasFunction: EnumMember >= 5"},
                               {PATH_MAPPED, 4, "CMeasFunction: EnumMember >= 5"},
                               {PATH_IDX_FCN, 4, "CMeasIdxFcn: EnumMember >= 2"},
                               {PATH_FOLDERS, 4, "CRecordingFolderStructure: EnumMember >= 2"},
                               {PATH_LOG_FORMAT, 4, "CRecordingLogFileFormat: EnumMember >= 3"},
                               {PATH_SI_BASE, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
    // HW_RANGE is a single byte, tested with 0xFF rather than a full word. The noise locator
    // fields lie at 60, 64 and 300.
    expectFieldsNameTheirSets("CRecordingHwsetup", RecordingHwsetup, 304,
                              {{HW_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {HW_STATUS, 4, "CSensitivityStatus: EnumMember >= 5"},
                               {HW_SOUND_FIELD, 4, "CSensorSoundFieldCorrections: EnumMember >= 3"},
                               {HW_ACCESSORY, 4, "CSensorAccessoryCorrections: EnumMember >= 12"},
                               {HW_NOISE_LOC, 4, "CNoiseLocErrorCode: EnumMember >= 4"},
                               {HW_NOISE_LOC + 4, 4, "CNoiseLocType: EnumMember >= 2"},
                               {HW_NOISE_LOC + 240, 4, "CNoiseLocRunStatus: EnumMember >= 3"}});
    // These are the set-up's own fields, after the nested ones. 1912 + 141 * 4 = 2476 is the last
    // of the 142 signals. The words at 1836, 1860 and 2520 lie between listed fields but are not
    // enumerated, so they have no row.
    expectFieldsNameTheirSets("CRecordingSlmSetup", RecordingSlmSetup, 2560,
                              {{1832, 4, "COffOn: EnumMember >= 2"},
                               {1840, 4, "CSlmWeatherLogInterval: EnumMember >= 11"},
                               {1844, 4, "CRecordingAudioMode: EnumMember >= 4"},
                               {1848, 4, "CRecordingAudioFormat: EnumMember >= 4"},
                               {1852, 4, "CRecordingAudioAdpcm0dBFS: EnumMember >= 4"},
                               {1856, 4, "CTimerMode: EnumMember >= 4"},
                               {1864, 4, "CGlidingTime: EnumMember >= 11"},
                               {1876, 4, "CGlidingTime: EnumMember >= 11"},
                               {1912, 4, "CSlmLevelType: EnumMember >= 142"},
                               {1912 + 141 * 4, 4, "CSlmLevelType: EnumMember >= 142"},
                               {2488, 4, "CKSetValueStatus: EnumMember >= 4"},
                               {2492, 4, "CRecordingSpectrum: EnumMember >= 5"},
                               {2496, 4, "CTwelfthSpectrumOctRes: EnumMember >= 4"},
                               {2500, 4, "CSlmSpectrumFwtw: EnumMember >= 8"},
                               {2504, 4, "CSlmSpectrumFwtwVisualize: EnumMember >= 13"},
                               {2516, 4, "CSlmSpectrumFwtwVisualize: EnumMember >= 13"},
                               {2524, 4, "CSlmResultReportStatus: EnumMember >= 5"},
                               {2528, 4, "CSlmWBPercentileSourceSelection: EnumMember >= 9"}});
    // Own fields lie at 0 and from 912 on; the three rows between them reach one field in each
    // nested set-up, at 32, 328 and 896.
    expectFieldsNameTheirSets("CRecordingAudioSetup", RecordingAudioSetup, 928,
                              {{0, 4, "CRecordingWaveType: EnumMember >= 2"},
                               {AUDIO_HW + HW_STATUS, 4, "CSensitivityStatus: EnumMember >= 5"},
                               {AUDIO_GENERAL + GEN_DECIMAL, 4, "CDecimalSeparator: EnumMember >= 2"},
                               {AUDIO_PATH + PATH_SI_BASE, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {912, 4, "CRecordingAudioFormat: EnumMember >= 4"},
                               {916, 4, "CRecordingAudioSampleRate: EnumMember >= 4"},
                               {920, 4, "CRecordingAudioAdpcm0dBFS: EnumMember >= 4"}});
}

// The marker set-up is listed as CHECKED although its golden image is the same in both forms. The
// two rows that are EMPTY throughout are the records whose all-ones words pass unchanged in the
// golden images. A new record needs its own row, as nothing here notices one that is absent.
TEST(RecordingSetupRecords, ConverterKinds)
{
    const SConverterKinds aRows[] = {
        {"CRecordingGeneralSetup", RecordingGeneralSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingHwsetup", RecordingHwsetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingSlmSetup", RecordingSlmSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingAudioSetup", RecordingAudioSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingPathSetup", RecordingPathSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingMarkerSetup", RecordingMarkerSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingSelectedSignals", RecordingSelectedSignals, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingAudioData", RecordingAudioData, EKind::EMPTY, EKind::EMPTY},
        {"CDspSetupData", DspSetupData, EKind::EMPTY, EKind::EMPTY},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace recording_setup_test
