#pragma once
// Where the explorers of the file-explorer thread send their answers: the
// displays (through the display controller), the core thread's queue, the
// measurement program's socket pair and the remote service's
// configuration-setup pair. Every message leaves as FILEEXPL; a payload
// passes to the receiver.

#include "threads/StdMsg.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
namespace ExplorerSends
{
// The display client named in the message (0: every display).
void toClient(CStdMsg& msg);
void toAllClients(CStdMsg& msg);
void toCore(CStdMsg& msg);
void toMfCore(CStdMsg& msg);
void toKoltSetup(CStdMsg& msg);

// Sets the message up as FILEEXPL's for the client, with a zeroed heap
// buffer of the size; false, and no payload, when the heap has none.
bool preparePayload(CStdMsg& msg, CParams::Enum eId, std::size_t size, uint32_t u32Client);
// The record of the message's payload.
template <class TRecord>
TRecord* record(CStdMsg& msg)
{
    return static_cast<TRecord*>(msg.hheapobj().dataptr());
}
}  // namespace ExplorerSends

// The monotonic clock in microseconds, by which progress messages are
// throttled; tests give their own.
using MonotonicUs = uint64_t (*)();
uint64_t monotonicUs();
}  // namespace Qor_Engine
