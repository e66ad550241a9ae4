// The game is killed in the middle of play, and its next start must have what it flushed last.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/prefs.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/monkey.h"

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr float kLongestPlay = 240;  // Simulated seconds.

// Shared between the game and its killer.
struct Witness {
  std::atomic<int> begun = 0, finished = 0;  // Flushes.
  std::atomic<bool> isTime = false;
  char texts[2][1 << 16] = {"{}"};  // Of the even flushes and the odd.
};

class WitnessedFiles : public DiskFiles {
 public:
  explicit WitnessedFiles(Witness& witness) : witness_(witness) {}

  void Write(const Path& file, std::string_view bytes) override {
    // The start's trial writes each file's own bytes back, which no flush does: each raises the generation.
    const Path folder = file.parent_path();
    if (bytes == Read(folder / "preferences.json") || bytes == Read(folder / "preferences.json.backup"))
      return DiskFiles::Write(file, bytes);
    const int flush = witness_.finished + 1;
    char* const text = witness_.texts[flush % 2];
    text[bytes.copy(text, sizeof witness_.texts[0] - 1)] = '\0';
    witness_.begun = flush;
    DiskFiles::Write(file, bytes);
  }
  // A flush ends by syncing the folder.
  void Sync(const Path& path) override {
    DiskFiles::Sync(path);
    if (std::filesystem::is_directory(path)) witness_.finished = witness_.begun.load();
  }

 private:
  Witness& witness_;
};

[[noreturn]] void PlayUntilKilled(int number, float seconds, const std::filesystem::path& folder, Witness& witness) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Playtest game({.seed = static_cast<std::uint64_t>(number),
                 .dataFolder = folder,
                 .files = std::make_shared<WitnessedFiles>(witness)});
  Monkey monkey(game, number);
  monkey.Run(seconds);
  witness.isTime = true;
  for (;;) monkey.Run(seconds + 1);
}

bool StoreHolds(const char* text) {
  const auto expected = nlohmann::json::parse(text);
  for (const auto& [key, value] : expected.items()) {
    if (key.starts_with('#')) continue;  // The file's own.
    const bool isSame = value.is_string() ? value == Prefs::GetString(key) : value == Prefs::GetInt(key);
    if (!Prefs::HasKey(key) || !isSame) return false;
  }
  return true;
}

}  // namespace

void KillTrial(int number, const std::filesystem::path& folder) {
  void* const memory = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Require(memory != MAP_FAILED, "no shared memory");
  Witness& witness = *new (memory) Witness;
  RandomStream random(number);
  const float seconds = random.Range(0.f, kLongestPlay);
  const pid_t victim = fork();
  Require(victim >= 0, "cannot fork");
  if (victim == 0) PlayUntilKilled(number, seconds, folder, witness);

  const auto await = [&](auto condition, std::chrono::microseconds interval) {
    for (; !condition(); std::this_thread::sleep_for(interval))
      Require(waitpid(victim, nullptr, WNOHANG) == 0, "the game ended by itself");
  };
  await([&] { return witness.isTime.load(); }, 1ms);
  // Few moments lie within a flush, so every other trial aims for one.
  const bool isAimed = number % 2 == 1;
  if (isAimed) await([&] { return witness.begun > witness.finished; }, 0us);
  std::this_thread::sleep_for(1us * random.Range(0, isAimed ? 400 : 20'000));
  kill(victim, SIGKILL);
  waitpid(victim, nullptr, 0);

  const bool wasFlushing = witness.begun > witness.finished;
  if (wasFlushing) fmt::print("kills {}: cut off within a flush\n", number);
  Playtest game({.dataFolder = folder, .prepare = [&] {
                   const char* const flushed = witness.texts[witness.finished % 2];
                   Require(StoreHolds(flushed) || (wasFlushing && StoreHolds(witness.texts[witness.begun % 2])),
                           fmt::format("the store is not what was flushed last: {}", flushed));
                 }});
  Player(game, kCheapFrame).PlayDays(1);
  RequireNoErrors();
}

}  // namespace korva
