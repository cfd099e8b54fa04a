#pragma once
// The root a fuzz target's code works under: the run's ZEL_ROOT, or without
// one a folder of the run's own, so that what the code writes (stored
// files, bound sockets, logs) never reaches the machine's own paths.

#include "RuntimeEnv.h"

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <string>

namespace zeltest
{
inline void useFuzzRoot()
{
    if (std::getenv("ZEL_ROOT") == nullptr)
    {
        static std::string strRoot = (std::filesystem::temp_directory_path() / "zelfuzz.XXXXXX").string();
        if (::mkdtemp(strRoot.data()) == nullptr)
            std::abort();
        ::setenv("ZEL_ROOT", strRoot.c_str(), 1);
    }
    Qor_Engine::RuntimeEnv::reload();
}
}  // namespace zeltest
