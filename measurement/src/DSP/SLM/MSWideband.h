#pragma once
// The wideband store of a measurement series: per stored position (1 .. 99)
// the value of every level type (mean squares, as the getters give them),
// shared by the wideband levels and the logging that both derive from
// CMSWidebandMgr; and the view that tells the displays which position of a
// series they show.
//
// The store (56 kB) is allocated when the first manager is built; nothing
// afterwards allocates. Signal-processing thread only.

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/WidebandLinks.h"
#include "ValueSets/LevelTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CMSStateCtrl;

class CMSWideband final : public CBandAndReset
{
public:
    static constexpr unsigned MS_MAX_NPOSITIONS = 99;

    CMSWideband();

    // The current values of every level type as position p (1 .. 99).
    void CopyActPositionResultsToMS(unsigned u32Position);
    // Position 1 .. 99; nullptr (after the assertion) for any other.
    float* GetPosition(unsigned u32Position);
    const float* GetPosition(unsigned u32Position) const;

    // Every value 0.0: a reset store reads 0.0, not undefined.
    void reset() override;

private:
    std::vector<std::array<float, CSlmLevelType::ENUM_N>> m_aPositions;
};

// Shared ownership of the one store: the first manager builds it, the last
// one destroyed deletes it.
class CMSWidebandMgr
{
public:
    CMSWidebandMgr();
    virtual ~CMSWidebandMgr();
    CMSWidebandMgr(const CMSWidebandMgr&) = delete;
    CMSWidebandMgr& operator=(const CMSWidebandMgr&) = delete;

    static CMSWideband* GetStore() { return m_pMSWideband; }

protected:
    static CMSWideband* m_pMSWideband;
    static unsigned m_u32Managers;
};

// The series position the displays show, from the series state control:
// its average, a stored position or (0) the current values.
class CSlmSeriesView final : public CWidebandSeriesView
{
public:
    explicit CSlmSeriesView(const CMSStateCtrl& series) : m_Series(series) {}

    bool IsAverageShown() const override;
    unsigned GetSelectedPosition() const override;
    float GetStoredValue(unsigned u32Position, CSlmLevelType::Enum eLevelType) const override;

private:
    const CMSStateCtrl& m_Series;
};
}  // namespace Qor_Engine
