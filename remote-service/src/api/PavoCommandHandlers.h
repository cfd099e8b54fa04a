#pragma once
// PavoCore's requests on the configuration-setup socket: loads of stored
// configuration files and backups for the configuration explorer, the
// answers to the loads that the control API asked PavoCore for, and the
// time-zone result. All run on the setup socket's thread; a load runs there
// to its end.

#include "links/ResponseHandlerBase.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class PavoCommandHandlers final : public CResponseHandlerBase
{
public:
    PavoCommandHandlers();

    // Loads the configuration file of that name into ZelNonTA; 0 or an
    // error number, its text in strError.
    static uint32_t doConfigLoad(const char* pszName, EThreadXID eSender, std::string& strError, bool bFlag,
                                 uint32_t u32Source);
    // A result of the configuration operations as a CRemoteResponseError member.
    static uint32_t translateParserError(uint32_t u32Result);
    static int sendToPavoCore(CStdMsg& msg);

private:
    unsigned onExplorerConfigLoad(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned onExplorerBackupConfigSave(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned onExplorerConfigFromFileResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned onOsCoreMeasFuncLoadResponse(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    unsigned onTimeZoneSetSuccess(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
};
}  // namespace Qor_Engine
