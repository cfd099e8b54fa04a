#pragma once
// Reads a measurement's name back into its parts: prefix, date, measurement
// function and index, as the save path builds them
// ("[prefix_]YYYY-MM-DD_FUNC_NNNN"). The name comes from a folder on the
// storage medium, so every part is checked and a name that does not fit
// throws with the offending text.

#include "ValueSets/MeasFunction.h"

#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
class CMeasNameException : public std::exception
{
public:
    static constexpr std::size_t MAX_TEXT = 255;

    // "<message> '<offending text>'", cut to 255 characters.
    CMeasNameException(const char* pszMessage, const std::string& strOffending);
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

class CMeasNameParser
{
public:
    static constexpr unsigned MAX_INDEX_DIGITS = 10;
    static constexpr unsigned MAX_FUNCTION_CHARS = 19;
    static constexpr unsigned MAX_PREFIX_CHARS = 115;

    // Throws CMeasNameException.
    explicit CMeasNameParser(const char* pszName);

    // The creation day at 12:00 local time, in ms since 1970-01-01 UTC.
    int64_t getCreationTime() const { return m_i64CreationTime; }
    CMeasFunction::Enum getMeasFunction() const { return m_eFunction; }
    uint32_t getIndex() const { return m_u32Index; }
    uint32_t getNumOfIndexDigits() const { return m_u32Digits; }
    const std::string& getPrefix() const { return m_strPrefix; }

private:
    void parseIndex(const std::string& strName);
    void parseFunction(const std::string& strName);
    void parseDate(const std::string& strName);
    void parsePrefix(const std::string& strName);

    int64_t m_i64CreationTime = 0;
    CMeasFunction::Enum m_eFunction = CMeasFunction::SLM;
    uint32_t m_u32Index = 0;
    uint32_t m_u32Digits = 0;
    std::string m_strPrefix;
};
}  // namespace Qor_Engine
