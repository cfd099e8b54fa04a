#pragma once
// The broadband trigger: watches the broadband peak of every analyser input
// and fires, once per excitation, when it crosses the trigger level from
// below after a quiet spell. The firing's wall-clock time tags the decays of
// all bands of that excitation, so the evaluation can group them.
//
// Signal-processing thread only (the bands container runs it once per input).

#include "StateMachine/StateMachine.h"

#include <cstdint>

namespace Qor_Engine
{
class CMicSensitivity;

struct CRT60WidebandTriggerData
{
    bool m_bTriggered = false;
    float m_f32TriggerLevel = 0.725f;   // V peak; the peak must exceed it
    unsigned long long m_u64TriggerTime = 0;  // epoch ms of the last firing
};

class CRT60WidebandTriggerCommonData : public CStateMachineData
{
public:
    uint64_t m_au64Values[3] = {};
};

using CRT60WidebandTriggerMachine = CStateMachine<CRT60WidebandTriggerData, const float*>;

class CRT60WidebandTriggerState : public CStateMachineState<CRT60WidebandTriggerData, const float*>
{
public:
    void OnEnter(CRT60WidebandTriggerMachine*) override {}
    void Exec(CRT60WidebandTriggerMachine*, const float*) override {}
    void OnExit(CRT60WidebandTriggerMachine*) override {}
    CRT60WidebandTriggerCommonData& GetCommonData(CRT60WidebandTriggerMachine* pMachine);
};

class CRT60WidebandTriggerStopState final : public CRT60WidebandTriggerState
{
};
class CRT60WidebandTriggerInitState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};
class CRT60WidebandTriggerArmedState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};
class CRT60WidebandTriggerTriggeredState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};
class CRT60WidebandTriggerAboveState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};
class CRT60WidebandTriggerBelowState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};
class CRT60WidebandTriggerInhibitedState final : public CRT60WidebandTriggerState
{
public:
    void Exec(CRT60WidebandTriggerMachine* pMachine, const float* pf32Peak) override;
};

// What the machine owns, built before and destroyed after the machine base,
// whose destructor still runs the current state's OnExit.
struct SRT60WidebandTriggerParts
{
    CRT60WidebandTriggerData m_Context;
    CRT60WidebandTriggerCommonData m_CommonData;
    CRT60WidebandTriggerStopState m_Stop;
    CRT60WidebandTriggerInitState m_Init;
    CRT60WidebandTriggerArmedState m_Armed;
    CRT60WidebandTriggerTriggeredState m_Triggered;
    CRT60WidebandTriggerAboveState m_Above;
    CRT60WidebandTriggerBelowState m_Below;
    CRT60WidebandTriggerInhibitedState m_Inhibited;
};

class CRT60WidebandTriggerFSM : private SRT60WidebandTriggerParts, public CRT60WidebandTriggerMachine
{
public:
    enum EKey : int
    {
        KEY_STOP = 0,
        KEY_INIT = 1,
        KEY_ARMED = 2,
        KEY_TRIGGERED = 3,
        KEY_ABOVE = 4,
        KEY_BELOW = 5,
        KEY_INHIBITED = 6,
    };
    // Inputs Below must last before it may re-arm, and Inhibited before it restarts.
    static constexpr unsigned long long BELOW_MIN_INPUTS = 11;
    static constexpr unsigned long long INHIBITED_INPUTS = 201;

    // Starts in Stop.
    CRT60WidebandTriggerFSM();

    // The minimum trigger level in dB SPL as the user sets it: stored as the
    // peak voltage of a sine of that level (rms x sqrt 2) with the
    // microphone's sensitivity; the triggered flag is cleared.
    void SetTriggerLevel(float f32LevelDb, const CMicSensitivity& sensitivity);
    CRT60WidebandTriggerCommonData& GetCommonData() { return m_CommonData; }
};
}  // namespace Qor_Engine
