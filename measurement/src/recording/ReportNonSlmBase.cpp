#include "recording/ReportNonSlmBase.h"

namespace Qor_Engine
{
int CReportNonSlmBase::writeReportRecfileHwCfgSection(const CRecordingHwsetup::SData& hw,
                                                      const CRecordingGeneralSetup::SData& general, bool bUtc)
{
    if (!isOpen())
        return 0;
    try
    {
        writeBufferToFile(m_pszHwCfgTitle);
        CRecordingGeneralSetup::SData zone = general;
        zone.UseUtc = bUtc ? 1 : 0;
        return writeRecfileHwCfgSectionDeviceInfo(hw) != 0 &&
                       writeRecfileHwCfgSectionMicTypeAndStatus(hw, general.DecimalSeparator == 1) != 0 &&
                       writeRecfileHwCfgSectionTimezone(zone) != 0
                   ? 1
                   : 0;
    }
    catch (const CWrittenBytesException&)
    {
        return 0;
    }
}
}  // namespace Qor_Engine
