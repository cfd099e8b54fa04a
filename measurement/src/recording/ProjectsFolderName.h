#pragma once
// Where the recording files learn the name of the top projects folder on the
// medium. The program's wiring file chooses the object; the files only ask.

namespace Qor_Engine
{
class IProjectsFolderName
{
public:
    virtual ~IProjectsFolderName() = default;
    // Writes the name, terminated, into size bytes; false when it does not fit.
    virtual bool getString(char* pszBuffer, unsigned size) = 0;
};

// Defined in the program's wiring file (Core/StaticThreads.cpp).
IProjectsFolderName& ProjectsFolderName();
}  // namespace Qor_Engine
