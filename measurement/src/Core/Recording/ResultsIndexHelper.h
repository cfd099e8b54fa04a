#pragma once
// The running measurement index: per project, day, measurement function and
// name prefix the last index given out, in the table "ResultsIndices" of the
// core database, so that numbering goes on after a restart.
//
// Core thread only. Rows are found by a key, the MD5 digest of the four
// texts; the texts come from the user (project, prefix), so every value
// travels as a bound value.

#include "Core/Recording/ResultDbTable.h"

#include <string>

namespace Qor_Engine
{
class CResultsIndexHelper : public CResultDbTable
{
public:
    static constexpr const char* TABLE = "ResultsIndices";
    static constexpr const char* COLUMNS =
        "project TEXT NOT NULL, juliandate REAL NOT NULL, measfunc TEXT NOT NULL, prefix TEXT NOT NULL,"
        "hash TEXT NOT NULL UNIQUE, measindex INTEGER NOT NULL, updated REAL NULL, "
        "PRIMARY KEY(project, juliandate, measfunc, prefix)";

    // Result codes besides the index itself.
    static constexpr int NO_KEY = -1;     // no key could be made, or (CreateIndex) nothing was created
    static constexpr int NOT_FOUND = -2;  // no such row, or no connection
    static constexpr int FAILED = 255;    // a change that did not go through

    // On the core database.
    CResultsIndexHelper();

    // The key: MD5 over project, date stamp, function and (when not empty)
    // prefix, run together; empty when one of the first three is missing.
    static std::string MakeHash(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc,
                                const char* pszPrefix);

    // The last index of the key; NO_KEY for an empty key, NOT_FOUND otherwise.
    int GetIndex(const std::string& strHash);
    // A row with index 1 when there is none for the key: 1, else NO_KEY.
    int CreateIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc, const char* pszPrefix);
    // The next index of the key; the first of a new key is 1.
    int IncIndex(const std::string& strHash);
    int IncIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc, const char* pszPrefix);
    // Gives an index back; a stored 0 stays.
    int DecIndex(const std::string& strHash);
    int DecIndex(const char* pszProject, const char* pszDatestamp, const char* pszMeasFunc, const char* pszPrefix);
    // 0 when the row was deleted, NOT_FOUND otherwise.
    int DeleteIndex(const std::string& strHash);
    // Deletes the rows of days more than 2 days from the date stamp (today
    // for null); the number deleted, -1 without a connection, FAILED.
    int CleanupIndices(const char* pszDatestamp = nullptr);

private:
    // GetIndex without logging a missing connection; the caller logs its
    // own failure.
    int selectIndex(const std::string& strHash, bool bLogClosed);
    int writeIndex(const std::string& strHash, int i32Index);
};
}  // namespace Qor_Engine
