// Stands in for the skin catalogue until the data catalogues land: the skin ids, in their sorted view.
#pragma once
#include <algorithm>
#include <vector>

struct SkinData {
  int idSkin = 0;
};

struct SkinDatas {
  std::vector<SkinData> skinDatas;
  std::vector<SkinData> GetSkinsSorted() const {
    auto sorted = skinDatas;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.idSkin < b.idSkin; });
    return sorted;
  }
};
