// Lets a template that names a figure ("skeletonData: cast/man.figure.yaml") wait for the figure's pictures
// before it is built: the rig is read at once, its pictures are asked of the picture library.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_db.hpp"

namespace eng {

class PictureLibrary;
class RigLibrary;

class RigPictures : public DependencyProvider {
 public:
  RigPictures(RigLibrary& rigs, PictureLibrary& pictures) : rigs_(rigs), pictures_(pictures) {}
  void Want(const std::string& reference) override;
  void WantFrom(const std::string& reference, const ContentLocation& namedAt) override;
  bool Ready(const std::string& reference) const override;

 private:
  RigLibrary& rigs_;
  PictureLibrary& pictures_;
  std::map<std::string, std::vector<std::string>> images_;  // rig -> its pictures
};

}  // namespace eng
