/*
 * Keeps a connection to gpsd and holds the latest position record for other threads to fetch. The
 * thread cycles through waiting, connecting and reading; a failure in either of the last two
 * clears the record and goes back to waiting. While reading, received bytes gather in a buffer,
 * readline cuts lines from it, and gps_read_current turns the next position report into a record.
 * The mutex guards the record and the state is atomic, while the socket and buffers belong to the
 * thread alone.
 */
#include "Soh/GpsDataThread.h"

#include <cstdlib>
#include <cstring>
#include <thread>

namespace Qor_Engine
{
namespace
{
// A value of gpsd's JSON is read up to the next comma, at most this long.
constexpr std::size_t kMaxValueChars = 31;

// The characters from the index up to the next comma, when each is in the
// set and there are not too many.
bool valueText(const std::string& strLine, uint32_t u32Index, const char* pszAllowed, std::string& strValue)
{
    // The comma is required, so a value that ends its line or is the last before the closing brace
    // with no comma after it is refused.
    const std::size_t uComma = strLine.find(',', u32Index);
    if (uComma == std::string::npos || u32Index > strLine.size())
        return false;
    strValue = strLine.substr(u32Index, uComma - u32Index);
    if (strValue.empty() || strValue.size() > kMaxValueChars)
        return false;
    return strValue.find_first_not_of(pszAllowed) == std::string::npos;
}
}  // namespace

CGpsDataThread::CGpsDataThread(std::chrono::milliseconds retryWait)
    : CThreadBase(NO_THREAD_XID, NICE_LEVEL, POLICY_OTHER), m_RetryWait(retryWait)
{
}

CGpsDataThread::~CGpsDataThread()
{
    // The thread is stopped before the close, because it uses m_Tcp without a lock.
    cancel(true);
    m_Tcp.gps_close();
}

bool CGpsDataThread::getGpsData(GPS_DATA_t& out)
{
    std::lock_guard lock(m_Mutex);
    out = m_Data;
    // The record is copied out in any state. It is cleared just before the state leaves reading,
    // so true can come with an empty record; u8Valid tells whether there is a position.
    return m_u32State.load() == STATE_READING;
}

void CGpsDataThread::_run()
{
    m_u32State.store(STATE_WAITING);
    setRecord(GPS_DATA_t{});
    // There is no exit from this loop; the thread ends by cancellation. The first connection
    // attempt comes after one full retry wait.
    for (;;)
        run_state();
}

void CGpsDataThread::run_state()
{
    switch (m_u32State.load())
    {
    case STATE_WAITING:
        // A cancellation point: a stop ends the thread during the wait.
        std::this_thread::sleep_for(m_RetryWait);
        m_u32State.store(STATE_CONNECTING);
        return;
    case STATE_CONNECTING:
        if (do_open())
            m_u32State.store(STATE_READING);
        else
        {
            setRecord(GPS_DATA_t{});
            m_u32State.store(STATE_WAITING);
        }
        return;
    default:
        if (!read_gpsdata())
        {
            setRecord(GPS_DATA_t{});
            m_u32State.store(STATE_WAITING);
        }
        return;
    }
}

bool CGpsDataThread::do_open()
{
    if (!m_Tcp.gps_open(GPSD_ADDRESS, GPSD_PORT))
        return false;
    setRecord(GPS_DATA_t{});
    if (m_Tcp.send(m_pszWatchEnable))
        return true;
    // Closed again because the caller goes back to waiting, and the next attempt opens a new
    // connection.
    m_Tcp.gps_close();
    return false;
}

bool CGpsDataThread::read_gpsdata()
{
    GPS_DATA_t record{};
    if (m_Tcp.gps_read_current(record))
    {
        setRecord(record);
        return true;
    }
    if (m_Tcp.isOpen())
        m_Tcp.send(m_pszWatchDisable);
    m_Tcp.gps_close();
    return false;
}

void CGpsDataThread::setRecord(const GPS_DATA_t& record)
{
    std::lock_guard lock(m_Mutex);
    m_Data = record;
}

bool CGpsDataThread::CTcpGps::gps_open(const char* pszAddress, uint16_t u16Port)
{
    // Bytes left from an earlier connection must not become the start of the first line of this
    // one.
    m_Fill = 0;
    m_strLine.clear();
    return m_Client.connect(pszAddress, u16Port);
}

void CGpsDataThread::CTcpGps::gps_close()
{
    m_Client.close();
}

bool CGpsDataThread::CTcpGps::send(const char* pszText)
{
    return m_Client.isOpen() && m_Client.send(pszText, std::strlen(pszText));
}

bool CGpsDataThread::CTcpGps::gps_read_current(GPS_DATA_t& record)
{
    // False means the connection is gone. A report that lacks mode, latitude or longitude still
    // returns true, with the record left empty.
    record = GPS_DATA_t{};
    if (!m_Client.isOpen())
        return false;
    for (;;)
    {
        if (!readline())
            return false;
        const std::size_t uTpv = m_strLine.find(m_psz_find_tpv_class);
        if (uTpv == std::string::npos)
            continue;
        // Each search begins behind the previous match, so the keys are found only in the order
        // mode, latitude, longitude.
        const std::size_t uMode = m_strLine.find(m_psz_find_mode, uTpv + std::strlen(m_psz_find_tpv_class));
        if (uMode == std::string::npos)
            return true;
        const std::size_t uModeValue = uMode + std::strlen(m_psz_find_mode);
        const std::size_t uLat = m_strLine.find(m_psz_find_lat, uModeValue);
        if (uLat == std::string::npos)
            return true;
        const std::size_t uLatValue = uLat + std::strlen(m_psz_find_lat);
        const std::size_t uLon = m_strLine.find(m_psz_find_lon, uLatValue);
        if (uLon == std::string::npos)
            return true;
        const std::size_t uLonValue = uLon + std::strlen(m_psz_find_lon);
        const bool bMode = gps_readUInt(static_cast<uint32_t>(uModeValue), record.u32Mode);
        const bool bLat = gps_readFloat(static_cast<uint32_t>(uLatValue), record.f64Latitude);
        const bool bLon = gps_readFloat(static_cast<uint32_t>(uLonValue), record.f64Longitude);
        // One unreadable value makes the record invalid, though the others may already be filled
        // in; readers have to check this flag first.
        record.u8Valid = bMode && bLat && bLon ? 1 : 0;
        return true;
    }
}

bool CGpsDataThread::CTcpGps::gps_readUInt(uint32_t u32Index, uint32_t& u32Value) const
{
    u32Value = 0;
    std::string strValue;
    if (!valueText(m_strLine, u32Index, "0123456789", strValue))
        return false;
    u32Value = static_cast<uint32_t>(std::strtoul(strValue.c_str(), nullptr, 10));
    return true;
}

bool CGpsDataThread::CTcpGps::gps_readFloat(uint32_t u32Index, double& f64Value) const
{
    f64Value = 0.0;
    std::string strValue;
    if (!valueText(m_strLine, u32Index, "-.0123456789", strValue))
        return false;
    char* pEnd = nullptr;
    const double f64Parsed = std::strtod(strValue.c_str(), &pEnd);
    // The allowed characters also admit text such as "1.2.3" or "4-5"; strtod stops early there,
    // and the leftover characters cause a refusal with the value still 0.
    if (pEnd == strValue.c_str() || *pEnd != '\0')
        return false;
    f64Value = f64Parsed;
    return true;
}

bool CGpsDataThread::CTcpGps::readline()
{
    for (;;)
    {
        const void* pLf = std::memchr(m_acBuffer, '\n', m_Fill);
        if (pLf != nullptr)
        {
            // With "ab", a line feed and "cd" in the buffer, m_Fill is 5 and uLength 2: the line
            // becomes "ab", m_Fill drops to 2 and "cd" moves to the front. The ranges can overlap,
            // hence memmove.
            const std::size_t uLength = static_cast<const char*>(pLf) - m_acBuffer;
            m_strLine.assign(m_acBuffer, uLength);
            m_Fill -= uLength + 1;
            std::memmove(m_acBuffer, m_acBuffer + uLength + 1, m_Fill);
            return true;
        }
        if (!read())
            return false;
    }
}

bool CGpsDataThread::CTcpGps::read()
{
    m_strLine.clear();
    // A report longer than the buffer is dropped; reading goes on.
    if (m_Fill == BUFFER_SIZE)
        m_Fill = 0;
    // At least one byte is free here thanks to the reset above; a request for none could return 0,
    // which the next test takes for a closed connection.
    const ssize_t iReceived = m_Client.receive(m_acBuffer + m_Fill, BUFFER_SIZE - m_Fill);
    if (iReceived <= 0)
    {
        m_Fill = 0;
        m_Client.close();
        return false;
    }
    m_Fill += static_cast<std::size_t>(iReceived);
    return true;
}
}  // namespace Qor_Engine
