/*
 * Lets tests drive the post-processing and look at what comes out. While a CPostProcCapture lives,
 * each message sent is copied into a list under a lock, its payload is freed, and the test reads
 * filtered copies of that list. CManualClocks puts settable times behind the post-processing clock
 * for its own lifetime. For decay tests, resetResultsContainer() comes first, then CBufferFactory
 * takes buffers from the container's pool, fills in results and places them. The capture, the
 * clocks and the container work on global state, so tests sharing them must not overlap.
 */
#pragma once
// What the post-processing tests share: a capture of everything the
// post-processing sends (in place of the program's outputs), clocks set by
// hand, the file switches, and decay buffers filled as the band evaluation
// leaves them.

#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/tests/RT60TestBand.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "FileSwitch/FileSwitchManager.h"
#include "LogCapture.h"
#include "ScreenFocus/CoreUiLink.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace zeltest
{
// Which output function the message went through; DISPLAYS stands for sendToAllClients().
enum class ETo
{
    CORE,
    DSP,
    DISPLAYS,
};

// One message as the post-processing sent it, with a copy of its payload.
struct SPostProcSent
{
    ETo eTo;
    uint32_t u32Id;
    uint32_t u32Source;
    uint32_t u32Client;
    uint64_t u64Value;
    // Stays empty if the message had no payload or its data pointer was null.
    std::vector<uint8_t> au8Payload;

    // A value of 0x0000000200000005 gives low() 5 and high() 2.
    uint32_t low() const { return static_cast<uint32_t>(u64Value); }
    uint32_t high() const { return static_cast<uint32_t>(u64Value >> 32); }
    float asFloat() const
    {
        // Reinterprets the first four bytes in memory, which are the low word on a little-endian
        // machine; the number is not converted.
        float f = 0.0f;
        std::memcpy(&f, &u64Value, sizeof(f));
        return f;
    }
    // T must be trivially copyable, since its bytes are copied in. A payload shorter than T fails
    // the test but is still read only up to its end, leaving the rest of T zeroed; a longer one is
    // accepted.
    template <class T>
    T record() const
    {
        T t{};
        EXPECT_GE(au8Payload.size(), sizeof(T));
        std::memcpy(&t, au8Payload.data(), std::min(sizeof(T), au8Payload.size()));
        return t;
    }
};

class CPostProcCapture final : public Qor_Engine::CPostProcOutputs
{
public:
    CPostProcCapture() { Qor_Engine::setPostProcOutputs(this); }
    // Resets the outputs to null, not to an earlier capture, so captures must not be nested.
    ~CPostProcCapture() override { Qor_Engine::setPostProcOutputs(nullptr); }
    CPostProcCapture(const CPostProcCapture&) = delete;
    CPostProcCapture& operator=(const CPostProcCapture&) = delete;

    void sendToCore(Qor_Engine::CStdMsg& msg) override { record(ETo::CORE, msg); }
    void sendToDsp(Qor_Engine::CStdMsg& msg) override { record(ETo::DSP, msg); }
    void sendToAllClients(Qor_Engine::CStdMsg& msg) override { record(ETo::DISPLAYS, msg); }

    std::vector<SPostProcSent> all() const
    {
        // The copy is made under the lock, so to(), of() and ids() can filter it without holding
        // the mutex, which is not recursive and must not be taken again around all().
        std::lock_guard lock(m_Lock);
        return m_aSent;
    }
    std::vector<SPostProcSent> to(ETo eTo) const
    {
        std::vector<SPostProcSent> result;
        for (const SPostProcSent& s : all())
            if (s.eTo == eTo)
                result.push_back(s);
        return result;
    }
    std::vector<SPostProcSent> of(Qor_Engine::CParams::Enum eId) const
    {
        std::vector<SPostProcSent> result;
        for (const SPostProcSent& s : all())
            if (s.u32Id == eId)
                result.push_back(s);
        return result;
    }
    std::vector<uint32_t> ids(ETo eTo) const
    {
        std::vector<uint32_t> result;
        for (const SPostProcSent& s : to(eTo))
            result.push_back(s.u32Id);
        return result;
    }
    void clear()
    {
        std::lock_guard lock(m_Lock);
        m_aSent.clear();
    }

private:
    // Takes over the message's payload: the bytes must be copied before freePayload(), as the data
    // pointer is not to be used afterwards. The lock covers just the append, so senders on several
    // threads are listed in the order they reach it.
    void record(ETo eTo, Qor_Engine::CStdMsg& msg)
    {
        SPostProcSent sent{eTo, msg.id(), msg.source(), msg.getClient(), msg.getUInt64(), {}};
        if (msg.hasPayload())
        {
            const Qor_Engine::hheapobj_t h = msg.hheapobj();
            const auto* pu8 = static_cast<const uint8_t*>(h.dataptr());
            // The copy has the allocated size, which is why record() accepts more bytes than its
            // type needs.
            if (pu8 != nullptr)
                sent.au8Payload.assign(pu8, pu8 + h.getAllocatedSize());
        }
        msg.freePayload();
        std::lock_guard lock(m_Lock);
        m_aSent.push_back(std::move(sent));
    }

    mutable std::mutex m_Lock;
    std::vector<SPostProcSent> m_aSent;
};

// Both clocks of the post-processing, set by the test.
class CManualClocks
{
public:
    CManualClocks() { Qor_Engine::CPostProcClock::SetClocks(&uptime, &wall); }
    ~CManualClocks() { Qor_Engine::CPostProcClock::SetClocks(nullptr, nullptr); }
    CManualClocks(const CManualClocks&) = delete;
    CManualClocks& operator=(const CManualClocks&) = delete;

    // Static, so the times carry over from one test to the next; a new CManualClocks does not
    // reset them.
    static inline uint64_t s_u64UptimeMs = 0;
    static inline uint64_t s_u64WallMs = 0;

private:
    static uint64_t uptime() { return s_u64UptimeMs; }
    static uint64_t wall() { return s_u64WallMs; }
};

inline void setFileSwitch(Qor_Engine::CFileSwitchManager::EFileSwitch eSwitch, bool bOn)
{
    // Writes the whole switch word, so turning one switch on turns the others off: switch 3 writes
    // 8. With bOn false the word becomes 0 whichever switch is named.
    Qor_Engine::coreUiLink().setParamValue(Qor_Engine::CParams::FILE_SWITCH, bOn ? 1u << eSwitch : 0u);
}

inline bool isUndefinedFloat(float f)
{
    // -0.0f compares equal to 0.0f, so only the sign bit tells the undefined marker from a
    // measured zero.
    return f == 0.0f && std::signbit(f);
}

// The results container as a new measurement finds it: no cycle, no group,
// the resolution given, the analyser running.
inline void resetResultsContainer(Qor_Engine::CTwelfthSpectrumOctRes::Enum eResolution)
{
    using namespace Qor_Engine;
    // The analyser is stopped while the queue and the container are changed, and set running only
    // as the last step. The resolution must be set before ApplyPendingResolution() can apply it.
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
    CRT60ResultsContainer::ClearPostProcessQueue();
    CRT60ResultsContainer::SetResolution(eResolution);
    CRT60ResultsContainer::ApplyPendingResolution();
    CRT60ResultsContainer::Clear();
    CRT60ResultsContainer::m_LastRunStateException = CRT60RunStateException::NO_EXCEPTION;
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_RUNNING;
}

// Decay buffers owned by post-processing, as the bands hand them over and
// the evaluation fills them; every one still held goes back at the end.
class CBufferFactory
{
public:
    // Band ids of a container with 24 fractional bands (24 is the broadband band).
    explicit CBufferFactory(int i32BandCount = 24) : m_i32BandCount(i32BandCount)
    {
        // One band more than the count, for broadband: 24 gives ids 0 .. 24, 8 gives ids 0 .. 8.
        for (int i = 0; i <= i32BandCount; ++i)
            m_apBands.push_back(std::make_unique<CRT60TestBand>(i, i32BandCount));
    }
    ~CBufferFactory()
    {
        // A buffer given back can be taken again and is then listed twice; duplicates go first so
        // that none is released twice. The owner check skips buffers that already went back to the
        // pool.
        std::sort(m_apTaken.begin(), m_apTaken.end());
        m_apTaken.erase(std::unique(m_apTaken.begin(), m_apTaken.end()), m_apTaken.end());
        for (Qor_Engine::CRT60BandDecayBuffer* p : m_apTaken)
            if (p->GetOwner() == Qor_Engine::CRT60BandDecayBuffer::OWNER_POSTPROC)
                Qor_Engine::CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(p, false);
    }

    // Buffers taken and not yet given back.
    int held() const
    {
        // Sorts a copy, as the method is const, and counts a buffer taken repeatedly once.
        std::vector<Qor_Engine::CRT60BandDecayBuffer*> ap = m_apTaken;
        std::sort(ap.begin(), ap.end());
        ap.erase(std::unique(ap.begin(), ap.end()), ap.end());
        return static_cast<int>(std::count_if(ap.begin(), ap.end(), [](const Qor_Engine::CRT60BandDecayBuffer* p) {
            return p->GetOwner() == Qor_Engine::CRT60BandDecayBuffer::OWNER_POSTPROC;
        }));
    }

    // The band id must lie in 0 .. m_i32BandCount, as it indexes m_apBands directly. Returns null,
    // with the test marked failed, when the pool has no buffer to give.
    Qor_Engine::CRT60BandDecayBuffer* take(int i32Band, unsigned long long u64Trigger)
    {
        using namespace Qor_Engine;
        CRT60BandDecayBuffer* p =
            CRT60ResultsContainer::m_BandDecayBufferPool.GetItem(CRT60BandDecayBuffer::OWNER_POSTPROC);
        EXPECT_NE(p, nullptr);
        // EXPECT_NE does not end the test, so the null pointer must be caught here.
        if (p == nullptr)
            return nullptr;
        p->SetBand(*m_apBands[static_cast<std::size_t>(i32Band)]);
        // Flag 0 goes with 8 fractional bands, 1 with any other count.
        p->SetResolutionFlag(m_i32BandCount == 8 ? 0 : 1);
        p->EvalInfo().m_u64TriggerTime = u64Trigger;
        m_apTaken.push_back(p);
        return p;
    }
    // A buffer whose evaluation chose the filtered method for every range
    // with these values and statuses (EDT, T15, T20, T30).
    Qor_Engine::CRT60BandDecayBuffer* evaluated(int i32Band, unsigned long long u64Trigger,
                                                std::array<float, 4> af32Values,
                                                std::array<Qor_Engine::CToplineStatus::Enum, 4> aeStatus)
    {
        using namespace Qor_Engine;
        CRT60BandDecayBuffer* p = take(i32Band, u64Trigger);
        if (p == nullptr)
            return nullptr;
        for (int r = 0; r < 4; ++r)
        {
            // Only the filtered method's entry is written; results of other methods keep what the
            // buffer held. The level is 70 for all four ranges.
            CRT60BandUIResult& result = p->EvalInfo().m_aResults[r][CRT60DecayEvalInfo::METHOD_FILTERED];
            result.f32Value = af32Values[static_cast<std::size_t>(r)];
            result.f32Level = 70.0f;
            result.eStatus = aeStatus[static_cast<std::size_t>(r)];
            p->EvalInfo().m_ai32SelectedMethod[r] = CRT60DecayEvalInfo::METHOD_FILTERED;
        }
        return p;
    }
    // Every range valid with the one value.
    Qor_Engine::CRT60BandDecayBuffer* valid(int i32Band, unsigned long long u64Trigger, float f32Value)
    {
        using S = Qor_Engine::CToplineStatus;
        return evaluated(i32Band, u64Trigger, {f32Value, f32Value, f32Value, f32Value},
                         {S::MEAS_OK, S::MEAS_OK, S::MEAS_OK, S::MEAS_OK});
    }
    // No range valid.
    Qor_Engine::CRT60BandDecayBuffer* invalid(int i32Band, unsigned long long u64Trigger)
    {
        using S = Qor_Engine::CToplineStatus;
        // The values are the undefined marker that isUndefinedFloat() recognises.
        return evaluated(i32Band, u64Trigger, {-0.0f, -0.0f, -0.0f, -0.0f},
                         {S::LOW_SNR, S::LOW_SNR, S::LOW_SNR, S::LOW_SNR});
    }
    // As the post-processing pass does after the evaluation.
    static int place(Qor_Engine::CRT60BandDecayBuffer* p)
    {
        // The results are placed while the buffer is still owned here, then it goes back to the
        // pool, so the caller must not use p afterwards. The return value is what
        // PlaceBandResults() gave.
        const int i = Qor_Engine::CRT60ResultsContainer::PlaceBandResults(p);
        Qor_Engine::CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(p, true);
        return i;
    }

private:
    int m_i32BandCount;
    // Held by pointer, so a band keeps its address while the vector grows.
    std::vector<std::unique_ptr<CRT60TestBand>> m_apBands;
    // Entries stay after place(); ownership, not presence in this list, tells whether a buffer is
    // still held.
    std::vector<Qor_Engine::CRT60BandDecayBuffer*> m_apTaken;
};
}  // namespace zeltest
