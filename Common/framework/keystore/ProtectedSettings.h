#pragma once
// Secrets of the instrument that must not live in the program text alone:
// the values behind the text-file checksum and, later, the result-file
// signature and the adjustment passwords. They come from one file that only
// the system may read ("/root/ZelProtected.conf", under ZEL_ROOT); an entry
// the file does not hold has the value the program ships with.
//
// The file holds one entry per line, "name = hex digits"; "#" starts a
// comment line. An entry of the wrong length or with other characters is
// ignored (logged by name, never by value) and the shipped value is used.
// Values are never logged, traced or stored elsewhere; callers clear their
// copies when done.

#include <cstddef>
#include <string_view>

namespace Qor_Engine::ProtectedSettings
{
constexpr const char* FILE_PATHNAME = "/root/ZelProtected.conf";

// The text-file checksum: the secret mixed with the serial number into the
// cipher key (32 bytes) and the cipher's initialisation vector (16 bytes).
constexpr std::string_view TEXT_CHECKSUM_KEY_SECRET = "text_checksum_key_secret";
constexpr std::string_view TEXT_CHECKSUM_IV = "text_checksum_iv";
// The result-file signature: the instrument's key block that opens every
// digest (32 bytes) and the 8 fixed bytes that follow it.
constexpr std::string_view RESULT_FILE_KEY_BLOCK = "result_file_key_block";
constexpr std::string_view RESULT_FILE_FIXED_BYTES = "result_file_fixed_bytes";

// The sensor adjusters' passwords, as 64-bit FNV-1a hashes (8 bytes, least
// significant first), one entry per adjuster 1 .. 20. They have no shipped
// value: an adjuster the file does not name cannot authorise.
constexpr unsigned SENSOR_ADJUSTERS = 20;
// "sensor_adjuster_password_01" .. "_20"; empty outside 1 .. 20.
std::string_view adjusterPasswordName(unsigned uAdjuster);

// The size of an entry, 0 for a name the program does not know.
std::size_t sizeOf(std::string_view name);

// Fills size bytes with the entry. False for an unknown name, a size that
// is not the entry's, or an entry without a shipped value that the file does
// not hold (the buffer is then left alone).
bool get(std::string_view name, unsigned char* pOut, std::size_t size);
}  // namespace Qor_Engine::ProtectedSettings
