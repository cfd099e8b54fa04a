#pragma once
// One parameter's current value, sized by the parameter's data type and
// loaded with its default when the cell is bound.
//
// A cell has no lock: its owner decides which threads read and write it.

#include "CParams.h"

#include <cstdint>
#include <memory>

namespace Qor_Engine
{
class CParamMemoryElement
{
public:
    // Unbound: UNDEF, size 0, no buffer.
    CParamMemoryElement() = default;
    virtual ~CParamMemoryElement() = default;

    // Copies the value only; the target keeps its parameter and size. With
    // unequal sizes it asserts and copies the smaller size.
    CParamMemoryElement& operator=(const CParamMemoryElement& src);
    // Two cells never share a buffer.
    CParamMemoryElement(const CParamMemoryElement&) = delete;

    // Binds the cell to a member with a default value (below CParams::DFLT_N)
    // and loads the default. The size is the data type's, at least 4; the
    // buffer is whole 32-bit words. A member without a default asserts and
    // leaves the cell as it was. Throws std::bad_array_new_length for a size
    // whose rounded length does not fit a signed 32-bit length.
    void init(CParams::Enum member);

    // Copies min(size, getSize()) bytes of the value into dst (size: dst's length).
    void get(void* dst, unsigned int size) const;
    // Copies getSize() bytes from src, which holds at least that many.
    void set(const void* src);

    // Whether value holds the same getSize() bytes; word-wise when value is
    // aligned and the size a multiple of 4. An unbound cell equals everything.
    bool isEqual(const void* value) const;
    bool isAligned32(const void* p) const;
    bool isEqual8(const void* value) const;
    bool isEqual32(const void* value) const;

    CParams::Enum getParam() const { return m_eParam; }
    unsigned int getSize() const { return m_Size; }

private:
    // One word of the cell from u32Bytes (1 to 4) bytes at pSrc, in one
    // atomic store; a last part word keeps the bytes past the value's size.
    void storeWord(uint32_t u32At, const void* pSrc, uint32_t u32Bytes);

    CParams::Enum m_eParam = CParams::UNDEF;
    uint32_t m_Size = 0;
    std::unique_ptr<uint32_t[]> m_pu32Value;
};
}  // namespace Qor_Engine
