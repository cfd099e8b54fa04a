#include "StateMachine/StateMachine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace state_machine_threads_test
{

using namespace Qor_Engine;

namespace
{
// A context type of this test alone, so that no other machine adds to its
// transition counter.
struct SPingPong
{
    uint64_t u64Steps = 0;
};
using CPingPongMachine = CStateMachine<SPingPong>;

class CPingPongState final : public CStateMachineState<SPingPong>
{
public:
    explicit CPingPongState(int i32Next) : m_i32Next(i32Next) {}
    void OnEnter(CPingPongMachine* pM) override { ++pM->GetContext().u64Steps; }
    void OnExit(CPingPongMachine*) override {}
    void Exec(CPingPongMachine* pM) override { pM->Transition(m_i32Next); }

private:
    int m_i32Next;
};

// A machine driven by one thread, with its states.
struct SPingPongRig
{
    SPingPongRig()
    {
        machine.AddState(1, ping);
        machine.AddState(2, pong);
    }
    // The states outlive the machine, whose destructor leaves the current one.
    SPingPong context;
    CPingPongState ping{2}, pong{1};
    CPingPongMachine machine{&context};
};

// Two threads, each with its own machine of one context type (the decay
// detection and the decay post-processing run so), while a third reads both
// machines' keys the way the run status does: every transition is counted.
TEST(StateMachineThreadSafety, TransitionCounterOfOneContextTypeCountsBothThreads)
{
    constexpr int kTransitions = 100000;
    CPingPongMachine::GetTransitionsCounter() = 0;
    SPingPongRig first, second;
    std::atomic<bool> bDone{false};
    const auto drive = [](SPingPongRig* pRig) {
        pRig->machine.Transition(1);
        for (int i = 1; i < kTransitions; ++i)
            pRig->machine.Exec();
    };
    std::thread reader([&] {
        while (!bDone.load())
            for (SPingPongRig* pRig : {&first, &second})
            {
                const int i32Key = pRig->machine.GetCurrentStateKey();
                EXPECT_TRUE(i32Key == -1 || i32Key == 1 || i32Key == 2) << i32Key;
            }
    });
    std::thread other(drive, &second);
    drive(&first);
    other.join();
    bDone = true;
    reader.join();
    EXPECT_EQ(first.context.u64Steps, static_cast<uint64_t>(kTransitions));
    EXPECT_EQ(second.context.u64Steps, static_cast<uint64_t>(kTransitions));
    EXPECT_EQ(CPingPongMachine::GetTransitionsCounter().load(), 2u * kTransitions);
}
}  // namespace
}  // namespace state_machine_threads_test
