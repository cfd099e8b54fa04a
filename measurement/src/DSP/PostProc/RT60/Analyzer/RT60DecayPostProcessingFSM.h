#pragma once
// The evaluation of one recorded decay for one range (EDT, T15, T20, T30)
// and one method (raw, backward-integrated, filtered levels). The driver
// walks the level series backwards, from the last sample towards the
// excitation, one Exec per sample: the machine skips the background tail,
// then meets the margin, end, middle and start points of the range (levels
// c3, c2, c1, c0 below the excitation level), fits a line from the start to
// the end point, and writes T = -60 / slope with its status into the
// buffer's evaluation record.
//
// Post-processing thread only, on a buffer it owns.

#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"
#include "StateMachine/StateMachine.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60DecayPostProcessingFSM;

// Per Exec: the sample index, the level series of the method, the range
// (CRT60TMeas 1..4) and the method (CRT60SignalSmoothing 0..2).
using CRT60DecayPostProcessingMachine = CStateMachine<CRT60BandDecayBuffer, int, const float*, int, int>;

class CRT60DecayPostProcessingCommonData : public CStateMachineData
{
public:
    int64_t m_i64Value = 0;  // cleared by the driver before each range; the states do not read it
};

class CRT60DecayPostProcessingState : public CStateMachineState<CRT60BandDecayBuffer, int, const float*, int, int>
{
public:
    void OnEnter(CRT60DecayPostProcessingMachine*) override {}
    void Exec(CRT60DecayPostProcessingMachine* pMachine, int n, const float* pf32Levels, int i32Range,
              int i32Method) override;
    void OnExit(CRT60DecayPostProcessingMachine*) override {}
    CRT60DecayPostProcessingCommonData& GetCommonData(CRT60DecayPostProcessingMachine* pMachine);

protected:
    // What every state does first: checks range and method (std::range_error)
    // and traces the current key for samples below 8000.
    static void enter(CRT60DecayPostProcessingMachine* pMachine, int n, int i32Range, int i32Method);
    // The state's own work, after enter().
    virtual void run(CRT60DecayPostProcessingMachine* pMachine, int n, const float* pf32Levels, int i32Range,
                     int i32Method);
    // Runs the state registered under the key with the same arguments; no transition.
    static void delegate(CRT60DecayPostProcessingMachine* pMachine, int i32Key, int n, const float* pf32Levels,
                         int i32Range, int i32Method);
};

class CRT60DecayPostProcessingMeasFloorState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasValidateState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasStopState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasDecayState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasStartState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasValidState final : public CRT60DecayPostProcessingState
{
protected:
    void run(CRT60DecayPostProcessingMachine*, int, const float*, int, int) override;
};
class CRT60DecayPostProcessingMeasErrorState final : public CRT60DecayPostProcessingState
{
};
class CRT60DecayPostProcessingMeasFinishedState final : public CRT60DecayPostProcessingState
{
};

// What the machine owns, built before and destroyed after the machine base,
// whose destructor still runs the current state's OnExit.
struct SRT60DecayPostProcessingParts
{
    CRT60DecayPostProcessingCommonData m_CommonData;
    CRT60DecayPostProcessingMeasFloorState m_MeasFloor;
    CRT60DecayPostProcessingMeasValidateState m_MeasValidate;
    CRT60DecayPostProcessingMeasStopState m_MeasStop;
    CRT60DecayPostProcessingMeasDecayState m_MeasDecay;
    CRT60DecayPostProcessingMeasStartState m_MeasStart;
    CRT60DecayPostProcessingMeasValidState m_MeasValid;
    CRT60DecayPostProcessingMeasErrorState m_MeasError;
    CRT60DecayPostProcessingMeasFinishedState m_MeasFinished;
};

class CRT60DecayPostProcessingFSM : private SRT60DecayPostProcessingParts, public CRT60DecayPostProcessingMachine
{
public:
    enum EKey : int
    {
        KEY_MEAS_FLOOR = 33,
        KEY_MEAS_VALIDATE = 34,
        KEY_MEAS_STOP = 35,
        KEY_MEAS_DECAY = 36,
        KEY_MEAS_START = 37,
        KEY_MEAS_VALID = 38,
        KEY_MEAS_ERROR = 39,
        KEY_MEAS_FINISHED = 40,
    };
    // ξ limit of a fit (per mille) by method: raw, backward-integrated, filtered.
    static constexpr float XI_LIMIT_BY_SMOOTHING[3] = {300.0f, 100.0f, 200.0f};

    // No context and no transition yet.
    CRT60DecayPostProcessingFSM();
    ~CRT60DecayPostProcessingFSM() override = default;

    using CRT60DecayPostProcessingMachine::PresetDownCounter;
    // The context's level rate times the time, truncated.
    virtual void PresetDownCounter(float f32Seconds);

    CRT60DecayPostProcessingCommonData& GetCommonData() { return m_CommonData; }
    // The index the current walk began at: MeasStart looks 5 samples ahead
    // only within the walked series.
    void SetWalkStart(int i32Index) { m_i32WalkStart = i32Index; }
    int GetWalkStart() const { return m_i32WalkStart; }

private:
    int m_i32WalkStart = -1;
};
}  // namespace Qor_Engine
