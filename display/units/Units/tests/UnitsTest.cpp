// The unit table and the unit sets, by the display's own rules and against
// the measurement program's tables of the same units and sets.
#include "Parameter/Parameter.h"
#include "Units/Units.h"

#include "ValueSets/Units.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

namespace units_test
{
namespace
{
using namespace Qor_Engine;

// gtest builds a new fixture for each test, so no test sees kit objects or set members left over
// from another.
class UnitsTest : public ::testing::Test
{
protected:
    // Fetched again on each call, so no test body keeps a pointer of its own to the shared table.
    UnitsCUnits* units() { return EwGetAutoObject(UnitsUnits); }

    // As a fixture member it exists before the test body runs and is destroyed after it, so the
    // objects a test makes in its body live within its lifetime.
    KitHarness m_Kit;
};

TEST_F(UnitsTest, MemberIdsMapToUnits)
{
    // Pairs of member number and expected unit index. The two numberings differ: member 24 is unit
    // 6, while member 6 is unit 8. The last two pairs, 43 and -1, lie outside the members and must
    // fall back to unit 0.
    const std::pair<int32_t, int32_t> aCases[] = {{0, 0}, {1, 1}, {5, 5}, {24, 6}, {41, 7}, {6, 8}, {21, 23}, {22, 24},
                                                  {23, 25}, {25, 26}, {40, 41}, {42, 42}, {43, 0}, {-1, 0}};
    for (auto [iMember, iUnit] : aCases)
        EXPECT_EQ(units()->GetUnitByMemberID(iMember), iUnit) << iMember;
}

TEST_F(UnitsTest, TextsAndRangesOutsideTheTableHaveTheirDefaults)
{
    // These units share one text, and its leading blank is part of the comparison. Code that puts
    // a scale prefix before the unit has to strip that blank first.
    for (int32_t iUnit : {4, 5, 6, 7, 21, 22, 38})
        EXPECT_EQ(units()->GetTextByUnit(iUnit), KitString(" dB")) << iUnit;
    EXPECT_TRUE(units()->GetTextByUnit(0).IsEmpty());
    EXPECT_TRUE(units()->GetTextByUnit(24).IsEmpty());
    EXPECT_EQ(units()->GetTextByUnit(9), KitString("%"));
    EXPECT_EQ(units()->GetTextByUnit(25), KitString("%"));
    EXPECT_EQ(units()->GetTextByUnit(17), KitString(u"\u03A9"));
    EXPECT_TRUE(units()->GetTextByUnit(43).IsEmpty());
    // Scale limits are prefix indexes: 4 means no prefix, 8 is the highest and 0 the lowest.
    EXPECT_EQ(units()->GetScaleMaxUnit(37), 8);
    EXPECT_EQ(units()->GetScaleMinUnit(1), 0);
    // One index below the table, the first one past its end and one far beyond. Both scale limits
    // must then be 4, which leaves no room for scaling.
    for (int32_t iOutside : {-1, 43, 1000})
    {
        EXPECT_EQ(units()->GetDigitsByUnit(iOutside), 0);
        EXPECT_EQ(units()->GetDecimalsByUnit(iOutside), 0);
        EXPECT_FALSE(units()->GetSignedByUnit(iOutside));
        EXPECT_EQ(units()->GetScaleMinUnit(iOutside), 4);
        EXPECT_EQ(units()->GetScaleMaxUnit(iOutside), 4);
        EXPECT_EQ(units()->GetValMinByUnit(iOutside), 0.0f);
        EXPECT_EQ(units()->GetValMaxByUnit(iOutside), 0.0f);
    }
}

TEST_F(UnitsTest, EveryUnitMatchesTheMeasurementProgramsUnit)
{
    // The loop below indexes the other program's tables with the display's count, so a difference
    // in size has to stop the build before the test can run.
    static_assert(CUnits::ENUM_N == UnitsCUnits::UNIT_COUNT);
    for (int32_t iUnit = 0; iUnit < UnitsCUnits::UNIT_COUNT; ++iUnit)
    {
        SCOPED_TRACE(iUnit);
        // A round trip: the other program's table gives the member number at this index, and the
        // display's lookup must lead back to the same index.
        EXPECT_EQ(units()->GetUnitByMemberID(static_cast<int32_t>(CUnits::m_u32IdTable[iUnit])), iUnit);
        EXPECT_EQ(units()->GetDigitsByUnit(iUnit), CUnits::m_u8DigitsTable[iUnit]);
        EXPECT_EQ(units()->GetDecimalsByUnit(iUnit), CUnits::m_u8DecimalsTable[iUnit]);
        EXPECT_EQ(units()->GetScaleMinUnit(iUnit), static_cast<int32_t>(CUnits::m_eScaleMinTable[iUnit]));
        EXPECT_EQ(units()->GetScaleMaxUnit(iUnit), static_cast<int32_t>(CUnits::m_eScaleMaxTable[iUnit]));
        // Compared exactly, without a tolerance, because both sides are table constants and not
        // results of a calculation.
        EXPECT_EQ(units()->GetValMinByUnit(iUnit), CUnits::m_f32ValMinTable[iUnit]);
        EXPECT_EQ(units()->GetValMaxByUnit(iUnit), CUnits::m_f32ValMaxTable[iUnit]);
    }
}

// Neither type can be deduced from the argument, so callers name both. iEntries is a third,
// independent count: a member dropped from both programs alike would still fail the test.
template <class TDisplaySet, class TServiceSet>
void expectSameMapping(int32_t iEntries)
{
    SCOPED_TRACE(TServiceSet::CLASS_NAME);
    const KitRef<TDisplaySet> set = KitNew<TDisplaySet>();
    EXPECT_EQ(set->GetNumbersOfEntries(), iEntries);
    EXPECT_EQ(static_cast<unsigned>(iEntries), TServiceSet::ENUM_N);
    for (unsigned i = 0; i < TServiceSet::ENUM_N; ++i)
    {
        // The member number comes from the other program's table and not from i, so the check does
        // not assume that members are numbered by position. One set object serves all members, as
        // each call replaces the member before.
        set->OnSetID(static_cast<int32_t>(TServiceSet::m_u32IdTable[i]));
        EXPECT_EQ(set->OnGetUnit(), static_cast<int32_t>(TServiceSet::m_eCurrentUnitTable[i])) << "member " << i;
    }
}

TEST_F(UnitsTest, EveryUnitSetMapsItsMembersAsTheMeasurementProgramDoes)
{
    // The first three sets are the only ones here with more than one member.
    expectSameMapping<UnitsE_UNITSET_SPL, CUnitSetSpl>(2);
    expectSameMapping<UnitsE_UNITSET_LEVEL_SPECTRUM, CUnitSetLevelSpectrum>(4);
    expectSameMapping<UnitsE_UNITSET_STI, CUnitSetSti>(2);
    expectSameMapping<UnitsE_UNITSET_NONE, CUnitSetNone>(1);
    expectSameMapping<UnitsE_UNITSET_DB, CUnitSetDb>(1);
    expectSameMapping<UnitsE_UNITSET_PROMINENCE, CUnitSetProminence>(1);
    expectSameMapping<UnitsE_UNITSET_PERCENTILE, CUnitSetPercentile>(1);
    expectSameMapping<UnitsE_UNITSET_FREQUENCY, CUnitSetFrequency>(1);
    expectSameMapping<UnitsE_UNITSET_SENSITIVITY, CUnitSetSensitivity>(1);
    expectSameMapping<UnitsE_UNITSET_CALIBRATOR_LEVEL, CUnitSetCalibratorLevel>(1);
    expectSameMapping<UnitsE_UNITSET_TIME, CUnitSetTime>(1);
    expectSameMapping<UnitsE_UNITSET_AREA, CUnitSetArea>(1);
    expectSameMapping<UnitsE_UNITSET_VOLUME, CUnitSetVolume>(1);
    expectSameMapping<UnitsE_UNITSET_DB_TRIGGER, CUnitSetDBTrigger>(1);
    expectSameMapping<UnitsE_UNITSET_ANGLE_OF_INCIDENCE, CUnitSetAngleOfIncidence>(1);
}

TEST_F(UnitsTest, MembersOutsideASetTakeTheFirstMembersUnit)
{
    // The three sets with several members are used, since with a single member a fallback could
    // not be told from the normal mapping.
    const KitRef<UnitsE_UNITSET_SPL> spl = KitNew<UnitsE_UNITSET_SPL>();
    const KitRef<UnitsE_UNITSET_LEVEL_SPECTRUM> spectrum = KitNew<UnitsE_UNITSET_LEVEL_SPECTRUM>();
    const KitRef<UnitsE_UNITSET_STI> sti = KitNew<UnitsE_UNITSET_STI>();
    // Before any message a set holds member 0.
    EXPECT_EQ(spl->OnGetUnit(), 4);
    EXPECT_EQ(spectrum->OnGetUnit(), 4);
    EXPECT_EQ(sti->OnGetUnit(), 10);
    for (int32_t iMember : {2, -1, 99})
    {
        spl->OnSetID(iMember);
        spectrum->OnSetID(iMember + 2);
        sti->OnSetID(iMember);
        EXPECT_EQ(spl->OnGetUnit(), 4) << iMember;
        EXPECT_EQ(sti->OnGetUnit(), 10) << iMember;
    }
    // With four entries, 4 is the first number past the spectrum set, as 2 is for the two sets of
    // two.
    spectrum->OnSetID(4);
    EXPECT_EQ(spectrum->OnGetUnit(), 4);
}

TEST_F(UnitsTest, AValueReadsWithTheDecimalsAndTextOfItsUnit)
{
    // The set is attached to the level before its member changes, so the level must follow the
    // later change: member 1 gives unit 7. The text then has a no-break space where the table's
    // unit text has a plain blank.
    const KitRef<UnitsE_UNITSET_SPL> spl = KitNew<UnitsE_UNITSET_SPL>();
    const KitRef<ParameterTypeFloat> level = KitNew<ParameterTypeFloat>();
    level->OnSetParamUnit(spl);
    spl->OnSetID(1);
    level->OnSetValue(94.0f);
    EXPECT_EQ(level->GetUnit(), 7);
    EXPECT_EQ(level->GetValueAsString(), KitString(u"94.0\u00A0dB"));
    EXPECT_EQ(spl->GetUnit(), 7);
    // An undefined value keeps the decimals and the unit of its set, and only the digits turn into
    // dashes.
    level->OnSetValue(EwNewFloatNaN());
    EXPECT_EQ(level->GetValueAsString(), KitString(u"--.-\u00A0dB"));
    // Without a unit set: no unit, no decimals.
    level->OnSetParamUnit(nullptr);
    // 94.4 shows that the fraction is left out: the text has no decimal point and no trailing
    // blank.
    level->OnSetValue(94.4f);
    EXPECT_EQ(level->GetValueAsString(), KitString("94"));
}
}  // namespace
}  // namespace units_test
