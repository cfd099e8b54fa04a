#include "FileSwitch/FileSwitchManager.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace Qor_Engine
{
CFileSwitchManager::CFileSwitchManager(const char* pszFolder, CCoreUiLink* pLink)
    : m_strFolder(pszFolder != nullptr ? pszFolder : ""), m_pLink(pLink)
{
}

bool CFileSwitchManager::isOn(EFileSwitch eSwitch) const
{
    if (eSwitch >= 32)
        return false;
    return (link().getParamValue(CParams::FILE_SWITCH) & (1u << eSwitch)) != 0;
}

std::string CFileSwitchManager::filePath(EFileSwitch eSwitch) const
{
    if (m_strFolder.empty() || eSwitch >= FS_N)
        return {};
    return RuntimeEnv::path(m_strFolder + "/" + m_i8FileNameTable[eSwitch]);
}

unsigned CFileSwitchManager::getContent(EFileSwitch eSwitch, char* pBuffer, unsigned u32Length) const
{
    if (pBuffer == nullptr || u32Length == 0 || !isOn(eSwitch))
        return 0;
    const std::string strPath = filePath(eSwitch);
    if (strPath.empty())
        return 0;
    const int iFd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (iFd < 0)
        return 0;
    unsigned u32Read = 0;
    while (u32Read < u32Length)
    {
        const ssize_t iGot = ::read(iFd, pBuffer + u32Read, u32Length - u32Read);
        if (iGot < 0 && errno == EINTR)
            continue;
        if (iGot <= 0)
            break;
        u32Read += static_cast<unsigned>(iGot);
    }
    ::close(iFd);
    return u32Read;
}

void CFileSwitchManager::remove(EFileSwitch eSwitch)
{
    if (!isOn(eSwitch))
        return;
    const std::string strPath = filePath(eSwitch);
    if (!strPath.empty())
        ::unlink(strPath.c_str());
}

void CFileSwitchManager::findAndSetFileSwitches(const char* /*pszFolder*/) {}

uint32_t CFileSwitchManager::findFileSwitches(const char* /*pszFolder*/)
{
    return 0;
}

void CFileSwitchManager::maintainGlobalStates() {}
}  // namespace Qor_Engine
