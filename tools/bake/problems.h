// Collects what is wrong with the sources, so that one run reports every fault and not only the first.
#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace korva {

class Problems {
 public:
  // `where` names the file and the entry, unless `what` does. Safe to call from any thread.
  void Add(const std::string& where, const std::string& what) {
    std::lock_guard lock(mutex_);
    lines_.insert(where.empty() ? what : where + ": " + what);
  }

  // Runs `work`, and records what it throws. Returns whether it ran to its end.
  template <class Work>
  bool Guard(const std::string& where, Work&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      Add(where, error.what());
      return false;
    }
  }

  const std::set<std::string>& Lines() const { return lines_; }

 private:
  std::mutex mutex_;
  std::set<std::string> lines_;
};

}  // namespace korva
