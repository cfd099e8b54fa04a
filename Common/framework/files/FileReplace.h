#pragma once
// Replaces one file as a whole: the new content goes into a hidden temporary
// file in the same folder, which is flushed to storage and then renamed over
// the file. Readers see the old file or the whole new one; a full or pulled
// card, or a write that fails part-way, leaves the old file as it was and no
// temporary file behind.
//
// The folder is an open descriptor, so that a caller that reached it without
// following links (names from remote clients) writes exactly there.

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
class CFileReplace
{
public:
    // The folder descriptor stays the caller's and must stay open until the
    // object is gone. pszTempStem names the temporary file (".zelcfg-write.").
    CFileReplace(int iFolderFd, std::string strName, const char* pszTempStem);
    // A replacement that was not committed is given up: the temporary file
    // goes, the old file stays.
    ~CFileReplace();
    CFileReplace(const CFileReplace&) = delete;
    CFileReplace& operator=(const CFileReplace&) = delete;

    // Creates the temporary file with the mode; false with error() set.
    bool open(mode_t mode);
    // All of the bytes or false (error() set; a short write is ENOSPC when
    // the system gave no reason).
    bool write(const void* pData, std::size_t length);
    // Flushes and closes the temporary file, renames it over the name and
    // flushes the folder. False with error() set, the old file kept.
    bool commit();

    // The errno of the call that failed.
    int error() const { return m_iErr; }

private:
    bool fail();
    void giveUp();

    int m_iFolderFd;
    std::string m_strName;
    std::string m_strTempStem;
    std::string m_strTemp;  // empty while no temporary file exists
    int m_iFd = -1;
    int m_iErr = 0;
};
}  // namespace Qor_Engine
