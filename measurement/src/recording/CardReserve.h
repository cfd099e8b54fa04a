#pragma once
// Room on the medium kept for a measurement's last files. While a
// measurement writes, a file of RESERVE_BYTES in a hidden folder of the
// medium holds space that no other writer can take; when the medium's free
// space falls below LOW_BYTES (another writer filled it), the file goes, and
// its room takes the measurement's last rows, the checksum sections, the
// report and the result file that its stop writes.
//
// Recording thread only.

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CCardReserve
{
public:
    static constexpr uint64_t RESERVE_BYTES = 8u * 1024u * 1024u;
    static constexpr uint64_t LOW_BYTES = 1024u * 1024u;
    static constexpr const char* FOLDER = "/.ZelReserve";
    static constexpr const char* FILE_NAME = "/space.bin";

    ~CCardReserve() { release(); }

    // Takes the room on the medium of the instrument path; false when it
    // cannot be had (logged once), and the measurement goes on without.
    bool hold(const std::string& strMountPath);
    // Gives the room back; a reserve left by a run that ended without its
    // stop goes too.
    void release();
    static void removeLeftover(const std::string& strMountPath);
    // With the reserve held: gives it up once the medium has less than
    // LOW_BYTES free for others; true when it did so now.
    bool releaseIfLow();

    bool isHeld() const { return !m_strMountPath.empty(); }

private:
    std::string m_strMountPath;
};
}  // namespace Qor_Engine
