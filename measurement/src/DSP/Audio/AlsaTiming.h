#pragma once
// Folder-private: opening a PCM whose driver may still be loading.

#include <alsa/asoundlib.h>

#include <chrono>

namespace Qor_Engine::AlsaTiming
{
constexpr std::chrono::milliseconds OPEN_RETRY_INTERVAL{100};

// snd_pcm_open in blocking mode, tried again every 100 ms until it succeeds
// or the time (monotonic) has passed. 0, or the last error.
int openWithRetry(snd_pcm_t** ppHandle, const char* pszDevice, snd_pcm_stream_t eStream,
                  std::chrono::milliseconds timeout);
}  // namespace Qor_Engine::AlsaTiming
