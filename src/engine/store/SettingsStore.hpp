#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store of integers and texts, on SQLite (settings.db in the data
// folder). Reads come from memory; each write is its own durable transaction. The store never
// crashes the game: a damaged file is moved aside and a fresh store used, a failed write is
// logged and tried again with the next write while the value stays in memory.
class SettingsStore {
 public:
  using Value = std::variant<int32_t, std::string>;

  static SettingsStore& instance();
  // Opens settings.db in folder for the process-wide store (closing any open one).
  static void open(const std::filesystem::path& folder);
  static void close();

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

  bool isOpen() const { return db_ != nullptr; }
  // Keys whose last write has not reached the file yet.
  size_t pendingWrites() const { return dirty_.size(); }
  const std::filesystem::path& file() const { return file_; }

 private:
  bool openDatabase();
  bool tryOpen(std::string* why);
  void moveAside();
  bool load();
  void closeDatabase();
  void write(std::string_view key, Value value);
  bool writeRow(const std::string& key, const Value& value);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
};

}  // namespace engine
