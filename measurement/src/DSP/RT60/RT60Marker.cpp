/*
 * Turns the analyser's current band levels into new decay bases and derives the marker pairs from
 * them. SetNewMarker both writes into each band's decay detection and keeps the levels here;
 * UpdateMarkers then computes the markers from the kept values without touching the analyser, so
 * it can be repeated after another range is selected.
 */
#include "DSP/RT60/RT60Marker.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/SLM/LevelBlocks.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
namespace
{
constexpr float kUpperLimitDb = 24.0f;
constexpr float kOffsetBelowRangeEndDb = 10.0f;
}  // namespace

CMarker::CMarker(uint32_t u32MaxBands) : CMarkerAndTopLineStatReset(std::min(u32MaxBands, MAX_BANDS), MAX_BANDS, true, false)
{
    Reset();
}

float CMarker::GetOffset(CRT60TMeas::Enum eRange) const
{
    if (eRange == CRT60TMeas::OFF || eRange >= CRT60TMeas::ENUM_N)
        return NO_OFFSET_DB;
    // OFF is 0 and has no entry, so the ranges are stored one place lower, as SetNewMarker fills
    // them.
    return m_af32Offset[eRange - 1];
}

void CMarker::Reset()
{
    CUndefFloat::fill(m_af32Upper.data(), MAX_BANDS);
    CUndefFloat::fill(m_af32Lower.data(), MAX_BANDS);
    CUndefFloat::fill(m_af32Base.data(), MAX_BANDS + 1);
    m_bValid = false;
    // Limited at both ends: a negative count becomes 0, and a large one cannot run past the
    // arrays. The selected range survives a reset.
    m_u32nBands = std::min(static_cast<uint32_t>(std::max(RT60BandsContainer.GetBandCount(), 0)), m_u32MaxBands);
    m_af32Offset.fill(NO_OFFSET_DB);
}

void CMarker::SetNewMarker()
{
    // The broadband band restarts too.
    const int i32Bands = RT60BandsContainer.GetBandCount();
    for (int i = 0; i <= i32Bands && i < static_cast<int>(m_af32Base.size()); ++i)
    {
        CRT60DecayDetectionFSM& fsm = RT60BandsContainer.GetBand(i).GetRealtime().GetDecayDetection();
        // A band built while the buffer pool was empty never runs: no level to take.
        if (!fsm.HasContext())
            continue;
        // A band already in the floor state is not moved again; its levels are still renewed
        // below.
        if (fsm.GetCurrentStateKey() != CRT60DecayDetectionFSM::KEY_MEAS_FLOOR)
            fsm.Transition(fsm.GetState(CRT60DecayDetectionFSM::KEY_MEAS_FLOOR));
        CRT60DecayEvalInfo& record = fsm.GetContext().EvalInfo();
        const float f32Current = record.m_f32FilteredLevel;
        record.m_f32FloorLevel = f32Current;
        // A band now at -60 dBV gets -60 as its floor and -36 as its trigger threshold.
        record.m_f32TriggerThreshold = f32Current + kUpperLimitDb;
        m_af32Base[static_cast<std::size_t>(i)] = f32Current;
    }
    // Offsets are read when a marker is set, so changed thresholds show from the next marker on. A
    // range end of -25 dB would give -35.
    for (int r = 0; r < CRT60Thresholds::RANGES_N; ++r)
        m_af32Offset[static_cast<std::size_t>(r)] =
            CRT60Thresholds::GetAt(static_cast<CRT60TMeas::Enum>(r + 1)).af32Level[2] - kOffsetBelowRangeEndDb;
    ZEL_ASSERT(static_cast<uint32_t>(i32Bands) <= m_u32MaxBands, "m_nBands<=m_MaxBands");
    m_u32nBands = std::min(static_cast<uint32_t>(std::max(i32Bands, 0)), m_u32MaxBands);
    m_bValid = true;
    UpdateMarkers();
}

void CMarker::UpdateMarkers()
{
    CUndefFloat::fill(m_af32Upper.data(), MAX_BANDS);
    CUndefFloat::fill(m_af32Lower.data(), MAX_BANDS);
    if (!m_bValid || m_eSelectedOffset == CRT60TMeas::OFF || m_eSelectedOffset >= CRT60TMeas::ENUM_N)
        return;
    // Offsets are stored as negative decay levels but the upper marker lies above the base: base
    // -60 with offset -35 gives -25.
    const float f32Offset = std::fabs(GetOffset(m_eSelectedOffset));
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        m_af32Lower[b] = m_af32Base[b];
        m_af32Upper[b] = m_af32Base[b] + f32Offset;
    }
}
}  // namespace Qor_Engine
