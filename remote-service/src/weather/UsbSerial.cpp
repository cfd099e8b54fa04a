/*
 * Keeps a station's serial port usable across reconnects by remembering the last path and whether
 * the last open worked. A re-open tries that path first and asks the driver for a new one only
 * when the node is gone; the remembered result decides whether the driver's recovery hook runs.
 * The command and query helpers expect an open port.
 */
#include "weather/UsbSerial.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/Directory.h"

#include <cerrno>

namespace Qor_Engine
{
ZeUsbSerial::ZeUsbSerial()
{
    setBaudRate(19200);
    setDataBits(8);
    setParity(PARITY_NONE);
    setStopBits(1);
}

bool ZeUsbSerial::openPort(const std::string& strPath)
{
    // Stored before the attempt, so that reopenPort can retry the path after a failed open.
    m_strDevicePath = strPath;
    m_bLastOpenOk = ZeSensorSerial::openPort(strPath);
    return m_bLastOpenOk;
}

bool ZeUsbSerial::reopenPort()
{
    if (isOpen())
        return true;
    if (m_strDevicePath.empty())
        return false;
    const bool bWasFailing = !m_bLastOpenOk;
    bool bOpen = ZeSensorSerial::openPort(m_strDevicePath);
    if (bOpen)
    {
        m_bLastOpenOk = true;
        if (bWasFailing)
            onReopenedPortRecovery();
        return true;
    }
    // Only a missing node starts the search; after any other error the known path is kept for the
    // next try.
    if (lastError() == ENOENT)
    {
        const std::string strRecovered = recoverPathname();
        if (!strRecovered.empty())
        {
            // Stores the recovered path as the known one, even if it does not open.
            bOpen = openPort(strRecovered);
            if (bOpen)
            {
                ZEL_LOG(DEBUG, "Successfully re-open USB port after pathname recovery: %s", strRecovered.c_str());
                onReopenedPortRecovery();
            }
            return bOpen;
        }
    }
    m_bLastOpenOk = false;
    return false;
}

bool ZeUsbSerial::portWriteCmd(const std::string& strCommand, unsigned uAddress)
{
    std::string strOut = strCommand;
    // "0R1" for address 3 goes out as "3R1" and CR LF. Only the last digit of the address counts,
    // so 12 gives "2"; a command that starts otherwise is sent unchanged.
    if (!strOut.empty() && strOut[0] == '0')
        strOut[0] = static_cast<char>('0' + uAddress % 10);
    strOut += m_pszCmdTerm;
    return portWrite(strOut.data(), strOut.size()) == static_cast<long>(strOut.size());
}

std::string ZeUsbSerial::portQuery(const std::string& strCommand, unsigned uAddress)
{
    if (!portWriteCmd(strCommand, uAddress))
        return {};
    return portReadLine(QUERY_TIMEOUT_MS);
}

bool ZeUsbSerial::isStationNode(std::string_view name, std::string_view prefix, std::string_view infix)
{
    // The size test keeps the start of substr within the name: "ttyUSB0" leaves an empty rest,
    // which fails the infix test.
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.substr(prefix.size() + 1).starts_with(infix);
}

std::string ZeUsbSerial::findStationNode(const std::function<bool(std::string_view name)>& accept)
{
    CDirectory folder;
    // A folder that cannot be read looks to the caller like one without a station.
    if (!folder.scandir(RuntimeEnv::path(m_weather_port_name_folder), CDirectory::SCAN_FILES_ONLY, nullptr))
        return {};
    for (std::size_t i = 0; i < folder.count(); ++i)
    {
        const char* pszName = folder[i].m_szName;
        if (accept(pszName))
            return std::string(m_weather_port_name_folder) + "/" + pszName;
    }
    return {};
}
}  // namespace Qor_Engine
