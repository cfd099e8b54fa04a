/*
 * Turns a client's path into an open descriptor of the containing folder plus a file name, then
 * moves Base64 data through that pair. setPathname has to succeed first: it checks the text,
 * splits it and walks the folders in the way the direction asks for. Only a completed walk stores
 * m_iFolderFd and m_strName; after a failure the descriptor stays -1 and a transfer is refused.
 * writeBase64Data and readBase64Data also check m_bForWriting, so a path set for one direction
 * does not serve the other. m_strFullPath is used for log lines, never to open anything.
 */
#include "api/FileCmdHndl.h"

#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "codec/Base64.h"
#include "files/FileReplace.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// The process umask can clear further bits when mkdirat applies this mode.
constexpr mode_t kFolderMode = 0750;
constexpr mode_t kFileMode = 0644;
// Hidden, so that no explorer lists a file that is still being written.
constexpr const char* kpszTempStem = ".zelfile-write.";
constexpr const char* kpszShutdownTrigger = "ShutdownTrigger";
constexpr const char* kpszPackagePrefix = "ZEL_PKG-";
constexpr const char* kpszPackageSuffix = ".zip";

// Closes the descriptor on every way out.
class CFd
{
public:
    explicit CFd(int fd = -1) : m_iFd(fd) {}
    ~CFd() { reset(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_iFd; }
    // Hands ownership to the caller: with -1 left behind, the destructor no longer closes the
    // descriptor.
    int release()
    {
        const int fd = m_iFd;
        m_iFd = -1;
        return fd;
    }
    // Closes the old descriptor before taking the new one, so anything opened relative to the old
    // one must be open by then.
    void reset(int fd = -1)
    {
        // Zero is a valid descriptor; only a negative value means that nothing is held.
        if (m_iFd >= 0) {
            ::close(m_iFd);
        }
        m_iFd = fd;
    }

private:
    int m_iFd;
};

enum class EEntry
{
    Missing,
    Link,
    Folder,
    File,
    Other,
};

// What the name is in the folder, the name itself and not what a link points to.
EEntry entryOf(int iFolderFd, const std::string& strName)
{
    struct stat st{};
    // Any failure counts as missing, not just an absent name. In the write walk the mkdirat that
    // follows then meets the actual cause and logs its errno.
    if (::fstatat(iFolderFd, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return EEntry::Missing;
    }
    if (S_ISLNK(st.st_mode)) {
        return EEntry::Link;
    }
    if (S_ISDIR(st.st_mode)) {
        return EEntry::Folder;
    }
    return S_ISREG(st.st_mode) ? EEntry::File : EEntry::Other;
}

// The folder of that name, never through a link: a link swapped in after the
// check fails here too.
int openFolder(int iFolderFd, const std::string& strName)
{
    return ::openat(iFolderFd, strName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// "=" is left out on purpose of the alphabet test: whether it is allowed depends on its position,
// which isBase64Text checks.
bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

CFileCmdHndl::~CFileCmdHndl()
{
    closeAll();
}

// May be called repeatedly, since the descriptor is set to -1 once closed. The full path and the
// direction stay as they were.
void CFileCmdHndl::closeAll()
{
    if (m_iFolderFd >= 0) {
        ::close(m_iFolderFd);
        m_iFolderFd = -1;
    }
    m_strName.clear();
}

// Empty text is valid, even with a null pointer. "QQ==" passes, while "QQ=Q" fails at index 2
// because the last character is no "=". Line breaks and blanks fail as well, as they are outside
// the alphabet.
bool CFileCmdHndl::isBase64Text(const char* pszText, std::size_t length)
{
    if (length % 4 != 0 || (length > 0 && pszText == nullptr)) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (isBase64Char(pszText[i])) {
            continue;
        }
        // Padding: the last character, or the last two.
        const bool bPad = pszText[i] == '=' && (i == length - 1 || (i == length - 2 && pszText[length - 1] == '='));
        if (!bPad) {
            return false;
        }
    }
    return true;
}

bool CFileCmdHndl::isProtectedName(const std::string& strName)
{
    // Any result other than FS_N marks the name as a file switch.
    if (CFileSwitchManager::getFileNameEnum(strName.c_str()) != CFileSwitchManager::FS_N) {
        return true;
    }
    // Compared without case: the drives may be FAT, where case does not tell names apart.
    if (::strcasecmp(strName.c_str(), kpszShutdownTrigger) == 0) {
        return true;
    }
    const std::size_t prefix = std::strlen(kpszPackagePrefix);
    const std::size_t suffix = std::strlen(kpszPackageSuffix);
    // The length test comes first so that the suffix offset cannot fall before the start or
    // overlap the prefix. Prefix and suffix take 8 + 4 = 12 characters, so "zel_pkg-1.ZIP" with 13
    // matches.
    return strName.size() >= prefix + suffix && ::strncasecmp(strName.c_str(), kpszPackagePrefix, prefix) == 0 &&
           ::strcasecmp(strName.c_str() + strName.size() - suffix, kpszPackageSuffix) == 0;
}

uint32_t CFileCmdHndl::setPathname(const char* pszPath, std::size_t length, bool bForWriting)
{
    // Drops the previous target first, so a refused path cannot leave an earlier file selected.
    closeAll();
    m_bForWriting = bForWriting;
    m_strFullPath = m_pszRootPath;
    // A trailing separator would leave no file name. The null and zero tests must precede the
    // access to length - 1. A lone "/" already ends here, so it reads as invalid rather than as
    // not relative.
    if (pszPath == nullptr || length == 0 || pszPath[length - 1] == '/' || pszPath[length - 1] == '\\') {
        return ERR_INVALID_PATH;
    }
    if (length > MAX_RELATIVE_PATH) {
        return ERR_PATH_TOO_LONG;
    }
    if (pszPath[0] == '/' || pszPath[0] == '\\') {
        return ERR_PATH_NOT_RELATIVE;
    }
    // Built with the explicit length, so an embedded zero byte survives to the check below; the
    // system calls would otherwise see a name cut short at it.
    std::string strRelative(pszPath, length);
    std::replace(strRelative.begin(), strRelative.end(), '\\', '/');
    m_strFullPath += "/" + strRelative;
    // Looks for ".." anywhere, so a name such as "a..b.txt" is refused too.
    if (strRelative.find("..") != std::string::npos || strRelative.find('\0') != std::string::npos) {
        return ERR_INVALID_PATH;
    }
    std::vector<std::string> astrParts;
    // Empty parts are skipped: "usb//a.txt" gives "usb" and "a.txt". The path is not empty and
    // does not begin with a separator, so there is at least one part and back() is valid in both
    // walks.
    for (std::size_t begin = 0; begin < strRelative.size();) {
        std::size_t end = strRelative.find('/', begin);
        if (end == std::string::npos) {
            end = strRelative.size();
        }
        if (end > begin) {
            astrParts.push_back(strRelative.substr(begin, end - begin));
            // "." would make "/media" itself the drive, or stand for the folder above.
            if (astrParts.back() == ".") {
                return ERR_INVALID_PATH;
            }
        }
        begin = end + 1;
    }

    CFd root(::open(RuntimeEnv::path(m_pszRootPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0) {
        ZEL_LOG(ERROR, "Media folder %s not reachable: %s", m_pszRootPath, std::strerror(errno));
        return bForWriting ? ERR_NO_SUCH_DRIVE : ERR_FILE_NOT_FOUND;
    }
    return bForWriting ? reachFolderForWriting(root.get(), astrParts) : reachFolderForReading(root.get(), astrParts);
}

uint32_t CFileCmdHndl::reachFolderForWriting(int iRootFd, const std::vector<std::string>& astrParts)
{
    // A file needs a drive to live on: never one in "/media" itself.
    if (astrParts.size() < 2) {
        return ERR_NO_SUCH_DRIVE;
    }
    // The drive folder is never created, unlike the folders below it: an absent drive is an error.
    switch (entryOf(iRootFd, astrParts[0])) {
        case EEntry::Folder:
            break;
        case EEntry::Link:
            return ERR_INVALID_PATH;
        default:
            return ERR_NO_SUCH_DRIVE;
    }
    // No file system of a drive holds a longer name: refused as a name here,
    // not as the write that would fail on it.
    if (astrParts.back().size() > NAME_MAX) {
        return ERR_INVALID_PATH;
    }
    // Two parts mean a file directly in the drive's root, the only place where these names are
    // refused; "usb/sub/ShutdownTrigger" passes.
    if (astrParts.size() == 2 && isProtectedName(astrParts[1])) {
        ZEL_LOG(WARNING, "File write to %s refused: the system acts on that name", m_strFullPath.c_str());
        return ERR_INVALID_PATH;
    }
    CFd folder(openFolder(iRootFd, astrParts[0]));
    if (folder.get() < 0) {
        // Looks again after the failed open, so that a link put there in the meantime is reported
        // as an invalid path and not as a missing drive.
        return entryOf(iRootFd, astrParts[0]) == EEntry::Link ? ERR_INVALID_PATH : ERR_NO_SUCH_DRIVE;
    }
    // Visits only the folders between drive and file: for "usb/a/b/f.txt" that is "a" and "b".
    // Folders created here remain if a later step fails.
    for (std::size_t i = 1; i + 1 < astrParts.size(); ++i) {
        const std::string& strPart = astrParts[i];
        EEntry eEntry = entryOf(folder.get(), strPart);
        if (eEntry == EEntry::Missing) {
            // EEXIST is no failure, as another process may have created the name since the check.
            // The entry is then examined again, because it need not be a folder.
            if (::mkdirat(folder.get(), strPart.c_str(), kFolderMode) != 0 && errno != EEXIST) {
                ZEL_LOG(ERROR, "Failed to create folder %s of %s: %s", strPart.c_str(), m_strFullPath.c_str(),
                        std::strerror(errno));
                return ERR_CREATE_PATH;
            }
            eEntry = entryOf(folder.get(), strPart);
        }
        if (eEntry == EEntry::Link) {
            return ERR_INVALID_PATH;
        }
        if (eEntry != EEntry::Folder) {
            return ERR_CREATE_PATH;
        }
        const int iNext = openFolder(folder.get(), strPart);
        if (iNext < 0) {
            return entryOf(folder.get(), strPart) == EEntry::Link ? ERR_INVALID_PATH : ERR_CREATE_PATH;
        }
        folder.reset(iNext);
    }
    // A missing file is fine here, since the write creates it. Folders and special files are
    // turned away in writeBase64Data.
    if (entryOf(folder.get(), astrParts.back()) == EEntry::Link) {
        return ERR_INVALID_PATH;
    }
    // Takes the descriptor out of the guard only now; each earlier return lets the guard close it.
    m_iFolderFd = folder.release();
    m_strName = astrParts.back();
    return 0;
}

uint32_t CFileCmdHndl::reachFolderForReading(int iRootFd, const std::vector<std::string>& astrParts)
{
    // A duplicate, because the guard closes what it holds while the root descriptor still belongs
    // to setPathname. With a single path part the loop does not run and the file is looked up in
    // the root itself.
    CFd folder(::dup(iRootFd));
    if (folder.get() < 0) {
        return ERR_OS_CALL;
    }
    for (std::size_t i = 0; i + 1 < astrParts.size(); ++i) {
        switch (entryOf(folder.get(), astrParts[i])) {
            case EEntry::Folder:
                break;
            case EEntry::Link:
                return ERR_INVALID_PATH;
            default:
                return ERR_FILE_NOT_FOUND;
        }
        const int iNext = openFolder(folder.get(), astrParts[i]);
        if (iNext < 0) {
            return entryOf(folder.get(), astrParts[i]) == EEntry::Link ? ERR_INVALID_PATH : ERR_FILE_NOT_FOUND;
        }
        folder.reset(iNext);
    }
    switch (entryOf(folder.get(), astrParts.back())) {
        case EEntry::Missing:
            return ERR_FILE_NOT_FOUND;
        case EEntry::Link:
            return ERR_INVALID_PATH;
        // Folders and special files get through; readBase64Data refuses them once it has the
        // opened object's type.
        default:
            break;
    }
    m_iFolderFd = folder.release();
    m_strName = astrParts.back();
    return 0;
}

uint32_t CFileCmdHndl::writeBase64Data(const char* pszText, std::size_t length)
{
    if (m_iFolderFd < 0 || !m_bForWriting) {
        return ERR_INVALID_PATH;
    }
    // Checks the whole text before any file is opened, so malformed input fails without touching
    // the drive.
    if (!isBase64Text(pszText, length)) {
        return ERR_INVALID_BASE64;
    }
    switch (entryOf(m_iFolderFd, m_strName)) {
        case EEntry::Link:
            return ERR_INVALID_PATH;
        case EEntry::Folder:
        case EEntry::Other:
            ZEL_LOG(ERROR, "Failed to open file '%s' for write operations : %s", m_strFullPath.c_str(),
                    "not a regular file");
            return ERR_CREATE_FILE;
        default:
            break;
    }
    // The old file stays whole until the new one is: a full card or a write
    // that fails part-way costs nothing that was there.
    CFileReplace file(m_iFolderFd, m_strName, kpszTempStem);
    if (!file.open(kFileMode)) {
        ZEL_LOG(ERROR, "Failed to open file '%s' for write operations : %s", m_strFullPath.c_str(),
                std::strerror(file.error()));
        return ERR_CREATE_FILE;
    }
    unsigned char au8Block[ENCODE_BLOCK_BYTES];
    // Blocks are multiples of 4 characters, so no Base64 group is split, and 256 / 4 * 3 = 192
    // bytes fill the buffer exactly. A text of 600 characters runs as 256, 256 and 88. Empty text
    // skips the loop and goes straight to the commit.
    for (std::size_t pos = 0; pos < length; pos += DECODE_BLOCK_CHARS) {
        const std::size_t chars = std::min(DECODE_BLOCK_CHARS, length - pos);
        const unsigned bytes =
            CBase64::decodeString(pszText + pos, static_cast<int>(chars), au8Block, sizeof(au8Block));
        if (bytes == 0) {
            return ERR_INVALID_BASE64;
        }
        if (!file.write(au8Block, bytes)) {
            ZEL_LOG(ERROR, "Failed to write file '%s': %s", m_strFullPath.c_str(), std::strerror(file.error()));
            return ERR_WRITE;
        }
    }
    if (!file.commit()) {
        ZEL_LOG(ERROR, "Failed to write file '%s': %s", m_strFullPath.c_str(), std::strerror(file.error()));
        return ERR_WRITE;
    }
    // The card may be pulled right after the answer.
    ::syncfs(m_iFolderFd);
    return 0;
}

uint32_t CFileCmdHndl::readBase64Data(std::string& strText)
{
    // Cleared first and filled only at the very end, so the caller gets no partial text on
    // failure.
    strText.clear();
    if (m_iFolderFd < 0 || m_bForWriting) {
        return ERR_FILE_NOT_FOUND;
    }
    // Without blocking: a pipe planted on a drive must not hold the server.
    CFd file(::openat(m_iFolderFd, m_strName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        // ELOOP is how O_NOFOLLOW reports that the name itself is a symbolic link.
        if (errno == ELOOP) {
            return ERR_INVALID_PATH;
        }
        if (errno == ENOENT) {
            return ERR_FILE_NOT_FOUND;
        }
        ZEL_LOG(ERROR, "Failed to open file '%s' for read operations : %s", m_strFullPath.c_str(),
                std::strerror(errno));
        return ERR_OPEN_FOR_READ;
    }
    struct stat st{};
    // Asks the open descriptor, not the name, so type and size belong to the object that is read.
    if (::fstat(file.get(), &st) != 0) {
        return ERR_OS_CALL;
    }
    if (!S_ISREG(st.st_mode)) {
        ZEL_LOG(ERROR, "Failed to open file '%s' for read operations : %s", m_strFullPath.c_str(),
                "not a regular file");
        return ERR_OPEN_FOR_READ;
    }
    if (st.st_size > static_cast<off_t>(MAX_READ_FILE_SIZE)) {
        return ERR_FILE_TOO_LARGE;
    }
    std::string strEncoded;
    strEncoded.reserve((MAX_READ_FILE_SIZE / 3) * 4);
    unsigned char au8Chunk[ENCODE_BLOCK_BYTES];
    std::size_t total = 0;
    for (;;) {
        // Whole chunks until the end: every chunk but the last is a multiple
        // of 3 bytes, so the texts joined are the Base64 of the whole file.
        std::size_t got = 0;
        // A single read may return less than asked. If 100 bytes were encoded on their own,
        // padding would land in the middle of the text, as 100 is no multiple of 3.
        while (got < sizeof(au8Chunk)) {
            const ssize_t n = ::read(file.get(), au8Chunk + got, sizeof(au8Chunk) - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                ZEL_LOG(ERROR, "Failed to read file '%s': %s", m_strFullPath.c_str(), std::strerror(errno));
                return ERR_OS_CALL;
            }
            if (n == 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        total += got;
        // It may have grown since its size was taken.
        if (total > MAX_READ_FILE_SIZE) {
            return ERR_FILE_TOO_LARGE;
        }
        // A final chunk of 20 bytes makes six full groups and one of 2 bytes; each adds 4
        // characters, 28 in total.
        for (std::size_t i = 0; i < got; i += 3) {
            char acGroup[4];
            CBase64::encodeBytes(CBase64::m_lpszBase64Table, au8Chunk + i, acGroup,
                                 static_cast<unsigned>(std::min<std::size_t>(3, got - i)));
            strEncoded.append(acGroup, sizeof(acGroup));
        }
        // A chunk that is not full means the end was reached. A file of exactly 192 bytes needs a
        // second round, which reads nothing, adds nothing and stops here.
        if (got < sizeof(au8Chunk)) {
            break;
        }
    }
    strText = std::move(strEncoded);
    return 0;
}
}  // namespace Qor_Engine
