/*
 * Stores what one band measures during a decay and lends such buffers out from a fixed pool. Two
 * stores fill side by side: the decay arrays, which take samples until they are full, and a
 * history ring, which keeps overwriting its oldest entries. Samples are accepted only while the
 * owner is OWNER_REALTIME, and OWNER_FREE marks a buffer as back in the pool. On its release a
 * buffer can first be written to a binary file, which has to happen before it is cleared.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// The longest folder and file names a dump may have (system paths, before
// the runtime root is put in front).
constexpr int kMaxFolderLength = 96;
constexpr int kMaxFileLength = 128;

// Adds up the parts of a record, so that a changed array size or evaluation dump stops the build
// instead of silently shifting the file layout.
static_assert(32 + CRT60DecayEvalInfo::DUMP_SIZE + 4 + 3 * CRT60BandDecayBuffer::DECAY_SAMPLES_N * 4 + 8 +
                      5 * CRT60BandDecayBuffer::HISTORY_SAMPLES_N * 4 + CRT60BandDecayBuffer::TRACE_WORDS_N * 4 + 4 ==
                  CRT60BandDecayBuffer::DUMP_RECORD_SIZE,
              "dump record layout");

// A write may take fewer bytes than asked: if 60 of 100 are accepted, the next round writes the
// other 40. An interrupted call is repeated; a result of 0 counts as failure, as the loop might
// otherwise never end.
bool writeAll(int iFd, const void* pData, std::size_t u32Length)
{
    const char* p = static_cast<const char*>(pData);
    while (u32Length > 0)
    {
        const ssize_t n = ::write(iFd, p, u32Length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        u32Length -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

CRT60BandDecayBuffer::CRT60BandDecayBuffer()
{
    // Clear resets only the counters, so the arrays get defined contents once, here.
    std::memset(m_af32DelayedDb, 0, sizeof(m_af32DelayedDb));
    std::memset(m_af32FilteredDb, 0, sizeof(m_af32FilteredDb));
    std::memset(m_af32DelayedLinear, 0, sizeof(m_af32DelayedLinear));
    std::memset(m_aaf32History, 0, sizeof(m_aaf32History));
    std::memset(m_au32Trace, 0, sizeof(m_au32Trace));
}

CRT60BandDecayBuffer::~CRT60BandDecayBuffer()
{
    m_i32DecaySampleCount = 0;
    m_i32RawSampleCount = 0;
    m_pBand = nullptr;
    m_i32ResolutionFlag = 1;
}

// Returns -1 when the decay arrays are full and -2 when the real-time side does not own the
// buffer; in both cases nothing is stored. The levels come from the evaluation data, which must
// hold the current input before the call.
int CRT60BandDecayBuffer::AddSample(int)
{
    if (m_i32DecaySampleCount > DECAY_SAMPLES_N - 1)
        return -1;
    if (m_eOwner != OWNER_REALTIME)
        return -2;
    m_af32DelayedDb[m_i32DecaySampleCount] = m_EvalInfo.m_f32DelayedLevel;
    m_af32FilteredDb[m_i32DecaySampleCount] = m_EvalInfo.m_f32FilteredLevel;
    // The linear levels are indexed by their own counter and therefore need their own bound.
    if (m_i32RawSampleCount < DECAY_SAMPLES_N)
        m_af32DelayedLinear[m_i32RawSampleCount] = m_EvalInfo.m_f32DelayedLinearLevel;
    ++m_i32DecaySampleCount;
    ++m_i32RawSampleCount;
    return 0;
}

int CRT60BandDecayBuffer::AddFullSample(int i32StateKey)
{
    if (m_eOwner != OWNER_REALTIME)
        return -2;
    // The count runs on past the ring's size, so it tells both the next slot and whether the ring
    // has wrapped: at HISTORY_SAMPLES_N + 3 inputs the next one overwrites slot 3.
    const int i = m_i32FullHistoryCount % HISTORY_SAMPLES_N;
    m_aaf32History[HISTORY_DELAYED_DB][i] = m_EvalInfo.m_f32DelayedLevel;
    m_aaf32History[HISTORY_FILTERED_DB][i] = m_EvalInfo.m_f32FilteredLevel;
    m_aaf32History[HISTORY_FLOOR][i] = m_EvalInfo.m_f32FloorLevel;
    m_aaf32History[HISTORY_NOISE_REFERENCE][i] = m_EvalInfo.m_f32NoiseReference;
    m_aaf32History[HISTORY_STATE_KEY][i] = static_cast<float>(i32StateKey);
    ++m_i32FullHistoryCount;
    return 0;
}

// The old samples stay in the arrays and become invalid through the zero counts. Owner, band and
// resolution flag are kept, so a cleared buffer still knows its band.
void CRT60BandDecayBuffer::Clear()
{
    m_i32DecaySampleCount = 0;
    m_i32RawSampleCount = 0;
    m_i32FullHistoryCount = 0;
    m_i32ExcitationCount = 0;
    m_EvalInfo.Clear(false);
}

int CRT60BandDecayBuffer::HandleWidebandTrigger(unsigned long long u64Time)
{
    // A trigger time of 0 means that none has come yet. The first trigger stays; a later one is
    // refused with 1, which makes the band hand this buffer over.
    if (m_EvalInfo.m_u64TriggerTime != 0)
        return 1;
    m_EvalInfo.m_u64TriggerTime = u64Time;
    return 0;
}

void CRT60BandDecayBuffer::SelectResults()
{
    for (int32_t& i32Method : m_EvalInfo.m_ai32SelectedMethod)
        i32Method = -1;
    m_EvalInfo.m_u32Reserved = 0;
    m_EvalInfo.SelectResults(m_pBand);
}

int CRT60BandDecayBuffer::GetBandID() const
{
    return m_pBand != nullptr ? m_pBand->GetBandID() : -1;
}

bool CRT60BandDecayBuffer::IsWideband() const
{
    return m_pBand != nullptr && m_pBand->IsWideband();
}

void CRT60BandDecayBuffer::SetBand(const CRT60BandIdentity& band)
{
    // Only the address is kept, so the band must live as long as the buffer refers to it.
    m_pBand = &band;
    const float f32Rate = band.GetParameters().f32SampleRate;
    m_EvalInfo.m_f32LevelRate = f32Rate;
    for (CRuntimeLinearRegression* pRegression : {&m_EvalInfo.m_DecayRegression, &m_EvalInfo.m_LevelRegression})
    {
        // The regressions count time in steps of one input, so a rate of 100 gives a step of 0.01.
        // The rate must not be 0.
        pRegression->SetDt(1.0f / f32Rate);
        pRegression->Reset();
    }
}

CRT60BandDecayBufferPool::CRT60BandDecayBufferPool() : CItemsPool<CRT60BandDecayBuffer>(POOL_SIZE, LOW_THRESHOLD)
{
    Fill();
}

CRT60BandDecayBuffer* CRT60BandDecayBufferPool::GetItem(CRT60BandDecayBuffer::ERT60BufferOwner eOwner)
{
    CRT60BandDecayBuffer* pBuffer = GetItem();
    if (pBuffer != nullptr)
    {
        pBuffer->SetOwner(eOwner);
        pBuffer->Clear();
    }
    return pBuffer;
}

void CRT60BandDecayBufferPool::ReleaseItem(CRT60BandDecayBuffer* pBuffer, bool bDump)
{
    // Comes first because Clear below wipes the counts and evaluation data the dump is made from.
    // File access also takes time, so callers on the real-time side pass false.
    if (bDump && FileSwitchManager.isOn(CFileSwitchManager::FS_RT_DUMP_BUF))
        DumpDecayBuffer(pBuffer, "RT60BandDecayBuffer");
    // A second release would put the buffer on the free list twice, which corrupts the links and
    // could hand it to two users.
    if (pBuffer == nullptr || pBuffer->GetOwner() == CRT60BandDecayBuffer::OWNER_FREE)
    {
        ZEL_LOG(ERROR, "%s: releasing already free buffer (band ID: %d)\n", "ReleaseItem",
                pBuffer != nullptr ? pBuffer->GetBandID() : -1);
        return;
    }
    pBuffer->SetOwner(CRT60BandDecayBuffer::OWNER_FREE);
    pBuffer->Clear();
    // Last step, since another thread can take the buffer as soon as it is on the free list; owner
    // and contents must be settled by then.
    ReleaseItem(pBuffer);
}

void CRT60BandDecayBufferPool::DumpDecayBuffer(const CRT60BandDecayBuffer* pBuffer, const char* pszName)
{
    if (pBuffer == nullptr || pszName == nullptr)
        return;
    // All bands of one excitation share its trigger time, so they land in
    // one folder named after its whole UTC second.
    char szFolder[kMaxFolderLength * 2];
    int iLength = 0;
    if (const unsigned long long u64Time = pBuffer->EvalInfo().m_u64TriggerTime; u64Time != 0)
    {
        char szTime[32] = "";
        // Milliseconds to whole seconds: 61500 and 61900 both give 61 and so the same folder.
        const std::time_t seconds = static_cast<std::time_t>(u64Time / 1000);
        std::tm utc{};
        if (::gmtime_r(&seconds, &utc) == nullptr || std::strftime(szTime, sizeof(szTime), "%Y%m%d_%H%M%S", &utc) == 0)
            szTime[0] = '\0';
        iLength = std::snprintf(szFolder, sizeof(szFolder), "%s/Cycle_%s", DUMP_FOLDER, szTime);
    }
    else
    {
        iLength = std::snprintf(szFolder, sizeof(szFolder), "%s/Cycle_Without_Timestamp", DUMP_FOLDER);
    }
    // snprintf returns the full length even when it had to cut the text. The array is twice the
    // permitted length, so a name that passes is complete; a longer one means no dump.
    if (iLength < 0 || iLength > kMaxFolderLength)
        return;
    char szFile[kMaxFileLength * 2];
    iLength = std::snprintf(szFile, sizeof(szFile), "%s/%s%02d.bin", szFolder, pszName, pBuffer->GetBandID());
    if (iLength < 0 || iLength > kMaxFileLength)
        return;

    // A further dump with the same trigger second, name and band replaces the earlier file.
    const int iFd = ::open(RuntimeEnv::pathForCreate(szFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (iFd < 0)
        return;
    const CRT60BandIdentity* pBand = pBuffer->GetBand();
    // A buffer that was never given a band is dumped too, with zero parameters and band id -1.
    const CRT60BandParameters noParameters{};
    const CRT60BandParameters& parameters = pBand != nullptr ? pBand->GetParameters() : noParameters;
    const int32_t i32BandId = pBuffer->GetBandID();
    uint8_t au8Header[DUMP_HEADER_SIZE];
    const uint32_t au32Head[3] = {DUMP_MAGIC, DUMP_VERSION, DUMP_HEADER_SIZE};
    const float af32Band[4] = {parameters.f32NominalFrequency, parameters.f32SampleRate, parameters.f32Bandwidth,
                               parameters.f32ExactFrequency};
    // Three words fill bytes 0 to 11, the band id 12 to 15 and the four band values 16 to 31, all
    // in the machine's own byte order.
    std::memcpy(au8Header, au32Head, sizeof(au32Head));
    std::memcpy(au8Header + 12, &i32BandId, sizeof(i32BandId));
    std::memcpy(au8Header + 16, af32Band, sizeof(af32Band));
    if (writeAll(iFd, au8Header, sizeof(au8Header)))
        pBuffer->WriteDumpRecord([iFd](const void* pData, std::size_t u32Length) { return writeAll(iFd, pData, u32Length); });
    ::close(iFd);
}

void CRT60BandDecayBufferPool::DeleteDecayBuffers()
{
    // With an error code the call reports failures there instead of throwing; the code is ignored,
    // and a folder that does not exist is no error.
    std::error_code ec;
    std::filesystem::remove_all(RuntimeEnv::path(DUMP_FOLDER), ec);
}
}  // namespace Qor_Engine
