#pragma once
// The settings of the system a tool talks to. scripts/run.sh leaves its IPC
// prefix and port offset in the root ("/run/zel-run.env", lines
// "ZEL_IPC_PREFIX=…" and "ZEL_PORT_OFFSET=…"), so that a tool started with
// only ZEL_ROOT finds the shared control block and the frame of that run; a
// variable the caller set wins.

#include "RuntimeEnv.h"

#include <cstdlib>
#include <fstream>
#include <string>

inline constexpr const char* kRunSettingsFile = "/run/zel-run.env";

inline void AdoptRunSettings()
{
    if (std::getenv("ZEL_ROOT") == nullptr)
        return;
    std::ifstream in(Qor_Engine::RuntimeEnv::path(kRunSettingsFile));
    bool bChanged = false;
    for (std::string strLine; std::getline(in, strLine);)
    {
        const std::size_t eq = strLine.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string strName = strLine.substr(0, eq);
        if ((strName == "ZEL_IPC_PREFIX" || strName == "ZEL_PORT_OFFSET") && std::getenv(strName.c_str()) == nullptr)
        {
            ::setenv(strName.c_str(), strLine.substr(eq + 1).c_str(), 1);
            bChanged = true;
        }
    }
    if (bChanged)
        Qor_Engine::RuntimeEnv::reload();
}
