/*
 * Loads a named rig at once, asks the picture library for the images in its skins, and calls the
 * rig ready when those images are.
 */
#include "engine/skeleton/rig_pictures.hpp"

#include "engine/draw/picture_library.hpp"
#include "engine/skeleton/rig_library.hpp"

namespace eng {

void RigPictures::Want(const std::string& reference) { WantFrom(reference, {}); }

void RigPictures::WantFrom(const std::string& reference, const ContentLocation& namedAt) {
  if (images_.contains(reference)) return;
  // Comes before the entry in images_ is made: if loading throws, the rig stays unknown and Ready
  // stays false.
  auto data = rigs_.Load(reference);
  auto& list = images_[reference];
  for (const auto& skin : data->skins)
    for (const auto& slot : skin.slots)
      for (const auto& [name, attachment] : slot) {
        list.push_back(attachment.image);
        pictures_.WantFrom(attachment.image, namedAt);
      }
}

bool RigPictures::Ready(const std::string& reference) const {
  auto it = images_.find(reference);
  if (it == images_.end()) return false;
  for (const auto& image : it->second)
    if (!pictures_.Ready(image)) return false;
  return true;
}

}  // namespace eng
