/*
 * Builds the input for a stream test and gives access to both of its outputs. The setup starts
 * zeroed and gets fixed values, so a test changes only what it examines before passing it to a
 * file class. What reaches the disk is read back as raw bytes. What goes to the stream channels
 * lands in CStreamCapture, which registers itself as the link of CDataStreamingCtrl for its
 * lifetime and keeps the messages in the order sent. There is one link for the process, so only
 * one capture can be in use at a time.
 */
#pragma once
// What the tests of the noise-monitoring stream files share: a level-meter
// setup that writes under a temporary root in the noise-monitoring folders,
// the file's bytes, and a capture of what the stream channels send.

#include "LogCapture.h"
#include "Payloads/RemoteStreaming.h"
#include "PythonOracle.h"
#include "TempRoot.h"
#include "recording/DataStreamingCtrl.h"
#include "recording/RecordingPath.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zeltest
{
// Clears the whole field first, so no old characters remain behind a shorter text. At most size -
// 1 bytes are copied; a longer text is cut and still ends in NUL.
inline void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// Binary mode keeps line breaks and zero bytes as they are. A file that cannot be opened gives an
// empty string, so callers should check the size.
inline std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

constexpr const char* kStreamMount = "/media/SdCard1";
// In milliseconds since 1970: 1717416000 s / 86400 = 19877.5 days, hence noon.
constexpr int64_t kJune3rd2024Noon = 1717416000000LL;  // 2024-06-03 12:00:00 UTC

// A noise-monitoring level-meter setup: logging on, 1 s interval, the given
// level types.
inline std::unique_ptr<CRecordingSlmSetup::SData> makeNoiseMonitoringSetup(std::initializer_list<uint32_t> levels,
                                                                            int64_t i64Start = kJune3rd2024Noon)
{
    auto p = std::make_unique<CRecordingSlmSetup::SData>();
    CRecordingSlmSetup::SData& s = *p;
    // Fields not set below stay 0. This includes NumOfSignals, which the loop over the levels uses
    // as its write index.
    std::memset(&s, 0, sizeof(s));
    s.PathSetup.CreateTime = i64Start;
    setText(s.PathSetup.DrivePath, kStreamMount);
    s.PathSetup.MeasIdx = 3;
    s.PathSetup.NameStyle = 4;
    s.PathSetup.MeasIdxFcn = 1;
    s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
    s.PathSetup.FolderStructure = 1;  // noise monitoring
    s.PathSetup.LogFileFormat = 1;    // binary
    // Copies the nine characters without a NUL; the zeroed field supplies the end.
    std::memcpy(s.HwSetup.DeviceSerial, "B7R-04711", 9);
    s.GeneralSetup.StartTime = i64Start;
    s.RecordingOn = 1;
    s.RecordingInterval = 1000;
    s.TimerSet = 3600000;
    for (uint32_t& u : s.GlidingTimes)
        u = CGlidingTime::SECONDS_5;
    s.Percentiles[0] = 90.0f;
    for (uint32_t u : levels)
        s.Signals[s.NumOfSignals++] = u;
    s.SpectrumOctRes = CTwelfthSpectrumOctRes::OCT_1_1;
    s.Valid = 1;
    return p;
}

// The messages the stream channels send, as a link that keeps them.
class CStreamCapture final : public CThreadCommBase
{
public:
    struct SMessage
    {
        // Tells which of the two members below carries the content; the other keeps its zero.
        CParams::Enum eParam;
        CStreamingData::SData data{};   // STREAMING_DATA
        uint64_t u64Value = 0;          // STREAMING_CLOSE_CHANNEL
        std::string text() const { return std::string(reinterpret_cast<const char*>(data.Data), data.NumOfBytes); }
        std::string bytes() const { return text(); }
    };

    CStreamCapture() : CThreadCommBase(REMSTREAM, 0, POLICY_OTHER) { CDataStreamingCtrl::setStreamLink(this); }
    // Takes the link back, as the controller would otherwise keep a pointer to a destroyed object.
    ~CStreamCapture() override { CDataStreamingCtrl::setStreamLink(nullptr); }
    int createThread() override { return 0; }
    void start() override {}
    int terminate() override { return 0; }
    // Copies the payload and frees it at once, so stored messages do not depend on the sender's
    // buffer. Any payload is taken to be a CStreamingData::SData.
    int send(CStdMsg& msg) override
    {
        SMessage m{msg.getParam()};
        if (msg.hasPayload())
        {
            std::memcpy(&m.data, msg.getpValue(), sizeof(m.data));
            msg.freePayload();
        }
        else
            m.u64Value = msg.getUInt64();
        m_Messages.push_back(m);
        return 0;
    }
    std::vector<SMessage>& messages() { return m_Messages; }
    std::vector<SMessage> take()
    {
        std::vector<SMessage> v;
        // The swap leaves the capture empty, so the next call returns only messages sent after
        // this one.
        v.swap(m_Messages);
        return v;
    }
    // The data messages of a content kind.
    std::vector<SMessage> of(CStreamingContentId::Enum eContent) const
    {
        std::vector<SMessage> v;
        // The parameter is tested as well, since a close message has zeroed data and could match a
        // content kind of 0.
        for (const SMessage& m : m_Messages)
            if (m.eParam == CParams::STREAMING_DATA && m.data.ContentId == eContent)
                v.push_back(m);
        return v;
    }
    std::size_t closes() const
    {
        std::size_t n = 0;
        for (const SMessage& m : m_Messages)
            n += m.eParam == CParams::STREAMING_CLOSE_CHANNEL ? 1 : 0;
        return n;
    }

protected:
    void _run() override {}

private:
    std::vector<SMessage> m_Messages;
};
}  // namespace zeltest
