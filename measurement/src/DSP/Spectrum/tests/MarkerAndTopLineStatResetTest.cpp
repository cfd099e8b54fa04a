// The marker and top-line reset group: which objects a reset reaches under
// each measurement function, the band count it passes on, and removal of
// the object itself rather than the last entry.

#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"

#include <gtest/gtest.h>

#include <memory>

namespace marker_and_top_line_stat_reset_test
{

using namespace Qor_Engine;

namespace
{
// Constructing one is enough to enlist it with the base class, whose static ResetObjects() and
// setnBands() then reach it without being handed the object. Reset() merely counts, so a test can
// tell which objects were reached.
class CCounting final : public CMarkerAndTopLineStatReset
{
public:
    CCounting(bool bRT60, bool bSLM) : CMarkerAndTopLineStatReset(132, 36, bRT60, bSLM) {}
    void Reset() override { ++m_u32Resets; }
    unsigned m_u32Resets = 0;
};

class CMarkerAndTopLineStatResetTest : public testing::Test
{
protected:
    // The measurement function lives in a global, so it is put back for the tests that follow.
    void TearDown() override { SLMParam.SetMeasFunction(CMeasFunction::SLM); }
};
}  // namespace

TEST_F(CMarkerAndTopLineStatResetTest, ResetsTheObjectsOfTheActiveFunctionOnly)
{
    CCounting rt60(true, false), slm(false, true);
    struct SCase
    {
        CMeasFunction::Enum eFunction;
        unsigned rt60Resets, slmResets;
    };
    // The expected values are running totals, as the counters are not cleared between cases: the
    // first call adds one to rt60, the second one to slm, and the last two add nothing.
    const SCase kaCases[] = {
        {CMeasFunction::REVERBERATION_TIME, 1, 0},
        {CMeasFunction::SLM, 1, 1},
        {CMeasFunction::SOUND_INSULATION, 1, 1},
        {CMeasFunction::STIPA, 1, 1},
    };
    for (const SCase& c : kaCases)
    {
        SLMParam.SetMeasFunction(c.eFunction);
        CMarkerAndTopLineStatReset::ResetObjects();
        EXPECT_EQ(rt60.m_u32Resets, c.rt60Resets) << c.eFunction;
        EXPECT_EQ(slm.m_u32Resets, c.slmResets) << c.eFunction;
    }
}

TEST_F(CMarkerAndTopLineStatResetTest, LevelMeterObjectsFollowTheBandCountWithoutAReset)
{
    CCounting rt60(true, false), slm(false, true);
    CMarkerAndTopLineStatReset::setnBands(132);
    EXPECT_EQ(slm.getnBands(), 132u);
    EXPECT_EQ(rt60.getnBands(), 36u);
    // 500 is above the 132 given to the constructor, so the count stays at 132.
    CMarkerAndTopLineStatReset::setnBands(500);
    EXPECT_EQ(slm.getnBands(), 132u);
    EXPECT_EQ(slm.m_u32Resets, 0u);
}

TEST_F(CMarkerAndTopLineStatResetTest, AnObjectDestroyedOutOfOrderLeavesItselfNotTheLast)
{
    auto first = std::make_unique<CCounting>(false, true);
    CCounting last(false, true);
    // If removal dropped the last entry instead, last would miss the reset and the destroyed
    // object would still be called.
    first.reset();
    CMarkerAndTopLineStatReset::ResetObjects();
    EXPECT_EQ(last.m_u32Resets, 1u);
}
}  // namespace marker_and_top_line_stat_reset_test
