#pragma once
// Folder listings, tree counts, path building and tree deletion on the
// instrument's storage.
//
// Paths here are real file-system paths: a path of the system ("/media/...")
// goes through RuntimeEnv::path before it reaches these functions.
//
// The functions report by their results and counts and log nothing, because
// an explorer walking a card calls them thousands of times. Long walks take a
// stop flag that another thread may set, and an optional progress callback
// that runs on the walking thread.

#include "ValueSets/MeasFunction.h"
#include "time/SystemTime.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qor_Engine
{
// One directory entry; copied whole and passed by value to callbacks.
struct DirListEntry
{
    struct STime32
    {
        int32_t s32Seconds;
        uint32_t u32Nanoseconds;
    };

    CSystemTime m_LocalModTime;        // milliseconds 0; weekday and DST from the local-time conversion
    uint32_t m_u32Mode;                // type and permission bits (type mask 0xF000, 0x4000 a folder)
    uint64_t m_u64Size;
    uint32_t m_u32Links;
    uint8_t m_u8Type;                  // the listing's own entry type
    uint8_t m_u8IsParent;              // 1 for ".."
    uint32_t m_u32CallerWord;          // 0 after a scan, then the owner's
    int32_t m_s32CallerIndex;          // -1 after a scan, then the owner's
    char m_szName[256];                // always terminated in its last byte
    STime32 m_AccessTime;
    STime32 m_ModificationTime;
    STime32 m_StatusChangeTime;

    bool isDirectory() const { return (m_u32Mode & 0xF000u) == 0x4000u; }
    bool isParentDirectory() const { return isDirectory() && m_u8IsParent != 0; }
    // "rec.tar.wav" gives "rec.tar" and "wav". A folder, or a name whose
    // only dot is its first character (".rectemp"), keeps its whole name.
    void separateNameAndExtension(std::string& strName, std::string& strExtension) const;
};
// The same record on the 32-bit board and on a 64-bit desktop.
static_assert(sizeof(DirListEntry) == 328);
static_assert(offsetof(DirListEntry, m_u32Mode) == 20 && offsetof(DirListEntry, m_u64Size) == 24);
static_assert(offsetof(DirListEntry, m_u32CallerWord) == 40 && offsetof(DirListEntry, m_szName) == 48);
static_assert(offsetof(DirListEntry, m_AccessTime) == 304 && offsetof(DirListEntry, m_StatusChangeTime) == 320);

// An ordered list of entries that it owns.
class DirList
{
public:
    enum ESortMode : unsigned
    {
        SORT_STANDARD = 0,
        SORT_STREAMING = 1,
    };
    using CompareFn = int (*)(const DirListEntry& a, const DirListEntry& b);

    // "..", then folders, then files; names compared ignoring case.
    static int compare_std(const DirListEntry& a, const DirListEntry& b);
    // As compare_std, but a single leading "." of a name does not count.
    static int compare_streaming(const DirListEntry& a, const DirListEntry& b);

    void sort(ESortMode eMode);
    void reset() { m_Entries.clear(); }

    std::size_t count() const { return m_Entries.size(); }
    DirListEntry& operator[](std::size_t i) { return *m_Entries[i]; }
    const DirListEntry& operator[](std::size_t i) const { return *m_Entries[i]; }
    void append(const DirListEntry& entry) { m_Entries.push_back(std::make_unique<DirListEntry>(entry)); }
    void prepend(const DirListEntry& entry)
    {
        m_Entries.insert(m_Entries.begin(), std::make_unique<DirListEntry>(entry));
    }
    void erase(std::size_t i) { m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i)); }

private:
    // Quicksort without recursion and without stability: larger part on a
    // stack of STKSIZ ranges, smaller part next, ranges of up to CUTOFF
    // entries by selection.
    static constexpr unsigned STKSIZ = 30;
    static constexpr long CUTOFF = 8;
    void sort(CompareFn compare);
    void shortSort(long lo, long hi, CompareFn compare);

    std::vector<std::unique_ptr<DirListEntry>> m_Entries;
};

class CDirectory
{
public:
    // scandir flags (scantree knows SCAN_SKIP_HIDDEN, SCAN_SUFFIX and SCAN_SUFFIX_LIST).
    enum EScanFlags : unsigned
    {
        SCAN_SKIP_PARENT = 0x1,      // "." is always left out
        SCAN_FOLDERS_ONLY = 0x2,
        SCAN_FILES_ONLY = 0x4,
        SCAN_SKIP_HIDDEN = 0x8,      // names beginning with "."
        SCAN_SUFFIX = 0x10,          // files whose name ends with the suffix
        SCAN_SUFFIX_LIST = 0x20,     // with SCAN_SUFFIX: the suffix is a suffix list
        SCAN_SORT_STREAMING = 0x100,
        // A symbolic link is listed as the link itself (an entry that is no
        // folder), never as what it points to; for listings of media that
        // the user filled.
        SCAN_NO_FOLLOW = 0x200,
        SCAN_SLM_FOLDERS = 0x1000,   // these three keep only measurement folders
        SCAN_SI_FOLDERS = 0x2000,    // of the flagged functions, and no files
        SCAN_RT_FOLDERS = 0x4000,
        SCAN_MEAS_FOLDER_FILTER = SCAN_SLM_FOLDERS | SCAN_SI_FOLDERS | SCAN_RT_FOLDERS,
    };
    // A folder name whose function cannot be told.
    static constexpr unsigned MEAS_FCN_NONE = 5;
    static constexpr unsigned DEFAULT_PROGRESS_THRESHOLD = 50;
    static constexpr unsigned MIN_PROGRESS_THRESHOLD = 5;

    // The running number of entries (scans) or of removals (deletions).
    using ProgressFn = std::function<void(unsigned)>;
    using EntryFn = std::function<void(DirListEntry)>;

    struct treescanCountRes_t
    {
        uint64_t m_u64TotalSize;
        uint32_t m_u32NumOfFiles;
    };

    // One open listing of a folder.
    class CScanDir
    {
    public:
        explicit CScanDir(std::string strPath) : m_strPath(std::move(strPath)) {}
        ~CScanDir() { close_search(); }
        CScanDir(const CScanDir&) = delete;
        CScanDir& operator=(const CScanDir&) = delete;

        bool openScan();
        // The next raw entry, or none at the end or on an error.
        const dirent* getNextEntry();
        void close_search();
        bool wasSuccessful() const { return m_iErrno == 0; }
        int error() const { return m_iErrno; }
        int fd() const;

    private:
        std::string m_strPath;
        DIR* m_pDir = nullptr;
        int m_iErrno = 0;
    };

    CDirectory() = default;
    CDirectory(const CDirectory&) = delete;
    CDirectory& operator=(const CDirectory&) = delete;

    // Lists one folder, sorted; returns isScanOk(). False for an empty path,
    // a folder that cannot be opened and a listing that fails part-way
    // (never a short list passed off as the whole folder). A stop request
    // ends the scan as done, stopped and empty.
    bool scandir(const std::string& strPath, unsigned flags, const char* pszSuffix,
                 const ProgressFn& progress = {});
    // concatpath(folder, subfolder) with SCAN_SKIP_PARENT when bSkipParent.
    bool scandir(const char* pszFolder, const char* pszSubfolder, bool bSkipParent, const ProgressFn& progress = {});

    bool isScanOk() const { return m_bScanDone; }
    bool wasStopped() const { return m_bStopped; }
    const std::string& scanPath() const { return m_strScanPath; }
    std::size_t count() const { return m_Entries.count(); }
    DirListEntry& operator[](std::size_t i) { return m_Entries[i]; }
    const DirListEntry& operator[](std::size_t i) const { return m_Entries[i]; }
    int lastStatResult() const { return m_iLastStatResult; }

    // For the progress callback: the running scan ends before its next entry.
    void requestStop() { m_bStopRequest = true; }
    // Entries between two progress reports; at least MIN_PROGRESS_THRESHOLD.
    void setProgressThreshold(unsigned n)
    {
        m_uProgressThreshold = n < MIN_PROGRESS_THRESHOLD ? MIN_PROGRESS_THRESHOLD : n;
    }
    unsigned progressThreshold() const { return m_uProgressThreshold; }

    void deleteContents();
    // The first entry whose name equals pszName ignoring case.
    bool removeEntryByName(const char* pszName);
    bool addEntryToFront(const DirListEntry& entry);

    // Counts the files below a folder and their bytes; folders are not
    // counted and symbolic links are counted as files, never followed. True
    // for no path and for a folder that cannot be opened (nothing counted);
    // false without a stop flag, on a stop and when a listing fails, with
    // the result zeroed. Clears *pStop first.
    static bool scantree(treescanCountRes_t& result, std::atomic<bool>* pStop, const char* pszPath, unsigned flags,
                         const char* pszSuffix, const EntryFn& callback = {});

    // Deletes a folder with everything in it; symbolic links inside are
    // removed as links, and the folder itself must be a real folder. True
    // also when kept files leave the folder in place; *pRemoved counts the
    // files, links and folders removed.
    static bool rmdir_p(const char* pszPath, unsigned* pRemoved, std::atomic<bool>* pStop,
                        const ProgressFn& progress = {});
    // As rmdir_p, keeping the files whose path ends with one of the suffixes.
    static bool rmdir_p_ex(const char* pszPath, const char* pszKeepSuffixes, unsigned* pRemoved,
                           std::atomic<bool>* pStop, const ProgressFn& progress = {});
    // Deletes what a folder holds, adding to removed. True for a folder that
    // cannot be opened and on a stop; false when a listing fails.
    static bool tree_delete(const char* pszPath, unsigned& removed, const char* pszKeepSuffixes,
                            std::atomic<bool>* pStop, const ProgressFn& progress = {});

    // Creates the missing folders of the path (mode 0750). False for an
    // empty path and one of more than MAX_MKDIR_PATH characters.
    static constexpr std::size_t MAX_MKDIR_PATH = 4094;
    static bool mkdir_p(const char* pszPath);

    // Folder and name joined by one "/" within PATH_AREA bytes. An empty
    // text when the folder or the joined path does not fit, so that a cut
    // path never names another folder (the parent above all).
    static constexpr std::size_t PATH_AREA = 4096;
    static std::string concatpath(const char* pszFolder, const char* pszName);
    // Appends "/" and the name in place when len(name) + 1 < room, else
    // leaves the buffer; returns the buffer's length.
    static std::size_t concatpath_inplace(char* pszBuffer, const char* pszName, std::size_t room);
    // Cuts the text at its last "/"; returns the new length, or size for a
    // text without a terminator within size bytes.
    static std::size_t removeLastFolder_inplace(char* pszBuffer, std::size_t size);

    // The function of a folder named "<date>_<function>_<index>": 0 to 4, or
    // MEAS_FCN_NONE.
    static unsigned getMeasFcnFromFolderName(const char* pszName);
    static unsigned getMeasFcnFilterFlag(CMeasFunction::Enum eFunction);
    static bool isAcceptedMeasurementFolder(const char* pszName, unsigned flags);

    // A suffix list is a run of zero-terminated texts ended by an empty one.
    static bool stringEndsWidth(const char* pszText, const char* pszSuffix);
    static bool isFileAllowedToBeDeleted(const char* pszPath, const char* pszKeepSuffixes);

private:
    static bool rmdir_p_local(const char* pszPath, const char* pszKeepSuffixes, unsigned* pRemoved,
                              std::atomic<bool>* pStop, const ProgressFn& progress);

    bool m_bScanDone = false;
    bool m_bStopped = false;
    std::string m_strScanPath;
    DirList m_Entries;
    int m_iLastStatResult = 0;
    bool m_bStopRequest = false;
    unsigned m_uProgressThreshold = DEFAULT_PROGRESS_THRESHOLD;
};
}  // namespace Qor_Engine
