/*
 * Puts a layer over SQLite's default file system that forwards its calls but counts writes, and
 * can make one chosen write fail or end the process there. Install registers the layer and must
 * run before the databases concerned are opened, as a connection keeps the file system it was
 * opened with. The counter and the chosen write are shared by all files opened through the layer,
 * so journal writes count along with database writes.
 */
#include "platform/database/DbWriteFault.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace {

constexpr const char* kLayerName = "moravel-write-fault";

sqlite3_vfs* g_pReal = nullptr;
// Must outlive every connection, because SQLite keeps the pointer it is given at registration.
sqlite3_vfs g_layer;
std::atomic<long> g_nWrites{0};
// Writes are numbered from 0, so -1 matches none.
std::atomic<long> g_nFailingWrite{-1};
std::atomic<bool> g_bEndProcess{false};

// The layer's file: the engine's own file object follows it in memory.
struct LayerFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to the
    // whole LayerFile.
    sqlite3_file base;
};

// Steps over one LayerFile to the engine's object in the same block, for which Install reserves
// the room through szOsFile.
sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<LayerFile*>(file) + 1);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    // fetch_add returns the count before this write, so with 2 chosen, writes 0 and 1 pass, the
    // third fails and later ones pass again.
    if (g_nWrites.fetch_add(1) == g_nFailingWrite.load()) {
        // SIGKILL cannot be caught, so no destructor or rollback runs and the files stay as the
        // earlier writes left them.
        if (g_bEndProcess.load())
            ::kill(::getpid(), SIGKILL);
        // Returned without calling the real write, so none of this write's bytes reach the file.
        return SQLITE_FULL;
    }
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

int Close(sqlite3_file* file)
{
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags)
{
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Shared memory, for a database in write-ahead mode that a test opens.
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file)
{
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Version 1 methods, no memory-mapped reads: the rollback journal needs no
// more.
const sqlite3_io_methods kMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
// Version 2 adds shared memory, where the engine's own file has it.
const sqlite3_io_methods kMethodsWithShm = [] {
    // Copies kMethods, which is defined above and already filled. The memory-mapping methods stay
    // null, as SQLite looks for them only from version 3 on.
    sqlite3_io_methods methods = kMethods;
    methods.iVersion = 2;
    methods.xShmMap = ShmMap;
    methods.xShmLock = ShmLock;
    methods.xShmBarrier = ShmBarrier;
    methods.xShmUnmap = ShmUnmap;
    return methods;
}();

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    // A null method table tells SQLite that there is nothing to close if the open fails.
    file->pMethods = nullptr;
    // The real functions get their own sqlite3_vfs and their own file object, never the layer's,
    // as they may rely on data kept there. The other forwards below pass g_pReal for the same
    // reason.
    const int rc = g_pReal->xOpen(g_pReal, name, Real(file), flags, outFlags);
    if (rc == SQLITE_OK) {
        const sqlite3_io_methods* real = Real(file)->pMethods;
        // SQLite checks the version before using shared memory, so the layer offers it only where
        // the real file can serve the forwarded calls.
        file->pMethods = real && real->iVersion >= 2 && real->xShmMap ? &kMethodsWithShm : &kMethods;
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_pReal->xDelete(g_pReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_pReal->xAccess(g_pReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_pReal->xFullPathname(g_pReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name)
{
    return g_pReal->xDlOpen(g_pReal, name);
}
void DlError(sqlite3_vfs*, int size, char* out)
{
    g_pReal->xDlError(g_pReal, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_pReal->xDlSym(g_pReal, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle)
{
    g_pReal->xDlClose(g_pReal, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out)
{
    return g_pReal->xRandomness(g_pReal, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds)
{
    return g_pReal->xSleep(g_pReal, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out)
{
    return g_pReal->xCurrentTime(g_pReal, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_pReal->xGetLastError(g_pReal, size, out);
}

}  // namespace

namespace DbWriteFault {

void Install()
{
    static std::once_flag once;
    // Runs once only: a second pass would find this layer as the default and make it forward to
    // itself without end.
    std::call_once(once, [] {
        g_pReal = sqlite3_vfs_find(nullptr);
        g_layer = sqlite3_vfs{};
        // Version 1 keeps SQLite from looking for the later methods, which stay null here.
        g_layer.iVersion = 1;
        // SQLite allocates this many bytes per file: the layer's part followed by the real file
        // object.
        g_layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + g_pReal->szOsFile;
        g_layer.mxPathname = g_pReal->mxPathname;
        g_layer.zName = kLayerName;
        g_layer.xOpen = Open;
        g_layer.xDelete = Delete;
        g_layer.xAccess = Access;
        g_layer.xFullPathname = FullPathname;
        g_layer.xDlOpen = DlOpen;
        g_layer.xDlError = DlError;
        g_layer.xDlSym = DlSym;
        g_layer.xDlClose = DlClose;
        g_layer.xRandomness = Randomness;
        g_layer.xSleep = Sleep;
        g_layer.xCurrentTime = CurrentTime;
        g_layer.xGetLastError = GetLastError;
        // The 1 makes the layer the default, so connections opened later without naming a file
        // system go through it.
        sqlite3_vfs_register(&g_layer, 1);
    });
}

// Disarms first and arms last, so a write on another thread cannot match the old number while the
// count restarts at 0.
void FailWrite(long n)
{
    g_nFailingWrite = -1;
    g_bEndProcess = false;
    g_nWrites = 0;
    g_nFailingWrite = n;
}

void KillAtWrite(long n)
{
    FailWrite(-1);
    // Set before the number is armed, so the write that matches already finds the flag and ends
    // the process instead of returning an error.
    g_bEndProcess = true;
    g_nFailingWrite = n;
}

// Also sets the count back to 0, so WritesCounted must be read before this.
void Clear()
{
    FailWrite(-1);
}

// Counts with no failure armed too, so a plain run shows the range to choose from: after 10
// writes, 0 to 9 are the numbers that would hit one.
long WritesCounted()
{
    return g_nWrites.load();
}

}  // namespace DbWriteFault
