#pragma once
// The measurement microphone's hardware as a test lays it out under its
// runtime root: the one-wire bus master "w1_bus_master1" with the slaves of
// a microphone (TEDS memory, data memory, temperature sensor, CIC switch),
// the XLR plug and phantom-power GPIO lines, the phantom-current ADC and the
// input device of the microphone socket.
//
// A small thread plays the kernel's part of the bus master: a search ("1"
// written to w1_master_search) lists the slaves on the bus and sets the
// count back to 0; a name written to w1_master_remove (a pipe here, so that
// every write is seen) takes that slave off the list.

#include "sensor/tests/TedsBits.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zeltest
{
// The microphone of most tests: template 27, 50 mV/Pa, status 'G', no user
// calibration, no CIC reference.
struct SFixtureMicrophone
{
    SPage0Fields page0;
    std::vector<uint8_t> page1 = std::vector<uint8_t>(32, 0);
    std::vector<uint8_t> page2 = std::vector<uint8_t>(32, 0);
    bool bDataEeprom = true;
    bool bTemperature = true;
    bool bCicSwitch = true;
    std::string strTemperatureText = "72 01 4b 46 7f ff 0e 10 57 : crc=57 YES\n72 01 4b 46 7f ff 0e 10 57 t=23125\n";

    std::vector<uint8_t> tedsImage() const
    {
        // Copied into place rather than appended: GCC 12 at -O3 takes the
        // appends for an overflow (-Warray-bounds), which they are not.
        std::vector<uint8_t> image(128, 0);
        const std::vector<uint8_t> first = zeltest::page0(page0);
        std::size_t uAt = 0;
        for (const std::vector<uint8_t>* pPage : {&first, &page1, &page2})
        {
            const std::size_t uCount = std::min(pPage->size(), image.size() - uAt);
            std::copy_n(pPage->begin(), uCount, image.begin() + static_cast<std::ptrdiff_t>(uAt));
            uAt += uCount;
        }
        return image;
    }
};

class CFakeSensorHardware
{
public:
    static constexpr const char* MASTER = "/sys/devices/w1_bus_master1";
    static constexpr const char* TEDS_SLAVE = "2d-000001234567";
    static constexpr const char* DATA_SLAVE = "23-00000abcdef0";
    static constexpr const char* TEMP_SLAVE = "10-000008765432";
    static constexpr const char* SWITCH_SLAVE = "12-0000000c1c00";

    // root: the test's runtime root folder.
    explicit CFakeSensorHardware(std::filesystem::path root) : m_Root(std::move(root))
    {
        put(std::string(MASTER) + "/w1_master_search", "0");
        put(std::string(MASTER) + "/w1_master_pullup", "1");
        put(std::string(MASTER) + "/w1_master_slaves", "");
        put(std::string(MASTER) + "/w1_master_slave_count", "0");
        const std::filesystem::path remove = real(std::string(MASTER) + "/w1_master_remove");
        ::mkfifo(remove.c_str(), 0600);
        m_iRemoveFd = ::open(remove.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        for (int iLine : {46, 48, 194})
        {
            put("/sys/class/gpio/gpio" + std::to_string(iLine) + "/value", "0");
            put("/sys/class/gpio/gpio" + std::to_string(iLine) + "/direction", iLine == 194 ? "in" : "out");
        }
        put("/sys/class/gpio/export", "");
        m_Kernel = std::thread([this] { runKernel(); });
    }
    ~CFakeSensorHardware()
    {
        m_bStop = true;
        m_Kernel.join();
        if (m_iRemoveFd >= 0)
            ::close(m_iRemoveFd);
    }
    CFakeSensorHardware(const CFakeSensorHardware&) = delete;
    CFakeSensorHardware& operator=(const CFakeSensorHardware&) = delete;

    // Puts the microphone's slaves on the bus and lists them, as the
    // kernel's continuous search would have.
    void plugMicrophone(const SFixtureMicrophone& mic)
    {
        const std::vector<uint8_t> teds = mic.tedsImage();
        putBytes(slaveFile(TEDS_SLAVE, "/eeprom"), teds);
        std::vector<std::string> slaves = {TEDS_SLAVE};
        if (mic.bDataEeprom)
        {
            std::vector<uint8_t> data(512);
            for (std::size_t i = 0; i < data.size(); ++i)
                data[i] = static_cast<uint8_t>(i * 7);
            putBytes(slaveFile(DATA_SLAVE, "/eeprom"), data);
            slaves.push_back(DATA_SLAVE);
        }
        if (mic.bTemperature)
        {
            put(slaveFile(TEMP_SLAVE, "/w1_slave"), mic.strTemperatureText);
            slaves.push_back(TEMP_SLAVE);
        }
        if (mic.bCicSwitch)
        {
            putBytes(slaveFile(SWITCH_SLAVE, "/output"), {0xFF});
            slaves.push_back(SWITCH_SLAVE);
        }
        std::lock_guard lock(m_Lock);
        m_aPresent = slaves;
        m_aListed = slaves;
        writeListLocked();
    }
    // Takes every slave off the bus; they drop off the list at the next search.
    void unplugMicrophone()
    {
        std::lock_guard lock(m_Lock);
        m_aPresent.clear();
    }
    void setPlugPin(bool bPlugged) { put("/sys/class/gpio/gpio194/value", bPlugged ? "0" : "1"); }
    // A search that never ends: the count stays where the program set it.
    void setSearchStuck(bool bStuck) { m_bSearchStuck = bStuck; }

    int searches() const { return m_iSearches.load(); }
    std::vector<std::string> removed() const
    {
        std::lock_guard lock(m_Lock);
        return m_aRemoved;
    }
    std::vector<std::string> listed() const
    {
        std::lock_guard lock(m_Lock);
        return m_aListed;
    }

    std::vector<uint8_t> tedsImage() const { return getBytes(slaveFile(TEDS_SLAVE, "/eeprom")); }
    std::vector<uint8_t> switchOutput() const { return getBytes(slaveFile(SWITCH_SLAVE, "/output")); }

    void put(const std::string& strAbsolute, const std::string& strText) const
    {
        putBytes(strAbsolute, std::vector<uint8_t>(strText.begin(), strText.end()));
    }
    // Replaces the file at once (a new file renamed over it), so that the
    // program never reads one half written.
    void putBytes(const std::string& strAbsolute, const std::vector<uint8_t>& bytes) const
    {
        const std::filesystem::path file = real(strAbsolute);
        std::filesystem::create_directories(file.parent_path());
        const std::filesystem::path temp = file.string() + ".new";
        std::ofstream(temp, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::filesystem::rename(temp, file);
    }
    std::vector<uint8_t> getBytes(const std::string& strAbsolute) const
    {
        std::ifstream in(real(strAbsolute), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string get(const std::string& strAbsolute) const
    {
        const std::vector<uint8_t> bytes = getBytes(strAbsolute);
        return std::string(bytes.begin(), bytes.end());
    }
    std::filesystem::path real(const std::string& strAbsolute) const { return m_Root.string() + strAbsolute; }
    static std::string slaveFile(const char* pszSlave, const char* pszFile)
    {
        return std::string(MASTER) + "/" + pszSlave + pszFile;
    }

private:
    void writeListLocked() const
    {
        std::string strList;
        for (const std::string& s : m_aListed)
            strList += s + "\n";
        put(std::string(MASTER) + "/w1_master_slaves", strList);
        put(std::string(MASTER) + "/w1_master_slave_count", std::to_string(m_aListed.size()) + "\n");
    }

    void runKernel()
    {
        std::string strRemoveText;
        while (!m_bStop)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            // The kernel takes a slave off at the write of its name; here the
            // names wait in the pipe. The search flag is read before the pipe
            // is drained: every name written before the flag is then off the
            // list before the search lists the bus, as on the instrument.
            const std::string strSearch = get(std::string(MASTER) + "/w1_master_search");
            char acBuf[256];
            ssize_t n = 0;
            while (m_iRemoveFd >= 0 && (n = ::read(m_iRemoveFd, acBuf, sizeof(acBuf))) > 0)
                strRemoveText.append(acBuf, static_cast<std::size_t>(n));
            std::lock_guard lock(m_Lock);
            // Names are written without a separator; every name has the
            // same length, so the text splits into them.
            const std::size_t uLen = std::strlen(TEDS_SLAVE);
            while (strRemoveText.size() >= uLen)
            {
                const std::string strName = strRemoveText.substr(0, uLen);
                strRemoveText.erase(0, uLen);
                m_aRemoved.push_back(strName);
                std::erase(m_aListed, strName);
                writeListLocked();
            }
            if (!strSearch.empty() && strSearch[0] != '0' && !m_bSearchStuck)
            {
                m_aListed = m_aPresent;
                writeListLocked();
                put(std::string(MASTER) + "/w1_master_search", "0");
                ++m_iSearches;
            }
        }
    }

    std::filesystem::path m_Root;
    mutable std::mutex m_Lock;
    std::vector<std::string> m_aPresent;
    std::vector<std::string> m_aListed;
    std::vector<std::string> m_aRemoved;
    std::atomic<int> m_iSearches{0};
    std::atomic<bool> m_bSearchStuck{false};
    std::atomic<bool> m_bStop{false};
    int m_iRemoveFd = -1;
    std::thread m_Kernel;
};
}  // namespace zeltest
