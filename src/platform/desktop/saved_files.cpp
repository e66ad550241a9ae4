/*
 * Serves saved files from the disk, through a new DiskFiles per call.
 */
#include "platform/saved_files.h"

#include "platform/disk_files.h"

namespace korva {

std::shared_ptr<FileSystem> SavedFiles() { return std::make_shared<DiskFiles>(); }

}  // namespace korva
