#pragma once
// A settings database that SQLite cannot read any more (a truncated file
// after a power loss, a file overwritten with something else) would fail
// every read and every write of the program's whole run. It is found once,
// when the program opens it, and set aside for a person to look at: never
// deleted, so that nothing it still holds is lost.

#include <chrono>
#include <string>
#include <vector>

namespace Qor_Engine
{
// When the file exists (a regular file) and SQLite refuses it, its quick
// check fails, or its table holds other columns than the given ones (the
// table of an older or a foreign program, which no setting could be written
// to), moves it (with its journal files) to
// "<file>.damaged-<YYYYmmdd-HHMMSS>" beside it and logs one CRIT naming both
// files; the caller then creates a fresh one. Returns the name it was moved
// to, empty when the file is sound or absent.
std::string setDamagedDatabaseAside(const std::string& strFile, const std::string& strTable,
                                    const std::vector<std::string>& astrColumns);

// Whether the program can have the database at its start, waiting up to the
// time for another process that holds it locked: empty when it can (the
// file is created when missing), otherwise why not ("is a folder, not a
// file", "is locked by another process", what SQLite says). A file SQLite
// cannot read is no reason here: it is damaged, and set aside.
std::string settingsDatabaseUnusable(const std::string& strFile, std::chrono::milliseconds busyWait);
}  // namespace Qor_Engine
