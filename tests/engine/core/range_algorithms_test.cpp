/*
 * Runs the engine's own range algorithms and those of std::ranges on the same input and expects
 * the same answer, so most expected values come from the standard library. The tests cover
 * searching, accepted argument types, ordering and writing. They share one constant list, which
 * the tests that change items copy first.
 */
#include "engine/core/range_algorithms.h"

#include <gtest/gtest.h>

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korva {
namespace {

namespace mine = range_algorithms;
namespace theirs = std::ranges;

// Equality takes in the tag, so picking the wrong one of two items with equal keys is noticed.
struct Item {
  int key;
  char tag;
  bool operator==(const Item&) const = default;
};

// Equal keys with different tags show which of the equals an algorithm picks, and whether a sort keeps their order.
const std::vector<Item> kItems = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {5, 'f'}, {5, 'g'}};

// Spells an order as text, which makes a failed comparison easy to read.
std::string Tags(const std::vector<Item>& items) {
  std::string tags;
  for (const Item& item : items) tags += item.tag;
  return tags;
}

TEST(RangeAlgorithms, SearchAndCountAsStdRangesDo) {
  // Turns an iterator into an index, which can be printed; 7, the size, means nothing was found.
  const auto at = [](auto found) { return found - kItems.begin(); };
  // 0 is in no item and covers the search that fails; 1, 3 and 5 occur twice.
  for (const int key : {0, 1, 2, 3, 5}) {
    const auto is = [&](int each) { return each == key; };
    EXPECT_EQ(at(mine::find(kItems, key, &Item::key)), at(theirs::find(kItems, key, &Item::key))) << key;
    EXPECT_EQ(at(mine::find_if(kItems, is, &Item::key)), at(theirs::find_if(kItems, is, &Item::key))) << key;
    EXPECT_EQ(mine::count(kItems, key, &Item::key), theirs::count(kItems, key, &Item::key)) << key;
    EXPECT_EQ(mine::count_if(kItems, is, &Item::key), theirs::count_if(kItems, is, &Item::key)) << key;
    EXPECT_EQ(mine::any_of(kItems, is, &Item::key), theirs::any_of(kItems, is, &Item::key)) << key;
    EXPECT_EQ(mine::none_of(kItems, is, &Item::key), theirs::none_of(kItems, is, &Item::key)) << key;
    const auto below = [&](int each) { return each < key; };
    EXPECT_EQ(mine::all_of(kItems, below, &Item::key), theirs::all_of(kItems, below, &Item::key)) << key;
  }
  // 'x' is no item's tag, so the match has to come from 'd', at index 3.
  const std::string wanted = "dx";
  const auto sameTag = [](char tag, char other) { return tag == other; };
  EXPECT_EQ(at(mine::find_first_of(kItems, wanted, sameTag, &Item::tag)),
            at(theirs::find_first_of(kItems, wanted, sameTag, &Item::tag)));
  EXPECT_EQ(at(mine::find_first_of(kItems, std::string("xyz"), {}, &Item::tag)), std::ssize(kItems));
  // Of the equals the first counts: b for the smallest key and f for the largest.
  EXPECT_EQ(*mine::min_element(kItems, {}, &Item::key), *theirs::min_element(kItems, {}, &Item::key));
  EXPECT_EQ(mine::min(kItems, {}, &Item::key), theirs::min(kItems, {}, &Item::key));
  EXPECT_EQ(mine::max(kItems, {}, &Item::key), theirs::max(kItems, {}, &Item::key));
  // A reversed order turns max into a search for the smallest key, which again gives b.
  EXPECT_EQ(mine::max(kItems, std::greater{}, &Item::key), theirs::max(kItems, std::greater{}, &Item::key));
}

TEST(RangeAlgorithms, TakeWhatStdRangesTakes) {
  const int numbers[] = {4, 7, 7, 9};  // A plain array, whose iterators are pointers.
  EXPECT_EQ(mine::find(numbers, 7), theirs::find(numbers, 7));
  const std::vector<std::optional<int>> slots = {1, std::nullopt};  // A member function as the predicate.
  EXPECT_EQ(mine::all_of(slots, &std::optional<int>::has_value), theirs::all_of(slots, &std::optional<int>::has_value));
  // The projection applies to the second text only: 'A' becomes 'a' before the two are compared.
  EXPECT_TRUE(mine::equal(std::string("abc"), std::string("ABC"), {}, {}, [](char c) { return c + 'a' - 'A'; }));
  // A common beginning isn't enough; the lengths must agree too.
  EXPECT_FALSE(mine::equal(std::string("ab"), std::string("abc")));
  // Like std::ranges', they hand no iterator into a range that is gone.
  static_assert(std::same_as<decltype(mine::find(std::vector<int>{}, 1)), theirs::dangling>);
  // A span doesn't own its elements, so even a temporary one yields a real iterator.
  static_assert(std::same_as<decltype(mine::find(std::span(numbers), 1)), decltype(std::span(numbers).begin())>);
}

TEST(RangeAlgorithms, OrderAsStdRangesDo) {
  // The plus turns each lambda into a function pointer; without it the two would have different
  // types and could not share a list. The negated key gives the opposite order.
  for (const auto by : {+[](const Item& item) { return item.key; }, +[](const Item& item) { return -item.key; }}) {
    auto mineSorted = kItems, theirsSorted = kItems;
    mine::stable_sort(mineSorted, {}, by);
    theirs::stable_sort(theirsSorted, {}, by);
    // By key the tags read "bedacfg", by negated key "fgacdbe"; within a key the original order
    // stays.
    EXPECT_EQ(Tags(mineSorted), Tags(theirsSorted));
    EXPECT_TRUE(mine::is_sorted(mineSorted, {}, by));
    EXPECT_FALSE(mine::is_sorted(kItems, {}, by));

    auto keys = kItems;
    mine::sort(keys, std::greater{}, by);
    // This sort need not keep the order of equals, so the tags aren't compared.
    EXPECT_TRUE(theirs::is_sorted(keys, std::greater{}, by));

    auto middle = kItems;
    mine::nth_element(middle, middle.begin() + 3, {}, by);
    // Only the position asked for is settled, and which of the equals lands there is open, so keys
    // are compared: 3 or -3.
    EXPECT_EQ(by(middle[3]), by(theirsSorted[3]));

    const auto at = [&](auto found) { return found - theirsSorted.cbegin(); };
    // A constant view of the same vector, so that the iterators found match cbegin() in `at`.
    const std::vector<Item>& sorted = theirsSorted;
    // Keys beyond both ends, present ones, and 4, which falls in a gap where both bounds agree.
    // For 3 in ascending order they are 3 and 5.
    for (const int key : {-9, -3, 0, 1, 3, 4, 9}) {
      EXPECT_EQ(at(mine::lower_bound(sorted, key, {}, by)), at(theirs::lower_bound(sorted, key, {}, by))) << key;
      EXPECT_EQ(at(mine::upper_bound(sorted, key, {}, by)), at(theirs::upper_bound(sorted, key, {}, by))) << key;
      EXPECT_EQ(at(mine::upper_bound(sorted.begin(), sorted.end(), key, {}, by)),
                at(theirs::upper_bound(sorted.begin(), sorted.end(), key, {}, by)))
          << key;
    }
  }
}

TEST(RangeAlgorithms, WriteAsStdRangesDo) {
  std::vector<int> numbers(4);
  EXPECT_EQ(mine::fill(numbers, 2), numbers.end());
  EXPECT_EQ(numbers, std::vector<int>(4, 2));
  int next = 0;
  mine::generate(numbers, [&] { return next++; });
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3}));
  auto items = kItems;
  // The key is compared, but the whole item is replaced, so f and g both become z.
  mine::replace(items, 5, Item{0, 'z'}, &Item::key);
  EXPECT_EQ(Tags(items), "abcdezz");

  // One longer than the source: the last -1 shows that copy stops in time.
  std::vector<int> copied(5, -1);
  const auto [in, out] = mine::copy(numbers, copied.begin());
  EXPECT_EQ(in, numbers.end());
  EXPECT_EQ(out, copied.begin() + 4);
  EXPECT_EQ(copied, (std::vector<int>{0, 1, 2, 3, -1}));
  // Sized beforehand, since transform writes through the iterator and doesn't make the text grow.
  std::string tags(kItems.size(), ' ');
  mine::transform(
      kItems, tags.begin(), [](char tag) { return static_cast<char>(tag - 'a' + 'A'); }, &Item::tag);
  EXPECT_EQ(tags, "ABCDEFG");
}

}  // namespace
}  // namespace korva
