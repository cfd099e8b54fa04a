#pragma once
// The instrument's identity from the main board's EEPROM: serial number and
// hardware level, written at production and checked with an MD5 digest.
// The programs of the device share one copy of the EEPROM, the cache file
// "/tmp/ZelEEprom.bin", which the first of them after boot builds from the
// nvmem device; the named semaphore "/ZelEEpromLock" guards it.
//
// A cache that fails its checks is rebuilt once from the device; an EEPROM
// that still fails counts as unread, and every identity value then takes its
// placeholder form. Built before main; read-only afterwards.

#include <cstddef>
#include <cstdint>
#include <semaphore.h>
#include <string>

namespace Qor_Engine
{
class CZelEEprom
{
public:
    static constexpr const char* m_pszNvmemPath = "/sys/bus/nvmem/devices/1-00500/nvmem";
    static constexpr const char* m_pszCachePath = "/tmp/ZelEEprom.bin";
    static constexpr const char* m_pszLockName = "/ZelEEpromLock";
    static constexpr const char* m_pszDataLog = "/var/log/EEPromDataTemp.log";
    static constexpr const char* m_pszValidLog = "/var/log/EEPromDataVALID.log";
    static constexpr const char* m_pszErrorLog = "/var/log/EEPromDataERROR.log";
    static constexpr std::size_t BLOCK = 64;
    static constexpr std::size_t SECOND_PART_OFFSET = 16384;
    static constexpr std::size_t SECOND_PART_CHUNKS = 256;
    static constexpr std::size_t CACHE_SIZE = SECOND_PART_OFFSET + SECOND_PART_CHUNKS * BLOCK;  // 32768
    static constexpr uint32_t HEADER_VERSION = 1;
    static constexpr uint32_t NO_SERIAL = 0xFFFFFFFF;
    static constexpr unsigned LOCK_ATTEMPTS = 4;
    static constexpr unsigned LOCK_WAIT_MS = 250;

    // Opens or creates the lock, builds the cache when it is missing, reads
    // and checks it.
    CZelEEprom();
    ~CZelEEprom();
    CZelEEprom(const CZelEEprom&) = delete;
    CZelEEprom& operator=(const CZelEEprom&) = delete;

    // The checks passed: the values are the board's.
    bool isRead() const { return m_bRead; }
    uint32_t getSerialNumber() const { return m_bRead ? m_u32SerialNumber : NO_SERIAL; }
    // "XX" unless the level is a capital letter and a digit.
    std::string getHardwareLevel() const;

private:
    enum class ECheck
    {
        GOOD,
        BAD_BLOCK,
        BAD_DIGEST,
        NO_CACHE,
    };

    bool lock();
    void unlock();
    // Builds the cache from the nvmem device; an existing one is replaced.
    bool createCache();
    ECheck readCache();
    void writeDataLog(const uint8_t* pu8Bytes, std::size_t count);
    void copyDataLog(const char* pszDestination);

    sem_t* m_pLock = SEM_FAILED;
    int m_iDataLogFd = -1;
    bool m_bRead = false;
    uint32_t m_u32SerialNumber = NO_SERIAL;
    char m_acHardwareLevel[4] = {};
};
// The program's copy, made on first use (the core thread's start).
CZelEEprom& EEprom();
}  // namespace Qor_Engine
