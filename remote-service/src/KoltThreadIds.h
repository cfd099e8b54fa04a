#pragma once
// Thread ids of the remote control and streaming service Kolt. The names and
// queue names of the rows are its profile's (profiles/RemoteServiceProfile.cpp).

#include "threads/ThreadXID.h"

namespace Qor_Engine
{
enum EThreadXID : uint32_t
{
    MAIN = 0,
    KOLTREMOTE,
    MFCORESOCK,
    MFCCTLSOCK,
    CTRLWORKER,
    MTRACE,
    MTRACESOCK,
    MFCONFIG,
    PAVOCONFIG,
    PAVOCSETUP,
    BSTREAM1,
    BSTREAM2,
    TSTREAM1,
    TSTREAM2,
    RECSTRSOCK,
    STREAMCORE,
    WEATHER,
    REMOTECORE,
    REMCORSOCK,
    WEATHITMR,
    SDI12ITF,
    SDI12ATMR,
    UNKNOWN,  // the default sender of a CStdMsg in this program
};
static_assert(UNKNOWN == 22);
}  // namespace Qor_Engine
