/*
 * Stores the wideband level values of a series by position and hands them to the displays.
 * CopyActPositionResultsToMS fills a position from the live level getters, and GetStoredValue
 * reads single values back through the one store that the managers share. That store exists only
 * while a manager does, so readers must expect a null pointer.
 */
#include "DSP/SLM/MSWideband.h"

#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Series/MSStateCtrl.h"

namespace Qor_Engine
{
CMSWideband::CMSWideband()
    : CBandAndReset(1, 1, MEAS_TYPE_MEASUREMENT, false, true, false), m_aPositions(MS_MAX_NPOSITIONS)
{
    reset();
}

void CMSWideband::CopyActPositionResultsToMS(unsigned u32Position)
{
    float* pf32 = GetPosition(u32Position);
    if (pf32 == nullptr)
        return;
    // The index is the enum value itself, so GetStoredValue can look a level type up directly.
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
        pf32[i] = *GetLevelGetter(static_cast<CSlmLevelType::Enum>(i))(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
}

float* CMSWideband::GetPosition(unsigned u32Position)
{
    // Position 1 lies in slot 0 and 99 in slot 98; 0 must fail here, or the subtraction would
    // wrap.
    const bool bStored = u32Position >= 1 && u32Position <= MS_MAX_NPOSITIONS;
    ZEL_ASSERT(bStored, "MSPosition <= MS_MAX_NPOSITIONS && MSPosition >= 1");
    return bStored ? m_aPositions[u32Position - 1].data() : nullptr;
}

const float* CMSWideband::GetPosition(unsigned u32Position) const
{
    return const_cast<CMSWideband*>(this)->GetPosition(u32Position);
}

void CMSWideband::reset()
{
    for (auto& position : m_aPositions)
        position.fill(0.0f);
}

CMSWideband* CMSWidebandMgr::m_pMSWideband = nullptr;
unsigned CMSWidebandMgr::m_u32Managers = 0;

CMSWidebandMgr::CMSWidebandMgr()
{
    if (m_u32Managers++ == 0)
        m_pMSWideband = new CMSWideband();
}

CMSWidebandMgr::~CMSWidebandMgr()
{
    ZEL_ASSERT(m_u32Managers != 0, "0");
    if (m_u32Managers == 0)
        return;
    if (--m_u32Managers == 0)
    {
        delete m_pMSWideband;
        // Cleared so that GetStoredValue sees no store and answers undefined, until a later
        // manager builds one.
        m_pMSWideband = nullptr;
    }
}

bool CSlmSeriesView::IsAverageShown() const
{
    return m_Series.isActive() && m_Series.getPositions().isShowAll();
}

unsigned CSlmSeriesView::GetSelectedPosition() const
{
    return m_Series.isActive() ? m_Series.getPositions().getComparePosition() : 0;
}

float CSlmSeriesView::GetStoredValue(unsigned u32Position, CSlmLevelType::Enum eLevelType) const
{
    // Position 0, which GetSelectedPosition gives for the current values, is not stored: it trips
    // the assertion in GetPosition and reads as undefined.
    const CMSWideband* pStore = CMSWidebandMgr::GetStore();
    const float* pf32 = pStore != nullptr ? pStore->GetPosition(u32Position) : nullptr;
    if (pf32 == nullptr || eLevelType >= CSlmLevelType::ENUM_N)
        return CUndefFloat::VALUE;
    return pf32[eLevelType];
}
}  // namespace Qor_Engine
