/*
 * Checks the tables that number and describe the parameters, and the functions that convert a
 * member to its wire, memory or debug id and back. The conversion tests go through the functions,
 * including their limits and error texts. The catalogue tests read the tables directly, recount
 * them with two small helpers and compare the totals with fixed statistics. The totals depend on
 * each other, so adding or moving a parameter usually means adjusting several of them together.
 */
#include "CParams.h"
#include "MeasFcnOfParams.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace params_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// Member numbers that carry no parameter. They still occupy a row in the tables, so the counts
// below have to leave them out or include them knowingly.
const std::set<uint32_t> kReserved = {70, 71, 356, 463, 634, 635, 636, 637, 638, 639};

bool isReserved(uint32_t u32Member)
{
    return kReserved.count(u32Member) != 0;
}

// Collects the names of the members below u32Count that satisfy the predicate. The count must not
// exceed the length of the table the predicate indexes: some tables end at RMBR_N, others run to
// ENUM_N.
std::set<std::string> namesWhere(uint32_t u32Count, const std::function<bool(uint32_t)>& fPred)
{
    std::set<std::string> names;
    for (uint32_t m = 0; m < u32Count; ++m)
        if (fPred(m))
            names.insert(CParams::m_pi8ParamNameTable[m]);
    return names;
}

// Counts how often each value occurs. Values that never occur get no key, so comparing the whole
// map with an expected one also proves that no other value is present and that the table has the
// expected length.
template <class TTable>
std::map<uint32_t, uint32_t> histogram(const TTable& table)
{
    std::map<uint32_t, uint32_t> counts;
    for (const auto& v : table)
        ++counts[static_cast<uint32_t>(v)];
    return counts;
}
}  // namespace

TEST(ParamsWireIds, ConvertBothWaysWithTheirBoundsAndTexts)
{
    struct SIdCase
    {
        unsigned int u32Id;
        unsigned int u32Member;
    };
    const SIdCase aFromId[] = {
        {11, 19}, {68, 19}, {280, 19},  // ids that belong to no parameter
        {10, 19},                       // UNDEF's own id
        {785, 1089},                    // the highest id: NC_LIVE_VIEW_MODE
        {3, 22},                        // MEAS_FUNCTION
    };
    for (const SIdCase& c : aFromId)
        EXPECT_EQ(Params.getEnumFromId(c.u32Id), c.u32Member) << "id " << c.u32Id;

    // The pairs keep the id first, so here they are read from right to left: member 1093 has to
    // give id 781.
    const SIdCase aToId[] = {{10, 19}, {781, 1093}, {785, 1089}, {0, 0}, {7, 23}};
    for (const SIdCase& c : aToId)
        EXPECT_EQ(Params.getIdFromEnum(c.u32Member), c.u32Id) << "member " << c.u32Member;

    // Ties the bare numbers used in the cases above to their names, so a shifted enumeration is
    // noticed here.
    EXPECT_EQ(CParams::NC_LIVE_VIEW_MODE, 1089u);
    EXPECT_EQ(CParams::NC_RESULT_NAME, 1093u);
    EXPECT_STREQ(CParams::m_pi8ParamNameTable[1093], "NC_RESULT_NAME");
    EXPECT_STREQ(CParams::m_pi8ParamNameTable[19], "UNDEF");

    struct SErrCase
    {
        std::function<void()> fCall;
        const char* pszText;
    };
    // The first value past each end, the largest unsigned value, and a member that is in range but
    // has no wire id. The last is refused by name, not by range.
    const SErrCase aErrors[] = {
        {[] { Params.getEnumFromId(786); }, "CParams: Id >= 786"},
        {[] { Params.getEnumFromId(0xFFFFFFFFu); }, "CParams: Id >= 786"},
        {[] { Params.getIdFromEnum(1094); }, "CParams: EnumMember >= 1094"},
        {[] { Params.getIdFromEnum(32); }, "SENSOR_CALIB_TIME_LOWER is not allowed to send to UI"},
    };
    for (const SErrCase& c : aErrors)
        EXPECT_EQ(errorOf(c.fCall), c.pszText);

    // Reserved members never leave the program either.
    for (uint32_t m : kReserved)
    {
        // Only the end of the message is compared, because it begins with text that differs from
        // member to member.
        const std::string strErr = errorOf([m] { Params.getIdFromEnum(m); });
        EXPECT_TRUE(strErr.ends_with(" is not allowed to send to UI")) << m << ": " << strErr;
    }
}

TEST(ParamsWireIds, ParameterAsPayloadCrossesAsItsWireId)
{
    // A PARAM_REQUEST carries the asked-for parameter as one 32-bit word.
    uint32_t u32Word = CParams::NC_RESULT_NAME;
    // This overload converts the word in place and takes the payload size in bytes: 1093 becomes
    // 781 and then 1093 again.
    Params.getIdFromEnum(&u32Word, 4);
    EXPECT_EQ(u32Word, 781u);
    Params.getEnumFromId(&u32Word, 4);
    EXPECT_EQ(u32Word, 1093u);

    uint64_t u64Wide = 0;
    EXPECT_EQ(errorOf([&] { Params.getIdFromEnum(&u64Wide, 8); }), "getIdFromEnum: Id data size is not 4");

    // An internal-only member in a payload is refused and the word stays.
    u32Word = CParams::SENSOR_CALIB_TIME_LOWER;
    EXPECT_NE(errorOf([&] { Params.getIdFromEnum(&u32Word, 4); }), "");
    EXPECT_EQ(u32Word, 32u);
}

// Both directions are needed: the first loop would miss a stray id that leads to a member owning
// another id, the second a member whose id leads nowhere.
TEST(ParamsWireIds, EveryWireIdRoundTrips)
{
    // Members without a wire id are skipped, since asking for their id is an error.
    for (uint32_t m = 0; m < CParams::ENUM_N; ++m)
        if (CParams::m_u32IdTable[m] != CParams::NO_ID)
        {
            EXPECT_EQ(Params.getEnumFromId(Params.getIdFromEnum(m)), m) << CParams::m_pi8ParamNameTable[m];
        }
    for (uint32_t id = 0; id < CParams::ID_N; ++id)
    {
        const uint32_t m = Params.getEnumFromId(id);
        // Unused ids all give UNDEF and cannot round trip: id 11 gives member 19, whose own id is
        // 10.
        if (m != CParams::UNDEF)
        {
            EXPECT_EQ(Params.getIdFromEnum(m), id);
        }
    }
}

TEST(ParamsAsDataType, AnswersLikeAnEnumeratedSetWithoutTexts)
{
    // Uses the base class interface, so these are the answers for code that knows only
    // CDataTypeBase. The default, 19, is UNDEF.
    const CDataTypeBase& type = Params;
    EXPECT_EQ(type.getNumOfMembers(), 1094u);
    EXPECT_EQ(type.getDefaultValue(), 19u);
    EXPECT_EQ(type.getSizeOfBasicType(), 4u);
    // The first member, the default one and the last one.
    for (unsigned int m : {0u, 19u, 1093u})
    {
        EXPECT_STREQ(type.getReportText(m), "");
        EXPECT_STREQ(type.getRemoteText(m), "");
        EXPECT_STREQ(type.getConfigText(m), "");
        EXPECT_EQ(type.getDisableMaskA(m), 0u);
        EXPECT_EQ(type.getDisableMaskB(m), 0u);
    }
}

// Memory ids exist only for the members below RMBR_N. There are 330 ids for 329 members because id
// 12 is a gap that leads to UNDEF.
TEST(ParamsMemoryIds, ConvertBothWaysWithTheirBoundsAndTexts)
{
    EXPECT_EQ(CParams::getEnumFromMemId(12), CParams::UNDEF);
    EXPECT_EQ(CParams::getEnumFromMemId(329), CParams::CONFIG_DESCRIPTION);
    EXPECT_EQ(CParams::CONFIG_DESCRIPTION, 75u);
    EXPECT_EQ(CParams::getMemIdFromEnum(CParams::UNDEF), 123u);
    EXPECT_EQ(CParams::getMemIdFromEnum(CParams::NC_MEASURE_METHOD), 327u);  // the last remembered member
    EXPECT_EQ(CParams::getMemIdFromEnum(70), 133u);                          // reserved, ids kept
    EXPECT_EQ(CParams::getMemIdFromEnum(71), 134u);
    // The two limits differ by one: 329 is still a valid memory id, but already the first member
    // that is not remembered.
    EXPECT_EQ(errorOf([] { CParams::getEnumFromMemId(330); }), "CParams: Id >= 330");
    EXPECT_EQ(errorOf([] { CParams::getMemIdFromEnum(329); }), "CParams: EnumMember >= RMBR_N (329)");
    EXPECT_EQ(errorOf([] { CParams::getMemIdFromEnum(CParams::NC_RESULT_NAME); }),
              "CParams: EnumMember >= RMBR_N (329)");

    // Every remembered member owns a memory id that leads back to it.
    for (uint32_t m = 0; m < CParams::RMBR_N; ++m)
        EXPECT_EQ(CParams::getEnumFromMemId(CParams::getMemIdFromEnum(m)), m) << CParams::m_pi8ParamNameTable[m];
}

TEST(ParamsDebugIds, ConvertBothWaysWithTheirBounds)
{
    EXPECT_EQ(CParams::getEnumFromDbgId(0), CParams::SENSOR_DATA);
    // 23 and 24 are gaps inside the range, so they give UNDEF; an error begins only at 50.
    EXPECT_EQ(CParams::getEnumFromDbgId(23), CParams::UNDEF);
    EXPECT_EQ(CParams::getEnumFromDbgId(24), CParams::UNDEF);
    EXPECT_EQ(CParams::getDbgIdFromEnum(CParams::PARAM_REQUEST), 22u);
    // Unlike the wire and memory conversions, a member without a debug id is answered with NO_ID
    // and not with an error.
    EXPECT_EQ(CParams::getDbgIdFromEnum(CParams::UNDEF), CParams::NO_ID);
    EXPECT_EQ(errorOf([] { CParams::getEnumFromDbgId(50); }), "CParams: Id >= 50");

    // Counts the owners of each debug id, so that a shared id shows up as a count above 1.
    std::map<uint32_t, uint32_t> used;
    for (uint32_t m = 0; m < CParams::ENUM_N; ++m)
        if (CParams::m_u32DbgIdFromEnumTable[m] != CParams::NO_ID)
        {
            ++used[CParams::m_u32DbgIdFromEnumTable[m]];
            EXPECT_EQ(CParams::getEnumFromDbgId(CParams::m_u32DbgIdFromEnumTable[m]), m);
        }
    EXPECT_EQ(used.size(), 48u);  // 0..49 without 23 and 24
    EXPECT_EQ(used.count(23) + used.count(24), 0u);
    for (const auto& [id, n] : used)
        EXPECT_EQ(n, 1u) << "debug id " << id;
}

// The counts below are the catalogue's own statistics; each is recomputed from
// the compiled tables, so a dropped, doubled or shifted row shows up here.
TEST(ParamsCatalogue, WireIdTablesMatchTheCatalogueStatistics)
{
    // Each member falls into exactly one of three groups: 10 reserved, 310 without a wire id and
    // 774 with one, together the 1094 members.
    uint32_t u32InternalOnly = 0;
    std::map<uint32_t, uint32_t> used;
    for (uint32_t m = 0; m < CParams::ENUM_N; ++m)
    {
        const uint32_t u32Id = CParams::m_u32IdTable[m];
        if (isReserved(m))
        {
            EXPECT_EQ(u32Id, CParams::NO_ID) << m;
        }
        else if (u32Id == CParams::NO_ID)
        {
            ++u32InternalOnly;
        }
        else
        {
            ++used[u32Id];
        }
    }
    EXPECT_EQ(u32InternalOnly, 310u);
    // The size counts distinct ids. Only with the check below, that each is used once, does it
    // equal the number of members that have one.
    EXPECT_EQ(used.size(), 774u);
    for (const auto& [id, n] : used)
    {
        EXPECT_LT(id, 786u);
        EXPECT_EQ(n, 1u) << "wire id " << id;
    }

    // The gaps in the range: 786 ids less the 774 used leave these 12. The reverse table must hold
    // UNDEF for each of them.
    const std::set<uint32_t> expectedUnmapped = {11, 68, 95, 280, 281, 282, 283, 290, 295, 304, 324, 369};
    std::set<uint32_t> unmapped;
    for (uint32_t id = 0; id < CParams::ID_N; ++id)
        if (!used.count(id))
        {
            unmapped.insert(id);
            EXPECT_EQ(CParams::m_eEnumTable[id], CParams::UNDEF) << id;
        }
    EXPECT_EQ(unmapped, expectedUnmapped);
}

TEST(ParamsCatalogue, MemoryIdTablesMatchTheCatalogueStatistics)
{
    // 329 distinct values are expected from 329 members, so each id from 0 to 329 except 12 is
    // used once.
    std::map<uint32_t, uint32_t> used = histogram(CParams::m_u32MemIdFromEnumTable);
    EXPECT_EQ(used.size(), 329u);
    EXPECT_EQ(used.count(12), 0u);
    for (uint32_t id = 0; id < CParams::MEMID_N; ++id)
        if (id != 12)
        {
            // Indexing the map would add a missing id with count 0, which fails here; the size
            // therefore has to be checked before this loop.
            EXPECT_EQ(used[id], 1u) << "memory id " << id;
        }
    EXPECT_EQ(CParams::m_eEnumFromMemIdTable[12], CParams::UNDEF);
}

TEST(ParamsCatalogue, FlagTablesMatchTheCatalogueStatistics)
{
    // Members that a busy link may drop: the high-rate live values.
    const std::set<std::string> expectedDrop = {
        "SLM_SPECTRUM_RESULT", "SLM_SPECTRUM_CURSOR_BAR_VALUE", "SLM_SPECTRUM_CURSOR_DASH_VALUE",
        "SLM_PANEL_1_VALUE", "SLM_PANEL_2_VALUE", "SLM_PANEL_3_VALUE", "SLM_PANEL_4_VALUE", "SLM_PANEL_5_VALUE",
        "SLM_K_SET_AUDIENCE_PROGRESS_BAR", "SLM_K_SET_MEASURE_PROGRESS_BAR", "RT60_LEVEL_LIVE",
        "RT60_INPUT_OVERLOAD_INDICATION", "STIPA_LAS",
    };
    EXPECT_EQ(namesWhere(CParams::ENUM_N, [](uint32_t m) { return CParams::m_eForceToUiTable[m] == 0; }), expectedDrop);
    // The test above looks only for 0, so any other value would pass as set; this limits the flag
    // to 0 and 1.
    for (uint8_t u8 : CParams::m_eForceToUiTable)
        EXPECT_LE(u8, 1u);

    const std::set<std::string> expectedLegacy = {
        "SLM_LEGACY_EVT_PRE_REC_TIME", "SLM_LEGACY_EVT_KEY_MAX_DURATION", "SLM_LEGACY_EVT_START_TRIGGER",
        "SLM_LEGACY_EVT_KEY_STOP_TRIGGER", "SLM_LEGACY_EVT_KEY_MIN_DURATION",
    };
    // Stops at RMBR_N because the legacy flags are kept only for remembered members.
    EXPECT_EQ(namesWhere(CParams::RMBR_N, [](uint32_t m) { return CParams::m_eLegacyTable[m] != 0; }), expectedLegacy);
    // Fixes the five flags by number as well, since a name table shifted along with the flags
    // could still yield the same names.
    for (uint32_t m = 201; m <= 205; ++m)
        EXPECT_EQ(CParams::m_eLegacyTable[m], 1u) << m;

    // The zeros are written as table length less the ones, for example 329 - 17 = 312. The first
    // two tables have a row for each remembered member, the third has 415 rows.
    EXPECT_EQ(histogram(CParams::m_eExportDefaultTable), (std::map<uint32_t, uint32_t>{{0, 329 - 17}, {1, 17}}));
    EXPECT_EQ(histogram(CParams::m_eMeasRestartRequiredTable), (std::map<uint32_t, uint32_t>{{0, 329 - 73}, {1, 73}}));
    EXPECT_EQ(histogram(CParams::m_ePreserveAtRemoteResetTable), (std::map<uint32_t, uint32_t>{{0, 415 - 39}, {1, 39}}));
}

TEST(ParamsCatalogue, PersistenceClassesMatchTheCatalogueStatistics)
{
    // The four classes add up to 1094. Class 0 consists of the 765 members from RMBR_N on, the
    // reserved 70 and 71, and the 7 named below: 765 + 2 + 7 = 774. That it equals the number of
    // wire ids is a coincidence.
    EXPECT_EQ(histogram(CParams::m_u32PersistDbFromEnumTable),
              (std::map<uint32_t, uint32_t>{{0, 774}, {1, 293}, {2, 9}, {3, 18}}));
    for (uint32_t m = CParams::RMBR_N; m < CParams::ENUM_N; ++m)
        EXPECT_EQ(CParams::m_u32PersistDbFromEnumTable[m], 0u) << m;

    // Remembered members that own a memory id but are stored nowhere.
    const std::set<std::string> expectedUnstored = {
        "REMOTE_SET_RESPONSE", "SOH_CLOCK_SOURCE_STATUS", "SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE",
        "SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD", "SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE",
        "SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE", "SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD",
    };
    // Reserved members are left out because 70 and 71 lie below RMBR_N and hold class 0 too.
    EXPECT_EQ(namesWhere(CParams::RMBR_N,
                         [](uint32_t m) { return !isReserved(m) && CParams::m_u32PersistDbFromEnumTable[m] == 0; }),
              expectedUnstored);
    for (uint32_t m = 236; m <= 240; ++m)
        EXPECT_EQ(CParams::m_u32PersistDbFromEnumTable[m], 0u) << m;
}

TEST(ParamsCatalogue, UnitsFunctionsAndDataTypesMatchTheCatalogueStatistics)
{
    // The values in this table are themselves member numbers, those of the parameters that select
    // a unit, and none may exceed 18.
    std::map<uint32_t, uint32_t> units = histogram(CParams::m_eUnitParamTable);
    EXPECT_EQ(units[CParams::UNITS_NONE], 987u);
    for (const auto& [unit, n] : units)
        EXPECT_LE(unit, CParams::UNITS_LEVEL_HYSTERESIS);
    // Each unit-set parameter decides its own unit.
    for (uint32_t m = 0; m <= CParams::UNITS_LEVEL_HYSTERESIS; ++m)
        EXPECT_EQ(CParams::m_eUnitParamTable[m], m) << CParams::m_pi8ParamNameTable[m];
    // The unit parameters occupy members 0 to 18 and UNDEF follows directly, so inserting another
    // one would move UNDEF and the many 19s expected in these tests.
    EXPECT_EQ(CParams::UNITS_LEVEL_HYSTERESIS, 18u);
    EXPECT_EQ(CParams::UNDEF, 19u);

    // The six groups cover every member: 331 + 83 + 63 + 64 + 8 + 545 = 1094.
    EXPECT_EQ(histogram(CMeasFcnOfParams::m_MeasFunctionTable),
              (std::map<uint32_t, uint32_t>{{0, 331}, {1, 83}, {2, 63}, {3, 64}, {4, 8}, {5, 545}}));

    // A set, because only the number of different data types in use matters, not how often each
    // occurs.
    std::set<uint32_t> types;
    for (CParamDataTypes::Enum e : CParams::m_eDataTypeTable)
        types.insert(e);
    EXPECT_EQ(types.size(), 309u);
    // The background noise of a sound insulation travels as the 592-byte
    // record the signal processing takes, not as a bare spectrum.
    EXPECT_EQ(CParams::m_eDataTypeTable[CParams::SI_SEND_B2_MEAS_IN_L2], CParamDataTypes::DT_SiSpectrumData);
}

TEST(ParamsCatalogue, ReservedMembersHoldNeutralEntries)
{
    // A reserved row must look harmless to code that walks a whole table: a plain 32-bit type, no
    // unit, not stored and no debug id.
    for (uint32_t m : kReserved)
    {
        SCOPED_TRACE(m);
        EXPECT_EQ(CParams::m_eDataTypeTable[m], CParamDataTypes::DT_Uint32);
        EXPECT_EQ(CParams::m_eUnitParamTable[m], CParams::UNITS_NONE);
        EXPECT_EQ(CMeasFcnOfParams::m_MeasFunctionTable[m], CMeasFcnOfParams::ALL_MEAS_FUNCTIONS);
        EXPECT_EQ(CParams::m_u32PersistDbFromEnumTable[m], 0u);
        EXPECT_EQ(CParams::m_eForceToUiTable[m], 1u);
        EXPECT_EQ(CParams::m_u32DbgIdFromEnumTable[m], CParams::NO_ID);
        // The shorter tables have no row for the higher members, so these checks keep the index
        // inside: member 356, for example, is beyond RMBR_N.
        if (m < CParams::DFLT_N)
        {
            EXPECT_EQ(CParams::m_ePreserveAtRemoteResetTable[m], 0u);
        }
        if (m < CParams::RMBR_N)
        {
            // The flags are 0 or 1, so a sum of 0 means that all three are clear.
            EXPECT_EQ(CParams::m_eLegacyTable[m] + CParams::m_eExportDefaultTable[m] +
                          CParams::m_eMeasRestartRequiredTable[m],
                      0);
        }
    }
}
}  // namespace params_test
