// The preference store: int and string values by key, kept in the data folder's preferences.json, with the file of
// the flush before as its backup. Each file is sealed: it holds a checksum of its content, so that damage that leaves
// good JSON is seen too. A damaged file is set aside, never overwritten, and the backup is used.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace korva::Prefs {

// The member of a file that holds its seal. It is no value of the store's.
inline constexpr char kSealKey[] = "#seal";

enum class Kind { Int, String };

// The fallback stands in for a missing key, and for one that holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
// What the key held one flush earlier, for a text that turns out to be damaged. Empty when that is not known, or the
// backup is not whole.
std::string BackupString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
// A copy is kept, since one wrong bit in the store can be what asks for this.
void DeleteAll();

// Writes all changes or none. A failure is logged and returns false, and the next flush tries again.
bool Save();
// Whether the last flush, or the start's trial write, found the disk full: progress is then not being kept.
bool IsOutOfRoom();

// The kinds of value that the app keeps under these keys. A value of another kind is damage to the file that held it,
// which is then set aside like any other, and the backup is used if it is whole. Call it before anything is set.
void Expect(const std::map<std::string, Kind, std::less<>>& kinds);

// For App. What is damaged is logged and set aside, and the backup takes its place. Throws, saying so in one line, when
// a file can't be read at all (its bytes may be sound) or the folder takes no files, unless the disk is only full.
void Load();

// A store's text with its seal, for tools that write one by hand. Throws for a text that is no JSON object.
std::string Sealed(std::string_view text);

}  // namespace korva::Prefs
