#include "ProgramProfile.h"

#include <cstring>
#include <iterator>

namespace Qor_Engine
{
namespace
{
constexpr SThreadInfo kaMeasurementThreads[] = {
    {0, "MAIN", nullptr},
    {1, "MFCORE", "qorQueueMfCore"},
    {2, "DSP", "qorQueueSignalProc"},
    {3, "VOICNOTREC", "qorQueueVoiceNoteRec"},
    {4, "REC", "qorQueueRecording"},
    {5, "MTRACE", "qorZelQMsgTraceMfCore"},
    {6, "MTRACESOCK", nullptr},
    {7, "LOCALUI", nullptr},
    {8, "REMOTEUI", nullptr},
    {9, "XLRPLUGDET", nullptr},
    {10, "XLRPHANDET", nullptr},
    {11, "SENSORDATA", "qorQueueSensorData"},
    {12, "PEVENT", "qorQueuePeriodicEvent"},
    {13, "SWTEST", nullptr},
    {14, "KOLT", nullptr},
    {15, "KOLTCTL", nullptr},
    {16, "PAVOCORE", nullptr},
    {17, "WEATHER", nullptr},
    {18, "KOLTCONFIG", nullptr},
    {19, "HPJEVENT", nullptr},
    {20, "POSTPROC", "qorQueuePostProc"},
    {21, "REMSTREAM", nullptr},
    {22, "REMCORSOCK", nullptr},
    {23, "SOHADC", "qorQueueSohAdcData"},
    {24, "TANDPDATA", nullptr},
    {25, "LIVEDATA", nullptr},
    {26, "NOISELOC", "qorQueueNoiseLocToDsp"},
    {27, "M8ONEWIRE", "qorQueueM8OneWire"},
    {28, "ACCESSEXPL", "qorQueueAccessoryExpl"},
    {29, "DSPWORKER", "qorQueueDspWorker"},
    {30, "UNKNOWN", nullptr},
};

constexpr SThreadInfo kaSystemServiceThreads[] = {
    {0, "MAIN", nullptr},
    {1, "OSCORE", "qorQueuePavoCore"},
    {2, "BATTSTAT", nullptr},
    {3, "MFCORECTL", nullptr},
    {4, "LOCALUI", nullptr},
    {5, "REMOTEUI", nullptr},
    {6, "PEVENT", "qorQueuePavoPeriodicEvent"},
    {7, "NWMGR", nullptr},
    {8, "ROOTSVC", nullptr},
    {9, "MTRACESOCK", nullptr},
    {10, "MTRACE", "qorZelQMsgTraceOsCore"},
    {11, "FILEEXPL", "qorQueueFileExpl"},
    {12, "ARSOCK", nullptr},
    {13, "ARCFGSOCK", nullptr},
    {14, "ASYNCSCAN", nullptr},
    {15, "UDEVMON", nullptr},
    {16, "BATTSHIP", nullptr},
    {17, "UNKNOWN", nullptr},
};

constexpr SThreadInfo kaRemoteServiceThreads[] = {
    {0, "MAIN", nullptr},
    {1, "KOLTREMOTE", nullptr},
    {2, "MFCORESOCK", nullptr},
    {3, "MFCCTLSOCK", nullptr},
    {4, "CTRLWORKER", "qorThrdRemCtlWrk"},
    {5, "MTRACE", "qorKoltQMsgTrace"},
    {6, "MTRACESOCK", nullptr},
    {7, "MFCONFIG", nullptr},
    {8, "PAVOCONFIG", nullptr},
    {9, "PAVOCSETUP", nullptr},
    {10, "BSTREAM1", nullptr},
    {11, "BSTREAM2", nullptr},
    {12, "TSTREAM1", nullptr},
    {13, "TSTREAM2", nullptr},
    {14, "RECSTRSOCK", nullptr},
    {15, "STREAMCORE", "qorThrdStreamCore"},
    {16, "WEATHER", "qorQueueWeather"},
    {17, "REMOTECORE", "qorQueueRemoteCore"},
    {18, "REMCORSOCK", nullptr},
    {19, "WEATHITMR", "qorQueueWITmr"},
    {20, "SDI12ITF", "qorQueueSdi12Itf"},
    {21, "SDI12ATMR", "qorQueueSdi12ATmr"},
    {22, "UNKNOWN", nullptr},
};

template <std::size_t N>
constexpr bool isDense(const SThreadInfo (&a)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (a[i].u32Id != i)
            return false;
    return true;
}
static_assert(std::size(kaMeasurementThreads) == 31 && isDense(kaMeasurementThreads));
static_assert(std::size(kaSystemServiceThreads) == 18 && isDense(kaSystemServiceThreads));
static_assert(std::size(kaRemoteServiceThreads) == 23 && isDense(kaRemoteServiceThreads));
}  // namespace

EThreadXID SProgramProfile::threadByName(const char* pszName) const
{
    for (uint32_t i = 0; i < u32ThreadCount; ++i)
        if (std::strcmp(pThreadInfo[i].pszName, pszName) == 0)
            return static_cast<EThreadXID>(i);
    return unknownThread();
}

const SProgramProfile g_MeasurementProfile = {
    "ZelNonTA", 1664, kaMeasurementThreads, std::size(kaMeasurementThreads), 50400,
    "/var/log/msgtracecfg.yaml", "/var/log/zel/msgtrace.log",
};
const SProgramProfile g_SystemServiceProfile = {
    "PavoCore", 96, kaSystemServiceThreads, std::size(kaSystemServiceThreads), 50402,
    "/var/log/pavomsgtracecfg.yaml", "/var/log/zel/pavomsgtrace.log",
};
const SProgramProfile g_RemoteServiceProfile = {
    "Kolt", 96, kaRemoteServiceThreads, std::size(kaRemoteServiceThreads), 50401,
    "/var/log/koltmsgtracecfg.yaml", "/var/log/zel/koltmsgtrace.log",
};
}  // namespace Qor_Engine
