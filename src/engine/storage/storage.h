// The app's data folder, and the file system that holds it.
#pragma once

#include "engine/storage/file_system.h"

namespace korva::Storage {

FileSystem& Files();
const std::filesystem::path& DataFolder();
// Joins a folder and a file name that may come from outside. Throws for a name that leads out of the folder.
std::filesystem::path PathWithin(const std::filesystem::path& folder, const std::filesystem::path& name);

// Throws a refusal when the data folder is no longer the one that was opened: once it has been deleted or replaced, a
// second game may be saving there, and saving on would only take turns at overwriting each other.
void RequireFolder();

// For App: makes the folder and locks it for this run. Throws, saying what to do, when it can't be made or opened,
// or is in use.
void Open(std::shared_ptr<FileSystem> files, std::filesystem::path dataFolder);

}  // namespace korva::Storage
