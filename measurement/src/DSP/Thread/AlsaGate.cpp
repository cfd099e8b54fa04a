/*
 * Guards a flag with a mutex and a condition variable, so that callers sleep while it is false and
 * pass straight through once open has set it.
 */
#include "DSP/Thread/AlsaGate.h"

namespace Qor_Engine
{
CAlsaGate MTX_WaitForAlsa;

void CAlsaGate::close()
{
    std::lock_guard lock(m_Lock);
    m_bOpen = false;
}

void CAlsaGate::open()
{
    {
        std::lock_guard lock(m_Lock);
        m_bOpen = true;
    }
    m_Opened.notify_all();
}

bool CAlsaGate::isOpen() const
{
    std::lock_guard lock(m_Lock);
    return m_bOpen;
}

void CAlsaGate::wait()
{
    std::unique_lock lock(m_Lock);
    // The predicate covers spurious wake-ups and a gate already open.
    m_Opened.wait(lock, [this] { return m_bOpen; });
}

bool CAlsaGate::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Lock);
    return m_Opened.wait_for(lock, timeout, [this] { return m_bOpen; });
}
}  // namespace Qor_Engine
