/*
 * Drives the kernel tracer by writing short texts to its control files and reading numbers back.
 * Switching an event composes its path, writes "1" or "0", and updates the shared list only when
 * the write succeeded. That list is what the destructor works through at exit, and it does so only
 * after OptIn was called.
 */
#include "ftrace/FTraceManager.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>

namespace Qor_Engine
{
namespace
{
// Constant-initialised, so it already reads false while global objects of other source files are
// being constructed.
std::atomic<bool> s_bOptedIn{false};

}  // namespace

std::vector<const char*>& CFTraceManager::m_EnabledEvents = *new std::vector<const char*>;

CFTraceManager FTraceManager;

CFTraceManager::CFTraceManager() = default;

// The list belongs to all tracer objects together. The first one destroyed after an opt-in
// switches off everybody's events; later ones find the list empty and only write the tracer switch
// again.
CFTraceManager::~CFTraceManager()
{
    if (!isOptedIn())
        return;
    // A switch that cannot be written (debugfs gone) must not keep its name
    // listed, or the list would never empty.
    const std::vector<const char*> listed = m_EnabledEvents;
    // Iterates over the copy because DisableEvent erases from m_EnabledEvents, which would
    // invalidate the iterators of a loop over the list itself.
    for (const char* pszName : listed)
        DisableEvent(pszName);
    m_EnabledEvents.clear();
    DisableTracing();
}

bool CFTraceManager::OptIn()
{
    // Set before the mount is tried, so the consent stands even when mounting fails.
    s_bOptedIn = true;
    return MountDebugFS();
}

bool CFTraceManager::isOptedIn()
{
    return s_bOptedIn;
}

bool CFTraceManager::MountDebugFS()
{
    struct stat st;
    // The tracing folder lies inside debugfs, so finding it means that no mount is needed.
    if (::stat(RuntimeEnv::path(TRACING_DIR).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    const std::string strMountPoint = RuntimeEnv::path(DEBUGFS_MOUNT_POINT);
    if (!RuntimeEnv::root().empty())
    {
        // A desktop or test run under a private root mounts nothing.
        ZEL_LOG(WARNING, "Not mounting debugfs on %s: running under a private root", strMountPoint.c_str());
        return false;
    }
    if (::mount("debugfs", strMountPoint.c_str(), "debugfs", MS_SYNCHRONOUS, nullptr) == 0)
        return true;
    ZEL_LOG(WARNING, "Unable to mount debugfs on %s: %s; kernel tracing stays off", strMountPoint.c_str(),
            std::strerror(errno));
    return false;
}

int CFTraceManager::WriteToPseudoFile(const char* pszPath, const char* pszText)
{
    if (pszPath == nullptr || pszText == nullptr)
        return RESULT_FAILED;
    // Building the path can throw; callers get a result code instead of an exception.
    try
    {
        std::FILE* pFile = std::fopen(RuntimeEnv::path(pszPath).c_str(), "w");
        if (pFile == nullptr)
            return RESULT_CANNOT_OPEN;
        const std::size_t length = std::strlen(pszText);
        // A pseudo file takes the value when the buffer reaches the kernel,
        // which may be at the close.
        const bool bWritten = std::fwrite(pszText, 1, length, pFile) == length;
        const bool bClosed = std::fclose(pFile) == 0;
        // Both results were taken before this test, so the file is closed even after a short
        // write.
        return bWritten && bClosed ? RESULT_OK : RESULT_FAILED;
    }
    catch (...)
    {
        return RESULT_FAILED;
    }
}

int CFTraceManager::ReadFromPseudoFile(const char* pszPath, int* pi32Value)
{
    if (pszPath == nullptr || pi32Value == nullptr)
        return RESULT_INVALID_ARGUMENT;
    try
    {
        *pi32Value = 0;
        std::FILE* pFile = std::fopen(RuntimeEnv::path(pszPath).c_str(), "r");
        if (pFile == nullptr)
            return RESULT_CANNOT_OPEN;
        char szLine[15];
        // An empty file makes fgets return null without a read error, which leaves the value 0 and
        // the result RESULT_OK. Otherwise parsing stops at the first character that is no digit:
        // "1" with its newline gives 1, and "99999999999999" is clamped to INT_MAX.
        if (std::fgets(szLine, sizeof(szLine), pFile) != nullptr)
        {
            // 14 digits overflow 32 bits; the same value on the 32-bit board
            // and on a 64-bit desktop.
            const long long llValue = std::strtoll(szLine, nullptr, 10);
            *pi32Value = static_cast<int>(llValue > INT_MAX ? INT_MAX : llValue < INT_MIN ? INT_MIN : llValue);
        }
        // Must be asked before fclose, after which the stream may no longer be used.
        const bool bFailed = std::ferror(pFile) != 0;
        std::fclose(pFile);
        return bFailed ? RESULT_FAILED : RESULT_OK;
    }
    catch (...)
    {
        return RESULT_FAILED;
    }
}

bool CFTraceManager::eventSwitchPath(const char* pszName, char (&szPath)[PATH_SIZE])
{
    if (pszName == nullptr)
        return false;
    const int iLength = std::snprintf(szPath, sizeof(szPath), "%s/events/%s/enable", TRACING_DIR, pszName);
    // snprintf returns the length the whole path would have. The fixed parts take 41 characters,
    // so a name of 214 gives 255 and fits with its terminator, while 215 gives 256 and is refused.
    return iLength > 0 && static_cast<unsigned>(iLength) < sizeof(szPath);
}

int CFTraceManager::EnableEvent(const char* pszName)
{
    char szPath[PATH_SIZE];
    if (!eventSwitchPath(pszName, szPath) || WriteToPseudoFile(szPath, "1") != RESULT_OK)
        return RESULT_FAILED;
    // Names are compared as text, so enabling an event twice lists it once, with the pointer
    // passed first.
    if (FindEvent(pszName) == nullptr)
        m_EnabledEvents.push_back(pszName);
    return RESULT_OK;
}

int CFTraceManager::DisableEvent(const char* pszName)
{
    char szPath[PATH_SIZE];
    if (!eventSwitchPath(pszName, szPath) || WriteToPseudoFile(szPath, "0") != RESULT_OK)
        return RESULT_FAILED;
    // Reached only after the switch was written; an event that failed to go off stays listed. One
    // that was never listed is no error here.
    DropEvent(pszName);
    return RESULT_OK;
}

int CFTraceManager::IsEventEnabled(const char* pszName)
{
    char szPath[PATH_SIZE];
    int iValue = 0;
    if (!eventSwitchPath(pszName, szPath) || ReadFromPseudoFile(szPath, &iValue) != RESULT_OK)
        return RESULT_FAILED;
    return iValue;
}

const char* CFTraceManager::FindEvent(const char* pszName)
{
    if (pszName == nullptr)
        return nullptr;
    for (const char* pszListed : m_EnabledEvents)
        if (std::strcmp(pszListed, pszName) == 0)
            return pszListed;
    return nullptr;
}

int CFTraceManager::DropEvent(const char* pszName)
{
    if (pszName == nullptr)
        return RESULT_FAILED;
    for (auto it = m_EnabledEvents.begin(); it != m_EnabledEvents.end(); ++it)
    {
        if (std::strcmp(*it, pszName) == 0)
        {
            // The erase invalidates the iterator, so the loop must end here. One removal is
            // enough, as EnableEvent lists a name only once.
            m_EnabledEvents.erase(it);
            return RESULT_OK;
        }
    }
    return RESULT_FAILED;
}

int CFTraceManager::EnableTracing()
{
    return WriteToPseudoFile(TRACER_SWITCH_FILE, "1");
}

int CFTraceManager::DisableTracing()
{
    return WriteToPseudoFile(TRACER_SWITCH_FILE, "0");
}

int CFTraceManager::SetBufferSizeKB(unsigned long ulSize)
{
    // Room for the 20 digits of the largest 64-bit value and the terminator.
    char szSize[24];
    std::snprintf(szSize, sizeof(szSize), "%lu", ulSize);
    return WriteToPseudoFile(BUFFER_SIZE_FILE, szSize);
}

int CFTraceManager::DoSnapshot()
{
    return WriteToPseudoFile(SnapshotFile, "1");
}
}  // namespace Qor_Engine
