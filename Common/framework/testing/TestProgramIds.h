#pragma once
// Thread ids of the framework's own test program (TestProgram.cpp): one
// thread of each kind a service program has, so that the framework's tests
// need no program's table. The framework's conventions hold: "MAIN" first,
// "UNKNOWN" last, the tracer "MTRACE" and its console "MTRACESOCK".

#include "threads/ThreadXID.h"

namespace Qor_Engine
{
enum EThreadXID : uint32_t
{
    MAIN = 0,
    CORE,        // queue thread, the program's core
    WORKER,      // queue thread pinned to core 1
    HELPER,      // queue thread with a small queue
    RECORDER,    // queue thread with a deep queue
    MTRACE,      // the tracer; its queue belongs to it
    MTRACESOCK,  // the trace console
    DISPLAY,     // socket pair to a display
    REMOTEDISP,  // socket pair to a second display
    KEYEVENT,    // event thread: sends, receives nothing
    TIMER,       // the periodic-event thread
    PEER,        // socket pair to another program
    UNKNOWN,
};
static_assert(UNKNOWN == 12);
}  // namespace Qor_Engine
