// korvanest-bake: turns the text sources of assets/ into what the game loads, and into sheets to look at.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "bake/sheets/write_sheets.h"

// Parses the command line, runs the one chosen subcommand and turns its outcome into an exit code.
// Both subcommands gather faults in one Problems, printed at the end; any fault makes the code 1,
// even if files were written.
int main(int argc, char** argv) {
  using namespace korva;
  CLI::App app("Bakes Korva Nest's assets.", "korvanest-bake");
  // Exactly one subcommand must be given, and `fallthrough` lets --assets also stand after it.
  app.require_subcommand(1)->fallthrough();
  std::string assets = KORVANEST_ASSET_SOURCES, out;
  app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);

  std::string cache;
  auto* bake = app.add_subcommand("bake", "Writes the atlases, sounds, rigs and tables that the game loads");
  bake->add_option("DIR", out, "Where they go")->required();
  bake->add_option("--cache", cache, "Where finished work is kept; DIR-cache unless given")
      ->envname("KORVANEST_BAKE_CACHE");

  std::vector<std::string> filters;
  auto* sheets = app.add_subcommand("sheets", "Writes contact sheets of pictures and frame strips of rigs");
  sheets->add_option("DIR", out, "Where the sheets go")->required();
  sheets->add_option("FILTER", filters, "Only sources whose path contains one of these, such as art/ui");
  CLI11_PARSE(app, argc, argv);

  Problems problems;
  // Also catches what the commands throw themselves, such as a failed write, so that it is printed
  // like other faults.
  problems.Guard("korvanest-bake", [&] {
    if (*sheets) WriteSheets(assets, out, filters, problems);
    if (*bake) Bake(assets, out, Cache(cache.empty() ? out + "-cache" : cache), problems);
  });
  for (const auto& line : problems.Lines()) fmt::print(stderr, "error: {}\n", line);
  return problems.Lines().empty() ? 0 : 1;
}
