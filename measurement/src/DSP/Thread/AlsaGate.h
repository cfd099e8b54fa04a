#pragma once
// MTX_WaitForAlsa: the gate in front of the sound card. The signal-processing
// thread's constructor closes it before main runs; the thread opens it once
// the audio stack is there (or its wait for it has ended). Threads that need
// the sound card (headphone-jack events, voice-note recording) wait at it.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Qor_Engine
{
class CAlsaGate
{
public:
    void close();
    // Opens the gate for every waiter, now and later.
    void open();
    bool isOpen() const;
    // Blocks until the gate is open.
    void wait();
    // As wait, but gives up after the time; whether the gate is open.
    bool waitFor(std::chrono::milliseconds timeout);

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Opened;
    bool m_bOpen = true;  // a program without the signal processing has no gate
};

extern CAlsaGate MTX_WaitForAlsa;
}  // namespace Qor_Engine
