#pragma once
// A settings database that SQLite cannot read any more (a truncated file
// after a power loss, a file overwritten with something else) would fail
// every read and every write of the program's whole run. It is found once,
// when the program opens it, and set aside for a person to look at: never
// deleted, so that nothing it still holds is lost.

#include <string>

namespace Qor_Engine
{
// When the file exists (a regular file) and SQLite refuses it or its quick check fails, moves
// it (with its journal files) to "<file>.damaged-<YYYYmmdd-HHMMSS>" beside it
// and logs one CRIT naming both files; the caller then creates a fresh one.
// Returns the name it was moved to, empty when the file is sound or absent.
std::string setDamagedDatabaseAside(const std::string& strFile);
}  // namespace Qor_Engine
