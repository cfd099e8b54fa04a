#pragma once
// Keeps the storage mount path and the name of the top projects folder,
// joins them into the root path of all measurement folders and creates that
// folder when it is missing.
//
// The root path is a path of the system ("/media/SdCard1/Projects"); it
// reaches the file system through RuntimeEnv::path. The keeper belongs to
// the thread that owns it; nothing here is locked.

#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
class CProjectsFolderMgr
{
public:
    static constexpr uint32_t PATH_INIT_MOUNT_PATH = 0x1;     // a non-empty mount path is known
    static constexpr uint32_t PATH_INIT_PROJECTS_FOLDER = 0x2;  // a folder name has arrived
    // Present while an emergency update is pending; no folder is made then.
    static constexpr const char* EMCY_UPDATE_FILE = "/media/SdCard1/Zel_EMCY_Update_Version.txt";

    CProjectsFolderMgr();
    virtual ~CProjectsFolderMgr() = default;
    CProjectsFolderMgr(const CProjectsFolderMgr&) = delete;
    CProjectsFolderMgr& operator=(const CProjectsFolderMgr&) = delete;

    virtual void initialize() {}
    virtual bool isTopProjectsFolderInitializationComplete();
    // Rebuilds the root path once both parts are known and makes sure the
    // folder exists; true when it was created now.
    virtual bool updateActualRootPath();

    // STORAGE_MOUNT_PATH with a CString payload; an empty path means that
    // no storage is mounted. A message without a payload is ignored. 0.
    int onStorageMountPath(const CStdMsg& msg);
    // PROJECTS_FOLDER with a CString payload. The name comes from outside
    // and becomes part of a path that is created: a name holding "/" or ".."
    // is refused (logged, nothing changes, -1). Otherwise 0; an empty name is
    // accepted and puts the root path at the top of the storage.
    int onTopProjectsFolder(const CStdMsg& msg);

    // Creates the root path with its parents when initialisation is complete,
    // no emergency update is pending and the path is missing; true when it
    // was created.
    bool validateTopProjectsFolderExistence();

    // Whether the name can stand as one folder below the mount path.
    static bool isAcceptableFolderName(const char* pszName);

    const char* actualRootPath() const { return m_szActualRootPath; }
    uint32_t getPathInitFlags() const { return m_u32PathInitFlags; }

private:
    // The payload's 116 bytes, terminated; false when the message has none.
    static bool readText(const CStdMsg& msg, char (&szText)[116]);

    char m_szStorageMountPath[116];
    char m_szTopProjectsFolderName[116];
    char m_szActualRootPath[240];  // mount path + "/" + folder name: at most 231 bytes
    uint32_t m_u32PathInitFlags;
};
}  // namespace Qor_Engine
