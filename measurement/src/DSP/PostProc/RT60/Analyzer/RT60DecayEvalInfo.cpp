/*
 * Keeps the evaluation record of one decay: the levels and background the detection works on, and
 * the results of each range and method together with the choice among them. During detection the
 * maxima and the noise reference are updated per input. Once the results are filled in,
 * SelectResults picks one method per range, in the order of preference, linearity, fallback and
 * agreement with the broadband result, and finally marks a curved T30. Propagate passes the
 * learned levels on to another record, and WriteDumpImage lays the record out at fixed byte
 * offsets.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60DecayEvalInfo.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Qor_Engine
{
namespace
{
// Negative zero compares equal to 0.0f, so a plain test for zero catches undefined values too.
constexpr float kUndefined = -0.0f;

// Methods in order of preference: EDT tables for the first range, decay
// tables for T15..T30. A short decay trusts the raw levels first; its EDT
// never falls back to the filtered levels.
constexpr int kaNormalDecayPreference[3] = {1, 2, 0};
constexpr int kaNormalEdtPreference[3] = {1, 0, 2};
constexpr int kaShortDecayPreference[3] = {0, 1, 2};
// The repeated 1 only fills the third place and adds no further candidate.
constexpr int kaShortEdtPreference[3] = {0, 1, 1};

// A ξ this much larger (per mille) than another valid method's makes that one preferable.
constexpr float kXiMargin = 50.0f;
// In seconds, inclusive: a decay of exactly 0.25 s is short.
constexpr float kShortDecayS = 0.25f;
// Relative excess of T30 over T20, so 0.1 means 10 %.
constexpr float kCurvatureLimit = 0.1f;
// A band takes the method nearest the broadband time only when that method
// lies within 10 % of it. Read as a ratio of 10 (1000 %) the guard would
// never refuse, and wherever the reverberation differs between bands, as it
// does in any room, a band's own first choice would give way to whichever
// method happens to lie nearest the broadband time.
constexpr float kBroadbandAgreement = 0.1f;

bool isValid(const CRT60BandUIResult& result)
{
    return result.eStatus == CToplineStatus::MEAS_OK;
}
// Valid, too short for the band filter, or curved: a value worth showing.
bool isUsable(const CRT60BandUIResult& result)
{
    return result.eStatus == CToplineStatus::MEAS_OK || result.eStatus == CToplineStatus::DECAY_TOO_SHORT ||
           result.eStatus == CToplineStatus::DECAY_CURVATURE;
}

template <class T>
void put(uint8_t* pDst, unsigned u32Offset, T value)
{
    // The argument's type decides how many bytes are written; changing a member's type therefore
    // changes the dump. Copying bytes also avoids any demand on alignment.
    std::memcpy(pDst + u32Offset, &value, sizeof(value));
}
void putRegression(uint8_t* pDst, unsigned u32Offset, const CRuntimeLinearRegression& regression)
{
    // Six floats fill 24 bytes, which is why the field after the regression at 80 starts at 104.
    // Their order is part of the layout.
    const float af32Fields[6] = {regression.GetCount(), regression.GetDt(),   regression.GetSum(),
                                 regression.GetSumTY(), regression.GetMean(), regression.GetM2()};
    std::memcpy(pDst + u32Offset, af32Fields, sizeof(af32Fields));
}
}  // namespace

CRT60DecayEvalInfo::CRT60DecayEvalInfo()
{
    Clear(true);
}

void CRT60DecayEvalInfo::Clear(bool bFull)
{
    // Only the full clear forgets the background and the current levels. The partial one drops a
    // single decay and keeps what the detection has learned; the level rate survives both.
    if (bFull)
    {
        m_f32FloorLevel = FLOOR_UNLEARNED_DB;
        m_f32NoiseReference = NO_SIGNAL_DB;
        m_f32FilteredLevel = NO_SIGNAL_DB;
        m_f32DelayedLevel = NO_SIGNAL_DB;
        m_f32PrevFilteredLevel = NO_SIGNAL_DB;
        m_f32PrevDelayedLevel = NO_SIGNAL_DB;
        m_f32TriggerThreshold = -95.0f;
    }
    m_f32FilteredMaximum = NO_SIGNAL_DB;
    m_f32DelayedMaximum = NO_SIGNAL_DB;
    m_f32RunningMaximum = NO_SIGNAL_DB;
    m_i64RunningMaximumIndex = 0;
    m_u64ExcitationMark = 0;
    for (int r = 0; r < RANGES_N; ++r)
    {
        for (int m = 0; m < METHODS_N; ++m)
        {
            for (int64_t& i64Index : m_aDecayProperties[r][m].ai64Index)
                i64Index = 0;
            m_aResults[r][m] = CRT60BandUIResult{kUndefined, NO_SIGNAL_DB, CToplineStatus::NO_MEAS};
        }
        // A negative method means not yet chosen; SelectResults fills only such entries.
        m_ai32SelectedMethod[r] = -1;
        m_ai32SelectionReason[r] = REASON_NONE;
    }
    m_DecayRegression.Reset();
    m_LevelRegression.Reset();
    m_i64DecayIndex = 0;
    m_i64NoiseFloorCrossIndex = 0;
    m_u32Reserved = 0;
    m_f32DetectionDecayTime = 0.0f;
    m_i32CycleNumber = 0;
    m_i32AttributeStatus = 0;
    m_u64TriggerTime = 0;
    m_u32Flags = 0;
}

void CRT60DecayEvalInfo::Propagate(const CRT60DecayEvalInfo& live)
{
    m_f32LevelRate = live.m_f32LevelRate;
    m_f32FloorLevel = live.m_f32FloorLevel;
    m_f32NoiseReference = live.m_f32NoiseReference;
    m_f32TriggerThreshold = live.m_f32TriggerThreshold;
    m_f32FilteredLevel = live.m_f32FilteredLevel;
    m_f32DelayedLevel = live.m_f32DelayedLevel;
    m_f32PrevFilteredLevel = live.m_f32PrevFilteredLevel;
    m_f32PrevDelayedLevel = live.m_f32PrevDelayedLevel;
    // A partial clear leaves the fields copied above untouched, whereas a full one would undo the
    // copy.
    Clear(false);
}

void CRT60DecayEvalInfo::UpdateMaxima()
{
    // Raw and filtered levels have separate maxima, because the gap between them is what tells an
    // impulse from a steady noise.
    if (m_f32DelayedLevel > m_f32DelayedMaximum)
        m_f32DelayedMaximum = m_f32DelayedLevel;
    if (m_f32FilteredLevel > m_f32FilteredMaximum)
        m_f32FilteredMaximum = m_f32FilteredLevel;
}

void CRT60DecayEvalInfo::UpdateNoiseReference(long long i64InputCount)
{
    // Rises are followed with a time constant of 10 ms, falls with 50 s. At 100 inputs per second
    // a rise is taken over at once, while a level 6 dB lower moves the reference by just 0.0012
    // dB. The reference thus stays up when the decay begins and the drop becomes visible. The
    // level rate must not be zero.
    const float f32Tau = m_f32NoiseReference < m_f32FilteredLevel ? 0.01f : 50.0f;
    m_f32NoiseReference -= (m_f32NoiseReference - m_f32FilteredLevel) / (f32Tau * m_f32LevelRate);
    // Remembers the highest reference and the input at which it was reached.
    if (m_f32RunningMaximum < m_f32NoiseReference)
    {
        m_f32RunningMaximum = m_f32NoiseReference;
        m_i64RunningMaximumIndex = i64InputCount;
    }
}

void CRT60DecayEvalInfo::UpdateNoiseFloorCrossIndex(long long i64Index)
{
    // Takes the smaller of the two: with a decay index of 100, an argument of 120 gives 100 and
    // one of 80 gives 80.
    m_i64NoiseFloorCrossIndex = i64Index < m_i64DecayIndex ? i64Index : m_i64DecayIndex;
}

void CRT60DecayEvalInfo::FlagDecayDuration()
{
    const CRT60BandUIResult& t20 = result(CRT60TMeas::T20 - 1, METHOD_FILTERED);
    const CRT60BandUIResult& t15 = result(CRT60TMeas::T15 - 1, METHOD_FILTERED);
    // T15 is asked only when T20 is not valid, so a valid T20 of 0.4 s outweighs a T15 of 0.2 s.
    // The flag is only ever set here; Clear removes it.
    const bool bShort = isValid(t20) ? t20.f32Value <= kShortDecayS : isValid(t15) && t15.f32Value <= kShortDecayS;
    if (bShort)
        m_u32Flags |= FLAG_SHORT_DECAY;
}

int CRT60DecayEvalInfo::SelectResults(const CRT60BandIdentity* pBand)
{
    // The trigger time identifies the excitation, so the band is compared with the broadband
    // result of the same cycle.
    return SelectResults(pBand, CRT60ResultsContainer::GetCycleResultsByTimestamp(m_u64TriggerTime));
}

int CRT60DecayEvalInfo::SelectResults(const CRT60BandIdentity* pBand, const CRT60UICycleResults* pCycle)
{
    // Comes first because the short-decay flag selects the preference tables below. Without a
    // band, this flag is the only effect of the call.
    FlagDecayDuration();
    if (pBand == nullptr)
        return 0;
    const bool bShort = (m_u32Flags & FLAG_SHORT_DECAY) != 0;

    for (int r = 0; r < RANGES_N; ++r)
    {
        const int* paiPreference = r == 0 ? (bShort ? kaShortEdtPreference : kaNormalEdtPreference)
                                          : (bShort ? kaShortDecayPreference : kaNormalDecayPreference);
        int32_t& i32Selected = m_ai32SelectedMethod[r];
        int32_t& i32Reason = m_ai32SelectionReason[r];

        // An entry already chosen is kept, so a second call without Clear starts from the earlier
        // choice. If backward is invalid and filtered valid, a normal T20 takes filtered.
        for (int i = 0; i < 3 && i32Selected < 0; ++i)
            if (isValid(result(r, paiPreference[i])))
            {
                i32Selected = paiPreference[i];
                i32Reason = REASON_FIRST_VALID;
            }

        // A much less linear fit loses against a valid, more linear one.
        const auto betterByXi = [&](int from, int to) {
            // A ξ of 120 against 60 changes the method, 120 against 80 does not. A ξ of zero or
            // less in the candidate is not accepted as a better fit.
            return isValid(result(r, to)) && properties(r, to).f32Xi > 0.0f &&
                   properties(r, from).f32Xi - properties(r, to).f32Xi > kXiMargin;
        };
        // At most one change is made per range: filtered is tried before raw, and a choice of raw
        // is not questioned.
        if (i32Selected == METHOD_BACKWARD)
        {
            if (betterByXi(METHOD_BACKWARD, METHOD_FILTERED))
                i32Selected = METHOD_FILTERED, i32Reason = REASON_XI_BACKWARD_TO_FILTERED;
            else if (betterByXi(METHOD_BACKWARD, METHOD_RAW))
                i32Selected = METHOD_RAW, i32Reason = REASON_XI_BACKWARD_TO_RAW;
        }
        else if (i32Selected == METHOD_FILTERED && betterByXi(METHOD_FILTERED, METHOD_RAW))
        {
            i32Selected = METHOD_RAW, i32Reason = REASON_XI_FILTERED_TO_RAW;
        }

        // Reached with an open choice only if no method in the table is valid; values that are too
        // short or curved are then accepted.
        for (int i = 0; i < 3 && i32Selected < 0; ++i)
            if (isUsable(result(r, paiPreference[i])))
            {
                i32Selected = paiPreference[i];
                i32Reason = REASON_FALLBACK_USABLE;
            }
        if (i32Selected < 0)
        {
            // A definite index is needed even without any result, because the code below uses the
            // selection to index the result table.
            i32Selected = METHOD_RAW;
            i32Reason = REASON_FALLBACK_NOTHING;
        }
    }

    // The band's method closest to the broadband result of the same excitation.
    if (pCycle != nullptr && !pBand->IsWideband())
    {
        for (int r = 0; r < RANGES_N; ++r)
        {
            // The broadband result follows the fractional bands, so their count serves as its
            // index. GetBandResult throws if that index is out of range.
            const CRT60BandUIResult& broadband =
                pCycle->GetBandResult(static_cast<CRT60TMeas::Enum>(r + CRT60TMeas::EDT), pBand->GetBandCount());
            const float V = broadband.f32Value;
            // The zero test, which also catches the undefined -0.0, protects the division by V
            // below.
            if (!isUsable(broadband) || V == 0.0f)
                continue;
            int iBest = -1;
            // Starting at the limit lets one comparison find the nearest method and enforce the 10
            // %. With V = 1.00 s and times of 1.08, 0.95 and 1.30 s, the second wins; with 1.12 s
            // alone, nothing is chosen and the earlier selection stands.
            float f32BestDeviation = kBroadbandAgreement;
            for (int m = 0; m < METHODS_N; ++m)
            {
                if (!isValid(result(r, m)))
                    continue;
                const float f32Deviation = std::fabs((result(r, m).f32Value - V) / V);
                if (f32Deviation < f32BestDeviation)
                    iBest = m, f32BestDeviation = f32Deviation;
            }
            if (iBest >= 0)
                m_ai32SelectedMethod[r] = iBest, m_ai32SelectionReason[r] = REASON_BROADBAND_AGREEMENT;
        }
    }

    // Curvature: a T30 well above the T20 of the same decay.
    const CRT60BandUIResult& t20 = result(CRT60TMeas::T20 - 1, m_ai32SelectedMethod[CRT60TMeas::T20 - 1]);
    // Done last because it needs the final selection, which may be a different method for T20 and
    // T30. A reference is taken so that the new status lands in the record.
    CRT60BandUIResult& t30 = m_aResults[CRT60TMeas::T30 - 1][m_ai32SelectedMethod[CRT60TMeas::T30 - 1]];
    // A T20 of 2.0 s and a T30 of 2.3 s give 0.15 and count as curved, a T30 of 2.1 s gives 0.05
    // and stays valid. Only the status changes; the value is kept.
    if (isUsable(t20) && t20.f32Value > 0.0f && isValid(t30) && t30.f32Value / t20.f32Value - 1.0f > kCurvatureLimit)
        t30.eStatus = CToplineStatus::DECAY_CURVATURE;
    return 0;
}

CRT60DecayEvalInfo::SDecayProperties& CRT60DecayEvalInfo::GetDecayProperties(CRT60TMeas::Enum eRange,
                                                                             CRT60SignalSmoothing::Enum eMethod)
{
    if (eMethod > CRT60SignalSmoothing::SMOOTHING_2)
        throw std::range_error(std::string("GetDecayProperties") + ": index out of range: " + std::to_string(eMethod));
    if (eRange < CRT60TMeas::EDT || eRange > CRT60TMeas::T30)
        throw std::range_error(std::string("GetDecayProperties") + ": index out of range: " + std::to_string(eRange));
    return m_aDecayProperties[eRange - CRT60TMeas::EDT][eMethod];
}

CRT60BandUIResult& CRT60DecayEvalInfo::GetResult(CRT60TMeas::Enum eRange, CRT60SignalSmoothing::Enum eMethod)
{
    // Called only for its exceptions; the reference it returns is dropped.
    GetDecayProperties(eRange, eMethod);  // the same range checks
    return m_aResults[eRange - CRT60TMeas::EDT][eMethod];
}

// The record as the instrument's own build lays it out in memory (a 32-bit
// target; the first word is the unused type pointer): dump readers rely on it.
void CRT60DecayEvalInfo::WriteDumpImage(uint8_t* pDst) const
{
    // The values are copied in the host's byte order, so the layout holds on a little-endian
    // machine only.
    static_assert(std::endian::native == std::endian::little);
    // The first word, the padding inside the entries and the unused end are written nowhere else
    // and have to be zero.
    std::memset(pDst, 0, DUMP_SIZE);
    put(pDst, 4, m_f32LevelRate);
    put(pDst, 8, m_f32FloorLevel);
    put(pDst, 12, m_f32NoiseReference);
    for (int m = 0; m < METHODS_N; ++m)
        put(pDst, 16 + 4 * m, m_af32ExcitationLevel[m]);
    put(pDst, 28, m_f32TriggerThreshold);
    put(pDst, 32, m_f32DelayedLinearLevel);
    put(pDst, 36, m_f32PrevFilteredLevel);
    put(pDst, 40, m_f32PrevDelayedLevel);
    put(pDst, 44, m_f32FilteredLevel);
    put(pDst, 48, m_f32DelayedLevel);
    put(pDst, 52, m_f32FilteredMaximum);
    put(pDst, 56, m_f32DelayedMaximum);
    put(pDst, 60, m_f32RunningMaximum);
    put(pDst, 64, m_i64RunningMaximumIndex);
    put(pDst, 72, m_u64ExcitationMark);
    putRegression(pDst, 80, m_DecayRegression);
    put(pDst, 104, m_i64DecayIndex);
    put(pDst, 112, m_i64NoiseFloorCrossIndex);
    putRegression(pDst, 120, m_LevelRegression);
    put(pDst, 144, m_u32Reserved);
    put(pDst, 148, m_f32DetectionDecayTime);
    put(pDst, 152, m_i32CycleNumber);
    put(pDst, 156, m_i32AttributeStatus);
    put(pDst, 160, m_u64TriggerTime);
    constexpr unsigned kPropertiesAt = 168, kPropertiesSize = 56;
    // Twelve entries of 56 bytes from 168 on lead to 840, twelve of 12 bytes from there to 984;
    // the assertion below guards both.
    constexpr unsigned kResultsAt = kPropertiesAt + RANGES_N * METHODS_N * kPropertiesSize, kResultSize = 12;
    constexpr unsigned kSelectedAt = kResultsAt + RANGES_N * METHODS_N * kResultSize;
    static_assert(kResultsAt == 840 && kSelectedAt == 984);
    for (int r = 0; r < RANGES_N; ++r)
        for (int m = 0; m < METHODS_N; ++m)
        {
            // Entries run by range, then by method: range 2 with method 1 is entry 7, with its
            // properties at 560 and its result at 924.
            const unsigned u32Entry = static_cast<unsigned>(r * METHODS_N + m);
            const SDecayProperties& properties = m_aDecayProperties[r][m];
            const unsigned u32At = kPropertiesAt + u32Entry * kPropertiesSize;
            for (int i = 0; i < SDecayProperties::INDICES_N; ++i)
                put(pDst, u32At + 8 * static_cast<unsigned>(i), properties.ai64Index[i]);
            // The indices occupy the first 40 bytes of an entry. The three floats end at 52, which
            // leaves four bytes of padding.
            put(pDst, u32At + 40, properties.f32Slope);
            put(pDst, u32At + 44, properties.f32R2);
            put(pDst, u32At + 48, properties.f32Xi);
            const CRT60BandUIResult& result = m_aResults[r][m];
            const unsigned u32ResultAt = kResultsAt + u32Entry * kResultSize;
            put(pDst, u32ResultAt, result.f32Value);
            put(pDst, u32ResultAt + 4, result.f32Level);
            // Widened explicitly, so that the status takes four bytes whatever the enum's own
            // size.
            put(pDst, u32ResultAt + 8, static_cast<uint32_t>(result.eStatus));
        }
    for (int r = 0; r < RANGES_N; ++r)
    {
        // Methods start at 984, reasons at 1000, and the flags follow at 1016, so the last field
        // ends at 1020.
        put(pDst, kSelectedAt + 4 * static_cast<unsigned>(r), m_ai32SelectedMethod[r]);
        put(pDst, kSelectedAt + 16 + 4 * static_cast<unsigned>(r), m_ai32SelectionReason[r]);
    }
    put(pDst, kSelectedAt + 32, m_u32Flags);
    static_assert(kSelectedAt + 36 <= DUMP_SIZE);
}
}  // namespace Qor_Engine
