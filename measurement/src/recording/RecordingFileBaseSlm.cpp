/*
 * Writes the header of a level-meter text file as a chain of sections, each returning 1 or 0,
 * where the first 0 ends the header. The setup handed to setupRecording is static, so all files of
 * the measurement share one copy. setupRecording has to run before that copy can be used to open a
 * file, and the file has to be open before a section writes anything.
 */
#include "recording/RecordingFileBaseSlm.h"

#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"
#include "time/SystemTime.h"

#include <cstdio>

namespace Qor_Engine
{
CRecordingSlmSetup::SData CRecordingFileBaseSlm::m_SlmSetupData{};
bool CRecordingFileBaseSlm::m_bSetupValid = false;

void CRecordingFileBaseSlm::setupRecording(const CRecordingSlmSetup::SData& setup)
{
    m_SlmSetupData = setup;
    // The count is cut in the stored copy, so code that loops over NumOfSignals stays within
    // SIGNALS_N even where the assertion does not stop the program.
    if (m_SlmSetupData.NumOfSignals > CRecordingSlmSetup::SIGNALS_N)
    {
        ZEL_ASSERT(false);
        m_SlmSetupData.NumOfSignals = CRecordingSlmSetup::SIGNALS_N;
    }
    m_bSetupValid = true;
}

bool CRecordingFileBaseSlm::openFile(const CRecordingSlmSetup::SData& setup, unsigned flags)
{
    // The comparison is by address: only the shared copy depends on the valid flag, and a setup
    // the caller owns goes through unchecked.
    if (&setup == &m_SlmSetupData && !m_bSetupValid)
        return false;
    // The selector is set before the base class opens the file. NO_NUMBER stands for a path setup
    // that does not use the sub-index.
    if (getSubIndexSelector() == SUBIDX_SLM_LOG)
        setFileSubIndex(SUBIDX_SLM_LOG,
                        setup.PathSetup.UseFileSubIndex != 0 ? setup.PathSetup.FileSubIndex : CSystemTime::NO_NUMBER);
    return CRecordingFileBase::openFile(setup.PathSetup, flags);
}

int CRecordingFileBaseSlm::writeRecfileHeader(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        recordingHeaderReset();
        if (writeRecfileMainTitle(setup) == 0 || writeRecfileHwCfgSection(setup) == 0 ||
            writeRecfileMeSetupSection(setup) == 0 ||
            writeRecfileTimeSection(setup.GeneralSetup, setup.GeneralSetup.UseUtc != 0 ? TIME_IN_UTC : 0) == 0)
            return 0;
        return writeRecfileResultSectionHeader(setup);
    }
    catch (const std::exception& e)
    {
        // The catch takes every std::exception, so a failure other than a short write, such as a
        // failed allocation, also becomes a 0.
        ZEL_LOG(ERROR, "Exception while writing recording file header: %s", e.what());
        return 0;
    }
}

int CRecordingFileBaseSlm::writeRecfileHwCfgSection(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszHwCfgTitle);
        return writeRecfileHwCfgSectionDeviceInfo(setup.HwSetup) != 0 &&
                       writeRecfileHwCfgSectionMicTypeAndStatus(setup.HwSetup,
                                                                setup.GeneralSetup.DecimalSeparator == 1) != 0 &&
                       writeRecfileHwCfgSectionTimezone(setup.GeneralSetup) != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}

void CRecordingFileBaseSlm::formatTenths(char* pszText, std::size_t size, uint32_t u32Ms, bool bComma)
{
    // Tenths are cut, not rounded: 3725990 ms gives 3725 s and 990 / 100 = 9, so "01:02:05.9".
    // Hours do not wrap at 24; the largest value, 4294967295 ms, gives "1193:02:47.2", which still
    // fits 16 bytes.
    const uint32_t u32Seconds = u32Ms / 1000;
    std::snprintf(pszText, size, bComma ? "%02u:%02u:%02u,%1u" : "%02u:%02u:%02u.%1u", u32Seconds / 3600,
                  u32Seconds / 60 % 60, u32Seconds % 60, u32Ms % 1000 / 100);
}

int CRecordingFileBaseSlm::writeRecfileMeSetupSection(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszMeSetupTitle);
        writeCurrentConfigValuePair(setup.PathSetup, setup.GeneralSetup);
        // A mode outside the table gives an empty value, so the row keeps its key and nothing is
        // read past the table.
        writeSetupKeyValuePair(m_pszMeStpTimerMode, setup.TimerMode < CTimerMode::ENUM_N
                                                        ? CTimerMode::m_pi8ReportTextTable[setup.TimerMode]
                                                        : "");
        char szTime[32];
        if (setup.TimerMode == CTimerMode::CONTINUOUS)
            std::snprintf(szTime, sizeof(szTime), "--:--:--");
        else
        {
            // TimerSet is in milliseconds and the fraction is dropped: 90500 gives "00:01:30".
            const uint32_t u32Seconds = setup.TimerSet / 1000;
            std::snprintf(szTime, sizeof(szTime), "%02u:%02u:%02u", u32Seconds / 3600, u32Seconds / 60 % 60,
                          u32Seconds % 60);
        }
        writeSetupKeyValuePair(m_pszMeStpTimerSet, szTime);
        // Reports have no logging interval, so this row appears in logs only.
        if (fileType() == FILE_TYPE_LOG)
        {
            formatTenths(szTime, sizeof(szTime), setup.RecordingInterval, setup.GeneralSetup.DecimalSeparator == 1);
            writeSetupKeyValuePair(m_pszMeStpLogInterval, szTime);
        }
        return 1;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}
}  // namespace Qor_Engine
