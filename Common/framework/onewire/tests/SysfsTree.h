#pragma once
// A fake sysfs tree under a private runtime root: attribute files are plain
// files, so a test lays out what the kernel would show and reads back what
// the code wrote.

#include "TempRoot.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zeltest
{
class CSysfsTree
{
public:
    // Creates the file and its folders with the given content.
    void put(const std::string& strAbsolute, const std::string& strContent) const
    {
        const std::filesystem::path file = m_Root / strAbsolute;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << strContent;
    }
    // The content, or "<missing>" when the file does not exist.
    std::string get(const std::string& strAbsolute) const
    {
        std::ifstream in(m_Root / strAbsolute, std::ios::binary);
        if (!in)
            return "<missing>";
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void remove(const std::string& strAbsolute) const
    {
        std::error_code ec;
        std::filesystem::remove(m_Root / strAbsolute, ec);
    }
    bool exists(const std::string& strAbsolute) const { return std::filesystem::exists(m_Root / strAbsolute); }
    std::filesystem::path real(const std::string& strAbsolute) const { return m_Root / strAbsolute; }

private:
    CTempRoot m_Root;
};
}  // namespace zeltest
