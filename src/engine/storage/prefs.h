// The preference store: int and string values by key, kept in the data folder's preferences.json, with the file of
// the flush before as its backup. Each file is sealed: it holds a checksum of its content, so that damage that leaves
// good JSON is seen too, and one of each value, so that what damage did not touch can still be told sound. Each file
// also holds a generation, which every flush raises. A damaged file is set aside, never overwritten, and the backup is
// used; of two whole files the newer is used, and the older set aside.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korva::Prefs {

// The member of a file that holds its seal. Members whose names begin with its # are the file's own, no values.
inline constexpr char kSealKey[] = "#seal";

enum class Kind { Int, String };

// The fallback stands in for a missing key, and for one that holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
// A string that the other file of the store holds under the key, one that is known to be as it was written and differs
// from the value in use: for a text that turns out to be of no use. Empty when there is none.
std::string OtherString(std::string_view key);
// Whether the values were read whole from one sealed file. Nothing destructive is done on the word of any other.
bool IsWhole();

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
// A copy is kept, since one wrong bit in the store can be what asks for this.
void DeleteAll();

// Writes all changes or none. A failure is logged and returns false, and the next flush tries again.
bool Save();
// Why progress is not being saved, in a player's words, such as "the disk is full": set by a flush that failed, or by a
// start that found the disk full, until a flush works. Nothing while saving works.
std::optional<std::string> SaveFailure();

// The kinds of value that the app keeps under these keys. A value of another kind is damage to the file that held it,
// which is then set aside like any other, and the backup is used if it is whole. Call it before anything is set.
void Expect(const std::map<std::string, Kind, std::less<>>& kinds);

// For App. What is damaged is logged and set aside, and the backup takes its place. Throws, saying so in one line, when
// a file can't be read at all (its bytes may be sound) or the folder can't have its files replaced as a flush replaces
// them, unless the disk is only full; a start that throws leaves the folder as it found it.
void Load();

// A store's text with its seal, for tools that write one by hand. Throws for a text that is no JSON object.
std::string Sealed(std::string_view text);

}  // namespace korva::Prefs
