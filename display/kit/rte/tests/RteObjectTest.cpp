// Classes, reclamation and auto-objects of the kit runtime.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rte_object_test
{
namespace
{
// Destructors, slots and hooks of the test classes append here, and the tests read it to learn
// what ran, how often and in which order. It is global because a destructor run by a reclamation
// has no other way to report.
std::vector<std::string> g_Log;

class TestNode : public KitObject
{
    KIT_CLASS(TestNode, KitObject, "Test::Node")
public:
    // Name is read at destruction, so a test may set it at any time before the object goes.
    ~TestNode() override { g_Log.push_back("done " + Name); }
    void OnPing(KitObject*) { g_Log.push_back("ping " + Name); }

    std::string Name = "?";
    // Next and Back both keep the object they refer to alive, so the two together can close a
    // cycle between two nodes.
    KitRef<TestNode> Next;
    KitSlot Back;
};

// Has a slot method that exists only in the derived class, so the cycle test can store a slot on a
// group in a plain node's field.
class TestGroup : public TestNode
{
    KIT_CLASS(TestGroup, TestNode, "Test::Group")
public:
    void OnChildEvent(KitObject*) {}
};

// An object with a node embedded in it, as a widget embeds its inner views.
class TestOuter : public KitObject
{
    KIT_CLASS(TestOuter, KitObject, "Test::Outer")
public:
    ~TestOuter() override { g_Log.push_back("done outer"); }
    // Lies inside the outer object's memory and is destroyed with it, so the heap count does not
    // count it as an object of its own.
    TestNode Inner;
};

class TestBase : public KitObject
{
    KIT_CLASS(TestBase, KitObject, "Test::Base")
public:
    // While a base constructor runs, C++ resolves virtual calls to the base version. Describe()
    // therefore gives "base" here even when a TestDerived is being made.
    TestBase()
    {
        g_Log.push_back("init sees " + Describe());
        // The slot names a virtual method and runs only in EwProcessSignals, after construction
        // has finished, so the call then reaches the override of the complete object.
        EwPostSignal(KitSlot(this, &TestBase::Hook), this);
    }
    virtual std::string Describe() { return "base"; }
    virtual void Hook(KitObject*) { g_Log.push_back("hook base"); }
};

class TestDerived : public TestBase
{
    KIT_CLASS(TestDerived, TestBase, "Test::Derived")
public:
    std::string Describe() override { return "derived"; }
    void Hook(KitObject*) override { g_Log.push_back("hook derived"); }
};

// The pure virtual method makes the class impossible to create, yet it still has a class value
// that can be passed to EwNewObjectIndirect.
class TestAbstract : public KitObject
{
    KIT_CLASS(TestAbstract, KitObject, "Test::Abstract")
public:
    virtual void Draw() = 0;
};

// The result is a plain pointer and keeps nothing alive: store it in a KitRef, lock it or queue a
// signal on it before the next reclamation. The heap must have room, as the name is written
// without a check for nullptr.
TestNode* NewNode(const std::string& name)
{
    TestNode* p = KitNew<TestNode>();
    p->Name = name;
    return p;
}

// Used where several objects go in one reclamation, so that a test does not depend on the order of
// their destruction.
int Count(const std::string& entry)
{
    return static_cast<int>(std::count(g_Log.begin(), g_Log.end(), entry));
}

class RteObjectTest : public ::testing::Test
{
protected:
    RteObjectTest() { g_Log.clear(); }
    KitHarness m_Kit;
};

TEST_F(RteObjectTest, ClassesAreValuesThatMakeAndCastObjects)
{
    const KitClass* pClass = TestDerived::Class();   // as a popup record holds its class
    KitObject* pObject = EwNewObjectIndirect(pClass, 0);
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetClass(), TestDerived::Class());
    EXPECT_STREQ(pObject->GetClass()->TypeName, "Test::Derived");

    // The cast follows the object's real class up its chain of bases. The unrelated TestNode gives
    // nullptr, and so does the plain TestBase below when TestDerived is asked for.
    EXPECT_EQ(EwCastObject<TestBase>(pObject), pObject);
    EXPECT_EQ(EwCastObject<TestDerived>(pObject), pObject);
    EXPECT_EQ(EwCastObject<TestNode>(pObject), nullptr);
    EXPECT_EQ(EwCastObject(pObject, KitObject::Class()), pObject);
    EXPECT_EQ(EwCastObject<TestDerived>(KitNew<TestBase>()), nullptr);
    EXPECT_EQ(EwCastObject<TestBase>(nullptr), nullptr);

    EXPECT_EQ(EwNewObjectIndirect(TestAbstract::Class(), 0), nullptr);
    EXPECT_EQ(EwNewObjectIndirect(nullptr, 0), nullptr);
}

TEST_F(RteObjectTest, BaseInitCallsTheBaseVersionAndItsPostedSlotReachesTheOverride)
{
    // The returned pointer is dropped; the signal posted by the constructor is what still refers
    // to the object.
    KitNew<TestDerived>();
    EXPECT_EQ(g_Log, std::vector<std::string>{"init sees base"});
    EwProcessSignals();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"init sees base", "hook derived"}));
}

TEST_F(RteObjectTest, UnreachableCycleIsDestroyedOnceEach)
{
    KitRef<TestGroup> root = KitNew<TestGroup>();
    root->Name = "group";
    TestNode* pChild = NewNode("child");
    root->Next = pChild;
    pChild->Back = KitSlot(root.get(), &TestGroup::OnChildEvent);   // back to its owner
    pChild->Next = NewNode("grandchild");

    // root is the only reference from outside. Group, child and grandchild are all reached through
    // it, so the count stays at 3.
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 3);
    EXPECT_TRUE(g_Log.empty());

    // Group and child still refer to each other through Next and Back, so counting references
    // alone would never free them. They go because nothing outside reaches them any more.
    root = nullptr;
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 0);
    EXPECT_EQ(Count("done group"), 1);
    EXPECT_EQ(Count("done child"), 1);
    EXPECT_EQ(Count("done grandchild"), 1);
    // Three entries in all: nothing was destroyed twice by way of the cycle.
    EXPECT_EQ(g_Log.size(), 3u);
}

// Reclamation runs only after something was let go, and places each field
// once, where it lies. Each row lets go of its object one way, after a
// reclamation that already placed the fields around it; a way that is not
// noticed leaves the object alive, a field placed wrong keeps a dead one or
// drops a live one.
TEST_F(RteObjectTest, EveryWayOfLettingGoIsNoticedWhereverTheFieldLies)
{
    struct SCase
    {
        const char* pszHow;
        // Called with holder referring to "target" and target to "behind". It must return with
        // nothing holding target, but without a reclamation after the last letting go, since the
        // caller checks that target is still alive.
        void (*pfnLetGo)(KitRef<TestNode>& holder, TestNode*& pLocked);
    };
    const SCase aCases[] = {
        {"a field inside a live object cleared", [](KitRef<TestNode>& holder, TestNode*&) { holder->Next = nullptr; }},
        {"a field inside a live object pointed elsewhere",
         [](KitRef<TestNode>& holder, TestNode*&) { holder->Next = holder.get(); }},
        {"a slot inside a live object copied over", [](KitRef<TestNode>& holder, TestNode*&) {
             // The slot takes over before Next is cleared, so target survives the reclamation in
             // between and copying over the slot is what lets it go. The new slot refers to the
             // holder itself.
             holder->Back = KitSlot(holder->Next.get(), &TestNode::OnPing);
             holder->Next = nullptr;
             EwReclaimMemory();   // the slot holds it
             holder->Back = KitSlot(holder.get(), &TestNode::OnPing);
         }},
        {"the last lock taken off", [](KitRef<TestNode>& holder, TestNode*& pLocked) {
             // The plain pointer keeps nothing alive, so from the clearing of Next until the
             // unlock the lock alone holds target.
             pLocked = holder->Next;
             EwLockObject(pLocked);
             holder->Next = nullptr;
             EwReclaimMemory();   // the lock holds it
             EwUnlockObject(pLocked);
         }},
        {"a field counted, then a local made after it, both let go", [](KitRef<TestNode>& holder, TestNode*&) {
             // The local is destroyed when the function returns, after Next was cleared, so its
             // destructor is the last letting go.
             KitRef<TestNode> local = holder->Next.get();
             holder->Next = nullptr;
         }},
        {"a root field made since the last reclamation destroyed", [](KitRef<TestNode>& holder, TestNode*&) {
             // Made with new so that its life can end at a chosen point after a reclamation, and
             // so that the reference lies outside any kit object.
             auto* pLocal = new KitRef<TestNode>(holder->Next.get());
             holder->Next = nullptr;
             EwReclaimMemory();   // the new root holds it
             delete pLocal;
         }},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszHow);
        g_Log.clear();
        KitRef<TestNode> holder = NewNode("holder");
        holder->Next = NewNode("target");
        holder->Next->Next = NewNode("behind");
        EwReclaimMemory();
        ASSERT_EQ(KitHeapObjectCount(), 3);

        TestNode* pLocked = nullptr;
        c.pfnLetGo(holder, pLocked);
        EXPECT_EQ(Count("done target"), 0) << "still held until the reclamation";
        EwReclaimMemory();
        EXPECT_EQ(Count("done target"), 1);
        EXPECT_EQ(Count("done behind"), 1);
        EXPECT_EQ(Count("done holder"), 0);

        // A reclamation with nothing let go since keeps what is reachable,
        // a new field inside a live object among it.
        holder->Next = NewNode("kept");
        // Run twice so that the second one starts with nothing changed since the first.
        EwReclaimMemory();
        EwReclaimMemory();
        EXPECT_EQ(Count("done kept"), 0);
        // In the row that copied over the slot, Back still refers to the holder, so this also
        // shows that an object referring to itself goes.
        holder = nullptr;
        EwReclaimMemory();
        EXPECT_EQ(KitHeapObjectCount(), 0);
    }
}

TEST_F(RteObjectTest, LockedObjectAndWhatItRefersToSurvive)
{
    TestNode* pLocked = NewNode("locked");
    pLocked->Next = NewNode("held");
    NewNode("loose");

    EwLockObject(pLocked);
    EwLockObject(pLocked);   // locks nest
    EwReclaimMemory();
    EXPECT_EQ(g_Log, std::vector<std::string>{"done loose"});

    // Two locks and one unlock leave one lock, so "locked" stays, and "held" with it through Next.
    EwUnlockObject(pLocked);
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 2);

    EwUnlockObject(pLocked);
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 0);
}

TEST_F(RteObjectTest, ObjectHeldOnlyByAPostedSignalLivesUntilItRan)
{
    TestNode* pNode = NewNode("posted");
    EwPostSignal(KitSlot(pNode, &TestNode::OnPing), nullptr);
    // Only the queue refers to the node here. Were it not treated as holding, the signal would
    // later run on a destroyed object.
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 1);

    EXPECT_EQ(EwProcessSignals(), 1);
    EwReclaimMemory();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"ping posted", "done posted"}));

    // Idle signals and their senders hold too.
    TestNode* pIdle = NewNode("idle");
    TestNode* pSender = NewNode("sender");
    EwIdleSignal(KitSlot(pIdle, &TestNode::OnPing), pSender);
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 2);
    EwProcessSignals();
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 0);
}

TEST_F(RteObjectTest, ReferenceToAnEmbeddedObjectKeepsItsOwner)
{
    TestOuter* pOuter = KitNew<TestOuter>();
    pOuter->Inner.Name = "inner";
    pOuter->Inner.Next = NewNode("held by inner");
    // Refers to an address inside the outer object rather than to its start, so a reclamation has
    // to find the owner from it. The count of 2 below is the outer object and "held by inner".
    KitRef<TestNode> keep = &pOuter->Inner;

    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 2);
    EXPECT_TRUE(g_Log.empty());

    keep = nullptr;
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 0);
    EXPECT_EQ(Count("done outer"), 1);
    EXPECT_EQ(Count("done inner"), 1);
    EXPECT_EQ(Count("done held by inner"), 1);
}

TEST_F(RteObjectTest, CreationFailsBeyondTheBudgetAndReclamationGivesItBack)
{
    // Gives up the heap set up by the harness, so that the test can choose a budget of its own.
    EwDoneHeap();
    EXPECT_EQ(KitNew<TestNode>(), nullptr);   // no heap
    EwInitHeap(0);
    // The budget is exactly two nodes. The third creation gives nullptr although "a" and "b" are
    // unreferenced: creating does not reclaim by itself, the explicit call below does.
    EwAddHeapMemoryPool(nullptr, 2 * static_cast<int32_t>(sizeof(TestNode)));
    EXPECT_NE(NewNode("a"), nullptr);
    EXPECT_NE(NewNode("b"), nullptr);
    EXPECT_EQ(KitNew<TestNode>(), nullptr);
    EXPECT_EQ(KitHeapBytesInUse(), static_cast<int64_t>(2 * sizeof(TestNode)));

    EwReclaimMemory();
    EXPECT_EQ(KitHeapBytesInUse(), 0);
    EXPECT_NE(KitNew<TestNode>(), nullptr);
}

TEST_F(RteObjectTest, DoneHeapDestroysEvenLockedObjectsAndDropsQueuedSignals)
{
    TestNode* pLocked = NewNode("locked");
    EwLockObject(pLocked);
    EwPostSignal(KitSlot(NewNode("queued"), &TestNode::OnPing), nullptr);
    EwDoneHeap();
    EXPECT_EQ(KitHeapObjectCount(), 0);
    EXPECT_EQ(Count("done locked"), 1);
    EXPECT_EQ(Count("done queued"), 1);
    // The queued signal went with the heap; had it stayed, this call would run a slot on a
    // destroyed node.
    EXPECT_EQ(EwProcessSignals(), 0);
}

int g_iAutoInits = 0;

void InitAutoNode(TestNode* pNode)
{
    ++g_iAutoInits;
    pNode->Name = "auto";
}

// Only a record of a name and an initialiser; the node is made at the first EwGetAutoObject.
const KitAutoObject<TestNode> TestAutoNode{{"Test::AutoNode"}, &InitAutoNode};

TEST_F(RteObjectTest, AutoObjectIsMadeOnceAndAgainAfterReclamation)
{
    g_iAutoInits = 0;
    TestNode* pFirst = EwGetAutoObject(TestAutoNode);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(EwGetAutoObject(TestAutoNode), pFirst);
    EXPECT_EQ(g_iAutoInits, 1);
    EXPECT_EQ(pFirst->Name, "auto");

    // While referred to it stays; the table itself does not keep it.
    KitRef<TestNode> user = pFirst;
    EwReclaimMemory();
    EXPECT_EQ(EwGetAutoObject(TestAutoNode), pFirst);
    user = nullptr;
    EwReclaimMemory();
    EXPECT_EQ(Count("done auto"), 1);

    TestNode* pSecond = EwGetAutoObject(TestAutoNode);
    ASSERT_NE(pSecond, nullptr);
    // The initialiser's count proves that a new object was made. Comparing pointers would not,
    // since the new node may lie at the old address.
    EXPECT_EQ(g_iAutoInits, 2);
    EXPECT_EQ(EwGetAutoObject(TestAutoNode), pSecond);
}

// Re-entering the access from the object's own initialisation finds the
// object being initialised instead of making a second one.
TestNode* g_pSeenFromInit = nullptr;
// Declared ahead because the initialiser names the record and the record names the initialiser.
extern const KitAutoObject<TestNode> TestSelfAutoNode;
void InitSelfAutoNode(TestNode*)
{
    // The node has to be findable before its initialiser is called. Otherwise this access would
    // make another node and call the initialiser again, without end.
    g_pSeenFromInit = EwGetAutoObject(TestSelfAutoNode);
}
const KitAutoObject<TestNode> TestSelfAutoNode{{"Test::SelfAutoNode"}, &InitSelfAutoNode};

TEST_F(RteObjectTest, AutoObjectInitSeesItself)
{
    TestNode* pNode = EwGetAutoObject(TestSelfAutoNode);
    EXPECT_EQ(g_pSeenFromInit, pNode);
    EXPECT_EQ(KitHeapObjectCount(), 1);
}
}   // namespace
}  // namespace rte_object_test
