#pragma once
// The known measurement-microphone models and their analogue constants: one
// row per model number, row 0 the fallback for every unknown model. The core
// reads a model's class (how far a calibration may stray from the factory
// sensitivity) and correction set (which accessory and sound-field
// corrections fit it); the signal processing reads its noise and overload
// constants for the input range limits.
//
// Constant tables: any thread may read them.

#include "DSP/Ranging/UnderAndOverload.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CQorModelData
{
public:
    static constexpr uint32_t ROWS = 17;
    static constexpr uint32_t ADAPTER_MODEL = 10907;

    // Eleven 32-bit words per row.
    struct SModel
    {
        uint32_t u32ModelNumber;
        std::array<float, 3> af32Noise1;  // times the sensitivity, per input range
        std::array<float, 3> af32Noise2;  // per input range
        float f32Overload;                // < 0: -(dB SPL); > 0: volts
        uint32_t u32MicClass;             // 0, 1 or 2
        uint32_t u32CorrectionSet;        // CSensorCorrectionSet
        uint32_t u32Reserved;
    };
    static_assert(sizeof(SModel) == 11 * 4);

    static const std::array<SModel, ROWS> m_ModelTable;

    // The last row of the model number; row 0 when there is none.
    static const SModel& getModel(uint32_t u32ModelNumber);
    // The row as the input range limits take it.
    static SSensorRangeModel rangeModel(uint32_t u32ModelNumber);
};

class CMicClass
{
public:
    // dB a calibration may differ from the factory sensitivity, per class.
    static constexpr float m_MaxCalibDiffTable[3] = {999.9f, 1.5f, 3.0f};
    static constexpr const float* m_LinRangePnltyTable = CUnderAndOverload::m_LinRangePnltyTable;
};
}  // namespace Qor_Engine
