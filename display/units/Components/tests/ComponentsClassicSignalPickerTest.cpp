// The signal picker on the test clock, over small test trees: the grid and
// list geometry of a level, the filters that act while a preselection is
// set, choices through the root with their published outputs, the
// preselected path that opens by itself, and rebuilds.
#include "Components/ComponentsClassicSignalPicker.h"
#include "Components/ComponentsTreeNode.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "SettingsBench.h"
#include "Units/Units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_classic_signal_picker_test
{
namespace
{
using namespace displaytest;

// The picker's corner in the container. Button bounds are relative to the picker, so tap() has to
// add these two before it can aim at a button.
constexpr int32_t kLeft = 10;
constexpr int32_t kTop = 40;

// A plain description of one tree entry. An Id of -1 marks a branch without a level type of its
// own. Nodes keep pointers into these descriptions, so the trees are constants that live as long
// as the program.
struct SNode
{
    std::string Caption;
    int32_t Id = -1;
    bool Hidden = false;
    std::vector<SNode> Children;
};

// A node that makes its children from the description, as the selector
// trees do, on every Enter.
class CTestNode : public ComponentsTreeNode
{
    KIT_CLASS(CTestNode, ComponentsTreeNode, "Test::PickerNode")
public:
    void Enter() override
    {
        // A repeated Enter must not add the children again: once FirstChild is set, the level
        // stands as it was made.
        if (FirstChild || !Description)
            return;
        for (const SNode& s : Description->Children)
            Add(Make(s));
    }
    int32_t GetIdByMenuBranch() override { return Id; }
    // Makes this one node only; the children follow when Enter is called. The address of s is
    // stored, not a copy, so a temporary SNode must not be passed.
    static CTestNode* Make(const SNode& s)
    {
        auto* p = KitNew<CTestNode>();
        p->Description = &s;
        p->Id = s.Id;
        p->Caption = KitString::FromUtf8(s.Caption);
        // The prefix makes the headline differ from the caption, so a check on headline() cannot
        // pass by reading the caption instead.
        p->Headline = KitString::FromUtf8("H-" + s.Caption);
        p->Hidden = s.Hidden;
        return p;
    }
    const SNode* Description = nullptr;
    int32_t Id = -1;
};

// The tree the preselection chains are made from: the path of captions
// down to the leaf with the id, as separate plain nodes.
const SNode* g_pTree = nullptr;
// Depth-first search that keeps path equal to the entries from below the root down to the current
// one. For 8 in kPathTree it pushes A, the first FAST and LAF, drops the last two again, then
// pushes the second FAST and LAFMAX and stops. On false, path is as it was on entry.
bool pathTo(const SNode& n, int32_t iId, std::vector<const SNode*>& path)
{
    for (const SNode& c : n.Children)
    {
        path.push_back(&c);
        if (c.Id == iId || pathTo(c, iId, path))
            return true;
        path.pop_back();
    }
    return false;
}
// Stands in for the level type lookup and returns the bottom node of a new chain, or null when no
// entry has the id. For 8 the chain is a node without caption, then A, FAST and LAFMAX. These are
// not the nodes the picker shows, so the two can be matched by caption but not by pointer.
ComponentsTreeNode* chainFor(int32_t iId)
{
    std::vector<const SNode*> path;
    if (!g_pTree || !pathTo(*g_pTree, iId, path))
        return nullptr;
    ComponentsTreeNode* p = KitNew<ComponentsTreeNode>();
    for (const SNode* s : path)
    {
        auto* c = KitNew<ComponentsTreeNode>();
        c->Caption = KitString::FromUtf8(s->Caption);
        p->Add(c);
        // The caller gets only the leaf, so the captions above it are reached through Parent.
        c->Parent = p;
        p = c;
    }
    return p;
}

// Records what the picker signals. Valid gets one entry per notification, so the tests can check
// how often and in which order the state changed, not just where it ended.
class CPickerOutputs : public KitObject
{
    KIT_CLASS(CPickerOutputs, KitObject, "Test::PickerOutputs")
public:
    void clicked(KitObject*) { ++Clicks; }
    // The value is read from the picker at the moment of the notification, so Picker must be set
    // before this slot is attached.
    void valid(KitObject*) { Valid.push_back(Picker->SelectionValid); }
    ComponentsClassicSignalPicker* Picker = nullptr;
    int32_t Clicks = 0;
    std::vector<bool> Valid;
};

class ComponentsClassicSignalPickerTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(1);
        AddScreenBackground(Container());
        // The lookup is a global shared with other tests, so it is saved here before it is
        // replaced, and TearDown puts it back.
        m_SavedBranches = EnumsMenuBranches.LevelType;
        EnumsMenuBranches.LevelType = chainFor;
    }
    void TearDown() override
    {
        EnumsMenuBranches.LevelType = m_SavedBranches;
        g_pTree = nullptr;
        WidgetBench::TearDown();
    }
    // A picker over the tree; with a preselection of that level type id
    // (none: -2).
    ComponentsClassicSignalPicker* addPicker(const SNode& tree, int32_t iPreselected = -2)
    {
        // chainFor searches this tree, so it must be set before a preselection can be resolved.
        g_pTree = &tree;
        auto* p = AddWidget<ComponentsClassicSignalPicker>(EwNewRect(kLeft, kTop, kLeft + 460, kTop + 480));
        m_Outputs = KitNew<CPickerOutputs>();
        m_Outputs->Picker = p;
        p->OnSetNodeWasKlicked(KitSlot(m_Outputs.get(), &CPickerOutputs::clicked));
        // Attached before the root and the preselection are set, so that Valid also holds the
        // changes made while the picker starts.
        EwAttachRefObserver(KitSlot(m_Outputs.get(), &CPickerOutputs::valid),
                            KitPropRef<bool>(p, &ComponentsClassicSignalPicker::OnGetSelectionValid,
                                             &ComponentsClassicSignalPicker::OnSetSelectionValid));
        p->OnSetRootObject(CTestNode::Make(tree));
        if (iPreselected != -2)
        {
            // Kept in the fixture so that a test can change the id later and notify the picker
            // through the same object.
            m_Preselection = KitNew<EnumsE_SLM_LEVEL_TYPE>();
            m_Preselection->SetIDPure(iPreselected);
            // Setting a preselection is enough to start the picker; without one, the start slot
            // has to be posted by hand.
            p->OnSetPreselection(m_Preselection);
        }
        else
            EwPostSignal(KitSlot(p, &ComponentsClassicSignalPicker::onStart), p);
        Settle();
        return p;
    }
    // Collects the buttons of one level in view order, which the tests use as display order: index
    // 4 is the fifth entry. The pointers are good only until the level is rebuilt, so fetch them
    // again after a tap or a state change.
    static std::vector<ComponentsMenuBranchDisplay*> buttons(ComponentsClassicSignalPicker* p, int32_t iLevel)
    {
        std::vector<ComponentsMenuBranchDisplay*> a;
        for (int32_t i = 0; i < p->CountViews(); ++i)
            if (auto* b = EwCastObject<ComponentsMenuBranchDisplay>(p->GetViewAtIndex(i)))
                if (b->Node && b->Node->Level == iLevel)
                    a.push_back(b);
        return a;
    }
    static std::vector<std::string> captions(ComponentsClassicSignalPicker* p, int32_t iLevel)
    {
        std::vector<std::string> a;
        for (ComponentsMenuBranchDisplay* b : buttons(p, iLevel))
            a.push_back(b->CaptionText.ToUtf8());
        return a;
    }
    // Returns the first match, so entries that share a caption, such as the two FAST in kPathTree,
    // have to be taken from buttons() by index.
    static ComponentsMenuBranchDisplay* button(ComponentsClassicSignalPicker* p, int32_t iLevel, const std::string& caption)
    {
        for (ComponentsMenuBranchDisplay* b : buttons(p, iLevel))
            if (b->CaptionText.ToUtf8() == caption)
                return b;
        ADD_FAILURE() << "no button " << caption << " on level " << iLevel;
        return nullptr;
    }
    void tap(ComponentsMenuBranchDisplay* b)
    {
        // A fatal check leaves only this function; the calling test goes on after it.
        ASSERT_NE(b, nullptr);
        const KitRect r = b->Bounds;
        // The centre of the button in container coordinates. A button from x 20 to 117 gives (20 +
        // 117) / 2 = 68, plus kLeft makes 78.
        KitPoint at{kLeft + (r.Point1.X + r.Point2.X) / 2, kTop + (r.Point1.Y + r.Point2.Y) / 2};
        Tap(at, 80);
        RunFor(200);
    }
    // The text "(none)" tells a button without a title view from one whose title is empty.
    static std::string headline(ComponentsMenuBranchDisplay* b)
    {
        auto* pTitle = EwCastObject<ComponentsEntryTitle>(b->HeadLineView.get());
        return pTitle ? pTitle->Title.ToUtf8() : std::string("(none)");
    }

    ComponentsTreeNode* (*m_SavedBranches)(int32_t) = nullptr;
    KitRef<CPickerOutputs> m_Outputs;
    KitRef<EnumsE_SLM_LEVEL_TYPE> m_Preselection;
};

// Level 0: six entries. The first carries the hidden mark; 127 is a legacy
// member; 125 a level in dB; 6, 12 and 125 of log-type class 0, 8 a running
// maximum (class 1).
const SNode kFilterTree{"root", -1, false,
                        {{"Hid", 6, true},
                         {"A", -1, false, {{"LAS", 0}, {"LASMAX", 2}}},
                         {"Leg", 127},
                         {"Dif", 125},
                         {"Live", 12},
                         {"Max", 8}}};

TEST_F(ComponentsClassicSignalPickerTest, AGridLevelPlacesFourButtonsARowUnderTheHeadlineOfItsFirstEntry)
{
    ComponentsClassicSignalPicker* p = addPicker(kFilterTree);
    const std::vector<ComponentsMenuBranchDisplay*> a = buttons(p, 0);
    ASSERT_EQ(a.size(), 6u);
    // Columns are 97 wide with a gap of 10, so they start at 20, 127, 234 and 341, and the fourth
    // ends at 438, inside the picker's 460. Rows are 40 high with a gap of 8, which gives the step
    // of 48 below.
    EXPECT_EQ(a[0]->Bounds.Point2.X - a[0]->Bounds.Point1.X, 97);
    EXPECT_EQ(a[0]->Bounds.Point2.Y - a[0]->Bounds.Point1.Y, 40);
    EXPECT_EQ(a[1]->Bounds.Point1.X, 127);
    EXPECT_EQ(a[4]->Bounds.Point1.X, 20) << "the fifth in column 0";
    EXPECT_EQ(a[4]->Bounds.Point1.Y, a[0]->Bounds.Point1.Y + 48) << "of row 1";
    EXPECT_EQ(headline(a[0]), "H-Hid");
    EXPECT_EQ(headline(a[1]), "(none)");
    EXPECT_EQ(p->ContentBottom, a[5]->Bounds.Point2.Y + 10);
}

TEST_F(ComponentsClassicSignalPickerTest, TheFiltersActOnlyWhileAPreselectionIsSet)
{
    // One filter setting with the captions it should leave on level 0 and the headline expected
    // over the first of them.
    struct SCase
    {
        const char* pWhat;
        bool bPreselection;
        bool bShowHideable;
        int32_t iExcludeType;
        bool bLevelMeterUnits;
        std::vector<std::string> Offered;
        const char* pHeadline;
    };
    // The first row sets every filter and still expects all six entries, because no preselection
    // is given. An ExcludeType of 4 matches no entry of this tree, so those rows show the other
    // filters alone. A has the id -1 and passes every filter. Where Hid drops out, the headline
    // moves to A, now the first entry offered.
    const SCase aCases[] = {
        {"no preselection", false, false, 0, true, {"Hid", "A", "Leg", "Dif", "Live", "Max"}, "H-Hid"},
        {"legacy never", true, true, 4, false, {"Hid", "A", "Dif", "Live", "Max"}, "H-Hid"},
        {"hidden marks", true, false, 4, false, {"A", "Dif", "Live", "Max"}, "H-A"},
        {"log-type class 0", true, true, 0, false, {"A", "Max"}, "H-A"},
        {"log-type class 1", true, true, 1, false, {"Hid", "A", "Dif", "Live"}, "H-Hid"},
        {"level-meter units", true, true, 4, true, {"Hid", "A", "Live", "Max"}, "H-Hid"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        g_pTree = &kFilterTree;
        auto* p = AddWidget<ComponentsClassicSignalPicker>(EwNewRect(kLeft, kTop, kLeft + 460, kTop + 480));
        p->OnSetRootObject(CTestNode::Make(kFilterTree));
        // The filters are set before the preselection or the start signal, so that the first build
        // of the level already sees them.
        p->OnSetShowHideable(c.bShowHideable);
        p->ExcludeType = c.iExcludeType;
        if (c.bLevelMeterUnits)
            p->OnSetFilterByUnitSet(EwGetAutoObject(ParametersUNITS_LEVEL_SLM));
        // Made in every round but handed over only when the case asks for it.
        KitRef<EnumsE_SLM_LEVEL_TYPE> preselection = KitNew<EnumsE_SLM_LEVEL_TYPE>();
        preselection->SetIDPure(99);   // no node: nothing opens
        if (c.bPreselection)
            p->OnSetPreselection(preselection);
        else
            EwPostSignal(KitSlot(p, &ComponentsClassicSignalPicker::onStart), p);
        Settle();
        EXPECT_EQ(captions(p, 0), c.Offered);
        ASSERT_FALSE(buttons(p, 0).empty());
        EXPECT_EQ(headline(buttons(p, 0)[0]), c.pHeadline);
        EXPECT_FALSE(p->SelectionValid);
        // Each round places its picker at the same spot, so the old one is taken out first.
        Container()->Remove(p);
        Settle();
    }
}

// The seven level differences form a list level.
const SNode kListTree{"root", -1, false,
                      {{"A", -1, false, {{"LAEQ", 18}}},
                       {"Diff", -1, false,
                        {{"d115", 115}, {"d116", 116}, {"d117", 117}, {"d138", 138}, {"d139", 139}, {"d140", 140}, {"d141", 141}}},
                       {"C", -1, false, {{"LCEQ", 68}}}}};

TEST_F(ComponentsClassicSignalPickerTest, TheLevelDifferencesFormAListThatScrollsVerticallyOnly)
{
    ComponentsClassicSignalPicker* p = addPicker(kListTree);
    tap(button(p, 0, "Diff"));
    const std::vector<ComponentsMenuBranchDisplay*> a = buttons(p, 1);
    ASSERT_EQ(a.size(), 7u);
    CoreOutline* pFound = nullptr;
    for (int32_t i = 0; i < p->CountViews(); ++i)
        if (auto* o = EwCastObject<CoreOutline>(p->GetViewAtIndex(i)))
            pFound = o;
    ASSERT_NE(pFound, nullptr);
    // The outline has a fixed height and the seven entries scroll inside it.
    EXPECT_EQ(pFound->Bounds.Point2.Y - pFound->Bounds.Point1.Y, 168);
    ASSERT_NE(pFound->SlideHandler.get(), nullptr);
    EXPECT_FALSE(pFound->SlideHandler->SlideHorz);
    EXPECT_TRUE(pFound->SlideHandler->SlideVert);
    // List entries take a whole row, 420 of the picker's 460, instead of a 97 wide grid cell.
    for (ComponentsMenuBranchDisplay* b : a)
        EXPECT_EQ(b->Bounds.Point2.X - b->Bounds.Point1.X, 420) << b->CaptionText.ToUtf8();
    // The content ends 10 below the outline, not below the last button, because the buttons move
    // within the outline.
    EXPECT_EQ(p->ContentBottom, pFound->Bounds.Point2.Y + 10);
    Gallery("ClassicSignalPicker-list");
}

TEST_F(ComponentsClassicSignalPickerTest, ALeafCompletesTheSelectionAndAnUpperChoiceClearsItFirst)
{
    ComponentsClassicSignalPicker* p = addPicker(kListTree);
    tap(button(p, 0, "A"));
    // A is a branch, so the tap counts as a click but selects no id.
    EXPECT_EQ(p->SelectedId, -1);
    EXPECT_EQ(m_Outputs->Clicks, 1);
    tap(button(p, 1, "LAEQ"));
    EXPECT_TRUE(p->SelectionValid);
    EXPECT_EQ(p->SelectedId, 18);
    EXPECT_EQ(m_Outputs->Clicks, 2);
    // The expected ending is 9 characters long, hence the substr from size - 9.
    const std::string path = p->str.ToUtf8();
    EXPECT_EQ(path.substr(path.size() - 9), " => ID 18") << path;
    // Exactly one entry: opening A left the validity at false and so sent no notification.
    EXPECT_EQ(m_Outputs->Valid, (std::vector<bool>{true}));
    Gallery("ClassicSignalPicker-two-levels");

    tap(button(p, 0, "C"));
    EXPECT_FALSE(p->SelectionValid);
    // The choice of C adds a single false, and the new level below it does not make the selection
    // valid again.
    EXPECT_EQ(m_Outputs->Valid, (std::vector<bool>{true, false}));
    EXPECT_EQ(captions(p, 1), (std::vector<std::string>{"LCEQ"})) << "A's level went, C's came";
    EXPECT_EQ(p->SelectedId, -1);
}

// Two branches with one caption on level 1; the preselection 8 lies below
// the later one.
const SNode kPathTree{"root", -1, false,
                      {{"A", -1, false,
                        {{"FAST", -1, false, {{"LAF", 6}}}, {"FAST", -1, false, {{"LAFMAX", 8}, {"LAFMIN", 10}}}}},
                       {"C", -1, false, {{"FAST", -1, false, {{"LCF", 56}}}}}}};

TEST_F(ComponentsClassicSignalPickerTest, ThePreselectedPathOpensByItselfAndTheLaterEqualCaptionWins)
{
    ComponentsClassicSignalPicker* p = addPicker(kPathTree, 8);
    // Level 0 holds A and C, level 1 the two FAST entries and level 2 the leaves LAFMAX and
    // LAFMIN.
    EXPECT_EQ(p->LevelCount(), 3);
    EXPECT_TRUE(p->SelectionValid);
    EXPECT_EQ(p->SelectedId, 8);
    const std::vector<ComponentsMenuBranchDisplay*> fast = buttons(p, 1);
    ASSERT_EQ(fast.size(), 2u);
    // The chain carries only captions, so both FAST entries match it. The later one must stay
    // open, since the id 8 lies below it.
    EXPECT_FALSE(fast[0]->opened);
    EXPECT_TRUE(fast[1]->opened);
    EXPECT_EQ(captions(p, 2), (std::vector<std::string>{"LAFMAX", "LAFMIN"}));

    // Another branch on level 0: back first, then C opens, and its own FAST
    // matches the remembered caption; A is not opened again.
    tap(button(p, 0, "C"));
    EXPECT_FALSE(p->ShowCompleteSelection);
    EXPECT_FALSE(button(p, 0, "A")->opened);
    EXPECT_TRUE(button(p, 0, "C")->opened);
    EXPECT_EQ(captions(p, 2), (std::vector<std::string>{"LCF"})) << "C's FAST opened by its caption";
    // The path opens down to level 2, but LCF is not the preselected LAFMAX, so no leaf is chosen.
    EXPECT_FALSE(p->SelectionValid);
}

TEST_F(ComponentsClassicSignalPickerTest, AGlobalStateChangeRebuildsFromTheStartNode)
{
    ComponentsClassicSignalPicker* p = addPicker(kPathTree, 8);
    // Kept only to compare addresses after the rebuild; it must not be dereferenced then.
    ComponentsMenuBranchDisplay* pBefore = buttons(p, 0)[0];
    ReceiveGlobalState(0, kWordBOngoing);
    Settle();
    ASSERT_FALSE(buttons(p, 0).empty());
    EXPECT_NE(buttons(p, 0)[0], pBefore) << "the buttons are made anew";
    // The rebuild has to open the preselected path again, down to the same leaf.
    EXPECT_EQ(p->LevelCount(), 3);
    EXPECT_EQ(p->SelectedId, 8);
}

TEST_F(ComponentsClassicSignalPickerTest, APreselectionWithoutALeafRebuildsTheStartUnselected)
{
    ComponentsClassicSignalPicker* p = addPicker(kPathTree, 8);
    ASSERT_TRUE(p->SelectionValid);
    ASSERT_EQ(p->LevelCount(), 3);
    // Drops what was recorded while the picker started, so that the check below sees only the
    // effect of the new value.
    m_Outputs->Valid.clear();
    // A value the tree has no node for.
    m_Preselection->SetIDPure(56 + 1000);
    // The observers are told by hand after SetIDPure, which is how the picker learns of the new
    // id.
    EwNotifyObjObservers(m_Preselection, 0);
    Settle();
    EXPECT_EQ(p->LevelCount(), 1);
    EXPECT_FALSE(p->SelectionValid);
    EXPECT_EQ(p->SelectedId, -1);
    EXPECT_EQ(m_Outputs->Valid, (std::vector<bool>{false}));
    // A leaf again: its path opens and the selection is complete.
    m_Preselection->SetIDPure(56);
    EwNotifyObjObservers(m_Preselection, 0);
    Settle();
    EXPECT_TRUE(p->SelectionValid);
    EXPECT_EQ(p->SelectedId, 56);
}

TEST_F(ComponentsClassicSignalPickerTest, BadInputLeavesThePickerUnselected)
{
    // A value the tree has no node for.
    ComponentsClassicSignalPicker* p = addPicker(kPathTree, 56 + 1000);
    // Level 0 is still built and can be used; only the path below it stays closed.
    EXPECT_EQ(p->LevelCount(), 1);
    EXPECT_FALSE(p->SelectionValid);
    EXPECT_EQ(p->SelectedId, -1);

    // No tree at all.
    auto* pEmpty = AddWidget<ComponentsClassicSignalPicker>(EwNewRect(kLeft, kTop, kLeft + 460, kTop + 480));
    // Cleared so that the message found below must come from this start.
    m_Kit.ClearConsole();
    EwPostSignal(KitSlot(pEmpty, &ComponentsClassicSignalPicker::onStart), pEmpty);
    Settle();
    EXPECT_NE(m_Kit.Console().find("ERROR: Node does not exist!"), std::string::npos) << m_Kit.Console();
    // Without a root not even level 0 is made, unlike the unknown id above, which leaves one
    // level.
    EXPECT_EQ(pEmpty->LevelCount(), 0);
}
// Six levels below the root: one more than the picker keeps.
const SNode kDeepTree{"root", -1, false,
                      {{"L0", -1, false,
                        {{"L1", -1, false,
                          {{"L2", -1, false, {{"L3", -1, false, {{"L4", -1, false, {{"L5", 0}}}}}}}}}}}}};

TEST_F(ComponentsClassicSignalPickerTest, APreselectionDeeperThanFiveLevelsHalts)
{
    // In this style the test program is started anew for the death check and runs this test again
    // from the top up to EXPECT_EXIT, so the setup before it must not halt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    g_pTree = &kDeepTree;
    auto* p = AddWidget<ComponentsClassicSignalPicker>(EwNewRect(kLeft, kTop, kLeft + 460, kTop + 480));
    p->OnSetRootObject(CTestNode::Make(kDeepTree));
    KitRef<EnumsE_SLM_LEVEL_TYPE> preselection = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    preselection->SetIDPure(0);
    // Written to the field rather than through OnSetPreselection, which would start the picker.
    // The halt has to happen inside EXPECT_EXIT, in the child process, and not here.
    p->Preselection = preselection;
    // The chain to L5 has six captions for levels 0 to 5, while the picker's array holds five, so
    // index 5 is the first one out of range. The pattern lets other lines stand between the index
    // message and the panic.
    EXPECT_EXIT(p->addPreselectedNodesFromLeaf(p), ::testing::ExitedWithCode(1),
                "Array index 5 out of bounds 5\n(.|\n)*PANIC: System halted");
}
}  // namespace
}  // namespace components_classic_signal_picker_test
