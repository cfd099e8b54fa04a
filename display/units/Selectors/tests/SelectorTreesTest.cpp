// The four selector trees as a signal picker walks them (entering node by
// node from a fresh root) and as it preselects a value (the enumeration's
// branch of a member): captions, headlines, flags, parameters, leaf ids and
// class names, and the two ways of reaching a leaf held against each other.
#include "Parameters/Parameters.h"
#include "SelectorTestSupport.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace selector_trees_test
{
namespace
{
using namespace selectortest;

// Indexes kaTrees, so the order here must match the order of that table: kaTrees[READING] has to
// be the ReadingSelector row. The tests also go the other way and turn a row's position back into
// an ETree, and the expected branch counts are indexed the same way. A tree inserted in one place
// alone would pair tests with the wrong tree.
enum ETree
{
    LEVEL,
    FWTW,
    READING,
    PERCENTILE,
};

// Wraps one auto object constant in a function without arguments, so that a case table can hold it
// as a plain function pointer. The object is fetched when the function is called, not when the
// table is filled. The template argument is a reference, so it must name an object with static
// storage, not a local or a temporary.
template <const auto& entry>
ParameterParameter* objectOf()
{
    return EwGetAutoObject(entry);
}

// Builds nodes in the two ways under test: newRoot() and follow() go down from a root by Enter(),
// branch() asks the enumeration for a finished chain. Both put what they make into the keep lists
// and hand out raw pointers, which the tests may therefore use until the fixture ends.
class SelectorTreesTest : public ::testing::Test
{
protected:
    // Each call makes another root, so what one case entered is not seen by the next.
    ComponentsTreeNode* newRoot(ETree eTree)
    {
        auto* pRoot = static_cast<ComponentsTreeNode*>(EwNewObjectIndirect(kaTrees[eTree].pfnRootClass(), 0));
        m_aKeep.emplace_back(pRoot);
        return pRoot;
    }
    // From a fresh root, enters the children whose captions the path names,
    // one level at a time, as the picker does on each press; null when a
    // level has no such child.
    ComponentsTreeNode* follow(ETree eTree, const std::vector<std::string>& path)
    {
        // An empty path gives this root back, which is how the tables address the children of the
        // root itself.
        ComponentsTreeNode* pNode = newRoot(eTree);
        for (const std::string& caption : path)
        {
            // Enter() has to come before FirstChild is read, because a fresh node gets its
            // children only by being entered.
            pNode->Enter();
            ComponentsTreeNode* pChild = pNode->FirstChild;
            // The first match wins. Under "eq_g" there are four children captioned "§", so a path
            // through "§" leads to the first of them; the others can't be reached by caption.
            while (pChild && pChild->Caption.ToUtf8() != caption)
                pChild = pChild->NextSibling;
            if (!pChild)
                return nullptr;
            pNode = pChild;
        }
        // The last node has been found but not entered, so a caller that wants its children must
        // call Enter() first.
        return pNode;
    }
    // Goes through the enumeration, as a preselection does, and therefore needs the trees wired by
    // m_Wired. Only the leaf is kept directly; chainTo() reaches the nodes above it through
    // Parent.
    ComponentsTreeNode* branch(ETree eTree, int32_t iId)
    {
        ParameterTypeEnum* pEnum = kaTrees[eTree].pfnNewEnum();
        m_aKeepEnums.emplace_back(pEnum);
        ComponentsTreeNode* pLeaf = kaTrees[eTree].pfnBranch(pEnum, iId);
        m_aKeep.emplace_back(pLeaf);
        return pLeaf;
    }
    // A snapshot of the sibling list in its order. Taken before and after a second Enter(), two
    // snapshots show whether the nodes are still the same objects. A node without children gives
    // an empty vector.
    static std::vector<ComponentsTreeNode*> children(ComponentsTreeNode* pNode)
    {
        std::vector<ComponentsTreeNode*> all;
        for (ComponentsTreeNode* p = pNode->FirstChild; p; p = p->NextSibling)
            all.push_back(p);
        return all;
    }
    // Makes chains from separately built trees comparable: their nodes are different objects, but
    // nodes of the same place have the same class name.
    static std::vector<std::string> classNames(const std::vector<ComponentsTreeNode*>& chain)
    {
        std::vector<std::string> names;
        for (ComponentsTreeNode* p : chain)
            names.push_back(className(p));
        return names;
    }

    // Must stay the first member. Members are destroyed in reverse order, so the kept nodes and
    // enumerations are released first, then the wiring is cleared, and the kit goes last.
    KitHarness m_Kit;
    SWiredTrees m_Wired;
    // Holds a reference to each root, leaf or single node made by a test, since the tests
    // themselves work with raw pointers.
    std::vector<KitRef<ComponentsTreeNode>> m_aKeep;
    std::vector<KitRef<ParameterTypeEnum>> m_aKeepEnums;
};

// These two marks are part of the caption text and are compared byte for byte. They must stay
// above the constants below, which are built from them at start-up in the order of definition.
const std::string kSub = "`";
const std::string kSup = "\u00B4";
const std::string kK1 = "k" + kSub + "1";
// Unlike kK1 this caption begins with a space. Without it, follow() would find no such child and
// return null.
const std::string kK2 = " k" + kSub + "2";
// The minus here is U+2212, not the ASCII hyphen used in "x´-1"; the two don't compare equal. Four
// children of "More / More" share this caption and differ in the parameter they carry.
const std::string kDiffGliding = "L" + kSub + "Ceq_g§" + kSup + " \u2212L" + kSub + "Aeq_g§";

// Walks to the node of each case, enters it and compares the complete lists of captions and
// headlines, so a missing, extra or reordered child fails as well as a wrong text.
TEST_F(SelectorTreesTest, EachNodeOffersItsChildrenInOrderUnderTheirHeadlines)
{
    const std::string FW = "Frequency Weighting", TW = "Time Weighting", R = "Reading", C = "Correction",
                      GT = "Gliding Time", P = "Percentiles", SP = "Special", H = "HIDDEN";
    // A case describes the children of the node at the end of the path, not that node. An empty
    // path means the children of the root.
    struct SCase
    {
        ETree eTree;
        std::vector<std::string> path;       // captions entered from the root
        std::vector<std::string> captions;   // of the children, in order
        std::vector<std::string> headlines;  // one for all, or one per child
    };
    const SCase aCases[] = {
        {LEVEL, {}, {"A", "C", "Z", "More"}, {FW}},
        {LEVEL, {"A"}, {"S", "F", "I", "pk", "E", "eq", "eq_dt", "eq_g"}, {TW, TW, TW, R, R, R, R, R}},
        {LEVEL, {"A", "F"}, {"live", "max", "min", "inst", "T3", "T3eq", "T5", "T5eq"}, {R}},
        {LEVEL, {"A", "S", "live"}, {"off", kK1}, {C}},
        {LEVEL, {"A", "I"}, {"live", "max", "min", "eq"}, {R}},
        {LEVEL, {"A", "pk"}, {"live", "max"}, {R}},
        {LEVEL, {"A", "E"}, {"off", kK1}, {C}},
        {LEVEL, {"A", "eq"}, {"live", "Prev"}, {R}},
        {LEVEL, {"A", "eq", "live"}, {"off", "HIDDEN", kK1}, {C, H, C}},
        {LEVEL, {"A", "eq_g"}, {"§", "§", "§", "§"}, {GT}},
        {LEVEL, {"A", "eq_g", "§"}, {"live", "max"}, {R}},
        {LEVEL, {"A", "eq_g", "§", "max"}, {"off", kK1}, {C}},
        {LEVEL, {"C"}, {"S", "F", "I", "pk", "E", "eq", "eq_dt", "eq_g"}, {TW, TW, TW, R, R, R, R, R}},
        {LEVEL, {"C", "F"}, {"live", "max", "min", "inst"}, {R}},
        {LEVEL, {"C", "S", "min"}, {"off", kK2}, {C}},
        {LEVEL, {"C", "pk", "max"}, {"off", kK2}, {C}},
        {LEVEL, {"C", "eq", "live"}, {"off", "HIDDEN", kK2}, {C, H, C}},
        {LEVEL, {"C", "eq_g", "§", "live"}, {"off", kK2}, {C}},
        {LEVEL, {"Z"}, {"S", "F", "I", "pk", "E", "eq", "eq_dt"}, {TW, TW, TW, R, R, R, R}},
        {LEVEL, {"Z", "F"}, {"live", "max", "min", "inst"}, {R}},
        {LEVEL, {"Z", "I"}, {"live", "max", "min", "eq"}, {R}},
        {LEVEL, {"Z", "eq"}, {"live", "HIDDEN", "Prev"}, {R, H, R}},
        {LEVEL, {"More"}, {"§%", kK1, kK2, "#Evt", "---", "More"}, {R, C, C, SP, R, SP}},
        {LEVEL, {"More", "§%"}, {"§", "§", "§", "§", "§", "§", "§"}, {P}},
        {LEVEL,
         {"More", "More"},
         {"L" + kSub + "AFT5eq" + kSup + " \u2212L" + kSub + "Aeq",
          "L" + kSub + "AIeq" + kSup + " \u2212L" + kSub + "Aeq", "L" + kSub + "Ceq" + kSup + " \u2212L" + kSub + "Aeq",
          kDiffGliding, kDiffGliding, kDiffGliding, kDiffGliding, "ImpPenalty", "ImpPen_max", "", ""},
         {R}},
        {FWTW, {}, {"A", "C", "Z", "x" + kSup + "-1"}, {FW}},
        {FWTW, {"x" + kSup + "-1"}, {"F", "S"}, {TW}},
        {FWTW, {"C"}, {"F", "S"}, {TW}},
        {READING, {}, {"live", "eq", "min", "max", "hold", "Capt", "E", "§%", "---"}, {R}},
        {READING, {"hold"}, {"3\"", "5\"", "10\""}, {"hold"}},
        {READING, {"§%"}, {"§", "§", "§", "§", "§", "§", "§"}, {P}},
        {PERCENTILE, {}, {"A", "C", "Z"}, {FW}},
        {PERCENTILE, {"Z"}, {"F", "S", "eq" + kSub + "1\""}, {TW, TW, GT}},
    };
    for (const SCase& c : aCases)
    {
        std::string strPath = kaTrees[c.eTree].pszUnit;
        for (const std::string& step : c.path)
            strPath += " / " + step;
        SCOPED_TRACE(strPath);
        ComponentsTreeNode* pNode = follow(c.eTree, c.path);
        // An ASSERT leaves the whole test, so after a broken path the remaining cases are not run;
        // the trace above names the path that failed.
        ASSERT_NE(pNode, nullptr);
        pNode->Enter();
        std::vector<std::string> captions;
        std::vector<std::string> headlines;
        for (ComponentsTreeNode* p : children(pNode))
        {
            captions.push_back(p->Caption.ToUtf8());
            headlines.push_back(p->Headline.ToUtf8());
            EXPECT_EQ(p->CaptionShort, p->Caption);
            // chainTo() climbs by this link, so the tests of preselected branches depend on it
            // too.
            EXPECT_EQ(p->Parent.get(), pNode);
        }
        EXPECT_EQ(captions, c.captions);
        // A single headline is repeated to the number of children found: {FW} at the root of the
        // level tree becomes four times "Frequency Weighting". A list such as {C, H, C} is
        // compared as it stands. A wrong number of children still shows, in the comparison of
        // captions.
        EXPECT_EQ(headlines,
                  c.headlines.size() == 1 ? std::vector<std::string>(captions.size(), c.headlines[0]) : c.headlines);
        // Entered again, as the picker does on every display: each child once.
        const std::vector<ComponentsTreeNode*> first = children(pNode);
        // The pointers are compared, not the captions, so a second Enter() that replaced the
        // children by equal new ones would fail too.
        pNode->Enter();
        EXPECT_EQ(children(pNode), first);
    }
    // A root is never shown, but says what it is.
    ComponentsTreeNode* pRoot = newRoot(LEVEL);
    EXPECT_EQ(pRoot->Caption.ToUtf8(), "Root");
    EXPECT_EQ(pRoot->CaptionShort.ToUtf8(), "Root");
    EXPECT_EQ(pRoot->Headline.ToUtf8(), "Root");
    // The root answers like a branch node: -1 means that no member belongs to it.
    EXPECT_EQ(pRoot->GetIdByMenuBranch(), -1);
}

// Follows captions down to a leaf and checks the member id found there. For example "A", "S",
// "live", "off" in the level tree must end at id 0.
TEST_F(SelectorTreesTest, APressedPathEndsAtTheMemberItNames)
{
    struct SCase
    {
        ETree eTree;
        std::vector<std::string> path;
        int32_t iId;
        // Rows that leave this out get false from aggregate initialisation. Just the three "inst"
        // leaves, 134 to 136, set it, and it is compared with the node's Hidden flag. The nodes
        // captioned "HIDDEN" are a different matter: their rows expect the flag to be false.
        bool bHideable;
    };
    const SCase aCases[] = {
        {FWTW, {"x" + kSup + "-1", "F"}, 6},
        {FWTW, {"A", "S"}, 1},
        {LEVEL, {"A", "S", "live", "off"}, 0},
        {LEVEL, {"A", "F", "inst"}, 134, true},
        {LEVEL, {"C", "F", "inst"}, 135, true},
        {LEVEL, {"Z", "F", "inst"}, 136, true},
        {LEVEL, {"A", "F", "T5eq"}, 49},
        {LEVEL, {"A", "pk", "live"}, 44},
        {LEVEL, {"A", "eq", "live", "HIDDEN"}, 21},
        {LEVEL, {"C", "eq", "live", "HIDDEN"}, 71},
        {LEVEL, {"Z", "eq", "HIDDEN"}, 108},
        {LEVEL, {"C", "pk", "live", kK2}, 95},
        {LEVEL, {"C", "I", "eq", kK2}, 91},
        {LEVEL, {"Z", "E"}, 111},
        {LEVEL, {"Z", "eq_dt"}, 131},
        {LEVEL, {"More", "---"}, 114},
        {LEVEL, {"More", kK2}, 126},
        {LEVEL, {"More", "#Evt"}, 137},
        {LEVEL, {"More", "More", "ImpPen_max"}, 128},
        {READING, {"hold", "10\""}, 6},
        {READING, {"Capt"}, 7},
        {READING, {"---"}, 16},
        {PERCENTILE, {"C", "eq" + kSub + "1\""}, 5},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << kaTrees[c.eTree].pszUnit << " " << c.iId);
        ComponentsTreeNode* pLeaf = follow(c.eTree, c.path);
        ASSERT_NE(pLeaf, nullptr);
        EXPECT_EQ(pLeaf->GetIdByMenuBranch(), c.iId);
        EXPECT_EQ(pLeaf->Hidden, c.bHideable);
        // Entered first, so that a child which Enter() might add is noticed; a leaf must still
        // have none afterwards.
        pLeaf->Enter();
        EXPECT_FALSE(pLeaf->IsParent());
        // Every node on the way is a branch.
        for (ComponentsTreeNode* p = pLeaf->Parent; p; p = p->Parent)
            EXPECT_EQ(p->GetIdByMenuBranch(), -1);
    }
}

// Collects the ids of all leaves of a tree and compares them with 0 to iMembers - 1. The level
// tree has 142 members but 140 leaves, because 19 and 69 have none of their own.
TEST_F(SelectorTreesTest, EveryMemberHasOneLeafExceptTheTwoThatShareTheHiddenOnes)
{
    for (const STree& tree : kaTrees)
    {
        SCOPED_TRACE(tree.pszUnit);
        // The position in kaTrees is the ETree value. This works only because the loop variable is
        // a reference into the array; the address of a copy would give a meaningless difference.
        const auto eTree = static_cast<ETree>(&tree - kaTrees);
        std::vector<int32_t> aiLeafIds;
        int32_t iBranches = 0;
        std::set<const KitClass*> classes;
        walk(newRoot(eTree), [&](const std::vector<ComponentsTreeNode*>& chain) {
            ComponentsTreeNode* pNode = chain.back();
            // Each node is one class of its own, named below its parent's.
            EXPECT_TRUE(classes.insert(pNode->GetClass()).second) << className(pNode);
            // Looks the class up by the name just read from it, so each name must lead back to the
            // same class.
            EXPECT_EQ(tree.pfnClass(className(pNode)), pNode->GetClass()) << className(pNode);
            EXPECT_NE(EwCastObject<ComponentsTreeNode>(pNode), nullptr);
            // Starts two levels below the root, because names at the first level don't extend the
            // root's: "LevelSelectorAWTD" does not begin with "LevelSelectorRoot_". Further down
            // the rule holds, as in "LevelSelectorAWTD_SLOW" below "LevelSelectorAWTD". rfind with
            // position 0 tests for a prefix.
            if (chain.size() > 2)
            {
                EXPECT_EQ(className(pNode).rfind(className(chain[chain.size() - 2]) + "_", 0), 0u) << className(pNode);
            }
            // The picker shows five levels below the root at most.
            EXPECT_LE(chain.size(), 6u) << className(pNode);
            // walk() calls back before it enters the node itself, so the node has to be entered
            // here to tell a leaf from a branch. IsParent() is read before Leave() for the same
            // reason.
            pNode->Enter();
            const bool bLeaf = !pNode->IsParent();
            pNode->Leave();
            if (bLeaf)
                aiLeafIds.push_back(pNode->GetIdByMenuBranch());
            else if (chain.size() > 1)
            {
                // The root is left out of this count, as it is neither a leaf nor a node below the
                // root.
                ++iBranches;
                EXPECT_EQ(pNode->GetIdByMenuBranch(), -1) << className(pNode);
            }
        });
        std::vector<int32_t> aiExpected;
        for (int32_t iId = 0; iId < tree.iMembers; ++iId)
            if (eTree != LEVEL || (iId != 19 && iId != 69))
                aiExpected.push_back(iId);
        // Sorted because the walk meets the leaves in tree order, not in id order. The list keeps
        // duplicates, so two leaves with the same id fail as surely as a missing one.
        std::sort(aiLeafIds.begin(), aiLeafIds.end());
        // The legacy level types (127..130, 137) are leaves like the rest:
        // only the picker leaves them out.
        EXPECT_EQ(aiLeafIds, aiExpected);
        // In the order of ETree. The reading tree, for example, has nine nodes below its root, of
        // which "hold" and "§%" are the 2 branches; its other seven, the 3 below "hold" and the 7
        // below "§%" make up the 17 members.
        const int32_t aiBranches[] = {75, 4, 2, 3};
        EXPECT_EQ(iBranches, aiBranches[eTree]);
    }
}

// Asks for the branch of each member and checks its shape from the root to the leaf, then compares
// the full class names for a selection of members.
TEST_F(SelectorTreesTest, AMembersBranchLeadsFromANewRootToItsLeaf)
{
    for (const STree& tree : kaTrees)
    {
        const auto eTree = static_cast<ETree>(&tree - kaTrees);
        for (int32_t iId = 0; iId < tree.iMembers; ++iId)
        {
            SCOPED_TRACE(testing::Message() << tree.pszUnit << " " << iId);
            ComponentsTreeNode* pLeaf = branch(eTree, iId);
            ASSERT_NE(pLeaf, nullptr);
            // Members 19 and 69 are led to the leaves of 21 and 71, so for these two the id found
            // is 2 higher than the id asked for.
            int32_t iExpected = iId;
            if (eTree == LEVEL && (iId == 19 || iId == 69))
                iExpected = iId + 2;
            EXPECT_EQ(pLeaf->GetIdByMenuBranch(), iExpected);
            const std::vector<ComponentsTreeNode*> chain = chainTo(pLeaf);
            ASSERT_GE(chain.size(), 2u);
            EXPECT_EQ(chain.front()->GetClass(), tree.pfnRootClass());
            EXPECT_LE(chain.size(), 6u);
            const std::string leafName = className(pLeaf);
            for (size_t i = 0; i + 1 < chain.size(); ++i)
            {
                // Only the step down: no siblings made on the way.
                EXPECT_EQ(chain[i]->FirstChild.get(), chain[i + 1]);
                // First and last child being the same node proves that there is exactly one child.
                EXPECT_EQ(chain[i]->LastChild.get(), chain[i + 1]);
                // The root is skipped because its name is no prefix of the leaf's.
                if (i > 0)
                {
                    EXPECT_EQ(leafName.rfind(className(chain[i]), 0), 0u) << className(chain[i]);
                }
            }
            EXPECT_FALSE(pLeaf->IsParent());
        }
    }

    // The names of a few leaves and their branch nodes.
    const std::pair<int32_t, std::vector<std::string>> aNamed[] = {
        {0,
         {"LevelSelectorAWTD", "LevelSelectorAWTD_SLOW", "LevelSelectorAWTD_SLOW_LIVE",
          "LevelSelectorAWTD_SLOW_LIVE_KOFF"}},
        {31,
         {"LevelSelectorAWTD", "LevelSelectorAWTD_EQT", "LevelSelectorAWTD_EQT_GLID2",
          "LevelSelectorAWTD_EQT_GLID2_MAX", "LevelSelectorAWTD_EQT_GLID2_MAX_K1"}},
        {53,
         {"LevelSelectorCWTD", "LevelSelectorCWTD_SLOW", "LevelSelectorCWTD_SLOW_MAX",
          "LevelSelectorCWTD_SLOW_MAX_K2"}},
        {19,
         {"LevelSelectorAWTD", "LevelSelectorAWTD_EQ", "LevelSelectorAWTD_EQ_LIVE",
          "LevelSelectorAWTD_EQ_LIVE_HIDDEN"}},
        {69,
         {"LevelSelectorCWTD", "LevelSelectorCWTD_EQ", "LevelSelectorCWTD_EQ_LIVE",
          "LevelSelectorCWTD_EQ_LIVE_HIDDEN"}},
        {108, {"LevelSelectorZWTD", "LevelSelectorZWTD_EQ", "LevelSelectorZWTD_EQ_HIDDEN"}},
        {44, {"LevelSelectorAWTD", "LevelSelectorAWTD_PEAK", "LevelSelectorAWTD_PEAK_LIVE"}},
        {95,
         {"LevelSelectorCWTD", "LevelSelectorCWTD_PEAK", "LevelSelectorCWTD_PEAK_LIVE",
          "LevelSelectorCWTD_PEAK_LIVE_K2"}},
        {110, {"LevelSelectorZWTD", "LevelSelectorZWTD_IMPULS", "LevelSelectorZWTD_IMPULS_EQ"}},
        {133, {"LevelSelectorAWTD", "LevelSelectorAWTD_EQDT"}},
        {134, {"LevelSelectorAWTD", "LevelSelectorAWTD_FAST", "LevelSelectorAWTD_FAST_INST"}},
        {47, {"LevelSelectorAWTD", "LevelSelectorAWTD_FAST", "LevelSelectorAWTD_FAST_FT3eq"}},
        {114, {"LevelSelectorMORE", "LevelSelectorMORE_OFF"}},
        {115, {"LevelSelectorMORE", "LevelSelectorMORE_MATH", "LevelSelectorMORE_MATH_LAFTm5_m_LAEQ"}},
        {124, {"LevelSelectorMORE", "LevelSelectorMORE_PERZ", "LevelSelectorMORE_PERZ_P7"}},
        {128, {"LevelSelectorMORE", "LevelSelectorMORE_MATH", "LevelSelectorMORE_MATH_IMP_PNLTY_MAX"}},
        {137, {"LevelSelectorMORE", "LevelSelectorMORE_EVT_CNT"}},
        {141, {"LevelSelectorMORE", "LevelSelectorMORE_MATH", "LevelSelectorMORE_MATH_LCEQG4_m_LAEQG4"}},
    };
    for (const auto& [iId, names] : aNamed)
    {
        // The table leaves the root out of its rows; it is put in front here, as chainTo() starts
        // with it.
        std::vector<std::string> expected = {"LevelSelectorRoot"};
        expected.insert(expected.end(), names.begin(), names.end());
        EXPECT_EQ(classNames(chainTo(branch(LEVEL, iId))), expected) << iId;
    }
    const std::pair<ETree, std::vector<std::string>> aSmall[] = {
        {FWTW, {"FWTWSelectorRoot", "FWTWSelectorINV", "FWTWSelectorINV_FAST"}},
        {READING, {"ReadingSelectorRoot", "ReadingSelectorLIVE"}},
        {PERCENTILE, {"WB_PERCENTILESelectorRoot", "WB_PERCENTILESelectorCWTD", "WB_PERCENTILESelectorCWTD_EQ1"}},
    };
    // Runs parallel to aSmall: entry i is the id whose branch row i describes, so both must be
    // extended together. Id 6 in the first row is the same leaf that the path "x´-1", "F" reaches.
    const int32_t aiSmallIds[] = {6, 0, 5};
    for (size_t i = 0; i < std::size(aSmall); ++i)
        EXPECT_EQ(classNames(chainTo(branch(aSmall[i].first, aiSmallIds[i]))), aSmall[i].second);
    EXPECT_EQ(classNames(chainTo(branch(READING, 5))),
              (std::vector<std::string>{"ReadingSelectorRoot", "ReadingSelectorHOLD", "ReadingSelectorHOLD_H1"}));

    // The classes answer by these names.
    ComponentsTreeNode* p128 = branch(LEVEL, 128);
    EXPECT_NE(EwCastObject(p128, LevelSelectorClass("LevelSelectorMORE_MATH_IMP_PNLTY_MAX")), nullptr);
    // The leaf's class name begins with this one, but a shared beginning must not make the cast
    // succeed.
    EXPECT_EQ(EwCastObject(p128, LevelSelectorClass("LevelSelectorMORE_MATH_IMP_PNLTY")), nullptr);
    EXPECT_NE(EwCastObject(p128->Parent, LevelSelectorClass("LevelSelectorMORE_MATH")), nullptr);
    // A lookup needs the complete name of a class in its own tree. The beginning of a name gives
    // null, and so does a name from another tree, as the next two lines check.
    EXPECT_EQ(LevelSelectorClass("LevelSelectorMORE_MATH_IMP"), nullptr);
    EXPECT_EQ(LevelSelectorClass("FWTWSelectorAWTD"), nullptr);
    EXPECT_EQ(FWTWSelectorClass("FWTWSelectorAWTD_FAST_LIVE_KOFF"), nullptr);
    // Made on its own, without root or parent, the node must still know its caption and id: both
    // belong to the class and not to the place in a tree.
    auto* pMade = static_cast<ComponentsTreeNode*>(
        EwNewObjectIndirect(LevelSelectorClass("LevelSelectorAWTD_FAST_LIVE_KOFF"), 0));
    m_aKeep.emplace_back(pMade);
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(className(pMade), "LevelSelectorAWTD_FAST_LIVE_KOFF");
    EXPECT_EQ(pMade->GetIdByMenuBranch(), 6);
    EXPECT_EQ(pMade->Caption.ToUtf8(), "off");
}

// Tries the ids next to both ends of the range and the two extremes of int32_t. For the level tree
// that is -1, 142, 143, the largest and the smallest value.
TEST_F(SelectorTreesTest, AnIdOutsideTheClassGivesNoBranchAndMakesNothing)
{
    for (const STree& tree : kaTrees)
    {
        const auto eTree = static_cast<ETree>(&tree - kaTrees);
        // Made before the objects are counted, so that the enumeration itself does not change the
        // count.
        ParameterTypeEnum* pEnum = tree.pfnNewEnum();
        m_aKeepEnums.emplace_back(pEnum);
        for (int32_t iId : {-1, tree.iMembers, tree.iMembers + 1, 0x7FFFFFFF, INT32_MIN})
        {
            SCOPED_TRACE(testing::Message() << tree.pszUnit << " " << iId);
            // Equal counts before and after show that a refused id leaves no part of a chain
            // behind.
            const int32_t iObjects = KitHeapObjectCount();
            EXPECT_EQ(tree.pfnBranch(pEnum, iId), nullptr);
            EXPECT_EQ(KitHeapObjectCount(), iObjects);
        }
        // Each call makes its own chain.
        ComponentsTreeNode* pFirst = branch(eTree, 2);
        ComponentsTreeNode* pSecond = branch(eTree, 2);
        ASSERT_NE(pFirst, nullptr);
        ASSERT_NE(pSecond, nullptr);
        EXPECT_NE(pFirst, pSecond);
        EXPECT_NE(chainTo(pFirst).front(), chainTo(pSecond).front());
        EXPECT_EQ(classNames(chainTo(pFirst)), classNames(chainTo(pSecond)));
    }
}

TEST_F(SelectorTreesTest, TheTreeAndTheMembersNamesGiveTheSameBranch)
{
    // Two encodings of one structure: the tables the picker walks and the
    // rule that builds a branch from a member. One catches the other's slip.
    for (const STree& tree : kaTrees)
    {
        const auto eTree = static_cast<ETree>(&tree - kaTrees);
        walk(newRoot(eTree), [&](const std::vector<ComponentsTreeNode*>& chain) {
            ComponentsTreeNode* pNode = chain.back();
            pNode->Enter();
            const bool bLeaf = !pNode->IsParent();
            pNode->Leave();
            // Ends the callback for this node only; walk() still goes on to its children.
            if (!bLeaf)
                return;
            const int32_t iId = pNode->GetIdByMenuBranch();
            // Class names are compared because branch() builds nodes of its own, so the pointers
            // would differ even when the structure agrees.
            EXPECT_EQ(classNames(chainTo(branch(eTree, iId))), classNames(chain)) << tree.pszUnit << " " << iId;
        });
    }
}

// Checks which parameter objects a node carries, and that plain nodes are not of the parameter
// class at all.
TEST_F(SelectorTreesTest, ParameterNodesCarryTheParametersTheyShow)
{
    struct SCase
    {
        ETree eTree;
        std::vector<std::string> path;  // to the parent
        // Position among the children, counted from 0, since captions such as "§" repeat. The
        // parameters count from 1: child 1 of "eq_g" carries GLIDLEQ_2 and child 2 of "§%" carries
        // PERCENTILE_3.
        size_t uChild;
        // Null means that the child must not be a ComponentsTreeNodeParam. A null second function
        // beside a set first one means that SecondParameter must be empty.
        ParameterParameter* (*pfnFirst)();
        ParameterParameter* (*pfnSecond)();
    };
    const SCase aCases[] = {
        {LEVEL, {"A", "eq_g"}, 1, &objectOf<ParametersSLM_GLIDLEQ_2>, nullptr},
        {LEVEL, {"C", "eq_g"}, 3, &objectOf<ParametersSLM_GLIDLEQ_4>, nullptr},
        {LEVEL,
         {"More", "§%"},
         2,
         &objectOf<ParametersSLM_PERCENTILE_3>,
         &objectOf<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
        {LEVEL,
         {"More", "§%"},
         6,
         &objectOf<ParametersSLM_PERCENTILE_7>,
         &objectOf<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
        {LEVEL, {"More", "More"}, 4, &objectOf<ParametersSLM_GLIDLEQ_2>, nullptr},
        {READING,
         {"§%"},
         2,
         &objectOf<ParametersSLM_PERCENTILE_3>,
         &objectOf<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
        // Plain nodes, also the percentile group whose caption has a "§".
        {LEVEL, {}, 0, nullptr, nullptr},
        {LEVEL, {"More"}, 0, nullptr, nullptr},
        {LEVEL, {"A", "eq_g", "§"}, 0, nullptr, nullptr},
        {PERCENTILE, {"A"}, 2, nullptr, nullptr},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << kaTrees[c.eTree].pszUnit << " child " << c.uChild << " of "
                                        << testing::PrintToString(c.path));
        ComponentsTreeNode* pParent = follow(c.eTree, c.path);
        ASSERT_NE(pParent, nullptr);
        pParent->Enter();
        const std::vector<ComponentsTreeNode*> all = children(pParent);
        // Guards the index below: with too few children the test ends here instead of reading past
        // the vector.
        ASSERT_LT(c.uChild, all.size());
        auto* pParam = EwCastObject<ComponentsTreeNodeParam>(all[c.uChild]);
        if (!c.pfnFirst)
        {
            EXPECT_EQ(pParam, nullptr) << className(all[c.uChild]);
            continue;
        }
        ASSERT_NE(pParam, nullptr) << className(all[c.uChild]);
        // Compared by address: the node must hold the very object that EwGetAutoObject returns,
        // not one that merely looks the same.
        EXPECT_EQ(pParam->FirstParameter.get(), c.pfnFirst());
        EXPECT_EQ(pParam->SecondParameter.get(), c.pfnSecond ? c.pfnSecond() : nullptr);
    }

    // A preselected branch carries the same objects, so the picker matches
    // it with the node it shows; the node nearest the root is the gliding
    // time's.
    const std::vector<ComponentsTreeNode*> chain = chainTo(branch(LEVEL, 29));  // LAEQG2_K1
    ASSERT_EQ(chain.size(), 6u);
    // Counted from the root at 0, index 3 is the node of the gliding time, and below it follow the
    // reading and the correction. That makes the six entries asserted above.
    auto* pGliding = EwCastObject<ComponentsTreeNodeParam>(chain[3]);
    ASSERT_NE(pGliding, nullptr);
    EXPECT_EQ(pGliding->FirstParameter.get(), objectOf<ParametersSLM_GLIDLEQ_2>());
    for (size_t i : {0u, 1u, 2u, 4u, 5u})
        EXPECT_EQ(EwCastObject<ComponentsTreeNodeParam>(chain[i]), nullptr) << className(chain[i]);
    // Here the leaf itself is the parameter node. Id 11 must carry the same object as child 2 of
    // "§%" in the table.
    auto* pPercentile = EwCastObject<ComponentsTreeNodeParam>(branch(READING, 11));
    ASSERT_NE(pPercentile, nullptr);
    EXPECT_EQ(pPercentile->FirstParameter.get(), objectOf<ParametersSLM_PERCENTILE_3>());
}
}  // namespace
}  // namespace selector_trees_test
