#pragma once
// Where the build folder and the source folder lie, found when a test runs
// rather than compiled into it. A test's paths to the programs it starts
// are compiled in relative to the build folder (zel_test_build_paths), so
// that its object is the same in every clone of the sources and the
// compiler cache serves a fresh clone at another place.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace zeltest
{
namespace detail
{
[[noreturn]] inline void noBuildFolder(const std::string& strWhy)
{
    std::fprintf(stderr, "the test finds no build folder: %s\n", strWhy.c_str());
    std::exit(2);
}
}  // namespace detail

// The folder above the running executable that holds CMakeCache.txt.
inline const std::filesystem::path& buildFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec)
            detail::noBuildFolder("/proc/self/exe: " + ec.message());
        for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path())
        {
            if (std::filesystem::exists(dir / "CMakeCache.txt", ec))
                return dir;
            if (dir == dir.root_path())
                break;
        }
        detail::noBuildFolder("no CMakeCache.txt above " + exe.string());
    }();
    return folder;
}

// The sources the build folder was configured from.
inline const std::filesystem::path& sourceFolder()
{
    static const std::filesystem::path folder = [] {
        const std::string strKey = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        std::ifstream in(buildFolder() / "CMakeCache.txt");
        for (std::string strLine; std::getline(in, strLine);)
        {
            if (strLine.compare(0, strKey.size(), strKey) == 0)
                return std::filesystem::path(strLine.substr(strKey.size()));
        }
        detail::noBuildFolder((buildFolder() / "CMakeCache.txt").string() + " names no source folder");
    }();
    return folder;
}

// A path of the build folder, given relative to it, as it lies now. The text
// stays valid for the whole run, so that it goes wherever a C string does.
inline const char* inBuild(const char* pszRelative)
{
    static std::mutex lock;
    static std::map<std::string, std::string> paths;
    const std::lock_guard guard(lock);
    auto [it, bNew] = paths.try_emplace(pszRelative);
    if (bNew)
    {
        std::filesystem::path path = (buildFolder() / pszRelative).lexically_normal();
        if (!path.has_filename())  // the folder itself, without its trailing slash
            path = path.parent_path();
        it->second = path.string();
    }
    return it->second.c_str();
}

inline const char* sourceFolderText()
{
    static const std::string str = sourceFolder().string();
    return str.c_str();
}
}  // namespace zeltest
