#pragma once
// Where the text files learn the firmware version they print in their device
// row. The program's wiring file chooses the object; the files only ask.

namespace Qor_Engine
{
class IFirmwareVersionText
{
public:
    virtual ~IFirmwareVersionText() = default;
    // Writes the version, terminated, into size bytes; false when it does not fit.
    virtual bool getString(char* pszBuffer, unsigned size) = 0;
};

// Defined in the program's wiring file (Core/StaticThreads.cpp).
IFirmwareVersionText& FirmwareVersionText();
}  // namespace Qor_Engine
