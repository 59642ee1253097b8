// Things a model sheet draws beside a figure so that a clip reads on its own: the ball a throw lets go of
// and a pick-up lifts, the stool a sit comes down on, the anvil that flattens Die_Flat, the banana skin under
// a slip, the treat the monster's feast swallows. They belong to the sheet, not to the clip: a level brings
// its own props.
#pragma once
#include <string>
#include <vector>

#include "figure_poser.hpp"
#include "model_sheet.hpp"

namespace rigview {

// Makes the sheet's own pictures known to `pictures`.
void AddSheetPictures(PictureBank& pictures);

// Adds the prop of `animation` at `time` (if it has one) to `frame`, its bounds included; its picture comes
// from `pictures`, which AddSheetPictures has stocked.
void AddSheetProp(PictureBank& pictures, const FigurePoser& poser, const std::vector<std::string>& look,
                  const std::string& animation, float time, PosedFrame& frame);

// A short gloss of a name levels use as it stands (empty when the name says what it is).
std::string Gloss(const std::string& name);

}  // namespace rigview
