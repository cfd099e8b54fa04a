#include "sensor/SensorModel.h"

namespace Qor_Engine
{
namespace
{
// The analogue constants of the rows below stand in for the product's
// measured ones: microphone noise in Pa and preamplifier noise in V per input
// range, of the size that a class-1 half-inch microphone on the instrument's
// input has. Replace them row by row with the product's figures.
constexpr std::array<float, 3> kHalfInchNoise = {1.6e-5f, 2.5e-5f, 4.0e-5f};
constexpr std::array<float, 3> kQuarterInchNoise = {4.5e-5f, 6.3e-5f, 1.0e-4f};
constexpr std::array<float, 3> kPreampNoise = {1.5e-6f, 2.0e-6f, 3.0e-6f};
constexpr std::array<float, 3> kAdapterNoise = {0.0f, 0.0f, 0.0f};
constexpr float kHalfInchOverloadDbSpl = -140.0f;
constexpr float kQuarterInchOverloadDbSpl = -155.0f;
constexpr float kAdapterOverloadV = 7.0f;

using CS = CSensorCorrectionSet;
}  // namespace

const std::array<CQorModelData::SModel, CQorModelData::ROWS> CQorModelData::m_ModelTable = {{
    // The fallback: any correction fits, the widest calibration tolerance.
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
    // Preamplifiers alone.
    {410, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 1, CS::HALF_INCH, 0},
    {420, kQuarterInchNoise, kPreampNoise, kQuarterInchOverloadDbSpl, 1, CS::QUARTER_INCH, 0},
    // Half-inch microphones on the PX410 preamplifier.
    {4101, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 1, CS::HALF_INCH, 0},
    {4102, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 1, CS::HALF_INCH, 0},
    {4103, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 1, CS::HALF_INCH, 0},
    {4104, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::HALF_INCH, 0},
    // Quarter-inch microphones on the PX420 preamplifier.
    {4201, kQuarterInchNoise, kPreampNoise, kQuarterInchOverloadDbSpl, 1, CS::QUARTER_INCH, 0},
    {4202, kQuarterInchNoise, kPreampNoise, kQuarterInchOverloadDbSpl, 1, CS::QUARTER_INCH, 0},
    {4203, kQuarterInchNoise, kPreampNoise, kQuarterInchOverloadDbSpl, 2, CS::QUARTER_INCH, 0},
    // The microphone of the charge-injection check.
    {7425, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 1, CS::HALF_INCH, 1},
    // The standard adapter: a voltage input, no acoustic correction.
    {ADAPTER_MODEL, kAdapterNoise, kPreampNoise, kAdapterOverloadV, 0, CS::UNKNOWN, 0},
    // Spare rows: copies of the fallback, for models to come.
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
    {0, kHalfInchNoise, kPreampNoise, kHalfInchOverloadDbSpl, 2, CS::UNKNOWN, 0},
}};

const CQorModelData::SModel& CQorModelData::getModel(uint32_t u32ModelNumber)
{
    const SModel* pFound = &m_ModelTable[0];
    for (const SModel& row : m_ModelTable)
        if (row.u32ModelNumber == u32ModelNumber)
            pFound = &row;
    return *pFound;
}

SSensorRangeModel CQorModelData::rangeModel(uint32_t u32ModelNumber)
{
    const SModel& row = getModel(u32ModelNumber);
    SSensorRangeModel model;
    model.af32MicNoisePa = row.af32Noise1;
    model.af32PreampNoiseV = row.af32Noise2;
    model.f32Overload = row.f32Overload;
    model.u32MicClass = row.u32MicClass;
    return model;
}
}  // namespace Qor_Engine
