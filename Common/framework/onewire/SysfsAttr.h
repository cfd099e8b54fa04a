#pragma once
// Folder-private: the few-byte reads and writes of sysfs attribute files that
// the GPIO and 1-wire classes make. Each call opens, transfers and closes, as
// the kernel expects of attribute files (a value is produced per open).
// Paths are the instrument's absolute paths; they are resolved through
// RuntimeEnv here, so a test can lay out a fake tree under its root.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Qor_Engine::sysfs
{
// Up to maxBytes from the start of the file; nullopt when it does not open
// or the read fails. An empty file gives an empty text.
std::optional<std::string> readText(std::string_view absolutePath, std::size_t maxBytes);

// The leading decimal number of the file (blanks before it allowed);
// nullopt when the file cannot be read or holds no number.
std::optional<long> readNumber(std::string_view absolutePath, std::size_t maxBytes);

// Writes the text in one write() from the start of the file, opened with
// openFlags (O_WRONLY or O_RDWR; never created). False when the file does
// not open or the kernel refuses or shortens the write.
bool writeText(std::string_view absolutePath, std::string_view text, int openFlags);
}  // namespace Qor_Engine::sysfs
