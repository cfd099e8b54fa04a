#pragma once
// Small files between a control API client and the media drives: a path
// relative to "/media" (whose first level holds the drives), Base64 data
// written into a file and a file of at most 12288 bytes read back as Base64.
// One object per command, on the server's thread; it closes what it opened.
//
// The path comes from a remote client. It is walked one folder at a time
// below "/media" without following a symbolic link anywhere, so that neither
// a ".." nor a link planted on a drive reaches outside it; and the marker
// files that the system service acts on (file switches, the shutdown
// trigger, firmware packages) cannot be written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qor_Engine
{
class CFileCmdHndl
{
public:
    static constexpr const char* m_pszRootPath = "/media";
    static constexpr std::size_t MAX_RELATIVE_PATH = 1023;
    static constexpr std::size_t MAX_READ_FILE_SIZE = 12288;
    // Decoded 256 characters at a time (192 bytes), encoded 192 bytes at a time.
    static constexpr std::size_t DECODE_BLOCK_CHARS = 256;
    static constexpr std::size_t ENCODE_BLOCK_BYTES = 192;

    // The error numbers of the control API's error table.
    static constexpr uint32_t ERR_INVALID_PATH = 580;
    static constexpr uint32_t ERR_PATH_NOT_RELATIVE = 581;
    static constexpr uint32_t ERR_NO_SUCH_DRIVE = 582;
    static constexpr uint32_t ERR_PATH_TOO_LONG = 583;
    static constexpr uint32_t ERR_CREATE_PATH = 584;
    static constexpr uint32_t ERR_CREATE_FILE = 585;
    static constexpr uint32_t ERR_INVALID_BASE64 = 586;
    static constexpr uint32_t ERR_WRITE = 587;
    static constexpr uint32_t ERR_FILE_NOT_FOUND = 588;
    static constexpr uint32_t ERR_FILE_TOO_LARGE = 589;
    static constexpr uint32_t ERR_OPEN_FOR_READ = 590;
    static constexpr uint32_t ERR_OS_CALL = 591;

    CFileCmdHndl() = default;
    ~CFileCmdHndl();
    CFileCmdHndl(const CFileCmdHndl&) = delete;
    CFileCmdHndl& operator=(const CFileCmdHndl&) = delete;

    // Checks the relative path (backslashes count as "/") and reaches its
    // folder: for writing the drive must exist and the missing folders are
    // created; for reading the file must exist. 0 or an error number.
    uint32_t setPathname(const char* pszPath, std::size_t length, bool bForWriting);
    // Decodes the text into the file set for writing, which is replaced as a
    // whole or not at all. 0 or an error number.
    uint32_t writeBase64Data(const char* pszText, std::size_t length);
    // The file set for reading as Base64 text. 0 or an error number.
    uint32_t readBase64Data(std::string& strText);

    // Standard Base64: a multiple of 4 characters of the alphabet, with at
    // most two "=" and only at the end.
    static bool isBase64Text(const char* pszText, std::size_t length);
    // A name in a drive's root that the system service acts on.
    static bool isProtectedName(const std::string& strName);

    // "/media/..." of the path set last, for the log lines.
    const std::string& fullPath() const { return m_strFullPath; }

private:
    void closeAll();
    uint32_t reachFolderForWriting(int iRootFd, const std::vector<std::string>& astrParts);
    uint32_t reachFolderForReading(int iRootFd, const std::vector<std::string>& astrParts);

    std::string m_strFullPath;
    int m_iFolderFd = -1;  // the folder that holds the file
    std::string m_strName;  // the file's name in it
    bool m_bForWriting = false;
};
}  // namespace Qor_Engine
