#include "DSP/Audio/AudioLinks.h"

#include "DSP/Thread/DspOutputs.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace Qor_Engine
{
namespace
{
std::atomic<CAudioClockSyncLink*> g_pClockSync{nullptr};

void alsaErrorHandler(const char* pszFile, int iLine, const char* pszFunction, int iErr, const char* pszFormat, ...)
{
    char szText[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    ZEL_LOG(DEBUG, "alsa-lib %s:%d (%s): %s%s%s", pszFile, iLine, pszFunction, szText, iErr != 0 ? ": " : "",
            iErr != 0 ? snd_strerror(iErr) : "");
}
}  // namespace

void SetAudioClockSyncLink(CAudioClockSyncLink* pLink)
{
    g_pClockSync.store(pLink);
}

CAudioClockSyncLink* AudioClockSyncLink()
{
    return g_pClockSync.load();
}

void SendToAllDisplays(CStdMsg& msg)
{
    DspOutputs().sendToAllClients(msg);
}

void InstallAlsaErrorHandler()
{
    static std::once_flag s_Once;
    std::call_once(s_Once, [] { snd_lib_error_set_handler(&alsaErrorHandler); });
}
}  // namespace Qor_Engine
