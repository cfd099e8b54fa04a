#pragma once
// The programs around Kolt as the process tests play them, byte by byte on
// the real socket paths under the test's root, each on a thread of its own:
//   CFakeZelNonTA   the measurement program's control pair (mirror queries),
//                   data pair (sets answered by REMOTE_SET_RESPONSE),
//                   configuration pair (settings by memory id) and, when
//                   asked for, its recording-stream side
//   CFakePavoCore   the system service's configuration-setup pair
// Parameters are translated with the system's parameter tables, as the real
// programs do.

#include "CParams.h"
#include "DataTypeBase.h"
#include "ParamDataTypes.h"
#include "RuntimeEnv.h"
#include "configuration/ConfigDoc.h"
#include "tests/KoltTestSupport.h"
#include "threads/sockets/SocketPaths.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zeltest
{
inline uint32_t wireIdOf(Qor_Engine::CParams::Enum eParam)
{
    return Qor_Engine::CParams::m_u32IdTable[eParam];
}
inline uint32_t memIdOf(Qor_Engine::CParams::Enum eParam)
{
    return Qor_Engine::CParams::getMemIdFromEnum(eParam);
}
inline uint32_t payloadSizeOf(Qor_Engine::CParams::Enum eParam)
{
    using namespace Qor_Engine;
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam])->getSizeOfBasicType();
}
inline Bytes text116(const std::string& str)
{
    Bytes b(116, 0);
    std::memcpy(b.data(), str.data(), std::min<std::size_t>(str.size(), 115));
    return b;
}

// One datagram peer served by its own thread: every datagram goes to the
// handler, which may answer on the given path.
class CServedPeer
{
public:
    using Handler = std::function<void(const Bytes&)>;

    CServedPeer(const char* pszBind, const char* pszAnswerTo, Handler handler)
        : m_Peer(Qor_Engine::RuntimeEnv::path(pszBind)),
          m_strAnswerTo(Qor_Engine::RuntimeEnv::path(pszAnswerTo)),
          m_Handler(std::move(handler)),
          m_Thread([this] { run(); })
    {
    }
    ~CServedPeer()
    {
        m_bStop = true;
        m_Thread.join();
    }
    CServedPeer(const CServedPeer&) = delete;
    CServedPeer& operator=(const CServedPeer&) = delete;

    bool isBound() const { return m_Peer.isBound(); }
    bool send(const Bytes& data) { return m_Peer.sendTo(m_strAnswerTo, data); }

private:
    void run()
    {
        while (!m_bStop)
        {
            const std::optional<Bytes> data = m_Peer.receive(std::chrono::milliseconds(20));
            if (data.has_value() && data->size() >= 12)
                m_Handler(*data);
        }
    }

    CRawPeer m_Peer;
    std::string m_strAnswerTo;
    Handler m_Handler;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

class CFakeZelNonTA
{
public:
    using P = Qor_Engine::CParams;

    CFakeZelNonTA()
        : m_Control(Qor_Engine::SocketPath::FromKoltCtlToMFCore, Qor_Engine::SocketPath::FromMFCoreToKoltCtl,
                    [this](const Bytes& d) { onControl(d); }),
          m_Data(Qor_Engine::SocketPath::FromKoltToMFCore, Qor_Engine::SocketPath::FromMFCoreToKolt,
                 [this](const Bytes& d) { onData(d); }),
          m_Config(Qor_Engine::SocketPath::FromKoltConfigToMFCore, Qor_Engine::SocketPath::FromMFCoreToKoltConfig,
                   [this](const Bytes& d) { onConfig(d); })
    {
    }

    bool isBound() const { return m_Control.isBound() && m_Data.isBound() && m_Config.isBound(); }

    // ---- control pair: the mirror ----
    std::size_t mirrorQueries() const { return m_nMirrorQueries.load(); }
    // A message of ZelNonTA's own on the control pair (wire id and payload).
    bool tell(P::Enum eParam, const Bytes& payload) { return m_Control.send(datagram(wireIdOf(eParam), payload)); }

    // ---- data pair: sets of the control API ----
    // Every set is answered with this code, a parameter of its own with its own.
    void answerWith(P::Enum eParam, uint32_t u32Code)
    {
        std::lock_guard lock(m_Lock);
        m_DataCodes[eParam] = u32Code;
    }
    std::vector<P::Enum> dataMessages() const
    {
        std::lock_guard lock(m_Lock);
        return m_DataSeen;
    }
    // The datagrams of the data pair as they came.
    std::vector<Bytes> dataDatagrams() const
    {
        std::lock_guard lock(m_Lock);
        return m_DataDatagrams;
    }
    // Answers the data pair's datagrams instead of the set response: the
    // datagram returned is sent back, nothing when it returns none. Runs on
    // the pair's thread.
    void onDataRequest(std::function<std::optional<Bytes>(const Bytes&)> fn)
    {
        std::lock_guard lock(m_Lock);
        m_OnData = std::move(fn);
    }
    // A datagram of the test's own on the data pair.
    bool sendData(const Bytes& data) { return m_Data.send(data); }

    // ---- configuration pair: settings by memory id, in wire form ----
    // A setting that differs from its default; unset ones answer the default
    // marker (floats: the undefined float).
    void setSetting(P::Enum eParam, const Bytes& wire)
    {
        std::lock_guard lock(m_Lock);
        m_Settings[eParam] = wire;
    }
    std::map<P::Enum, Bytes> settings() const
    {
        std::lock_guard lock(m_Lock);
        return m_Settings;
    }
    // The sets received, in order.
    std::vector<std::pair<P::Enum, Bytes>> configSets() const
    {
        std::lock_guard lock(m_Lock);
        return m_ConfigSets;
    }
    // A set of this parameter is refused with the remote error id.
    void refuseSet(P::Enum eParam, uint32_t u32Error)
    {
        std::lock_guard lock(m_Lock);
        m_Refused[eParam] = u32Error;
    }
    // Requests for this parameter are not answered.
    void ignore(P::Enum eParam)
    {
        std::lock_guard lock(m_Lock);
        m_Ignored.insert(eParam);
    }

private:
    static Bytes answerForMirror(uint32_t u32WireId)
    {
        using namespace Qor_Engine;
        if (u32WireId == wireIdOf(P::FW_VERSION))
            return text116("9.8.7.6");
        if (u32WireId == wireIdOf(P::SERIAL_NO_STRING))
            return text116("B7R-24680-13");
        const P::Enum eParam = static_cast<P::Enum>(P::m_eEnumTable[u32WireId]);
        if (eParam >= P::SLM_PERCENTILE_1 && eParam <= P::SLM_PERCENTILE_1 + 6)
        {
            // The instrument's default percentiles.
            static constexpr float kaf[] = {1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f};
            const float f = kaf[eParam - P::SLM_PERCENTILE_1];
            uint32_t u = 0;
            std::memcpy(&u, &f, sizeof(u));
            return le32(u);
        }
        return le32(0);
    }

    void onControl(const Bytes& d)
    {
        if (d.size() != 16 || readLe32(d, 8) != wireIdOf(P::PARAM_REQUEST))
            return;
        const uint32_t u32Asked = readLe32(d, 12);
        m_Control.send(datagram(u32Asked, answerForMirror(u32Asked)));
        ++m_nMirrorQueries;
    }

    void onData(const Bytes& d)
    {
        const P::Enum eParam = static_cast<P::Enum>(P::m_eEnumTable[readLe32(d, 8)]);
        uint32_t u32Code = 0;
        std::function<std::optional<Bytes>(const Bytes&)> onData;
        {
            std::lock_guard lock(m_Lock);
            m_DataSeen.push_back(eParam);
            m_DataDatagrams.push_back(d);
            const auto it = m_DataCodes.find(eParam);
            u32Code = it != m_DataCodes.end() ? it->second : 0;
            onData = m_OnData;
        }
        if (onData)
        {
            if (const std::optional<Bytes> answer = onData(d); answer.has_value())
                m_Data.send(*answer);
            return;
        }
        m_Data.send(datagram(wireIdOf(P::REMOTE_SET_RESPONSE), cat({le32(wireIdOf(eParam)), le32(u32Code)})));
    }

    void onConfig(const Bytes& d)
    {
        const P::Enum eId = P::getEnumFromMemId(readLe32(d, 8));
        if (eId == P::PARAM_REQUEST)
        {
            const P::Enum eAsked = P::getEnumFromMemId(readLe32(d, 12));
            Bytes answer;
            {
                std::lock_guard lock(m_Lock);
                if (m_Ignored.count(eAsked) != 0)
                    return;
                const auto it = m_Settings.find(eAsked);
                answer = it != m_Settings.end() ? it->second : Bytes{};
            }
            if (answer.empty())
                answer = payloadSizeOf(eAsked) == 116 ? text116("") : le32(defaultMark(eAsked));
            m_Config.send(datagram(memIdOf(eAsked), answer));
            return;
        }
        uint32_t u32Error = 0;
        {
            std::lock_guard lock(m_Lock);
            if (m_Ignored.count(eId) != 0)
                return;
            const Bytes wire(d.begin() + 12, d.end());
            m_ConfigSets.emplace_back(eId, wire);
            const auto it = m_Refused.find(eId);
            if (it != m_Refused.end())
                u32Error = it->second;
            else
                m_Settings[eId] = wire;
        }
        m_Config.send(datagram(memIdOf(P::REMOTE_SET_RESPONSE), cat({le32(memIdOf(eId)), le32(u32Error)})));
    }

    // A float setting marks its default with the undefined float.
    static uint32_t defaultMark(P::Enum eParam)
    {
        struct CFloats final : Qor_Engine::CConfigDocCallBackBase
        {
            std::set<P::Enum> params;
            void onConfigLeaf(const char*, P::Enum e, Qor_Engine::CConfigTreeLeaf::EElemDataType eKind) override
            {
                if (eKind == Qor_Engine::CConfigTreeLeaf::DT_FLOAT32)
                    params.insert(e);
            }
        };
        static const std::set<P::Enum> floats = [] {
            CFloats f;
            Qor_Engine::CConfigDoc::walkThroughConfigTree(f);
            return f.params;
        }();
        return floats.count(eParam) != 0 ? 0x80000000u : 0x7FFFFFFFu;
    }

    mutable std::mutex m_Lock;
    std::map<P::Enum, uint32_t> m_DataCodes;
    std::vector<P::Enum> m_DataSeen;
    std::vector<Bytes> m_DataDatagrams;
    std::function<std::optional<Bytes>(const Bytes&)> m_OnData;
    std::map<P::Enum, Bytes> m_Settings;
    std::vector<std::pair<P::Enum, Bytes>> m_ConfigSets;
    std::map<P::Enum, uint32_t> m_Refused;
    std::set<P::Enum> m_Ignored;
    std::atomic<std::size_t> m_nMirrorQueries{0};
    CServedPeer m_Control;
    CServedPeer m_Data;
    CServedPeer m_Config;
};

// PavoCore's configuration-setup pair: records what Kolt sends; the test
// answers and asks.
class CFakePavoCore
{
public:
    using P = Qor_Engine::CParams;

    CFakePavoCore()
        : m_Setup(Qor_Engine::SocketPath::FromKoltCfgSetupToPavoCore, Qor_Engine::SocketPath::FromPavoCoreToKoltCfgSetup,
                  [this](const Bytes& d) {
                      std::lock_guard lock(m_Lock);
                      m_Received.push_back(d);
                      if (m_OnReceive)
                          m_OnReceive(d);
                  })
    {
    }
    bool isBound() const { return m_Setup.isBound(); }
    bool send(P::Enum eParam, const Bytes& payload) { return m_Setup.send(datagram(wireIdOf(eParam), payload)); }
    // The index-th datagram Kolt sent, once it has come.
    std::optional<Bytes> received(std::size_t index, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        if (!pollUntil([&] { return count() > index; }, timeout))
            return std::nullopt;
        std::lock_guard lock(m_Lock);
        return m_Received[index];
    }
    std::size_t count() const
    {
        std::lock_guard lock(m_Lock);
        return m_Received.size();
    }
    // Runs on the pair's thread for every datagram from Kolt.
    void onReceive(std::function<void(const Bytes&)> fn)
    {
        std::lock_guard lock(m_Lock);
        m_OnReceive = std::move(fn);
    }

private:
    mutable std::mutex m_Lock;
    std::vector<Bytes> m_Received;
    std::function<void(const Bytes&)> m_OnReceive;
    CServedPeer m_Setup;
};
}  // namespace zeltest
