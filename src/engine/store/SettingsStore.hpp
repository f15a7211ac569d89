#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Workers.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct GuardedValues;

// The persistent key-value store of integers and texts, on SQLite (settings.db in the data
// folder). Reads come from memory; each write is its own durable transaction, carried out in
// order by one writer off the caller's thread (inline where there are no threads), so a caller
// never waits for the disk unless it asks to (written, settle). The store never
// crashes the game and never loses a value it could read:
// - a file SQLite finds damaged (not a database, corrupt, or failing its integrity check when
//   opened) is moved aside, every value still readable is carried into a fresh store, and what
//   was lost is logged;
// - any other failure (full disk, read-only folder, I/O error) leaves the file untouched: its
//   values are read if they can be, nothing is written over it, and it is opened again at the
//   next write;
// - a failed write is logged and tried again with the next write; the value stays in memory;
// - a file removed while the game runs is made again, with every value, at the next write.
// Values the game names as guarded (see guard) are also sealed by a checksum and kept in a second
// file, so a flipped byte, a lost file or a damaged log cannot change them unnoticed.
class SettingsStore {
 public:
  using Value = std::variant<int32_t, std::string>;

  static SettingsStore& instance();
  // Opens settings.db in folder for the process-wide store (closing any open one).
  static void open(const std::filesystem::path& folder);
  static void close();

  // Keys (or key prefixes) whose values are guarded, for this process's stores. In the store they
  // are sealed by a checksum that changes with every write of one of them; each such write also
  // replaces settings.guarded, the second copy, after the store's transaction. At open, the newer
  // copy whose checksum holds wins and the other is rewritten from it; a store from before any
  // seal reads as the oldest sound copy. The open store, if any, is checked at once.
  static void guard(std::vector<std::string> keys);
  // The key of the seal; never a guarded key itself.
  static constexpr std::string_view kSealKey = "guardSeal";

  explicit SettingsStore(std::filesystem::path folder);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The stored integer, or fallback when the key is absent or holds text.
  int32_t getInt(std::string_view key, int32_t fallback) const;
  std::string getString(std::string_view key, std::string_view fallback) const;
  bool hasKey(std::string_view key) const;
  std::optional<Value> get(std::string_view key) const;
  void setInt(std::string_view key, int32_t value);
  void setString(std::string_view key, std::string_view value);
  // Several values in one transaction: after a kill, either all of them are stored or none.
  void setMany(const std::vector<std::pair<std::string, Value>>& values);

  // Writes are numbered as they are asked for. written(ticket): that write has been carried out
  // (it reached the file, or it failed and is tried again with the next); settle() waits until
  // every write asked for has been, as quitting does.
  uint64_t lastTicket() const { return asked_; }
  bool written(uint64_t ticket);
  void settle();
  // Whether written() waits for the write it asks about: yes where time is the frames' own
  // (headless runs and tests, which then repeat exactly whatever the disk does), no in a window,
  // where a frame must never wait for the disk. Yes unless told. canSave() waits likewise.
  static void waitForWrites(bool wait);

  bool isOpen() const { return db_ != nullptr; }
  // False while writes cannot reach the file (it could not be opened for writing, or the last
  // write carried out failed): what changes lives in memory only until a later write gets through.
  bool canSave();
  // Keys whose last write has not reached the file, once the writes asked for are carried out.
  size_t pendingWrites();
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& guardedFile() const { return guardedFile_; }
  // Whether opening found the saved values damaged: the file not a usable database (kept aside),
  // cut to nothing, lost, or its guarded values failing their seal. What could be kept is in the
  // store; the game tells the player what that was.
  bool foundDamage() const { return foundDamage_; }

  // Tests open the store through a SQLite file system of their own (by its registered name) to
  // inject faults; empty for the default one.
  static void useFileSystem(std::string name);

 private:
  struct Batch;
  // What the writer did with one write, for the caller's thread to take in (collect).
  struct Done {
    uint64_t ticket = 0;
    bool rowsTried = false, rowsWritten = false, copyTried = false, copyWritten = false;
    std::string rowsWhy, copyWhy;
  };
  struct Failure {
    std::string why;
    bool damage = false;  // SQLite says the file is not a database or is corrupt
  };
  bool openDatabase();
  bool tryOpen(Failure& failure);
  std::filesystem::path moveAside();
  bool load(Failure& failure);
  void readWhatCanBeRead();
  void salvage(const Failure& failure);
  void closeDatabase();
  void write(std::string_view key, Value value);
  void markDirty(const std::string& key) { dirty_[key] = asked_; }
  std::vector<std::pair<std::string, Value>> dirtyRows() const;
  bool flush();
  bool flushRows(const std::vector<std::pair<std::string, Value>>& rows, std::string& why);
  bool writeRow(const std::string& key, const Value& value, std::string& why);
  void carryOut(const Batch& batch);
  void collect();
  void reportWrongKind(std::string_view key) const;
  bool isGuarded(std::string_view key) const;
  GuardedValues guardedValues() const;
  void checkGuardedCopies();
  void sealGuarded();
  bool writeGuardedCopy();
  void remakeRemovedFile();
  void commit(bool guardedChanged);
  void noteCopy(bool written, const std::string& why);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path guardedFile_;
  int64_t guardedSequence_ = 0;
  bool guardedCopyFailing_ = false;  // logged once until a copy is written again
  bool foundDamage_ = false;
  uint64_t asked_ = 0;  // writes asked for
  uint64_t done_ = 0;   // writes carried out and taken in
  bool lastWriteFailed_ = false;
  // Only the writer uses the database while a write is under way; the caller's thread opens and
  // closes it only when the writer is idle (settle first).
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  // Keys not yet in the file, with the number of the write that last changed each: a write that
  // gets through takes every key up to its own number off.
  std::map<std::string, uint64_t, std::less<>> dirty_;
  std::mutex doneMutex_;
  std::vector<Done> finished_;
  std::unique_ptr<Workers::Serial> writer_ = std::make_unique<Workers::Serial>();
  mutable std::set<std::string, std::less<>> wrongKindReported_;
};

}  // namespace engine
