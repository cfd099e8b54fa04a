#include "ValueSets/MeasFunction.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace meas_function_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// A set in the family's shape with both masks and global-state tables, as the
// microphone corrections and the audio formats have them.
class CMaskedSet : public TValueSet<CMaskedSet>
{
public:
    enum Enum : uint32_t
    {
        ANY_MIC = 0,
        NOT_HALF_INCH = 1,     // unfit while a half-inch microphone is connected
        NOT_QUARTER_INCH = 2,  // unfit while a quarter-inch microphone is connected
        FAST_RATE = 3,         // unfit with a compressed audio format
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = ANY_MIC;
    static constexpr const char* CLASS_NAME = "CMaskedSet";
    static constexpr uint32_t m_u32IdTable[ENUM_N] = {0, 1, 2, 3};
    static constexpr Enum m_eEnumTable[ID_N] = {ANY_MIC, NOT_HALF_INCH, NOT_QUARTER_INCH, FAST_RATE};
    static constexpr const char* m_pi8ReportTextTable[ENUM_N] = {"", "", "", ""};
    static constexpr uint32_t m_u32DisableMaskATable[ENUM_N] = {0, 0x100000, 0x200000, 0};
    static constexpr uint32_t m_u32DisableMaskBTable[ENUM_N] = {0, 0, 0, 0x80};
    static constexpr uint32_t m_eGlobalStateSetAEnableTable[ENUM_N] = {0, 0x3000, 0x1000, 0};
    static constexpr uint32_t m_eGlobalStateSetADisableTable[ENUM_N] = {0x3000, 0x1000, 0x2000, 0};
};
const CMaskedSet MaskedSet;

constexpr uint32_t kBit20 = 1u << 20;
constexpr uint32_t kBit21 = 1u << 21;
}  // namespace

TEST(MeasFunction, WireIdsAndTheGlobalGap)
{
    EXPECT_EQ(MeasFunction.getIdFromEnum(4u), 5u);
    EXPECT_EQ(MeasFunction.getEnumFromId(4u), 5u);  // no member
    EXPECT_EQ(MeasFunction.getEnumFromId(5u), 4u);
    for (unsigned m = 0; m < 4; ++m)
    {
        EXPECT_EQ(MeasFunction.getIdFromEnum(m), m);
        EXPECT_EQ(MeasFunction.getEnumFromId(m), m);
    }
    EXPECT_EQ(errorOf([] { MeasFunction.getEnumFromId(6u); }), "CMeasFunction: Id > 6");
    EXPECT_EQ(errorOf([] { MeasFunction.getIdFromEnum(5u); }), "CMeasFunction: EnumMember >= 5");
    EXPECT_EQ(MeasFunction.getNumOfMembers(), 5u);
    EXPECT_EQ(MeasFunction.getDefaultValue(), 0u);
}

TEST(MeasFunction, InPlaceConversionGoesThroughTheTables)
{
    uint32_t u32 = CMeasFunction::NOISE_CURVES;
    MeasFunction.getIdFromEnum(&u32, 4);
    EXPECT_EQ(u32, 5u);
    MeasFunction.getEnumFromId(&u32, 4);
    EXPECT_EQ(u32, 4u);

    // A failed conversion leaves the payload as it was.
    u32 = 6;
    EXPECT_EQ(errorOf([&] { MeasFunction.getEnumFromId(&u32, 4); }), "CMeasFunction: Id > 6");
    EXPECT_EQ(u32, 6u);
    uint64_t u64 = 4;
    EXPECT_EQ(errorOf([&] { MeasFunction.getIdFromEnum(&u64, 8); }), "getIdFromEnum: Id data size is not 4");
    EXPECT_EQ(u64, 4u);
}

TEST(MeasFunction, Texts)
{
    struct SCase
    {
        const char* pszReport;
        const char* pszConfigLog;
        const char* pszExtension;
        const char* pszHeader;
        const char* pszData;
    };
    const SCase aCases[CMeasFunction::ENUM_N] = {
        {"SLM", "Sound Level Meter", ".zelms", "SlmSeriesHeader", "SlmSeriesData"},
        {"SI", "Sound Insulation", ".zelsi", "Off", "Off"},
        {"RT", "Reverberation Time", ".zelms", "Rt60SeriesHeader", "Rt60SeriesData"},
        {"STIPA", "STIPA", ".zelms", "StipaSeriesHeader", "StipaSeriesData"},
        {"NC", "Noise Curves", ".zelms", "NcSeriesHeader", "NcSeriesData"},
    };
    // The configuration-file header names the function by these keywords.
    const char* const apszConfigKeyword[] = {"SLM", "SI", "RT", "STIPA", "noise_curves"};
    for (unsigned m = 0; m < CMeasFunction::ENUM_N; ++m)
    {
        const SCase& c = aCases[m];
        SCOPED_TRACE(c.pszReport);
        EXPECT_STREQ(MeasFunction.getReportText(m), c.pszReport);
        EXPECT_STREQ(CMeasFunction::m_pi8ConfigLogNamesTable[m], c.pszConfigLog);
        EXPECT_STREQ(CMeasFunction::m_pi8SeriesResumeFileExtensionTable[m], c.pszExtension);
        EXPECT_STREQ(CMeasFunction::m_pi8DbHeaderTableNameTable[m], c.pszHeader);
        EXPECT_STREQ(CMeasFunction::m_pi8DbDataTableNameTable[m], c.pszData);
        EXPECT_EQ(MeasFunction.getDisableMaskA(m), 0u);
        EXPECT_EQ(MeasFunction.getDisableMaskB(m), 0u);
        EXPECT_STREQ(MeasFunction.getConfigText(m), apszConfigKeyword[m]);
    }
    // Beyond the members the texts and masks answer neutrally rather than
    // reading past their tables.
    EXPECT_STREQ(MeasFunction.getReportText(CMeasFunction::ENUM_N), "");
    EXPECT_EQ(MaskedSet.getDisableMaskA(CMaskedSet::ENUM_N), 0u);
    EXPECT_EQ(MaskedSet.getDisableMaskB(CMaskedSet::ENUM_N), 0u);
}

// The result-table lists are the result-file store's: a program hands them
// in, each list to its member, and a missing one leaves its member empty.
TEST(MeasFunction, ResultTableListsAreCopiedInPerMember)
{
    const std::vector<const char*> aSeries = {"SeriesHeader", "SeriesData"};
    const std::vector<const char*> aLoad = {"Data"};
    const CMeasFunction::TableNameLists apSeries = {&aSeries, nullptr, &aSeries, &aSeries, &aSeries};
    const CMeasFunction::TableNameLists apLoad = {&aLoad, &aLoad, nullptr, &aLoad, &aLoad};
    CMeasFunction::setResultTableNames(apSeries, apLoad);
    for (unsigned m = 0; m < CMeasFunction::ENUM_N; ++m)
    {
        SCOPED_TRACE(m);
        EXPECT_EQ(*CMeasFunction::m_eSeriesResumeTableNamesTable[m],
                  m == CMeasFunction::SOUND_INSULATION ? std::vector<const char*>{} : aSeries);
        EXPECT_EQ(*CMeasFunction::m_eMeasLoadTableNamesTable[m],
                  m == CMeasFunction::REVERBERATION_TIME ? std::vector<const char*>{} : aLoad);
    }
    const CMeasFunction::TableNameLists apNone = {};
    CMeasFunction::setResultTableNames(apNone, apNone);
    EXPECT_TRUE(CMeasFunction::m_eSeriesResumeTableNamesTable[0]->empty());
}

TEST(ValueSetMasks, Bit20OfWordADisablesWhileSet)
{
    EXPECT_EQ(MaskedSet.getDisableMaskA(CMaskedSet::NOT_HALF_INCH), 0x100000u);
    EXPECT_TRUE(MaskedSet.isDisabled(CMaskedSet::NOT_HALF_INCH, kBit20 | 0x8000u, 0));
    EXPECT_FALSE(MaskedSet.isDisabled(CMaskedSet::NOT_QUARTER_INCH, kBit20 | 0x8000u, 0));
    EXPECT_FALSE(MaskedSet.isDisabled(CMaskedSet::NOT_HALF_INCH, 0x8000u, 0));  // cleared again
    EXPECT_TRUE(MaskedSet.isDisabled(CMaskedSet::NOT_QUARTER_INCH, kBit21, 0));

    // With word A 0 only a shared bit of mask B disables.
    for (unsigned m = 0; m < CMaskedSet::ENUM_N; ++m)
    {
        EXPECT_FALSE(MaskedSet.isDisabled(m, 0, ~0x80u)) << "member " << m;
        EXPECT_EQ(MaskedSet.isDisabled(m, 0, 0x80u), m == CMaskedSet::FAST_RATE) << "member " << m;
    }
}

TEST(ValueSetMasks, SelectingAMemberTouchesOnlyItsOwnStateBits)
{
    const uint32_t u32Others = 0xA5A50F0Fu & ~0x3000u;
    EXPECT_EQ(CMaskedSet::applyGlobalStateA(CMaskedSet::ANY_MIC, u32Others | 0x3000u), u32Others);
    // A bit that stands in both tables ends up set.
    EXPECT_EQ(CMaskedSet::applyGlobalStateA(CMaskedSet::NOT_HALF_INCH, u32Others), u32Others | 0x3000u);
    EXPECT_EQ(CMaskedSet::applyGlobalStateA(CMaskedSet::NOT_QUARTER_INCH, u32Others | 0x2000u), u32Others | 0x1000u);
    EXPECT_EQ(CMaskedSet::applyGlobalStateA(CMaskedSet::FAST_RATE, 0xFFFFFFFFu), 0xFFFFFFFFu);
    // A set without state tables leaves both words alone.
    EXPECT_EQ(CMaskedSet::applyGlobalStateB(CMaskedSet::NOT_HALF_INCH, 0x1234u), 0x1234u);
    EXPECT_EQ(CMeasFunction::applyGlobalStateA(CMeasFunction::STIPA, 0x55u), 0x55u);
}
}  // namespace meas_function_test
