#include "engine/store/SettingsStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <system_error>

#include "engine/services/DevLog.hpp"
#include "engine/services/Platform.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<SettingsStore>& slot() {
  static std::unique_ptr<SettingsStore> s;
  return s;
}

constexpr int kKindInt = 0;
constexpr int kKindText = 1;

bool exec(sqlite3* db, const char* sql, std::string* why) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    if (why) *why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return false;
  }
  return true;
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

SettingsStore::SettingsStore(fs::path folder) : folder_(std::move(folder)), file_(folder_ / "settings.db") {
  openDatabase();
}

SettingsStore::~SettingsStore() {
  closeDatabase();
}

bool SettingsStore::tryOpen(std::string* why) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    closeDatabase();
    return false;
  }
  sqlite3_busy_timeout(db_, 200);
  // A write that has returned survives a kill and a power cut: write-ahead log, full sync.
  if (!exec(db_, "PRAGMA journal_mode=WAL;", why) || !exec(db_, "PRAGMA synchronous=FULL;", why) ||
      !exec(db_,
            "CREATE TABLE IF NOT EXISTS settings ("
            " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
            why)) {
    closeDatabase();
    return false;
  }
  rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1,
                          &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    *why = sqlite3_errmsg(db_);
    closeDatabase();
    return false;
  }
  if (!load()) {
    *why = sqlite3_errmsg(db_);
    closeDatabase();
    return false;
  }
  return true;
}

bool SettingsStore::openDatabase() {
  std::string why;
  if (tryOpen(&why)) return true;
  std::error_code ec;
  if (!fs::exists(file_, ec)) {
    DevLog::error("settings store " + file_.string() + " cannot be opened: " + why +
                  "; settings are kept in memory only");
    return false;
  }
  // The file is there but unusable: keep it aside for inspection and start afresh.
  DevLog::error("settings store " + file_.string() + " cannot be read (" + why +
                "); it is moved aside and a fresh store is used");
  moveAside();
  if (tryOpen(&why)) return true;
  DevLog::error("fresh settings store cannot be opened: " + why + "; settings are kept in memory only");
  return false;
}

void SettingsStore::moveAside() {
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
    return;
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = file_;
    from += side;
    fs::path to = aside;
    to += side;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  DevLog::error("damaged settings store kept as " + aside.string());
}

bool SettingsStore::load() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &st, nullptr) != SQLITE_OK)
    return false;
  std::map<std::string, Value, std::less<>> loaded;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k));
    if (sqlite3_column_int(st, 1) == kKindInt) {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (v < INT32_MIN || v > INT32_MAX) continue;  // not a value this store wrote
      loaded[key] = int32_t(v);
    } else {
      const unsigned char* t = sqlite3_column_text(st, 2);
      int n = sqlite3_column_bytes(st, 2);
      loaded[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(n));
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return false;
  // Values written while the file was unusable stay newer than what it holds.
  for (auto& [k, v] : loaded)
    if (!dirty_.count(k)) values_[k] = v;
  return true;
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
  return fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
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

bool SettingsStore::writeRow(const std::string& key, const Value& value) {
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
    DevLog::error("settings store write of \"" + key + "\" failed: " + sqlite3_errmsg(db_) +
                  "; it is tried again with the next write");
    return false;
  }
  return true;
}

void SettingsStore::write(std::string_view k, Value value) {
  std::string key(k);
  values_[key] = value;
  dirty_.insert(key);
  if (!db_ && !openDatabase()) {
    DevLog::error("settings store write of \"" + key +
                  "\" failed: the store is not open; it is "
                  "kept in memory and tried again with the next write");
    return;
  }
  // Earlier failed writes go first, then this one; each in its own transaction.
  for (auto it = dirty_.begin(); it != dirty_.end();) {
    if (!writeRow(*it, values_[*it])) return;
    it = dirty_.erase(it);
  }
}

}  // namespace engine
