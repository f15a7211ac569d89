#include "engine/store/SettingsStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/base/ProcessState.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Host.hpp"
#include "engine/services/Platform.hpp"
#include "engine/store/GuardedCopy.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<SettingsStore>& slot() {
  static std::unique_ptr<SettingsStore> s;
  return s;
}

struct FileSystemChoice {
  std::string name;  // empty: SQLite's default
};
const char* fileSystem() {
  const std::string& n = processWide<FileSystemChoice>().name;
  return n.empty() ? nullptr : n.c_str();
}

struct WaitChoice {
  bool wait = true;
};

struct GuardChoice {
  std::vector<std::string> keys;  // keys or prefixes; empty: nothing is guarded
};
const std::vector<std::string>& guardedKeys() {
  return processWide<GuardChoice>().keys;
}

// The second copy's text as it stands, or nothing when there is no such file. It is small: one
// much larger than any the game writes is not read, and counts as damaged.
std::optional<std::string> readSmallFile(const fs::path& file) {
  constexpr std::streamoff kMost = 1 << 20;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, size_t(in.gcount()));
    if (std::streamoff(text.size()) > kMost) return std::string();  // no copy reads from nothing
  }
  return text;
}

// The guarded values for a log line: integers as they are, texts by their length.
std::string described(const GuardedValues& copy) {
  std::string out;
  for (const auto& [key, value] : copy.values) {
    out += out.empty() ? "" : ", ";
    if (auto* i = std::get_if<int32_t>(&value))
      out += key + " " + std::to_string(*i);
    else
      out += key + " (" + std::to_string(std::get<std::string>(value).size()) + " bytes)";
  }
  return out.empty() ? "none" : out;
}

constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// The write-ahead log is folded back into the file every 64 pages (about 256 KB) and cut back to
// this size, so the store never fills a nearly full phone by itself.
constexpr const char* kWalPragmas = "PRAGMA wal_autocheckpoint=64; PRAGMA journal_size_limit=262144;";

// What keeps a file from being written is the disk, the folder or the moment (full, read-only,
// missing rights, busy, an I/O error); anything else wrong with a file that opens (not a
// database, corrupt, a schema SQLite cannot use) is the file itself: damage.
bool isDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_AUTH:
      return false;
    default:
      return true;
  }
}

// A header whose format bytes name no version this SQLite writes opens read-only, which reads
// as a read-only folder; it is damage all the same.
bool headerKeepsItReadOnly(const fs::path& file) {
  char head[20] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head, sizeof head)) return false;
  if (std::string_view(head, 16) != std::string_view("SQLite format 3\0", 16)) return false;
  auto known = [](char v) { return v == 1 || v == 2; };
  return !known(head[18]) || !known(head[19]);
}

// Runs sql; on failure fills why and returns SQLite's extended result code.
int exec(sqlite3* db, const char* sql, std::string* why) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    rc = sqlite3_extended_errcode(db);
    if (why) *why = err ? err : sqlite3_errstr(rc);
  }
  sqlite3_free(err);
  return rc;
}

// One row of SQL's first column as text, or "" when there is none.
std::string single(sqlite3* db, const char* sql, int* rcOut) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      if (auto* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(db);
  sqlite3_finalize(st);
  if (rcOut) *rcOut = rc;
  return out;
}

// What a file's rows hold, read as far as they can be read.
struct Rows {
  std::map<std::string, SettingsStore::Value, std::less<>> values;
  std::vector<std::string> damaged;  // rows missing a key, kind or value, or unreadable
  std::vector<std::string> dropped;  // rows of a wrong kind or out of range: their keys read as defaults
};

Rows readRows(sqlite3* db) {
  Rows out;
  // A key whose text was damaged in the table still stands right in its index.
  std::map<sqlite3_int64, std::string> indexed;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key FROM settings INDEXED BY sqlite_autoindex_settings_1", -1,
                         &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      if (auto* k = sqlite3_column_text(st, 1))
        indexed[sqlite3_column_int64(st, 0)] = reinterpret_cast<const char*>(k);
  sqlite3_finalize(st);
  st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key, kind, value FROM settings NOT INDEXED", -1, &st, nullptr) !=
      SQLITE_OK) {
    out.damaged.push_back(std::string("the table cannot be read: ") + sqlite3_errmsg(db));
    return out;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    sqlite3_int64 rowid = sqlite3_column_int64(st, 0);
    std::string key;
    if (auto it = indexed.find(rowid); it != indexed.end())
      key = it->second;
    else if (auto* k = sqlite3_column_text(st, 1))
      key = reinterpret_cast<const char*>(k);
    else {
      out.damaged.push_back("row " + std::to_string(rowid) + " has no key");
      continue;
    }
    int kindType = sqlite3_column_type(st, 2), valueType = sqlite3_column_type(st, 3);
    if (kindType == SQLITE_NULL || valueType == SQLITE_NULL) {
      out.damaged.push_back("\"" + key + "\" has no " + (kindType == SQLITE_NULL ? "kind" : "value"));
      continue;
    }
    int kind = sqlite3_column_int(st, 2);
    if (kind == kKindInt) {
      sqlite3_int64 v = sqlite3_column_int64(st, 3);
      if (valueType != SQLITE_INTEGER || v < INT32_MIN || v > INT32_MAX) {
        out.dropped.push_back("\"" + key + "\" is not a 32-bit integer");
        continue;
      }
      out.values[key] = int32_t(v);
    } else if (kind == kKindText) {
      const unsigned char* t = sqlite3_column_text(st, 3);
      int n = sqlite3_column_bytes(st, 3);
      out.values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(n));
    } else {
      out.dropped.push_back("\"" + key + "\" has an unknown kind " + std::to_string(kind));
    }
  }
  if (rc != SQLITE_DONE)
    out.damaged.push_back(std::string("rows after the last read: ") + sqlite3_errmsg(db));
  sqlite3_finalize(st);
  return out;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (auto& p : parts)
    out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Opens the file only to read it: read-only, and failing that as a file that nobody changes (a
// read-only folder without the log's side files).
sqlite3* openToRead(const fs::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, fileSystem()) == SQLITE_OK) {
    int rc = SQLITE_OK;
    single(db, "SELECT count(*) FROM settings", &rc);
    if (rc == SQLITE_OK) return db;
  }
  sqlite3_close(db);
  db = nullptr;
  std::string uri = "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, fileSystem()) == SQLITE_OK)
    return db;
  sqlite3_close(db);
  return nullptr;
}
}  // namespace

SettingsStore& SettingsStore::instance() {
  auto& s = slot();
  if (!s) {
    fs::path folder = Platform::dataFolder();
    if (folder.empty()) folder = Platform::defaultDataFolder();
    s = std::make_unique<SettingsStore>(folder);
  }
  return *s;
}

void SettingsStore::open(const fs::path& folder) {
  slot().reset();
  slot() = std::make_unique<SettingsStore>(folder);
}

void SettingsStore::close() {
  slot().reset();
}

void SettingsStore::useFileSystem(std::string name) {
  processWide<FileSystemChoice>().name = std::move(name);
}

void SettingsStore::guard(std::vector<std::string> keys) {
  processWide<GuardChoice>().keys = std::move(keys);
  if (auto& s = slot()) {
    s->settle();
    s->checkGuardedCopies();
  }
}

SettingsStore::SettingsStore(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / "settings.db"), guardedFile_(folder_ / "settings.guarded") {
  // SQLite takes a file cut to nothing for a new store; it is a store that lost everything.
  std::error_code ec;
  if (fs::is_regular_file(file_, ec) && fs::file_size(file_, ec) == 0 && !ec) {
    foundDamage_ = true;
    DevLog::error("settings store " + file_.string() +
                  " is empty (cut to zero length); nothing in it could be "
                  "kept, and a fresh store is made in its place");
  }
  if (!openDatabase()) readWhatCanBeRead();
  checkGuardedCopies();
}

SettingsStore::~SettingsStore() {
  writer_.reset();  // every write asked for is carried out first
  collect();
  closeDatabase();
}

bool SettingsStore::tryOpen(Failure& f) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileSystem());
  auto fail = [&](int code, std::string why) {
    f.why = std::move(why);
    f.damage = isDamage(code);
    closeDatabase();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  if (headerKeepsItReadOnly(file_))
    return fail(SQLITE_CORRUPT, "its header names a file format it cannot write");
  sqlite3_busy_timeout(db_, 200);
  // A write that has returned survives a kill and a power cut: write-ahead log, full sync.
  std::string mode = single(db_, "PRAGMA journal_mode=WAL;", &rc);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (mode != "wal")
    return fail(SQLITE_CANTOPEN, "the write-ahead log cannot be made (journal mode " + mode + ")");
  std::string why;
  if ((rc = exec(db_, "PRAGMA synchronous=FULL;", &why)) != SQLITE_OK) return fail(rc, why);
  if ((rc = exec(db_, kWalPragmas, &why)) != SQLITE_OK) return fail(rc, why);
  // A damaged page often reads as rows that are simply absent; the check finds it.
  std::string check = single(db_, "PRAGMA integrity_check(20);", &rc);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (check != "ok") return fail(SQLITE_CORRUPT, "its integrity check says: " + check);
  rc = exec(db_,
            "CREATE TABLE IF NOT EXISTS settings ("
            " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
            &why);
  if (rc != SQLITE_OK) return fail(rc, why);
  rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1,
                          &upsert_, nullptr);
  if (rc != SQLITE_OK) return fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
  return load(f) || fail(SQLITE_CORRUPT, f.why);
}

bool SettingsStore::load(Failure& f) {
  Rows rows = readRows(db_);
  if (!rows.damaged.empty()) {
    f.why = joined(rows.damaged);
    return false;
  }
  for (auto& d : rows.dropped)
    DevLog::error("settings store: " + d + "; it reads as its default");
  // Values written while the file was unusable stay newer than what it holds.
  for (auto& [k, v] : rows.values)
    if (!dirty_.count(k)) values_[k] = v;
  return true;
}

bool SettingsStore::openDatabase() {
  Failure f;
  if (tryOpen(f)) return true;
  if (f.damage) {
    salvage(f);
    return db_ != nullptr;
  }
  DevLog::error(
      "settings store " + file_.string() + " cannot be opened for writing: " + f.why +
      "; the file is left as it is, changes are kept in memory, and it is tried again at the next save");
  return false;
}

// Not damage, only not writable: play on with what the file holds, if it can be read at all.
void SettingsStore::readWhatCanBeRead() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  sqlite3* db = openToRead(file_);
  if (!db) {
    DevLog::error("settings store " + file_.string() + " cannot be read either; defaults are used for now");
    return;
  }
  Rows rows = readRows(db);
  sqlite3_close(db);
  for (auto& [k, v] : rows.values)
    if (!dirty_.count(k)) values_[k] = v;
  DevLog::info("settings store read without writing: " + std::to_string(rows.values.size()) + " values");
}

// Damage: keep the damaged file aside, carry every value that can still be read into a fresh
// store, and say what was lost.
void SettingsStore::salvage(const Failure& f) {
  foundDamage_ = true;
  Rows rows;
  if (sqlite3* db = openToRead(file_)) {
    rows = readRows(db);
    sqlite3_close(db);
  } else {
    rows.damaged.push_back("nothing in it can be read");
  }
  fs::path aside = moveAside();
  std::string carried;
  for (auto& [k, v] : rows.values) {
    carried += (carried.empty() ? "" : ", ") + k;
    if (!dirty_.count(k)) values_[k] = v;
    markDirty(k);  // written into the fresh store below
  }
  std::vector<std::string> lost = rows.damaged;
  lost.insert(lost.end(), rows.dropped.begin(), rows.dropped.end());
  DevLog::error("settings store " + file_.string() + " is damaged (" + f.why + "); kept as " +
                aside.string() + "; carried over " + std::to_string(rows.values.size()) + " values" +
                (carried.empty() ? "" : " (" + carried + ")") +
                "; lost: " + (lost.empty() ? "nothing" : joined(lost)));
  Failure again;
  if (!tryOpen(again)) {
    DevLog::error("fresh settings store cannot be opened: " + again.why +
                  "; settings are kept in memory only");
    return;
  }
  if (flush()) host::dataWritten();
}

fs::path SettingsStore::moveAside() {
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::error_code ec;
  fs::path aside;
  for (int n = 0;; ++n) {
    std::string suffix = ".damaged-";
    suffix += std::to_string(stamp);
    if (n) {
      suffix += '-';
      suffix += std::to_string(n);
    }
    aside = file_;
    aside += suffix;
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    DevLog::error("cannot move " + file_.string() + " aside: " + ec.message());
    return aside;
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = file_;
    from += side;
    fs::path to = aside;
    to += side;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  return aside;
}

void SettingsStore::closeDatabase() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

int32_t SettingsStore::getInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  reportWrongKind(key);
  return fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  reportWrongKind(key);
  return std::string(fallback);
}

void SettingsStore::reportWrongKind(std::string_view key) const {
  if (!wrongKindReported_.insert(std::string(key)).second) return;
  DevLog::error("settings store: \"" + std::string(key) +
                "\" holds a value of the other kind; it reads as its default");
}

bool SettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
  write(key, value);
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
  write(key, std::string(value));
}

void SettingsStore::setMany(const std::vector<std::pair<std::string, Value>>& values) {
  if (values.empty()) return;
  bool guardedChanged = false;
  ++asked_;
  for (auto& [k, v] : values) {
    values_[k] = v;
    markDirty(k);
    guardedChanged = guardedChanged || isGuarded(k);
  }
  commit(guardedChanged);
}

bool SettingsStore::writeRow(const std::string& key, const Value& value, std::string& why) {
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  if (auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(upsert_, 2, kKindInt);
    sqlite3_bind_int64(upsert_, 3, *i);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, kKindText);
    sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (rc != SQLITE_DONE) {
    why = "settings store write of \"" + key + "\" failed: " + sqlite3_errmsg(db_) +
          "; it is tried again with the next write";
    return false;
  }
  return true;
}

std::vector<std::pair<std::string, SettingsStore::Value>> SettingsStore::dirtyRows() const {
  std::vector<std::pair<std::string, Value>> rows;
  rows.reserve(dirty_.size());
  for (auto& [key, since] : dirty_)
    if (auto it = values_.find(key); it != values_.end()) rows.emplace_back(key, it->second);
  return rows;
}

// Rows in one transaction: all of them reach the file, or none. Touches nothing but the
// database, so the writer can run it; fills why on failure.
bool SettingsStore::flushRows(const std::vector<std::pair<std::string, Value>>& rows, std::string& why) {
  if (rows.empty()) return true;
  std::string err;
  if (exec(db_, "BEGIN IMMEDIATE;", &err) != SQLITE_OK) {
    why = "settings store cannot begin a write: " + err + "; it is tried again with the next write";
    return false;
  }
  for (auto& [key, value] : rows) {
    if (!writeRow(key, value, why)) {
      exec(db_, "ROLLBACK;", nullptr);
      return false;
    }
  }
  if (exec(db_, "COMMIT;", &err) != SQLITE_OK) {
    exec(db_, "ROLLBACK;", nullptr);
    why = "settings store write failed: " + err + "; it is tried again with the next write";
    return false;
  }
  return true;
}

// Every value not yet in the file, at once, on this thread: for opening and repairing, while the
// writer is idle.
bool SettingsStore::flush() {
  std::string why;
  if (flushRows(dirtyRows(), why)) {
    dirty_.clear();
    return true;
  }
  DevLog::error(why);
  lastWriteFailed_ = true;
  return false;
}

void SettingsStore::write(std::string_view k, Value value) {
  std::string key(k);
  ++asked_;
  values_[key] = std::move(value);
  markDirty(key);
  commit(isGuarded(key));
}

// One write as the writer carries it out: its rows, then the second copy's text.
struct SettingsStore::Batch {
  uint64_t ticket = 0;
  bool writeRows = false;
  std::vector<std::pair<std::string, Value>> rows;
  std::optional<std::string> copy;
};

// What every write does: the store's transaction first, then the second copy when a guarded
// value changed, always in that order, so after a kill between the two the store is the newer.
// The write is numbered asked_ and carried out by the writer; what it did is taken in later.
void SettingsStore::commit(bool guardedChanged) {
  collect();
  remakeRemovedFile();
  if (guardedChanged) {
    ++guardedSequence_;
    sealGuarded();
  }
  if (!db_) {
    settle();  // nothing of the writer's may use the database while it opens
    if (!openDatabase())
      DevLog::error(
          "settings store write failed: the store is not open; the values are kept in memory and "
          "tried again with the next write");
  }
  auto batch = std::make_shared<Batch>();
  batch->ticket = asked_;
  if (db_) {
    batch->writeRows = true;
    batch->rows = dirtyRows();
  }
  if (guardedChanged) batch->copy = guarded::fileText(guardedValues());
  writer_->post([this, batch] { carryOut(*batch); });
  collect();  // where the write ran inline, what it did is known at once
}

// On the writer's thread: nothing here reads or changes the values, only the files.
void SettingsStore::carryOut(const Batch& batch) {
  Done done;
  done.ticket = batch.ticket;
  if (batch.writeRows) {
    done.rowsTried = true;
    done.rowsWritten = flushRows(batch.rows, done.rowsWhy);
  }
  if (batch.copy) {
    done.copyTried = true;
    done.copyWritten = guarded::replaceFile(guardedFile_, *batch.copy, done.copyWhy);
  }
  std::lock_guard lock(doneMutex_);
  finished_.push_back(std::move(done));
}

// On the caller's thread: the writes carried out since, in order. A key is off the list once a
// write that held its latest value reached the file.
void SettingsStore::collect() {
  std::vector<Done> finished;
  {
    std::lock_guard lock(doneMutex_);
    finished.swap(finished_);
  }
  for (const Done& d : finished) {
    if (d.rowsTried && d.rowsWritten) {
      for (auto it = dirty_.begin(); it != dirty_.end();)
        it = it->second <= d.ticket ? dirty_.erase(it) : std::next(it);
      lastWriteFailed_ = false;
    } else if (d.rowsTried) {
      DevLog::error(d.rowsWhy);
      lastWriteFailed_ = true;
    }
    if (d.copyTried) noteCopy(d.copyWritten, d.copyWhy);
    if (d.rowsWritten || d.copyWritten) host::dataWritten();
    done_ = d.ticket;
  }
}

bool SettingsStore::written(uint64_t ticket) {
  if (ticket > done_ && processWide<WaitChoice>().wait)
    settle();
  else
    collect();
  return ticket <= done_;
}

void SettingsStore::waitForWrites(bool wait) {
  processWide<WaitChoice>().wait = wait;
}

void SettingsStore::settle() {
  writer_->drain();
  collect();
}

bool SettingsStore::canSave() {
  if (processWide<WaitChoice>().wait)
    settle();
  else
    collect();
  return db_ != nullptr && !lastWriteFailed_;
}

size_t SettingsStore::pendingWrites() {
  settle();
  return dirty_.size();
}

// A file deleted under an open database takes every later write with it, unseen. Made again
// here, with every value, so a folder cleared while the game runs loses nothing.
void SettingsStore::remakeRemovedFile() {
  std::error_code ec;
  if (!db_ || fs::exists(file_, ec) || ec) return;
  DevLog::error("settings store " + file_.string() +
                " was removed while the game ran; it is made again with every value");
  settle();
  closeDatabase();
  for (auto& [k, v] : values_)
    markDirty(k);
  openDatabase();
}

bool SettingsStore::isGuarded(std::string_view key) const {
  if (key == kSealKey || key.find_first_of(" \n") != std::string_view::npos) return false;
  for (const std::string& g : guardedKeys())
    if (key.substr(0, g.size()) == g) return true;
  return false;
}

GuardedValues SettingsStore::guardedValues() const {
  GuardedValues copy;
  copy.sequence = guardedSequence_;
  for (const auto& [k, v] : values_)
    if (isGuarded(k)) copy.values.emplace(k, v);
  return copy;
}

void SettingsStore::sealGuarded() {
  values_[std::string(kSealKey)] = guarded::seal(guardedValues());
  markDirty(std::string(kSealKey));
}

bool SettingsStore::writeGuardedCopy() {
  std::string why;
  bool written = guarded::replaceFile(guardedFile_, guarded::fileText(guardedValues()), why);
  noteCopy(written, why);
  return written;
}

// Said once when the second copy stops being written, and once when it is written again.
void SettingsStore::noteCopy(bool written, const std::string& why) {
  if (written) {
    if (guardedCopyFailing_) DevLog::info("settings store: the second copy is written again");
    guardedCopyFailing_ = false;
    return;
  }
  if (!guardedCopyFailing_)
    DevLog::error("settings store: the second copy of the guarded values cannot be written (" + why +
                  "); it is tried again with the next write");
  guardedCopyFailing_ = true;
}

// At open: the store's guarded values against the second copy's. The newer copy that holds its
// checksum wins, and the other is rewritten from it.
void SettingsStore::checkGuardedCopies() {
  if (guardedKeys().empty()) return;
  GuardedValues inStore = guardedValues();
  auto sealed = values_.find(kSealKey);
  const std::string* seal = sealed == values_.end() ? nullptr : std::get_if<std::string>(&sealed->second);
  bool storeSound = seal && guarded::sealHolds(*seal, inStore);
  std::optional<std::string> text = readSmallFile(guardedFile_);
  std::optional<GuardedValues> copy = text ? guarded::parseFile(*text) : std::nullopt;

  // A store from before the seal is sound but older than any copy.
  bool useCopy = copy && (!storeSound || copy->sequence > inStore.sequence);
  if (useCopy) {
    std::string why = !seal ? (inStore.values.empty() ? "are missing" : "carry no seal")
                      : !storeSound
                          ? "do not match their seal"
                          : "are older (write " + std::to_string(inStore.sequence) + ") than the copy's";
    DevLog::error("settings store: its guarded values " + why + "; the second copy's (write " +
                  std::to_string(copy->sequence) + ") are used: " + described(*copy));
    // Older is a stop between the two writes; anything else lost or changed them.
    if (!storeSound) foundDamage_ = true;
    for (auto& [k, v] : copy->values) {
      values_[k] = v;
      markDirty(k);
    }
    guardedSequence_ = copy->sequence;
    sealGuarded();
    if (db_ && flush()) host::dataWritten();
    return;
  }
  guardedSequence_ = inStore.sequence;  // 0 when the store's seal is wanting
  if (!seal && !text) {
    if (!inStore.values.empty()) DevLog::info("settings store: the guarded values are sealed and copied");
  } else if (!storeSound && seal) {
    foundDamage_ = true;
    DevLog::error(
        "settings store: its guarded values do not match their seal and no sound second copy is "
        "there; they are kept as they are (" +
        described(inStore) + ")");
  } else if (!copy) {
    DevLog::error(std::string("settings store: the second copy of the guarded values is ") +
                  (text ? "damaged" : "missing") + "; it is written again from the store");
  }
  if (!storeSound) {
    sealGuarded();
    if (db_ && flush()) host::dataWritten();
  }
  if (!copy || copy->sequence != guardedSequence_ || copy->values != inStore.values) writeGuardedCopy();
}

}  // namespace engine
