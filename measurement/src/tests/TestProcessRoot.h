#pragma once
// What the measurement program's tests add to the private root and IPC
// prefix that every test process runs under from its start: the queue-quota
// slot of a test that opens the program's queues, and the simulated sound
// card under a test's root.

#include "BuildPaths.h"
#include "PythonOracle.h"
#include "QueueQuotaGate.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "testing/TestProcessRoot.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltest
{

// A test that opens the program's queues, in this process or in a started
// program, says so by holding this: it takes this process's queue-quota slot
// (QueueQuotaGate.h) before the first queue is opened, waiting up to five
// minutes for its turn. A test that does not get it fails, saying so
// (std::runtime_error from the constructor). The slot stays with the
// process until it ends.
class CQueueQuotaLock
{
public:
    static constexpr std::chrono::minutes WAIT{5};

    explicit CQueueQuotaLock(std::chrono::milliseconds wait = WAIT)
    {
        // Going on without it would run this test beside others that hold
        // program queues: it would fail for want of queues, not for what it
        // tests.
        std::string strWhy;
        if (!holdQueueQuotaSlot(wait, &strWhy))
            throw std::runtime_error(strWhy);
    }
};

// The simulated sound card under a test's root: the driver's device nodes
// that the signal processing waits for.
inline void createSimulatedSoundCard(const CTempRoot& root)
{
    std::filesystem::create_directories(root / "/dev/snd");
    for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
        std::ofstream(root / (std::string("/dev/snd/") + pszNode)).put('\0');
}

// A test's root for the program on the simulated card: the card, the
// memory card's folder "/media/SdCard1", and the path of the capture file
// (not written yet).
inline std::filesystem::path createSimulatedCardRoot(const CTempRoot& root)
{
    std::filesystem::create_directories(root / "/media/SdCard1");
    createSimulatedSoundCard(root);
    return root.path() / "capture.raw";
}

// Writes a minute of ZelSimTone's tone at 94 dB SPL (0.02 V/Pa) into the
// capture file: empty, or the command that failed.
inline std::string writeToneCapture(const std::filesystem::path& capture)
{
    const std::string strTone =
        std::string(ZEL_SIM_TONE_PATH) + " -l 94 -s 0.02 -t 60 " + shellQuoted(capture.string());
    return runShell(strTone).iExitCode == 0 ? std::string() : strTone;
}

// The environment of ZelNonTA started by a test on the simulated card, its
// measurement input read from the capture file (raw S32_LE, then silence).
inline std::vector<std::string> simulatedCardEnvironment(const CTempRoot& root,
                                                         const std::filesystem::path& capture)
{
    const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
    return {
        "ZEL_ROOT=" + root.path().string(),
        "ZEL_IPC_PREFIX=" + root.ipcPrefix(),
        std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
        "ZEL_LOG_STDERR=1",
        std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
        "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + capture.string() + "\"",
        "ZEL_ALSA_VOICE=zelsim_capture",
        "ZEL_ALSA_PLAYBACK=zelsim_playback",
    };
}
}  // namespace zeltest
