// List helpers shared by the screens and the catalogues, all drawing from one random generator. The generator is
// created on first use and seeded with the millisecond part (0 to 999) of the current UTC time, as handed in by
// the game's clock, so two runs that start on the same millisecond draw the same sequence.
#pragma once
#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

struct ListExtension {
  static std::mt19937& Rng();
  // A uniform whole number from 0 to n - 1.
  static int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Rng()); }
  // Re-seeds from the clock at the next use (a new game world).
  static void ResetRng();

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = int(list.size());
    while (n > 1) {
      const int k = Draw(n);
      --n;
      std::swap(list[size_t(k)], list[size_t(n)]);
    }
  }
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return list[size_t(Draw(int(list.size())))];
  }
  template <class T>
  static T RemoveFront(std::vector<T>& list) {
    T v = std::move(list.front());
    list.erase(list.begin());
    return v;
  }
  template <class T>
  static T RemoveBack(std::vector<T>& list) {
    T v = std::move(list.back());
    list.pop_back();
    return v;
  }
  template <class T>
  static void AddFront(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
  }

  // The index of a random element of `origin` that `container` does not hold, or -1 once every element is held.
  // A container holding duplicates never reaches the count test of the original rule, which would spin for ever;
  // here the search also ends once every distinct element of `origin` has been found in `container`.
  template <class T>
  static int RandomUniqueIndex(const std::vector<T>& origin, const std::vector<T>& container) {
    auto held = [&](const T& v) { return std::find(container.begin(), container.end(), v) != container.end(); };
    int i = Draw(int(origin.size()));
    while (held(origin[size_t(i)])) {
      i = Draw(int(origin.size()));
      const bool allHeld = std::all_of(origin.begin(), origin.end(), held);
      if (container.size() == origin.size() || allHeld) return -1;
    }
    return i;
  }
  template <class T>
  static T RandomUnique(const std::vector<T>& origin, const std::vector<T>& container) {
    const int i = RandomUniqueIndex(origin, container);
    return i < 0 ? T{} : origin[size_t(i)];
  }

  template <class T>
  static std::string ConvertToString(const std::vector<T>& origin, const std::string& sperate) {
    std::string out;
    for (size_t i = 0; i < origin.size(); ++i) out += (i ? sperate : "") + fmt::format("{}", origin[i]);
    return out;
  }

  // All elements but the last `count`, in order.
  template <class T>
  static std::vector<T> SkipLast(const std::vector<T>& source, int count) {
    if (count <= 0) return source;  // nothing to hold back
    std::vector<T> out;
    std::deque<T> queue;
    for (const T& e : source) {
      if (int(queue.size()) == count) {
        out.push_back(std::move(queue.front()));
        queue.pop_front();
      }
      queue.push_back(e);
    }
    return out;
  }

  // True as soon as one element of either list is held by the other.
  template <class T>
  static bool SequenceEqualsIgnoreOrder(const std::vector<T>& list, const std::vector<T>& other) {
    for (const T& e : other)
      if (std::find(list.begin(), list.end(), e) != list.end()) return true;
    return false;
  }
};
