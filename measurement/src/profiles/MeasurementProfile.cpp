// The measurement program ZelNonTA as the framework sees it: its thread table
// (names, queues, trace-console modes, queue set-up), payload heap, trace
// console and files, settings database.

#include "ProgramProfile.h"
#include "ThreadIdsMeasurement.h"
#include "threads/ThreadBase.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
using C = CThreadBase;

// id, name, queue, trace mode, queue depth, SCHED_RR priority, processor core
constexpr SThreadInfo kaMeasurementThreads[] = {
    {0, "MAIN", nullptr, 0},
    {1, "MFCORE", "qorQueueMfCore", 2, 256, 9, C::CPU_ASSIGN_NONE},
    {2, "DSP", "qorQueueSignalProc", 2, 128, 11, C::CPU_ASSIGN_CORE1},
    {3, "VOICNOTREC", "qorQueueVoiceNoteRec", 2, 24, 3, C::CPU_ASSIGN_NONE},
    {4, "REC", "qorQueueRecording", 2, 1536, 8, C::CPU_ASSIGN_NONE},
    {5, "MTRACE", "qorZelQMsgTraceMfCore", 0},  // its 64-byte queue belongs to the tracer
    {6, "MTRACESOCK", nullptr, 0},
    {7, "LOCALUI", nullptr, 2},
    {8, "REMOTEUI", nullptr, 2},
    {9, "XLRPLUGDET", nullptr, 1},
    {10, "XLRPHANDET", nullptr, 1},
    {11, "SENSORDATA", "qorQueueSensorData", 2, 24, 3, C::CPU_ASSIGN_NONE},
    {12, "PEVENT", "qorQueuePeriodicEvent", 2, 10, 10, C::CPU_ASSIGN_NONE},
    {13, "SWTEST", nullptr, 2},
    {14, "KOLT", nullptr, 2},
    {15, "KOLTCTL", nullptr, 2},
    {16, "PAVOCORE", nullptr, 2},
    {17, "WEATHER", nullptr, 2},
    {18, "KOLTCONFIG", nullptr, 2},
    {19, "HPJEVENT", nullptr, 1},
    {20, "POSTPROC", "qorQueuePostProc", 2, 75, 3, C::CPU_ASSIGN_CORE0},
    {21, "REMSTREAM", nullptr, 2},
    {22, "REMCORSOCK", nullptr, 2},
    {23, "SOHADC", "qorQueueSohAdcData", 2, 24, 3, C::CPU_ASSIGN_NONE},
    {24, "TANDPDATA", nullptr, 1},
    {25, "LIVEDATA", nullptr, 2},
    // The noise-locator socket pair opens this queue and the signal
    // processing drains it; no thread runs on it.
    {26, "NOISELOC", "qorQueueNoiseLocToDsp", 2, 256, 0, C::CPU_ASSIGN_NONE},
    {27, "M8ONEWIRE", "qorQueueM8OneWire", 2, 24, 3, C::CPU_ASSIGN_NONE},
    {28, "ACCESSEXPL", "qorQueueAccessoryExpl", 2, 256, 3, C::CPU_ASSIGN_NONE},
    {29, "DSPWORKER", "qorQueueDspWorker", 2, 16, 3, C::CPU_ASSIGN_NONE},
    {30, "UNKNOWN", nullptr, 0},
};
static_assert(std::size(kaMeasurementThreads) == UNKNOWN + 1 && isDenseThreadTable(kaMeasurementThreads));

constexpr int countQueueThreads()
{
    int n = 0;
    for (const SThreadInfo& row : kaMeasurementThreads)
        n += row.i32QueueDepth > 0 ? 1 : 0;
    return n;
}
// Eleven queue threads plus the noise-locator hand-over queue.
static_assert(countQueueThreads() == 12);

constexpr SProgramProfile kMeasurementProfile = {
    "ZelNonTA", 1664, kaMeasurementThreads, std::size(kaMeasurementThreads), 50400,
    "/var/log/msgtracecfg.yaml", "/var/log/zel/msgtrace.log", "/root/ZelCore.sqlite3",
};
}  // namespace

const SProgramProfile& programProfile()
{
    return kMeasurementProfile;
}
}  // namespace Qor_Engine
