#pragma once
// Result files: a measurement (".zel"), a measurement series (".zelms") or a
// sound-insulation measurement (".zelsi") as an SQLite database copied from
// the core database and closed by the signature trailer. Recording thread
// only.

#include "recording/FileCtrl.h"
#include "recording/LockFile.h"

#include <string>
#include <vector>

namespace Qor_Engine
{
class CResultsFileExporter;

class CZelFile : public CFileCtrlBase, public CLockFile
{
public:
    static constexpr unsigned ATTEMPTS = 3;
    static constexpr unsigned ATTEMPT_PAUSE_MS = 100;

    CZelFile(const std::vector<const char*>& dstTableNames, uint32_t u32NamingFlags)
        : m_DstTableNames(dstTableNames), m_u32NamingFlags(u32NamingFlags)
    {
    }

    std::string getIndividualFileName() const override { return {}; }
    std::string getFileNameExtension() const override { return "zel"; }

    // Names, writes and signs the file, then gives it its final name and
    // pushes it. A file that could not be written or signed keeps its hidden
    // name, is not pushed, and the result is false.
    bool writeTables(const CRecordingPathSetup::SData& pathSetup, const std::vector<const char*>& srcTableNames);
    // The same file under its hidden name only, for a measurement that goes
    // on: written and signed as "<hidden name>.part", then renamed over the
    // last one; a file that is not whole leaves the last one as it was.
    // Never named finally, never pushed.
    bool writeProvisionalTables(const CRecordingPathSetup::SData& pathSetup,
                                const std::vector<const char*>& srcTableNames);
    // The settings, then the data tables, into the database at the path.
    // Throws when the file cannot be opened.
    bool writeFile(const std::string& strPath, const std::vector<const char*>& srcTableNames);
    bool copyBaseTables(CResultsFileExporter& exporter);
    bool copyDataTables(CResultsFileExporter& exporter, const std::vector<const char*>& srcTableNames);

private:
    std::vector<const char*> m_DstTableNames;
    uint32_t m_u32NamingFlags;
};

class CZelMsFile : public CZelFile
{
public:
    using CZelFile::CZelFile;
    std::string getFileNameExtension() const override { return "zelms"; }
};

class CZelSiFile : public CZelFile
{
public:
    using CZelFile::CZelFile;
    std::string getFileNameExtension() const override { return "zelsi"; }
};
}  // namespace Qor_Engine
