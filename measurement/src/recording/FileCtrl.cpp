/*
 * Builds the folder and name of a recording file, opens it under a hidden name and puts it in
 * place when it is closed. An ordinary file is written as "/.name" and renamed to "/name" at
 * closing, so a reader of the visible names does not meet it half written. A provisional file is
 * written beside the hidden name with a suffix and replaces the last provisional one only when it
 * is whole. The folder and file name found at opening are kept in members and used again at
 * closing, so the two steps must belong to the same file.
 */
#include "recording/FileCtrl.h"

#include "RuntimeEnv.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"
#include "codec/Base64.h"
#include "files/Directory.h"
#include "files/Uuid.h"
#include "recording/RecordingPath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr std::size_t NAME_LIMIT = 511;

std::string textOf(const CString::SData& text)
{
    // The array may be filled to its last byte without a terminator, so the length is bounded by
    // its size.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}

const char* givenOrNull(const std::string& str)
{
    // Null stands for a name part that is absent. The pointer is valid only while the string
    // lives, which is why the callers keep the parts in local variables.
    return str.empty() ? nullptr : str.c_str();
}
}  // namespace

// Shared by all file objects, so numbering goes on from one object to the next. NO_NUMBER means
// that files of this kind carry no sub-index.
uint32_t CFileCtrlBase::m_subIndices[SUBIDX_COUNT] = {CSystemTime::NO_NUMBER, CSystemTime::NO_NUMBER,
                                                      CSystemTime::NO_NUMBER, CSystemTime::NO_NUMBER};
bool CFileCtrlBase::m_bSubIndicesInit = false;

CFileCtrlBase::CFileCtrlBase()
{
    // Only the first object sets the start value; a later one would otherwise put the running
    // screenshot number back to 1.
    if (!m_bSubIndicesInit)
    {
        m_subIndices[SUBIDX_SCREENSHOT] = 1;
        m_bSubIndicesInit = true;
    }
}

CSystemTime CFileCtrlBase::getFilenameTimestamp(const CRecordingPathSetup::SData& setup)
{
    return CRecordingPath::folderTimeOf(setup);
}

int64_t CFileCtrlBase::getFileSubIndex(ESubIndexSel eSelector)
{
    if (eSelector < 0 || eSelector >= SUBIDX_COUNT || m_subIndices[eSelector] == CSystemTime::NO_NUMBER)
        return -1;
    return m_subIndices[eSelector];
}

void CFileCtrlBase::incrementFileSubIndex(ESubIndexSel eSelector)
{
    if (eSelector >= 0 && eSelector < SUBIDX_COUNT)
        ++m_subIndices[eSelector];
}

void CFileCtrlBase::setFileSubIndex(ESubIndexSel eSelector, uint32_t u32Value)
{
    if (eSelector >= 0 && eSelector < SUBIDX_COUNT)
        m_subIndices[eSelector] = u32Value;
}

bool CFileCtrlBase::fillrandom(unsigned long long* pu64Buffer)
{
    // The kernel's generator stands in for a missing hardware source, so two
    // suffixed candidates never come out as one name.
    return pu64Buffer != nullptr && UUID::fillrandom(pu64Buffer, sizeof(*pu64Buffer));
}

std::string CFileCtrlBase::createHardcodedFilename(const std::string& strName, const std::string& strExtension,
                                                   const unsigned long long* pu64Random)
{
    std::string strResult;
    // A part that would pass the limit is left out whole instead of being cut.
    const auto fits = [&strResult](std::size_t n) { return strResult.size() + n <= NAME_LIMIT; };
    if (fits(strName.size()))
        strResult += strName;
    if (pu64Random != nullptr)
    {
        // Six of the eight random bytes are used because 6 bytes give exactly 8 Base64 characters
        // without padding. With the underscore the tag takes 9 characters, the number asked of the
        // limit. The URL alphabet has no slash, which a file name could not hold.
        unsigned char au8Tag[6];
        std::memcpy(au8Tag, pu64Random, sizeof(au8Tag));
        char szTag[9] = {};
        if (CBase64::encodeData(CBase64::m_lpszBase64UrlTable, au8Tag, sizeof(au8Tag), szTag, 8) != 0 && fits(9))
            strResult += std::string("_") + szTag;
    }
    if (!strExtension.empty() && fits(1))
    {
        strResult += '.';
        if (fits(strExtension.size()))
            strResult += strExtension;
    }
    return strResult;
}

void CFileCtrlBase::createFilename(const CRecordingPathSetup::SData& setup, ESubIndexSel eSelector, unsigned flags,
                                   bool bRandom)
{
    const CSystemTime time = getFilenameTimestamp(setup);
    const uint32_t u32Function =
        (flags & FLAG_CURRENT_FUNCTION) != 0 ? setup.MeasFunction : setup.MappedMeasFunction;
    // The index comes from the setup, so one outside the table gives an empty text instead of a
    // read past its end.
    const char* pszFunction = u32Function < CMeasFunction::ENUM_N ? CMeasFunction::m_pi8ReportTextTable[u32Function] : "";
    const std::string strName = getIndividualFileName();
    const std::string strExtension = getFileNameExtension();
    const int64_t i64SubIndex = getFileSubIndex(eSelector);
    const uint32_t u32SubIndex = i64SubIndex < 0 ? CSystemTime::NO_NUMBER : static_cast<uint32_t>(i64SubIndex);

    std::string strLabel;
    // Noise monitoring gets no label. Elsewhere the label is the user's prefix, or the name of the
    // sound-insulation measurement when one is selected; an unknown selection leaves it empty.
    if (setup.FolderStructure != CRecordingFolderStructure::NOISE_MONITORING)
    {
        if (setup.SiBaseMeasurement == CSiBaseMeasurement::OFF)
            strLabel = textOf(setup.NamePrefix);
        else if (setup.SiBaseMeasurement < CSiBaseMeasurement::ENUM_N)
            strLabel = CSiBaseMeasurement::m_pi8ReportTextTable[setup.SiBaseMeasurement];
    }

    unsigned long long u64Random = 0;
    if (bRandom)
        fillrandom(&u64Random);
    const unsigned long long* pu64Random = bRandom ? &u64Random : nullptr;

    // The order matters: a fixed name wins even during an event recording, and only the last form
    // uses the label, the function and the measurement index.
    if ((flags & FLAG_FIXED_NAME) != 0)
        m_strFileName = createHardcodedFilename(strName, strExtension, pu64Random);
    else if (setup.EventRecording != 0)
        m_strFileName = time.strIndexedCompactPreciseFilename(static_cast<uint32_t>(setup.EventCount), u32SubIndex,
                                                              "EventRecording", givenOrNull(strName), nullptr,
                                                              givenOrNull(strExtension), pu64Random);
    else
    {
        const uint32_t u32Position = setup.MeasSeriesPos == CRecordingPathSetup::NONE
                                         ? CSystemTime::NO_NUMBER
                                         : static_cast<uint32_t>(setup.MeasSeriesPos);
        m_strFileName = time.strIndexedFilename(
            setup.MeasIdx, u32Position, u32SubIndex,
            setup.NameStyle == 3 ? CSystemTime::MEAS_INDEX_3_DIGITS : CSystemTime::MEAS_INDEX_4_DIGITS,
            givenOrNull(strLabel), pszFunction, givenOrNull(strName), givenOrNull(strExtension), pu64Random);
    }
}

std::string CFileCtrlBase::createRecordingProjectPath(const CRecordingPathSetup::SData& setup,
                                                      std::string* pWorkingFolder, bool bTemporary)
{
    // Cleared first, so that after any refusal the caller does not find the folder of an earlier
    // call.
    if (pWorkingFolder != nullptr)
        pWorkingFolder->clear();
    const std::string strProject = textOf(setup.DateFolder);
    const std::string strLabel = textOf(setup.NamePrefix);
    // Both texts become parts of the path, so they are checked before anything is built from them.
    if (!CRecordingPath::isAcceptableProjectName(strProject.c_str()) ||
        !CRecordingPath::isAcceptableProjectName(strLabel.c_str()))
    {
        ZEL_LOG(ERROR, "Measurement folder refused: project \"%s\" or name \"%s\" leads out of the projects folder",
                strProject.c_str(), strLabel.c_str());
        return {};
    }
    try
    {
        CRecordingPath path(setup);
        if (bTemporary)
            path.createTemporaryRecordingPath();
        else
            path.createRecordingPath();
        const std::string strFolder(path.path(), path.length());
        // The finished path is checked again as a whole, since other fields of the setup go into
        // it too.
        if (!CRecordingPath::isInsideProjectsFolder(strFolder, textOf(setup.DrivePath).c_str()))
        {
            ZEL_LOG(ERROR, "Measurement folder refused: %s lies outside the projects folder", strFolder.c_str());
            return {};
        }
        if (pWorkingFolder != nullptr)
            *pWorkingFolder = path.workingFolderName();
        return strFolder;
    }
    catch (const std::exception&)
    {
        // The path builder has logged why.
        return {};
    }
}

bool CFileCtrlBase::createAndMakeRecordingProjectPath(const CRecordingPathSetup::SData& setup, unsigned flags)
{
    m_strFolderPath = createRecordingProjectPath(setup, &m_strWorkingFolder, (flags & FLAG_TEMPORARY) != 0);
    if (m_strFolderPath.empty())
    {
        // The caller reports a path error, never a permission error.
        errno = ENOENT;
        return false;
    }
    // The stored path is the one the instrument uses; RuntimeEnv::path turns it into the one given
    // to the system, here and at each file call below.
    return CDirectory::mkdir_p(RuntimeEnv::path(m_strFolderPath).c_str());
}

std::string CFileCtrlBase::createRecordingPathname(const CRecordingPathSetup::SData& setup, ESubIndexSel eSelector,
                                                   unsigned flags)
{
    // Emptied before anything can fail, so a failed call leaves no name of the previous file
    // behind.
    m_strFolderPath.clear();
    m_strFileName.clear();
    if (!createAndMakeRecordingProjectPath(setup, flags))
    {
        ZEL_LOG(ERROR, "Failed to find recording destination path: %d", errno);
        return {};
    }
    const std::string strRealFolder = RuntimeEnv::path(m_strFolderPath);
    for (unsigned attempt = 0; attempt < CANDIDATES; ++attempt)
    {
        // The first attempt uses the plain name; each later one adds a fresh random tag.
        createFilename(setup, eSelector, flags, attempt > 0);
        if (m_strFileName.empty() || m_strFileName.find('/') != std::string::npos)
        {
            // A name part with a folder in it would be written elsewhere.
            ZEL_LOG(ERROR, "Failed to find recording destination path: file name \"%s\" refused",
                    m_strFileName.c_str());
            m_strFileName.clear();
            errno = EINVAL;
            return {};
        }
        // The test looks for the final name, not the hidden one, because that is the name the
        // closing rename would overwrite. With FLAG_OVERWRITE the first name is taken as it is.
        if ((flags & FLAG_OVERWRITE) != 0 || ::access((strRealFolder + "/" + m_strFileName).c_str(), F_OK) != 0)
        {
            // Advanced only once a name is accepted, so a refused attempt leaves no gap: a
            // screenshot that takes number 1 leaves 2 for the next.
            incrementFileSubIndex(eSelector);
            return m_strFolderPath + "/." + m_strFileName;
        }
    }
    ZEL_LOG(CRIT, "Failed to create unique file name");
    errno = EEXIST;
    return {};
}

bool CFileCtrlBase::complete_sync()
{
    // syncfs accepts any open descriptor on the file system, so the folder itself serves. This
    // flushes the renamed entry as well as the data.
    const int fd = ::open(RuntimeEnv::path(m_strFolderPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bOk = ::syncfs(fd) == 0;
    ::close(fd);
    return bOk;
}

bool CFileCtrlBase::finalizeFilename()
{
    const std::string strFolder = RuntimeEnv::path(m_strFolderPath);
    // Both names lie in one folder, so the rename is a single step on the same file system and
    // copies nothing.
    const bool bOk = ::rename((strFolder + "/." + m_strFileName).c_str(), (strFolder + "/" + m_strFileName).c_str()) == 0;
    if (!bOk)
        ZEL_LOG(ERROR, "Failed to rename %s/.%s: %d", m_strFolderPath.c_str(), m_strFileName.c_str(), errno);
    // The result tells of the rename alone; a failed sync does not change it.
    complete_sync();
    return bOk;
}

bool CFileCtrlBase::putPartInPlace(const std::string& strPathname, bool bWhole)
{
    // The pathname is the hidden one from createRecordingPathname, so a provisional file keeps its
    // leading dot even when it is in place.
    const std::string strReal = RuntimeEnv::path(strPathname);
    const std::string strPart = strReal + PROVISIONAL_SUFFIX;
    // A part that is not known to be on the medium whole never replaces the
    // last one.
    if (!bWhole || ::rename(strPart.c_str(), strReal.c_str()) != 0)
    {
        ZEL_LOG(WARNING, "Provisional file %s not replaced: %d", strPathname.c_str(), errno);
        ::unlink(strPart.c_str());
        return false;
    }
    complete_sync();
    return true;
}

void CFileCtrlBase::initializeRootFolder()
{
    CRecordingPath::initializeRootFolder();
}

std::string CFileCtrlBase::getRootFolder()
{
    return CRecordingPath::getRootFolder();
}

bool CFileCtrl::openFile(const CRecordingPathSetup::SData& setup, unsigned flags)
{
    // Closing the previous file needs the folder, the name and the flags that the lines below
    // overwrite, so it comes first.
    closeFile();
    m_bProvisional = (flags & FLAG_PROVISIONAL) != 0;
    // A stand-in changes nothing of the measurement that goes on.
    if (setup.MeasIdxFcn == 0 && !m_bProvisional)
        m_subIndices[SUBIDX_SCREENSHOT] = 1;
    m_strPathname = createRecordingPathname(setup, getSubIndexSelector(), flags);
    if (m_strPathname.empty())
        return false;
    // A provisional file is not pushed, whatever the caller's flags say.
    m_bPushOnClose = (flags & FLAG_NO_PUSH) == 0 && !m_bProvisional;
    if (setup.PushLock != 0 && (flags & FLAG_NO_PUSH_LOCK) == 0 && !m_bProvisional)
        CLockFile::CreatePushLock(setup, flags);
    const std::string strOpen = m_strPathname + (m_bProvisional ? PROVISIONAL_SUFFIX : "");
    m_Fd = ::open(RuntimeEnv::path(strOpen).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_Fd < 0)
    {
        // Logging may change errno, so the value is saved and restored for the caller.
        const int iErr = errno;
        ZEL_LOG(ERROR, "Failed to open recording file: %d!", iErr);
        errno = iErr;
        return false;
    }
    clock_gettime(CLOCK_MONOTONIC, &m_OpenTime);
    return true;
}

void CFileCtrl::closeFile()
{
    // Makes a second call, or one after a failed open, do nothing.
    if (m_Fd < 0)
        return;
    // Synced before closing, since afterwards there is no descriptor left to ask. For a
    // provisional file both results decide whether it may replace the last one.
    const bool bSynced = ::fsync(m_Fd) == 0;
    const bool bClosed = ::close(m_Fd) == 0;
    m_Fd = -1;
    if (m_bProvisional)
    {
        closeProvisional(bSynced && bClosed);
        return;
    }
    // The rename comes before the push, because the push is given the final pathname.
    finalizeFilename();
    if (m_bPushOnClose)
        CLockFile::PushFile(finalPathname());
}

void CFileCtrl::closeProvisional(bool bWhole)
{
    m_bProvisional = false;
    putPartInPlace(m_strPathname, bWhole);
}

void CFileCtrl::abandonProvisional()
{
    // An ordinary open file is left alone, so this may be called without knowing which kind is
    // open.
    if (m_Fd < 0 || !m_bProvisional)
        return;
    ::close(m_Fd);
    m_Fd = -1;
    // False makes putPartInPlace delete the part, and the last whole provisional file stays.
    closeProvisional(false);
}

// README of a restarted measurement.
void CInfoTextFile::writeInfoText(const CRecordingSlmSetup::SData& slmSetup)
{
    // No working folder is asked for, and the folder is not created here: when it does not exist,
    // the open below fails and no README is written.
    const std::string strFolder = CFileCtrlBase::createRecordingProjectPath(slmSetup.PathSetup, nullptr, false);
    if (strFolder.empty())
        return;
    const std::string strPathname = strFolder + "/README.txt";
    const int fd = ::open(RuntimeEnv::path(strPathname).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char szText[160];
    const int n = std::snprintf(szText, sizeof(szText),
                                "The measurement was restarted to synchronize with the system time.\r\nCorrection %d ms\r\n",
                                static_cast<int>(slmSetup.AudioClockShift));
    // The terminator is not part of n, so the file holds the text alone. The sync follows only
    // when all of it was written.
    if (n > 0 && ::write(fd, szText, static_cast<std::size_t>(n)) == n)
        ::syncfs(fd);
    ::close(fd);
    CLockFile::PushFile(strPathname);
}
}  // namespace Qor_Engine
