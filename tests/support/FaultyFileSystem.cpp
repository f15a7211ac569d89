/*
 * Puts a shim between SQLite and its default file system, so tests can make storage fail or stall.
 * The first set registers a copy of the default whose open, delete and access calls come here.
 * xOpen then gives each opened file a method table that forwards to the real file, with writes,
 * truncations and syncs first looking at the state shared here. As that state is read on each
 * call, a new fault also reaches files already open.
 */
#include "support/FaultyFileSystem.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace testing_support {

namespace {

using Fault = FaultyFileSystem::Fault;
std::atomic<Fault> fault{Fault::None};
// Null until the first set, which makes it the mark of whether registration has been done.
sqlite3_vfs* base = nullptr;
sqlite3_vfs faulty;

// Our file: the base file system's file follows it in the same allocation.
struct File {
  // Must stay the first member: SQLite holds only a pointer to this head, and of() casts it back
  // to the whole File.
  sqlite3_file head;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
sqlite3_io_methods methods;
const sqlite3_io_methods* baseMethods = nullptr;

File* of(sqlite3_file* f) {
  return reinterpret_cast<File*>(f);
}

int xClose(sqlite3_file* f) {
  return of(f)->real()->pMethods->xClose(of(f)->real());
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
  return of(f)->real()->pMethods->xRead(of(f)->real(), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
  // Only writes fail on a full disk; reads, truncations and syncs still reach the real file.
  if (fault == Fault::DiskFull) return SQLITE_FULL;
  if (fault == Fault::ReadOnlyFolder) return SQLITE_READONLY;
  return of(f)->real()->pMethods->xWrite(of(f)->real(), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (fault == Fault::ReadOnlyFolder) return SQLITE_READONLY;
  return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
struct Hold {
  std::mutex m;
  std::condition_variable letGo;
  bool held = false;
};
Hold& hold() {
  static Hold h;
  return h;
}

int xSync(sqlite3_file* f, int flags) {
  {
    // The wait gives up the mutex while it sleeps, so holdSyncs can get in to let go. The block
    // ends before the real sync, so a slow disk never keeps the mutex.
    std::unique_lock lock(hold().m);
    hold().letGo.wait(lock, [] { return !hold().held; });
  }
  return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int xLock(sqlite3_file* f, int l) {
  return of(f)->real()->pMethods->xLock(of(f)->real(), l);
}
int xUnlock(sqlite3_file* f, int l) {
  return of(f)->real()->pMethods->xUnlock(of(f)->real(), l);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f) {
  return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f) {
  return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return of(f)->real()->pMethods->xShmMap(of(f)->real(), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
  of(f)->real()->pMethods->xShmBarrier(of(f)->real());
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  // SQLite passes a null name for a temporary file, which still opens normally under this fault.
  if (fault == Fault::ReadOnlyFolder && name) {
    // What exists opens read-only; nothing new can be made.
    if (access(name, F_OK) != 0) return SQLITE_CANTOPEN;
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  File* file = of(f);
  // SQLite closes a file after a failed open only if pMethods is set, so it starts null and is
  // filled in below just when the real file has methods to forward to.
  std::memset(&file->head, 0, sizeof file->head);
  int rc = base->xOpen(base, name, file->real(), flags, outFlags);
  if (file->real()->pMethods) {
    if (!baseMethods) {
      baseMethods = file->real()->pMethods;
      // Version 3 adds xFetch and xUnfetch, left null at the end of this table. Capping the
      // version, 3 becoming 2, keeps SQLite from calling them.
      methods = {std::min(baseMethods->iVersion, 2),
                 xClose,
                 xRead,
                 xWrite,
                 xTruncate,
                 xSync,
                 xFileSize,
                 xLock,
                 xUnlock,
                 xCheckReservedLock,
                 xFileControl,
                 xSectorSize,
                 xDeviceCharacteristics,
                 xShmMap,
                 xShmLock,
                 xShmBarrier,
                 xShmUnmap,
                 nullptr,
                 nullptr};
    }
    file->head.pMethods = &methods;
  }
  return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  if (fault == Fault::ReadOnlyFolder) return SQLITE_IOERR_DELETE;
  return base->xDelete(base, name, syncDir);
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  int rc = base->xAccess(base, name, flags, out);
  // Only the question of write access is answered no; whether a file exists is still told
  // truthfully.
  if (fault == Fault::ReadOnlyFolder && flags == SQLITE_ACCESS_READWRITE) *out = 0;
  return rc;
}

}  // namespace

void FaultyFileSystem::set(Fault f) {
  if (!base) {
    base = sqlite3_vfs_find(nullptr);
    faulty = *base;
    faulty.zName = kName;
    // SQLite allocates this many bytes for each file, so it must cover our head and the base's
    // file behind it: 8 and 120 would make 128.
    faulty.szOsFile = int(sizeof(File)) + base->szOsFile;
    faulty.pNext = nullptr;
    faulty.xOpen = xOpen;
    faulty.xDelete = xDelete;
    faulty.xAccess = xAccess;
    // The 0 keeps the usual default, so only a database opened with kName goes through here.
    sqlite3_vfs_register(&faulty, 0);
  }
  fault = f;
}

void FaultyFileSystem::holdSyncs(bool held) {
  {
    // Changing the flag under the mutex means a sync cannot miss the wake-up between testing it
    // and falling asleep.
    std::lock_guard lock(hold().m);
    hold().held = held;
  }
  hold().letGo.notify_all();
}

}  // namespace testing_support
