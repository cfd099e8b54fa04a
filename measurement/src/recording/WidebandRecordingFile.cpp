#include "recording/WidebandRecordingFile.h"

#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstring>

namespace Qor_Engine
{
int CWidebandRecordingFile::writeRecfileMainTitle(const CRecordingSlmSetup::SData&)
{
    return CRecordingFileBase::writeRecfileMainTitle(m_pszMainFileTitle);
}

void CWidebandRecordingFile::invalidateSlmFinalData()
{
    std::memset(&m_SlmDataFinalData, 0, sizeof(m_SlmDataFinalData));
    unsigned n = m_SlmSetupData.NumOfSignals;
    if (n > CRecordingSlmWbData::LEVELS_N)
    {
        ZEL_ASSERT(false, "m_SlmSetupData.NumOfSignals <= _countof(m_SlmDataFinalData.Value)");
        n = CRecordingSlmWbData::LEVELS_N;
    }
    for (unsigned i = 0; i < n; ++i)
        m_SlmDataFinalData.Levels[i] = -0.0f;
}

int CWidebandRecordingFile::writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    const std::string strTitles = createSignalTitleRow(setup);
    m_u32TitleRowLength = static_cast<uint32_t>(strTitles.size());
    const std::string strUnits = createSignalUnitRow(setup);
    const std::size_t titleLength = std::strlen(m_pszMeWBLogTitle);
    return write(m_pszMeWBLogTitle, static_cast<unsigned>(titleLength)) == static_cast<ssize_t>(titleLength) &&
                   write(strTitles.data(), static_cast<unsigned>(strTitles.size())) ==
                       static_cast<ssize_t>(strTitles.size()) &&
                   write(strUnits.data(), static_cast<unsigned>(strUnits.size())) ==
                       static_cast<ssize_t>(strUnits.size())
               ? 1
               : 0;
}

int CWidebandRecordingFile::writeReportDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& data)
{
    const std::size_t titleLength = std::strlen(m_pszMeWBLogRepTitle);
    if (write(m_pszMeWBLogRepTitle, static_cast<unsigned>(titleLength)) != static_cast<ssize_t>(titleLength))
        return 0;
    // A repeated timer restarts its values: no single row covers the period.
    if (m_SlmSetupData.TimerMode < CTimerMode::REPEATED)
        return writeDatarow(numOfSignals, data, m_SlmSetupData) ? 1 : 0;
    return writeNotAvailableInRepeatModeLine();
}

int CWidebandRecordingFile::finalizeRecfile(const CRecordingSlmSetup::SData& setup)
{
    if (!isOpen())
        return 0;
    unsigned n = setup.NumOfSignals;
    if (n > CRecordingSlmSetup::SIGNALS_N)
    {
        ZEL_ASSERT(false, "slmSetupData.NumOfSignals <= _countof(slmSetupData.Signal)");
        n = CRecordingSlmSetup::SIGNALS_N;
    }
    if (writeReportDatarow(n, m_SlmDataFinalData) == 0)
    {
        ZEL_LOG(ERROR, "Failed to finalize wideband recording data: %d!", errno);
        return 0;
    }
    return CRecordingFileBase::finalizeRecfile(setup.HwSetup);
}
}  // namespace Qor_Engine
