// One variant of an effect's recipe: a line for each layer, such as `tone for=0.1 pitch=400,900|500,1100`.
// docs/content.md lists the kinds of line and their settings.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace korva {

// Values spread evenly over a layer's length.
struct Contour {
  float At(float progress) const;

  std::vector<float> points;
};

class RecipeLine {
 public:
  RecipeLine(const std::string& text, int lineNumber, int variant);

  bool Has(const std::string& key) const { return settings_.contains(key); }

  // Without a fallback the setting must be there. Wherever a number goes, a note such as F#5 gives its frequency.
  std::string Text(const std::string& key, const char* fallback = nullptr) const;
  Contour List(const std::string& key, const char* fallback = nullptr) const;
  float Value(const std::string& key, const char* fallback = nullptr) const;

  // Throws for a setting that nothing has asked for, which is a misspelt one.
  void CheckAllRead() const;

  std::string kind;
  int number;

 private:
  std::map<std::string, std::string> settings_;
  mutable std::set<std::string> read_;
};

// The most alternatives that any setting has.
int CountVariants(const std::string& recipe);

// `variant` counts from 0.
std::vector<RecipeLine> ReadRecipe(const std::string& recipe, int variant);

}  // namespace korva
