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
#include "testing/DatagramPeer.h"
#include "threads/sockets/SocketPaths.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Qor_Engine::SimPeers
{
using Clock = std::chrono::steady_clock;
using zeltest::CPairEnd;
using zeltest::SDatagram;
using zeltest::encode;
using zeltest::u32Payload;

// Wire ids of the parameters used here.
constexpr uint32_t WIRE_PARAM_REQUEST = 7;
constexpr uint32_t WIRE_SLM_PANEL_SIGNAL[5] = {38, 43, 105, 108, 111};
constexpr uint32_t WIRE_SLM_PANEL_VALUE[5] = {39, 44, 106, 109, 112};
// The numeric screen is shown: the first panel's setting shows all five.
constexpr uint32_t WIRE_SLM_PANEL_1_VISIBLE = 42;
constexpr uint32_t WIRE_UI_RUNSTAT_EVENT = 67;
constexpr uint32_t WIRE_SLM_TIMER_VAL = 177;
constexpr uint32_t WIRE_CORE_IS_STARTED = 228;
constexpr uint32_t WIRE_MF_CORE_IS_SYNCED = 243;
constexpr uint32_t WIRE_FILE_SWITCH = 277;
constexpr uint32_t WIRE_STORAGE_DEVICE_CURRENT = 284;
constexpr uint32_t WIRE_STORAGE_DEVICE_SD_CARD = 285;
constexpr uint32_t WIRE_RUN_STATUS = 66;
constexpr uint32_t WIRE_SLM_SPECTRUM_RESULT = 4;
constexpr uint32_t WIRE_SLM_SPECTRUM_VISIBLE = 331;
constexpr uint32_t WIRE_SLM_XT_CHART_DATA = 40;
constexpr uint32_t WIRE_SLM_XT_CHART_VISIBLE = 41;
constexpr uint32_t WIRE_POPUP_OPEN = 159;
constexpr uint32_t WIRE_CURRENT_STORAGE_INFO = 250;
constexpr uint32_t WIRE_SAVE_DIALOG_RESPONSE = 271;
constexpr uint32_t WIRE_MEASUREMENT_OVERLOAD = 222;
constexpr uint32_t WIRE_PROJECT_NAME_SAVE = 247;
constexpr uint32_t WIRE_SLM_AUTO_RUN = 240;

// SAVE_DIALOG_RESPONSE values: the button the user pressed.
constexpr uint32_t POPUP_BUTTON_CANCEL = 1;
constexpr uint32_t POPUP_BUTTON_SAVE = 5;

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
constexpr uint32_t RUN_STATUS_SAVING = 14;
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
// What the system service answers with no switch files: bit 31 alone, so
// that the value is not 0 ("not read yet") and turns on no switch.
constexpr uint32_t FILE_SWITCHES_NONE_ACTIVE = 0x80000000u;

constexpr uint32_t CLIENT_ALL = 0;
constexpr uint32_t CLIENT_LOCAL_UI = 0x10000;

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
// end of the fetch. It echoes the autorun setting that the program sends at
// the end of a configuration load, which is what completes the load.
class CSystemServicePeer
{
public:
    // strCardFolder: the real folder of "/media/SdCard1", empty for no card.
    explicit CSystemServicePeer(std::string strCardFolder = "")
        : m_Pair(SocketPath::FromMFCoreToPavoCore, SocketPath::FromPavoCoreToMFCore),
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
    // A setting of the system service's own, as it sends a change.
    bool set(uint32_t u32Wire, uint32_t u32Value) { return m_Pair.sendU32(u32Wire, u32Value); }
    // The project the fetch answers; none unless set before the program starts.
    void setProject(std::string strProject) { m_strProject = std::move(strProject); }
    bool set(uint32_t u32Wire, const std::vector<uint8_t>& payload) { return m_Pair.send(u32Wire, payload); }

    // The program's reports of the medium's size and free space, in bytes.
    struct SStorageInfo
    {
        float f32Capacity;
        float f32Free;
    };
    const std::vector<SStorageInfo>& storageInfos() const { return m_StorageInfo; }

    // The last payload of a parameter the program sent, whatever it is, and
    // how many datagrams of it came.
    std::optional<std::vector<uint8_t>> last(uint32_t u32Wire) const
    {
        const auto it = m_Last.find(u32Wire);
        return it == m_Last.end() ? std::nullopt : std::optional<std::vector<uint8_t>>(it->second);
    }
    unsigned count(uint32_t u32Wire) const
    {
        const auto it = m_Count.find(u32Wire);
        return it == m_Count.end() ? 0u : it->second;
    }

private:
    void handle(const SDatagram& d)
    {
        m_Last[d.u32Wire] = std::vector<uint8_t>(d.payload.begin(), d.payload.end());
        ++m_Count[d.u32Wire];
        if (d.u32Wire == WIRE_CURRENT_STORAGE_INFO && d.payload.size() == 8)
            m_StorageInfo.push_back({d.f32(0), d.f32(4)});
        else if (d.u32Wire == WIRE_CORE_IS_STARTED && d.u32() == 0)
            m_Pair.sendU32(WIRE_CORE_IS_STARTED, 1);  // the program's own announcement
        else if (d.u32Wire == WIRE_PARAM_REQUEST)
            answer(d.u32());
        else if (d.u32Wire == WIRE_MF_CORE_IS_SYNCED)
            m_bSynced = m_Pair.sendU32(WIRE_MF_CORE_IS_SYNCED, d.u32());
        else if (d.u32Wire == WIRE_SLM_AUTO_RUN && d.payload.size() == 4)
            m_Pair.sendU32(WIRE_SLM_AUTO_RUN, d.u32());
    }

    void answer(uint32_t u32Wire)
    {
        if (u32Wire == WIRE_FILE_SWITCH)
            m_Pair.sendU32(WIRE_FILE_SWITCH, FILE_SWITCHES_NONE_ACTIVE);
        else if ((u32Wire == WIRE_STORAGE_DEVICE_CURRENT || u32Wire == WIRE_STORAGE_DEVICE_SD_CARD) &&
                 !m_strCardFolder.empty())
            m_Pair.send(u32Wire, sdCardItem());
        else if (u32Wire == WIRE_PROJECT_NAME_SAVE && !m_strProject.empty())
        {
            // The 116-byte text record, zero-terminated.
            std::vector<uint8_t> text(116, 0);
            std::memcpy(text.data(), m_strProject.data(), std::min<std::size_t>(m_strProject.size(), 115));
            m_Pair.send(u32Wire, text);
        }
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
    std::string m_strProject;
    bool m_bAnnounced = false;
    bool m_bSynced = false;
    std::vector<SStorageInfo> m_StorageInfo;
    std::map<uint32_t, std::vector<uint8_t>> m_Last;
    std::map<uint32_t, unsigned> m_Count;
};

// The noise-locator daemon with no noise locator attached: it answers the
// program's identification request with an all-zero record (error code
// "not found", no type), which is what the start-up waits for before a
// measurement may start by itself.
class CNoiseLocatorDaemonPeer
{
public:
    static constexpr uint32_t WIRE_IDENTIFICATION_REQ = 631;
    static constexpr uint32_t WIRE_IDENTIFICATION_RESPONSE = 633;
    static constexpr std::size_t IDENTIFICATION_SIZE = 244;

    CNoiseLocatorDaemonPeer() : m_Pair(SocketPath::FromZelDspToNoiseLocDeamon, SocketPath::FromNoiseLocDeamonToZelDsp) {}
    bool isBound() const { return m_Pair.isBound(); }

    // Handles what arrives within the time; true once it has answered.
    bool pump(std::chrono::milliseconds timeout)
    {
        const auto end = Clock::now() + timeout;
        while (auto d = m_Pair.receive(remaining(end)))
            if (d->u32Wire == WIRE_IDENTIFICATION_REQ)
                m_bAnswered = m_Pair.send(WIRE_IDENTIFICATION_RESPONSE, std::vector<uint8_t>(IDENTIFICATION_SIZE, 0));
        return m_bAnswered;
    }
    bool hasAnswered() const { return m_bAnswered; }

private:
    CPairEnd m_Pair;
    bool m_bAnswered = false;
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
    CLocalDisplayPeer() : m_Pair(SocketPath::FromMFCoreToLocalUi, SocketPath::FromLocalUiToMFCore) {}
    bool isBound() const { return m_Pair.isBound(); }

    // Called for every RUN_STATUS and every panel value as it arrives.
    std::function<void(uint32_t)> onRunStatus;
    std::function<void(unsigned, const SPanelValue&)> onPanel;
    // Every datagram, in the order they came.
    std::function<void(const SDatagram&)> onDatagram;

    // The program drops display messages until it has opened its displays;
    // the request is repeated on every pump until the answer arrives.
    void pump(std::chrono::milliseconds timeout)
    {
        // The socket removed under it (a program that made the folder anew):
        // bound again, and asked again, as a display program does.
        if (m_Pair.bindingGone())
        {
            m_Pair.rebind();
            m_bOpen = false;
        }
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
    // How often the program opened this display: once per binding.
    unsigned openings() const { return m_uOpenings; }

    bool set(uint32_t u32Wire, uint32_t u32Value) { return m_Pair.sendU32(u32Wire, u32Value); }
    bool set(uint32_t u32Wire, const std::vector<uint8_t>& payload) { return m_Pair.send(u32Wire, payload); }
    // Asks for a parameter's value (PARAM_REQUEST).
    bool request(uint32_t u32Wire) { return m_Pair.sendU32(WIRE_PARAM_REQUEST, u32Wire); }

    const std::vector<uint32_t>& runStatusHistory() const { return m_RunStatus; }
    std::optional<uint32_t> runStatus() const
    {
        return m_RunStatus.empty() ? std::nullopt : std::optional<uint32_t>(m_RunStatus.back());
    }
    std::optional<SPanelValue> panel(unsigned u32Panel) const { return m_aPanel[u32Panel]; }
    std::optional<uint32_t> timerMs() const { return m_TimerMs; }
    // The last spectrum record (SLM_SPECTRUM_RESULT) and when it came.
    const std::optional<SDatagram>& spectrum() const { return m_Spectrum; }
    Clock::time_point spectrumAt() const { return m_SpectrumAt; }
    // Every chart record (SLM_XT_CHART_DATA) with the time it came.
    struct STimedDatagram
    {
        Clock::time_point at;
        SDatagram d;
    };
    const std::vector<STimedDatagram>& charts() const { return m_Charts; }
    // The popup the display was last told to show (POPUP_OPEN): the window's
    // wire id and the instance to answer.
    struct SPopup
    {
        uint32_t u32Window;
        uint32_t u32Instance;
    };
    std::optional<SPopup> popup() const
    {
        const auto it = m_Last.find(WIRE_POPUP_OPEN);
        if (it == m_Last.end() || it->second.size() != 8)
            return std::nullopt;
        SPopup popup{};
        std::memcpy(&popup.u32Window, it->second.data(), 4);
        std::memcpy(&popup.u32Instance, it->second.data() + 4, 4);
        return popup;
    }

    // The last payload of a parameter, whatever it is.
    std::optional<std::vector<uint8_t>> last(uint32_t u32Wire) const
    {
        const auto it = m_Last.find(u32Wire);
        return it == m_Last.end() ? std::nullopt : std::optional<std::vector<uint8_t>>(it->second);
    }
    // How many datagrams of a parameter came, and the client id of the last.
    unsigned count(uint32_t u32Wire) const
    {
        const auto it = m_Count.find(u32Wire);
        return it == m_Count.end() ? 0u : it->second;
    }
    std::optional<uint32_t> lastClient(uint32_t u32Wire) const
    {
        const auto it = m_LastClient.find(u32Wire);
        return it == m_LastClient.end() ? std::nullopt : std::optional<uint32_t>(it->second);
    }

private:
    void handle(const SDatagram& d)
    {
        m_Last[d.u32Wire] = std::vector<uint8_t>(d.payload.begin(), d.payload.end());
        ++m_Count[d.u32Wire];
        m_LastClient[d.u32Wire] = d.u32Client;
        if (onDatagram)
            onDatagram(d);
        if (d.u32Wire == WIRE_CORE_IS_STARTED)
        {
            m_uOpenings += m_bOpen ? 0 : 1;
            m_bOpen = true;
        }
        else if (d.u32Wire == WIRE_RUN_STATUS && d.payload.size() == 4)
        {
            m_RunStatus.push_back(d.u32());
            if (onRunStatus)
                onRunStatus(d.u32());
        }
        else if (d.u32Wire == WIRE_SLM_TIMER_VAL && d.payload.size() == 4)
            m_TimerMs = d.u32();
        else if (d.u32Wire == WIRE_SLM_SPECTRUM_RESULT)
        {
            m_Spectrum = d;
            m_SpectrumAt = Clock::now();
        }
        else if (d.u32Wire == WIRE_SLM_XT_CHART_DATA)
            m_Charts.push_back({Clock::now(), d});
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
    unsigned m_uOpenings = 0;
    Clock::time_point m_NextRequest{};
    std::vector<uint32_t> m_RunStatus;
    std::optional<SPanelValue> m_aPanel[5];
    std::optional<uint32_t> m_TimerMs;
    std::optional<SDatagram> m_Spectrum;
    Clock::time_point m_SpectrumAt{};
    std::vector<STimedDatagram> m_Charts;
    std::map<uint32_t, std::vector<uint8_t>> m_Last;
    std::map<uint32_t, unsigned> m_Count;
    std::map<uint32_t, uint32_t> m_LastClient;
};
}  // namespace Qor_Engine::SimPeers
