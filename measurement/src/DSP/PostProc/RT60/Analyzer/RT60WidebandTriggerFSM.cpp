#include "DSP/PostProc/RT60/Analyzer/RT60WidebandTriggerFSM.h"

#include "units/UnitConv.h"

#include <ctime>

namespace Qor_Engine
{
namespace
{
using K = CRT60WidebandTriggerFSM;

// The wall clock in whole milliseconds since the epoch; no allocation, no lock.
unsigned long long wallClockMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<unsigned long long>(now.tv_sec) * 1000ull + static_cast<unsigned long long>(now.tv_nsec) / 1000000ull;
}
}  // namespace

CRT60WidebandTriggerCommonData& CRT60WidebandTriggerState::GetCommonData(CRT60WidebandTriggerMachine* pMachine)
{
    return static_cast<CRT60WidebandTriggerFSM*>(pMachine)->GetCommonData();
}

void CRT60WidebandTriggerInitState::Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak)
{
    CRT60WidebandTriggerData& data = pMachine->GetContext();
    data.m_bTriggered = false;
    // A start during a loud sound arms at once: the next input above the level fires.
    pMachine->Transition(*pf32Peak > data.m_f32TriggerLevel ? K::KEY_ARMED : K::KEY_BELOW);
}

void CRT60WidebandTriggerArmedState::Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak)
{
    CRT60WidebandTriggerData& data = pMachine->GetContext();
    if (*pf32Peak > data.m_f32TriggerLevel)
    {
        data.m_u64TriggerTime = wallClockMs();
        data.m_bTriggered = true;
        pMachine->Transition(K::KEY_TRIGGERED);
    }
}

void CRT60WidebandTriggerTriggeredState::Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak)
{
    pMachine->Transition(*pf32Peak > pMachine->GetContext().m_f32TriggerLevel ? K::KEY_ABOVE : K::KEY_BELOW);
}

void CRT60WidebandTriggerAboveState::Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak)
{
    if (*pf32Peak <= pMachine->GetContext().m_f32TriggerLevel)
        pMachine->Transition(K::KEY_BELOW);
}

void CRT60WidebandTriggerBelowState::Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak)
{
    CRT60WidebandTriggerData& data = pMachine->GetContext();
    if (*pf32Peak > data.m_f32TriggerLevel)
    {
        pMachine->Transition(K::KEY_ABOVE);
        return;
    }
    // Re-armed only after a quiet spell well below the level, so the tail of
    // one excitation cannot fire again.
    if (pMachine->GetUpCounter() >= K::BELOW_MIN_INPUTS && 0.5f * data.m_f32TriggerLevel > *pf32Peak)
    {
        data.m_bTriggered = false;
        pMachine->Transition(K::KEY_ARMED);
    }
}

void CRT60WidebandTriggerInhibitedState::Exec(CRT60WidebandTriggerMachine* pMachine, const float*)
{
    if (pMachine->GetUpCounter() >= K::INHIBITED_INPUTS)
        pMachine->Transition(K::KEY_INIT);
}

CRT60WidebandTriggerFSM::CRT60WidebandTriggerFSM() : CRT60WidebandTriggerMachine(&m_Context)
{
    AddState(KEY_STOP, m_Stop);
    AddState(KEY_INIT, m_Init);
    AddState(KEY_ARMED, m_Armed);
    AddState(KEY_TRIGGERED, m_Triggered);
    AddState(KEY_ABOVE, m_Above);
    AddState(KEY_BELOW, m_Below);
    AddState(KEY_INHIBITED, m_Inhibited);
    Transition(KEY_STOP);
}

void CRT60WidebandTriggerFSM::SetTriggerLevel(float f32LevelDb, const CMicSensitivity& sensitivity)
{
    float f32Volts = f32LevelDb;
    // A failed conversion is logged there and keeps the level in force.
    if (UnitConv::convertInPlace(&f32Volts, CUnits::DBSPL, CUnits::VOLT, &sensitivity, nullptr))
        m_Context.m_f32TriggerLevel = f32Volts * 1.41421356237f;
    m_Context.m_bTriggered = false;
}
}  // namespace Qor_Engine
