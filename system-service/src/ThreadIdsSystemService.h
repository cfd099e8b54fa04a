#pragma once
// Thread ids of the system service PavoCore; the names, queues and queue
// set-up of the rows are its profile's (profiles/SystemServiceProfile.cpp).

#include "threads/ThreadXID.h"

namespace Qor_Engine
{
enum EThreadXID : uint32_t
{
    MAIN = 0,
    OSCORE,
    BATTSTAT,
    MFCORECTL,
    LOCALUI,
    REMOTEUI,
    PEVENT,
    NWMGR,
    ROOTSVC,
    MTRACESOCK,
    MTRACE,
    FILEEXPL,
    ARSOCK,
    ARCFGSOCK,
    ASYNCSCAN,  // reserved: no thread runs under it
    UDEVMON,
    BATTSHIP,
    UNKNOWN,
};
static_assert(UNKNOWN == 17);
}  // namespace Qor_Engine
