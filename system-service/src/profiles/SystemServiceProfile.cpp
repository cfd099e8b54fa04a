// The system service PavoCore as the framework sees it: its thread table
// (names, queues, trace-console modes, queue set-up), payload heap, trace
// console and files, settings database.

#include "ProgramProfile.h"
#include "ThreadIdsSystemService.h"
#include "threads/ThreadBase.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
using C = CThreadBase;

// id, name, queue, trace mode, queue depth, SCHED_RR priority, processor core
constexpr SThreadInfo kaSystemServiceThreads[] = {
    {0, "MAIN", nullptr, 0},
    {1, "OSCORE", "qorQueuePavoCore", 2, 256, 10, C::CPU_ASSIGN_NONE},
    {2, "BATTSTAT", nullptr, 1},
    {3, "MFCORECTL", nullptr, 2},
    {4, "LOCALUI", nullptr, 2},
    {5, "REMOTEUI", nullptr, 2},
    {6, "PEVENT", "qorQueuePavoPeriodicEvent", 2, 10, 3, C::CPU_ASSIGN_NONE},
    {7, "NWMGR", nullptr, 2},
    {8, "ROOTSVC", nullptr, 2},
    {9, "MTRACESOCK", nullptr, 0},
    {10, "MTRACE", "qorZelQMsgTraceOsCore", 0},  // its queue belongs to the tracer
    {11, "FILEEXPL", "qorQueueFileExpl", 2, 24, 3, C::CPU_ASSIGN_NONE},
    {12, "ARSOCK", nullptr, 2},
    {13, "ARCFGSOCK", nullptr, 2},
    {14, "ASYNCSCAN", nullptr, 1},
    {15, "UDEVMON", nullptr, 1},
    {16, "BATTSHIP", nullptr, 0},
    {17, "UNKNOWN", nullptr, 0},
};
static_assert(std::size(kaSystemServiceThreads) == UNKNOWN + 1 && isDenseThreadTable(kaSystemServiceThreads));

constexpr SProgramProfile kSystemServiceProfile = {
    "PavoCore", 96, kaSystemServiceThreads, std::size(kaSystemServiceThreads), 50402,
    "/var/log/pavomsgtracecfg.yaml", "/var/log/zel/pavomsgtrace.log", "/root/ZelPavo.sqlite3",
};
}  // namespace

const SProgramProfile& programProfile()
{
    return kSystemServiceProfile;
}
}  // namespace Qor_Engine
