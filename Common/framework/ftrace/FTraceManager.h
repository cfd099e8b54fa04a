#pragma once
// The kernel function tracer (ftrace), driven through its files in debugfs:
// trace events and the tracer on and off, the trace buffer's size, and
// snapshots of the trace. A diagnostic aid: nothing here changes what the
// programs measure, and results are returned, not logged (only a debugfs
// that cannot be mounted leaves a WARNING).
//
// Mounting debugfs and switching the tracer off at exit are privileged and
// reach outside the program, so a program does them only after it has opted
// in with OptIn(), never from a constructor that runs before main. The paths
// are paths of the system and reach the file system through RuntimeEnv.
//
// The list of enabled events is program-wide and not locked: events are
// switched by one thread at a time (the signal-processing thread, and the
// start-up and exit code).

#include <vector>

namespace Qor_Engine
{
class CFTraceManager
{
public:
    static constexpr const char* DEBUGFS_MOUNT_POINT = "/sys/kernel/debug/";
    // Keeps its final '/', so composed paths hold "//", which the kernel takes.
    static constexpr const char* TRACING_DIR = "/sys/kernel/debug/tracing/";
    static constexpr const char* TRACER_SWITCH_FILE = "/sys/kernel/debug/tracing//tracing_on";
    static constexpr const char* BUFFER_SIZE_FILE = "/sys/kernel/debug/tracing//buffer_size_kb";  // "%lu"
    static constexpr const char* SnapshotFile = "/sys/kernel/debug/tracing//snapshot";
    static constexpr const char* TRACE_MARKER = "/sys/kernel/debug/tracing/trace_marker";
    // An event's switch file is "<tracing folder>/events/<name>/enable",
    // composed in this many bytes, which leaves
    // room for event names of up to 214 characters.
    static constexpr unsigned PATH_SIZE = 256;

    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_FAILED = -1;
    static constexpr int RESULT_CANNOT_OPEN = -2;
    static constexpr int RESULT_INVALID_ARGUMENT = -22;

    CFTraceManager();
    // When the program opted in: switches off every listed event and then
    // the tracer, so that a program that ends leaves the kernel tracer
    // stopped. Otherwise nothing.
    virtual ~CFTraceManager();
    CFTraceManager(const CFTraceManager&) = delete;
    CFTraceManager& operator=(const CFTraceManager&) = delete;

    // The program's consent to drive the kernel tracer: mounts debugfs when
    // needed and lets the tracer objects switch the tracer off at exit.
    // Returns MountDebugFS()'s result.
    static bool OptIn();
    static bool isOptedIn();

    // True when the tracing folder exists or debugfs was mounted now. Under
    // a private root (ZEL_ROOT) nothing is ever mounted.
    static bool MountDebugFS();

    // 0 when the text was written, -1 when writing failed, -2 when the file
    // could not be opened.
    static int WriteToPseudoFile(const char* pszPath, const char* pszText);
    // The decimal number on the file's first line (at most 14 characters),
    // 0 for an empty file. 0, -22 for a null argument (nothing touched), -2
    // when the file cannot be opened, -1 on a failure while reading.
    static int ReadFromPseudoFile(const char* pszPath, int* pi32Value);

    // Event names are paths below the events folder: "printk",
    // "sched/sched_switch". The list keeps the caller's pointer, so a name
    // must live as long as the program (a literal).
    int EnableEvent(const char* pszName);
    int DisableEvent(const char* pszName);
    // 1 on, 0 off (or an empty file), -1 when the switch cannot be read.
    int IsEventEnabled(const char* pszName);
    // The listed text, or null.
    const char* FindEvent(const char* pszName);
    // Removes the name from the list only; -1 when it is not listed.
    int DropEvent(const char* pszName);

    int EnableTracing();
    int DisableTracing();
    // Kibibytes per processor, the kernel's unit.
    int SetBufferSizeKB(unsigned long ulSize);
    // The kernel copies the live trace buffer into the snapshot buffer.
    int DoSnapshot();

protected:
    // Never destroyed, so that tracer objects destroyed at exit in any
    // order still find it.
    static std::vector<const char*>& m_EnabledEvents;

private:
    // False when the name does not fit the path buffer; a cut path would
    // name another file.
    static bool eventSwitchPath(const char* pszName, char (&szPath)[PATH_SIZE]);
};

// Every program's plain tracer object.
extern CFTraceManager FTraceManager;
}  // namespace Qor_Engine
