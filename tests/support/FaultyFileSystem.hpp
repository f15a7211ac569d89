#pragma once

namespace testing_support {

// A SQLite file system over the default one that can act as a full disk or a read-only folder,
// so store faults at start can be tested without root or small file systems, and that can hold
// every sync to the disk until it is let go, as a slow phone's flash would.
class FaultyFileSystem {
 public:
  enum class Fault {
    None,
    DiskFull,        // every write and every growth fails with SQLITE_FULL
    ReadOnlyFolder,  // files open read-only; nothing new can be made or removed
  };
  static constexpr const char* kName = "sixdice-faulty";
  // Registers the file system once and sets the fault it acts out from now on.
  static void set(Fault fault);
  // While held, a sync waits (on whichever thread writes) until the hold is let go.
  static void holdSyncs(bool hold);
};

}  // namespace testing_support
