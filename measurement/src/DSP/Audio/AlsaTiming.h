#pragma once
// Folder-private: opening a PCM whose driver may still be loading.

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>

namespace Qor_Engine::AlsaTiming
{
constexpr std::chrono::milliseconds OPEN_RETRY_INTERVAL{100};

// snd_pcm_open in blocking mode, tried again every 100 ms until it succeeds,
// the time (monotonic) has passed or *pbAbort became true. 0, or the last
// error.
int openWithRetry(snd_pcm_t** ppHandle, const char* pszDevice, snd_pcm_stream_t eStream,
                  std::chrono::milliseconds timeout, const std::atomic<bool>* pbAbort = nullptr);
}  // namespace Qor_Engine::AlsaTiming
