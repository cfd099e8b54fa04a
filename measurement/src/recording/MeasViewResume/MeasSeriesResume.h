#pragma once
// Loads a stored measurement back into the core database: the settings of its
// result file into "core_settings_load" first, then, on a second request, its
// result tables, so that the core can continue the series or show it.
// Recording thread only; the answers go to the core.

#include "Payloads/RecordingSetup.h"
#include "threads/StdMsg.h"

#include <string>
#include <vector>

namespace Qor_Engine
{
class CMeasSeriesResume
{
public:
    static constexpr const char* SINGLE_FILE_EXTENSION = ".zel";
    static constexpr const char* SETTINGS_TABLE = "core_settings";
    static constexpr const char* SETTINGS_LOAD_TABLE = "core_settings_load";

    // LOAD_CORE_SETTINGS_FROM_TEST: answers CORE_SETTINGS_LOAD_RESPONSE 1
    // when the settings were copied, else 0.
    void onCoreSettingsLoad(const CStdMsg& msg);
    // LOAD_MEAS_VAL_TABLES_FROM_TEST: value 1 answers
    // CORE_MEAS_VAL_LOAD_RESPONSE 1 when every table was copied, else 0;
    // any other value answers nothing. Either way the settings must be
    // loaded again before the next data load.
    void onMeasDataLoad(const CStdMsg& msg);

    // Finds the result file of the kept path setup: the single file when the
    // setup continues no series (no series, or a load to look at) and that
    // file exists, else the function's series file. False when the folder
    // cannot be built.
    bool generateFileName();
    void setFullFileName(const char* pszExtension);
    static bool isFileExisting(const std::string& strPathname);
    // The tables a data load copies.
    const std::vector<const char*>& getTableNames() const;

    const std::string& fullFileName() const { return m_strFullFileName; }
    bool isSeriesFile() const { return m_bSeriesFile; }
    bool areSettingsLoaded() const { return m_bSettingsLoaded; }

private:
    bool loadSettings();
    bool loadTables();
    uint32_t measFunction() const;

    CRecordingPathSetup::SData m_PathSetup{};
    std::string m_strFolder;
    std::string m_strFullFileName;
    std::string m_strMeasName;
    const char* m_pszExtension = SINGLE_FILE_EXTENSION;
    bool m_bSeriesFile = false;
    bool m_bSettingsLoaded = false;
};
}  // namespace Qor_Engine
