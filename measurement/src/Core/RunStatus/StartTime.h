#pragma once
// The start time of the current measurement, which the result and recording
// managers use to name and stamp what they store: milliseconds since the Unix
// epoch, always a whole number of seconds.
//
// Core thread only.

#include <cstdint>

namespace Qor_Engine
{
class CStartTime
{
public:
    void setToNow();
    void set(int64_t i64Ms);
    void setInvalid();
    bool isValid() const { return m_bValid; }
    int64_t get() const { return m_i64Ms; }

private:
    int64_t m_i64Ms = 0;
    uint32_t m_u32Word = 0;  // cleared with every change
    bool m_bValid = false;
};
extern CStartTime StartTime;
}  // namespace Qor_Engine
