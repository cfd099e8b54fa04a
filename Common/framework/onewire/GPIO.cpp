#include "GPIO.h"

#include "SysfsAttr.h"

#include <cstdio>
#include <fcntl.h>

namespace Qor_Engine
{
namespace
{
constexpr std::size_t kValueReadSize = 64;
constexpr std::size_t kDirectionReadSize = 64;
}  // namespace

GPIO::GPIO(int iNumber, EPathRedirection eRedirection)
    : m_iNumber(iNumber), m_eDirection(INPUT), m_bPassive(true), m_bSetUp(iNumber != -1),
      m_eRedirection(eRedirection)
{
    path_setup();
}

GPIO::GPIO(int iNumber, EDirection eDirection, ELevelValue eLevel, EPathRedirection eRedirection)
    : m_iNumber(iNumber), m_eDirection(eDirection), m_bPassive(false), m_eRedirection(eRedirection)
{
    path_setup();
    if (m_iNumber != -1)
        initialSetup(eLevel);
}

GPIO::GPIO(int iNumber, EDirection eDirection, ELevelValue eLevel, EInitialSetupMode eMode)
    : m_iNumber(iNumber), m_eDirection(eDirection), m_bPassive(false), m_eRedirection(STD_ROOT_PATH)
{
    path_setup();
    if (eMode == SETUP_AT_CONSTRUCTION && m_iNumber != -1)
        initialSetup(eLevel);
}

void GPIO::path_setup()
{
    if (m_iNumber == -1)
        return;
    std::snprintf(m_szNumber, sizeof(m_szNumber), "%d", m_iNumber);
    m_strName = std::string("gpio") + m_szNumber;
    m_strLinePath = std::string(m_eRedirection == PASSTHROUGH_REDIR_PATH ? m_pszPassthroughRedirRootPath
                                                                        : m_pszStdRootPath) +
                    m_strName;
    m_strValuePath = m_strLinePath + "/value";
}

bool GPIO::initialSetup(ELevelValue eLevel)
{
    if (m_bPassive || m_iNumber == -1)
        return true;
    // An output gets its level before it becomes an output, so it never
    // glitches to the kernel's default level. Before the export this write
    // has no file to go to, which is expected.
    if (m_eDirection == OUTPUT)
        setValue(eLevel);

    bool bConfigured = configure_direction();
    if (!bConfigured)
    {
        create_pin();
        bConfigured = configure_direction();
    }
    if (bConfigured)
        m_bSetUp = true;
    else if (!m_bSetUp)
        return false;

    if (m_eDirection == OUTPUT)
        return setValue(eLevel);
    return bConfigured;
}

GPIO::ELevelValue GPIO::getValue() const
{
    if (m_iNumber == -1)
        return NONE;
    const std::optional<long> value = sysfs::readNumber(m_strValuePath, kValueReadSize);
    if (!value)
        return NONE;
    return *value != 0 ? HIGH : LOW;
}

bool GPIO::setValue(ELevelValue eLevel)
{
    if (m_iNumber == -1 || m_bPassive)
        return false;
    if (eLevel == NONE)
        return true;
    return sysfs::writeText(m_strValuePath, eLevel == HIGH ? "1" : "0", O_RDWR);
}

bool GPIO::getDirection(EDirection& eDirection) const
{
    if (m_bPassive)
    {
        eDirection = INPUT;
        return true;
    }
    if (m_iNumber == -1)
        return false;
    const std::optional<std::string> text = sysfs::readText(m_strLinePath + "/direction", kDirectionReadSize);
    if (!text)
        return false;
    if (text->starts_with("out"))
    {
        eDirection = OUTPUT;
        return true;
    }
    if (*text == "in\n" || *text == "in")
    {
        eDirection = INPUT;
        return true;
    }
    return false;
}

bool GPIO::configure_direction()
{
    if (m_iNumber == -1 || m_bPassive)
        return false;
    EDirection eCurrent;
    if (getDirection(eCurrent) && eCurrent == m_eDirection)
        return true;
    return sysfs::writeText(m_strLinePath + "/direction", m_eDirection == OUTPUT ? "out" : "in", O_RDWR);
}

bool GPIO::create_pin()
{
    if (m_iNumber == -1)
        return false;
    return sysfs::writeText(std::string(m_pszStdRootPath) + "export", m_szNumber, O_WRONLY);
}
}  // namespace Qor_Engine
