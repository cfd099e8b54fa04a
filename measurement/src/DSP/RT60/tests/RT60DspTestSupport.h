/*
 * Replaces the clock and the message outputs, so that a test decides the time and can read back
 * what was sent. Time stands still until advance() moves the monotonic and the epoch clock by the
 * same step. The four send calls end in keep(), which adds target, id, client and either value or
 * payload to one list in the order sent; of(), to() and all() read that list until clear() empties
 * it.
 */
#pragma once
// What the reverberation-time tests of the signal processing hand the front
// end and its run-state control: outputs that keep every message (with a copy
// of its payload) by target, and a clock the test moves.

#include "DSP/RunState/RunStateItf.h"
#include "DSP/Thread/DspOutputs.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace zeltest
{
class CRT60Clock final : public Qor_Engine::CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64MonotonicMs; }
    uint64_t epochMs() override { return m_u64EpochMs; }
    void advance(uint64_t u64Ms)
    {
        m_u64MonotonicMs += u64Ms;
        m_u64EpochMs += u64Ms;
    }
    uint64_t m_u64MonotonicMs = 5'000;
    uint64_t m_u64EpochMs = 1'700'000'000'000;
};

class CRT60Outputs final : public Qor_Engine::CDspOutputs
{
public:
    enum ETo
    {
        DISPLAYS,
        CORE,
        POSTPROC,
        SYSTEM_SERVICE,
    };
    struct SSent
    {
        ETo eTo;
        uint32_t u32Id;
        uint32_t u32Client;
        uint64_t u64Value;
        std::vector<uint8_t> au8Payload;
        uint32_t low() const { return static_cast<uint32_t>(u64Value); }
        template <class TRecord>
        TRecord record() const
        {
            TRecord r{};
            // Copies the shorter of the two sizes: a short payload leaves the rest of the record
            // zero, a longer one is cut off.
            std::memcpy(&r, au8Payload.data(), std::min(sizeof(r), au8Payload.size()));
            return r;
        }
    };

    void sendToAllClients(Qor_Engine::CStdMsg& msg) override { keep(DISPLAYS, msg); }
    void sendToCore(Qor_Engine::CStdMsg& msg) override { keep(CORE, msg); }
    void sendToPostProc(Qor_Engine::CStdMsg& msg) override { keep(POSTPROC, msg); }
    void sendToSystemService(Qor_Engine::CStdMsg& msg) override { keep(SYSTEM_SERVICE, msg); }

    std::vector<SSent> of(uint32_t u32Id) const
    {
        // Returns copies, which stay valid after clear(); all() refers to the list itself.
        std::vector<SSent> v;
        for (const SSent& s : m_aSent)
            if (s.u32Id == u32Id)
                v.push_back(s);
        return v;
    }
    std::vector<SSent> to(ETo eTo) const
    {
        std::vector<SSent> v;
        for (const SSent& s : m_aSent)
            if (s.eTo == eTo)
                v.push_back(s);
        return v;
    }
    const std::vector<SSent>& all() const { return m_aSent; }
    void clear() { m_aSent.clear(); }

private:
    void keep(ETo eTo, Qor_Engine::CStdMsg& msg)
    {
        SSent sent{eTo, msg.id(), msg.getClient(), msg.getUInt64(), {}};
        if (msg.hasPayload())
        {
            const Qor_Engine::hheapobj_t h = msg.hheapobj();
            const auto* pu8 = static_cast<const uint8_t*>(h.dataptr());
            if (pu8 != nullptr)
                sent.au8Payload.assign(pu8, pu8 + h.getAllocatedSize());
            // A message with a payload is compared by its bytes, so low() gives 0 for it.
            sent.u64Value = 0;
        }
        m_aSent.push_back(std::move(sent));
        // Has to come after the copy above, which reads the payload's memory.
        msg.freePayload();
    }
    std::vector<SSent> m_aSent;
};
}  // namespace zeltest
