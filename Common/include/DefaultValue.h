#pragma once
// Default values of the parameters.
//
// Every member below CParams::DFLT_N has a constant default-value object;
// CParams::m_peDefaultValueObjTable points at it by member. The value is laid
// out exactly as the parameter's value travels (its data type's size), so a
// parameter-memory cell or a message can take it byte for byte. Enumerated
// defaults are internal members, never wire ids.
//
// The objects themselves, one class CDvo<Name> each, are declared in
// DefaultValueObjects.h; most readers need only CDefaultValue.

#include "CParams.h"

namespace Qor_Engine
{
class CDefaultValBase
{
public:
    virtual ~CDefaultValBase() = default;
    // The first byte of the value.
    virtual const void* getpData() const = 0;
    // The value's size in bytes: always the parameter's data-type size.
    virtual unsigned int getSize() const = 0;

protected:
    constexpr CDefaultValBase() = default;
};

// Reads defaults by member. Constant data: any thread, no lock. Nothing here
// throws or logs; a member without a default answers with the neutral value
// that each accessor names.
class CDefaultValue
{
public:
    CDefaultValue() = delete;

    // The first 32-bit word of the default; 0x7FFFFFFF for a member without one.
    static unsigned int get(CParams::Enum member);
    // Copies `size` bytes of the default into dst, but never more than the
    // default holds; for a member without one dst keeps its contents.
    static void get(CParams::Enum member, void* dst, unsigned int size);
    // The default itself; null for a member without one.
    static const void* getPtr(CParams::Enum member);
    // The first 32-bit word read as a float; the undefined float -0.0 for a
    // member without a default.
    static float getFloat(CParams::Enum member);
};
}  // namespace Qor_Engine
