// Slots, posted and idle signals, property references and observers.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rte_signal_test
{
namespace
{
// Filled by the slots below. Run() empties it before a pass, so a test sees just the entries of
// that pass.
std::vector<std::string> g_Log;

class TestValue : public KitObject
{
    KIT_CLASS(TestValue, KitObject, "Test::Value")
public:
    int32_t OnGetValue() { return Value; }
    // Setting the present value again notifies nobody. A real change is stored first and then
    // announced twice, to the observers of this property and to those of the whole object under id
    // 0, so observers that read the value get the new one.
    void OnSetValue(int32_t v)
    {
        if (v == Value)
            return;
        Value = v;
        EwNotifyRefObservers(KitPropRef<int32_t>(this, &TestValue::OnGetValue, &TestValue::OnSetValue));
        EwNotifyObjObservers(this, 0);
    }
    // A second property of the same type without a setter, for the tests of read-only references
    // and of observers kept apart by property.
    int32_t OnGetOther() { return 0; }
    KitString OnGetText() { return Text; }
    void OnSetText(KitString s) { Text = s; }
    // Typed as KitObject* while the setter takes TestValue*, so a reference to this property has
    // to pass the object on as the derived type.
    KitObject* OnGetPartner() { return Partner; }
    void OnSetPartner(TestValue* p) { Partner = p; }

    int32_t Value = 0;
    KitString Text;
    KitRef<TestValue> Partner;
};

class TestListener : public KitObject
{
    KIT_CLASS(TestListener, KitObject, "Test::Listener")
public:
    void OnA(KitObject* pSender) { Record("A", pSender); }
    void OnB(KitObject* pSender) { Record("B", pSender); }
    void OnC(KitObject* pSender) { Record("C", pSender); }
    // An entry is the listener's name followed by the method's letter: "LA" is OnA of the listener
    // named "L".
    void Record(const std::string& what, KitObject* pSender)
    {
        g_Log.push_back(std::string(Name) + what);
        LastSender = pSender;
    }
    const char* Name = "";
    // A plain pointer that does not keep the sender alive; the tests only compare it.
    KitObject* LastSender = nullptr;
};

// Posts further signals when it runs, as a widget's update posts its
// notification.
class TestChain : public KitObject
{
    KIT_CLASS(TestChain, KitObject, "Test::Chain")
public:
    void OnFirst(KitObject*)
    {
        g_Log.push_back("first");
        // Posted while a pass is running, so it waits for the next pass.
        EwPostSignal(KitSlot(this, &TestChain::OnSecond), this);
    }
    void OnSecond(KitObject*)
    {
        g_Log.push_back("second");
        EwPostSignal(KitSlot(this, &TestChain::OnThird), this);
    }
    void OnThird(KitObject*) { g_Log.push_back("third"); }
    void OnIdle(KitObject*)
    {
        g_Log.push_back("idle");
        EwIdleSignal(KitSlot(this, &TestChain::OnIdleAgain), this);
    }
    void OnIdleAgain(KitObject*) { g_Log.push_back("idle again"); }
};

class RteSignalTest : public ::testing::Test
{
protected:
    // m_Kit is declared before the pointers and built before this body, so the heap is there for
    // KitNew. Both objects are locked because the plain pointers would not keep them through the
    // reclamations some tests run.
    RteSignalTest()
    {
        g_Log.clear();
        m_pValue = KitNew<TestValue>();
        m_pListener = KitNew<TestListener>();
        m_pListener->Name = "L";
        EwLockObject(m_pValue);
        EwLockObject(m_pListener);
    }
    // Runs one pass and returns a copy of its entries. Whatever was logged before the call is
    // dropped, so check that first where it matters.
    std::vector<std::string> Run()
    {
        g_Log.clear();
        EwProcessSignals();
        return g_Log;
    }
    KitHarness m_Kit;
    TestValue* m_pValue;
    TestListener* m_pListener;
};

using Log = std::vector<std::string>;

TEST_F(RteSignalTest, SignalRunsAtOnceAndAnEmptySlotDoesNothing)
{
    EwSignal(KitSlot(m_pListener, &TestListener::OnA), m_pValue);
    EXPECT_EQ(g_Log, Log{"LA"});
    EXPECT_EQ(m_pListener->LastSender, m_pValue);

    EwSignal(KitSlot(), m_pValue);
    // A method without an object counts as empty just as a default slot does. None of these calls
    // leaves anything queued, hence the 0 from EwProcessSignals.
    EwSignal(KitSlot(static_cast<TestListener*>(nullptr), &TestListener::OnA), m_pValue);
    EwPostSignal(KitSlot(), m_pValue);
    EwIdleSignal(KitSlot(), nullptr);
    EXPECT_EQ(EwProcessSignals(), 0);
    EXPECT_EQ(g_Log, Log{"LA"});
}

TEST_F(RteSignalTest, SlotsCompareByObjectAndMethod)
{
    const KitSlot a(m_pListener, &TestListener::OnA);
    // The result is 0 for equal slots, as with strcmp. Either another method or another object
    // makes them differ.
    EXPECT_EQ(EwCompSlot(a, KitSlot(m_pListener, &TestListener::OnA)), 0);
    EXPECT_NE(EwCompSlot(a, KitSlot(m_pListener, &TestListener::OnB)), 0);
    EXPECT_NE(EwCompSlot(a, KitSlot(KitNew<TestListener>(), &TestListener::OnA)), 0);
    EXPECT_NE(EwCompSlot(a, KitSlot()), 0);
    EXPECT_EQ(EwCompSlot(KitSlot(), KitSlot()), 0);
}

TEST_F(RteSignalTest, RepostedSlotMovesToTheEndAndRunsOnceWithTheLatestSender)
{
    EwPostSignal(KitSlot(m_pListener, &TestListener::OnA), nullptr);
    EwPostSignal(KitSlot(m_pListener, &TestListener::OnB), nullptr);
    EwPostSignal(KitSlot(m_pListener, &TestListener::OnC), nullptr);
    // The queue is A, B, C at this point. Posting A again takes the old entry out and appends a
    // new one with m_pValue as sender, giving B, C, A.
    EwPostSignal(KitSlot(m_pListener, &TestListener::OnA), m_pValue);
    EXPECT_EQ(Run(), (Log{"LB", "LC", "LA"}));
    EXPECT_EQ(m_pListener->LastSender, m_pValue);
    EXPECT_EQ(EwProcessSignals(), 0);
}

TEST_F(RteSignalTest, IdleSignalWaitsUntilNoPostedSignalIsLeft)
{
    auto* pChain = KitNew<TestChain>();
    // Queued before the posted signal on purpose: being first in line does not make an idle signal
    // run first.
    EwIdleSignal(KitSlot(pChain, &TestChain::OnIdle), nullptr);
    EwPostSignal(KitSlot(pChain, &TestChain::OnFirst), nullptr);

    // Each pass runs what was posted before it; the idle signal waits while
    // the posted ones keep posting more.
    EXPECT_EQ(Run(), Log{"first"});
    EXPECT_EQ(Run(), Log{"second"});
    // OnThird posts nothing more, so the idle signal runs at the end of this same pass.
    EXPECT_EQ(Run(), (Log{"third", "idle"}));
    // An idle signal queued by an idle signal waits for the next pass.
    EXPECT_EQ(Run(), Log{"idle again"});
    EXPECT_EQ(EwProcessSignals(), 0);
}

TEST_F(RteSignalTest, TwoChangesInOneEventRunAnObjectObserverOnceInTheNextPass)
{
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnA), m_pValue, 0);
    m_pValue->OnSetValue(1);
    // Both changes notify, but they queue the same slot, which is then held once. The setter
    // itself runs no observer, so the log is still empty afterwards.
    m_pValue->OnSetValue(2);
    EXPECT_TRUE(g_Log.empty());
    EXPECT_EQ(Run(), Log{"LA"});
    EXPECT_EQ(m_pListener->LastSender, m_pValue);
    EXPECT_EQ(Run(), Log{});
}

TEST_F(RteSignalTest, ObserverIdsAndKindsAreSeparate)
{
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnA), m_pValue, 0);
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnB), m_pValue, 0x23455432);
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnB), m_pValue, 0x23455432);   // once only
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnC), m_pValue, 0x12344321);
    const KitPropRef<int32_t> value(m_pValue, &TestValue::OnGetValue, &TestValue::OnSetValue);
    auto* pRefListener = KitNew<TestListener>();
    pRefListener->Name = "R";
    EwAttachRefObserver(KitSlot(pRefListener, &TestListener::OnA), value);
    // Same object but another getter, so it counts as a different property and "RB" must not
    // appear below.
    EwAttachRefObserver(KitSlot(pRefListener, &TestListener::OnB), KitPropRef<int32_t>(m_pValue, &TestValue::OnGetOther));

    EwNotifyObjObservers(m_pValue, 0x23455432);
    EXPECT_EQ(Run(), Log{"LB"});
    EwNotifyObjObservers(m_pValue, 0x12344321);
    EXPECT_EQ(Run(), Log{"LC"});
    // Id 0 is an id like the others and no wildcard: the observers attached under the two other
    // ids stay quiet.
    EwNotifyObjObservers(m_pValue, 0);
    EXPECT_EQ(Run(), Log{"LA"});   // no property observer
    EwNotifyRefObservers(value);
    EXPECT_EQ(Run(), Log{"RA"});   // no object observer, not the other property
}

TEST_F(RteSignalTest, DetachedObserversAreNeverCalled)
{
    const KitSlot a(m_pListener, &TestListener::OnA);
    const KitPropRef<int32_t> value(m_pValue, &TestValue::OnGetValue, &TestValue::OnSetValue);
    EwAttachObjObserver(a, m_pValue, 0);
    EwAttachRefObserver(a, value);
    // Detaching names the same slot, object and id, or the same reference, as attaching did.
    EwDetachObjObserver(a, m_pValue, 0);
    EwDetachRefObserver(a, value);
    EwDetachObjObserver(a, m_pValue, 7);   // never attached: nothing
    // A changed value notifies both kinds of observer, so one call checks both detachments.
    m_pValue->OnSetValue(5);
    EXPECT_EQ(Run(), Log{});
}

TEST_F(RteSignalTest, ObserversOfDestroyedObjectsAreNeverCalled)
{
    // The observing object goes: notifying its old subject calls nobody.
    auto* pGone = KitNew<TestListener>();
    pGone->Name = "gone";
    EwAttachObjObserver(KitSlot(pGone, &TestListener::OnA), m_pValue, 0);
    // Being attached as an observer does not keep an object alive, so the listener goes here,
    // while the locked subject stays.
    EwReclaimMemory();
    m_pValue->OnSetValue(3);
    EXPECT_EQ(Run(), Log{});

    // The observed object goes: a new object, likely at the same address,
    // starts without observers.
    auto* pSubject = KitNew<TestValue>();
    EwAttachObjObserver(KitSlot(m_pListener, &TestListener::OnA), pSubject, 0);
    // The plain pointer held nothing. The subject goes because the observer attached to it does
    // not keep it either.
    pSubject = nullptr;
    EwReclaimMemory();
    // Several new objects make it likelier that the old address is used again. If the entry had
    // outlived its subject, "LA" would show up for one of them.
    for (int i = 0; i < 4; ++i)
        EwNotifyObjObservers(KitNew<TestValue>(), 0);
    EXPECT_EQ(Run(), Log{});
}

TEST_F(RteSignalTest, PropertyReferencesReadAndWriteThroughTheAccessors)
{
    const KitPropRef<int32_t> value(m_pValue, &TestValue::OnGetValue, &TestValue::OnSetValue);
    EwOnSetInt32(value, 42);
    EXPECT_EQ(m_pValue->Value, 42);
    EXPECT_EQ(EwOnGetInt32(value), 42);

    const KitPropRef<KitString> text(m_pValue, &TestValue::OnGetText, &TestValue::OnSetText);
    EwOnSetString(text, "abc");
    EXPECT_EQ(EwOnGetString(text), KitString("abc"));

    auto* pPartner = KitNew<TestValue>();
    const KitPropRef<KitObject*> partner(m_pValue, &TestValue::OnGetPartner, &TestValue::OnSetPartner);
    EwOnSetObject(partner, pPartner);
    EXPECT_EQ(EwOnGetObject(partner), pPartner);

    // Read-only and null references.
    const KitPropRef<int32_t> other(m_pValue, &TestValue::OnGetOther);
    // There is no setter, so the write is ignored. Reading through a null reference gives 0 or the
    // empty string.
    EwOnSetInt32(other, 5);
    EXPECT_EQ(EwOnGetInt32(KitPropRef<int32_t>()), 0);
    EXPECT_EQ(EwOnGetString(KitPropRef<KitString>()), KitString());
}

// Has a property reference and a slot as fields, the two kinds of field whose objects must stay
// alive with the holder.
class TestHolder : public KitObject
{
    KIT_CLASS(TestHolder, KitObject, "Test::Holder")
public:
    KitPropRef<int32_t> Ref;
    KitSlot Slot;
};

TEST_F(RteSignalTest, PropertyReferenceAndSlotFieldsKeepTheirObjects)
{
    auto* pHolder = KitNew<TestHolder>();
    pHolder->Ref = KitPropRef<int32_t>(KitNew<TestValue>(), &TestValue::OnGetValue, &TestValue::OnSetValue);
    pHolder->Slot = KitSlot(KitNew<TestListener>(), &TestListener::OnA);
    EwLockObject(pHolder);
    EwReclaimMemory();
    // The holder, the value and the listener it refers to, and the fixture's locked pair: 3 + 2.
    EXPECT_EQ(KitHeapObjectCount(), 5);
    EXPECT_EQ(EwOnGetInt32(pHolder->Ref), 0);

    EwUnlockObject(pHolder);
    EwReclaimMemory();
    EXPECT_EQ(KitHeapObjectCount(), 2);   // the fixture's locked pair
}
}   // namespace
}  // namespace rte_signal_test
