// A temporary folder in which outside programs are run. It is removed with this object.
#pragma once

#include "bake/files.h"

namespace korva {

class Workshop {
 public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  fs::path operator/(std::string_view file) const { return folder_ / file; }

  // Runs a program in the folder, without a shell, and returns what it printed. Throws when it fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  fs::path folder_;
};

}  // namespace korva
