/*
 * Checks the fixed parameter lists that are walked when a configuration is loaded or a measurement
 * function is set up. Three tables name each list with its expected length and measurement
 * function, and the tests loop over them, so a new list is covered once it has a row here. Length,
 * repeats, order, the common head and end, and the size limit of the setup record are checked
 * through getNumOfParams and getParam alone.
 */
#include "DspInit.h"
#include "MeasFcnOfParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace dsp_init_test
{

using namespace Qor_Engine;

namespace
{
// The list is held by reference, so a row refers to the real list and not to a copy. The count is
// written by hand on purpose: taking it from the list would make the length check pass whatever
// the list holds.
struct SList
{
    const char* pszName;
    const CDspInitBase& list;
    unsigned int u32Count;
    uint32_t u32MeasFunction;  // CMeasFunction member; ALL for the global list
};

constexpr uint32_t ALL = CMeasFcnOfParams::ALL_MEAS_FUNCTIONS;

// STIPA and noise curves have empty reset lists. They stay in the table so that the walks are also
// tried with nothing to visit.
const SList kaResetLists[] = {
    {"GlobalResetOnConfig", GlobalResetOnConfig, 4, ALL},
    {"SlmResetOnConfig", SlmResetOnConfig, 142, 0},
    {"Sound_InsulationResetOnConfig", Sound_InsulationResetOnConfig, 13, 1},
    {"Reverberation_TimeResetOnConfig", Reverberation_TimeResetOnConfig, 12, 2},
    {"StipaResetOnConfig", StipaResetOnConfig, 0, 3},
    {"Noise_CurvesResetOnConfig", Noise_CurvesResetOnConfig, 0, 4},
};
const SList kaDspInitLists[] = {
    {"SlmDspInit", SlmDspInit, 116, 0},
    {"Sound_InsulationDspInit", Sound_InsulationDspInit, 41, 1},
    {"StipaDspInit", StipaDspInit, 35, 3},
    {"Reverberation_TimeDspInit", Reverberation_TimeDspInit, 39, 2},
    {"Noise_CurvesDspInit", Noise_CurvesDspInit, 35, 4},
};
const SList kaPostProcInitLists[] = {
    {"SlmPostProcInit", SlmPostProcInit, 4, 0},
    {"Sound_InsulationPostProcInit", Sound_InsulationPostProcInit, 14, 1},
    {"StipaPostProcInit", StipaPostProcInit, 6, 3},
    {"Reverberation_TimePostProcInit", Reverberation_TimePostProcInit, 12, 2},
    {"Noise_CurvesPostProcInit", Noise_CurvesPostProcInit, 4, 4},
};

// What a walker sees: index 0 up to getNumOfParams() - 1.
std::vector<CParams::Enum> walk(const CDspInitBase& list)
{
    // Stops at the reported length and does not look for UNDEF, so an UNDEF stored inside a list
    // would turn up in the result.
    std::vector<CParams::Enum> entries;
    for (unsigned int i = 0; i < list.getNumOfParams(); ++i)
        entries.push_back(list.getParam(i));
    return entries;
}

std::vector<std::string> names(const std::vector<CParams::Enum>& entries)
{
    std::vector<std::string> strNames;
    // Names instead of numbers make a failed comparison readable.
    for (CParams::Enum e : entries)
        strNames.emplace_back(CParams::m_pi8ParamNameTable[e]);
    return strNames;
}
}  // namespace

TEST(DspInitLists, AnswerUndefBeyondTheirLength)
{
    EXPECT_EQ(SlmDspInit.getNumOfParams(), 116u);
    EXPECT_EQ(SlmDspInit.getParam(0), CParams::UNITS_NONE);
    EXPECT_EQ(SlmDspInit.getParam(115), CParams::CURSOR_POSITION);
    EXPECT_EQ(SlmDspInit.getParam(116), CParams::UNDEF);
    // The largest index shows that the bounds check does not wrap round. In an empty list even
    // index 0 is beyond the end.
    EXPECT_EQ(SlmDspInit.getParam(UINT_MAX), CParams::UNDEF);

    EXPECT_EQ(StipaResetOnConfig.getNumOfParams(), 0u);
    EXPECT_EQ(StipaResetOnConfig.getParam(0), CParams::UNDEF);
    EXPECT_EQ(Noise_CurvesResetOnConfig.getParam(0), CParams::UNDEF);
}

TEST(DspInitLists, HoldTheirCountsWithoutRepeatsAndFitTheSetupRecord)
{
    // Pointers to the static tables above, which outlive the test.
    std::vector<const SList*> all;
    for (const SList& l : kaResetLists)
        all.push_back(&l);
    for (const SList& l : kaDspInitLists)
        all.push_back(&l);
    for (const SList& l : kaPostProcInitLists)
        all.push_back(&l);
    for (const SList* pList : all)
    {
        SCOPED_TRACE(pList->pszName);
        EXPECT_EQ(pList->list.getNumOfParams(), pList->u32Count);
        const std::vector<CParams::Enum> entries = walk(pList->list);
        // The set drops duplicates, so a smaller set means a repeated parameter.
        EXPECT_EQ(std::set<CParams::Enum>(entries.begin(), entries.end()).size(), entries.size()) << "a repeat";
        // UNDEF is the answer beyond the end; as an entry it could not be told from that.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), CParams::UNDEF), 0);
    }
    // A setup sends one 32-bit value per entry in the 512-byte setup record;
    // the largest setup list fills 464 bytes of it.
    EXPECT_EQ(4 * SlmDspInit.getNumOfParams(), 464u);
    for (const SList& l : kaDspInitLists)
        EXPECT_LE(4 * l.list.getNumOfParams(), 4 * SlmDspInit.getNumOfParams()) << l.pszName;
    for (const SList& l : kaPostProcInitLists)
        EXPECT_LE(4 * l.list.getNumOfParams(), 512u) << l.pszName;
}

TEST(DspInitLists, GlobalResetListInOrder)
{
    const std::vector<std::string> expected = {"AUTO_SAVE_MODE", "CONFIG_DESCRIPTION", "M8_DIGI_IO_PIN2",
                                               "M8_DIGI_IO_PIN4"};
    EXPECT_EQ(names(walk(GlobalResetOnConfig)), expected);
}

// A reset list sets its members back to their defaults for a load of its
// function's configuration, so each member must have a default and belong to
// that function (or to every function).
TEST(DspInitLists, ResetListsHoldDefaultsOfTheirOwnFunction)
{
    for (const SList& l : kaResetLists)
        for (CParams::Enum e : walk(l.list))
        {
            SCOPED_TRACE(std::string(l.pszName) + " " + CParams::m_pi8ParamNameTable[e]);
            // Members below DFLT_N are those with a default object; beyond it there is nothing to
            // reset to.
            EXPECT_LT(e, CParams::DFLT_N);
            const uint32_t u32Fcn = CMeasFcnOfParams::m_MeasFunctionTable[e];
            // For the global list the expected function is itself ALL, so a parameter of a single
            // function is refused there.
            EXPECT_TRUE(u32Fcn == l.u32MeasFunction || u32Fcn == ALL) << "function " << u32Fcn;
        }

    // The three counters that survive a configuration load.
    const std::vector<CParams::Enum> slm = walk(SlmResetOnConfig);
    // A linear search is enough for 142 entries.
    auto holds = [&](CParams::Enum e) { return std::find(slm.begin(), slm.end(), e) != slm.end(); };
    EXPECT_FALSE(holds(CParams::SLM_MARKER_BUTTON_1_COUNT));
    EXPECT_FALSE(holds(CParams::SLM_MARKER_LVL_COUNT));
    EXPECT_FALSE(holds(CParams::SLM_MARKER_PERIODIC_COUNT));
    for (CParams::Enum e : {CParams::SLM_MARKER_BUTTON_2_COUNT, CParams::SLM_MARKER_BUTTON_6_COUNT,
                            CParams::SLM_AUTO_RUN, CParams::SLM_CIC_AUTO_MEAS_ON})
        EXPECT_TRUE(holds(e)) << CParams::m_pi8ParamNameTable[e];
    EXPECT_EQ(SlmResetOnConfig.getParam(0), CParams::SLM_AUTO_RUN);
    EXPECT_EQ(SlmResetOnConfig.getParam(141), CParams::SLM_CIC_AUTO_MEAS_ON);
}

TEST(DspInitLists, SetupListsShareTheirCommonHeadAndEnd)
{
    // The units first, then the sensor, the analogue output and M8 pin 4.
    const std::vector<CParams::Enum> slm = walk(SlmDspInit);
    // The head takes up indices 0 to 32: units to 18, then sensor and output parameters. Index 33
    // is the first entry that belongs to the function itself.
    EXPECT_EQ(slm[18], CParams::UNITS_LEVEL_HYSTERESIS);
    EXPECT_EQ(slm[19], CParams::SENSOR_SENSITIVITY);
    EXPECT_EQ(slm[25], CParams::SOUND_INSULATION_ACTIVE);
    EXPECT_EQ(slm[32], CParams::M8_PIN4_DSP);
    EXPECT_EQ(slm[33], CParams::SLM_PERCENTILE_1);
    EXPECT_EQ(slm[114], CParams::SLM_MARKER_BUTTON_IS_ANY_ACTIVE);
    for (const SList& l : kaDspInitLists)
    {
        SCOPED_TRACE(l.pszName);
        const std::vector<CParams::Enum> entries = walk(l.list);
        // 33 head entries and the closing CURSOR_POSITION make 34. The test must end here for a
        // shorter list, since the comparison below reads 33 entries without checking.
        ASSERT_GE(entries.size(), 34u);
        EXPECT_TRUE(std::equal(slm.begin(), slm.begin() + 33, entries.begin()));
        EXPECT_EQ(entries.back(), CParams::CURSOR_POSITION);
    }
    // With 35 entries, index 33 is the one parameter of its own that this list has between head
    // and end. For the longer lists below the index is that of the last entry before
    // CURSOR_POSITION.
    EXPECT_EQ(StipaDspInit.getParam(33), CParams::STIPA_AN_MEASURE_TIME);
    EXPECT_EQ(Noise_CurvesDspInit.getParam(33), CParams::NC_MEASURE_METHOD);
    EXPECT_EQ(Reverberation_TimeDspInit.getParam(37), CParams::RT60_RECORDING_AUDIO_MODE);
    EXPECT_EQ(Sound_InsulationDspInit.getParam(39), CParams::SI_SPECTRUM_CURSOR_MODE);

    const std::vector<std::string> postProcHead = {"UNITS_DB", "UNITS_STI", "DOTNETSVR_STATUS",
                                                   "DOTNETSVR_STATUS_STRING"};
    for (const SList& l : kaPostProcInitLists)
    {
        SCOPED_TRACE(l.pszName);
        std::vector<std::string> head = names(walk(l.list));
        // Cuts the list to its first four names. A shorter list would be filled up with empty
        // strings and fail the comparison, not read past its end.
        head.resize(4);
        EXPECT_EQ(head, postProcHead);
    }
    EXPECT_EQ(Sound_InsulationPostProcInit.getParam(13), CParams::DOTNETSVR_NXR_STATUS_STRING);
    EXPECT_EQ(StipaPostProcInit.getParam(5), CParams::STIPA_EDITION);
    EXPECT_EQ(Reverberation_TimePostProcInit.getParam(11), CParams::RT60_MEAS_SERIES_ENABLED);
}
}  // namespace dsp_init_test
