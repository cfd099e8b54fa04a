#pragma once
// The sound insulation's visible measurement-series position, as the
// reverberation-time handlers reach it while reverberation time is measured
// as part of a sound insulation. The program chooses the object where it is
// wired together (Core/StaticThreads.cpp). Core thread.

#include <cstdint>

namespace Qor_Engine
{
class CSiVisibleSeriesPositionItf
{
public:
    virtual ~CSiVisibleSeriesPositionItf() = default;
    virtual void set(uint32_t u32Position) = 0;
    // 0 while no position is shown.
    virtual uint32_t get() const = 0;
};
CSiVisibleSeriesPositionItf& SiVisibleSeriesPosition();
}  // namespace Qor_Engine
