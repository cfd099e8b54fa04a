#include "recording/AcousticsRecordingServices.h"

#include <cstring>

namespace Qor_Engine
{
unsigned CAcousticsRecordingServices::handle(const char* pszHandler, const CStdMsg& msg)
{
    const auto is = [pszHandler](const char* pszName) { return std::strcmp(pszHandler, pszName) == 0; };
    if (is("onStipaANExport"))
        m_Export.onExportTrigger(msg);
    else if (is("onStipaANImportList"))
        m_Import.onImportListTrigger(msg);
    else if (is("onStipaScrollImportList"))
        m_Import.onScrollImportList(msg);
    else if (is("onStipaSelectEntry"))
        m_Import.onSelectEntry(msg);
    else
        return m_Others.handle(pszHandler, msg);
    return 0;
}
}  // namespace Qor_Engine
