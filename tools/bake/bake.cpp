/*
 * Turns each tune, each atlas and each effect into a job, runs the jobs in parallel through the
 * cache, and merges their bundles into one that is written out. Pictures, rigs and tables are
 * checked first, and what is wrong goes to `problems` without stopping the rest. A job that fails
 * leaves its bundle empty, so what an earlier bake wrote for it is removed from the output folder.
 */
#include "bake/bake.h"

#include "bake/atlas/atlas.h"
#include "bake/parallel.h"
#include "bake/rig_sources.h"
#include "bake/sound/clips.h"
#include "bake/tables.h"
#include "bake/words.h"

namespace korva {
namespace {

constexpr char kWrittenList[] = "written.txt";

// One cached piece of work. Its inputs start with a hash of the code that does it, so that changed code works anew.
struct Job {
  std::string where, inputs;
  std::function<Bundle()> make;
};

void AddSoundJobs(const fs::path& assets, std::string_view extension, decltype(BakeEffect)* bake,
                  std::vector<Job>& jobs) {
  for (const auto& path : FilesBelow(assets / "audio", extension)) {
    const std::string file = path.lexically_relative(assets).string(), text = ReadBytes(path);
    // The path is part of the inputs because its stem is handed to `bake`: a renamed file must not
    // find the old name's entry. A throw in here is never cached, so a bad name is reported on
    // every bake.
    jobs.push_back({file, KORVANEST_SOUND_CODE + file + "\n" + text, [=] {
                      if (!IsSnakeCase(path.stem().string())) throw std::runtime_error("its name is not snake_case");
                      return bake(path.stem().string(), text);
                    }});
  }
}

void AddAtlasJobs(const ArtLibrary& art, std::vector<Job>& jobs) {
  std::map<std::string, std::vector<const Picture*>> atlases;
  for (const Picture& picture : art.Pictures()) atlases[picture.atlas].push_back(&picture);
  for (const auto& [name, pictures] : atlases) {
    // The job holds pointers to the pictures, so the art library must outlive it.
    jobs.push_back({"atlas " + name, KORVANEST_PICTURE_CODE + AtlasInputs(pictures), std::bind(BakeAtlas, pictures)});
  }
}

void WriteOut(const Bundle& all, const fs::path& out) {
  const auto earlier =
      fs::exists(out / kWrittenList) ? Split(ReadBytes(out / kWrittenList), '\n') : std::vector<std::string>();
  std::string written;
  for (const auto& [path, bytes] : all.files) {
    WriteBytes(out / path, bytes);
    written += path + "\n";
  }
  WriteBytes(out / AssetIndex::kFile, all.index.Write());
  for (const auto& path : earlier) {
    if (!all.files.contains(path)) fs::remove(out / path);
  }
  // Comes last, so that a bake that stops earlier leaves the old list for the next one to tidy by.
  WriteBytes(out / kWrittenList, written);
}

}  // namespace

void Bake(const fs::path& assets, const fs::path& out, const Cache& cache, Problems& problems) {
  const ArtLibrary art(assets, problems);
  ReadRigs(assets, art, problems);
  CheckTables(assets, art, problems);

  std::vector<Job> jobs;  // The slowest first.
  AddSoundJobs(assets, ".abc", BakeTune, jobs);
  AddAtlasJobs(art, jobs);
  AddSoundJobs(assets, ".sfx", BakeEffect, jobs);
  std::vector<Bundle> bundles(jobs.size());
  ParallelFor(jobs.size(), [&](size_t i) {
    // Each job fills only its own slot, so the bundles need no lock. Guard keeps exceptions from
    // leaving the thread.
    problems.Guard(jobs[i].where, [&] { bundles[i] = cache.Fetch(jobs[i].inputs, jobs[i].make); });
  });

  Bundle all;
  // Merged in the order of the jobs, not in that of their finishing, so thread timing cannot
  // change the result.
  for (Bundle& bundle : bundles) all.Append(std::move(bundle));
  for (const char* folder : {"rigs", "tables"}) {
    for (const auto& path : FilesBelow(assets / folder, ".json"))
      all.files[path.lexically_relative(assets)] = ReadBytes(path);
  }
  WriteOut(all, out);
}

}  // namespace korva
