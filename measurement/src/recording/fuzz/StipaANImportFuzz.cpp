// libFuzzer target: every input is an ambient-noise file chosen for import
// from a card (it may come from another instrument or a PC): the text form
// of the export, or the binary form when the name has another suffix. The
// first byte picks the form, the rest is the file. The parser reads a
// path: a name under the run's root that links to a file in memory,
// rewritten for each input (a run costs no disk).

#include "RuntimeEnv.h"
#include "recording/StipaANImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
const std::string g_astrNames[2] = {"/STIPA-Ambient-Noise/imported.txt", "/STIPA-Ambient-Noise/imported.amn"};
int g_iFd = -1;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_iFd = ::memfd_create("StipaANImportFuzz", MFD_CLOEXEC);
    if (g_iFd < 0)
        std::abort();
    const std::string strTarget = "/proc/self/fd/" + std::to_string(g_iFd);
    for (const std::string& strName : g_astrNames)
    {
        const std::string strPath = Qor_Engine::RuntimeEnv::pathForCreate(strName);
        (void)::unlink(strPath.c_str());
        if (::symlink(strTarget.c_str(), strPath.c_str()) != 0)
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    const std::string& strName = g_astrNames[pData[0] & 1];
    if (::ftruncate(g_iFd, 0) != 0 || ::pwrite(g_iFd, pData + 1, uSize - 1, 0) != static_cast<ssize_t>(uSize - 1))
        std::abort();
    try
    {
        const Qor_Engine::CStipaANParser parser(strName);
        (void)parser.spectrum();
    }
    catch (const Qor_Engine::CAmbientNoiseParserException& e)
    {
        // Refused: what a bad file must come to.
        (void)e.what();
    }
    return 0;
}
