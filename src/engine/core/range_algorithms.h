// The range algorithms that the code uses, for a standard library that has std::ranges' concepts but not its
// algorithms (libc++ 13). Each takes what its std::ranges namesake takes (a range, a predicate or comparator, a
// projection) and gives what it gives, by way of the classic algorithm where there is one. toolchain.h names them
// korva::ranges on such a library; elsewhere only their test uses them, against std::ranges.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace korva::range_algorithms {

// What transform and copy return: where the reading and the writing stopped. A member of an empty
// type, such as std::ranges::dangling, need not take up room.
template <class In, class Out>
struct in_out_result {
  [[no_unique_address]] In in;
  [[no_unique_address]] Out out;
};

namespace detail {

// Makes a plain two-argument comparison for the classic algorithms. The lambda holds references to
// comp and proj, so it must not outlive the caller's parameters. std::invoke lets either be a
// pointer to a member.
template <class Comp, class Proj>
auto Projected(Comp& comp, Proj& proj) {
  return [&](auto&& a, auto&& b) -> bool { return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)); };
}

}  // namespace detail

// Gives the end when nothing matches. A loop of its own, because the end of a range may have
// another type than its begin, which std::find_if does not take. For a temporary that owns its
// elements, the return type turns the iterator into std::ranges::dangling.
template <std::ranges::input_range R, class Pred, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> find_if(R&& r, Pred pred, Proj proj = {}) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it) {
    if (std::invoke(pred, std::invoke(proj, *it))) break;
  }
  return it;
}

template <std::ranges::input_range R, class T, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> find(R&& r, const T& value, Proj proj = {}) {
  // r is passed as an lvalue, so the inner call gives a real iterator, and only this return may
  // turn it into dangling. The qualified name keeps argument-dependent lookup from bringing in the
  // std function as well; the other calls between these algorithms do the same.
  return range_algorithms::find_if(
      r, [&](auto&& each) -> bool { return each == value; }, proj);
}

template <std::ranges::input_range R, class Pred, class Proj = std::identity>
constexpr std::ranges::range_difference_t<R> count_if(R&& r, Pred pred, Proj proj = {}) {
  std::ranges::range_difference_t<R> count = 0;
  // Adds 1 or 0 rather than the result itself, since a predicate may answer true with any nonzero
  // number.
  for (auto&& each : r) count += std::invoke(pred, std::invoke(proj, each)) ? 1 : 0;
  return count;
}

template <std::ranges::input_range R, class T, class Proj = std::identity>
constexpr std::ranges::range_difference_t<R> count(R&& r, const T& value, Proj proj = {}) {
  return range_algorithms::count_if(
      r, [&](auto&& each) -> bool { return each == value; }, proj);
}

// Stops at the first match; false for an empty range.
template <std::ranges::input_range R, class Pred, class Proj = std::identity>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {}) {
  return range_algorithms::find_if(r, pred, proj) != std::ranges::end(r);
}

// True for an empty range.
template <std::ranges::input_range R, class Pred, class Proj = std::identity>
constexpr bool none_of(R&& r, Pred pred, Proj proj = {}) {
  return !range_algorithms::any_of(r, pred, proj);
}

// Asks that no element fails, so it stops at the first failure and is true for an empty range. The
// projection is left to find_if, so pred here already receives the projected value.
template <std::ranges::input_range R, class Pred, class Proj = std::identity>
constexpr bool all_of(R&& r, Pred pred, Proj proj = {}) {
  return range_algorithms::none_of(
      r, [&](auto&& each) -> bool { return !std::invoke(pred, each); }, proj);
}

template <std::ranges::input_range R1, std::ranges::input_range R2, class Pred = std::ranges::equal_to,
          class Proj1 = std::identity, class Proj2 = std::identity>
constexpr bool equal(R1&& r1, R2&& r2, Pred pred = {}, Proj1 proj1 = {}, Proj2 proj2 = {}) {
  // With both ends given, ranges of different lengths compare as unequal instead of being read
  // past the shorter one.
  return std::equal(
      std::ranges::begin(r1), std::ranges::end(r1), std::ranges::begin(r2), std::ranges::end(r2),
      [&](auto&& a, auto&& b) -> bool { return std::invoke(pred, std::invoke(proj1, a), std::invoke(proj2, b)); });
}

// The order of r1 decides: {5, 3, 8} searched for any of {8, 3} gives the 3. r2 is walked anew for
// each element of r1, hence a forward range. An empty r2 gives the end of r1.
template <std::ranges::input_range R1, std::ranges::forward_range R2, class Pred = std::ranges::equal_to,
          class Proj1 = std::identity, class Proj2 = std::identity>
constexpr std::ranges::borrowed_iterator_t<R1> find_first_of(R1&& r1, R2&& r2, Pred pred = {}, Proj1 proj1 = {},
                                                             Proj2 proj2 = {}) {
  return range_algorithms::find_if(
      r1,
      [&](auto&& a) {
        // a has been through proj1 already, in find_if; proj2 is applied to b inside any_of.
        return range_algorithms::any_of(
            r2, [&](auto&& b) -> bool { return std::invoke(pred, a, b); }, proj2);
      },
      proj1);
}

// The first of equal smallest elements, or the end of an empty range. Here and in the wrappers
// below that call a classic algorithm, begin and end must have the same type.
template <std::ranges::forward_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> min_element(R&& r, Comp comp = {}, Proj proj = {}) {
  return std::min_element(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
}

// Dereferences the result, so the range must not be empty. It returns a copy of the whole element,
// not its projection, which also makes it usable on a temporary.
template <std::ranges::forward_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::range_value_t<R> min(R&& r, Comp comp = {}, Proj proj = {}) {
  return *std::min_element(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
}

// As min, the range must not be empty. comp still means "less", and the first of equal largest
// elements is taken.
template <std::ranges::forward_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::range_value_t<R> max(R&& r, Comp comp = {}, Proj proj = {}) {
  return *std::max_element(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
}

// Equal neighbours count as sorted, as do ranges of no or one element.
template <std::ranges::forward_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr bool is_sorted(R&& r, Comp comp = {}, Proj proj = {}) {
  return std::is_sorted(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
}

// Equal elements may change places; stable_sort keeps their order.
template <std::ranges::random_access_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> sort(R&& r, Comp comp = {}, Proj proj = {}) {
  std::sort(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
  return std::ranges::end(r);
}

// Not constexpr like its neighbours, because std::stable_sort is not constexpr in C++20.
template <std::ranges::random_access_range R, class Comp = std::ranges::less, class Proj = std::identity>
std::ranges::borrowed_iterator_t<R> stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
  std::stable_sort(std::ranges::begin(r), std::ranges::end(r), detail::Projected(comp, proj));
  return std::ranges::end(r);
}

// Puts at nth the element that a full sort would put there, with none greater before it and none
// less after it: for {5, 1, 4, 2, 3} and nth at index 2, that is 3. The order within both sides is
// unspecified. nth must be an iterator into r.
template <std::ranges::random_access_range R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> nth_element(R&& r, std::ranges::iterator_t<R> nth, Comp comp = {},
                                                          Proj proj = {}) {
  std::nth_element(std::ranges::begin(r), nth, std::ranges::end(r), detail::Projected(comp, proj));
  return std::ranges::end(r);
}

// The first element not less than value, or last. The elements must already be ordered by comp on
// their projections. For 3 in {1, 3, 3, 5} it gives index 1, where upper_bound gives index 3.
template <std::forward_iterator I, class T, class Comp = std::ranges::less, class Proj = std::identity>
constexpr I lower_bound(I first, I last, const T& value, Comp comp = {}, Proj proj = {}) {
  return std::lower_bound(first, last, value, [&](auto&& each, const T& v) -> bool {
    // Only the element is projected; value is compared as it is, so it has the type of the
    // projected key.
    return std::invoke(comp, std::invoke(proj, each), v);
  });
}

template <std::ranges::forward_range R, class T, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> lower_bound(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
  // Five arguments fit only the iterator overload above, so this does not call itself.
  return range_algorithms::lower_bound(std::ranges::begin(r), std::ranges::end(r), value, comp, proj);
}

// The first element greater than value, or last. Together with lower_bound it encloses the
// elements equal to value.
template <std::forward_iterator I, class T, class Comp = std::ranges::less, class Proj = std::identity>
constexpr I upper_bound(I first, I last, const T& value, Comp comp = {}, Proj proj = {}) {
  // std::upper_bound passes the value first and the element second, the reverse of
  // std::lower_bound, so the projection moves to the other parameter.
  return std::upper_bound(first, last, value, [&](const T& v, auto&& each) -> bool {
    return std::invoke(comp, v, std::invoke(proj, each));
  });
}

template <std::ranges::forward_range R, class T, class Comp = std::ranges::less, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> upper_bound(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
  return range_algorithms::upper_bound(std::ranges::begin(r), std::ranges::end(r), value, comp, proj);
}

template <std::ranges::input_range R, class T>
constexpr std::ranges::borrowed_iterator_t<R> fill(R&& r, const T& value) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it) *it = value;
  return it;
}

// Calls gen once for each element, from front to back, so a generator with state fills the range
// in a predictable order. gen is a copy, and the caller's own object keeps its state.
template <std::ranges::input_range R, class F>
constexpr std::ranges::borrowed_iterator_t<R> generate(R&& r, F gen) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it) *it = std::invoke(gen);
  return it;
}

template <std::ranges::input_range R, class T1, class T2, class Proj = std::identity>
constexpr std::ranges::borrowed_iterator_t<R> replace(R&& r, const T1& old, const T2& value, Proj proj = {}) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it) {
    // The projection only chooses what is compared with old; the whole element is overwritten.
    if (std::invoke(proj, *it) == old) *it = value;
  }
  return it;
}

// Writes one result for each element, so out needs room for as many or must be an inserter. The
// returned out is just past the last one written.
template <std::ranges::input_range R, class Out, class F, class Proj = std::identity>
constexpr in_out_result<std::ranges::borrowed_iterator_t<R>, Out> transform(R&& r, Out out, F op, Proj proj = {}) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it, ++out) *out = std::invoke(op, std::invoke(proj, *it));
  // Moved, since an input or output iterator need not be copyable.
  return {std::move(it), std::move(out)};
}

// Needs the same room at out as transform. It copies from front to back, so out may lie before the
// source and overlap it, but must not start inside it.
template <std::ranges::input_range R, class Out>
constexpr in_out_result<std::ranges::borrowed_iterator_t<R>, Out> copy(R&& r, Out out) {
  auto it = std::ranges::begin(r);
  for (const auto last = std::ranges::end(r); it != last; ++it, ++out) *out = *it;
  return {std::move(it), std::move(out)};
}

}  // namespace korva::range_algorithms
