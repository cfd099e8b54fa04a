#pragma once
// Access to one table of one SQLite database file through SOCI; the settings
// table and the result and measurement stores derive from it.
//
// Every statement here keeps text that a file, a peer or a setting can
// influence out of the SQL: values are bound to "?" placeholders and table
// names are written as quoted identifiers. The two texts that are SQL by
// nature, a derived class's column definition and a delete condition, must
// be the program's own text; a delete condition takes its values as bound
// values, and a text holding more than one statement is never run.
//
// A handler owns its connection and is used by one thread at a time. Derived
// classes run their own statements on session(); they include DbSoci.h.

#include <ctime>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace soci
{
class session;
}

namespace Qor_Engine
{
// A value bound to one "?" of a delete condition.
using CDbValue = std::variant<long long, double, std::string>;

class CDbTableHandler
{
public:
    // Open the connection (back end "sqlite3", busy time-out 2 s, shared
    // cache, synchronous writes NORMAL); the table is created by InitTable or
    // SetTableName. A failure to open throws the library's error, as does a
    // file name with a double quote, which the connect string cannot carry.
    explicit CDbTableHandler(const char* pszDbFile);
    CDbTableHandler(const char* pszDbFile, const char* pszTable);
    CDbTableHandler(const char* pszDbFile, const char* pszTable, const char* pszColumns);
    // Closes the connection and syncs the file system.
    virtual ~CDbTableHandler();
    CDbTableHandler(const CDbTableHandler&) = delete;
    CDbTableHandler& operator=(const CDbTableHandler&) = delete;

    virtual bool IsConnected();
    // strftime of the current UTC time in the database's clock; empty on failure.
    virtual std::string GetCurrentDatestamp(const char* pszFormat = DATE_FORMAT);
    // Name and value must each be a plain word or a signed integer (PRAGMA
    // accepts no bound values); anything else is refused.
    virtual bool SetPragma(const char* pszName, const char* pszValue);
    // The first column of the first row as text; empty on failure.
    virtual std::string GetPragma(const char* pszName);
    // Whether the file can be opened for reading.
    virtual bool FileExists(const char* pszPath);
    virtual bool FileExists(const std::string& strPath);
    // The current UTC time as "%Y-%m-%d %H:%M:%S", for "updated" columns.
    virtual std::string MakeTimestampNow();
    // strftime of a date text; empty when the date cannot be read.
    virtual std::string GetDatestamp(const char* pszDate, const char* pszFormat = DATE_FORMAT);
    // The same for the date (year, month, day) of a broken-down time.
    virtual std::string GetDatestamp(const std::tm& date, const char* pszFormat = DATE_FORMAT);
    virtual bool TableExists();
    // Deletes the rows that match the condition, every row for a null or
    // empty one; the condition's "?" take the values in order. Returns the
    // number of rows deleted, 0 on failure.
    virtual int DeleteFromTable(const char* pszCondition, const std::vector<CDbValue>& values = {});
    // Drops the table; 1 when it was dropped, 0 on failure.
    virtual int DeleteTable();
    // MD5 of the bytes followed by the length as 32-bit little endian, as 32
    // lowercase hexadecimal digits in a new[] array the caller delete[]s;
    // null for null data or a length of 0 or less.
    virtual char* HashBlob(const void* pData, int i32Length);

    // Creates the table when it does not exist; true when it exists afterwards.
    bool InitTable();
    // 0 when the table of the new name exists afterwards, -1 otherwise.
    int SetTableName(const char* pszTable);
    // Closes the connection, syncs the file system and reconnects, so that
    // the file on flash is complete; returns whether it was connected.
    bool Flush();

    const std::string& getTableName() const { return m_strTable; }

    static constexpr const char* DATE_FORMAT = "%Y-%m-%d";
    static constexpr const char* TIMESTAMP_FORMAT = "%Y-%m-%d %H:%M:%S";

    // "name" -> "\"name\"", an inner double quote doubled: the standard form
    // of an identifier that SQL text cannot break out of.
    static std::string quoteIdentifier(const std::string& strName);

protected:
    // Only while IsConnected().
    soci::session& session() { return *m_pSession; }
    // The database file name in double quotes, as the connect string and the
    // log lines write it.
    const std::string& getQuotedDbFile() const { return m_strQuotedDbFile; }
    const std::string& getTimestampFormat() const { return m_strTimestampFormat; }

private:
    std::string runDatestampQuery(const char* pszCaller, const std::string& strFormat, const std::string* pstrDate);
    bool runCommand(const std::string& strSql, const std::vector<CDbValue>& values, long long* pi64Rows);
    void close();

    std::string m_strQuotedDbFile;
    std::unique_ptr<soci::session> m_pSession;
    std::string m_strTable;
    std::string m_strColumns;
    std::string m_strTimestampFormat = TIMESTAMP_FORMAT;
};
}  // namespace Qor_Engine
