// Tree nodes of the selector and menu trees: their links, and what the
// buttons that show them are told when a branch is left or released.
#include "Components/ComponentsTreeNode.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace components_tree_node_test
{
namespace
{
// Counts the two notifications of one node. One watch per node: a slot
// posted for several senders in one pass runs once.
class CWatch : public KitObject
{
    KIT_CLASS(CWatch, KitObject, "Test::NodeWatch")
public:
    void Removed(KitObject*) { ++iRemoved; }
    void Selectable(KitObject*) { ++iSelectable; }
    int32_t iRemoved = 0;
    int32_t iSelectable = 0;
};

class ComponentsTreeNodeTest : public ::testing::Test
{
protected:
    ComponentsTreeNode* node(const char* pszName, ComponentsTreeNode* pParent)
    {
        auto* p = KitNew<ComponentsTreeNode>();
        p->Caption = KitString(pszName);
        if (pParent)
            pParent->Add(p);
        auto* pWatch = KitNew<CWatch>();
        EwAttachObjObserver(KitSlot(pWatch, &CWatch::Removed), p, ComponentsTreeNode::NODE_REMOVED);
        EwAttachObjObserver(KitSlot(pWatch, &CWatch::Selectable), p, ComponentsTreeNode::LEVEL_SELECTABLE);
        m_Nodes.emplace_back(p);
        m_Watches.emplace_back(pWatch);
        m_Index[pszName] = m_Nodes.size() - 1;
        return p;
    }
    CWatch* watch(const char* pszName) { return m_Watches[m_Index.at(pszName)]; }
    static std::vector<std::string> children(ComponentsTreeNode* pParent)
    {
        std::vector<std::string> names;
        for (ComponentsTreeNode* p = pParent->FirstChild; p; p = p->NextSibling)
            names.push_back(p->Caption.ToUtf8());
        return names;
    }

    KitHarness m_Kit;
    std::vector<KitRef<ComponentsTreeNode>> m_Nodes;
    std::vector<KitRef<CWatch>> m_Watches;
    std::map<std::string, size_t> m_Index;
};

TEST_F(ComponentsTreeNodeTest, LeavingABranchDropsItsChildrenAndFreesItsLevel)
{
    // root > s1, n, s2; n > c1, c2, c3; c2 > g
    ComponentsTreeNode* pRoot = node("root", nullptr);
    node("s1", pRoot);
    ComponentsTreeNode* pNode = node("n", pRoot);
    node("s2", pRoot);
    node("c1", pNode);
    ComponentsTreeNode* pC2 = node("c2", pNode);
    node("c3", pNode);
    ComponentsTreeNode* pG = node("g", pC2);
    ASSERT_EQ(children(pNode), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_TRUE(pNode->IsParent());

    pNode->Leave();
    m_Kit.Settle();
    EXPECT_FALSE(pNode->IsParent());
    EXPECT_EQ(pNode->LastChild.get(), nullptr);
    for (const char* psz : {"c1", "c2", "c3"})
    {
        EXPECT_EQ(watch(psz)->iRemoved, 1) << psz;
        EXPECT_EQ(watch(psz)->iSelectable, 0) << psz;
    }
    // The whole level of the node, this node too; nothing above or below.
    for (const char* psz : {"s1", "n", "s2"})
    {
        EXPECT_EQ(watch(psz)->iSelectable, 1) << psz;
        EXPECT_EQ(watch(psz)->iRemoved, 0) << psz;
    }
    EXPECT_EQ(watch("root")->iSelectable, 0);
    EXPECT_EQ(watch("g")->iRemoved + watch("g")->iSelectable, 0);
    // The dropped children keep their links, and their own subtrees.
    EXPECT_EQ(pC2->Parent.get(), pNode);
    EXPECT_EQ(pG->Parent.get(), pC2);
    EXPECT_EQ(children(pC2), std::vector<std::string>{"g"});
    EXPECT_EQ(children(pRoot), (std::vector<std::string>{"s1", "n", "s2"}));
}

TEST_F(ComponentsTreeNodeTest, RemoveTakesOnlyOwnChildrenAndAddIgnoresNone)
{
    ComponentsTreeNode* pParent = node("p", nullptr);
    ComponentsTreeNode* pFirst = node("a", pParent);
    ComponentsTreeNode* pMiddle = node("b", pParent);
    ComponentsTreeNode* pLast = node("c", pParent);
    ComponentsTreeNode* pOther = node("q", nullptr);
    ComponentsTreeNode* pForeign = node("x", pOther);

    pParent->Add(nullptr);
    pParent->Remove(pForeign);
    pParent->Remove(nullptr);
    EXPECT_EQ(children(pParent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(pParent->LastChild.get(), pLast);
    EXPECT_EQ(pForeign->Parent.get(), pOther);
    EXPECT_EQ(children(pOther), std::vector<std::string>{"x"});

    pParent->Remove(pMiddle);
    EXPECT_EQ(children(pParent), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(pLast->PrevSibling.get(), pFirst);
    pParent->Remove(pLast);
    EXPECT_EQ(pParent->LastChild.get(), pFirst);
    EXPECT_EQ(pFirst->NextSibling.get(), nullptr);
    pParent->Remove(pFirst);
    EXPECT_FALSE(pParent->IsParent());
    EXPECT_EQ(pParent->LastChild.get(), nullptr);
    // A removed node keeps its own links.
    EXPECT_EQ(pMiddle->Parent.get(), pParent);
    EXPECT_EQ(pMiddle->PrevSibling.get(), pFirst);
}

TEST_F(ComponentsTreeNodeTest, LockAndReleaseTheNodesOfALevel)
{
    ComponentsTreeNode* pRoot = node("root", nullptr);
    ComponentsTreeNode* pA = node("a", pRoot);
    ComponentsTreeNode* pB = node("b", pRoot);
    ComponentsTreeNode* pChild = node("a1", pA);

    pB->Lock();
    EXPECT_TRUE(pA->Locked);
    EXPECT_TRUE(pB->Locked);
    EXPECT_FALSE(pRoot->Locked);
    EXPECT_FALSE(pChild->Locked);
    pRoot->Lock();   // no parent
    EXPECT_FALSE(pRoot->Locked);

    pA->Release();
    m_Kit.Settle();
    EXPECT_FALSE(pA->Locked);
    EXPECT_FALSE(pB->Locked);
    EXPECT_EQ(watch("a")->iSelectable, 1);
    EXPECT_EQ(watch("b")->iSelectable, 1);
    EXPECT_EQ(watch("root")->iSelectable, 0);
    EXPECT_EQ(watch("a1")->iSelectable, 0);
    pRoot->Release();
    m_Kit.Settle();
    EXPECT_EQ(watch("root")->iSelectable, 0);
}
}  // namespace
}  // namespace components_tree_node_test
