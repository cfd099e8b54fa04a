#pragma once
// A private root and IPC prefix for one benchmark run, removed at its end
// with the shared frame's objects and the display links' receive queues: a
// bench runs in the machine's queue namespace, and each run would leave a
// queue of its own there, charged to the user's queue budget.

#include "RuntimeEnv.h"
#include "ShadowFrameBuffer.h"

#include <cstdlib>
#include <filesystem>
#include <mqueue.h>
#include <semaphore.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

struct SBenchRoot
{
    SBenchRoot()
    {
        char szRoot[] = "/tmp/zelbench.XXXXXX";
        if (::mkdtemp(szRoot) == nullptr)
            std::abort();
        strRoot = szRoot;
        ::setenv("ZEL_ROOT", szRoot, 1);
        ::setenv("ZEL_IPC_PREFIX", ("zb" + std::to_string(::getpid()) + "_").c_str(), 1);
        Qor_Engine::RuntimeEnv::reload();
    }
    ~SBenchRoot()
    {
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        for (const char* pszQueue : {"/Socket_Messages_Pavo", "/Socket_Messages_Ui"})
            ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(pszQueue).c_str());
        std::filesystem::remove_all(strRoot);
    }
    std::string strRoot;
};
