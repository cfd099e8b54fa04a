/*
 * Reads folders through opendir, readdir and fstatat into lists of entries, sorts those lists, and
 * counts, deletes and creates folder trees. A scan clears the old listing, filters each name by
 * flag bits, turns what remains into entries and sorts at the end, so a listing that broke off is
 * never left half filled. The tree walks recurse with one open scan per level and poll a shared
 * stop flag before each entry. The path helpers work in bounded buffers and refuse a name that
 * does not fit instead of cutting it.
 */
#include "files/Directory.h"

#include "ZelLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// A recording passes 2 GiB, and a listing on a 64-bit file system hands out
// 64-bit offsets: with a 32-bit off_t the board would fail to stat or list
// them (the build asks for _FILE_OFFSET_BITS=64).
static_assert(sizeof(off_t) == 8 && sizeof(ino_t) == 8, "file sizes and offsets must be 64-bit on the board too");

namespace Qor_Engine
{
namespace
{
// The owner may do everything, the group may list and enter, others get nothing. The process umask
// can only take bits away from this.
constexpr mode_t kFolderMode = 0750;

// Matches exactly "." and "..", so names such as ".hidden" or "..x" are ordinary entries. Each
// byte is read only after the one before it proved not to be the terminator.
bool isDotOrDotDot(const char* pszName)
{
    return pszName[0] == '.' && (pszName[1] == '\0' || (pszName[1] == '.' && pszName[2] == '\0'));
}

// With bSuffixList the suffixes stand back to back and an empty string ends the list, as in
// "wav\0zel\0\0". An empty or null list matches nothing.
bool matchesSuffix(const char* pszName, const char* pszSuffix, bool bSuffixList)
{
    if (!bSuffixList)
        return CDirectory::stringEndsWidth(pszName, pszSuffix);
    if (pszSuffix == nullptr)
        return false;
    // Steps over a suffix and its terminator: from "wav" the pointer moves 4 bytes to the next
    // one. A list without the closing empty string would be read past its end.
    for (const char* p = pszSuffix; *p != '\0'; p += std::strlen(p) + 1)
        if (CDirectory::stringEndsWidth(pszName, p))
            return true;
    return false;
}

// Adds a separator only where one is missing: "/" and "media" give "/media", not "//media". An
// empty folder gives the bare name.
std::string joinPath(const std::string& strFolder, const char* pszName)
{
    std::string strPath = strFolder;
    if (!strPath.empty() && strPath.back() != '/')
        strPath += '/';
    return strPath + pszName;
}

// The entry keeps seconds as a signed 32-bit number, which reaches up to January 2038.
DirListEntry::STime32 toTime32(const struct timespec& ts)
{
    return {static_cast<int32_t>(ts.tv_sec), static_cast<uint32_t>(ts.tv_nsec)};
}

// When the conversion fails, the fields stay as the caller initialised them.
void toLocalTime(time_t t, CSystemTime& local)
{
    struct tm tmLocal;
    if (::localtime_r(&t, &tmLocal) == nullptr)
        return;
    // struct tm counts years from 1900 and months and weekdays from 0. A tm_year of 124 becomes
    // 2024, January becomes 1 and Sunday becomes 1.
    local.m_u16Year = static_cast<uint16_t>(tmLocal.tm_year + 1900);
    local.m_u16Month = static_cast<uint16_t>(tmLocal.tm_mon + 1);
    local.m_u16DayOfWeek = static_cast<uint16_t>(tmLocal.tm_wday + 1);
    local.m_u16Day = static_cast<uint16_t>(tmLocal.tm_mday);
    local.m_u16Hour = static_cast<uint16_t>(tmLocal.tm_hour);
    local.m_u16Minute = static_cast<uint16_t>(tmLocal.tm_min);
    local.m_u16Second = static_cast<uint16_t>(tmLocal.tm_sec);
    local.m_u16Milliseconds = 0;
    // tm_isdst has three states: positive is summer time, 0 is not, and negative means that the
    // system cannot tell.
    local.m_u16DaylightSaving = tmLocal.tm_isdst > 0 ? 1 : (tmLocal.tm_isdst == 0 ? 0 : CSystemTime::DST_UNKNOWN);
}

// pStat is null when the status could not be read: the entry is still
// listed, with its status fields zero.
DirListEntry makeEntry(const dirent& d, const struct stat* pStat)
{
    DirListEntry entry{};
    if (pStat != nullptr)
    {
        toLocalTime(pStat->st_mtim.tv_sec, entry.m_LocalModTime);
        entry.m_u32Mode = static_cast<uint32_t>(pStat->st_mode);
        entry.m_u64Size = static_cast<uint64_t>(pStat->st_size);
        entry.m_u32Links = static_cast<uint32_t>(pStat->st_nlink);
        entry.m_AccessTime = toTime32(pStat->st_atim);
        entry.m_ModificationTime = toTime32(pStat->st_mtim);
        entry.m_StatusChangeTime = toTime32(pStat->st_ctim);
    }
    entry.m_u8Type = d.d_type;
    entry.m_u8IsParent = std::strcmp(d.d_name, "..") == 0 ? 1 : 0;
    entry.m_u32CallerWord = 0;
    // -1 marks that no caller has assigned an index; 0 would be a valid one.
    entry.m_s32CallerIndex = -1;
    // A name longer than the field is cut, and the last byte stays free for the terminator.
    const std::size_t nameLength = ::strnlen(d.d_name, sizeof(entry.m_szName) - 1);
    std::memcpy(entry.m_szName, d.d_name, nameLength);
    entry.m_szName[nameLength] = '\0';
    return entry;
}

// Case is ignored, so "Hall" and "hall" compare equal and their order in a sorted list is not
// fixed. With bPassOverDot one leading dot on either side is skipped: ".hidden" then sorts as
// "hidden", after "Hall" instead of before it.
int compareNames(const char* pszA, const char* pszB, bool bPassOverDot)
{
    if (bPassOverDot)
    {
        pszA += pszA[0] == '.' ? 1 : 0;
        pszB += pszB[0] == '.' ? 1 : 0;
    }
    return ::strcasecmp(pszA, pszB);
}

// The order is the parent folder first, then folders, then everything else, with names deciding
// inside a group. The parent check on a comes before the one on b, so ".." wins against any other
// folder from either side.
int compareEntries(const DirListEntry& a, const DirListEntry& b, bool bPassOverDot)
{
    if (a.isDirectory())
    {
        if (a.isParentDirectory() || !b.isDirectory())
            return -1;
        if (b.isParentDirectory())
            return 1;
        return compareNames(a.m_szName, b.m_szName, bPassOverDot);
    }
    if (b.isDirectory())
        return 1;
    return compareNames(a.m_szName, b.m_szName, bPassOverDot);
}

// Counts one folder's files into result; no descent into symbolic links,
// so a link that points back up the tree cannot make the walk endless.
bool countTree(CDirectory::treescanCountRes_t& result, std::atomic<bool>& stop, const std::string& strPath,
               unsigned flags, const char* pszSuffix, const CDirectory::EntryFn& callback)
{
    // A folder that cannot be opened counts as empty and does not fail the walk; only a stop or a
    // listing that breaks off returns false. The scan stays open during the descent, so each level
    // of depth holds one descriptor.
    CDirectory::CScanDir scan(strPath);
    if (!scan.openScan())
        return true;
    for (;;)
    {
        if (stop.load())
            return false;
        const dirent* pEntry = scan.getNextEntry();
        if (pEntry == nullptr)
            return scan.wasSuccessful();
        if (isDotOrDotDot(pEntry->d_name))
            continue;
        if ((flags & CDirectory::SCAN_SKIP_HIDDEN) != 0 && pEntry->d_name[0] == '.')
            continue;
        const std::string strChild = joinPath(strPath, pEntry->d_name);
        struct stat st;
        // Looks the name up relative to the open folder and describes a link itself. A link is
        // therefore counted as a file with the link's own size.
        const bool bStatOk = ::fstatat(scan.fd(), pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (bStatOk && S_ISDIR(st.st_mode))
        {
            // The subfolder is counted into its own result and added once it is whole. The
            // folder's own size is not part of the total.
            CDirectory::treescanCountRes_t sub{};
            if (!countTree(sub, stop, strChild, flags, pszSuffix, callback))
                return false;
            result.m_u64TotalSize += sub.m_u64TotalSize;
            result.m_u32NumOfFiles += sub.m_u32NumOfFiles;
            continue;
        }
        // The suffix filter comes after the folder branch, so folders are entered whatever their
        // names are.
        if ((flags & CDirectory::SCAN_SUFFIX) != 0 &&
            !matchesSuffix(pEntry->d_name, pszSuffix, (flags & CDirectory::SCAN_SUFFIX_LIST) != 0))
            continue;
        // A file whose status could not be read still counts as one file, of size 0.
        result.m_u64TotalSize += bStatOk ? static_cast<uint64_t>(st.st_size) : 0;
        ++result.m_u32NumOfFiles;
        if (callback)
            callback(makeEntry(*pEntry, bStatOk ? &st : nullptr));
    }
}
}  // namespace

// --- DirListEntry -----------------------------------------------------------

void DirListEntry::separateNameAndExtension(std::string& strName, std::string& strExtension) const
{
    strName = m_szName;
    strExtension.clear();
    // Folders keep their dots: a folder "Projects.2024" has no extension.
    if (isDirectory())
        return;
    // The last dot decides, so "rec.tar.gz" gives "rec.tar" and "gz". A dot at position 0 marks a
    // hidden file and starts no extension: ".hidden" stays whole.
    const std::size_t dot = strName.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return;
    // Taken before the resize, which would cut it off.
    strExtension = strName.substr(dot + 1);
    strName.resize(dot);
}

// --- DirList ----------------------------------------------------------------

int DirList::compare_std(const DirListEntry& a, const DirListEntry& b)
{
    return compareEntries(a, b, false);
}

// Differs from compare_std only in that a leading dot is passed over, which puts hidden names
// among the others.
int DirList::compare_streaming(const DirListEntry& a, const DirListEntry& b)
{
    return compareEntries(a, b, true);
}

void DirList::sort(ESortMode eMode)
{
    sort(eMode == SORT_STREAMING ? compare_streaming : compare_std);
}

// Selection sort over the inclusive range lo..hi; an empty or one-entry range is left as it is. C,
// A, B first becomes B, A, C and then A, B, C. Its time grows with the square of the length, so
// sort uses it for short ranges and as a last resort.
void DirList::shortSort(long lo, long hi, CompareFn compare)
{
    // Moves the greatest entry to the end, again and again; of equal entries
    // the first one found stays the greatest.
    while (hi > lo)
    {
        long max = lo;
        for (long p = lo + 1; p <= hi; ++p)
            if (compare(*m_Entries[p], *m_Entries[max]) > 0)
                max = p;
        std::swap(m_Entries[max], m_Entries[hi]);
        --hi;
    }
}

// An iterative quicksort with its own stack of ranges instead of recursion, which keeps the stack
// use fixed. Swaps exchange the elements of m_Entries, which refer to the records, so no record is
// copied. Entries that compare equal may change places.
void DirList::sort(CompareFn compare)
{
    if (m_Entries.size() < 2)
        return;
    auto cmp = [&](long i, long j) { return compare(*m_Entries[i], *m_Entries[j]); };
    auto swp = [&](long i, long j) {
        if (i != j)
            std::swap(m_Entries[i], m_Entries[j]);
    };

    // Signed indices: the partition's downward scan may step one place
    // before the range.
    long alLoStack[STKSIZ];
    long alHiStack[STKSIZ];
    unsigned stkptr = 0;
    long lo = 0;
    long hi = static_cast<long>(m_Entries.size()) - 1;

    for (;;)
    {
        const long size = hi - lo + 1;
        if (size <= CUTOFF)
        {
            shortSort(lo, hi, compare);
        }
        else
        {
            // For lo = 0 and hi = 19 the size is 20 and mid is 10. The three comparisons below
            // leave the entries at lo, mid and hi in order, so both ends already lie on their
            // proper side of the pivot.
            long mid = lo + size / 2;
            // Median of three, so that sorted and reverse-sorted folders do
            // not degrade to quadratic time.
            if (cmp(lo, mid) > 0)
                swp(lo, mid);
            if (cmp(lo, hi) > 0)
                swp(lo, hi);
            if (cmp(mid, hi) > 0)
                swp(mid, hi);

            // Partition around the pivot entry at mid; mid follows the pivot
            // when a swap moves it. Afterwards [lo, higuy] <= pivot <= [loguy, hi].
            long loguy = lo;
            long higuy = hi;
            for (;;)
            {
                // Below mid the upward scan stops at mid, so the pivot is not compared with
                // itself. The next block carries on beyond mid and ends at hi + 1 at the latest.
                if (mid > loguy)
                {
                    do
                        ++loguy;
                    while (loguy < mid && cmp(loguy, mid) <= 0);
                }
                if (mid <= loguy)
                {
                    do
                        ++loguy;
                    while (loguy <= hi && cmp(loguy, mid) <= 0);
                }
                do
                    --higuy;
                while (higuy > mid && cmp(higuy, mid) > 0);
                // The scans have crossed: nothing is left that stands on the wrong side.
                if (higuy < loguy)
                    break;
                swp(loguy, higuy);
                // The swap has just moved the pivot to loguy. Without following it, later
                // comparisons would use some other entry as the pivot.
                if (mid == higuy)
                    mid = loguy;
            }
            // Entries equal to the pivot next to it need no further sorting.
            ++higuy;
            // First walks down towards the pivot over equal entries, then, if it got there, past
            // the pivot as well. The pivot ends up in neither part, so each part is shorter than
            // the range and the loop must end.
            if (mid < higuy)
            {
                do
                    --higuy;
                while (higuy > mid && cmp(higuy, mid) == 0);
            }
            if (mid >= higuy)
            {
                do
                    --higuy;
                while (higuy > lo && cmp(higuy, mid) == 0);
            }

            // Larger part on the stack, smaller part next: the stack then
            // never holds more than log2(count) ranges.
            long pushLo = lo, pushHi = higuy, nextLo = loguy, nextHi = hi;
            // By default the lower part is pushed; when it is the shorter one, the two change
            // roles.
            if (higuy - lo < hi - loguy)
            {
                pushLo = loguy;
                pushHi = hi;
                nextLo = lo;
                nextHi = higuy;
            }
            // A part with fewer than two entries is already sorted and is dropped.
            if (pushLo < pushHi)
            {
                if (stkptr < STKSIZ)
                {
                    alLoStack[stkptr] = pushLo;
                    alHiStack[stkptr] = pushHi;
                    ++stkptr;
                }
                else
                {
                    ZEL_ASSERT(false, "stkptr < STKSIZ", "CODE_FILE=zelfilesystem");
                    shortSort(pushLo, pushHi, compare);  // slow, but never past the stack
                }
            }
            if (nextLo < nextHi)
            {
                lo = nextLo;
                hi = nextHi;
                continue;
            }
        }
        // Reached after a short range or when the next part needs no work. An empty stack means
        // that every range is done; otherwise the range pushed last is taken up.
        if (stkptr == 0)
            return;
        --stkptr;
        lo = alLoStack[stkptr];
        hi = alHiStack[stkptr];
    }
}

// --- CDirectory::CScanDir ---------------------------------------------------

bool CDirectory::CScanDir::openScan()
{
    // Closes an earlier scan first, so the same object can be opened again without leaking its
    // handle.
    close_search();
    m_iErrno = 0;
    m_pDir = ::opendir(m_strPath.c_str());
    if (m_pDir == nullptr)
    {
        // Falls back to EIO, so that a failed open never leaves 0, the value that stands for no
        // error.
        m_iErrno = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

const dirent* CDirectory::CScanDir::getNextEntry()
{
    if (m_pDir == nullptr)
        return nullptr;
    // readdir returns null both at the end and on an error, and sets errno only for the error.
    // Without clearing it first, an old value would make a normal end look like a broken listing.
    errno = 0;
    const dirent* pEntry = ::readdir(m_pDir);
    if (pEntry == nullptr)
        m_iErrno = errno;
    return pEntry;
}

void CDirectory::CScanDir::close_search()
{
    if (m_pDir != nullptr)
        ::closedir(m_pDir);
    // Makes a second call harmless, and lets getNextEntry and fd recognise a closed scan.
    m_pDir = nullptr;
}

int CDirectory::CScanDir::fd() const
{
    return m_pDir != nullptr ? ::dirfd(m_pDir) : -1;
}

// --- CDirectory: one folder -------------------------------------------------

void CDirectory::deleteContents()
{
    // The scan path is kept. A stop request is dropped here too, and scandir starts with this
    // call, so only a request raised while the scan runs has an effect.
    m_bScanDone = false;
    m_bStopped = false;
    m_bStopRequest = false;
    m_Entries.reset();
}

// Fills the listing with the entries of one folder that pass the flags. It returns false with an
// empty listing when the path is empty, cannot be opened or breaks off while being read; a
// requested stop returns true, also with an empty listing.
bool CDirectory::scandir(const std::string& strPath, unsigned flags, const char* pszSuffix,
                         const ProgressFn& progress)
{
    deleteContents();
    // Stored before the first check, so it names the folder asked for even when the scan fails.
    m_strScanPath = strPath;
    if (strPath.empty())
        return false;
    CScanDir scan(strPath);
    if (!scan.openScan())
        return false;

    const DirList::ESortMode eSort =
        (flags & SCAN_SORT_STREAMING) != 0 ? DirList::SORT_STREAMING : DirList::SORT_STANDARD;
    unsigned uSinceReport = 0;
    for (;;)
    {
        if (m_bStopRequest)
        {
            m_bStopped = true;
            m_Entries.sort(eSort);
            m_bScanDone = true;
            m_Entries.reset();
            return m_bScanDone;
        }
        const dirent* pEntry = scan.getNextEntry();
        if (pEntry == nullptr)
        {
            if (!scan.wasSuccessful())
            {
                // A listing that broke off is no listing of the folder: an
                // explorer showing it would hide the rest, and a caller
                // deleting by it would miss entries.
                m_Entries.reset();
                return false;
            }
            m_Entries.sort(eSort);
            m_bScanDone = true;
            return m_bScanDone;
        }
        const char* pszName = pEntry->d_name;
        if (std::strcmp(pszName, ".") == 0)
            continue;
        if ((flags & SCAN_SKIP_PARENT) != 0 && std::strcmp(pszName, "..") == 0)
            continue;
        struct stat st;
        // Links are followed unless SCAN_NO_FOLLOW is set, so a link to a folder is listed as a
        // folder. A dangling link fails here and is handled as a non-folder with zero status
        // fields.
        m_iLastStatResult =
            ::fstatat(scan.fd(), pszName, &st, (flags & SCAN_NO_FOLLOW) != 0 ? AT_SYMLINK_NOFOLLOW : 0);
        const bool bStatOk = m_iLastStatResult == 0;
        // ".." begins with a dot as well, so this flag drops the parent entry even without
        // SCAN_SKIP_PARENT.
        if ((flags & SCAN_SKIP_HIDDEN) != 0 && pszName[0] == '.')
            continue;
        if (bStatOk && S_ISDIR(st.st_mode))
        {
            if ((flags & SCAN_FILES_ONLY) != 0)
                continue;
            if ((flags & SCAN_MEAS_FOLDER_FILTER) != 0 && !isAcceptedMeasurementFolder(pszName, flags))
                continue;
        }
        else
        {
            // Also taken when the status could not be read, because such an entry cannot be shown
            // to be a folder.
            if ((flags & (SCAN_FOLDERS_ONLY | SCAN_MEAS_FOLDER_FILTER)) != 0)
                continue;
            if ((flags & SCAN_SUFFIX) != 0 && !matchesSuffix(pszName, pszSuffix, (flags & SCAN_SUFFIX_LIST) != 0))
                continue;
        }
        m_Entries.append(makeEntry(*pEntry, bStatOk ? &st : nullptr));
        // Counts the entries that were kept, not those that were read. With a threshold of 10 and
        // 25 entries, progress is called with 10 and 20; the remainder is not reported.
        if (progress && ++uSinceReport >= m_uProgressThreshold)
        {
            uSinceReport = 0;
            progress(static_cast<unsigned>(m_Entries.count()));
        }
    }
}

bool CDirectory::scandir(const char* pszFolder, const char* pszSubfolder, bool bSkipParent,
                         const ProgressFn& progress)
{
    // If the joined path does not fit, concatpath gives an empty string, and the scan then fails
    // instead of reading a shortened path.
    return scandir(concatpath(pszFolder, pszSubfolder), bSkipParent ? SCAN_SKIP_PARENT : 0u, nullptr, progress);
}

// Takes the first entry whose name matches without regard to case out of the listing; the file on
// disk is not touched.
bool CDirectory::removeEntryByName(const char* pszName)
{
    if (pszName == nullptr)
        return false;
    for (std::size_t i = 0; i < m_Entries.count(); ++i)
    {
        if (::strcasecmp(m_Entries[i].m_szName, pszName) == 0)
        {
            m_Entries.erase(i);
            return true;
        }
    }
    return false;
}

// Neither sorts nor looks for an entry of the same name, so the caller decides what stands on top.
bool CDirectory::addEntryToFront(const DirListEntry& entry)
{
    m_Entries.prepend(entry);
    return true;
}

// --- CDirectory: trees ------------------------------------------------------

bool CDirectory::scantree(treescanCountRes_t& result, std::atomic<bool>* pStop, const char* pszPath, unsigned flags,
                          const char* pszSuffix, const EntryFn& callback)
{
    result = {};
    // No path means nothing to count: success with zero totals, even without a stop flag.
    if (pszPath == nullptr || *pszPath == '\0')
        return true;
    if (pStop == nullptr)
        return false;
    // Clears a stop left over from an earlier run. The flag must therefore be raised after this
    // call has begun to have an effect.
    pStop->store(false);
    // A count that a stop or a broken listing cut short would read as the
    // size of the tree; only a whole count is handed out.
    if (!countTree(result, *pStop, pszPath, flags, pszSuffix, callback) || pStop->load())
    {
        result = {};
        return false;
    }
    return true;
}

// Deletes what is below pszPath but not pszPath itself, and adds to removed without resetting it.
// False means that a listing broke off somewhere; files that were kept, could not be deleted or
// were left by a stop still give true. For a.txt and sub/b.txt, removed goes to 1, then 2 for
// b.txt and 3 for sub.
bool CDirectory::tree_delete(const char* pszPath, unsigned& removed, const char* pszKeepSuffixes,
                             std::atomic<bool>* pStop, const ProgressFn& progress)
{
    if (pszPath == nullptr)
        return true;
    CScanDir scan(pszPath);
    if (!scan.openScan())
        return true;
    bool bSubtreesOk = true;
    for (;;)
    {
        if (pStop != nullptr && pStop->load())
            return true;
        const dirent* pEntry = scan.getNextEntry();
        if (pEntry == nullptr)
            return bSubtreesOk && scan.wasSuccessful();
        if (isDotOrDotDot(pEntry->d_name))
            continue;
        const std::string strChild = joinPath(pszPath, pEntry->d_name);
        // lstat: a symbolic link is removed as a link, never followed, so
        // deleting a folder cannot reach files outside it.
        struct stat st;
        const bool bFolder = ::lstat(strChild.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (!bFolder)
        {
            // A file that matches the keep list is passed over without a progress call.
            if (!isFileAllowedToBeDeleted(strChild.c_str(), pszKeepSuffixes))
                continue;
            if (::unlink(strChild.c_str()) == 0)
                ++removed;
            if (progress)
                progress(removed);
            continue;
        }
        // An empty subfolder goes with this one call. Only the two error codes that mean "not
        // empty" lead into the folder; after any other error it is left as it is.
        if (::rmdir(strChild.c_str()) != 0)
        {
            if (errno != ENOTEMPTY && errno != EEXIST)
                continue;
            const ProgressFn subProgress = progress;
            if (!tree_delete(strChild.c_str(), removed, pszKeepSuffixes, pStop, subProgress))
                bSubtreesOk = false;
            // Fails when something below was kept or a stop came in between. The folder then stays
            // and is not counted.
            if (::rmdir(strChild.c_str()) != 0)
                continue;
        }
        ++removed;
        if (progress)
            progress(removed);
    }
}

// Removes the folder and its contents as far as the keep list allows, and reports the count, the
// folder included. True does not promise that the folder is gone: kept files or a stop leave it in
// place. The stop flag is not reset here as scantree does, so one that is still set ends the
// emptying at once.
bool CDirectory::rmdir_p_local(const char* pszPath, const char* pszKeepSuffixes, unsigned* pRemoved,
                               std::atomic<bool>* pStop, const ProgressFn& progress)
{
    if (pRemoved != nullptr)
        *pRemoved = 0;
    struct stat st;
    // lstat: a link named as the folder is no folder to empty.
    if (pszPath == nullptr || ::lstat(pszPath, &st) != 0 || !S_ISDIR(st.st_mode))
        return false;

    unsigned count = 0;
    if (::rmdir(pszPath) == 0)
    {
        count = 1;
    }
    else
    {
        // A trailing "/" makes lstat follow a link; rmdir then fails with
        // ENOTDIR and the link's target is left alone here.
        if (errno != ENOTEMPTY && errno != EEXIST)
            return false;
        // The result is held back until the second rmdir: if the folder can be removed after all,
        // a broken listing no longer matters.
        const bool bContentsOk = tree_delete(pszPath, count, pszKeepSuffixes, pStop, progress);
        if (pStop != nullptr && pStop->load())
        {
            if (pRemoved != nullptr)
                *pRemoved = count;
            return true;
        }
        if (::rmdir(pszPath) == 0)
        {
            ++count;
        }
        else if (!bContentsOk)
        {
            // The folder stays and a listing below it broke off: what is
            // left is not only what the keep list asked for.
            if (pRemoved != nullptr)
                *pRemoved = count;
            return false;
        }
    }
    if (progress)
        progress(count);
    if (pRemoved != nullptr)
        *pRemoved = count;
    return true;
}

// Without a keep list no file is held back.
bool CDirectory::rmdir_p(const char* pszPath, unsigned* pRemoved, std::atomic<bool>* pStop,
                         const ProgressFn& progress)
{
    return rmdir_p_local(pszPath, nullptr, pRemoved, pStop, progress);
}

bool CDirectory::rmdir_p_ex(const char* pszPath, const char* pszKeepSuffixes, unsigned* pRemoved,
                            std::atomic<bool>* pStop, const ProgressFn& progress)
{
    return rmdir_p_local(pszPath, pszKeepSuffixes, pRemoved, pStop, progress);
}

// Creates each missing folder along the path, from the top down. A failure returns false and
// leaves the parents made so far in place.
bool CDirectory::mkdir_p(const char* pszPath)
{
    if (pszPath == nullptr || *pszPath == '\0')
        return false;
    struct stat st;
    if (::stat(pszPath, &st) == 0)
        return true;
    // A longer path would be created cut short and reported as made.
    if (std::strlen(pszPath) > MAX_MKDIR_PATH)
        return false;
    std::string strPath = pszPath;
    // The closing slash lets the loop treat the last folder like any parent.
    if (strPath.back() != '/')
        strPath += '/';
    bool bCreated = false;
    // Starts at 1 so that a leading slash does not yield an empty prefix. "/media/usb/part1/"
    // gives "/media", "/media/usb" and "/media/usb/part1".
    for (std::size_t pos = 1; pos < strPath.size(); ++pos)
    {
        if (strPath[pos] != '/')
            continue;
        const std::string strPrefix = strPath.substr(0, pos);
        if (::stat(strPrefix.c_str(), &st) == 0)
            continue;
        if (::mkdir(strPrefix.c_str(), kFolderMode) != 0)
        {
            if (errno == EEXIST)  // made by someone else meanwhile
                continue;
            return false;
        }
        bCreated = true;
    }
    // A folder made on a removable card must survive pulling the card.
    if (bCreated)
        ::sync();
    return true;
}

// --- CDirectory: path texts -------------------------------------------------

std::string CDirectory::concatpath(const char* pszFolder, const char* pszName)
{
    // Zeroed, so the text is terminated even when there is no folder to copy.
    char acPath[PATH_AREA] = {};
    std::size_t length = 0;
    if (pszFolder != nullptr && *pszFolder != '\0')
    {
        length = ::strnlen(pszFolder, PATH_AREA);
        if (length > PATH_AREA - 1)
            return {};
        std::memcpy(acPath, pszFolder, length);
    }
    const bool bHasName = pszName != nullptr && *pszName != '\0';
    if (length < PATH_AREA - 1)
    {
        // An unchanged length although there is a name means that the name did not fit. The result
        // is then empty, not the bare folder, which a caller could mistake for the joined path.
        if (concatpath_inplace(acPath, pszName, PATH_AREA - 1 - length) == length && bHasName)
            return {};
    }
    else if (bHasName)
    {
        return {};
    }
    return acPath;
}

// Appends a name to the path in the buffer and returns the new length; room is the number of bytes
// free behind the existing text. A missing name or one that does not fit leaves the buffer and the
// length as they were.
std::size_t CDirectory::concatpath_inplace(char* pszBuffer, const char* pszName, std::size_t room)
{
    if (pszBuffer == nullptr || room == 0)
        return 0;
    std::size_t length = std::strlen(pszBuffer);
    if (pszName == nullptr || *pszName == '\0')
        return length;
    const std::size_t nameLength = std::strlen(pszName);
    // Reserves a separator and the terminator: a name of 8 characters needs a room of 10, and 9 is
    // refused.
    if (nameLength + 1 >= room)
        return length;
    if (length > 0 && pszBuffer[length - 1] != '/')
        pszBuffer[length++] = '/';
    // The extra byte copies the name's terminator.
    std::memcpy(pszBuffer + length, pszName, nameLength + 1);
    return length + nameLength;
}

// Cuts the path at its last slash and returns the new length: "/media/SdCard1" becomes "/media"
// and 6. A path without a slash, or with its only slash in front, becomes empty.
std::size_t CDirectory::removeLastFolder_inplace(char* pszBuffer, std::size_t size)
{
    if (pszBuffer == nullptr || size == 0)
        return 0;
    const std::size_t length = ::strnlen(pszBuffer, size);
    // No terminator within size: strrchr would run past the buffer, so the text stays untouched
    // and size is returned as the sign.
    if (length >= size)
        return size;
    char* pSlash = std::strrchr(pszBuffer, '/');
    if (pSlash == nullptr)
    {
        pszBuffer[0] = '\0';
        return 0;
    }
    *pSlash = '\0';
    return static_cast<std::size_t>(pSlash - pszBuffer);
}

// --- CDirectory: names ------------------------------------------------------

unsigned CDirectory::getMeasFcnFromFolderName(const char* pszName)
{
    if (pszName == nullptr)
        return MEAS_FCN_NONE;
    // The function stands between the last two underscores: in "Hall_2024-01-31_SLM_0001" the
    // segment is "SLM" with length 3. A name with fewer than two underscores has no function.
    const char* pszLast = std::strrchr(pszName, '_');
    if (pszLast == nullptr)
        return MEAS_FCN_NONE;
    const char* pszSecondLast = nullptr;
    for (const char* p = pszName; p < pszLast; ++p)
        if (*p == '_')
            pszSecondLast = p;
    if (pszSecondLast == nullptr)
        return MEAS_FCN_NONE;
    const char* pszSegment = pszSecondLast + 1;
    const std::size_t segmentLength = static_cast<std::size_t>(pszLast - pszSegment);
    // The position in the text table is the value of the function's enumerator, so the table must
    // keep the order of the enum.
    for (unsigned u = 0; u < CMeasFunction::ENUM_N; ++u)
        if (std::strncmp(CMeasFunction::m_pi8ReportTextTable[u], pszSegment, segmentLength) == 0)
            return u;
    return MEAS_FCN_NONE;
}

unsigned CDirectory::getMeasFcnFilterFlag(CMeasFunction::Enum eFunction)
{
    switch (eFunction)
    {
    case CMeasFunction::SLM:
        return SCAN_SLM_FOLDERS;
    case CMeasFunction::SOUND_INSULATION:
        return SCAN_SI_FOLDERS;
    case CMeasFunction::REVERBERATION_TIME:
        return SCAN_RT_FOLDERS;
    default:
        // Functions without a flag of their own give 0, which no combination of flags can accept.
        return 0;
    }
}

// A folder passes when its name holds a function and the caller's flags ask for that function.
bool CDirectory::isAcceptedMeasurementFolder(const char* pszName, unsigned flags)
{
    const unsigned uFunction = getMeasFcnFromFolderName(pszName);
    return uFunction <= CMeasFunction::REVERBERATION_TIME &&
           (getMeasFcnFilterFlag(static_cast<CMeasFunction::Enum>(uFunction)) & flags) != 0;
}

// The comparison is exact in case, and the text must be longer than the suffix. "rec.wav" with
// "wav" compares from position 4 and matches; "wav" alone does not.
bool CDirectory::stringEndsWidth(const char* pszText, const char* pszSuffix)
{
    if (pszText == nullptr || pszSuffix == nullptr)
        return false;
    const std::size_t textLength = std::strlen(pszText);
    const std::size_t suffixLength = std::strlen(pszSuffix);
    return suffixLength < textLength && std::strcmp(pszText + textLength - suffixLength, pszSuffix) == 0;
}

// Without a list every file may go. Otherwise a file that ends in one of the listed suffixes is
// kept.
bool CDirectory::isFileAllowedToBeDeleted(const char* pszPath, const char* pszKeepSuffixes)
{
    if (pszKeepSuffixes == nullptr)
        return true;
    return !matchesSuffix(pszPath, pszKeepSuffixes, true);
}
}  // namespace Qor_Engine
