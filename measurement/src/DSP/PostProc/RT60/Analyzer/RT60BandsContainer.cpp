/*
 * Distributes each analyser input to the broadband trigger and then to the bands in use, and
 * condenses the bands' detection states into one run status. The chosen resolution sets the
 * parameter table, the number of fractional bands and where their levels start in the spectrum;
 * the broadband band follows directly after the fractional ones. Run-mode changes and dump
 * requests are only noted when they are made and take effect at the start of the next input.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"

#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ZelLog.h"

#include <stdexcept>
#include <string>

namespace Qor_Engine
{
// Both built here, in this order, so that every band finds the pool filled
// when it takes its live buffer, and both go away in reverse order at exit.
// About 72 MB, allocated once and never while a measurement runs.
CRT60BandDecayBufferPool CRT60ResultsContainer::m_BandDecayBufferPool;
CRT60BandsContainer RT60BandsContainer;

namespace
{
using K = CRT60DecayDetectionFSM;

// Each fractional band's key as one of the three run statuses.
constexpr int32_t kaBandsBucketFwdMap[3] = {0, 1, 2};
constexpr COnRt60DspRunstatEvent::Enum kaBandsBucketBwdMap[3] = {
    COnRt60DspRunstatEvent::ARMED, COnRt60DspRunstatEvent::NOISE, COnRt60DspRunstatEvent::DECAY};
}  // namespace

CRT60BandsContainer::CRT60BandsContainer()
{
    // The table has to be in place first, because each band is handed this container while it is
    // being built.
    applyResolution(CTwelfthSpectrumOctRes::OCT_1_3);
    // A band that fails to build is gone with the ones before it; the
    // exception goes on to whoever built the container.
    for (int i = 0; i < BANDS_N; ++i)
        m_apBands[i] = std::make_unique<CRT60Band>(i, *this);
    m_Trigger.Transition(CRT60WidebandTriggerFSM::KEY_STOP);
}

CRT60BandsContainer::~CRT60BandsContainer() = default;

void CRT60BandsContainer::applyResolution(CTwelfthSpectrumOctRes::Enum eResolution)
{
    m_eResolution = eResolution;
    m_pTable = CRT60Parameters::GetTable(eResolution, m_i32TableRows);
    // The last row is the broadband band, so a table of 9 rows would give 8 fractional bands, ids
    // 0 to 7, and the broadband band id 8.
    m_i32BandCount = m_i32TableRows > 0 ? m_i32TableRows - 1 : 0;
    switch (eResolution)
    {
    case CTwelfthSpectrumOctRes::OCT_1_1:
        m_i32FirstSpectrumIndex = 1;
        m_i32SpectrumBandCount = 12;
        break;
    case CTwelfthSpectrumOctRes::OCT_1_3:
        m_i32FirstSpectrumIndex = 3;
        m_i32SpectrumBandCount = 36;
        break;
    default:
        m_i32FirstSpectrumIndex = 0;
        m_i32SpectrumBandCount = 0;
        break;
    }
}

const CRT60BandParameters* CRT60BandsContainer::GetBandParameters(int i32Id) const
{
    if (m_pTable == nullptr || i32Id < 0 || i32Id >= m_i32TableRows)
        return nullptr;
    return &m_pTable[i32Id];
}

int CRT60BandsContainer::AddSamples(const float* pf32Levels, const CMeasAttr::SData& attr, float f32Peak,
                                    float f32BroadbandLevel)
{
    // The exchange takes the request and clears it in one step, so several requests between two
    // inputs lead to one dump.
    if (m_bDumpRequested.exchange(false, std::memory_order_acq_rel))
    {
        for (int i = 0; i <= m_i32BandCount; ++i)
            CRT60BandDecayBufferPool::DumpDecayBuffer(m_apBands[i]->GetRealtime().GetLiveBuffer(),
                                                      "RT60LiveBandDecayBuffer");
    }
    // Applied before the trigger and the bands run, so one input is handled in one run mode
    // throughout. Any request other than RUN_MODE_RUNNING stops the trigger.
    if (m_i32PendingRunRequest != NO_RUN_REQUEST)
    {
        m_Trigger.Transition(m_i32PendingRunRequest == K::RUN_MODE_RUNNING ? CRT60WidebandTriggerFSM::KEY_INIT
                                                                           : CRT60WidebandTriggerFSM::KEY_STOP);
        K::m_RunMode.store(m_i32PendingRunRequest, std::memory_order_relaxed);
        m_i32PendingRunRequest = NO_RUN_REQUEST;
    }
    // The trigger runs once, ahead of the bands, so that they all see the same trigger state for
    // this input.
    m_Trigger.Exec(&f32Peak);
    const bool bTriggered = m_Trigger.GetCurrentStateKey() == CRT60WidebandTriggerFSM::KEY_TRIGGERED;

    for (int i = 0; i < m_i32BandCount; ++i)
        m_apBands[i]->AddSample(pf32Levels[m_i32FirstSpectrumIndex + i], attr, bTriggered);
    m_apBands[m_i32BandCount]->AddSample(f32BroadbandLevel, attr, bTriggered);
    // Reading and zeroing in one step loses no transition counted in between; those caused outside
    // this call, such as by a reset, are included in the next result.
    return static_cast<int>(K::GetTransitionsCounter().exchange(0));
}

COnRt60DspRunstatEvent::Enum CRT60BandsContainer::GetBandsRunStatus()
{
    int aiBuckets[3] = {0, 0, 0};
    for (int i = 0; i < m_i32BandCount; ++i)
    {
        const int i32Key = m_apBands[i]->GetRealtime().GetDecayDetection().GetCurrentStateKey();
        // A key outside 0 to 8 would index past the map and is counted as waiting instead.
        const int32_t i32Status = i32Key >= 0 && i32Key <= 8 ? K::m_StateToRunStatusMap[i32Key] : 0;
        ++aiBuckets[kaBandsBucketFwdMap[i32Status]];
    }
    return RunStatusOfBuckets(aiBuckets);
}

COnRt60DspRunstatEvent::Enum CRT60BandsContainer::RunStatusOfBuckets(const int aiBuckets[3])
{
    int iBucket = 0;
    if (aiBuckets[1] > aiBuckets[0])
        iBucket = 1;
    // Strict comparisons settle ties: buckets 2, 11, 11 stay at status 1, and 8, 8, 8 at status 0.
    if (aiBuckets[2] > aiBuckets[0] && aiBuckets[2] > aiBuckets[1])
        iBucket = 2;
    return kaBandsBucketBwdMap[iBucket];
}

void CRT60BandsContainer::SetResolution(CTwelfthSpectrumOctRes::Enum eResolution)
{
    if (eResolution == m_eResolution)
        return;
    applyResolution(eResolution);
    if (m_pTable == nullptr)
    {
        ZEL_LOG(CRIT, "Undefined bands resolution");
        throw std::range_error(std::string("SetResolution") + "Illegal value for CTwelfthSpectrumOctRes::Enum");
    }
    // Includes the broadband band at the index equal to the band count. Bands above it keep their
    // old parameters and are not fed.
    for (int i = 0; i <= m_i32BandCount; ++i)
        m_apBands[i]->SetParameters(m_pTable[i]);
}

void CRT60BandsContainer::Clear()
{
    m_Trigger.Transition(CRT60WidebandTriggerFSM::KEY_STOP);
    m_Trigger.GetCommonData().m_au64Values[2] = 0;
    for (int i = 0; i <= m_i32BandCount; ++i)
        m_apBands[i]->Clear();
}

void CRT60BandsContainer::ResetRealtimeProcessing()
{
    // Outside a running measurement nothing is touched, so a stopped trigger is not moved to its
    // inhibited state.
    if (K::m_RunMode.load(std::memory_order_relaxed) != K::RUN_MODE_RUNNING)
        return;
    m_Trigger.Transition(CRT60WidebandTriggerFSM::KEY_INHIBITED);
    for (int i = 0; i <= m_i32BandCount; ++i)
        m_apBands[i]->GetRealtime().GetDecayDetection().Transition(K::KEY_MEAS_SWING_IN);
}

void CRT60BandsContainer::DumpLiveDecayBuffers()
{
    if (FileSwitchManager.isOn(CFileSwitchManager::FS_RT_DUMP_BUF))
        m_bDumpRequested.store(true, std::memory_order_release);
}

int CRT60BandsContainer::GetAvailableDecayBuffers() const
{
    return CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount();
}

CRT60Band& CRT60BandsContainer::GetBand(int i32Index)
{
    // The band count itself is valid and means the broadband band. The limit follows the
    // resolution, so an id accepted for third octaves may throw for octaves.
    if (i32Index < 0 || i32Index > m_i32BandCount)
    {
        ZEL_LOG(CRIT, "Band index out of range");
        throw std::range_error(std::string("GetBand") + ": Band ID out of range: " + std::to_string(i32Index));
    }
    return *m_apBands[i32Index];
}
}  // namespace Qor_Engine
