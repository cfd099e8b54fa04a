/*
 * Implements the owned data block of an array field and the element access that records build on
 * it. Reads and writes of single elements first pass a bounds check, then go through the device; a
 * write that changes something ends in fieldChanged, which notifies observers and publishes.
 */
#include "Structs/Structs.h"

#include <cmath>
#include <cstdio>

// Uses the parameter iRowSize because m_pData is initialised before the member m_iRowSize. 10 rows
// of 4 bytes allocate 40.
StructsBlock::StructsBlock(int32_t iRows, int32_t iRowSize)
    : m_pData(I_AllocateData(iRows * iRowSize)),
      m_iRowSize(iRowSize)
{
}

StructsBlock::~StructsBlock()
{
    I_DeallocateData(m_pData);
}

void StructsBlock::replace(SParamData* pData)
{
    // Without this test, setting the held block again would free it and keep a dangling pointer.
    if (pData == m_pData)
        return;
    I_DeallocateData(m_pData);
    m_pData = pData;
}

namespace
{
// The element's offset when it lies inside the block; else the size error,
// as the wire form prints it, and false.
bool elementInside(const SParamData* pBlock, int32_t iIndex, int32_t iSize)
{
    // Multiplied in 64 bits: index 1073741824 times 4 would wrap to 0 in 32 bits and pass as the
    // first element.
    const int64_t i64Offset = static_cast<int64_t>(iIndex) * iSize;
    const int32_t iLength = pBlock != nullptr ? pBlock->iLength : 0;
    // An offset that does not fit is refused as one past the end would be.
    return validateData(pBlock, i64Offset >= 0 && i64Offset <= iLength ? static_cast<int32_t>(i64Offset) : -1, iSize);
}
}  // namespace

int32_t StructsRecord::rowsOf(const StructsBlock& block)
{
    return device()->GetNoOfDataRows(block.get(), block.rowSize());
}

// The index counts 4-byte elements, not rows: index 3 is checked as bytes 12 to 15.
int32_t StructsRecord::int32At(const StructsBlock& block, int32_t iIndex)
{
    return elementInside(block.get(), iIndex, 4) ? device()->GetInt32ValueByRow(block.get(), iIndex) : 0;
}

float StructsRecord::floatAt(const StructsBlock& block, int32_t iIndex)
{
    return elementInside(block.get(), iIndex, 4) ? device()->GetFloatValueByRow(block.get(), iIndex) : 0.0f;
}

int32_t StructsRecord::int8At(const StructsBlock& block, int32_t iIndex)
{
    return elementInside(block.get(), iIndex, 1) ? device()->GetInt8ValueByRow(block.get(), iIndex) : 0;
}

KitObject* StructsRecord::objectAt(const StructsBlock& block, const KitClass* pClass, int32_t iRow)
{
    return device()->GetObjectDataByRow(block.get(), block.rowSize(), pClass, iRow);
}

void StructsRecord::setInt32At(StructsBlock& block, int32_t iIndex, int32_t iValue,
                               const KitPropRef<SParamData*>& property)
{
    // The bounds check must come first, since the comparison already reads the element.
    if (!elementInside(block.get(), iIndex, 4) || device()->GetInt32ValueByRow(block.get(), iIndex) == iValue)
        return;
    device()->SetInt32ValueByRow(block.get(), iIndex, iValue);
    fieldChanged(property);
}

void StructsRecord::setFloatAt(StructsBlock& block, int32_t iIndex, float fValue,
                               const KitPropRef<SParamData*>& property)
{
    // As IEEE values: NaN is never the value held, so it always counts.
    if (!elementInside(block.get(), iIndex, 4) || device()->GetFloatValueByRow(block.get(), iIndex) == fValue)
        return;
    device()->SetFloatValueByRow(block.get(), iIndex, fValue);
    // Called after the write, so observers that read back see the new value.
    fieldChanged(property);
}

KitString StructsRecord::textOf(const StructsBlock& block)
{
    KitString text;
    const SParamData* pBlock = block.get();
    // A null block leaves the text empty.
    if (pBlock != nullptr)
        I_DeserializeString(&text, pBlock->iLength, pBlock, 0);
    return text;
}
