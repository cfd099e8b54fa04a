/*
 * Places the configuration folder through RuntimeEnv, then looks for it or creates it.
 */
#include "files/SystemEnvironment.h"

#include "RuntimeEnv.h"
#include "files/Directory.h"

#include <sys/stat.h>

namespace Qor_Engine
{
std::string CSystemEnvironment::getConfigurationFilesRootPath()
{
    return RuntimeEnv::path(m_pszMediaConfigurationRootPath);
}

bool CSystemEnvironment::getConfigurationPath(std::string& strPath)
{
    strPath = getConfigurationFilesRootPath();
    struct stat st;
    // strPath is filled in either way; the result only tells whether something exists there.
    return ::stat(strPath.c_str(), &st) == 0;
}

std::string CSystemEnvironment::createAndMakeConfigurationPath()
{
    std::string strPath = getConfigurationFilesRootPath();
    return CDirectory::mkdir_p(strPath.c_str()) ? strPath : std::string();
}
}  // namespace Qor_Engine
