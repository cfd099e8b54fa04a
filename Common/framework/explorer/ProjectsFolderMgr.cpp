/*
 * Builds the path of the projects folder from a mount path and a folder name that arrive in
 * separate messages, in either order. Each handler stores its text, updates its flag and calls
 * updateActualRootPath, which does nothing until both flags are set and otherwise joins the two
 * and creates the folder if needed.
 */
#include "explorer/ProjectsFolderMgr.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "explorer/ExplorerBase.h"
#include "files/Directory.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
CProjectsFolderMgr::CProjectsFolderMgr() : m_u32PathInitFlags(0)
{
    std::memset(m_szStorageMountPath, 0, sizeof(m_szStorageMountPath));
    std::memset(m_szTopProjectsFolderName, 0, sizeof(m_szTopProjectsFolderName));
    std::memset(m_szActualRootPath, 0, sizeof(m_szActualRootPath));
}

bool CProjectsFolderMgr::isTopProjectsFolderInitializationComplete()
{
    const uint32_t u32Both = PATH_INIT_MOUNT_PATH | PATH_INIT_PROJECTS_FOLDER;
    return (m_u32PathInitFlags & u32Both) == u32Both;
}

bool CProjectsFolderMgr::updateActualRootPath()
{
    if (!isTopProjectsFolderInitializationComplete())
        return false;
    // "/media/SdCard1" and "Projects" give "/media/SdCard1/Projects".
    std::snprintf(m_szActualRootPath, sizeof(m_szActualRootPath), "%s/%s", m_szStorageMountPath,
                  m_szTopProjectsFolderName);
    return validateTopProjectsFolderExistence();
}

bool CProjectsFolderMgr::validateTopProjectsFolderExistence()
{
    if (!isTopProjectsFolderInitializationComplete())
        return false;
    // While the update file exists, no folder is created.
    if (CExplorerBase::isFileExisting(EMCY_UPDATE_FILE))
        return false;
    // False here means that there was nothing to create.
    if (CExplorerBase::isFileExisting(m_szActualRootPath))
        return false;
    return CDirectory::mkdir_p(RuntimeEnv::path(m_szActualRootPath).c_str());
}

bool CProjectsFolderMgr::readText(const CStdMsg& msg, char (&szText)[116])
{
    if (!msg.hasPayload())
        return false;
    const void* pData = msg.hheapobj().dataptr();
    if (pData == nullptr)
        return false;
    std::memcpy(szText, pData, sizeof(szText));
    // Ends the text even if the payload fills all 116 bytes.
    szText[sizeof(szText) - 1] = '\0';
    return true;
}

int CProjectsFolderMgr::onStorageMountPath(const CStdMsg& msg)
{
    if (!readText(msg, m_szStorageMountPath))
        return 0;
    if (m_szStorageMountPath[0] != '\0')
        m_u32PathInitFlags |= PATH_INIT_MOUNT_PATH;
    else
        m_u32PathInitFlags &= ~PATH_INIT_MOUNT_PATH;
    // After an empty mount path the flag is clear, so this call creates nothing.
    updateActualRootPath();
    return 0;
}

int CProjectsFolderMgr::onTopProjectsFolder(const CStdMsg& msg)
{
    // Read into a local buffer first, so a refused name leaves the stored one in use.
    char szName[116];
    if (!readText(msg, szName))
        return 0;
    if (!isAcceptableFolderName(szName))
    {
        ZEL_LOG(WARNING, "Projects folder name \"%s\" refused: it must name one folder below the storage", szName);
        return -1;
    }
    std::memcpy(m_szTopProjectsFolderName, szName, sizeof(m_szTopProjectsFolderName));
    m_u32PathInitFlags |= PATH_INIT_PROJECTS_FOLDER;
    updateActualRootPath();
    return 0;
}

bool CProjectsFolderMgr::isAcceptableFolderName(const char* pszName)
{
    // A '/' anywhere (a leading one above all) or ".." would let the name
    // reach outside the storage or into another folder of it.
    return pszName != nullptr && std::strchr(pszName, '/') == nullptr && std::strstr(pszName, "..") == nullptr;
}
}  // namespace Qor_Engine
