#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.hpp"

namespace engine {

// The values a store guards (those a flipped byte or a lost file must never change unnoticed),
// kept twice: in the store, sealed by a checksum stored beside them, and in a small second file.
// Both copies are checked against the same text, so either can stand in for the other.
struct GuardedValues {
  int64_t sequence = 0;  // counts guarded writes: of two sound copies the higher is the newer
  std::map<std::string, SettingsStore::Value, std::less<>> values;

  bool operator==(const GuardedValues&) const = default;
};

namespace guarded {

// CRC-32 (the one of zip and PNG): it finds every flipped byte and every burst up to 32 bits.
uint32_t crc32(std::string_view bytes);

// The seal the store keeps beside its guarded values: their sequence and checksum.
std::string seal(const GuardedValues& copy);
// Whether seal is the seal of values; fills sequence from it when it is.
bool sealHolds(std::string_view seal, GuardedValues& values);

// The second file's whole text, and back; nothing when it does not hold its checksum.
std::string fileText(const GuardedValues& copy);
std::optional<GuardedValues> parseFile(std::string_view text);

// Replaces file with text so that a kill or a power cut leaves the old text or the new one:
// written beside it, flushed to the disk, renamed over it. Fills why on failure.
bool replaceFile(const std::filesystem::path& file, std::string_view text, std::string& why);

}  // namespace guarded
}  // namespace engine
