#pragma once
// What the tests of Kolt talk to: a bare datagram socket that plays
// ZelNonTA byte by byte, a receiver that records what a thread of Kolt sends
// to another, and waiting with a deadline.

#include "PollUntil.h"
#include "KoltThreadIds.h"
#include "RawPeer.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBase.h"
#include "WireBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zeltest
{
inline uint32_t readLe32(const Bytes& data, std::size_t offset)
{
    return static_cast<uint32_t>(data.at(offset)) | static_cast<uint32_t>(data.at(offset + 1)) << 8 |
           static_cast<uint32_t>(data.at(offset + 2)) << 16 | static_cast<uint32_t>(data.at(offset + 3)) << 24;
}

// A datagram as the programs exchange them: client id, force-to-UI flag and
// wire id, little-endian, then the payload.
inline Bytes datagram(uint32_t u32WireId, const Bytes& payload, uint32_t u32Client = 0)
{
    return cat({le32(u32Client), le32(0), le32(u32WireId), payload});
}

// Wire ids of the system's parameter catalogue.
constexpr uint32_t WIRE_PARAM_REQUEST = 7;
constexpr uint32_t WIRE_MEAS_FUNCTION = 3;
constexpr uint32_t WIRE_REMOTE_SET_RESPONSE = 226;
constexpr uint32_t WIRE_CORE_IS_STARTED = 228;
constexpr uint32_t WIRE_REMOTE_STAR_RESET = 241;
constexpr uint32_t WIRE_REMOTE_HAS_STARTED = 486;

// ZelNonTA's answer to a set: {wire id of the parameter, result code}.
inline Bytes setResponse(uint32_t u32ParamWireId, uint32_t u32Code)
{
    return datagram(WIRE_REMOTE_SET_RESPONSE, cat({le32(u32ParamWireId), le32(u32Code)}));
}


// One message as a receiver got it; the payload's data bytes copied.
struct SRecordedMsg
{
    uint32_t u32Id = 0;
    uint32_t u32Ctrl = 0;
    uint32_t u32Source = 0;
    uint32_t u32Client = 0;
    uint64_t u64Value = 0;
    Bytes payload;
};

// Stands for a thread of Kolt: records every message sent to it and frees
// the payload as a receiver does. iResult < 0: every send fails instead.
class CRecordingReceiver final : public Qor_Engine::CThreadCommBase
{
public:
    explicit CRecordingReceiver(Qor_Engine::EThreadXID eId, int iResult = 0)
        : CThreadCommBase(eId, 0, POLICY_OTHER), m_iResult(iResult)
    {
    }

    int send(Qor_Engine::CStdMsg& msg) override
    {
        SRecordedMsg r;
        r.u32Id = msg.id();
        r.u32Ctrl = msg.ctrl();
        r.u32Source = msg.source();
        r.u32Client = msg.getClient();
        if (msg.hasPayload())
        {
            const auto* p = static_cast<const uint8_t*>(msg.hheapobj().dataptr());
            r.payload.assign(p, p + msg.hheapobj().getAllocatedSize());
        }
        else
        {
            r.u64Value = msg.getUInt64();
        }
        msg.freePayload();
        std::lock_guard lock(m_Lock);
        m_aMessages.push_back(r);
        return m_iResult;
    }

    std::vector<SRecordedMsg> messages()
    {
        std::lock_guard lock(m_Lock);
        return m_aMessages;
    }
    // The index-th message, once it has come.
    std::optional<SRecordedMsg> waitFor(std::size_t index, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        if (!pollUntil([&] { return messages().size() > index; }, timeout))
            return std::nullopt;
        return messages()[index];
    }

protected:
    void _run() override {}

private:
    int m_iResult;
    std::mutex m_Lock;
    std::vector<SRecordedMsg> m_aMessages;
};

// Buffers of the program's payload heap in use; a test ends with none.
inline uint32_t payloadBuffersInUse()
{
    uint32_t u32Small = 0;
    uint32_t u32Standard = 0;
    uint32_t u32Large = 0;
    Qor_Engine::hheapobj_t::thePayloadHeap().debugGetBufferCounts(u32Small, u32Standard, u32Large);
    return u32Small + u32Standard + u32Large;
}
}  // namespace zeltest
