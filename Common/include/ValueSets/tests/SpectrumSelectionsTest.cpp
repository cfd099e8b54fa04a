/*
 * Checks the spectrum selection sets in two passes. The first walks a table of sets and tests the
 * rules they share: member counts, defaults, distinct wire ids that read back, and the error text
 * just past each bound. The later tests follow the lookup tables that link one set to another,
 * from display choice to signal and hold time, or from weighting label to its parts, and compare
 * report texts at both ends. Mismatched tables thus show up even where the enumerators still
 * compile.
 */
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/MidBandFrequencies.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace spectrum_selections_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// Expected shape of one set. The set is held by reference, so the global object itself is tested
// through its base class.
struct SSet
{
    const CDataTypeBase& set;
    const char* pszClass;
    unsigned numMembers;
    // Counts wire ids up to the highest accepted one, gaps included, so it can exceed numMembers.
    unsigned numIds;
    unsigned defaultMember;
};
// Where both counts are equal, distinct ids below the bound must use up 0 to N-1 without a gap.
// The two sets with one id more than members, CTwelfthSpectrumOctRes and CSlmSpectrumOctRes, leave
// one id that no member sends.
const SSet kaSets[] = {
    {SlmSpectrumSignalSelect, "CSlmSpectrumSignalSelect", 16, 16, 0},
    {SlmSpectrumHoldTime, "CSlmSpectrumHoldTime", 3, 3, 0},
    {SlmSpectrumSignalUi, "CSlmSpectrumSignalUi", 17, 17, 0},
    {SlmRecordingSpectrumSignals, "CSlmRecordingSpectrumSignals", 12, 12, 0},
    {SlmSpectrumFwtwVisualize, "CSlmSpectrumFwtwVisualize", 13, 13, 0},
    {SlmSpectrumFwtw, "CSlmSpectrumFwtw", 8, 8, 0},
    {SlmWBPercentileSourceSelection, "CSlmWBPercentileSourceSelection", 9, 9, 0},
    {TwelfthSpectrumOctRes, "CTwelfthSpectrumOctRes", 4, 5, 1},
    {SlmSpectrumOctRes, "CSlmSpectrumOctRes", 2, 3, 1},
    {Rt60SpectrumOctRes, "CRt60SpectrumOctRes", 2, 2, 0},
    {UnitScale, "CUnitScale", 9, 9, 4},
    {ZoomResolution, "CZoomResolution", 4, 4, 0},
    {XtChartResolution, "CXtChartResolution", 2, 2, 0},
    {CursorMode, "CCursorMode", 2, 2, 0},
    {SlmPanel, "CSlmPanel", 5, 5, 0},
    {SlmPanelLayout, "CSlmPanelLayout", 6, 6, 5},
};

// The report text without its last character, the time weighting letter.
std::string withoutTimeWeighting(const char* pszText)
{
    // The text must not be empty: size() - 1 would wrap around, and substr would then return the
    // empty string instead of reporting anything.
    const std::string text = pszText;
    return text.substr(0, text.size() - 1);
}
}  // namespace

TEST(SpectrumSelections, EveryMemberComesBackFromItsWireIdAndBoundsAreNamed)
{
    for (const SSet& s : kaSets)
    {
        SCOPED_TRACE(s.pszClass);
        // A wrong count ends the whole test, because the loop below would otherwise ask for
        // members the set may not have. Sets further down the table are then not checked in that
        // run.
        ASSERT_EQ(s.set.getNumOfMembers(), s.numMembers);
        EXPECT_EQ(s.set.getDefaultValue(), s.defaultMember);
        std::set<unsigned> ids;
        for (unsigned m = 0; m < s.numMembers; ++m)
        {
            const unsigned id = s.set.getIdFromEnum(m);
            EXPECT_LT(id, s.numIds);
            // insert() reports false in second when the id is already there, which catches two
            // members sharing one wire id.
            EXPECT_TRUE(ids.insert(id).second) << "wire id " << id << " sent twice";
            EXPECT_EQ(s.set.getEnumFromId(id), m);
            EXPECT_EQ(s.set.getDisableMaskA(m), 0u);
            EXPECT_EQ(s.set.getDisableMaskB(m), 0u);
        }
        // The number in the message is the id count, and that value itself is already refused:
        // with 5 ids, 4 is the last one accepted and 5 gives "Id > 5". The member check below
        // words its bound as ">=".
        EXPECT_EQ(errorOf([&] { s.set.getEnumFromId(s.numIds); }),
                  std::string(s.pszClass) + ": Id > " + std::to_string(s.numIds));
        EXPECT_EQ(errorOf([&] { s.set.getIdFromEnum(s.numMembers); }),
                  std::string(s.pszClass) + ": EnumMember >= " + std::to_string(s.numMembers));
    }
}

TEST(SpectrumSelections, OctaveResolutionsAndTheirBands)
{
    // Member 1 sends 2, yet both 1 and 2 are read as member 1. Wire id 1 is accepted on input but
    // never sent, so reading it and sending the result back turns 1 into 2.
    EXPECT_EQ(TwelfthSpectrumOctRes.getIdFromEnum(1u), 2u);
    EXPECT_EQ(TwelfthSpectrumOctRes.getEnumFromId(1u), 1u);  // half octaves read as third octaves
    EXPECT_EQ(TwelfthSpectrumOctRes.getEnumFromId(4u), 3u);
    EXPECT_EQ(errorOf([] { TwelfthSpectrumOctRes.getEnumFromId(5u); }), "CTwelfthSpectrumOctRes: Id > 5");
    EXPECT_EQ(SlmSpectrumOctRes.getEnumFromId(1u), 1u);

    // Indexed by member, with one lowest band frequency for each of the four resolutions. A fifth
    // member needs a fifth value, or the loop reads past the array.
    const float afLowest[] = {8.0f, 6.3f, 11.9f, 11.5f};
    for (unsigned m = 0; m < CTwelfthSpectrumOctRes::ENUM_N; ++m)
    {
        const CDataTypeMidBandFrequencies* pBands = CTwelfthSpectrumOctRes::m_peMidBandFreqObjTable[m];
        // The pointer is dereferenced right after, so a null entry has to stop the test here.
        ASSERT_NE(pBands, nullptr);
        // The band count exists twice, as a table value and as the size of the frequency set. Code
        // sizing by one and looping over the other depends on them being equal.
        EXPECT_EQ(pBands->getNumOfMembers(), CTwelfthSpectrumOctRes::m_u32NumBandsTable[m]) << "member " << m;
        EXPECT_EQ(pBands->getValue(0), afLowest[m]) << "member " << m;
    }
    for (unsigned m = 0; m < CSlmSpectrumOctRes::ENUM_N; ++m)
    {
        // The two-member set must match the first two members of the larger set, in the same
        // order, since the same m indexes both.
        EXPECT_EQ(CSlmSpectrumOctRes::m_u32NumBandsTable[m], CTwelfthSpectrumOctRes::m_u32NumBandsTable[m]);
        EXPECT_STREQ(SlmSpectrumOctRes.getReportText(m), TwelfthSpectrumOctRes.getReportText(m));
    }
    for (unsigned m = 0; m < CRt60SpectrumOctRes::ENUM_N; ++m)
    {
        // Here the member numbers are not compared directly; the map table supplies the matching
        // member of the larger set.
        EXPECT_STREQ(Rt60SpectrumOctRes.getReportText(m),
                     TwelfthSpectrumOctRes.getReportText(CRt60SpectrumOctRes::m_eTwelfthOctMapTable[m]));
    }
}

TEST(SpectrumSelections, SignalWireIdsAndRemoteRequests)
{
    // With 16 ids in the set, 15 is the highest. Member 4 takes it, so ids and members do not run
    // in parallel.
    EXPECT_EQ(SlmSpectrumSignalSelect.getIdFromEnum(4u), 15u);
    EXPECT_EQ(SlmSpectrumSignalSelect.getEnumFromId(15u), 4u);

    // Absolute requests need at least RUNNING, interval requests RUNNING_AND_INTERVAL.
    struct SCase
    {
        CSlmSpectrumSignalSelect::Enum eSignal;
        bool bAbsolute;
        bool bInterval;
    };
    const SCase aCases[] = {
        {CSlmSpectrumSignalSelect::LIVE, true, false},         {CSlmSpectrumSignalSelect::EQ, true, true},
        {CSlmSpectrumSignalSelect::INST, true, true},          {CSlmSpectrumSignalSelect::HOLD, true, false},
        {CSlmSpectrumSignalSelect::CAPTURE, true, false},      {CSlmSpectrumSignalSelect::EXPOSURE, true, true},
        {CSlmSpectrumSignalSelect::PERCENTILE_7, true, false}, {CSlmSpectrumSignalSelect::OFF, false, false},
    };
    for (const SCase& c : aCases)
    {
        const CLogTypes::Enum eType = CSlmSpectrumSignalSelect::m_eRemoteLogTypeTable[c.eSignal];
        // The >= relies on the order of the CLogTypes enumerators: RUNNING_AND_INTERVAL must not
        // come before RUNNING. EQ then passes both comparisons, LIVE just the first, and OFF
        // neither.
        EXPECT_EQ(eType >= CLogTypes::RUNNING, c.bAbsolute) << "signal " << c.eSignal;
        EXPECT_EQ(eType == CLogTypes::RUNNING_AND_INTERVAL, c.bInterval) << "signal " << c.eSignal;
    }

    // Only eq and max keep a series average, for spectrum and wideband alike.
    for (unsigned m = 0; m < CSlmSpectrumSignalSelect::ENUM_N; ++m)
    {
        const bool bAverage = m == CSlmSpectrumSignalSelect::EQ || m == CSlmSpectrumSignalSelect::MAX;
        EXPECT_EQ(CSlmSpectrumSignalSelect::m_eMSAvgResultGetterFcnTable[m] != ESpectrumAccessor::OFF, bAverage);
        EXPECT_EQ(CSlmSpectrumSignalSelect::m_eMSAvgWbResultGetterFcnTable[m] != ESpectrumWbAccessor::WbOFF, bAverage);
        // Getter and setter tables must name the same accessor for a signal, otherwise a value
        // would be written to one result and read from another.
        EXPECT_EQ(CSlmSpectrumSignalSelect::m_eResultGetterFcnTable[m],
                  CSlmSpectrumSignalSelect::m_eResultSetterFcnTable[m]);
        EXPECT_EQ(CSlmSpectrumSignalSelect::m_eWbResultGetterFcnTable[m],
                  CSlmSpectrumSignalSelect::m_eWbResultSetterFcnTable[m]);
    }
    EXPECT_EQ(CSlmSpectrumSignalSelect::m_eMSAvgResultGetterFcnTable[CSlmSpectrumSignalSelect::MAX],
              ESpectrumAccessor::MaxMSAvg);
    EXPECT_EQ(CSlmSpectrumSignalSelect::m_eWbResultGetterFcnTable[CSlmSpectrumSignalSelect::INST],
              ESpectrumWbAccessor::WbOFF);
    // The table is indexed by the signal alone, so it holds one accessor for HOLD whatever hold
    // time is chosen.
    EXPECT_EQ(CSlmSpectrumSignalSelect::m_eResultGetterFcnTable[CSlmSpectrumSignalSelect::HOLD],
              ESpectrumAccessor::Hold3);
}

TEST(SpectrumSelections, DisplayChoicesMapToSignalsAndHoldTimes)
{
    for (unsigned m = 0; m < CSlmSpectrumSignalUi::ENUM_N; ++m)
    {
        // Several display choices may share a signal, and with it the report text. The three hold
        // choices all map to HOLD, so their text does not tell them apart.
        const CSlmSpectrumSignalSelect::Enum eSignal = CSlmSpectrumSignalUi::m_eLeveLMappingTable[m];
        EXPECT_STREQ(SlmSpectrumSignalUi.getReportText(m), SlmSpectrumSignalSelect.getReportText(eSignal))
            << "member " << m;
    }
    // Each hold choice selects the hold spectrum with its own time.
    const CSlmSpectrumSignalUi::Enum aeHold[] = {CSlmSpectrumSignalUi::HOLD_3_SEC, CSlmSpectrumSignalUi::HOLD_5_SEC,
                                                 CSlmSpectrumSignalUi::HOLD_10_SEC};
    // The order of aeHold matters, as i is also the expected hold time: 3 seconds gives 0, 5
    // seconds 1 and 10 seconds 2.
    for (unsigned i = 0; i < 3; ++i)
    {
        EXPECT_EQ(CSlmSpectrumSignalUi::m_eLeveLMappingTable[aeHold[i]], CSlmSpectrumSignalSelect::HOLD);
        EXPECT_EQ(CSlmSpectrumSignalUi::m_eHoldTimeMappingTable[aeHold[i]], i);
    }
    // The section sign is the single Latin-1 byte A7. The escape ends at the percent sign because
    // that is not a hex digit.
    EXPECT_STREQ(SlmSpectrumSignalUi.getReportText(CSlmSpectrumSignalUi::PERCENTILE_3), "\xA7%");

    // Recorded spectra: all distinct, none of the live-only signals.
    std::set<unsigned> signals;
    for (unsigned m = 0; m < CSlmRecordingSpectrumSignals::ENUM_N; ++m)
    {
        const CSlmSpectrumSignalSelect::Enum eSignal = CSlmRecordingSpectrumSignals::m_eSlmSpectrumSignalSelectTable[m];
        EXPECT_TRUE(signals.insert(eSignal).second);
        EXPECT_NE(CSlmSpectrumSignalSelect::m_eReportLogTypeTable[eSignal], CLogTypes::NOT_LOGGED) << "member " << m;
        // The comparison with MAX leans on the enumerator order: members up to MAX belong to the
        // logging group, and INST is added by name because it lies outside that range.
        const bool bLoggingAll = m <= CSlmRecordingSpectrumSignals::MAX || m == CSlmRecordingSpectrumSignals::INST;
        EXPECT_EQ(CSlmRecordingSpectrumSignals::m_eBelongsToBinaryLoggingAllTable[m] == CBoolean::TRUE_, bLoggingAll);
        // Reporting differs from logging: INST is the one member left out here, although it is
        // part of the logging group.
        EXPECT_EQ(CSlmRecordingSpectrumSignals::m_eBelongsToBinaryReportingAllTable[m] == CBoolean::TRUE_,
                  m != CSlmRecordingSpectrumSignals::INST);
    }
}

TEST(SpectrumSelections, WeightingLabels)
{
    for (unsigned m = 0; m < CSlmSpectrumFwtw::ENUM_N; ++m)
    {
        const std::string text = SlmSpectrumFwtw.getReportText(m);
        SCOPED_TRACE(text);
        EXPECT_EQ(text, SlmSpectrumFwtwVisualize.getReportText(CSlmSpectrumFwtw::m_eSlmSpectrumFwtwVisualizeTable[m]));
        // Splits the label into its parts: dropping the last letter must leave the text of the
        // frequency weighting the table names.
        EXPECT_EQ(withoutTimeWeighting(text.c_str()),
                  SlmSpectrumFwtwVisualize.getReportText(CSlmSpectrumFwtw::m_eFreqWeightTable[m]));
        // The cursor's bars are A and Z with the spectrum's time weighting.
        const std::string wb1 = SlmSpectrumFwtwVisualize.getReportText(CSlmSpectrumFwtw::m_eWB1SelTable[m]);
        const std::string wb2 = SlmSpectrumFwtwVisualize.getReportText(CSlmSpectrumFwtw::m_eWB2SelTable[m]);
        // The last letter carries over to both bars. A label ending in F, for instance, needs the
        // bars LAF and LZF.
        EXPECT_EQ(wb1, std::string("LA") + text.back());
        EXPECT_EQ(wb2, std::string("LZ") + text.back());
    }
    for (unsigned m = 0; m < CSlmWBPercentileSourceSelection::ENUM_N; ++m)
    {
        const std::string text = SlmWBPercentileSourceSelection.getReportText(m);
        const std::string weighting =
            SlmSpectrumFwtwVisualize.getReportText(CSlmWBPercentileSourceSelection::m_eFreqWeightTable[m]);
        // The first two characters are the weighting, so "LCeq1\"" must map to the entry whose
        // text is "LC".
        EXPECT_EQ(text.substr(0, 2), weighting) << text;
    }
    EXPECT_STREQ(SlmWBPercentileSourceSelection.getReportText(CSlmWBPercentileSourceSelection::C_EQ), "LCeq1\"");
}

TEST(SpectrumSelections, UnitScaleAndZoom)
{
    EXPECT_STREQ(UnitScale.getReportText(CUnitScale::X1), "");
    EXPECT_STREQ(UnitScale.getReportText(CUnitScale::MICRO), "u");
    // Starts at member 0 and grows by 1000 per member, so member 4 arrives at 1e-12 * 1000^4 = 1,
    // which is X1 and the set's default. The running value stays in double to keep rounding small,
    // and the float comparison allows for what remains.
    double scale = 1e-12;
    for (unsigned m = 0; m < CUnitScale::ENUM_N; ++m, scale *= 1000.0)
    {
        EXPECT_FLOAT_EQ(CUnitScale::m_f32ScaleTable[m], static_cast<float>(scale)) << "member " << m;
        // A unit's threshold is the scale of the next larger one: for X1 it is 1000. For the last
        // member it is 1e15, for which the set has no scale.
        EXPECT_FLOAT_EQ(CUnitScale::m_f32ThreshTable[m], static_cast<float>(scale * 1000.0)) << "member " << m;
    }
    EXPECT_EQ(CUnitScale::m_f32ScaleTable[CUnitScale::X1], 1.0f);
    // One value per member, halving each time. All four are exact in binary, so a plain equality
    // check is enough.
    const float afZoom[] = {20.0f, 10.0f, 5.0f, 2.5f};
    for (unsigned m = 0; m < CZoomResolution::ENUM_N; ++m)
        EXPECT_EQ(CZoomResolution::m_f32ValueTable[m], afZoom[m]);
}
}  // namespace spectrum_selections_test
