#include "threads/msgtrace/MsgTracingItf.h"

#include <ctime>

namespace Qor_Engine
{
uint64_t MsgTracingItf::GetTraceMsgTimeStamp()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}
}  // namespace Qor_Engine
