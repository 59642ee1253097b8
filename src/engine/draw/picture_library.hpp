// The pictures of the game: SVG files under the asset root, each read once and rasterised on the raster
// queue's workers at the screen's current scale, then uploaded on the main thread. Levels ask for their
// pictures ahead (the library is the asset database's provider for ".svg"), so a level is built only once its
// art is ready. When the scale changes every picture is rasterised again, and the old texture is drawn until
// the new one has arrived: sharp again after a resize, never blank. A missing or broken file is a
// ContentError that names the picture and the content line that named it.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_db.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/value.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/raster_queue.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class Renderer;
class SvgDocument;

// One picture as the library keeps it. Sprites hold it shared; the library fills it in as its document and
// textures arrive.
class Picture {
 public:
  const std::string& path() const { return path_; }
  bool measured() const { return document_ != nullptr; }
  Vec2 size() const { return size_; }  // design pixels; {0, 0} until measured
  // The texture to draw (empty until the first one arrives); after a scale change, the old one until the new
  // one is in.
  TextureId texture() const { return texture_.id(); }
  float textureScale() const { return textureScale_; }

 private:
  friend class PictureLibrary;
  std::string path_;
  ContentLocation namedAt_;  // the first content that asked for it
  std::shared_ptr<const SvgDocument> document_;
  Vec2 size_;
  Texture texture_;
  float textureScale_ = 0;
  RasterTicket job_ = 0;  // the job whose result is awaited; older results are dropped
  float jobScale_ = 0;
  std::optional<std::string> failure_;  // why it cannot be used, once it has failed
};

class PictureLibrary : public DependencyProvider {
 public:
  // `scale` is screen pixels per design pixel (see RasterScale). Without a renderer pictures are read and
  // measured but never rasterised: enough for tools and logic that need sizes only. The queue and the
  // renderer must outlive the library. Results of jobs that others put on the same queue are kept for them
  // (TakeOtherResults).
  PictureLibrary(std::filesystem::path root, RasterQueue& queue, Renderer* renderer, float scale);
  ~PictureLibrary() override;
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  float Scale() const { return scale_; }
  // Rasterises every picture again at the new scale (the old textures stay until the new ones arrive).
  void SetScale(float scale);

  // The picture at `path` (relative to the root), its loading started. `namedAt` is the content that names
  // it, for messages. Throws ContentError there when no such file exists.
  std::shared_ptr<const Picture> Acquire(const std::string& path, const ContentLocation& namedAt = {});
  // The same, and waits until its document is read so its size is known; throws ContentError when it is
  // broken.
  std::shared_ptr<const Picture> AcquireMeasured(const std::string& path,
                                                 const ContentLocation& namedAt = {});
  // The picture if it is known, else null. For drawing by path (the UI).
  const Picture* Find(const std::string& path) const;

  // DependencyProvider: ready once measured and (with a renderer) a texture is in. Ready throws the picture's
  // ContentError once it has failed, so a load waiting on it fails too.
  void Want(const std::string& path) override;
  void WantFrom(const std::string& path, const ContentLocation& namedAt) override;
  bool Ready(const std::string& path) const override;

  // Once a frame: uploads what has finished. Never blocks.
  void Poll();
  // Blocks until every picture asked for so far is in (the first scene, tools, tests). Throws the first
  // failed picture's ContentError.
  void Finish();
  // Forgets the pictures that nothing holds any more (after a level is gone); their textures are freed.
  void ReleaseUnused();

  std::size_t size() const { return pictures_.size(); }
  std::size_t pending() const { return jobs_.size(); }
  std::vector<RasterResult> TakeOtherResults();

 private:
  std::shared_ptr<Picture> Entry(const std::string& path, const ContentLocation& namedAt);
  void StartJob(Picture& picture);
  void Absorb(std::vector<RasterResult> results);
  ContentError Failure(const Picture& picture, const ContentLocation& at) const;

  struct Job;
  std::filesystem::path root_;
  RasterQueue& queue_;
  Renderer* renderer_;
  float scale_;
  std::unordered_map<std::string, std::shared_ptr<Picture>> pictures_;
  std::unordered_map<RasterTicket, std::shared_ptr<Job>> jobs_;
  std::vector<RasterResult> others_;
  std::vector<std::shared_ptr<Picture>> wanted_;  // kept through the next ReleaseUnused
  std::vector<std::shared_ptr<Picture>> failed_;  // in the order they failed
};

}  // namespace eng
