// korvanest-knock: knocks the real game about. Each trial has a process of its own, so that a crash ends only that one.
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "knock/saved_play.h"
#include "knock/trials.h"
#include "platform/command_line.h"

namespace korva {
namespace {

using Path = std::filesystem::path;

// In seconds of real time, as alarm counts them: a trial still running after 50 minutes is ended.
constexpr unsigned kHangSeconds = 3000;

// One row of the table in main. The length of a kind's series comes from the series function where
// there is one, and count is then ignored; otherwise it is count.
struct Kind {
  const char *name, *purpose;
  void (*trial)(int, const Path&);
  int count;
  // For trials that spoil one real play: makes it below the root, before the trials fork, and counts them.
  int (*series)(const Path& root) = nullptr;
};

// Turns a counting function without parameters into one that fits Kind::series. As count is a
// template argument, each use is a plain function whose address can stand in the table.
template <int (*count)()>
int WithPlay(const Path& root) {
  PlayOnce(root);
  return count();
}

// The trial's folder holds its log and the game's data, and is kept when it fails.
[[noreturn]] void RunTrial(const Kind& kind, int number, const Path& folder) {
  // A pending alarm isn't inherited through fork, so the child sets its own. By default SIGALRM
  // ends the process, and the parent then reports a hung trial as it does a crashed one.
  alarm(kHangSeconds);
  int code = EXIT_SUCCESS;
  try {
    std::filesystem::create_directories(folder);
    // Only stderr moves to the log. Stdout stays the one shared with the parent, so the failure
    // printed below still shows in the tool's own output.
    Require(std::freopen((folder / "log").c_str(), "w", stderr), "cannot write the log");
    // Without a buffer, what was written just before a crash or a SIGKILL is already in the log.
    std::setbuf(stderr, nullptr);
    kind.trial(number, folder / "data");
  } catch (const std::exception& failure) {
    fmt::print("{} {}: {}\n", kind.name, number, failure.what());
    code = EXIT_FAILURE;
  }
  // Leaving by exit keeps the child out of the parent's loop in RunTrials, and flushes the message
  // printed above.
  std::exit(code);
}

// The trials' numbers: so many from the first or, as a sample, so many spread evenly over the whole series.
std::vector<int> Numbers(int first, int count, int sample, int series) {
  std::vector<int> numbers;
  if (sample > 0) {
    // The division rounds down: a sample of 3 from a series of 200 gives 0, 66 and 133. The
    // product is taken in 64 bits, so that a long series can't overflow it.
    for (int i = 0; i < std::min(sample, series); ++i)
      numbers.push_back(static_cast<int>(std::int64_t(i) * series / sample));
  } else {
    // A count of 0 means that none was given, and the series' length takes its place. First 5 with
    // count 3 gives 5, 6 and 7.
    for (int number = first; number < first + (count > 0 ? count : series); ++number) numbers.push_back(number);
  }
  return numbers;
}

// The parent forks, waits and reports, with up to jobs children at a time; the trials themselves
// run in the children.
void RunTrials(const Kind& kind, int first, int count, int sample, int jobs) {
  // mkdtemp writes the final name over the six X's, so this has to be a string that can be
  // changed, not a path.
  std::string root = std::filesystem::temp_directory_path() / "korvanest-knock-XXXXXX";
  Require(mkdtemp(root.data()), "cannot make " + root);
  // Some trials run as a user without rights, who must reach their folders.
  std::filesystem::permissions(root, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
  const auto folderOf = [&](int number) { return Path(root) / std::to_string(number); };
  // Runs in the parent before the first fork, so that what it leaves in memory, such as a recorded
  // day, is there in the children too.
  const int series = kind.series ? kind.series(root) : kind.count;
  const std::vector<int> numbers = Numbers(first, count, sample, series);
  // From here count is the number of trials really chosen, which the closing messages give.
  count = std::ssize(numbers);

  // From a child's process id to its trial's number, since wait tells only the id.
  std::map<pid_t, int> running;
  int failures = 0;
  // Starts a trial while one is left and a place is free, else waits for one to end. It goes on
  // after the last start until the map is empty, so that no result is missed.
  for (auto next = numbers.begin(); next != numbers.end() || !running.empty();) {
    if (next != numbers.end() && std::ssize(running) < jobs) {
      // Text still in the buffer would be copied by fork and printed a second time when the child
      // exits.
      std::fflush(stdout);
      const pid_t child = fork();
      Require(child >= 0, "cannot fork");
      if (child == 0) RunTrial(kind, *next, folderOf(*next));
      running[child] = *next++;
      continue;
    }
    int status = 0;
    // Blocks until a child ends, whichever it is, and takes it out of the map, which frees its
    // place for the next trial.
    const int number = running.extract(wait(&status)).mapped();
    // Zero means a normal exit with EXIT_SUCCESS; a failure code or a signal makes it something
    // else.
    if (status == 0) {
      std::filesystem::remove_all(folderOf(number));
    } else {
      ++failures;
      // A signal is given by its name, so a hang shows up as the alarm's signal. For a plain
      // failure the child has already printed the reason.
      fmt::print("{} {}: {}; see {}\n", kind.name, number, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed",
                 folderOf(number).string());
    }
  }
  // Comes before the removal of the root, so that the folders of failed trials stay to be looked
  // at.
  Require(failures == 0, fmt::format("{} of {} trials failed", failures, count));
  std::filesystem::remove_all(root);
  fmt::print("{}: all {} trials passed\n", kind.name, count);
}

}  // namespace
}  // namespace korva

int main(int argc, char** argv) {
  using namespace korva;
  // Rows with a count of 0 have a series function. The counts that are calls are worked out here,
  // whichever kind is then run.
  const Kind kinds[] = {
      {"monkeys", "Five minutes of the monkey on a new, mid-game or all-owned save, then a day's play", MonkeyTrial,
       200},
      {"kills", "The process is killed at a random moment, and started again", KillTrial, 200},
      {"damage", "The save is cut short or has bits flipped", DamageTrial, 200},
      {"values", "Each field of the save in turn holds a wild value, one value a trial", WildValueTrial,
       WildValueCount()},
      {"flips", "Each bit of a real store in turn is flipped, with its backup beside it", FlipTrial, 0, FlipSeries},
      {"kinds", "Each value of a real store in turn is of a wrong kind, sealed again or not", KindTrial, 0, KindSeries},
      {"rights", "A folder or file that the game may not read or write, tried as a user without rights", RightsTrial, 0,
       WithPlay<RightsCount>},
      {"handles", "Too few file handles, so that each start runs out at another call", HandleTrial, 0,
       WithPlay<HandleCount>},
      {"links", "A link in the place of each file that the game writes", LinkTrial, 0, WithPlay<LinkCount>},
      {"renames", "Renames fail from each of a day's in turn, for good or for a while", RenameTrial, 0, RenameSeries},
      {"rollbacks", "Each older store of a day in turn takes the place of the last", RollbackTrial, 0, RollbackSeries},
      {"doubles", "A bit is flipped in the store and another in its backup", DoubleDamageTrial, 0, DoubleDamageSeries},
      {"owed", "Each flow that owes the player is killed at one of twenty moments", OwedTrial, OwedCount()}};
  // Zero in count and sample stands for "not given"; the checks below refuse it on the command
  // line. hardware_concurrency may return 0 when it can't tell, hence the least of one job.
  int first = 0, count = 0, sample = 0, jobs = std::max(1u, std::thread::hardware_concurrency());
  CLI::App parser("Knocks Korva Nest about. A trial's number decides what it does.", "korvanest-knock");
  parser.add_option("--first", first, "The number of the first trial")->check(CLI::NonNegativeNumber);
  parser.add_option("--count", count, "How many trials; the full series unless given")->check(CLI::PositiveNumber);
  parser.add_option("--sample", sample, "So many trials spread evenly over the full series")
      ->check(CLI::PositiveNumber)
      ->excludes("--first")
      ->excludes("--count");
  parser.add_option("--jobs", jobs, "How many at a time")->check(CLI::PositiveNumber);
  // Exactly one kind must be named. Subcommands take over fallthrough when they are added, so it
  // is set before the loop; it lets options follow the kind, as in "kills --jobs 4".
  parser.require_subcommand(1)->fallthrough();
  for (const Kind& kind : kinds) parser.add_subcommand(kind.name, kind.purpose);

  return RunProgram(parser, argc, argv, [&] {
    for (const Kind& kind : kinds) {
      if (parser.got_subcommand(kind.name)) RunTrials(kind, first, count, sample, jobs);
    }
  });
}
