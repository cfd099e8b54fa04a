#include "CGPIO.h"

#include "RuntimeEnv.h"
#include "SysfsAttr.h"
#include "ZelLog.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
bool isKnown(CGPIO::EDebugFlag eFlag)
{
    const bool bKnown = eFlag >= CGPIO::DBG_FLAG_0 && eFlag < CGPIO::DBG_FLAG_N;
    ZEL_ASSERT(bKnown);
    return bKnown;
}
}  // namespace

CGPIO::CGPIO(EDebugFlag eFlag, EDirection eDirection)
{
    if (!ConfigureGPIO(eFlag, eDirection) && CreateGPIO(eFlag))
        ConfigureGPIO(eFlag, eDirection);
}

CGPIO::~CGPIO()
{
    close();
}

void CGPIO::close()
{
    if (m_bOpen)
        ::close(m_iFd);
    m_iFd = -1;
    m_bOpen = false;
}

bool CGPIO::CreateGPIO(EDebugFlag eFlag)
{
    if (!isKnown(eFlag))
        return false;
    return sysfs::writeText("/sys/class/gpio/export", m_DbgFlgGPIOPos[eFlag], O_WRONLY);
}

bool CGPIO::ConfigureGPIO(EDebugFlag eFlag, EDirection eDirection)
{
    if (!isKnown(eFlag))
        return false;
    close();
    m_eDirection = eDirection == INPUT ? INPUT : OUTPUT;
    const std::string strLine = m_DbgFlgGPIOPathPos[eFlag];
    if (!sysfs::writeText(strLine + "/direction", m_eDirection == INPUT ? "in" : "out", O_WRONLY))
        return false;
    m_iFd = ::open(RuntimeEnv::path(strLine + "/value").c_str(), O_RDWR | O_CLOEXEC);
    m_bOpen = m_iFd >= 0;
    return m_bOpen;
}

bool CGPIO::Set(char cValue)
{
    if (!m_bOpen)
        return false;
    // From offset 0: the kernel ignores the position of a value file, a plain
    // file (a fake tree in tests) does not.
    return ::pwrite(m_iFd, cValue != 0 ? "1" : "0", 1, 0) == 1;
}

unsigned char CGPIO::Read()
{
    if (!m_bOpen || m_eDirection != INPUT)
        return 255;
    char c = 0;
    if (::pread(m_iFd, &c, 1, 0) != 1)
        return 255;
    return c == '0' ? 0 : 1;
}
}  // namespace Qor_Engine
