/*
 * Opens a PCM device, retrying after any error at a fixed interval until it succeeds, the timeout
 * passes or the abort flag is set.
 */
#include "DSP/Audio/AlsaTiming.h"

#include <thread>

namespace Qor_Engine::AlsaTiming
{
int openWithRetry(snd_pcm_t** ppHandle, const char* pszDevice, snd_pcm_stream_t eStream,
                  std::chrono::milliseconds timeout, const std::atomic<bool>* pbAbort)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        const int iErr = snd_pcm_open(ppHandle, pszDevice, eStream, 0);
        if (iErr >= 0)
            return 0;
        *ppHandle = nullptr;
        // Tested after the attempt, so a zero timeout still tries once; the caller gets the last
        // attempt's error.
        if (std::chrono::steady_clock::now() >= deadline || (pbAbort != nullptr && pbAbort->load()))
            return iErr;
        // sleep_for resumes after a signal by itself.
        std::this_thread::sleep_for(OPEN_RETRY_INTERVAL);
    }
}
}  // namespace Qor_Engine::AlsaTiming
