#pragma once
// The evaluation record of one decay buffer. While the buffer is a band's
// live buffer, the decay detection keeps here the band's running levels, the
// background estimate and the marks of the recorded excitation and decay;
// after the hand-over, the post-processing writes the fitted decay and its
// result for every evaluation range and method, and SelectResults picks one
// method per range.
//
// The record belongs to its buffer, so one thread at a time uses it: the
// signal-processing thread while the buffer is live, the post-processing
// thread after the hand-over. No lock.

#include "DSP/PostProc/RT60/Analyzer/RT60CycleResults.h"
#include "DSP/PostProc/RT60/Analyzer/RunningStatistics.h"
#include "ValueSets/AcousticsSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60BandIdentity;

class CRT60DecayEvalInfo
{
public:
    // Ranges EDT, T15, T20, T30 (the CRT60TMeas value - 1) and methods:
    // 0 raw delayed levels, 1 backward-integrated, 2 RMS-filtered levels.
    static constexpr int RANGES_N = 4;
    static constexpr int METHODS_N = 3;
    static constexpr int METHOD_RAW = 0;
    static constexpr int METHOD_BACKWARD = 1;
    static constexpr int METHOD_FILTERED = 2;

    // The level that stands for no signal: 20 lg(2^-24) dB.
    static constexpr float NO_SIGNAL_DB = -144.4944f;
    // A floor of -120 dB means "not learned yet".
    static constexpr float FLOOR_UNLEARNED_DB = -120.0f;

    enum EFlags : uint32_t
    {
        FLAG_SKIP_BACKWARD = 0x01,
        FLAG_PLATEAU_EXCITATION = 0x02,
        FLAG_IMPULSIVE_EXCITATION = 0x04,
        FLAG_SHORT_DECAY = 0x10,
        FLAG_FLOOR_REESTIMATED = 0x20,
    };

    // Why SelectResults took a range's method.
    enum EReason : int32_t
    {
        REASON_NONE = 0,
        REASON_FIRST_VALID = 1,
        REASON_XI_BACKWARD_TO_FILTERED = 2,
        REASON_XI_BACKWARD_TO_RAW = 3,
        REASON_XI_FILTERED_TO_RAW = 4,
        REASON_FALLBACK_USABLE = 5,
        REASON_FALLBACK_NOTHING = 6,
        REASON_BROADBAND_AGREEMENT = 7,
    };

    // Sample indices of a fit and its quality.
    struct SDecayProperties
    {
        enum EIndex
        {
            EXCITATION_INPUT = 0,
            START_POINT = 1,
            MIDDLE_POINT = 2,
            END_POINT = 3,
            MARGIN_POINT = 4,
            INDICES_N = 5,
        };
        int64_t ai64Index[INDICES_N] = {};
        float f32Slope = 0.0f;  // dB/s
        float f32R2 = 0.0f;     // squared correlation coefficient
        float f32Xi = 0.0f;     // non-linearity, per mille
    };

    CRT60DecayEvalInfo();
    virtual ~CRT60DecayEvalInfo() = default;
    CRT60DecayEvalInfo(const CRT60DecayEvalInfo&) = default;
    CRT60DecayEvalInfo& operator=(const CRT60DecayEvalInfo&) = default;

    // full: also the running levels and the background estimate start over.
    void Clear(bool bFull);
    // The running values of the live record, everything else as Clear(false):
    // a band's fresh buffer goes on detecting without learning its
    // background again.
    void Propagate(const CRT60DecayEvalInfo& live);
    void UpdateMaxima();
    // Follows a rising excitation within 0.01 s and a falling one with 50 s.
    void UpdateNoiseReference(long long i64InputCount);
    void UpdateNoiseFloorCrossIndex(long long i64Index);
    // Marks a short decay (T20, else T15, filtered, valid, at most 0.25 s).
    void FlagDecayDuration();
    // Chooses one method per range; the cycle results of the same
    // excitation, when there are any, decide between valid methods.
    int SelectResults(const CRT60BandIdentity* pBand);
    // The same against the cycle results given (nullptr: none).
    int SelectResults(const CRT60BandIdentity* pBand, const CRT60UICycleResults* pCycle);

    // Throws std::range_error for a method above 2 or a range outside EDT..T30.
    SDecayProperties& GetDecayProperties(CRT60TMeas::Enum eRange, CRT60SignalSmoothing::Enum eMethod);
    CRT60BandUIResult& GetResult(CRT60TMeas::Enum eRange, CRT60SignalSmoothing::Enum eMethod);

    // The fixed little-endian image of the record in a decay dump.
    static constexpr unsigned DUMP_SIZE = 1024;
    void WriteDumpImage(uint8_t* pDst) const;

    float m_f32LevelRate = 0.0f;                  // inputs per second
    float m_f32FloorLevel;                        // dB
    float m_f32NoiseReference;                    // dB
    float m_af32ExcitationLevel[METHODS_N] = {};  // dB, per method
    float m_f32TriggerThreshold;                  // dB, floor + 24
    float m_f32DelayedLinearLevel = 0.0f;
    float m_f32PrevFilteredLevel;                 // dB
    float m_f32PrevDelayedLevel;                  // dB
    float m_f32FilteredLevel;                     // dB
    float m_f32DelayedLevel;                      // dB
    float m_f32FilteredMaximum;                   // dB
    float m_f32DelayedMaximum;                    // dB
    float m_f32RunningMaximum;                    // dB
    int64_t m_i64RunningMaximumIndex = 0;
    uint64_t m_u64ExcitationMark = 0;             // input count, 0 for none
    CRuntimeLinearRegression m_DecayRegression{1.0f};
    int64_t m_i64DecayIndex = 0;
    int64_t m_i64NoiseFloorCrossIndex = 0;
    CRuntimeLinearRegression m_LevelRegression{1.0f};
    uint32_t m_u32Reserved = 0;
    float m_f32DetectionDecayTime = 0.0f;         // s
    int32_t m_i32CycleNumber = 0;
    int32_t m_i32AttributeStatus = 0;             // 2: range violation during the decay
    uint64_t m_u64TriggerTime = 0;                // epoch ms, 0 for none
    SDecayProperties m_aDecayProperties[RANGES_N][METHODS_N];
    CRT60BandUIResult m_aResults[RANGES_N][METHODS_N];
    int32_t m_ai32SelectedMethod[RANGES_N];
    int32_t m_ai32SelectionReason[RANGES_N];
    uint32_t m_u32Flags = 0;

private:
    const CRT60BandUIResult& result(int r, int m) const { return m_aResults[r][m]; }
    const SDecayProperties& properties(int r, int m) const { return m_aDecayProperties[r][m]; }
};
}  // namespace Qor_Engine
