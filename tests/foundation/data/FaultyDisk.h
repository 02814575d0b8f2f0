#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace storetest {

// A disk that can fail on request: while it lives, SQLite's default file system goes through it.
// Fail(code) makes every write return that code (SQLITE_FULL for a full disk, SQLITE_IOERR_WRITE
// for an I/O error); SetReadOnly(true) opens database files read-only, as a file without write
// permission is opened. Heal() ends both. Connections opened while it lives must close before it.
class FaultyDisk {
public:
    FaultyDisk() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.iVersion = 2;
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.zName = "vorrel-faulty-disk";
        _vfs.pAppData = this;
        _vfs.xOpen = Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Fail(int code) { _writeError = code; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void Heal() {
        _writeError = SQLITE_OK;
        _readOnly = false;
    }

private:
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        sqlite3_file* real; // right after this struct
    };

    static FaultyDisk& Of(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& disk = Of(vfs);
        auto& wrapper = Of(file);
        std::memset(&wrapper, 0, sizeof(File));
        wrapper.disk = &disk;
        wrapper.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        if (disk._readOnly && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int code = disk._real->xOpen(disk._real, name, wrapper.real, flags, outFlags);
        if (wrapper.real->pMethods) wrapper.base.pMethods = &METHODS;
        return code;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (int error = Of(f).disk->_writeError) return error;
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (int error = Of(f).disk->_writeError) return error;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int Size(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Characteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

    // Version 1: no shared memory or memory mapping, so no write can pass by Write.
    static constexpr sqlite3_io_methods METHODS = {
        1,          Close,           Read,    Write,   Truncate, Sync,    Size,    Lock,   Unlock, CheckLock, Control,
        SectorSize, Characteristics, nullptr, nullptr, nullptr,  nullptr, nullptr, nullptr};

    sqlite3_vfs* _real = nullptr;
    sqlite3_vfs _vfs{};
    std::atomic<int> _writeError = SQLITE_OK;
    std::atomic<bool> _readOnly = false;
};

} // namespace storetest
