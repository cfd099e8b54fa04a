// The remote control and streaming service Kolt as the framework sees it: its
// thread table (names, queues, trace-console modes), payload heap, trace
// console and files. Its queue threads choose their own queue set-up, and it
// keeps no settings database.

#include "KoltThreadIds.h"
#include "ProgramProfile.h"

#include <iterator>

namespace Qor_Engine
{
namespace
{
// id, name, queue, trace mode
constexpr SThreadInfo kaRemoteServiceThreads[] = {
    {0, "MAIN", nullptr, 0},
    {1, "KOLTREMOTE", nullptr, 0},
    {2, "MFCORESOCK", nullptr, 2},
    {3, "MFCCTLSOCK", nullptr, 2},
    {4, "CTRLWORKER", "qorThrdRemCtlWrk", 2},
    {5, "MTRACE", "qorKoltQMsgTrace", 0},
    {6, "MTRACESOCK", nullptr, 0},
    {7, "MFCONFIG", nullptr, 2},
    {8, "PAVOCONFIG", nullptr, 2},
    {9, "PAVOCSETUP", nullptr, 2},
    {10, "BSTREAM1", nullptr, 0},
    {11, "BSTREAM2", nullptr, 0},
    {12, "TSTREAM1", nullptr, 0},
    {13, "TSTREAM2", nullptr, 0},
    {14, "RECSTRSOCK", nullptr, 2},
    {15, "STREAMCORE", "qorThrdStreamCore", 2},
    {16, "WEATHER", "qorQueueWeather", 2},
    {17, "REMOTECORE", "qorQueueRemoteCore", 2},
    {18, "REMCORSOCK", nullptr, 2},
    {19, "WEATHITMR", "qorQueueWITmr", 2},
    {20, "SDI12ITF", "qorQueueSdi12Itf", 2},
    {21, "SDI12ATMR", "qorQueueSdi12ATmr", 2},
    {22, "UNKNOWN", nullptr, 0},
};
static_assert(std::size(kaRemoteServiceThreads) == UNKNOWN + 1 && isDenseThreadTable(kaRemoteServiceThreads));

constexpr SProgramProfile kRemoteServiceProfile = {
    "Kolt", 96, kaRemoteServiceThreads, std::size(kaRemoteServiceThreads), 50401,
    "/var/log/koltmsgtracecfg.yaml", "/var/log/zel/koltmsgtrace.log", nullptr,
};
}  // namespace

const SProgramProfile& programProfile()
{
    return kRemoteServiceProfile;
}
}  // namespace Qor_Engine
