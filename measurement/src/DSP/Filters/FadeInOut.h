#pragma once
// The raised-cosine fade used when audio is switched on and off, so that a
// recording or an output does not start or stop with a click.

#include <cstdint>

namespace Qor_Engine
{
class CFadeInOut
{
public:
    enum EFadeType : uint32_t
    {
        FADE_IN = 0,
        FADE_OUT = 1,
    };
    static constexpr unsigned TABLE_SIZE = 9600;

    // Entry i = 0.5 - 0.5 cos(pi i / 9600): from 0 rising towards 1. Read-only
    // once built, so any thread may walk it.
    static const float* CosFadeInTable();

    // The users walk the table with GetTableStep() per sample, so the fade
    // lasts about fadeMs at the sample rate; a fade longer than the table
    // walks it one entry per sample.
    CFadeInOut(EFadeType eType, float f32FadeMs, float f32SampleRate);

    EFadeType GetFadeType() const { return m_eType; }
    // The length of the table at the sample rate, in ms.
    float GetTableDurationMs() const { return m_f32TableDurationMs; }
    unsigned GetTableStep() const { return m_u32TableStep; }

private:
    EFadeType m_eType;
    float m_f32TableDurationMs;
    unsigned m_u32TableStep;
};
}  // namespace Qor_Engine
