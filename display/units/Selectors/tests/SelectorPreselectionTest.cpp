// A level type as it arrives from the measurement program, turned into the
// branch a picker preselects: the value comes as a datagram on the real link
// from a raw peer on the measurement program's path.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "SelectorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selector_preselection_test
{
namespace
{
using namespace displaytest;
using namespace selectortest;

class SelectorPreselectionTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_Signal = EwGetAutoObject(ParametersSLM_PANEL_1_SIGNAL);
        ready();
    }
    // The panel's level type as the program sends it.
    void receiveLevel(int32_t iId)
    {
        const SParametersRow* pRow = ParametersRowByName("SLM_PANEL_1_SIGNAL");
        ASSERT_NE(pRow, nullptr);
        receive(static_cast<uint32_t>(pRow->Pid), le32(static_cast<uint32_t>(iId)));
        ASSERT_EQ(m_Signal->OnGetID(), iId);
    }

    SWiredTrees m_Wired;
    KitRef<EnumsE_SLM_LEVEL_TYPE> m_Signal;
};

TEST_F(SelectorPreselectionTest, AReceivedLevelTypeOpensAtItsLeaf)
{
    receiveLevel(19);  // LAEQ_LOG_ABS, which has no leaf of its own
    const KitRef<ComponentsTreeNode> leaf = m_Signal->GetMenuBranchByEnum(m_Signal->OnGetID());
    ASSERT_NE(leaf.get(), nullptr);
    EXPECT_EQ(leaf->GetIdByMenuBranch(), 21);
    EXPECT_EQ(className(leaf), "LevelSelectorAWTD_EQ_LIVE_HIDDEN");
    // The picker matches these captions level by level in the tree it shows.
    std::vector<std::string> captions;
    for (ComponentsTreeNode* p : chainTo(leaf))
        captions.push_back(p->Caption.ToUtf8());
    EXPECT_EQ(captions, (std::vector<std::string>{"Root", "A", "eq", "live", "HIDDEN"}));

    receiveLevel(95);
    const KitRef<ComponentsTreeNode> other = m_Signal->GetMenuBranchByEnum(m_Signal->OnGetID());
    ASSERT_NE(other.get(), nullptr);
    EXPECT_EQ(other->GetIdByMenuBranch(), 95);
    // The first branch is untouched by the second.
    EXPECT_EQ(leaf->GetIdByMenuBranch(), 21);
    EXPECT_NE(chainTo(leaf).front(), chainTo(other).front());
}

TEST_F(SelectorPreselectionTest, ALevelTypeTheTreeDoesNotKnowGivesNoBranch)
{
    for (int32_t iId : {-1, 142, 0x7FFFFFFF})
    {
        SCOPED_TRACE(iId);
        receiveLevel(iId);
        EXPECT_EQ(m_Signal->GetMenuBranchByEnum(m_Signal->OnGetID()), nullptr);
    }
    // And the next good value is found again.
    receiveLevel(6);
    const KitRef<ComponentsTreeNode> leaf = m_Signal->GetMenuBranchByEnum(m_Signal->OnGetID());
    ASSERT_NE(leaf.get(), nullptr);
    EXPECT_EQ(className(leaf), "LevelSelectorAWTD_FAST_LIVE_KOFF");
}
}  // namespace
}  // namespace selector_preselection_test
