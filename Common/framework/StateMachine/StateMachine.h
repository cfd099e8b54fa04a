#pragma once
// Table-driven state machines over a context object. A machine has no thread
// of its own: its owner feeds it one input at a time (BumpCounters, then Exec
// of the current state) and makes transitions from inside Exec or from
// outside (start, stop, reset requests).
//
// TArgs are the per-input arguments a concrete machine hands to its states'
// Exec after the machine pointer; each machine fixes them for its driver.

#include "ZelLog.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Qor_Engine
{
template <class T, class... TArgs>
class CStateMachine;

// One state. A machine holds one object per state; the machine's table does
// not own them.
template <class T, class... TArgs>
class CStateMachineState
{
public:
    virtual ~CStateMachineState() = default;
    // OnEnter and OnExit run with the machine's mutex held: they must not call
    // GetCurrentState or Transition of the same machine.
    virtual void OnEnter(CStateMachine<T, TArgs...>* pMachine) = 0;
    virtual void Exec(CStateMachine<T, TArgs...>* pMachine, TArgs... args) = 0;
    virtual void OnExit(CStateMachine<T, TArgs...>* pMachine) = 0;
};

// Empty base of the values that all states of one machine share beyond the context.
class CStateMachineData
{
public:
    virtual ~CStateMachineData() = default;
};

template <class T, class... TArgs>
class CStateMachine
{
public:
    using State = CStateMachineState<T, TArgs...>;

    explicit CStateMachine(T* pContext = nullptr) : m_pContext(pContext) {}
    virtual ~CStateMachine()
    {
        std::lock_guard lock(m_Mutex);
        if (m_pCurrentState != nullptr)
            m_pCurrentState->OnExit(this);
        m_pCurrentState = nullptr;
        m_i32CurrentKey = -1;
    }
    CStateMachine(const CStateMachine&) = delete;
    CStateMachine& operator=(const CStateMachine&) = delete;

    // Shared by all machines of one context type, which may run in different
    // threads; users read it and set it back to 0.
    static std::atomic<uint32_t>& GetTransitionsCounter()
    {
        static std::atomic<uint32_t> s_TransitionsCounter{0};
        return s_TransitionsCounter;
    }

    virtual State* GetCurrentState()
    {
        if (m_pContext == nullptr)
            throw std::runtime_error("CStateMachine<T>::GetCurrentState null pointer");
        std::lock_guard lock(m_Mutex);
        return m_pCurrentState;
    }
    virtual T* GetContextPtr() { return m_pContext; }
    virtual bool HasContext() { return m_pContext != nullptr; }
    virtual T& GetContext()
    {
        if (m_pContext == nullptr)
            throw std::runtime_error("CStateMachine<T>::GetContext null pointer");
        return *m_pContext;
    }
    // One input: true when the down counter is (now) zero.
    virtual bool BumpCounters()
    {
        ++m_u64UpCounter;
        if (m_u64DownCounter > 0)
            --m_u64DownCounter;
        return m_u64DownCounter == 0;
    }
    virtual bool IsDownCounterExpired() { return m_u64DownCounter == 0; }
    virtual bool IsFirstStateRun() { return m_u64UpCounter == 1; }
    virtual void PresetDownCounter(unsigned long long n) { m_u64DownCounter = n; }
    virtual unsigned long long GetDownCounter() { return m_u64DownCounter; }
    virtual unsigned long long GetUpCounter() { return m_u64UpCounter; }

    virtual int Transition(State& state)
    {
        int i32Key = findKey(state);
        if (i32Key < 0)
            i32Key = insertAtNextKey(state);
        std::lock_guard lock(m_Mutex);
        if (m_pCurrentState != nullptr)
            m_pCurrentState->OnExit(this);
        m_i32CurrentKey = i32Key;
        m_pCurrentState = &state;
        // The down counter is left alone: states preset it for their time-outs.
        m_u64UpCounter = 0;
        ++GetTransitionsCounter();
        m_pCurrentState->OnEnter(this);
        return 0;
    }
    virtual State& GetState(int i32Key)
    {
        const auto it = m_States.find(i32Key);
        if (it == m_States.end())
        {
            ZEL_LOG(CRIT, "State index out of range: %d", i32Key);
            throw std::range_error(std::string("GetState") + ": State index out of range: " + std::to_string(i32Key));
        }
        return *it->second;
    }
    virtual int Transition(int i32Key) { return Transition(GetState(i32Key)); }
    virtual int AddState(State& state)
    {
        const int i32Key = findKey(state);
        return i32Key >= 0 ? i32Key : insertAtNextKey(state);
    }
    virtual int AddState(int i32Key, State& state)
    {
        if (m_States.count(i32Key) != 0)
        {
            ZEL_LOG(ERROR, "States map already contains index %d", i32Key);
            return -1;
        }
        m_States.emplace(i32Key, &state);
        return i32Key;
    }

    // Current key, -1 while there is none; may be read from another thread.
    int GetCurrentStateKey()
    {
        std::lock_guard lock(m_Mutex);
        return m_i32CurrentKey;
    }
    void SetContext(T* pContext) { m_pContext = pContext; }
    CStateMachineData& GetData() { return m_Data; }

    // One input as the owners run it: the counters, then the current state.
    void Exec(TArgs... args)
    {
        State* pState = nullptr;
        {
            std::lock_guard lock(m_Mutex);
            pState = m_pCurrentState;
        }
        if (pState == nullptr)
            return;
        BumpCounters();
        pState->Exec(this, args...);
    }

private:
    int findKey(const State& state) const
    {
        for (const auto& [i32Key, pState] : m_States)
            if (pState == &state)
                return i32Key;
        return -1;
    }
    int insertAtNextKey(State& state)
    {
        // The key is the number of entries; with sparse keys that one may be
        // taken already, so the next free one above it is used.
        int i32Key = static_cast<int>(m_States.size());
        while (m_States.count(i32Key) != 0)
            ++i32Key;
        m_States.emplace(i32Key, &state);
        return i32Key;
    }

    std::map<int, State*> m_States;
    State* m_pCurrentState = nullptr;
    int m_i32CurrentKey = -1;
    CStateMachineData m_Data;
    unsigned long long m_u64UpCounter = 0;
    unsigned long long m_u64DownCounter = 0;
    T* m_pContext = nullptr;
    std::mutex m_Mutex;
};
}  // namespace Qor_Engine
