/*
 * Applies resets, band-count changes and disabling to whole groups of level blocks. Each object
 * registers in its constructor, and the static functions walk that one registry in order, picking
 * objects by band count, measurement type or the flags set at construction. The start type is
 * shared state that an object's reset() may read, so it is stored before the resets run.
 */
#include "DSP/LevelBlocks/BandAndReset.h"

#include "DSP/LevelBlocks/BlockRegistry.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"

namespace Qor_Engine
{
CBandAndReset::eResetEnableType CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;

namespace
{
// Constant initialisation lets objects with static storage register before main, whatever the
// order of their source files.
constinit TBlockRegistry<CBandAndReset, CBandAndReset::MAXOBJECTS> g_Objects;
}  // namespace

// Leaves both band counts at 0, so until a derived class sets them the object matches only RST_ALL
// and setnBands() passes it over.
CBandAndReset::CBandAndReset()
{
    g_Objects.add(this, "nObjects<MAXOBJECTS");
}

CBandAndReset::CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType)
    : m_u32MaxBands(u32MaxBands), m_u32nBands(u32Bands), m_eMeasType(eMeasType)
{
    g_Objects.add(this, "nObjects<MAXOBJECTS");
}

CBandAndReset::CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType, bool bResetAtStart,
                             bool bResetAtSeriesStart, bool bDisableOnSeriesFull)
    : m_u32MaxBands(u32MaxBands), m_u32nBands(u32Bands), m_eMeasType(eMeasType), m_bResetAtMeasStart(bResetAtStart),
      m_bResetAtMeasSeriesStart(bResetAtSeriesStart), m_bDisableOnMeasSeriesFull(bDisableOnSeriesFull)
{
    g_Objects.add(this, "nObjects<MAXOBJECTS");
}

CBandAndReset::~CBandAndReset()
{
    g_Objects.remove(this, "nObjects != 0");
}

unsigned CBandAndReset::GetNumOfObjects()
{
    return g_Objects.count();
}

bool CBandAndReset::isSelected(eRST eSel) const
{
    switch (eSel)
    {
    case RST_SPECTRAL:
        return m_u32nBands > 1;
    case RST_WIDEBAND:
        return m_u32nBands == 1;
    case RST_ALL:
        return true;
    }
    return false;
}

void CBandAndReset::setnBands(uint32_t n)
{
    g_Objects.forEach([n](CBandAndReset& o) {
        // An object already at n keeps its accumulated values. One taken down to n = 1 counts as
        // wideband from then on, also for ResetDtObjects().
        if (o.m_u32MaxBands <= 1 || o.m_u32nBands == n)
            return;
        // The per-band arrays are sized for the maximum: a larger count
        // would let reset() and the block updates write past them.
        LB_ASSERT(n <= o.m_u32MaxBands, "nBands <= m_u32MaxBands");
        if (n > o.m_u32MaxBands)
            return;
        o.m_u32nBands = n;
        // Comes after the new count is stored, so that reset() works on the bands now in use.
        o.reset();
    });
}

void CBandAndReset::ResetObjects(eRST eSel)
{
    g_Objects.forEach([eSel](CBandAndReset& o) {
        if (o.isSelected(eSel))
            o.reset();
    });
}

void CBandAndReset::ResetDtObjects(EMeasType eType)
{
    // Results over the whole measurement must outlive the end of an interval.
    if (eType == MEAS_TYPE_MEASUREMENT)
        return;
    g_Objects.forEach([eType](CBandAndReset& o) {
        if (o.m_u32nBands == 1 && o.m_eMeasType == eType)
            o.reset();
    });
}

void CBandAndReset::ResetObjectsOnMeasurementStart(eResetEnableType eStart, eRST eSel)
{
    m_StartType = eStart;
    g_Objects.forEach([eSel](CBandAndReset& o) {
        if (o.m_bResetAtMeasStart && o.isSelected(eSel))
            o.reset();
    });
    // Runs whatever eSel is; the band selection applies only to the objects above.
    CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(eStart);
}

void CBandAndReset::ResetObjectsOnMeasSeriesStart(eRST eSel)
{
    g_Objects.forEach([eSel](CBandAndReset& o) {
        if (o.m_bResetAtMeasSeriesStart && o.isSelected(eSel))
            o.reset();
    });
}

void CBandAndReset::DisableObjectOnMeasSeriesFull()
{
    g_Objects.forEach([](CBandAndReset& o) {
        if (o.m_bDisableOnMeasSeriesFull)
            o.disable();
    });
}
}  // namespace Qor_Engine
