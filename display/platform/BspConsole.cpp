#include "BoardSupport.h"

#include "RuntimeEnv.h"

#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace
{
std::string g_FbDevName;
bool g_bConsoleChanged = false;
termios g_OldConsole{};
}  // namespace

const std::string& EwBspDisplayDevicePath()
{
    if (g_FbDevName.empty())
    {
        const char* pszDevice = std::getenv("EW_FBDEVICE");
        g_FbDevName = Qor_Engine::RuntimeEnv::path(pszDevice ? pszDevice : "/dev/fb0");
    }
    return g_FbDevName;
}

void EwBspConsoleInit()
{
    // Without a terminal there is nothing to switch.
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &g_OldConsole) != 0)
        return;
    termios raw = g_OldConsole;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    g_bConsoleChanged = ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) == 0;
}

void EwBspConsoleDone()
{
    if (!g_bConsoleChanged)
        return;
    termios cooked = g_OldConsole;
    cooked.c_lflag |= ICANON | ECHO;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &cooked);
    g_bConsoleChanged = false;
}

void EwBspConsolePutCharacter(unsigned char ucCharacter)
{
    std::putchar(ucCharacter);
}
