#include "DSP/Filters/FadeInOut.h"

#include "ZelLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Qor_Engine
{
const float* CFadeInOut::CosFadeInTable()
{
    // Built on first use, so objects built before main can read it too.
    static const std::array<float, TABLE_SIZE> s_af32Table = [] {
        std::array<float, TABLE_SIZE> a{};
        for (unsigned i = 0; i < TABLE_SIZE; ++i)
            a[i] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / TABLE_SIZE));
        return a;
    }();
    return s_af32Table.data();
}

CFadeInOut::CFadeInOut(EFadeType eType, float f32FadeMs, float f32SampleRate) : m_eType(eType)
{
    if (!(f32SampleRate > 0.0f) || !(f32FadeMs > 0.0f))
    {
        // A zero rate or length would divide by zero; take the whole table.
        ZEL_ASSERT(false, "f32SampleRate > 0 && f32FadeMs > 0");
        m_f32TableDurationMs = f32SampleRate > 0.0f ? TABLE_SIZE / f32SampleRate * 1000.0f : 0.0f;
        m_u32TableStep = 1;
        return;
    }
    m_f32TableDurationMs = TABLE_SIZE / f32SampleRate * 1000.0f;
    m_u32TableStep = static_cast<unsigned>(m_f32TableDurationMs / std::min(m_f32TableDurationMs, f32FadeMs));
}
}  // namespace Qor_Engine
