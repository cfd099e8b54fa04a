#pragma once
// The build's version line (cmake/BuildVersion.cmake writes it beside the
// build folder's CMakeCache.txt) laid as a root's "/etc/build", as
// scripts/run.sh lays it: a program a test starts there names the build that
// answers. A root that has a version file keeps it (a test that needs
// another writes its own first).

#include <filesystem>
#include <string>

namespace zeltest
{
inline void layBuildVersion(const std::filesystem::path& root)
{
    std::error_code ec;
    if (root.empty() || std::filesystem::exists(root / "etc" / "build", ec))
        return;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (std::filesystem::path dir = exe.parent_path(); !ec && !dir.empty(); dir = dir.parent_path())
    {
        if (std::filesystem::exists(dir / "CMakeCache.txt", ec))
        {
            if (std::filesystem::exists(dir / "etc-build", ec))
            {
                std::filesystem::create_directories(root / "etc", ec);
                std::filesystem::copy_file(dir / "etc-build", root / "etc" / "build", ec);
            }
            return;
        }
        if (dir == dir.root_path())
            return;
    }
}
}  // namespace zeltest
