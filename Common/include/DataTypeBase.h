#pragma once
// The one interface of every data type: how a parameter's value is laid out
// and how it changes on its way out of a program and back. Data types are
// stateless constant singletons shared by all threads without locks.

#include <bit>
#include <cstdint>
#include <exception>
#include <string>

namespace Qor_Engine
{
// The error of every data-type operation.
class CDataTypeException : public std::exception
{
public:
    explicit CDataTypeException(std::string strText) : m_strText(std::move(strText)) {}
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    std::string m_strText;
};

// NaN patterns that peers read as "undefined"; an undefined float or double
// is -0.0 inside the service programs.
extern uint32_t NanValue32;      // 0x7FFFFFFF
extern uint64_t NanValue64;      // 0x7FFFFFFFFFFFFFFF
extern uint32_t NanValue;        // 0x7FFFFFFF, used by the payload structures
constexpr uint32_t FLOAT_UNDEF_BITS = 0x80000000u;
constexpr uint64_t DOUBLE_UNDEF_BITS = 0x8000000000000000ull;
// The float is the undefined -0.0 (by its bits: +0.0 is a value).
inline bool isFloatUndefBits(float f32) { return std::bit_cast<uint32_t>(f32) == FLOAT_UNDEF_BITS; }

class CDataTypeBase
{
public:
    virtual ~CDataTypeBase() = default;

    // Number of members of an enumerated set; 0 for other types.
    virtual unsigned int getNumOfMembers() const { return 0; }
    // Wire id -> member.
    virtual unsigned int getEnumFromId(unsigned int id) const = 0;
    // A received payload, in place, from wire form to internal form.
    virtual void getEnumFromId(void* pData, unsigned int size) const;
    // Member -> wire id.
    virtual unsigned int getIdFromEnum(unsigned int member) const = 0;
    // A payload, in place, from internal form to wire form.
    virtual void getIdFromEnum(void* pData, unsigned int size) const;
    // Size of one value; of the whole record for a payload structure.
    virtual unsigned int getSizeOfBasicType() const { return 4; }
    // For peers that read NaN as undefined.
    virtual void convertFloatUndefToNan(void* /*pData*/, unsigned int /*size*/) const {}
    virtual const char* getReportText(unsigned int /*member*/) const { return ""; }
    virtual const char* getRemoteText(unsigned int /*member*/) const { return ""; }
    virtual const char* getConfigText(unsigned int /*member*/) const { return ""; }
    virtual unsigned int getDisableMaskA(unsigned int /*member*/) const { return 0; }
    virtual unsigned int getDisableMaskB(unsigned int /*member*/) const { return 0; }
    virtual unsigned int getDefaultValue() const { return 0; }
    virtual unsigned int getNumOfData() const { return 1; }

    // Copies the payload into a destination of `size` bytes; throws without
    // copying when it does not fit.
    void copyPayload(const void* pSrc, void* pDst, unsigned int size) const;

protected:
    CDataTypeBase() = default;
    CDataTypeBase(const CDataTypeBase&) = default;
};
}  // namespace Qor_Engine
