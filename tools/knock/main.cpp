// korvanest-knock: knocks the real game about. Each trial has a process of its own, so that a crash ends only that one.
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "knock/trials.h"
#include "platform/command_line.h"

namespace korva {
namespace {

using Path = std::filesystem::path;

constexpr unsigned kHangSeconds = 3000;

struct Kind {
  const char *name, *purpose;
  void (*trial)(int, const Path&);
  int count;
};

// The trial's folder holds its log and the game's data, and is kept when it fails.
[[noreturn]] void RunTrial(const Kind& kind, int number, const Path& folder) {
  alarm(kHangSeconds);
  int code = EXIT_SUCCESS;
  try {
    std::filesystem::create_directories(folder);
    Require(std::freopen((folder / "log").c_str(), "w", stderr), "cannot write the log");
    std::setbuf(stderr, nullptr);
    kind.trial(number, folder / "data");
  } catch (const std::exception& failure) {
    fmt::print("{} {}: {}\n", kind.name, number, failure.what());
    code = EXIT_FAILURE;
  }
  std::exit(code);
}

void RunTrials(const Kind& kind, int first, int count, int jobs) {
  std::string root = std::filesystem::temp_directory_path() / "korvanest-knock-XXXXXX";
  Require(mkdtemp(root.data()), "cannot make " + root);
  const auto folderOf = [&](int number) { return Path(root) / std::to_string(number); };

  std::map<pid_t, int> running;
  int failures = 0;
  for (int next = first; next < first + count || !running.empty();) {
    if (next < first + count && std::ssize(running) < jobs) {
      std::fflush(stdout);
      const pid_t child = fork();
      Require(child >= 0, "cannot fork");
      if (child == 0) RunTrial(kind, next, folderOf(next));
      running[child] = next++;
      continue;
    }
    int status = 0;
    const int number = running.extract(wait(&status)).mapped();
    if (status == 0) {
      std::filesystem::remove_all(folderOf(number));
    } else {
      ++failures;
      fmt::print("{} {}: {}; see {}\n", kind.name, number, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed",
                 folderOf(number).string());
    }
  }
  Require(failures == 0, fmt::format("{} of {} trials failed", failures, count));
  std::filesystem::remove(root);
  fmt::print("{}: all {} trials passed\n", kind.name, count);
}

}  // namespace
}  // namespace korva

int main(int argc, char** argv) {
  using namespace korva;
  const Kind kinds[] = {
      {"monkeys", "Five minutes of the monkey on a new, mid-game or all-owned save, then a day's play", MonkeyTrial,
       200},
      {"kills", "The process is killed at a random moment, and started again", KillTrial, 200},
      {"damage", "The save is cut short or has bits flipped", DamageTrial, 200},
      {"values", "Each field of the save in turn holds a wild value, one value a trial", WildValueTrial,
       WildValueCount()}};
  int first = 0, count = 0, jobs = std::max(1u, std::thread::hardware_concurrency());
  CLI::App parser("Knocks Korva Nest about. A trial's number decides what it does.", "korvanest-knock");
  parser.add_option("--first", first, "The number of the first trial")->check(CLI::NonNegativeNumber);
  parser.add_option("--count", count, "How many trials; the full series unless given")->check(CLI::PositiveNumber);
  parser.add_option("--jobs", jobs, "How many at a time")->check(CLI::PositiveNumber);
  parser.require_subcommand(1)->fallthrough();
  for (const Kind& kind : kinds) parser.add_subcommand(kind.name, kind.purpose);

  return RunProgram(parser, argc, argv, [&] {
    for (const Kind& kind : kinds) {
      if (parser.got_subcommand(kind.name)) RunTrials(kind, first, count > 0 ? count : kind.count, jobs);
    }
  });
}
