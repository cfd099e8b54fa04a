#include "Payloads/TextTimeNetwork.h"

namespace Qor_Engine
{
// Constant-initialised, so the units that convert nested texts and network
// entries before main never see them unbuilt.
constinit const CString String;
constinit const CLongString LongString;
constinit const CDate Date;
constinit const CTimer Timer;
constinit const CWIFIConnectionItem WIFIConnectionItem;
constinit const CWIFIHiddenNetwork WIFIHiddenNetwork;
constinit const CWifiConnectionState WifiConnectionState;
constinit const CWifiEntriesList WifiEntriesList;
}  // namespace Qor_Engine
