#pragma once
// The decay detection of one band. Fed one level pair per analyser input
// (the running mean level Lf and the raw level Ld at the centre of its
// window), it learns the band's background, recognises an excitation (a rise
// to 30 dB above the background, at once or within 1 s of first passing
// 24 dB above it; a rise that stays between the two for 1 s becomes the new
// background), records excitation and decay into the band's live buffer and
// decides when the decay is complete. A complete decay that carries a
// broadband trigger time while a measurement runs ends in MeasSend, which
// makes the band hand the buffer over; every other decay is dropped.
//
// Signal-processing thread; other threads only read the current key (under
// the machine's mutex).

#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"
#include "StateMachine/ContainedObject.h"
#include "StateMachine/StateMachine.h"
#include "ValueSets/AcousticsSets.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CRT60BandRealtimeProcessing;
class CRT60DecayDetectionFSM;

using CRT60DecayDetectionMachine = CStateMachine<CRT60BandDecayBuffer>;

class CRT60DecayDetectionCommonData : public CStateMachineData, public CContainedObject<CRT60DecayDetectionFSM>
{
public:
    // Inputs since the real-time stage was last cleared.
    uint64_t m_u64InputCounter = 0;
};

class CRT60DecayDetectionState : public CStateMachineState<CRT60BandDecayBuffer>
{
public:
    void OnEnter(CRT60DecayDetectionMachine*) override {}
    void Exec(CRT60DecayDetectionMachine*) override {}
    void OnExit(CRT60DecayDetectionMachine*) override {}
    CRT60DecayDetectionCommonData& GetCommonData(CRT60DecayDetectionMachine* pMachine);

protected:
    static CRT60DecayDetectionFSM& fsm(CRT60DecayDetectionMachine* pMachine);
    // The level pair and the background values of the live record.
    static CRT60DecayEvalInfo& info(CRT60DecayDetectionMachine* pMachine) { return pMachine->GetContext().EvalInfo(); }
    // An excitation begins: the decay series restart, the noise reference
    // takes the current level, 20 s until MeasNoise gives up.
    static void startExcitation(CRT60DecayDetectionMachine* pMachine);
};

class CRT60DecayDetectionLowSampleCountState final : public CRT60DecayDetectionState
{
public:
    void OnEnter(CRT60DecayDetectionMachine* pMachine) override;
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasSwingInState final : public CRT60DecayDetectionState
{
public:
    void OnEnter(CRT60DecayDetectionMachine* pMachine) override;
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasFloorState final : public CRT60DecayDetectionState
{
public:
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasTriggerState final : public CRT60DecayDetectionState
{
public:
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasNoiseState final : public CRT60DecayDetectionState
{
public:
    void Exec(CRT60DecayDetectionMachine* pMachine) override;

private:
    // The decay has begun: where its fit starts and which excitation level
    // the evaluation counts from.
    static void beginDecay(CRT60DecayDetectionMachine* pMachine);
};
class CRT60DecayDetectionMeasDecayState final : public CRT60DecayDetectionState
{
public:
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasWaitForFloorState final : public CRT60DecayDetectionState
{
public:
    void Exec(CRT60DecayDetectionMachine* pMachine) override;
};
class CRT60DecayDetectionMeasSendState final : public CRT60DecayDetectionState
{
};

// What the machine owns, built before and destroyed after the machine base,
// whose destructor still runs the current state's OnExit.
struct SRT60DecayDetectionParts
{
    CRT60DecayDetectionCommonData m_CommonData;
    CRT60DecayDetectionLowSampleCountState m_LowSampleCount;
    CRT60DecayDetectionMeasSwingInState m_MeasSwingIn;
    CRT60DecayDetectionMeasFloorState m_MeasFloor;
    CRT60DecayDetectionMeasTriggerState m_MeasTrigger;
    CRT60DecayDetectionMeasNoiseState m_MeasNoise;
    CRT60DecayDetectionMeasDecayState m_MeasDecay;
    CRT60DecayDetectionMeasWaitForFloorState m_MeasWaitForFloor;
    CRT60DecayDetectionMeasSendState m_MeasSend;
};

class CRT60DecayDetectionFSM : private SRT60DecayDetectionParts,
                               public CRT60DecayDetectionMachine,
                               public CContainedObject<CRT60BandRealtimeProcessing>
{
public:
    enum EKey : int
    {
        KEY_LOW_SAMPLE_COUNT = 1,
        KEY_MEAS_SWING_IN = 2,
        KEY_MEAS_FLOOR = 3,
        KEY_MEAS_TRIGGER = 4,
        KEY_MEAS_NOISE = 5,
        KEY_MEAS_DECAY = 6,
        KEY_MEAS_WAIT_FOR_FLOOR = 7,
        KEY_MEAS_SEND = 8,
    };
    // Run modes of the analyser.
    static constexpr int32_t RUN_MODE_STOPPED = 0;
    static constexpr int32_t RUN_MODE_RUNNING = 10;
    static constexpr int32_t RUN_MODE_PAUSED = 13;

    // The run mode the bands container applied last; the post-processing
    // thread reads it.
    static std::atomic<int32_t> m_RunMode;
    // The analyser run status of each key: excitation 1, decay 2, else 0.
    static const int32_t m_StateToRunStatusMap[9];

    // The live buffer may be missing (a band built while the pool was
    // empty): such a machine never runs.
    CRT60DecayDetectionFSM(CRT60BandDecayBuffer* pLiveBuffer, CRT60BandRealtimeProcessing& owner);

    using CRT60DecayDetectionMachine::PresetDownCounter;
    // The seconds at the context's level rate (inputs per second).
    virtual void PresetDownCounter(float f32Seconds);

    CRT60DecayDetectionCommonData& GetCommonData() { return m_CommonData; }

    // What the states need of the band and its container.
    int GetBandNumber();
    CRT60TMeas::Enum GetSelectedRange();
    int GetAvailableDecayBuffers();
};
}  // namespace Qor_Engine
