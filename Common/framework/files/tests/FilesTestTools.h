#pragma once
// Building blocks of the file-toolkit tests: small trees on disk, and a way
// to make a running folder listing fail as a failing card would.

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
namespace fs = std::filesystem;

inline void makeFile(const fs::path& path, const std::string& strContent = "")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << strContent;
}

inline bool exists(const fs::path& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Swaps the descriptor of this process's open listing of `folder` for one
// on a regular file: the listing's next read of the kernel then fails with
// ENOTDIR. Entries already buffered are still handed out, as they would be
// when a card fails part-way. Returns false when no listing of the folder
// is open.
inline bool breakListingOf(const fs::path& folder, const fs::path& anyRegularFile)
{
    const fs::path wanted = fs::canonical(folder);
    for (const fs::directory_entry& fdEntry : fs::directory_iterator("/proc/self/fd"))
    {
        std::error_code ec;
        const fs::path target = fs::read_symlink(fdEntry.path(), ec);
        if (ec || target != wanted)
            continue;
        const int iFd = std::atoi(fdEntry.path().filename().c_str());
        const int iFile = ::open(anyRegularFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (iFile < 0)
            return false;
        const bool bDone = ::dup2(iFile, iFd) == iFd;
        ::close(iFile);
        return bDone;
    }
    return false;
}

inline std::string joinLines(const std::vector<std::string>& lines)
{
    std::string strText;
    for (const std::string& strLine : lines)
        strText += strLine + "\n";
    return strText;
}
}  // namespace zeltest
