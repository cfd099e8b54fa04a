/*
 * Translates pin functions of the M8 connector into mixer settings and the level of one GPIO line.
 * The pin setters refuse to work until Reset() has run, and each call first returns the shared
 * controls it needs to a neutral state or sets them outright.
 */
#include "DSP/M8/M8FunctionControl.h"

#include "DSP/Audio/AlsaControl.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ZelLog.h"

#include <thread>

namespace Qor_Engine
{
CM8FunctionControl M8FunctionControl;

namespace
{
void set(const char* pszControl, const char* pszValue)
{
    AlsaControl.set_ctl_value(pszControl, pszValue, false);
}
}  // namespace

CM8Pin4::Enum M8Conversions::convert(CM8DigiIoPin4::Enum eSetting)
{
    if (FileSwitchManager.isOn(CFileSwitchManager::FS_BATT_PACK_PRODUCTION))
        return CM8Pin4::BATT_PACK_PRODUCTION;
    // A setting beyond the table falls back to one-wire instead of indexing past its end.
    return eSetting < CM8DigiIoPin4::ENUM_N ? CM8DigiIoPin4::m_eInternalEnumTable[eSetting] : CM8Pin4::ONE_WIRE;
}

CM8FunctionControl::CM8FunctionControl() : m_Gpio(SPDIF_OUT_GPIO, GPIO::OUTPUT, GPIO::HIGH, GPIO::SETUP_DEFERRED) {}

void CM8FunctionControl::Reset()
{
    // Set first, because both setters below assert and return while it is false.
    m_bReady = true;
    M8Pin2Set(CM8DigiIoPin2::SDI12);
    M8Pin4Set(CM8Pin4::ONE_WIRE);
}

void CM8FunctionControl::M8Pin2Set(CM8DigiIoPin2::Enum eValue)
{
    if (!m_bReady)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    // The constructor defers the line's setup, so the first pin 2 setting does it, starting high,
    // the level without digital output.
    if (!m_Gpio.isSetUp())
        m_Gpio.initialSetup(GPIO::HIGH);
    if (eValue == CM8DigiIoPin2::SPDIF_OUT)
    {
        set("name='S/PDIF'", "Enable");
        set("name='Chn Sel'", "Ch2+Ch01");
        m_Gpio.setValue(GPIO::LOW);
        set("name='TESTMUX'", "S/PDIF");
        return;
    }
    set("name='S/PDIF'", "Disable");
    m_Gpio.setValue(GPIO::HIGH);
    set("name='TESTMUX'", "off");
}

void CM8FunctionControl::M8Pin4Set(CM8Pin4::Enum eValue)
{
    if (!m_bReady)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    set("name='DAC Input Select'", "i2s");
    set("name='1PPS En'", "Disable");
    if (eValue == CM8Pin4::SPDIF_IN)
    {
        // The digital input goes to the headphone output at full volume.
        set("name='DAC Input Select'", "spdif");
        set("name='HPOUT PWR'", "High");
        set("name='Master Playback Volume'", "255");
        set("name='Ref->HPOut'", "Off");
    }
    else if (eValue == CM8Pin4::PPS_IN)
    {
        // Holds up the calling thread between disabling the pulse input above and enabling it, 100
        // ms unless changed.
        std::this_thread::sleep_for(m_PpsWait);
        set("name='1PPS En'", "Enable");
    }
}
}  // namespace Qor_Engine
