#pragma once
// What every display test that runs the service programs as processes
// shares: the root they need (the simulated sound card's device nodes, the
// memory card's folder, the simulated storage's device list), their
// environment, and the queues a killed program leaves behind.

#include "BuildPaths.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mqueue.h>
#include <string>
#include <vector>

namespace displaytest
{
// The driver's device nodes the measurement program's signal processing
// waits for, and the memory card's folder.
inline void prepareServiceRoot(const zeltest::CTempRoot& root)
{
    std::filesystem::create_directories(root / "/dev/snd");
    for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
        std::ofstream(root / (std::string("/dev/snd/") + pszNode)).put('\0');
    std::filesystem::create_directories(root / "/media/SdCard1");
}

// One SD card among PavoCore's simulated block devices, as scripts/run.sh
// starts it.
inline void addSimulatedSdCard(const zeltest::CTempRoot& root)
{
    std::filesystem::create_directories(root / "/sim/storage");
    std::ofstream(root / "/sim/storage/devices") << "/dev/mmcblk0p1 vfat\n";
}

// Root, IPC prefix and port offset of the test (the offset the root chose),
// logs on standard error.
inline std::vector<std::string> programEnvironment(const zeltest::CTempRoot& root)
{
    const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
    return {"ZEL_ROOT=" + root.path().string(), "ZEL_IPC_PREFIX=" + root.ipcPrefix(),
            std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"), "ZEL_LOG_STDERR=1"};
}

// The measurement program's: the common one and the simulated sound card,
// capturing from strCapture (raw S32_LE, 4 channels, 96 kHz; silence after
// its end).
inline std::vector<std::string> measurementEnvironment(const zeltest::CTempRoot& root, const std::string& strCapture)
{
    std::vector<std::string> env = programEnvironment(root);
    env.insert(env.end(), {std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                           "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + strCapture + "\"",
                           "ZEL_ALSA_VOICE=zelsim_capture", "ZEL_ALSA_PLAYBACK=zelsim_playback"});
    return env;
}

// The queues of the service programs' threads: a killed program leaves
// them, and they hold on to the user's queue memory until removed.
inline constexpr const char* kapszServiceProgramQueues[] = {
    "qorQueueMfCore",        "qorQueueSignalProc",    "qorQueueRecording",         "qorQueueVoiceNoteRec",
    "qorQueueSensorData",    "qorQueuePeriodicEvent", "qorQueuePostProc",          "qorQueueSohAdcData",
    "qorQueueNoiseLocToDsp", "qorQueueM8OneWire",     "qorQueueAccessoryExpl",     "qorQueueDspWorker",
    "qorZelQMsgTraceMfCore", "qorQueuePavoCore",      "qorQueuePavoPeriodicEvent", "qorQueueFileExpl",
    "qorZelQMsgTraceOsCore",
};

inline void removeServiceProgramQueues()
{
    for (const char* pszQueue : kapszServiceProgramQueues)
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(std::string("/") + pszQueue).c_str());
}
}  // namespace displaytest
