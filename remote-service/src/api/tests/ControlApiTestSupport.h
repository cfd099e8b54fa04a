#pragma once
// What the control API's tests share: the program's global state set back to
// its start, a mirror filled as ZelNonTA would fill it, and a plain TCP client.

#include "PollUntil.h"
#include "TcpClient.h"
#include "CParams.h"
#include "KoltThreadIds.h"
#include "api/OutputBuffer.h"
#include "api/RemoteErrorQueue.h"
#include "mirror/MirrorData.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zeltest
{
constexpr Qor_Engine::EThreadXID kKoltRemoteThread = Qor_Engine::KOLTREMOTE;

// The error queue, the reply and the mirror as a freshly started Kolt has them.
inline void resetControlApiState()
{
    using namespace Qor_Engine;
    kolt_errorqueue.clear();
    kolt_errorqueue.enableAddErrorTextsToList(false);
    remoteOutputBuffer.clear();
    remoteMirrorData.setProductVersion(CParams::FW_VERSION, "0.0.0.0", 7);
    remoteMirrorData.setProductSerialNumber(CParams::SERIAL_NO_STRING, "B7R-xxxxx-xx", 12);
    remoteMirrorData.setMeasureDecimals(CMirrorData::cmdMeasureDecimalsChdatSeq::LCD);
    remoteMirrorData.resetMirror();
}

// Every item of the mirror, as a synchronisation brings them.
inline void fillMirror(Qor_Engine::CMirrorData& mirror, Qor_Engine::CMeasFunction::Enum eFunction,
                       Qor_Engine::CProgramLostState::Enum eLost = Qor_Engine::CProgramLostState::NORMAL)
{
    using namespace Qor_Engine;
    for (unsigned u = 0; u < CMirrorData::NUM_GLIDING_TIMES; ++u) {
        mirror.setGlidingEqTime(static_cast<CParams::Enum>(CParams::SLM_GLIDLEQ_1 + u), u);
    }
    for (unsigned u = 0; u < CMirrorData::NUM_PERCENTILES; ++u) {
        mirror.setPercentileValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + u), 10.0f * (u + 1));
    }
    mirror.setSpectrumHoldTime(CParams::SLM_SPECTRUM_HOLD_TIME, 0);
    mirror.setProductVersion(CParams::FW_VERSION, "1.2.3.4", 7);
    mirror.setProductSerialNumber(CParams::SERIAL_NO_STRING, "B7R-12345-67", 12);
    mirror.setMeasFunction(CParams::MEAS_FUNCTION, eFunction);
    mirror.setProgramLostState(CParams::PROGRAM_LOST, eLost, Qor_Engine::MFCCTLSOCK);
}

}  // namespace zeltest
