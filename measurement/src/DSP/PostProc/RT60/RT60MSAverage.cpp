/*
 * Averages each band in two layers: sums and counts of the kept positions, and one running
 * position on top that can be replaced or removed without touching the sums. The status flags have
 * the same two layers, so each step on the values is paired with one on the statuses. A running
 * position enters through SetPositionToAverage and is then either added to the sums or deleted.
 * The position records are stored apart from this; a stored position joins the sums through
 * LoadPositionToCumulated. The band-sized objects register in one static table, through which
 * resets and changes of the band count reach them.
 */
#include "DSP/PostProc/RT60/RT60MSAverage.h"

#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "ZelLog.h"

#include <cmath>
#include <cstring>

// An assertion logged with the text the journal has always shown for it.
#define RT60_ASSERT_TEXT(cond, text) ZEL_ASSERT(cond, text)

namespace Qor_Engine
{
namespace
{
// Negative zero marks a band without a value, which leaves an ordinary 0.0 usable as a result.
constexpr float kUndefined = -0.0f;

bool isUndefined(float f32)
{
    // The comparison alone also accepts +0.0; the sign bit tells the two apart.
    return f32 == 0.0f && std::signbit(f32);
}

bool isValidStatus(uint32_t u32Status)
{
    // A decay rated too short or curved still counts as a value for the average. Any other status
    // keeps the band out.
    return u32Status == CToplineStatus::MEAS_OK || u32Status == CToplineStatus::DECAY_TOO_SHORT ||
           u32Status == CToplineStatus::DECAY_CURVATURE;
}

// To steps of 0.01 s (of the weight's share), halves away from zero.
float quantise(float f32Value, uint32_t u32Weight)
{
    // An undefined value has to keep its negative sign, and a weight of 0 would divide by zero
    // below.
    if (isUndefined(f32Value) || u32Weight == 0)
        return f32Value;
    // A value of weight 2 is the sum of two shares, so its step is 0.02: 0.915 * 50 = 45.75 rounds
    // to 46 and gives 0.92, a share of 0.46. With weight 1, 0.4567 becomes 0.46.
    const float f32Scale = 100.0f / static_cast<float>(u32Weight);
    return std::round(f32Value * f32Scale) / f32Scale;
}

unsigned indexOf(CRT60TMeas::Enum eResult)
{
    // Callers check the range first, since a result number of 0 would wrap to a huge index.
    return static_cast<unsigned>(eResult) - 1;
}
}  // namespace

// --- Band-sized objects.

unsigned CRT60_BandAndReset::nObjects = 0;
// Constant-initialised like the counter, so both are ready before any global object's constructor
// registers itself, whatever the order of the source files. The nine places fit one series average
// (four averages and four statuses) and one position store.
CRT60_BandAndReset* CRT60_BandAndReset::pObjects[MAXOBJECTS] = {};

CRT60_BandAndReset::CRT60_BandAndReset(bool bResetAtMeasStart, bool bResetAtSeriesStart, bool bDisableWhenFull)
    : m_bResetAtMeasStart(bResetAtMeasStart), m_bResetAtSeriesStart(bResetAtSeriesStart),
      m_bDisableWhenFull(bDisableWhenFull)
{
    RT60_ASSERT_TEXT(nObjects < MAXOBJECTS, "nObjects<MAXOBJECTS");
    // An object that finds no place is not reached by the static functions below and keeps its
    // band count of 24.
    if (nObjects < MAXOBJECTS)
        pObjects[nObjects++] = this;
}

CRT60_BandAndReset::~CRT60_BandAndReset()
{
    // A shorter-lived set of objects (a test's evaluation) leaves the table again.
    for (unsigned i = 0; i < nObjects; ++i)
        if (pObjects[i] == this)
        {
            // Closes the gap so that the first nObjects entries stay free of null pointers; the
            // loops over the table do not check for them.
            for (unsigned k = i + 1; k < nObjects; ++k)
                pObjects[k - 1] = pObjects[k];
            pObjects[--nObjects] = nullptr;
            break;
        }
}

void CRT60_BandAndReset::setnBands(unsigned n)
{
    // Objects that already have this count keep their data, so repeating the same count loses
    // nothing. For the others the stored bands no longer match and must go, including the kept
    // positions of the store.
    for (unsigned i = 0; i < nObjects; ++i)
        if (pObjects[i]->m_u32nBands != n)
        {
            pObjects[i]->m_u32nBands = n <= CAPACITY ? n : CAPACITY;
            pObjects[i]->reset();
        }
}

void CRT60_BandAndReset::ResetObjects()
{
    for (unsigned i = 0; i < nObjects; ++i)
        pObjects[i]->reset();
}

void CRT60_BandAndReset::ResetObjectsOnMeasurementStart()
{
    for (unsigned i = 0; i < nObjects; ++i)
        if (pObjects[i]->m_bResetAtMeasStart)
            pObjects[i]->reset();
}

void CRT60_BandAndReset::ResetObjectsOnMeasSeriesStart()
{
    for (unsigned i = 0; i < nObjects; ++i)
        if (pObjects[i]->m_bResetAtSeriesStart)
            pObjects[i]->reset();
}

void CRT60_BandAndReset::DisableObjectOnMeasSeriesFull()
{
    // Only the value averages ask for this. They then ignore running positions until their next
    // reset, while the statuses and the store carry on.
    for (unsigned i = 0; i < nObjects; ++i)
        if (pObjects[i]->m_bDisableWhenFull)
            pObjects[i]->disable();
}

// --- One result's average.

CAverageValid::CAverageValid(bool bT30) : CRT60_BandAndReset(false, true, true), m_bT30(bT30)
{
    // The member initialisers leave +0.0, which would pass as a measured value; reset puts in the
    // undefined mark.
    reset();
}

void CAverageValid::reset()
{
    m_af32Sum.fill(0.0f);
    m_af32Current.fill(kUndefined);
    m_af32Average.fill(kUndefined);
    m_au32Count.fill(0);
    m_u32Weight = 0;
    // The only place where an average is enabled again.
    m_bDisabled = false;
}

void CAverageValid::Update()
{
    // Counts are kept per band because a position may have valid values in some bands only. With a
    // sum of 0.90 from 2 positions and a running 0.60 of weight 1, the average is 1.50 / 3 = 0.50;
    // without the running value it is 0.45. A band with neither stays undefined, which also avoids
    // dividing by zero.
    for (unsigned j = 0; j < m_u32nBands; ++j)
    {
        const float s = m_af32Sum[j];
        const float v = m_af32Current[j];
        const auto c = static_cast<float>(m_au32Count[j]);
        const auto w = static_cast<float>(m_u32Weight);
        if (m_au32Count[j] > 0)
            m_af32Average[j] = isUndefined(v) ? s / c : (v + s) / (c + w);
        else
            m_af32Average[j] = isUndefined(v) || m_u32Weight == 0 ? kUndefined : v / w;
    }
}

void CAverageValid::SetPosition(const float* pf32Values, uint32_t u32Weight, const bool* pbValid)
{
    if (m_bDisabled)
        return;
    // Replaces the previous running position instead of adding to it, so it can be called again
    // whenever the running values change.
    m_u32Weight = u32Weight;
    for (unsigned j = 0; j < m_u32nBands; ++j)
        m_af32Current[j] = pbValid == nullptr || pbValid[j] ? pf32Values[j] : kUndefined;
    Update();
}

void CAverageValid::DeletePosition()
{
    if (m_bDisabled)
        return;
    m_u32Weight = 0;
    m_af32Current.fill(kUndefined);
    Update();
}

void CAverageValid::AddPositionToCumulated()
{
    if (m_bDisabled)
        return;
    for (unsigned j = 0; j < m_u32nBands; ++j)
    {
        // Rounded before summing, so the series average is formed from values of the same
        // resolution as a single position's result.
        m_af32Current[j] = quantise(m_af32Current[j], m_u32Weight);
        // A band without a value adds to neither sum nor count, so it does not pull the average
        // down. After DeletePosition all bands are undefined, and a second call adds nothing.
        if (isUndefined(m_af32Current[j]))
            continue;
        m_af32Sum[j] += m_af32Current[j];
        m_au32Count[j] += m_u32Weight;
    }
    // Needed because Update adds the running values to the sums: left in place, this position
    // would count twice.
    DeletePosition();
}

void CAverageValid::LoadPositionToCumulated(float* pf32Values, uint32_t u32Blocks, const bool* pbValid, bool bReversed)
{
    const unsigned n = m_u32nBands;
    // Rounds the caller's array itself, so after the call it holds the two-decimal values used for
    // the sums.
    for (unsigned j = 0; j < n; ++j)
        pf32Values[j] = quantise(pf32Values[j], 1);
    RT60_ASSERT_TEXT(u32Blocks == 1, "NBlocks == 1");
    for (unsigned j = 0; j < n; ++j)
    {
        // Skipped bands leave the count alone too, so the average is taken over the positions that
        // had a value.
        if (pbValid != nullptr && !pbValid[j])
            continue;
        m_af32Sum[j] += bReversed ? pf32Values[n - 1 - j] : pf32Values[j];
        m_au32Count[j] += u32Blocks;
    }
    Update();
}

void CAverageValid::Set(const float* pf32Values, bool bReversed)
{
    const unsigned n = m_u32nBands;
    // Overwrites the shown average only. The sums and counts stay as they were, and the next
    // Update calculates the average from them again.
    for (unsigned j = 0; j < n; ++j)
        m_af32Average[j] = bReversed ? pf32Values[n - 1 - j] : pf32Values[j];
}

// --- One result's status.

CRT60_MSAverageStatus::CRT60_MSAverageStatus() : CRT60_BandAndReset(false, true, false)
{
    reset();
}

void CRT60_MSAverageStatus::reset()
{
    m_aeStatus.fill(CToplineStatus::NO_MEAS);
    m_abPositionValid.fill(false);
    m_abCumulatedValid.fill(false);
}

void CRT60_MSAverageStatus::UpdateStatus()
{
    // Knows only valid or not; the finer rating follows in CRT60_MSAverage::UpdateResultStatus,
    // which therefore has to run after this.
    for (unsigned j = 0; j < m_u32nBands; ++j)
        m_aeStatus[j] = m_abCumulatedValid[j] || m_abPositionValid[j] ? CToplineStatus::MEAS_OK : CToplineStatus::NO_MEAS;
}

void CRT60_MSAverageStatus::SetPosition(const CToplineStatus::Enum* peStatus)
{
    // Flags of the running position are replaced as a whole, so a band that has become invalid
    // drops out again unless a kept position covers it.
    for (unsigned j = 0; j < m_u32nBands; ++j)
        m_abPositionValid[j] = isValidStatus(peStatus[j]);
    UpdateStatus();
}

void CRT60_MSAverageStatus::LoadPositionToCumulated(const bool* pbValid, bool bReversed)
{
    const unsigned n = m_u32nBands;
    // Flags are only ever added here: one valid position is enough for the band, and later invalid
    // ones do not take it back until a reset.
    for (unsigned j = 0; j < n; ++j)
        m_abCumulatedValid[j] = m_abCumulatedValid[j] || (bReversed ? pbValid[n - 1 - j] : pbValid[j]);
    UpdateStatus();
}

void CRT60_MSAverageStatus::AddPositionToCumulated()
{
    for (unsigned j = 0; j < m_u32nBands; ++j)
        m_abCumulatedValid[j] = m_abCumulatedValid[j] || m_abPositionValid[j];
    // Clears the running flags after they have been merged, in step with the value average.
    DeletePosition();
}

void CRT60_MSAverageStatus::DeletePosition()
{
    m_abPositionValid.fill(false);
    UpdateStatus();
}

void CRT60_MSAverageStatus::Set(const CToplineStatus::Enum* peStatus, bool bReversed)
{
    const unsigned n = m_u32nBands;
    // Like Set of the values, this lasts only until the next UpdateStatus derives the statuses
    // from the flags.
    for (unsigned j = 0; j < n; ++j)
        m_aeStatus[j] = bReversed ? peStatus[n - 1 - j] : peStatus[j];
}

// --- The series average.

void CRT60_MSAverage::Reset()
{
    for (CAverageValid& a : m_aAverage)
        a.reset();
    for (CRT60_MSAverageStatus& s : m_aStatus)
        s.reset();
}

void CRT60_MSAverage::SetResults(CRT60TMeas::Enum eResult, const float* pf32Values, bool bReversed)
{
    if (eResult >= CRT60TMeas::EDT && eResult <= CRT60TMeas::T30)
        m_aAverage[indexOf(eResult)].Set(pf32Values, bReversed);
}

void CRT60_MSAverage::SetStatus(CRT60TMeas::Enum eResult, const CToplineStatus::Enum* peStatus, bool bReversed)
{
    if (eResult >= CRT60TMeas::EDT && eResult <= CRT60TMeas::T30)
        m_aStatus[indexOf(eResult)].Set(peStatus, bReversed);
}

const bool* CRT60_MSAverage::ResultValid(const CToplineStatus::Enum* peStatus)
{
    // Checks all 24 entries whatever the band count, so the status array must have full length.
    // The result lives in one shared member and is overwritten by the next call.
    for (unsigned j = 0; j < CRT60_BandAndReset::CAPACITY; ++j)
        m_abValid[j] = isValidStatus(peStatus[j]);
    return m_abValid.data();
}

void CRT60_MSAverage::SetPositionToAverage()
{
    for (uint32_t t = CRT60TMeas::EDT; t <= CRT60TMeas::T30; ++t)
    {
        const auto eResult = static_cast<CRT60TMeas::Enum>(t);
        const float* pf32 = m_Access.RunningResults(eResult, CRT60_TimeResultAccess::AVERAGE);
        const CToplineStatus::Enum* peStatus = m_Access.RunningStatus(eResult, CRT60_TimeResultAccess::AVERAGE);
        // A result without vectors is passed over and keeps its earlier running position.
        if (pf32 == nullptr || peStatus == nullptr)
            continue;
        // Shared buffer: the flags must be used before the next round of the loop refills it.
        const bool* pbValid = ResultValid(peStatus);
        m_aAverage[t - 1].SetPosition(pf32, 1, pbValid);
        m_aStatus[t - 1].SetPosition(peStatus);
    }
    // Once after the loop, because the rating takes the rows of all four results together.
    UpdateResultStatus();
}

void CRT60_MSAverage::AddPositionToCumulated()
{
    for (unsigned i = 0; i < 4; ++i)
    {
        // Values and flags must move together; a band could otherwise show an average without a
        // valid status, or the reverse.
        m_aAverage[i].AddPositionToCumulated();
        m_aStatus[i].AddPositionToCumulated();
    }
    UpdateResultStatus();
}

void CRT60_MSAverage::DeletePosition()
{
    for (unsigned i = 0; i < 4; ++i)
    {
        m_aAverage[i].DeletePosition();
        m_aStatus[i].DeletePosition();
    }
    UpdateResultStatus();
}

void CRT60_MSAverage::LoadPositionToCumulated(CRT60TMeas::Enum eResult, float* pf32Values,
                                              const CToplineStatus::Enum* peStatus, bool bReversed)
{
    if (eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30)
        return;
    // Handles one result per call, so a whole stored position takes four calls, one each for EDT,
    // T15, T20 and T30.
    const bool* pbValid = ResultValid(peStatus);
    m_aAverage[indexOf(eResult)].LoadPositionToCumulated(pf32Values, 1, pbValid, bReversed);
    m_aStatus[indexOf(eResult)].LoadPositionToCumulated(pbValid, bReversed);
    UpdateResultStatus();
}

void CRT60_MSAverage::UpdateResultStatus()
{
    // Pointers into the averages and statuses themselves, not copies, so the rating works directly
    // on what the getters return.
    float* apf32[4];
    CToplineStatus::Enum* apeStatus[4];
    for (unsigned i = 0; i < 4; ++i)
    {
        apf32[i] = m_aAverage[i].GetAverage();
        apeStatus[i] = m_aStatus[i].GetStatus();
    }
    // The rows hold the fractional bands only: rated over the band count,
    // not over the container's count that includes the broadband band.
    CRT60ResultsContainer::UpdateRT60Status(apf32, apeStatus, static_cast<int>(m_aAverage[0].GetnBands()));
}

const float* CRT60_MSAverage::GetAverageResult(CRT60TMeas::Enum eResult)
{
    // The vectors of OFF stand in for an unknown result, so it is answered with a vector instead
    // of an index outside the array.
    if (eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30)
        return m_Access.RunningResults(CRT60TMeas::OFF, 0);
    return m_aAverage[indexOf(eResult)].GetAverage();
}

const CToplineStatus::Enum* CRT60_MSAverage::GetAverageStatus(CRT60TMeas::Enum eResult)
{
    if (eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30)
        return m_Access.RunningStatus(CRT60TMeas::OFF, 0);
    return m_aStatus[indexOf(eResult)].GetStatus();
}

// --- The position store.

CRT60_MSTimeResult::CRT60_MSTimeResult(CRT60_TimeResultAccess& access, CRT60_MSAverage& average)
    : CRT60_BandAndReset(false, true, false), m_Access(access), m_Average(average)
{
    // Runs once the members exist; from then on the static reset functions can reach the store
    // through the table.
    reset();
}

void CRT60_MSTimeResult::reset()
{
    // Zeroing also sets each record's band count to 0, which is the mark for a position that has
    // not been kept.
    std::memset(static_cast<void*>(m_aRecords.data()), 0, sizeof(m_aRecords));
}

bool CRT60_MSTimeResult::isPosition(uint32_t u32Position)
{
    // Position 0 is refused but passes the assertion, since it is the regular number of the
    // running measurement and the callers deal with it before asking here.
    const bool bOk = (u32Position >= 1 && u32Position <= MS_MAX_NPOSITIONS) || u32Position == AVERAGE_POSITION_IDENT;
    RT60_ASSERT_TEXT(u32Position <= MS_MAX_NPOSITIONS || u32Position == AVERAGE_POSITION_IDENT,
                   "MSPosition <= MS_MAX_NPOSITIONS || MSPosition == AVERAGE_POSITION_IDENT");
    return bOk;
}

CRT60_MSTimeResult::SRecord* CRT60_MSTimeResult::GetRecord(uint32_t u32Position)
{
    // Positions count from 1, so 99 is index 98. Both 0 and the average's number give a null
    // pointer, as neither has a record.
    return u32Position >= 1 && u32Position <= MS_MAX_NPOSITIONS ? &m_aRecords[u32Position - 1] : nullptr;
}

void CRT60_MSTimeResult::RT60CopyActPositionResultsToMS(uint32_t u32Position, const SPositionParam& param)
{
    RT60_ASSERT_TEXT(u32Position <= MS_MAX_NPOSITIONS && u32Position >= 1,
                   "MSPosition <= MS_MAX_NPOSITIONS && MSPosition >= 1");
    SRecord* pRecord = GetRecord(u32Position);
    if (pRecord == nullptr)
        return;
    for (uint32_t t = CRT60TMeas::EDT; t <= CRT60TMeas::T30; ++t)
    {
        const auto eResult = static_cast<CRT60TMeas::Enum>(t);
        // Copies the full 24 entries, so the source vectors must have that length even when 8
        // bands are in use.
        std::memcpy(pRecord->af32Results[t - 1], m_Access.RunningResults(eResult, CRT60_TimeResultAccess::AVERAGE),
                    sizeof(pRecord->af32Results[0]));
        std::memcpy(pRecord->aeStatus[t - 1], m_Access.RunningStatus(eResult, CRT60_TimeResultAccess::AVERAGE),
                    sizeof(pRecord->aeStatus[0]));
    }
    // From here on the record counts as kept, and the lookups below read it instead of the running
    // measurement.
    pRecord->u32nBands = m_u32nBands;
    pRecord->Param = param;
}

const float* CRT60_MSTimeResult::GetMSTimeResultAddress(CRT60TMeas::Enum eResult, uint32_t u32Cycle,
                                                        uint32_t u32Position)
{
    if (u32Position == 0)
        return m_Access.RunningResults(eResult, u32Cycle);
    if (eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30 || !isPosition(u32Position))
        return m_Access.RunningResults(CRT60TMeas::OFF, 0);
    if (u32Position == AVERAGE_POSITION_IDENT)
        return m_Average.GetAverageResult(eResult);
    const SRecord& record = m_aRecords[u32Position - 1];
    if (record.u32nBands == 0)
        return m_Access.RunningResults(eResult, CRT60_TimeResultAccess::AVERAGE);  // measured, not kept yet
    // Holds because a change of the band count resets the store, so a kept record cannot carry an
    // older count.
    RT60_ASSERT_TEXT(record.u32nBands == m_u32nBands, "m_pMSData[MSPosition-1]->MeasRes.NumValidBands == m_u32nBands");
    return record.af32Results[eResult - 1];
}

const CToplineStatus::Enum* CRT60_MSTimeResult::GetMSTimeResultStatusAddress(CRT60TMeas::Enum eResult,
                                                                             uint32_t u32Cycle, uint32_t u32Position)
{
    // Takes the same decisions in the same order as the value lookup, so values and statuses
    // fetched with equal arguments come from the same source. Keep the two in step.
    if (u32Position == 0)
        return m_Access.RunningStatus(eResult, u32Cycle);
    if (eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30 || !isPosition(u32Position))
        return m_Access.RunningStatus(CRT60TMeas::OFF, 0);
    if (u32Position == AVERAGE_POSITION_IDENT)
        return m_Average.GetAverageStatus(eResult);
    const SRecord& record = m_aRecords[u32Position - 1];
    if (record.u32nBands == 0)
        return m_Access.RunningStatus(eResult, CRT60_TimeResultAccess::AVERAGE);
    return record.aeStatus[eResult - 1];
}

SPositionParam CRT60_MSTimeResult::GetMSPositionParam(uint32_t u32Position) const
{
    if (u32Position >= 1 && u32Position <= MS_MAX_NPOSITIONS)
        return m_aRecords[u32Position - 1].Param;
    return SPositionParam{};  // CycleParamReset, also for the average
}

void CRT60_MSTimeResult::SetMSPositionParam(const SPositionParam& param, uint32_t u32Position)
{
    SRecord* pRecord = GetRecord(u32Position);
    if (pRecord == nullptr)
        return;
    pRecord->Param = param;
    // Marks the record as kept even if no values have been written yet.
    pRecord->u32nBands = m_u32nBands;
}

void CRT60_MSTimeResult::SetMSTimeResult(const float* pf32Values, CRT60TMeas::Enum eResult, uint32_t u32Position)
{
    // Position 0 is ignored, so the running measurement cannot be overwritten from here.
    if (u32Position == 0 || eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30 || !isPosition(u32Position))
        return;
    if (u32Position == AVERAGE_POSITION_IDENT)
    {
        m_Average.SetResults(eResult, pf32Values, true);
        return;
    }
    SRecord& record = m_aRecords[u32Position - 1];
    // With 8 bands, band 0 takes value 7 and band 7 takes value 0. The band count of the record is
    // not set here, so the values become visible only once SetMSPositionParam or the copy function
    // has marked the position as kept.
    for (unsigned j = 0; j < m_u32nBands; ++j)
        record.af32Results[eResult - 1][j] = pf32Values[m_u32nBands - 1 - j];
}

void CRT60_MSTimeResult::SetMSTimeResultStatus(const CToplineStatus::Enum* peStatus, CRT60TMeas::Enum eResult,
                                               uint32_t u32Position)
{
    if (u32Position == 0 || eResult < CRT60TMeas::EDT || eResult > CRT60TMeas::T30 || !isPosition(u32Position))
        return;
    if (u32Position == AVERAGE_POSITION_IDENT)
    {
        // The average has no record; its statuses go to the average object, which does the
        // reversal itself.
        m_Average.SetStatus(eResult, peStatus, true);
        return;
    }
    SRecord& record = m_aRecords[u32Position - 1];
    for (unsigned j = 0; j < m_u32nBands; ++j)
        record.aeStatus[eResult - 1][j] = peStatus[m_u32nBands - 1 - j];
}
}  // namespace Qor_Engine
