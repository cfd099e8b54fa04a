/*
 * Switches one GPIO line and mirrors its state in an atomic flag, so readers need not touch the
 * pin. The flag is true only after the settling time, and it drops before the pin does.
 */
#include "sensor/PhantomPowerCtl.h"

#include <thread>

namespace Qor_Engine
{
std::atomic<bool> PhantomPowerCtl::m_bPhantomPowerEnabled{false};

// The line object is created on the first call, whichever method makes it, and every method shares
// it.
GPIO& PhantomPowerCtl::m_ctrl_gpio()
{
    // Off until someone switches it on.
    static GPIO s_Line(PHANTOM_POWER_GPIO, GPIO::OUTPUT, GPIO::LOW, GPIO::STD_ROOT_PATH);
    return s_Line;
}

void PhantomPowerCtl::enablePhantomPower(bool bEnable)
{
    if (bEnable)
    {
        m_ctrl_gpio().setValue(GPIO::HIGH);
        std::this_thread::sleep_for(std::chrono::milliseconds(ENABLE_SETTLE_MS));
        m_bPhantomPowerEnabled.store(true, std::memory_order_relaxed);
        return;
    }
    m_bPhantomPowerEnabled.store(false, std::memory_order_relaxed);
    m_ctrl_gpio().setValue(GPIO::LOW);
}

void PhantomPowerCtl::pinControlSetup()
{
    m_bPhantomPowerEnabled.store(readPhantomPowerState(), std::memory_order_relaxed);
}

bool PhantomPowerCtl::readPhantomPowerState()
{
    return m_ctrl_gpio().getValue() == GPIO::HIGH;
}
}  // namespace Qor_Engine
