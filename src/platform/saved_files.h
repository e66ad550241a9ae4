// Where the game keeps its files: on the desktop the disk, in a browser the page's storage.
#pragma once

#include <memory>

#include "engine/storage/file_system.h"

namespace korva {

std::shared_ptr<FileSystem> SavedFiles();

}  // namespace korva
