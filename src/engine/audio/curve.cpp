#include <cmath>

#include "engine/audio/recipe.hpp"

namespace eng::sound {

double Curve::At(double t) const {
  if (points.empty()) return 0;
  if (t <= points.front().first) return points.front().second;
  if (t >= points.back().first) return points.back().second;
  // Curves hold a handful of points, so a linear scan is the quick way.
  std::size_t i = 1;
  while (points[i].first < t) ++i;
  const auto& [t0, v0] = points[i - 1];
  const auto& [t1, v1] = points[i];
  const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
  if (geometric && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, u);
  return v0 + (v1 - v0) * u;
}

}  // namespace eng::sound
