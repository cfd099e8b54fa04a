#include "recording/UnfinishedMeasurements.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "recording/FileCtrl.h"
#include "recording/LockFile.h"
#include "recording/RecordingFileBase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
namespace fs = std::filesystem;

// projects / project / measurement, or NoiseMonitoring / year / month, and
// one more for a measurement's own sub-folder.
constexpr int kMaxDepth = 4;
// The checksum section is the title, a tab, 216 characters and LF.
constexpr std::size_t kTailBytes = 512;
constexpr std::size_t kHeaderBytes = 4096;
constexpr std::string_view kSerialBefore = "Zel, SNo. ";
constexpr std::string_view kSerialAfter = ", FW";

// A text file whose descriptor it takes over: the hash of every byte already
// in it, then the base's checksum section appended.
class CUnfinishedTextFile final : public CRecordingFileBase
{
public:
    CUnfinishedTextFile() : CRecordingFileBase(FILE_TYPE_GENERAL) {}
    ~CUnfinishedTextFile() override { release(); }

    std::string getIndividualFileName() const override { return {}; }

    bool adopt(const std::string& strRealPath)
    {
        m_Fd = ::open(strRealPath.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
        if (m_Fd < 0)
            return false;
        m_Sha.restart();
        unsigned char au8Buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_Fd, au8Buffer, sizeof(au8Buffer))) > 0)
            m_Sha.update(au8Buffer, static_cast<unsigned>(n));
        return n == 0;
    }
    // Closed without the file control's renaming: the caller names the file.
    void release()
    {
        if (m_Fd < 0)
            return;
        ::fsync(m_Fd);
        ::close(m_Fd);
        m_Fd = -1;
    }
};

std::string readRange(const std::string& strRealPath, bool bTail, std::size_t size)
{
    std::string strBytes;
    const int fd = ::open(strRealPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return strBytes;
    off_t offset = 0;
    if (bTail)
    {
        const off_t end = ::lseek(fd, 0, SEEK_END);
        offset = end > static_cast<off_t>(size) ? end - static_cast<off_t>(size) : 0;
    }
    strBytes.resize(size);
    const ssize_t n = ::pread(fd, strBytes.data(), size, offset);
    ::close(fd);
    strBytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return strBytes;
}

bool isSealed(const std::string& strRealPath)
{
    const std::string strTail = readRange(strRealPath, true, kTailBytes);
    const std::size_t pos = strTail.rfind("#CheckSum\r\n\t");
    return pos != std::string::npos && !strTail.empty() && strTail.back() == '\n';
}

// The serial number the file's own device row names, which its checksum key
// must be made from for a verifier to find it.
bool serialOf(const std::string& strRealPath, zelserial_t& serial)
{
    const std::string strHead = readRange(strRealPath, false, kHeaderBytes);
    const std::size_t begin = strHead.find(kSerialBefore);
    if (begin == std::string::npos)
        return false;
    const std::size_t from = begin + kSerialBefore.size();
    const std::size_t end = strHead.find(kSerialAfter, from);
    if (end == std::string::npos || end == from || end - from > sizeof(zelserial_t) ||
        strHead.find_first_of("\r\n", from) < end)
        return false;
    std::memset(serial, 0, sizeof(zelserial_t));
    std::memcpy(serial, strHead.data() + from, end - from);
    return true;
}

bool seal(const std::string& strRealPath)
{
    zelserial_t serial = {};
    if (!serialOf(strRealPath, serial))
    {
        ZEL_LOG(WARNING, "Unfinished file %s names no serial number: left without a checksum section",
                strRealPath.c_str());
        return false;
    }
    CUnfinishedTextFile file;
    if (!file.adopt(strRealPath))
    {
        ZEL_LOG(ERROR, "Unfinished file %s cannot be read: %d", strRealPath.c_str(), errno);
        return false;
    }
    if (file.finalizeRecfile(serial) == 0)
    {
        ZEL_LOG(ERROR, "Unfinished file %s: its checksum section could not be written", strRealPath.c_str());
        return false;
    }
    return true;
}

bool isTextFile(const fs::path& path)
{
    return path.extension() == ".txt";
}

// "<hidden name>.part", and the journal the database leaves beside one.
bool isUnfinishedPart(const std::string& strName)
{
    const std::string_view suffix = CFileCtrlBase::PROVISIONAL_SUFFIX;
    const std::size_t pos = strName.rfind(suffix);
    if (pos == std::string::npos)
        return false;
    const std::string_view rest = std::string_view(strName).substr(pos + suffix.size());
    return rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm";
}
}  // namespace

SUnfinishedResult finishUnfinishedMeasurements(const std::string& strFolder)
{
    SUnfinishedResult result;
    const fs::path root(RuntimeEnv::path(strFolder));
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return result;
    // Collected first: renaming while the folder is read would be read again.
    std::vector<fs::path> hidden;
    auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        const fs::path& path = it->path();
        const std::string strName = path.filename().string();
        const bool bHidden = strName.size() > 1 && strName[0] == '.';
        if (it->is_directory(ec))
        {
            if (bHidden || it.depth() >= kMaxDepth || it->is_symlink(ec))
                it.disable_recursion_pending();
            continue;
        }
        if (bHidden && it->is_regular_file(ec) && !it->is_symlink(ec))
            hidden.push_back(path);
    }
    std::sort(hidden.begin(), hidden.end());

    std::map<fs::path, std::string> folders;  // the names each folder's files took
    for (const fs::path& path : hidden)
    {
        std::string& strNames = folders[path.parent_path()];
        if (isUnfinishedPart(path.filename().string()))
        {
            // The stand-in whose rewrite the power loss cut short: the last
            // whole one beside it is what was measured.
            if (::unlink(path.c_str()) == 0)
                ++result.uRemoved;
            else
            {
                ZEL_LOG(ERROR, "Unfinished part %s cannot be removed: %d", path.c_str(), errno);
                ++result.uFailed;
            }
            continue;
        }
        const fs::path visible = path.parent_path() / path.filename().string().substr(1);
        if (fs::exists(visible, ec))
        {
            ZEL_LOG(ERROR, "Unfinished file %s: %s exists already; left hidden", path.c_str(), visible.c_str());
            ++result.uFailed;
            continue;
        }
        if (isTextFile(visible) && !isSealed(path.string()))
        {
            if (seal(path.string()))
                ++result.uSealed;
            else
                ++result.uFailed;
        }
        // Shown whatever became of its checksum: hidden, nobody would find
        // what was measured.
        if (::rename(path.c_str(), visible.c_str()) != 0)
        {
            ZEL_LOG(ERROR, "Unfinished file %s cannot take its name: %d", path.c_str(), errno);
            ++result.uFailed;
            continue;
        }
        ++result.uRevealed;
        strNames += (strNames.empty() ? "" : ", ") + visible.filename().string();
        const std::string strInstrumentPath =
            strFolder + "/" + fs::relative(visible, root, ec).string();
        CLockFile::PushFile(strInstrumentPath);
    }
    result.uFolders = static_cast<unsigned>(folders.size());
    for (const auto& [folder, strNames] : folders)
        ZEL_LOG(WARNING, "Measurement in %s ended without its stop (power loss?): its files finished from what "
                         "was written: %s",
                folder.c_str(), strNames.empty() ? "none" : strNames.c_str());
    return result;
}
}  // namespace Qor_Engine
