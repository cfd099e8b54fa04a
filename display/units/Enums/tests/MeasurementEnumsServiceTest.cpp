// The display's measurement enumerations against the measurement program's
// value sets they mirror: the same members under the same wire ids and
// names, in the same order, with the same default; the band tables and the
// level types' unit sets as the service side has them.
#include "DisplayLinkFixture.h"
#include "MeasurementEnumsPairs.h"
#include "Parameters/Parameters.h"

#include "CParams.h"
#include "ValueSets/MidBandFrequencies.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace measurement_enums_service_test
{
namespace
{
using enumstest::pairs;
using enumstest::SEnumsPair;

// Where the display departs from the service set, as its tables say.
struct SDeparture
{
    // Members only the display has (MEMBER_EXTD or MEMBER_LEGACY).
    std::set<int32_t> displayOnly;
    // Service members the display keeps as legacy members behind its index
    // order.
    std::set<uint32_t> behindOrder;
    // Ids whose display name carries eight leading blanks.
    std::set<uint32_t> blankPrefixed;
};
const std::map<std::string, SDeparture>& departures()
{
    static const std::map<std::string, SDeparture> s_Departures = {
        // GLOBAL names screens of no single function.
        {"EnumsE_MEAS_FUNCTION", {{4}, {}, {}}},
        // OCT_1_2, an old resolution.
        {"EnumsE_TWELFTH_SPECTRUM_OCTRES", {{1}, {}, {}}},
        // The odd hours from five hours on (ids 21, 23 ... 39) are legacy.
        {"EnumsE_TIMER_SET_SINGLE", {{}, {21, 23, 25, 27, 29, 31, 33, 35, 37, 39}, {}}},
        {"EnumsE_SI_STANDARD", {{}, {}, {1, 4, 5, 6, 7, 8, 9, 10}}},
    };
    return s_Departures;
}

class MeasurementEnumsServiceTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(MeasurementEnumsServiceTest, EveryClassHasItsServiceSetsMembersOrderAndDefault)
{
    static const SDeparture kNone;
    for (const SEnumsPair& pair : pairs())
    {
        SCOPED_TRACE(pair.strDisplay + " / " + pair.strService);
        ASSERT_EQ(pair.members.size(), pair.u32MemberCount) << "the test lists the set incompletely";
        const auto it = departures().find(pair.strDisplay);
        const SDeparture& departure = it == departures().end() ? kNone : it->second;
        const KitRef<ParameterTypeEnum> display = pair.pfnNew();

        std::vector<int32_t> serviceOrder;
        std::set<int32_t> serviceIds;
        for (const enumstest::SServiceMember& member : pair.members)
        {
            const uint32_t u32Id = pair.pu32WireIds[member.u32Member];
            SCOPED_TRACE(member.pszName);
            const std::string strName = departure.blankPrefixed.count(u32Id) ? "        " + std::string(member.pszName)
                                                                             : std::string(member.pszName);
            EXPECT_EQ(enumstest::utf8(display->GetEnumName(static_cast<int32_t>(u32Id))), strName);
            serviceIds.insert(static_cast<int32_t>(u32Id));
            if (departure.behindOrder.count(u32Id))
                EXPECT_EQ(enumstest::utf8(display->GetTypeByEnum(static_cast<int32_t>(u32Id))), "MEMBER_LEGACY");
            else
                serviceOrder.push_back(static_cast<int32_t>(u32Id));
        }
        EXPECT_EQ(display->ID, static_cast<int32_t>(pair.pu32WireIds[pair.u32DefaultMember]));
        EXPECT_EQ(display->NoOfEntries, static_cast<int32_t>(pair.u32MemberCount + departure.displayOnly.size()));

        // The index order is the service's member order; members of the
        // display's own come where its table puts them.
        std::vector<int32_t> displayOrder;
        for (int32_t i = 0; i < display->NoOfEntries; ++i)
            if (const int32_t iId = display->GetIDByIndex(i); iId >= 0 && !departure.displayOnly.count(iId))
                displayOrder.push_back(iId);
        EXPECT_EQ(displayOrder, serviceOrder);

        // No member beyond the service's but the listed ones.
        for (int32_t iId = 0; iId < 512; ++iId)
        {
            const bool bMember = display->GetEnumName(iId) != EnumsNameNotFound();
            EXPECT_TRUE(!bMember || serviceIds.count(iId) || departure.displayOnly.count(iId)) << "id " << iId;
        }
        for (int32_t iId : departure.displayOnly)
            EXPECT_NE(enumstest::utf8(display->GetTypeByEnum(iId)), "MEMBER") << "id " << iId;
    }
}

TEST_F(MeasurementEnumsServiceTest, BandsAreTheServiceSidesBands)
{
    using namespace Qor_Engine;
    struct SCase
    {
        KitRef<EnumsBandClass> display;
        const CDataTypeMidBandFrequencies& service;
    };
    const SCase aCases[] = {
        {KitNew<EnumsE_MIDBAND_FREQUENCIES_1_1>(), MidBandFrequencies1_1},
        {KitNew<EnumsE_MIDBAND_FREQUENCIES_1_3>(), MidBandFrequencies1_3},
        {KitNew<EnumsE_MIDBAND_FREQUENCIES_1_6>(), MidBandFrequencies1_6},
        {KitNew<EnumsE_MIDBAND_FREQUENCIES_1_12>(), MidBandFrequencies1_12},
    };
    for (const SCase& c : aCases)
    {
        const uint32_t u32Bands = c.service.getNumOfMembers();
        SCOPED_TRACE(u32Bands);
        for (uint32_t u32 = 0; u32 < u32Bands; ++u32)
        {
            c.display->OnSetID(static_cast<int32_t>(c.service.getIdFromEnum(u32)));
            EXPECT_EQ(c.display->OnGetValue(), c.service.getValue(u32)) << "band " << u32;
        }
        // One past the last band is none: it reads as band 0.
        c.display->OnSetID(static_cast<int32_t>(u32Bands));
        EXPECT_EQ(c.display->OnGetValue(), c.service.getValue(0));
    }
}

class MeasurementEnumsServiceLinkTest : public displaytest::DisplayLinkFixture
{
};

TEST_F(MeasurementEnumsServiceLinkTest, LevelTypesTakeTheServiceSidesUnitSets)
{
    using Qor_Engine::CParams;
    using Qor_Engine::CSlmLevelType;
    ready();
    const KitRef<EnumsE_SLM_LEVEL_TYPE> level = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    for (uint32_t u32 = 0; u32 < CSlmLevelType::ENUM_N; ++u32)
    {
        const int32_t iId = static_cast<int32_t>(CSlmLevelType::m_u32IdTable[u32]);
        SCOPED_TRACE(enumstest::utf8(level->GetEnumName(iId)));
        level->OnSetID(iId);
        ParameterTypeUnitSet* pUnitSet = level->OnGetUnitSet();
        ASSERT_NE(pUnitSet, nullptr);
        EXPECT_EQ(static_cast<uint32_t>(pUnitSet->Pid), CParams::m_u32IdTable[CSlmLevelType::m_eUnitSetTable[u32]]);
    }
}
}  // namespace
}  // namespace measurement_enums_service_test
