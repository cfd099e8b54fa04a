#include "recording/MeasViewResume/MeasSeriesResume.h"

#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/ThreadAccessors.h"
#include "ThreadIdsMeasurement.h"
#include "RuntimeEnv.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"
#include "recording/FileCtrl.h"
#include "recording/ResultsFileExporter.h"
#include "recording/ZelFileHasher.h"

#include <cstring>
#include <exception>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
void answerCore(CParams::Enum eId, unsigned value)
{
    CStdMsg answer(eId, REC, value);
    ICommQSCore()->send(answer);
}
}  // namespace

uint32_t CMeasSeriesResume::measFunction() const
{
    return m_PathSetup.MeasFunction < CMeasFunction::ENUM_N ? m_PathSetup.MeasFunction : CMeasFunction::SLM;
}

bool CMeasSeriesResume::isFileExisting(const std::string& strPathname)
{
    return !strPathname.empty() && ::access(RuntimeEnv::path(strPathname).c_str(), F_OK) == 0;
}

void CMeasSeriesResume::setFullFileName(const char* pszExtension)
{
    m_pszExtension = pszExtension;
    m_strFullFileName = m_strFolder + "/" + m_strMeasName + pszExtension;
}

bool CMeasSeriesResume::generateFileName()
{
    // The folder check keeps a project name from outside within the
    // projects folder.
    m_strFolder = CFileCtrlBase::createRecordingProjectPath(m_PathSetup, &m_strMeasName, false);
    if (m_strFolder.empty())
    {
        m_strFullFileName.clear();
        return false;
    }
    // The explorer marks every stored measurement it hands over as a series
    // going on; only a resume goes on, though. A measurement loaded to be
    // looked at is read from its single file where its folder holds one, as
    // a folder of a single measurement does.
    const bool bContinued = m_PathSetup.SeriesStarted != 0 && m_PathSetup.ResumeAction != 0;
    if (!bContinued)
    {
        setFullFileName(SINGLE_FILE_EXTENSION);
        if (isFileExisting(m_strFullFileName))
        {
            m_bSeriesFile = false;
            return true;
        }
    }
    setFullFileName(CMeasFunction::m_pi8SeriesResumeFileExtensionTable[measFunction()]);
    m_bSeriesFile = true;
    return true;
}

const std::vector<const char*>& CMeasSeriesResume::getTableNames() const
{
    return m_bSeriesFile ? *CMeasFunction::m_eSeriesResumeTableNamesTable[measFunction()]
                         : *CMeasFunction::m_eMeasLoadTableNamesTable[measFunction()];
}

bool CMeasSeriesResume::loadSettings()
{
    if (!generateFileName() || !isFileExisting(m_strFullFileName))
    {
        ZEL_LOG(WARNING, "Resume Measurement failed: file name '%s%s' does not exist", m_strMeasName.c_str(),
                m_pszExtension);
        return false;
    }
    const std::string strFile = RuntimeEnv::path(m_strFullFileName);
    if (TaManager().isTypeApproved() && !CZelFileHasher::verifyHash(strFile))
    {
        ZEL_LOG(WARNING, "Resume measurement settings load failed: '%s%s' is not signed by this program",
                m_strMeasName.c_str(), m_pszExtension);
        return false;
    }
    try
    {
        CResultsFileExporter exporter(strFile.c_str());
        const int iRows = exporter.ImportTable(SETTINGS_TABLE, SETTINGS_LOAD_TABLE, false);
        exporter.Flush();
        if (iRows < 1)
            return false;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Resume measurement settings load failed: %s", e.what());
        return false;
    }
    m_bSettingsLoaded = true;
    ZEL_LOG(DEBUG, "Copied core_settings table from '%s%s' to core settings_load table of the internal data base",
            m_strMeasName.c_str(), m_pszExtension);
    return true;
}

void CMeasSeriesResume::onCoreSettingsLoad(const CStdMsg& msg)
{
    m_bSettingsLoaded = false;
    bool bLoaded = false;
    if (msg.hasPayload() && msg.hheapobj().getAllocatedSize() >= sizeof(m_PathSetup))
    {
        std::memcpy(&m_PathSetup, msg.getpValue(), sizeof(m_PathSetup));
        bLoaded = loadSettings();
    }
    answerCore(CParams::CORE_SETTINGS_LOAD_RESPONSE, bLoaded ? 1 : 0);
}

bool CMeasSeriesResume::loadTables()
{
    // A table that does not arrive leaves the core with part of a
    // measurement: that is a failed load, never a finished one.
    const char* pszTable = "";
    try
    {
        CResultsFileExporter exporter(RuntimeEnv::path(m_strFullFileName).c_str());
        bool bOk = true;
        for (const char* pszName : getTableNames())
        {
            pszTable = pszName;
            if (exporter.ImportTable(pszName, pszName, false) < 0)
            {
                ZEL_LOG(WARNING, "Measurement data load failed: table %s of '%s%s' was not copied", pszName,
                        m_strMeasName.c_str(), m_pszExtension);
                bOk = false;
                break;
            }
        }
        exporter.Flush();
        return bOk;
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Measurement data load failed: %s (table %s)", e.what(), pszTable);
        return false;
    }
}

void CMeasSeriesResume::onMeasDataLoad(const CStdMsg& msg)
{
    const bool bSettingsLoaded = m_bSettingsLoaded;
    m_bSettingsLoaded = false;
    if (msg.getUInt() != 1)
        return;
    answerCore(CParams::CORE_MEAS_VAL_LOAD_RESPONSE, bSettingsLoaded && loadTables() ? 1 : 0);
}
}  // namespace Qor_Engine
