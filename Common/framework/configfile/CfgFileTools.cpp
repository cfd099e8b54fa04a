#include "configfile/CfgFileTools.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
constexpr const char* kpszConfigurationFolder = "/media/Configurations";
constexpr const char* kpszConfigFileExtension = ".zelcfg";
constexpr mode_t kFolderMode = 0750;
constexpr mode_t kFileMode = 0644;
// Hidden and without the configuration extension, so that no explorer lists
// a file that is still being written.
constexpr const char* kpszTempFileStem = ".zelcfg-write.";

// Closes the descriptor on every way out, exceptions included.
class CFd
{
public:
    explicit CFd(int fd = -1) : m_iFd(fd) {}
    ~CFd() { close(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_iFd; }
    // The result of close(2); 0 when nothing was open.
    int close()
    {
        const int iResult = m_iFd >= 0 ? ::close(m_iFd) : 0;
        m_iFd = -1;
        return iResult;
    }

private:
    int m_iFd;
};

// Names come from remote clients as well; anything but a plain name inside
// the configuration folder would let them read or replace files elsewhere.
bool isPlainFileName(const std::string& strName)
{
    return !strName.empty() && strName != "." && strName != ".." && strName.find('/') == std::string::npos &&
           strName.find('\0') == std::string::npos;
}

bool makeFolderWithParents(const std::string& strPath)
{
    struct stat st;
    if (::stat(strPath.c_str(), &st) == 0)
    {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    bool bCreated = false;
    for (std::size_t pos = 1; pos <= strPath.size(); ++pos)
    {
        if (pos != strPath.size() && strPath[pos] != '/')
            continue;
        const std::string strPart = strPath.substr(0, pos);
        if (::mkdir(strPart.c_str(), kFolderMode) == 0)
            bCreated = true;
        else if (errno != EEXIST)
            return false;
    }
    if (::stat(strPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        errno = ENOTDIR;
        return false;
    }
    // A folder made on a removable card must survive pulling the card.
    if (bCreated)
        ::sync();
    return true;
}

// The configuration folder after creating it, or empty when that fails.
std::string createAndMakeConfigurationPath()
{
    const std::string strFolder = RuntimeEnv::path(kpszConfigurationFolder);
    return makeFolderWithParents(strFolder) ? strFolder : std::string();
}

// Reads until `size` bytes or the end of the file; -1 on a read error.
ssize_t readUpTo(int fd, char* pBuffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size)
    {
        const ssize_t n = ::read(fd, pBuffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

enum class EReplaceStep
{
    Done,
    Open,
    Write,
};

// Writes the parts into a new file beside strPath and renames it over
// strPath, so that readers see either the old or the whole new file and a
// full card or a pulled card never costs the configuration that was there.
// On failure *piErr holds the errno of the failing call.
EReplaceStep replaceFile(const std::string& strPath, std::initializer_list<std::string_view> parts, int* piErr)
{
    *piErr = 0;
    if (strPath.empty())
    {
        *piErr = errno != 0 ? errno : ENOENT;
        return EReplaceStep::Open;
    }
    const std::size_t slash = strPath.rfind('/');
    CFd folder(::open(strPath.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
    {
        *piErr = errno;
        return EReplaceStep::Open;
    }
    CFileReplace file(folder.get(), strPath.substr(slash + 1), kpszTempFileStem);
    if (!file.open(kFileMode))
    {
        *piErr = file.error();
        return EReplaceStep::Open;
    }
    for (std::string_view part : parts)
    {
        if (!file.write(part.data(), part.size()))
        {
            *piErr = file.error();
            return EReplaceStep::Write;
        }
    }
    if (!file.commit())
    {
        *piErr = file.error();
        return EReplaceStep::Write;
    }
    return EReplaceStep::Done;
}
}  // namespace

std::string CfgFileTools::appendExtensionToConfigname(const char* pszName)
{
    return std::string(pszName != nullptr ? pszName : "") + kpszConfigFileExtension;
}

std::string CfgFileTools::createAndMakeConfigPathName(const std::string& strFileName)
{
    if (!isPlainFileName(strFileName))
    {
        errno = EINVAL;
        return std::string();
    }
    std::string strPath = createAndMakeConfigurationPath();
    if (strPath.empty())
        return strPath;
    if (strPath.back() != '/')
        strPath += '/';
    return strPath + strFileName;
}

uint32_t CfgFileTools::doWriteConfigToFile(const std::string& strConfiguration, const std::string& strHeader,
                                           const std::string& strFileName)
{
    errno = 0;
    const std::string strPath = createAndMakeConfigPathName(strFileName);
    const char* pszShownPath = strPath.empty() ? strFileName.c_str() : strPath.c_str();
    int iErr = 0;
    switch (replaceFile(strPath, {strHeader, m_pszConfigStreamSeparatorLF, strConfiguration, "\n"}, &iErr))
    {
    case EReplaceStep::Done:
        return CFG_OK;
    case EReplaceStep::Open:
        ZEL_LOG(ERROR, "Error (err %d) during open/create config file %s", iErr, pszShownPath);
        return CFG_FILE_IO_ERROR;
    case EReplaceStep::Write:
        break;
    }
    ZEL_LOG(ERROR, "Error (err %d) during write to config file %s", iErr, pszShownPath);
    return CFG_FILE_IO_ERROR;
}

uint32_t CfgFileTools::doWriteConfigDocuToFile(const std::string& strDocumentation, const std::string& strFileName)
{
    errno = 0;
    int iErr = 0;
    return replaceFile(createAndMakeConfigPathName(strFileName), {strDocumentation, "\n"}, &iErr) ==
                   EReplaceStep::Done
               ? CFG_OK
               : CFG_FILE_IO_ERROR;
}

uint32_t CfgFileTools::doReadConfigFromFile(std::string& strConfiguration, std::string& strHeader,
                                            const std::string& strFileName)
{
    strConfiguration.clear();
    strHeader.clear();
    try
    {
        // One byte beyond the buffer tells a file that does not fit from one
        // that fills it exactly.
        std::vector<char> buffer(READ_BUFFER_SIZE + 1);
        const std::string strPath = createAndMakeConfigPathName(strFileName);
        if (strPath.empty())
            return CFG_FILE_IO_ERROR;
        // The file itself, never what a link points to (a file anywhere
        // else), and without waiting for a writer: a pipe put in the folder
        // would hold the caller for good.
        CFd file(::open(strPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.get() < 0)
        {
            if (errno == ELOOP)
                ZEL_LOG(ERROR, "Config file %s is a link: not read", strPath.c_str());
            return CFG_FILE_IO_ERROR;
        }
        struct stat st;
        if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        {
            ZEL_LOG(ERROR, "Config file %s is not a regular file: not read", strPath.c_str());
            return CFG_FILE_IO_ERROR;
        }
        const ssize_t got = readUpTo(file.get(), buffer.data(), buffer.size());
        if (got < 0)
            return CFG_FILE_IO_ERROR;
        const std::size_t length = static_cast<std::size_t>(got);
        if (length > READ_BUFFER_SIZE)
        {
            // Cutting the file would hand on a configuration with its end
            // missing, which may still parse.
            ZEL_LOG(ERROR, "Config file %s is larger than %zu bytes: not read", strPath.c_str(), READ_BUFFER_SIZE);
            return CFG_FILE_MEMORY_ERROR;
        }
        if (length <= std::strlen(m_pszConfigStreamSeparatorCRLF))
            return CFG_FILE_IO_ERROR;

        const std::string_view bytes(buffer.data(), length);
        const std::size_t brace = bytes.find('{');
        std::size_t separatorLength = std::strlen(m_pszConfigStreamSeparatorLF);
        std::size_t separator = bytes.find(m_pszConfigStreamSeparatorLF);
        if (separator == std::string_view::npos)
        {
            separatorLength = std::strlen(m_pszConfigStreamSeparatorCRLF);
            separator = bytes.find(m_pszConfigStreamSeparatorCRLF);
        }
        if (separator == std::string_view::npos)
        {
            separatorLength = std::strlen(m_pszConfigStreamSeparatorCR);
            separator = bytes.find(m_pszConfigStreamSeparatorCR);
        }
        if (separator == std::string_view::npos || brace == std::string_view::npos || brace > separator ||
            separator + separatorLength >= length)
            return CFG_FILE_FORMAT_INVALID;

        strHeader.assign(bytes.substr(brace, separator - brace));
        strConfiguration.assign(bytes.substr(separator + separatorLength));
        return CFG_OK;
    }
    catch (...)
    {
        strConfiguration.clear();
        strHeader.clear();
        return CFG_FILE_MEMORY_ERROR;
    }
}
}  // namespace Qor_Engine
