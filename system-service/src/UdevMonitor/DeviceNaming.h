#pragma once
// From a block-device node to what the storage unit makes of it: disk or
// partition, medium type, number and mount point under "/media". Only SD
// cards (mmcblk*, not the on-board mmcblk2) and USB drives (sd*) count;
// every other node family is ignored, so that two families can never share
// a mount point.

#include "ValueSets/RecordingSelections.h"

#include <string>

namespace Qor_Engine
{
// The part after the last "/" (the whole text when there is none).
std::string getBaseNode(const char* pszPath);
// A partition, not a whole disk: mmcblk<n>p<m>, sd<x><m>.
bool isPartition(const char* pszDevNode);
// The medium type; prefix = the base name, number = the partition number.
CStorageDeviceType::Enum getDeviceTypeAndPrefix(const char* pszDevNode, std::string& strPrefix, int& iNumber);
// The digits of strPart as a number (0 for none or one out of range); strPart
// keeps only its digits.
void parseDeviceNumber(std::string& strPart, int& iNumber);
// "/media/UsbDrv" + third letter of the prefix in capitals + number, or
// "/media/SdCard" + number.
std::string getMountPath(CStorageDeviceType::Enum eType, const std::string& strPrefix, int iNumber);
// Nodes the monitor leaves alone: the board's own memory, loop and RAM
// devices, and every family other than sd* and mmcblk*.
bool shouldIgnoreDevice(const char* pszDevNode);
// The node with its trailing digits removed: the device map's key.
std::string deviceKeyOf(const std::string& strNode);
}  // namespace Qor_Engine
