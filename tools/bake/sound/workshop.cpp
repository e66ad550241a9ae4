/*
 * Makes a uniquely named folder under the system's temporary directory, starts programs inside it,
 * and deletes it with its contents at the end. Each run blocks until the program exits. The
 * printed text travels through a file in the folder, not a pipe, so a long output cannot stall the
 * child.
 */
#include "bake/sound/workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korva {

Workshop::Workshop() {
  std::string pattern = (fs::temp_directory_path() / "korvanest-bake-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
  folder_ = pattern;
}

Workshop::~Workshop() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string Workshop::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
  // The child carries these out in the order they were added, so "output" lands in the folder only
  // because the change of directory comes first.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("cannot start " + command[0] + "; install the packages of packages.txt");

  int status = 0;
  // The status is 0 only for a normal exit with code 0; another code or death by a signal makes it
  // nonzero.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = ReadBytes(folder_ / "output");
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output);
  return output;
}

}  // namespace korva
