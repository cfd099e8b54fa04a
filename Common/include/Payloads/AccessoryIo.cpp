#include "Payloads/AccessoryIo.h"

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CAccessorySensorListEntry AccessorySensorListEntry;
constinit const CAccessoryDevicesList AccessoryDevicesList;
constinit const CAccessoryExplorerEntry AccessoryExplorerEntry;
constinit const CAccessoryExplorerEntriesList AccessoryExplorerEntriesList;
constinit const CAccessoryExplorerListEntryAction AccessoryExplorerListEntryAction;
constinit const CAccessoryDetailedInfoRow AccessoryDetailedInfoRow;
constinit const CAccessoryDigiIoInputStatus AccessoryDigiIoInputStatus;
constinit const CAccessoryDetailedDeviceInfo AccessoryDetailedDeviceInfo;
constinit const CAccessoryM8DigiInputStatus AccessoryM8DigiInputStatus;
constinit const CAccessoryM8DigiOutputStatus AccessoryM8DigiOutputStatus;
constinit const CM8DigiIoEvents M8DigiIoEvents;
constinit const CM8DigiIoLedActivation M8DigiIoLedActivation;
constinit const CM8DigiIoLedUpdateMask M8DigiIoLedUpdateMask;
constinit const CM8DigiIoLedOut M8DigiIoLedOut;
constinit const CPowerLedSetup PowerLedSetup;

bool CAccessoryDevicesList::add(SData& d, const CAccessorySensorListEntry::SData& entry)
{
    // A count beyond the array (a record from elsewhere) counts as full.
    if (d.NumOfDevices >= MAX_DEVICES)
        return false;
    d.Devices[d.NumOfDevices++] = entry;
    return true;
}
}  // namespace Qor_Engine
