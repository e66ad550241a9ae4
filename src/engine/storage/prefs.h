// The preference store: int and string values by key, kept in the data folder's preferences.json.
#pragma once

#include <string>
#include <string_view>

namespace korva::Prefs {

// The fallback stands in for a missing key, and for one that holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
// What the key held one flush earlier, for a text that turns out to be damaged. Empty when that is not known.
std::string BackupString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
// A copy is kept, since one wrong bit in the store can be what asks for this.
void DeleteAll();

// Writes all changes or none. A failure is logged and returns false, and the next flush tries again.
bool Save();

// For App. It never fails: what can't be read is logged and set aside, and the backup takes its place.
void Load();

}  // namespace korva::Prefs
