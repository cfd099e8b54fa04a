#include "units/ParamUnit.h"

#include "DefaultValue.h"
#include "ValueSets/LevelTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace param_unit_test
{
namespace
{
using namespace Qor_Engine;
using U = CUnits;

// A parameter memory of the test's own: what it does not hold reads as the
// default, and members without a stored value answer 0x7FFFFFFF.
std::map<CParams::Enum, unsigned int> g_Memory;

unsigned int readMemory(CParams::Enum eParam)
{
    const auto it = g_Memory.find(eParam);
    if (it != g_Memory.end())
        return it->second;
    return eParam < CParams::DFLT_N ? CDefaultValue::get(eParam) : 0x7FFFFFFFu;
}

class CParamUnitTest : public testing::Test
{
protected:
    CParamUnitTest() { m_Unit.setParamValueReader(readMemory); }
    ~CParamUnitTest() override { g_Memory.clear(); }

    void expectUnits(CParams::Enum eParam, U::Enum eIn, U::Enum eOut) const
    {
        const CParamUnit::SUnit unit = m_Unit.getUnitFromParam(eParam);
        EXPECT_EQ(unit.m_u32InUnit, eIn) << CParams::m_pi8ParamNameTable[eParam];
        EXPECT_EQ(unit.m_u32OutUnit, eOut) << CParams::m_pi8ParamNameTable[eParam];
    }

    CParamUnit m_Unit;
};

TEST_F(CParamUnitTest, UnitsFollowTheUnitSetParameter)
{
    g_Memory[CParams::UNITS_LEVEL_SLM] = CUnitSetSpl::DBSPL;
    expectUnits(CParams::SLM_K_SET_AUDIENCE_LAEQ, U::VOLT_SQUARE, U::DBSPL);
    g_Memory[CParams::UNITS_LEVEL_SLM_SPECTRUM] = CUnitSetLevelSpectrum::DBU;
    expectUnits(CParams::SLM_SPECTRUM_CURSOR_BAR_VALUE, U::VOLT_SQUARE, U::DBU);
    g_Memory[CParams::UNITS_LEVEL_SLM_SPECTRUM] = CUnitSetLevelSpectrum::VOLT;
    expectUnits(CParams::SLM_SPECTRUM_CURSOR_BAR_VALUE, U::VOLT_SQUARE, U::VOLT);
    g_Memory[CParams::UNITS_STI] = CUnitSetSti::CIS;
    expectUnits(CParams::STIPA_VALUE, U::STI, U::CIS);
    expectUnits(CParams::SLM_K1, U::RELATIVE_X1, U::DB_RELATIVE);
    // No unit set: nothing to convert.
    expectUnits(CParams::MEAS_FUNCTION, U::NONE, U::NONE);
    expectUnits(static_cast<CParams::Enum>(CParams::ENUM_N), U::NONE, U::NONE);
}

// A parameter that names a level takes the unit of the level it names.
TEST_F(CParamUnitTest, LevelTypeParametersTakeTheUnitOfTheirLevel)
{
    struct SCase
    {
        CSlmLevelType::Enum eLevel;
        U::Enum eIn, eOut;
    };
    g_Memory[CParams::UNITS_LEVEL_SLM] = CUnitSetSpl::DBSPL;
    const SCase aCases[] = {
        {CSlmLevelType::LAF, U::VOLT_SQUARE, U::DBSPL},
        {CSlmLevelType::LAEQ, U::VOLT_SQUARE, U::DBSPL},
        {CSlmLevelType::K1, U::RELATIVE_X1, U::DB_RELATIVE},
        {CSlmLevelType::LCEQmLAEQ, U::RELATIVE_X1, U::DB_RELATIVE},
        {CSlmLevelType::IMP_PNLTY, U::DB_PROMINENCE, U::DB_PENALTY},
        {CSlmLevelType::EvtCount, U::NONE, U::NONE},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eLevel);
        g_Memory[CParams::SLM_PANEL_1_SIGNAL] = c.eLevel;
        expectUnits(CParams::SLM_PANEL_1_SIGNAL, c.eIn, c.eOut);
    }
    // The user's choice in the level's unit set counts.
    g_Memory[CParams::SLM_PANEL_1_SIGNAL] = CSlmLevelType::LAF;
    g_Memory[CParams::UNITS_LEVEL_SLM] = CUnitSetSpl::DB_HYSTERESIS;
    expectUnits(CParams::SLM_PANEL_1_SIGNAL, U::VOLT_SQUARE, U::DB_HYSTERESIS);
}

// The remote level requests lie beyond the parameter memory: no level to
// read, so they keep their own entry and nothing is converted.
TEST_F(CParamUnitTest, LevelTypeWithoutStoredValueIsNotConverted)
{
    expectUnits(CParams::SLM_REM_WB_REQUEST_ABS, U::NONE, U::NONE);
    g_Memory[CParams::SLM_PANEL_2_SIGNAL] = CSlmLevelType::ENUM_N;
    expectUnits(CParams::SLM_PANEL_2_SIGNAL, U::NONE, U::NONE);
}

TEST_F(CParamUnitTest, ConvertsWithItsOwnSensitivity)
{
    g_Memory[CParams::SLM_PANEL_1_SIGNAL] = CSlmLevelType::LAF;
    g_Memory[CParams::UNITS_LEVEL_SLM] = CUnitSetSpl::DBSPL;

    // 1 V^2 from 20 mV/Pa is 50 Pa; from 50 mV/Pa, 20 Pa.
    float f = 1.0f;
    ASSERT_TRUE(m_Unit.convertValueInplace(CParams::SLM_PANEL_1_SIGNAL, &f));
    EXPECT_NEAR(f, 20.0 * std::log10(50.0 / 20e-6), 1e-4);
    m_Unit.micSensitivity().setValueVperPA(0.05);
    float af[] = {1.0f, 0.0f};
    ASSERT_TRUE(m_Unit.convertVectorInPlace(CParams::SLM_PANEL_1_SIGNAL, af, 2));
    EXPECT_NEAR(af[0], 20.0 * std::log10(20.0 / 20e-6), 1e-4);
    EXPECT_EQ(af[1], -146.0f);

    // 8 ohm: 2 V into power is 0.5 W.
    const CParamUnit::SUnit watt{U::VOLT, U::WATT};
    f = 2.0f;
    ASSERT_TRUE(m_Unit.convertValueInplace(&watt, &f));
    EXPECT_FLOAT_EQ(f, 0.5f);

    // A hysteresis has no conversion from the mean square: refused, value kept.
    g_Memory[CParams::UNITS_LEVEL_SLM] = CUnitSetSpl::DB_HYSTERESIS;
    f = 1.0f;
    EXPECT_FALSE(m_Unit.convertValueInplace(CParams::SLM_PANEL_1_SIGNAL, &f));
    EXPECT_EQ(f, 1.0f);
}

TEST(ParamUnitDefaultsTest, ProgramConverterStartsWithItsDefaults)
{
    EXPECT_EQ(ParamUnit.micSensitivity().getValueVperPA(), 0.02);
    EXPECT_NEAR(ParamUnit.micSensitivity().getValueDBVperPA(), 20.0 * std::log10(0.02), 1e-12);
    EXPECT_EQ(ParamUnit.getRefImpedance(), 8.0);
    // Without the core's memory the defaults decide: a panel shows LAF in dB SPL.
    const CParamUnit::SUnit unit = ParamUnit.getUnitFromParam(CParams::SLM_PANEL_1_SIGNAL);
    EXPECT_EQ(unit.m_u32InUnit, U::VOLT_SQUARE);
    EXPECT_EQ(unit.m_u32OutUnit, U::DBSPL);
}
}  // namespace
}  // namespace param_unit_test
