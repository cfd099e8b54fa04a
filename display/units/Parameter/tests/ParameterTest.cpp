// Parameter objects against a raw peer on the measurement program's path:
// what they send, when they tell their observers, and what they take in.
#include "DisplayLinkFixture.h"
#include "ParamRegistry.h"
#include "Parameter/Parameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace parameter_test
{
namespace
{
using namespace std::chrono_literals;
using namespace displaytest;

// Counts the notifications of one object and of one of its properties.
class CWatcher : public KitObject
{
    KIT_CLASS(CWatcher, KitObject, "Test::Watcher")
public:
    void OnObject(KitObject*) { ++iObject; }
    void OnValue(KitObject*) { ++iValue; }
    int32_t iObject = 0;
    int32_t iValue = 0;
};

// Each test starts from a link that ready() has opened and a watcher whose counts are zero.
// Objects under test live as long as m_aKeep refers to them, so a raw pointer from bound() stays
// usable until that vector is cleared.
class ParameterTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        ready();
        m_Watcher = KitNew<CWatcher>();
    }

    // Binding posts a request for the value; draining it here leaves the test with only the
    // messages it causes itself.
    template <class T>
    T* bound(int32_t iPid)
    {
        T* p = KitNew<T>();
        m_aKeep.push_back(p);
        p->OnSetPid(iPid);
        sent(true);
        return p;
    }
    // The two observers are separate: one hangs on the object as a whole, the other on the
    // property that the getter identifies. A lock can therefore silence one and not the other.
    template <class T, class V>
    void watch(T* p, V (T::*getter)())
    {
        EwAttachObjObserver(KitSlot(m_Watcher.get(), &CWatcher::OnObject), p, 0);
        EwAttachRefObserver(KitSlot(m_Watcher.get(), &CWatcher::OnValue), KitPropRef<V>(p, getter));
    }
    void resetCounts()
    {
        // Settling comes before the zeroing, so that notifications still pending are not counted
        // against the next step.
        m_Kit.Settle();
        m_Watcher->iObject = m_Watcher->iValue = 0;
    }

    KitRef<CWatcher> m_Watcher;
    std::vector<KitRef<ParameterParameter>> m_aKeep;
};

TEST_F(ParameterTest, BindingRegistersAndAsksForTheValueOnce)
{
    auto* p = KitNew<ParameterTypeUint32>();
    m_aKeep.push_back(p);
    p->OnSetPid(321);
    EXPECT_EQ(I_GetRegisteredParameter(321), p);
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(321)}));
    // Binding to the pid it already has is no change: the value is not asked for again.
    p->OnSetPid(321);
    EXPECT_TRUE(sent(true).empty());
}

TEST_F(ParameterTest, ALocalChangeIsSentOnceAndAnEqualValueIsNoChange)
{
    auto* p = bound<ParameterTypeUint32>(100);
    p->OnSetValue(5);
    sent();
    watch(p, &ParameterTypeUint32::OnGetValue);
    resetCounts();

    p->OnSetValue(5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_Watcher->iObject, 0);
    EXPECT_EQ(m_Watcher->iValue, 0);

    p->OnSetValue(6);
    // The bytes are spelled out rather than built with message(), which pins the layout: the last
    // two words are the pid, 100, and the value, 6, each with its low byte first.
    EXPECT_EQ(sent(), (std::vector<Bytes>{Bytes{0, 0, 1, 0, 0, 0, 0, 0, 100, 0, 0, 0, 6, 0, 0, 0}}));
    EXPECT_EQ(m_Watcher->iObject, 1);
    EXPECT_EQ(m_Watcher->iValue, 1);
}

TEST_F(ParameterTest, AReceivedValueIsToldButNotSentBack)
{
    auto* p = bound<ParameterTypeUint32>(100);
    watch(p, &ParameterTypeUint32::OnGetValue);
    receive(100, le32(7));
    EXPECT_EQ(p->Value, 7u);
    EXPECT_EQ(m_Watcher->iObject, 1);
    EXPECT_TRUE(sent().empty());
    // The received 7 is now the current value, so setting 7 locally is an equal value and stays
    // silent.
    p->OnSetValue(7);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ParameterTest, LocksHoldBackSendingOrTheObjectsObservers)
{
    auto* p = bound<ParameterTypeUint32>(100);
    watch(p, &ParameterTypeUint32::OnGetValue);
    // With sending locked the value still changes and its observers are told. Unlocking does not
    // catch up on what was held back; it takes Publish to send the current value, 8.
    p->lockSending();
    p->OnSetValue(8);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_Watcher->iObject, 1);
    p->unlockSending();
    EXPECT_TRUE(sent().empty());
    p->Publish();
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(100, le32(8))}));

    resetCounts();
    // This lock works the other way round: the message goes out and the property's observer is
    // told, but the object's observer is not.
    p->lockLocalUpdate();
    p->OnSetValue(9);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(m_Watcher->iValue, 1);
    EXPECT_EQ(m_Watcher->iObject, 0);
    p->unlockLocalUpdate();
}

TEST_F(ParameterTest, NotDefinedCountsAsAChangeEveryTime)
{
    auto* p = bound<ParameterTypeFloat>(200);
    // NaN compares unequal to everything, itself included, so the equality test that drops a
    // repeated value never holds for it. Both calls send, and the value travels as the word
    // 0x7FFFFFFF, low byte first.
    p->OnSetValue(std::nanf(""));
    p->OnSetValue(std::nanf(""));
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(200, Bytes{0xFF, 0xFF, 0xFF, 0x7F}), message(200, Bytes{0xFF, 0xFF, 0xFF, 0x7F})}));
    // 94.5 is 1.4765625 times 64, which as a 32-bit IEEE float is 0x42BD0000.
    p->OnSetValue(94.5f);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(200, le32(0x42BD0000))}));
}

TEST_F(ParameterTest, AnUnboundObjectNeverSends)
{
    // Without OnSetPid the pid stays -1. The steps try setting, publishing and unlocking in turn,
    // as each could otherwise lead to a message without a valid address.
    const KitRef<ParameterTypeInt32> p = KitNew<ParameterTypeInt32>();
    p->OnSetValue(4);
    p->Publish();
    p->lockSending();
    p->unlockSending();
    p->OnSetValue(5);
    p->Publish();
    EXPECT_TRUE(sent(true).empty());
    EXPECT_EQ(p->Pid, -1);
}

TEST_F(ParameterTest, AShortPayloadLeavesTheStartingValue)
{
    auto* p = bound<ParameterTypeInt32>(300);
    p->OnSetValue(12);
    sent();
    testing::internal::CaptureStdout();
    // Two bytes arrive where four are needed. The object does not keep its 12 but falls back to
    // the starting value, -1, and that fallback is not sent to the peer.
    receive(300, Bytes{1, 2});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid data size ! Size: 4\n");
    EXPECT_EQ(p->Value, -1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ParameterTest, ObjectsGiveBackOnlyTheirOwnRegistration)
{
    auto* pFirst = bound<ParameterTypeUint32>(400);
    testing::internal::CaptureStdout();
    {
        // The second object finds pid 400 taken and is not entered. When it is reclaimed it must
        // leave the entry alone, or the first object would stop receiving its messages.
        KitRef<ParameterTypeUint32> second = KitNew<ParameterTypeUint32>();
        second->OnSetPid(400);
    }
    m_Kit.Settle();   // the second is reclaimed
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Parameter 400 already registered! \n");
    EXPECT_EQ(I_GetRegisteredParameter(400), pFirst);

    // Dropping the last reference to the first object does clear the entry; pFirst must not be
    // used after this.
    m_aKeep.clear();
    m_Kit.Settle();
    EXPECT_EQ(I_GetRegisteredParameter(400), nullptr);
}

TEST_F(ParameterTest, RequestingTheSameIdTwiceSendsTwoRequests)
{
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    pDevice->ParamRequest(3);
    pDevice->ParamRequest(3);
    pDevice->ParamRequest(7);   // the request parameter itself is never asked for
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(3), request(3)}));
}

// An enumeration of six members: 4 hidden, 5 of a legacy member.
class CTestEnum : public ParameterTypeEnum
{
    KIT_CLASS(CTestEnum, ParameterTypeEnum, "Test::Enum")
public:
    // Has to match the size of aiIds, over which GetIDByIndex answers.
    CTestEnum() { NoOfEntries = 6; }
    KitString GetTypeByEnum(int32_t iId) override { return KitString(iId == 5 ? "MEMBER_LEGACY" : "MEMBER"); }
    bool GetHideByEnum(int32_t iId) override { return iId == 4; }
    bool GetDisableByEnum(int32_t) override { return false; }
    KitString GetEnumName(int32_t) override { return KitString(); }
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < 6 ? aiIds[iIndex] : -1; }
    int32_t GetNumbersOfValidEntry() override { return GetNoOfValidElements(); }
    int32_t aiIds[6] = {0, 1, 2, 3, 4, 5};
};

TEST_F(ParameterTest, EnumerationsListOnlyTheIdsThatMayBeShown)
{
    const KitRef<CTestEnum> e = KitNew<CTestEnum>();
    m_Kit.Settle();
    EXPECT_TRUE(e->LookupValid);
    // Of the six ids, 4 is hidden and 5 is left out for its legacy type name, so positions 0 to 3
    // hold ids 0 to 3. Position 4 is past the end and gives -1, while GetIndexByID counts over all
    // the ids and still finds the hidden 4.
    EXPECT_EQ(e->GetNumbersOfValidEntry(), 4);
    EXPECT_EQ(e->GetValidIDByIndex(3), 3);
    EXPECT_EQ(e->GetValidIDByIndex(4), -1);
    EXPECT_EQ(e->GetValidIDByIndex(-1), -1);
    EXPECT_EQ(e->GetValidIndexByID(4), -1);
    EXPECT_EQ(e->GetValidIndexByID(3), 3);
    EXPECT_EQ(e->GetIndexByID(4), 4);

    // Bit 2 hides id 2 at once. The list becomes 0, 1, 3, so id 3 moves up to position 2.
    e->OnSetManualHideByID(1u << 2);
    EXPECT_EQ(e->NoOfValidEntries, 3);
    EXPECT_EQ(e->GetValidIDByIndex(2), 3);
    EXPECT_EQ(e->GetValidIndexByID(2), -1);

    // The mask reaches ids 0 to 31 only.
    e->aiIds[0] = 33;
    // The ids are now 33, 1, 2, 3, 4, 5. A full mask hides 1 to 5, but 33 has no bit in it and
    // stays; shifting a 32-bit value by 33 would be undefined in C++.
    e->OnSetManualHideByID(0xFFFFFFFF);
    EXPECT_EQ(e->NoOfValidEntries, 1);
    EXPECT_EQ(e->GetValidIDByIndex(0), 33);

    EXPECT_EQ(e->GetValueAsString(), e->GetTextByEnum(e->ID));
    // The qualified call picks the base class's version whatever a derived class overrides: it
    // gives the id in decimal.
    EXPECT_EQ(e->ParameterTypeEnum::GetTextByEnum(12), KitString("12"));
}
}  // namespace
}  // namespace parameter_test
