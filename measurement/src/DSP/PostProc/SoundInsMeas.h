#pragma once
// The post-processing thread's copy of the sound-insulation inputs that the
// calculation server works on: the room volumes, the partition area, the
// angle of incidence and, per input kind, the averaged spectrum over the
// evaluated third-octave bands 9 .. 29 (100 Hz .. 10 kHz, 21 bands).
//
// Post-processing thread only; the partition-finished flag is read by the
// calculation-server controller in the same thread, with fences around it.

#include "Payloads/SiRecords.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
// The input spectra, in this order.
enum SI_InputVecType : uint32_t
{
    SI_INPUT_L1_1 = 0,
    SI_INPUT_L1_2,
    SI_INPUT_L1_3,
    SI_INPUT_L1_4,
    SI_INPUT_L2_1,
    SI_INPUT_L2_2,
    SI_INPUT_L2_3,
    SI_INPUT_L2_4,
    SI_INPUT_B2,
    SI_INPUT_T2,
    SI_INPUT_N,
};

class SoundInsMeas
{
public:
    static constexpr unsigned FIRST_BAND = 9;
    static constexpr unsigned END_BAND = 30;
    static constexpr unsigned BANDS_N = END_BAND - FIRST_BAND;
    static constexpr unsigned EXTRA_VECTORS_N = 4;
    using Vector = std::array<float, BANDS_N>;

    SoundInsMeas();

    // Every input vector undefined, then the valid kinds' bands 9 .. 29.
    int setSpecValues(const CSiMeasAverages::SData* pAverages);
    void setDefaults();
    void setVectors(const CSiMeasAverages::SData* pAverages, SI_InputVecType eKind);

    float m_f32SendingRoomVolume = 50.0f;    // m^3
    float m_f32ReceivingRoomVolume = 50.0f;  // m^3
    float m_f32PartitionArea = 15.0f;        // m^2
    float m_f32AngleOfIncidence = 45.0f;     // degrees
    unsigned m_u32FirstBand = FIRST_BAND;
    unsigned m_u32EndBand = END_BAND;
    std::array<Vector, SI_INPUT_N> m_aInputs{};
    std::array<Vector, EXTRA_VECTORS_N> m_aExtra{};
};

extern SoundInsMeas SoundInsMeasInst;

// What the sound-insulation handlers tell the calculation-server controller:
// the one set here (tests), else that of the running post-processing thread.
class CSiControllerEvents
{
public:
    virtual ~CSiControllerEvents() = default;
    virtual void HandleEvent(const CSiMeasAverages::SData& averages) = 0;
    virtual void ResetCalcStatus() = 0;
};
void setSiControllerEvents(CSiControllerEvents* pEvents);
CSiControllerEvents* siControllerEvents();

// Set by SI_PARTITION_FINISH, read and cleared by the controller.
class CSiPartitionFinishFlag
{
public:
    // A sequentially consistent store orders it with everything before and
    // after it, as the barriers around it would.
    void set() { m_bPending.store(true, std::memory_order_seq_cst); }
    bool take() { return m_bPending.exchange(false, std::memory_order_seq_cst); }
    bool isSet() const { return m_bPending.load(std::memory_order_seq_cst); }

private:
    std::atomic<bool> m_bPending{false};
};
extern CSiPartitionFinishFlag SiPartitionFinishFlag;
}  // namespace Qor_Engine
