// The enumerations built so far: the family's answers and the screen table,
// the latter against the service programs' screen table where both have it.
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"

#include "CParams.h"
#include "ValueSets/ScreenSelections.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

namespace enums_test
{
namespace
{
// One object at a time is under test. The harness member lives as long as the fixture, so it is
// set up before the test body makes its first object and goes after the last reference.
class EnumsTest : public ::testing::Test
{
protected:
    // The returned pointer is borrowed: m_Keep holds the reference and is overwritten by the next
    // call. After a second make, do not use the pointer from the first.
    template <class T>
    T* make(int32_t iId)
    {
        T* p = KitNew<T>();
        m_Keep = p;
        p->OnSetID(iId);
        return p;
    }

    // The order of the two members counts: members are destroyed in reverse, so m_Keep lets go of
    // its object while the harness still exists.
    KitHarness m_Kit;
    KitRef<ParameterTypeEnum> m_Keep;
};

TEST_F(EnumsTest, MembersAnswerFromTheirTableAndOthersWithNameNotFound)
{
    auto* pFunction = make<EnumsE_MEAS_FUNCTION>(0);
    EXPECT_EQ(pFunction->NoOfEntries, 6);
    // Index and id part here: index 4 holds id 5 and index 5 holds id 4, so a loop over indices
    // must go through GetIDByIndex.
    EXPECT_EQ(pFunction->GetIDByIndex(4), 5);
    EXPECT_EQ(pFunction->GetIDByIndex(5), 4);
    EXPECT_EQ(pFunction->GetIDByIndex(6), -1);
    EXPECT_EQ(pFunction->GetIDByIndex(-1), -1);
    EXPECT_EQ(pFunction->GetTypeByEnum(4), KitString("MEMBER_EXTD"));
    EXPECT_EQ(pFunction->GetTypeByEnum(0), KitString("MEMBER_DEFAULT"));
    EXPECT_EQ(pFunction->GetTypeByEnum(1), KitString("MEMBER"));
    EXPECT_EQ(pFunction->GetTextByEnum(2), KitString("Reverberation Time"));
    EXPECT_EQ(pFunction->GetTextShortByEnum(2), KitString("Reverb time"));
    EXPECT_EQ(pFunction->GetEnumName(5), KitString("NOISE_CURVES"));
    EXPECT_EQ(pFunction->GetNumbersOfValidEntry(), 6);
    // One id below the range, the first one past it and one far off.
    for (int32_t iId : {-1, 6, 100})
    {
        EXPECT_EQ(pFunction->GetTextByEnum(iId), KitString("Name Not Found"));
        EXPECT_EQ(pFunction->GetTextShortByEnum(iId), KitString("Name Not Found"));
        EXPECT_EQ(pFunction->GetTypeByEnum(iId), KitString("Name Not Found"));
        EXPECT_EQ(pFunction->GetEnumName(iId), KitString("Name Not Found"));
        EXPECT_FALSE(pFunction->GetHideByEnum(iId));
        EXPECT_FALSE(pFunction->GetDisableByEnum(iId));
        EXPECT_FALSE(pFunction->HoldsMember(iId));
    }
    EXPECT_TRUE(pFunction->HoldsMember(5));
    EXPECT_TRUE(pFunction->HoldsMember());
    // The assignment goes past OnSetID, so HoldsMember without an argument has to judge whatever
    // ID holds.
    pFunction->ID = 6;   // as a peer's record may set it
    EXPECT_FALSE(pFunction->HoldsMember());
    pFunction->ID = 0;
    auto* pOffOn = make<EnumsE_OFF_ON>(1);
    EXPECT_EQ(pOffOn->GetValueAsString(), KitString("on"));
    EXPECT_EQ(pOffOn->GetTextShortByEnum(0), KitString("off"));
    auto* pStartup = make<EnumsE_CORE_STARTUP_ACTION>(1);
    EXPECT_EQ(pStartup->GetEnumName(1), KitString("KEEP_QUIET"));
    // A member without a text answers with an empty string, which differs from the "Name Not
    // Found" of an id that is no member.
    EXPECT_TRUE(pStartup->GetTextByEnum(1).IsEmpty());
    auto* pBack = make<EnumsE_SCREEN_HANDLING>(0);
    EXPECT_EQ(pBack->GetEnumName(1), KitString("SCREEN_ALL_BACK"));
    EXPECT_EQ(pBack->GetIDByIndex(2), -1);
}

TEST_F(EnumsTest, TheScreenTableNamesTypeFunctionSubFunctionAndStream)
{
    struct SCase
    {
        int32_t iId;
        int32_t iType;
        int32_t iFunction;
        int32_t iSub;
        const KitAutoObject<EnumsE_OFF_ON>* pStream;
    };
    // The rows giving 9, 4, 4 and no stream are the common answer. It holds for the member 47 as
    // well as for 16, 48 and -1, which the table does not list.
    const SCase aCases[] = {
        {0, 9, 4, 4, nullptr},
        {46, 9, 4, 4, nullptr},
        {47, 9, 4, 4, nullptr},
        {48, 9, 4, 4, nullptr},
        {16, 9, 4, 4, nullptr},
        {-1, 9, 4, 4, nullptr},
        {1, 0, 0, 4, &ParametersSLM_PANEL_1_VISIBLE},
        {23, 1, 1, 2, &ParametersRT60_LIVE_VISIBLE},
        {24, 1, 1, 2, &ParametersRT60_TIME_VISIBLE},
        {25, 1, 1, 2, &ParametersRT60_TABLE_VISIBLE},
        {22, 0, 1, 0, &ParametersSLM_SPECTRUM_VISIBLE},
        {45, 0, 5, 4, nullptr},
        {29, 8, 4, 4, nullptr},
    };
    auto* pScreen = make<EnumsE_SCREENS>(0);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iId);
        pScreen->OnSetID(c.iId);
        EXPECT_EQ(pScreen->OnGetScreenType(), c.iType);
        EXPECT_EQ(pScreen->OnGetMeasFunction(), c.iFunction);
        EXPECT_EQ(pScreen->OnGetSubMeasFunction(), c.iSub);
        // Compares object identity, not value: the stream must be the very auto object, and null
        // where the row has none.
        EXPECT_EQ(pScreen->OnGetStreamData(), c.pStream ? EwGetAutoObject(*c.pStream) : nullptr);
    }
    // Ids run from 0 to 47 without 16, which makes 47 entries: index 15 is id 15, index 16 is
    // already id 17 and index 46 is id 47.
    EXPECT_EQ(pScreen->NoOfEntries, 47);
    EXPECT_EQ(pScreen->GetIDByIndex(15), 15);
    EXPECT_EQ(pScreen->GetIDByIndex(16), 17);
    EXPECT_EQ(pScreen->GetIDByIndex(46), 47);
    EXPECT_EQ(pScreen->GetIDByIndex(47), -1);
    EXPECT_EQ(pScreen->GetTextByEnum(1), KitString("Numerical"));
    EXPECT_EQ(pScreen->GetTextByEnum(16), KitString("Name Not Found"));
    EXPECT_EQ(pScreen->GetTextShortByEnum(1), KitString(""));
}

TEST_F(EnumsTest, ScreenStreamsAreTheServiceProgramsWhereBothHaveThem)
{
    using Qor_Engine::CParams;
    using Qor_Engine::CScreens;
    auto* pScreen = make<EnumsE_SCREENS>(0);
    int32_t iCompared = 0;
    // The counter is the service member, not the id; m_u32IdTable turns it into the id that
    // OnSetID takes.
    for (uint32_t u32 = 0; u32 < CScreens::ENUM_N && u32 < 48; ++u32)
    {
        const CParams::Enum eService = CScreens::m_eStreamDataTable[u32];
        pScreen->OnSetID(static_cast<int32_t>(CScreens::m_u32IdTable[u32]));
        EnumsE_OFF_ON* pDisplay = pScreen->OnGetStreamData();
        if (eService == CParams::UNDEF || pDisplay == nullptr)
            continue;
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[eService]);
        EXPECT_EQ(static_cast<uint32_t>(pDisplay->Pid), CParams::m_u32IdTable[eService]);
        ++iCompared;
    }
    // Without this the test would pass even if every screen had been skipped above.
    EXPECT_GE(iCompared, 3);
}
}  // namespace
}  // namespace enums_test
