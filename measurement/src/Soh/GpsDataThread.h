#pragma once
// The instrument's position from the GPS daemon (gpsd, outside the system,
// JSON reports on TCP port 2947 of the local host). A plain thread that
// connects, subscribes, keeps the fix mode, latitude and longitude of the
// latest position report, and reconnects 10 s after every failure, without
// logging: without gpsd it simply keeps trying.
//
// The state-of-health thread owns the one instance, starts it at the start
// of its run, cancels it at the end and reads the position every 10 s.

#include "threads/ThreadBase.h"
#include "threads/sockets/TcpClient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class CGpsDataThread : public CThreadBase
{
public:
    static constexpr const char* GPSD_ADDRESS = "127.0.0.1";
    static constexpr uint16_t GPSD_PORT = 2947;
    static constexpr int32_t NICE_LEVEL = 3;

    struct GPS_DATA_t
    {
        uint8_t u8Valid;      // the last position report held mode, latitude and longitude
        uint32_t u32Mode;     // as gpsd reports it: 0, 1 no fix, 2 2D, 3 3D
        double f64Latitude;   // degrees
        double f64Longitude;  // degrees
    };

    enum EState : uint32_t
    {
        STATE_WAITING = 0,
        STATE_CONNECTING = 1,
        STATE_READING = 2,
    };

    // The wait before each connection attempt; tests shorten it.
    explicit CGpsDataThread(std::chrono::milliseconds retryWait = std::chrono::seconds(10));
    ~CGpsDataThread() override;

    const char* threadName() const override { return "GPSDATA"; }
    // Any thread. The latest position; true while connected and reading.
    bool getGpsData(GPS_DATA_t& out);
    EState getState() const { return static_cast<EState>(m_u32State.load()); }

    // The connection to gpsd and the cutting of its reports into lines.
    class CTcpGps
    {
    public:
        static constexpr std::size_t BUFFER_SIZE = 8192;
        static constexpr const char* m_psz_find_tpv_class = "\"class\":\"TPV\"";
        static constexpr const char* m_psz_find_mode = "\"mode\":";
        static constexpr const char* m_psz_find_lat = "\"lat\":";
        static constexpr const char* m_psz_find_lon = "\"lon\":";

        bool gps_open(const char* pszAddress, uint16_t u16Port);
        void gps_close();
        // The text without its terminator.
        bool send(const char* pszText);
        bool isOpen() const { return m_Client.isOpen(); }
        // The next position report into the record: true with the zeroed
        // record when the report lacks a field, false once the connection
        // is gone.
        bool gps_read_current(GPS_DATA_t& record);

        // Parsers of the value at the index of the current line, up to the
        // next comma; false leaves the value 0.
        bool gps_readUInt(uint32_t u32Index, uint32_t& u32Value) const;
        bool gps_readFloat(uint32_t u32Index, double& f64Value) const;
        void setCurrentLine(std::string strLine) { m_strLine = std::move(strLine); }

    private:
        bool readline();
        bool read();

        CTcpClient m_Client;
        char m_acBuffer[BUFFER_SIZE];
        std::size_t m_Fill = 0;
        std::string m_strLine;
    };

    static constexpr const char* m_pszWatchEnable = "?WATCH={\"enable\":true,\"json\":true}";
    static constexpr const char* m_pszWatchDisable = "?WATCH={\"enable\":false}\n";

protected:
    void _run() override;

private:
    bool do_open();
    bool read_gpsdata();
    void run_state();
    void setRecord(const GPS_DATA_t& record);

    std::atomic<uint32_t> m_u32State{STATE_WAITING};
    GPS_DATA_t m_Data{};
    std::mutex m_Mutex;  // m_Data
    CTcpGps m_Tcp;
    std::chrono::milliseconds m_RetryWait;
};
}  // namespace Qor_Engine
