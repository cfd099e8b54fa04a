#pragma once
// The overrun recorder of the measurement program: on each capture overrun
// it keeps a snapshot of the kernel trace on the storage card, so that the
// scheduling and locking around the overrun can be read afterwards.
//
// It is used only while the switch file "LogAlsaXRuns.txt" is on; the
// signal-processing thread then opts in to kernel tracing and enables it when
// its loop starts, and calls Gotcha on every overrun of the capture.

#include "ftrace/FTraceLogger.h"

#include <cstdint>

namespace Qor_Engine
{
class CXRunFTraceManager : public CFTraceLogger
{
public:
    static constexpr unsigned long BUFFER_SIZE_KB = 8192;
    // The overrun count, at least four digits.
    static constexpr const char* SNAPSHOT_COPY_FORMAT = "/media/SdCard1/xrun_%04d.dat";

    // Touches nothing: the trace buffer is sized by Enable(), after the
    // program has opted in, not before main.
    CXRunFTraceManager() = default;

    // Switches on the events that explain an overrun (a failing one does not
    // stop the others), sizes the trace buffer and switches the tracer on. 0.
    int Enable();
    // Takes the kernel snapshot, then copies it to the card. 0.
    int Gotcha(int32_t i32Count);
    // Copies the snapshot to the card with the tracer off, between two
    // marker lines. A card that is absent or full leaves no file; nothing is
    // reported. 0.
    int CopySnapshotFile(int32_t i32Count);
};

// The measurement program's recorder.
extern CXRunFTraceManager XRunFTraceManager;
}  // namespace Qor_Engine
