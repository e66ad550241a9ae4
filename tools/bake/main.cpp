// korvanest-bake: turns the text sources of assets/ into what the game loads, and into sheets to look at.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/sheets/write_sheets.h"

int main(int argc, char** argv) {
  using namespace korva;
  CLI::App app("Bakes Korva Nest's assets.", "korvanest-bake");
  app.require_subcommand(1)->fallthrough();
  std::string assets = KORVANEST_ASSET_SOURCES, out;
  app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);

  std::vector<std::string> filters;
  auto* sheets = app.add_subcommand("sheets", "Writes contact sheets of pictures and frame strips of rigs");
  sheets->add_option("DIR", out, "Where the sheets go")->required();
  sheets->add_option("FILTER", filters, "Only sources whose path contains one of these, such as art/ui");
  CLI11_PARSE(app, argc, argv);

  Problems problems;
  problems.Guard("korvanest-bake", [&] { WriteSheets(assets, out, filters, problems); });
  for (const auto& line : problems.Lines()) fmt::print(stderr, "error: {}\n", line);
  return problems.Lines().empty() ? 0 : 1;
}
