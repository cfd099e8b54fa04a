#include "threads/ThreadBaseData.h"

#include "CParams.h"

namespace Qor_Engine
{
namespace
{
using C = CThreadBase;
constexpr CThreadBaseData::SQueueSetup kNoQueueThread = {0, 0, C::CPU_ASSIGN_NONE};

constexpr std::array<CThreadBaseData::SQueueSetup, CThreadBaseData::MF_THREAD_COUNT> kaMfQueueSetup = {{
    kNoQueueThread,                  // 0 MAIN
    {256, 9, C::CPU_ASSIGN_NONE},    // 1 MFCORE
    {128, 11, C::CPU_ASSIGN_CORE1},  // 2 DSP
    {24, 3, C::CPU_ASSIGN_NONE},     // 3 VOICNOTREC
    {1536, 8, C::CPU_ASSIGN_NONE},   // 4 REC
    kNoQueueThread,                  // 5 MTRACE: its 64-byte trace queue belongs to the tracer
    kNoQueueThread,                  // 6 MTRACESOCK
    kNoQueueThread,                  // 7 LOCALUI
    kNoQueueThread,                  // 8 REMOTEUI
    kNoQueueThread,                  // 9 XLRPLUGDET
    kNoQueueThread,                  // 10 XLRPHANDET
    {24, 3, C::CPU_ASSIGN_NONE},     // 11 SENSORDATA
    {10, 10, C::CPU_ASSIGN_NONE},    // 12 PEVENT
    kNoQueueThread,                  // 13 SWTEST
    kNoQueueThread,                  // 14 KOLT
    kNoQueueThread,                  // 15 KOLTCTL
    kNoQueueThread,                  // 16 PAVOCORE
    kNoQueueThread,                  // 17 WEATHER
    kNoQueueThread,                  // 18 KOLTCONFIG
    kNoQueueThread,                  // 19 HPJEVENT
    {75, 3, C::CPU_ASSIGN_CORE0},    // 20 POSTPROC
    kNoQueueThread,                  // 21 REMSTREAM
    kNoQueueThread,                  // 22 REMCORSOCK
    {24, 3, C::CPU_ASSIGN_NONE},     // 23 SOHADC
    kNoQueueThread,                  // 24 TANDPDATA
    // 25 LIVEDATA, then 26 NOISELOC: the noise-locator socket pair opens this
    // queue and the signal processing drains it; no thread runs on it.
    kNoQueueThread,
    {256, 0, C::CPU_ASSIGN_NONE},
    {24, 3, C::CPU_ASSIGN_NONE},     // 27 M8ONEWIRE
    {256, 3, C::CPU_ASSIGN_NONE},    // 28 ACCESSEXPL
    {16, 3, C::CPU_ASSIGN_NONE},     // 29 DSPWORKER
    kNoQueueThread,                  // 30 UNKNOWN
}};

constexpr int countQueues()
{
    int n = 0;
    for (const CThreadBaseData::SQueueSetup& s : kaMfQueueSetup)
        n += s.i32Depth > 0 ? 1 : 0;
    return n;
}
// Eleven queue threads plus the noise-locator hand-over queue.
static_assert(countQueues() == 12);
}  // namespace

const std::array<CThreadBaseData::SQueueSetup, CThreadBaseData::MF_THREAD_COUNT> CThreadBaseData::m_MfQueueSetupTable =
    kaMfQueueSetup;

std::span<const SThreadInfo> CThreadBaseData::threadInfoTable()
{
    const SProgramProfile& profile = programProfile();
    return {profile.pThreadInfo, profile.u32ThreadCount};
}

const char* CThreadBaseData::getThreadName(EThreadXID eId)
{
    const std::span<const SThreadInfo> table = threadInfoTable();
    if (eId >= table.size())
        return m_szUnknownThreadName;
    return table[eId].pszName;
}

const char* CThreadBaseData::getQueueName(EThreadXID eId)
{
    const std::span<const SThreadInfo> table = threadInfoTable();
    if (eId >= table.size())
        return nullptr;
    return table[eId].pszQueueName;
}

const char* CThreadBaseData::getParamName(unsigned u32Id)
{
    if (u32Id >= CParams::ENUM_N || CParams::m_pi8ParamNameTable[u32Id] == nullptr)
        return m_szNoneParamName;
    return CParams::m_pi8ParamNameTable[u32Id];
}
}  // namespace Qor_Engine
