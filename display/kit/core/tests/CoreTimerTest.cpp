// Timers on the test clock.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace core_timer_test
{
namespace
{
class TestAlarm : public KitObject
{
    KIT_CLASS(TestAlarm, KitObject, "Test::Alarm")
public:
    void OnTrigger(KitObject* pSender)
    {
        Fired.push_back(KitGetTicks());
        LastSender = pSender;
        if (pStopOnFire)
            pStopOnFire->OnSetEnabled(false);
    }
    std::vector<uint32_t> Fired;
    KitObject* LastSender = nullptr;
    CoreTimer* pStopOnFire = nullptr;
};

class CoreTimerTest : public ::testing::Test
{
protected:
    CoreTimerTest()
    {
        m_pAlarm = KitNew<TestAlarm>();
        EwLockObject(m_pAlarm);
    }
    CoreTimer* NewTimer(int32_t iPeriod, int32_t iBegin)
    {
        CoreTimer* pTimer = KitNew<CoreTimer>();
        EwLockObject(pTimer);
        pTimer->OnSetPeriod(iPeriod);
        pTimer->OnSetBegin(iBegin);
        pTimer->OnTrigger = KitSlot(m_pAlarm, &TestAlarm::OnTrigger);
        return pTimer;
    }
    KitHarness m_Kit;
    TestAlarm* m_pAlarm;
};

TEST_F(CoreTimerTest, OneShotWithBeginFiresOnceAndSwitchesOff)
{
    CoreTimer* pTimer = NewTimer(0, 300);
    pTimer->OnSetEnabled(true);
    m_Kit.RunFor(1000);
    EXPECT_EQ(m_pAlarm->Fired, std::vector<uint32_t>{300});
    EXPECT_EQ(m_pAlarm->LastSender, pTimer);
    EXPECT_FALSE(pTimer->Enabled);

    // Enabling it again starts it again.
    pTimer->OnSetEnabled(true);
    m_Kit.RunFor(300);
    EXPECT_EQ(m_pAlarm->Fired, (std::vector<uint32_t>{300, 1300}));
}

TEST_F(CoreTimerTest, PeriodicTimerKeepsItsPhase)
{
    CoreTimer* pTimer = NewTimer(100, 0);
    pTimer->OnSetEnabled(true);
    m_Kit.RunFor(350);
    EXPECT_EQ(m_pAlarm->Fired, (std::vector<uint32_t>{100, 200, 300}));

    // A late pass fires once and the next expiry stays on the grid.
    m_Kit.Advance(270);   // now 620: 400, 500 and 600 passed
    EXPECT_EQ(EwProcessTimers(), 1);
    EXPECT_EQ(EwNextTimerExpiration(), 80);
    EXPECT_EQ(m_pAlarm->Fired.size(), 4u);

    pTimer->OnSetEnabled(false);
    m_Kit.RunFor(500);
    EXPECT_EQ(m_pAlarm->Fired.size(), 4u);
}

TEST_F(CoreTimerTest, BeginThenPeriodAndRestart)
{
    CoreTimer* pTimer = NewTimer(100, 30);
    pTimer->OnSetEnabled(true);
    m_Kit.RunFor(250);
    EXPECT_EQ(m_pAlarm->Fired, (std::vector<uint32_t>{30, 130, 230}));

    m_pAlarm->Fired.clear();
    pTimer->StartTimer();   // at 250: from now on
    m_Kit.RunFor(200);
    EXPECT_EQ(m_pAlarm->Fired, (std::vector<uint32_t>{280, 380}));

    m_pAlarm->Fired.clear();
    pTimer->OnSetPeriod(50);   // a running timer starts over
    m_Kit.RunFor(100);
    EXPECT_EQ(m_pAlarm->Fired, (std::vector<uint32_t>{480, 530}));
}

TEST_F(CoreTimerTest, NextExpirationIsDueSoonOrNone)
{
    EXPECT_EQ(EwNextTimerExpiration(), 0x7FFFFFFF);
    CoreTimer* pTimer = NewTimer(10, 0);
    pTimer->OnSetEnabled(true);
    m_Kit.Advance(7);
    EXPECT_EQ(EwNextTimerExpiration(), 3);
    m_Kit.Advance(5);
    EXPECT_EQ(EwNextTimerExpiration(), 0);
    pTimer->OnSetEnabled(false);
    EXPECT_EQ(EwNextTimerExpiration(), 0x7FFFFFFF);

    // Neither begin nor period: nothing would expire.
    CoreTimer* pIdle = NewTimer(0, 0);
    pIdle->OnSetEnabled(true);
    EXPECT_EQ(EwNextTimerExpiration(), 0x7FFFFFFF);
}

TEST_F(CoreTimerTest, TimerOfAReclaimedObjectNeverFires)
{
    CoreTimer* pTimer = KitNew<CoreTimer>();
    pTimer->OnSetPeriod(50);
    pTimer->OnTrigger = KitSlot(m_pAlarm, &TestAlarm::OnTrigger);
    pTimer->OnSetEnabled(true);
    EwReclaimMemory();   // running does not keep it
    EXPECT_EQ(EwNextTimerExpiration(), 0x7FFFFFFF);
    m_Kit.RunFor(200);
    EXPECT_TRUE(m_pAlarm->Fired.empty());
}

TEST_F(CoreTimerTest, TriggerThatStopsALaterDueTimerPreventsItsExpiry)
{
    CoreTimer* pFirst = NewTimer(0, 10);
    CoreTimer* pSecond = NewTimer(0, 20);
    m_pAlarm->pStopOnFire = pSecond;
    pFirst->OnSetEnabled(true);
    pSecond->OnSetEnabled(true);
    m_Kit.Advance(30);   // both due in the same pass
    EXPECT_EQ(EwProcessTimers(), 1);
    EXPECT_EQ(m_pAlarm->Fired.size(), 1u);
}

TEST(CoreTimerWrap, TicksWrapWithoutLosingTimers)
{
    KitHarness kit(0xFFFFFFF0u);
    auto* pAlarm = KitNew<TestAlarm>();
    EwLockObject(pAlarm);
    CoreTimer* pTimer = KitNew<CoreTimer>();
    EwLockObject(pTimer);
    pTimer->OnSetPeriod(10);
    pTimer->OnTrigger = KitSlot(pAlarm, &TestAlarm::OnTrigger);
    pTimer->OnSetEnabled(true);
    EXPECT_EQ(EwNextTimerExpiration(), 10);
    kit.RunFor(35);
    EXPECT_EQ(pAlarm->Fired, (std::vector<uint32_t>{0xFFFFFFFAu, 4u, 14u}));
}
}   // namespace
}  // namespace core_timer_test
