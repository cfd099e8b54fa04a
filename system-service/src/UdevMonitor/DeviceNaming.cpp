/*
 * Turns a block-device node into what is needed to mount it, working on the text alone without
 * looking at the device. shouldIgnoreDevice sorts out unsupported nodes, which the other functions
 * do not reject. getDeviceTypeAndPrefix yields the type, prefix and number that getMountPath joins
 * into a directory: /dev/sdb1 gives USB, sdb1 and 1, and so /media/UsbDrvB1.
 */
#include "UdevMonitor/DeviceNaming.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Qor_Engine
{
namespace
{
bool startsWith(const std::string& str, const char* pszPrefix)
{
    return str.rfind(pszPrefix, 0) == 0;
}
bool endsWithDigit(const std::string& str)
{
    return !str.empty() && std::isdigit(static_cast<unsigned char>(str.back())) != 0;
}
}  // namespace

std::string getBaseNode(const char* pszPath)
{
    const std::string str = pszPath != nullptr ? pszPath : "";
    const std::size_t slash = str.rfind('/');
    return slash == std::string::npos ? str : str.substr(slash + 1);
}

bool isPartition(const char* pszDevNode)
{
    const std::string strBase = getBaseNode(pszDevNode);
    // A card's whole-disk name already ends in a digit, so the p decides: mmcblk0 is a disk,
    // mmcblk0p1 a partition.
    if (startsWith(strBase, "mmcblk"))
        return strBase.find('p') != std::string::npos && endsWithDigit(strBase);
    return endsWithDigit(strBase);
}

void parseDeviceNumber(std::string& strPart, int& iNumber)
{
    std::string strDigits;
    for (char c : strPart)
        if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            strDigits += c;
    strPart = strDigits;
    iNumber = 0;
    if (strDigits.empty())
        return;
    // strtol signals overflow through errno but never clears it, so an older error would spoil the
    // test below. The INT_MAX check catches values that fit a long but not an int.
    errno = 0;
    const long lValue = std::strtol(strDigits.c_str(), nullptr, 10);
    if (errno == 0 && lValue <= INT_MAX)
        iNumber = static_cast<int>(lValue);
}

CStorageDeviceType::Enum getDeviceTypeAndPrefix(const char* pszDevNode, std::string& strPrefix, int& iNumber)
{
    const std::string strBase = getBaseNode(pszDevNode);
    strPrefix = strBase;
    iNumber = 0;
    if (startsWith(strBase, "sd"))
    {
        std::string strPart = strBase.substr(2);
        parseDeviceNumber(strPart, iNumber);
        return CStorageDeviceType::USB;
    }
    if (startsWith(strBase, "mmcblk"))
    {
        const std::size_t p = strBase.find('p');
        // Skips the card number: mmcblk0p2 leaves 2. Without a p the card's own digits count, so
        // mmcblk1 gives 1.
        std::string strPart = p == std::string::npos ? strBase : strBase.substr(p + 1);
        parseDeviceNumber(strPart, iNumber);
        return CStorageDeviceType::SDCARD;
    }
    // Other families also come back as USB, with number 0.
    return CStorageDeviceType::USB;
}

std::string getMountPath(CStorageDeviceType::Enum eType, const std::string& strPrefix, int iNumber)
{
    if (eType == CStorageDeviceType::USB)
    {
        // The prefix is the full base name, so index 2 is the drive letter: sda with number 0
        // gives /media/UsbDrvA0.
        const char cDrive = strPrefix.size() > 2 ? static_cast<char>(std::toupper(static_cast<unsigned char>(strPrefix[2])))
                                                 : '?';
        return std::string("/media/UsbDrv") + cDrive + std::to_string(iNumber);
    }
    return "/media/SdCard" + std::to_string(iNumber);
}

bool shouldIgnoreDevice(const char* pszDevNode)
{
    if (pszDevNode == nullptr)
        return true;
    const std::string strNode = pszDevNode;
    if (startsWith(strNode, "/dev/mmcblk2") || startsWith(strNode, "/dev/loop") || startsWith(strNode, "/dev/ram"))
        return true;
    const std::string strBase = getBaseNode(pszDevNode);
    // sd followed by the drive letter: the third character names the mount point.
    const bool bUsb = startsWith(strBase, "sd") && strBase.size() >= 3 &&
                      std::isalpha(static_cast<unsigned char>(strBase[2])) != 0;
    // A bare sd, or sd1, has no drive letter and is ignored like a foreign family.
    return !bUsb && !startsWith(strBase, "mmcblk");
}

std::string deviceKeyOf(const std::string& strNode)
{
    std::size_t end = strNode.size();
    // Stops at the last character that is not a digit, so /dev/sda1 and /dev/sda share the key
    // /dev/sda.
    while (end > 0 && std::isdigit(static_cast<unsigned char>(strNode[end - 1])) != 0)
        --end;
    return strNode.substr(0, end);
}
}  // namespace Qor_Engine
