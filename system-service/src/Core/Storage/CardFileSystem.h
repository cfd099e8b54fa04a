#pragma once
// The file-system type of a mounted medium, as statfs names it (0x4D44 FAT).
// Under a private root the simulated mounts live in that root's
// "/proc/mounts", whose type field gives it instead: a simulated vfat card
// is FAT there as a real one is on the instrument.

namespace Qor_Engine
{
// False when the type cannot be found (not mounted, statfs failed).
bool cardFileSystemType(const char* pszMountPath, long& lType);
}  // namespace Qor_Engine
