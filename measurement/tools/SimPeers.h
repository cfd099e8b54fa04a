#pragma once
// The measurement program's neighbours as a desktop run or a test plays
// them: the system service and the local display, each on its own socket
// pair, speaking the program's datagrams (a 12-byte header of client id,
// force-to-display flag and wire id, all little-endian u32, then the
// parameter's payload).
//
// Only what the start-up handshake, a measurement start and the level
// panels need is here. The wire ids are the program's external numbers and
// are written out on purpose: this side must not learn them from the
// program's own tables.

#include "RuntimeEnv.h"
#include "testing/RawPeer.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Qor_Engine::SimPeers
{
using Clock = std::chrono::steady_clock;

// Wire ids of the parameters used here.
constexpr uint32_t WIRE_PARAM_REQUEST = 7;
constexpr uint32_t WIRE_SLM_PANEL_SIGNAL[5] = {38, 43, 105, 108, 111};
constexpr uint32_t WIRE_SLM_PANEL_VALUE[5] = {39, 44, 106, 109, 112};
constexpr uint32_t WIRE_UI_RUNSTAT_EVENT = 67;
constexpr uint32_t WIRE_SLM_TIMER_VAL = 177;
constexpr uint32_t WIRE_CORE_IS_STARTED = 228;
constexpr uint32_t WIRE_MF_CORE_IS_SYNCED = 243;
constexpr uint32_t WIRE_FILE_SWITCH = 277;
constexpr uint32_t WIRE_STORAGE_DEVICE_CURRENT = 284;
constexpr uint32_t WIRE_STORAGE_DEVICE_SD_CARD = 285;
constexpr uint32_t WIRE_RUN_STATUS = 66;

// UI_RUNSTAT_EVENT values.
constexpr uint32_t RUNSTAT_STOP = 0;
constexpr uint32_t RUNSTAT_START = 1;
constexpr uint32_t RUNSTAT_PAUSE = 2;

// RUN_STATUS on the wire: settling counts down 1..9, then running or
// recording; the wire ids of pause, frozen, stopping, saving, recording and
// marker differ from the member numbers.
constexpr uint32_t RUN_STATUS_STOPPED = 0;
constexpr uint32_t RUN_STATUS_RUNNING = 10;
constexpr uint32_t RUN_STATUS_PAUSE = 11;
constexpr uint32_t RUN_STATUS_RECORDING = 15;
inline bool isSettling(uint32_t u32Wire)
{
    return u32Wire >= 1 && u32Wire <= 9;
}
inline bool isRunning(uint32_t u32Wire)
{
    return u32Wire == RUN_STATUS_RUNNING || u32Wire == RUN_STATUS_RECORDING;
}
inline std::string runStatusText(uint32_t u32Wire)
{
    static const char* const apszText[] = {"Stopped", "Settling 9", "Settling 8", "Settling 7", "Settling 6",
                                           "Settling 5", "Settling 4", "Settling 3", "Settling 2", "Settling 1",
                                           "Running", "Pause", "Frozen", "Stopping", "Saving", "Recording",
                                           "Marker", "Armed", "Noise", "Decay", "Stopped", "Running",
                                           "Recording"};
    return u32Wire < std::size(apszText) ? apszText[u32Wire] : "status " + std::to_string(u32Wire);
}

// Level types (CSlmLevelType) by wire id.
constexpr uint32_t LEVEL_LAE = 42;
constexpr uint32_t LEVEL_LAEQ = 18;

// A few wire ids of the system service's settings with the value it answers.
constexpr uint32_t FILE_SWITCHES_NONE_ACTIVE = 1u << 0;  // bit 0: the switch without effect; 0 means "not read yet"

constexpr uint32_t CLIENT_ALL = 0;
constexpr uint32_t CLIENT_LOCAL_UI = 0x10000;

struct SDatagram
{
    uint32_t u32Client = 0;
    uint32_t u32Force = 0;
    uint32_t u32Wire = 0;
    std::vector<uint8_t> payload;

    uint32_t u32(std::size_t u32Offset = 0) const
    {
        uint32_t u32Value = 0;
        if (payload.size() >= u32Offset + 4)
            std::memcpy(&u32Value, payload.data() + u32Offset, 4);
        return u32Value;
    }
    float f32(std::size_t u32Offset = 0) const
    {
        float f32Value = NAN;
        if (payload.size() >= u32Offset + 4)
            std::memcpy(&f32Value, payload.data() + u32Offset, 4);
        return f32Value;
    }
};

inline std::vector<uint8_t> encode(uint32_t u32Wire, const std::vector<uint8_t>& payload, uint32_t u32Client = 0)
{
    std::vector<uint8_t> bytes(12 + payload.size());
    const uint32_t au32Header[3] = {u32Client, 0, u32Wire};
    std::memcpy(bytes.data(), au32Header, sizeof(au32Header));
    if (!payload.empty())
        std::memcpy(bytes.data() + 12, payload.data(), payload.size());
    return bytes;
}

inline std::vector<uint8_t> u32Payload(uint32_t u32Value)
{
    std::vector<uint8_t> payload(4);
    std::memcpy(payload.data(), &u32Value, 4);
    return payload;
}

// One side of a socket pair: binds the path the program sends to and sends
// to the path the program binds.
class CPairEnd
{
public:
    CPairEnd(const std::string& strBindPath, const std::string& strPeerPath)
        : m_Peer(RuntimeEnv::pathForCreate(strBindPath)), m_strPeerPath(RuntimeEnv::path(strPeerPath))
    {
    }

    bool isBound() const { return m_Peer.isBound(); }

    // False while the program has not bound its end yet, or on any error.
    bool send(uint32_t u32Wire, const std::vector<uint8_t>& payload, uint32_t u32Client = 0)
    {
        return m_Peer.sendTo(m_strPeerPath, encode(u32Wire, payload, u32Client));
    }
    bool sendU32(uint32_t u32Wire, uint32_t u32Value) { return send(u32Wire, u32Payload(u32Value)); }

    std::optional<SDatagram> receive(std::chrono::milliseconds timeout)
    {
        const std::optional<zeltest::Bytes> bytes = m_Peer.receive(timeout);
        if (!bytes || bytes->size() < 12)
            return std::nullopt;
        SDatagram d;
        std::memcpy(&d.u32Client, bytes->data(), 4);
        std::memcpy(&d.u32Force, bytes->data() + 4, 4);
        std::memcpy(&d.u32Wire, bytes->data() + 8, 4);
        d.payload.assign(bytes->begin() + 12, bytes->end());
        return d;
    }

private:
    zeltest::CRawPeer m_Peer;
    std::string m_strPeerPath;
};

// What is left of the time until end, never negative.
inline std::chrono::milliseconds remaining(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

// The system service, far enough for the measurement program's start-up:
// it announces itself, answers the settings the program fetches (the file
// switches, and an SD card with room when a folder for it is given; the
// others stay unanswered and keep the program's defaults) and returns the
// end of the fetch.
class CSystemServicePeer
{
public:
    // strCardFolder: the real folder of "/media/SdCard1", empty for no card.
    explicit CSystemServicePeer(std::string strCardFolder = "")
        : m_Pair("/sockets_priv/FromMFCoreToPavoCore", "/sockets_priv/FromPavoCoreToMFCore"),
          m_strCardFolder(std::move(strCardFolder))
    {
    }
    bool isBound() const { return m_Pair.isBound(); }

    // Announces the service until the program takes the message.
    bool announce() { return m_bAnnounced = m_Pair.sendU32(WIRE_CORE_IS_STARTED, 0); }
    bool isAnnounced() const { return m_bAnnounced; }

    // Handles what arrives within the time; true once the program has
    // finished its fetch and been told so.
    bool pump(std::chrono::milliseconds timeout)
    {
        if (!m_bAnnounced)
            announce();
        const auto end = Clock::now() + timeout;
        while (auto d = m_Pair.receive(remaining(end)))
            handle(*d);
        return m_bSynced;
    }
    bool isSynced() const { return m_bSynced; }

private:
    void handle(const SDatagram& d)
    {
        if (d.u32Wire == WIRE_CORE_IS_STARTED && d.u32() == 0)
            m_Pair.sendU32(WIRE_CORE_IS_STARTED, 1);  // the program's own announcement
        else if (d.u32Wire == WIRE_PARAM_REQUEST)
            answer(d.u32());
        else if (d.u32Wire == WIRE_MF_CORE_IS_SYNCED)
            m_bSynced = m_Pair.sendU32(WIRE_MF_CORE_IS_SYNCED, d.u32());
    }

    void answer(uint32_t u32Wire)
    {
        if (u32Wire == WIRE_FILE_SWITCH)
            m_Pair.sendU32(WIRE_FILE_SWITCH, FILE_SWITCHES_NONE_ACTIVE);
        else if ((u32Wire == WIRE_STORAGE_DEVICE_CURRENT || u32Wire == WIRE_STORAGE_DEVICE_SD_CARD) &&
                 !m_strCardFolder.empty())
            m_Pair.send(u32Wire, sdCardItem());
    }

    // A mounted SD card with its real size and free space.
    std::vector<uint8_t> sdCardItem() const
    {
        std::vector<uint8_t> item(88, 0);
        std::error_code ec;
        const std::filesystem::space_info space = std::filesystem::space(m_strCardFolder, ec);
        const uint32_t au32Head[3] = {2 /* SD card */, 1 /* mounted */, 1 /* partition */};
        const float af32Size[2] = {ec ? 0.0f : static_cast<float>(space.capacity),
                                   ec ? 0.0f : static_cast<float>(space.available)};
        std::memcpy(item.data(), au32Head, sizeof(au32Head));
        std::memcpy(item.data() + 12, af32Size, sizeof(af32Size));
        std::strncpy(reinterpret_cast<char*>(item.data() + 20), "/dev/mmcblk0p1", 16);
        std::strncpy(reinterpret_cast<char*>(item.data() + 36), "/media/SdCard1", 52);
        return item;
    }

    CPairEnd m_Pair;
    std::string m_strCardFolder;
    bool m_bAnnounced = false;
    bool m_bSynced = false;
};

// One level panel value as the display receives it.
struct SPanelValue
{
    float f32Value = NAN;  // in the panel's unit; NaN when undefined
    uint8_t au8Attr[4] = {};
    Clock::time_point at;
};

// The local measurement display: asks for the program's start, sets
// parameters and keeps the last value of everything it is sent.
class CLocalDisplayPeer
{
public:
    CLocalDisplayPeer() : m_Pair("/sockets_priv/FromMFCoreToLocalUi", "/sockets_priv/FromLocalUiToMFCore") {}
    bool isBound() const { return m_Pair.isBound(); }

    // Called for every RUN_STATUS and every panel value as it arrives.
    std::function<void(uint32_t)> onRunStatus;
    std::function<void(unsigned, const SPanelValue&)> onPanel;

    // The program drops display messages until it has opened its displays;
    // the request is repeated on every pump until the answer arrives.
    void pump(std::chrono::milliseconds timeout)
    {
        if (!m_bOpen && Clock::now() >= m_NextRequest)
        {
            m_Pair.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED);
            m_NextRequest = Clock::now() + std::chrono::milliseconds(200);
        }
        const auto end = Clock::now() + timeout;
        while (auto d = m_Pair.receive(remaining(end)))
            handle(*d);
    }
    bool isOpen() const { return m_bOpen; }

    bool set(uint32_t u32Wire, uint32_t u32Value) { return m_Pair.sendU32(u32Wire, u32Value); }

    const std::vector<uint32_t>& runStatusHistory() const { return m_RunStatus; }
    std::optional<uint32_t> runStatus() const
    {
        return m_RunStatus.empty() ? std::nullopt : std::optional<uint32_t>(m_RunStatus.back());
    }
    std::optional<SPanelValue> panel(unsigned u32Panel) const { return m_aPanel[u32Panel]; }
    std::optional<uint32_t> timerMs() const { return m_TimerMs; }

private:
    void handle(const SDatagram& d)
    {
        if (d.u32Wire == WIRE_CORE_IS_STARTED)
            m_bOpen = true;
        else if (d.u32Wire == WIRE_RUN_STATUS && d.payload.size() == 4)
        {
            m_RunStatus.push_back(d.u32());
            if (onRunStatus)
                onRunStatus(d.u32());
        }
        else if (d.u32Wire == WIRE_SLM_TIMER_VAL && d.payload.size() == 4)
            m_TimerMs = d.u32();
        else
            for (unsigned i = 0; i < 5; ++i)
                if (d.u32Wire == WIRE_SLM_PANEL_VALUE[i] && d.payload.size() == 8)
                {
                    SPanelValue v;
                    v.f32Value = d.f32();
                    std::memcpy(v.au8Attr, d.payload.data() + 4, 4);
                    v.at = Clock::now();
                    m_aPanel[i] = v;
                    if (onPanel)
                        onPanel(i, v);
                }
    }

    CPairEnd m_Pair;
    bool m_bOpen = false;
    Clock::time_point m_NextRequest{};
    std::vector<uint32_t> m_RunStatus;
    std::optional<SPanelValue> m_aPanel[5];
    std::optional<uint32_t> m_TimerMs;
};
}  // namespace Qor_Engine::SimPeers
