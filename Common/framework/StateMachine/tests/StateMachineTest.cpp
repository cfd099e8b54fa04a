/*
 * Runs a small machine whose states write each enter, exit and exec into a journal, and compares
 * that journal with the expected order of events. The journal is the machine's context, so states
 * reach it through the machine pointer they are given. An input of 1 makes a state change the
 * machine from inside Exec(), which covers the nested case; other tests check keys, counters, a
 * missing context and destruction. The last test covers the checked back pointer to a container.
 */
#include "StateMachine/ContainedObject.h"
#include "StateMachine/StateMachine.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace state_machine_test
{

using namespace Qor_Engine;

namespace
{
// The context records what the states did, in order.
struct SJournal
{
    std::vector<std::string> astrEvents;
};

class CJournalState : public CStateMachineState<SJournal, int>
{
public:
    explicit CJournalState(std::string strName) : m_strName(std::move(strName)) {}
    void OnEnter(CStateMachine<SJournal, int>* pM) override
    {
        // GetContext() takes no lock, so it can be used here while Transition() holds the
        // machine's mutex; GetCurrentState() would lock it a second time.
        pM->GetContext().astrEvents.push_back("enter " + m_strName);
    }
    void OnExit(CStateMachine<SJournal, int>* pM) override
    {
        pM->GetContext().astrEvents.push_back("exit " + m_strName);
    }
    void Exec(CStateMachine<SJournal, int>* pM, int iInput) override
    {
        pM->GetContext().astrEvents.push_back("exec " + m_strName + " " + std::to_string(iInput));
        // An input of 1 moves on to key 2 and the rest of Exec still runs.
        if (iInput == 1)
        {
            // Possible because the machine's Exec() has let go of the mutex before it calls the
            // state.
            pM->Transition(2);
            pM->GetContext().astrEvents.push_back("after transition");
        }
    }

private:
    std::string m_strName;
};

using CJournalMachine = CStateMachine<SJournal, int>;

class CStateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Machine.AddState(1, m_A);
        m_Machine.AddState(2, m_B);
        // The counter is static and shared by all machines of this type, so counts from earlier
        // tests would still be in it.
        CJournalMachine::GetTransitionsCounter() = 0;
    }
    SJournal m_Journal;
    CJournalState m_A{"A"}, m_B{"B"};
    // Declared last and so destroyed first: its destructor calls OnExit() of the current state,
    // which still needs the state and the journal.
    CJournalMachine m_Machine{&m_Journal};
};
}  // namespace

TEST_F(CStateMachineTest, TransitionExitsTheOldStateBeforeEnteringTheNewOneAndClearsTheUpCounter)
{
    EXPECT_EQ(m_Machine.GetCurrentStateKey(), -1);
    EXPECT_EQ(m_Machine.GetCurrentState(), nullptr);
    m_Machine.Transition(1);
    m_Machine.Exec(7);
    m_Machine.Exec(8);
    EXPECT_EQ(m_Machine.GetUpCounter(), 2u);
    m_Machine.PresetDownCounter(5);
    m_Machine.Transition(m_B);
    EXPECT_EQ(m_Machine.GetUpCounter(), 0u);
    EXPECT_EQ(m_Machine.GetDownCounter(), 5u) << "a transition leaves the down counter to the states";
    m_Machine.Transition(2);  // to itself: exit and enter all the same
    EXPECT_EQ(m_Journal.astrEvents, (std::vector<std::string>{"enter A", "exec A 7", "exec A 8", "exit A", "enter B",
                                                               "exit B", "enter B"}));
    EXPECT_EQ(m_Machine.GetCurrentStateKey(), 2);
    EXPECT_EQ(m_Machine.GetCurrentState(), &m_B);
    EXPECT_EQ(CJournalMachine::GetTransitionsCounter().load(), 3u);
}

TEST_F(CStateMachineTest, TransitionFromInsideExecTakesEffectAtOnceAndTheRestOfExecStillRuns)
{
    m_Machine.Transition(1);
    // This input counts 1 for A, the transition sets the counter back to 0, and the next Exec()
    // raises it to 1 for B.
    m_Machine.Exec(1);
    m_Machine.Exec(3);
    EXPECT_EQ(m_Journal.astrEvents, (std::vector<std::string>{"enter A", "exec A 1", "exit A", "enter B",
                                                               "after transition", "exec B 3"}));
    EXPECT_TRUE(m_Machine.IsFirstStateRun()) << "one input since the transition inside Exec";
}

TEST_F(CStateMachineTest, UnknownKeyLogsCritAndThrowsAndChangesNothing)
{
    zeltest::CLogCapture log;
    m_Machine.Transition(1);
    try
    {
        // GetState() throws before the transition touches anything, so A gets no exit.
        m_Machine.Transition(99);
        FAIL() << "no exception";
    }
    catch (const std::range_error& e)
    {
        EXPECT_STREQ(e.what(), "GetState: State index out of range: 99");
    }
    EXPECT_EQ(log.count(CRIT, "State index out of range: 99"), 1u);
    EXPECT_EQ(m_Machine.GetCurrentStateKey(), 1);
    EXPECT_EQ(m_Journal.astrEvents, (std::vector<std::string>{"enter A"}));
}

TEST_F(CStateMachineTest, AddStateKeepsTheFirstStateUnderATakenKey)
{
    zeltest::CLogCapture log;
    CJournalState c("C");
    EXPECT_EQ(m_Machine.AddState(5, c), 5);
    // The overload with a key looks at the key alone; that m_A is already in the table under 1
    // plays no part.
    EXPECT_EQ(m_Machine.AddState(5, m_A), -1);
    EXPECT_EQ(log.count(ERROR, "States map already contains index 5"), 1u);
    EXPECT_EQ(&m_Machine.GetState(5), &c);
}

TEST(CStateMachine, AddStateWithoutKeyTakesTheNumberOfEntriesAndFindsAStateAlreadyThere)
{
    // The states outlive the machine, whose destruction exits the current one.
    SJournal journal;
    std::vector<CJournalState> aStates;
    aStates.reserve(9);
    for (int i = 0; i < 9; ++i)
        aStates.emplace_back(std::to_string(i));
    CJournalState extra("X");
    CJournalMachine machine(&journal);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(machine.AddState(33 + i, aStates[static_cast<unsigned>(i)]), 33 + i);
    // Eight entries sit at 33 to 40, so the next key is the entry count, 8, and not 41. Repeating
    // the call finds the state and adds nothing.
    EXPECT_EQ(machine.AddState(aStates[8]), 8);
    EXPECT_EQ(machine.AddState(aStates[8]), 8);
    EXPECT_EQ(machine.AddState(aStates[0]), 33);

    // A state that is not in the table yet is added by the transition itself.
    machine.Transition(extra);
    // Nine entries were there before (8 and 33 to 40), so the new key is 9.
    EXPECT_EQ(machine.GetCurrentStateKey(), 9);
    EXPECT_EQ(&machine.GetState(9), &extra);
}

TEST_F(CStateMachineTest, CountersFollowTheInputs)
{
    m_Machine.PresetDownCounter(3);
    // From 3 the inputs give 2, 1, 0; the fourth finds 0 and stays there instead of wrapping
    // round.
    const bool abExpected[] = {false, false, true, true};
    const unsigned long long au64Down[] = {2, 1, 0, 0};
    for (unsigned i = 0; i < 4; ++i)
    {
        EXPECT_EQ(m_Machine.BumpCounters(), abExpected[i]) << "input " << i;
        EXPECT_EQ(m_Machine.GetDownCounter(), au64Down[i]) << "input " << i;
    }
    EXPECT_TRUE(m_Machine.IsDownCounterExpired());

    m_Machine.Transition(1);
    // The up counter is 0 right after the transition, and a first run means exactly 1.
    EXPECT_FALSE(m_Machine.IsFirstStateRun());
    m_Machine.BumpCounters();
    EXPECT_TRUE(m_Machine.IsFirstStateRun());
    m_Machine.BumpCounters();
    EXPECT_FALSE(m_Machine.IsFirstStateRun());
    EXPECT_EQ(m_Machine.GetUpCounter(), 2u);
}

TEST(CStateMachine, WithoutContextGetContextAndGetCurrentStateThrow)
{
    CJournalMachine machine;
    EXPECT_FALSE(machine.HasContext());
    EXPECT_EQ(machine.GetContextPtr(), nullptr);
    try
    {
        machine.GetContext();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "CStateMachine<T>::GetContext null pointer");
    }
    try
    {
        // The context is checked before the state, so this throws where a machine with a context
        // and no state returns nullptr.
        machine.GetCurrentState();
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "CStateMachine<T>::GetCurrentState null pointer");
    }
}

TEST(CStateMachine, DestructionExitsTheCurrentState)
{
    SJournal journal;
    CJournalState a("A");
    {
        // The inner scope ends the machine before the journal is compared.
        CJournalMachine machine(&journal);
        machine.Transition(a);
    }
    EXPECT_EQ(journal.astrEvents, (std::vector<std::string>{"enter A", "exit A"}));
}

TEST(CContainedObject, ChecksItsContainer)
{
    struct SOwner
    {
        int i = 4;
    };
    zeltest::CLogCapture log;
    CContainedObject<SOwner> contained;
    EXPECT_THROW(
        {
            try
            {
                contained.GetContainerObject();
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "Container object not defined");
                // Rethrown so that EXPECT_THROW sees the type once the text has been checked.
                throw;
            }
        },
        std::runtime_error);
    SOwner owner;
    contained.SetContainerObject(owner);
    EXPECT_EQ(contained.GetContainerObject().i, 4);
    // ZEL_ASSERT logs the failed condition and goes on here, so the null replaces the owner and
    // the next access throws.
    contained.SetContainerObject(static_cast<SOwner*>(nullptr));
    EXPECT_EQ(log.count("pContainer != nullptr"), 1u);
    EXPECT_THROW(contained.GetContainerObjectPtr(), std::runtime_error);
}
}  // namespace state_machine_test
