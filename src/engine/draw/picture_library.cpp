/*
 * Takes each picture from path to texture: Entry checks the file and starts a job, a worker reads
 * and rasterises it, and Absorb stores the document, texture or failure when Poll, Finish or
 * AcquireMeasured collects results. jobs_ finds the job for a ticket, while a picture's job_ names
 * the one result it still awaits, so a late image at an older scale is dropped. A failure is final
 * for that entry: no further job starts for it. Ownership counts decide what ReleaseUnused may
 * forget.
 */
#include "engine/draw/picture_library.hpp"

#include <algorithm>

#include "engine/render/render_error.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/svg_document.hpp"

namespace eng {

// A job in flight. A first job also reads the document; the worker leaves it in `document`, which the main
// thread reads only after the queue has handed the result over.
struct PictureLibrary::Job {
  // This share keeps the picture from being released while its job is in flight.
  std::shared_ptr<Picture> picture;
  float scale = 0;
  // The outer pointer is a slot shared with the worker, the inner one the document put there. Null
  // for a job that only rasterises again.
  std::shared_ptr<std::shared_ptr<const SvgDocument>> document;
};

PictureLibrary::PictureLibrary(std::filesystem::path root, RasterQueue& queue, Renderer* renderer,
                               float scale)
    : root_(std::move(root)), queue_(queue), renderer_(renderer), scale_(scale) {}

PictureLibrary::~PictureLibrary() = default;

ContentError PictureLibrary::Failure(const Picture& picture, const ContentLocation& at) const {
  const std::string why = "picture '" + picture.path_ + "' cannot be used: " + picture.failure_.value_or("");
  if (at.file) return ContentError(at.File(), at.line, picture.path_, why);
  return ContentError((root_ / picture.path_).generic_string(), 0, picture.path_, why);
}

std::shared_ptr<Picture> PictureLibrary::Entry(const std::string& path, const ContentLocation& namedAt) {
  if (auto it = pictures_.find(path); it != pictures_.end()) {
    // A picture first asked for without a location takes the first one given later, so its errors
    // can point at content.
    if (!it->second->namedAt_.file) it->second->namedAt_ = namedAt;
    return it->second;
  }
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(root_ / path, ignored)) {
    const std::string why = "no picture '" + path + "' under the asset root";
    if (namedAt.file) throw ContentError(namedAt.File(), namedAt.line, path, why);
    throw ContentError((root_ / path).generic_string(), 0, path, why);
  }
  auto picture = std::make_shared<Picture>();
  picture->path_ = path;
  picture->namedAt_ = namedAt;
  // Must come before StartJob, which looks the picture up here by path. A missing file has already
  // thrown, so it leaves no entry.
  pictures_.emplace(path, picture);
  StartJob(*picture);
  return picture;
}

void PictureLibrary::StartJob(Picture& picture) {
  if (picture.failure_) return;
  // A first read in flight will be followed up on arrival if the scale has changed meanwhile.
  if (picture.job_ != 0 && (!picture.document_ || picture.jobScale_ == scale_)) return;
  auto job = std::make_shared<Job>();
  job->picture = pictures_.at(picture.path_);
  job->scale = scale_;
  RasterTicket ticket = 0;
  if (picture.document_) {
    if (!renderer_) return;
    ticket = queue_.SubmitSvg(picture.document_, scale_);
  } else {
    job->document = std::make_shared<std::shared_ptr<const SvgDocument>>();
    const bool rasterise = renderer_ != nullptr;
    // The worker gets copies and the shared slot, never the library or the picture, so it needs no
    // lock on either.
    ticket = queue_.Submit(picture.path_, [file = (root_ / picture.path_).string(), slot = job->document,
                                           scale = scale_, rasterise] {
      auto document = std::make_shared<const SvgDocument>(SvgDocument::Load(file));
      *slot = document;
      // The slot is filled before this, so the picture can be measured even if rasterising throws.
      // Without a renderer a 1 by 1 image stands in as the job's result.
      return rasterise ? document->Rasterise(scale) : Image(1, 1);
    });
  }
  // Replacing the ticket makes any earlier job stale; that job stays in jobs_ until its result
  // arrives.
  picture.job_ = ticket;
  picture.jobScale_ = scale_;
  jobs_.emplace(ticket, std::move(job));
}

void PictureLibrary::Absorb(std::vector<RasterResult> results) {
  for (RasterResult& result : results) {
    const auto it = jobs_.find(result.ticket);
    if (it == jobs_.end()) {
      others_.push_back(std::move(result));
      continue;
    }
    const std::shared_ptr<Job> job = it->second;
    jobs_.erase(it);
    Picture& picture = *job->picture;
    // Comes before the stale check and Take because the document does not depend on scale and is
    // worth keeping even if the image failed.
    if (job->document && *job->document && !picture.document_) {
      picture.document_ = *job->document;
      picture.size_ = picture.document_->size();
    }
    if (result.ticket != picture.job_) continue;  // superseded by a job at a newer scale
    picture.job_ = 0;
    // An exception from taking the result or creating the texture becomes this picture's failure,
    // and the remaining results are still handled.
    try {
      Image image = result.Take();
      if (renderer_) {
        picture.texture_ = renderer_->CreateTexture(image);
        picture.textureScale_ = job->scale;
      }
    } catch (const std::exception& e) {
      picture.failure_ = e.what();
      failed_.push_back(job->picture);
      continue;
    }
    // Catches a scale change during the first read, which SetScale skips for want of a document.
    // If a read began at scale 1 and the scale is now 2, the first texture is used while a job at
    // 2 runs.
    if (renderer_ && picture.textureScale_ != scale_) StartJob(picture);
  }
}

void PictureLibrary::SetScale(float scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (auto& [path, picture] : pictures_)
    if (picture->document_) StartJob(*picture);
}

std::shared_ptr<const Picture> PictureLibrary::Acquire(const std::string& path,
                                                       const ContentLocation& namedAt) {
  return Entry(path, namedAt);
}

std::shared_ptr<const Picture> PictureLibrary::AcquireMeasured(const std::string& path,
                                                               const ContentLocation& namedAt) {
  // Waiting absorbs whatever has finished, so other pictures may fill in too. One already measured
  // returns without waiting for its texture.
  std::shared_ptr<Picture> picture = Entry(path, namedAt);
  while (!picture->document_ && !picture->failure_ && picture->job_ != 0) Absorb(queue_.Wait());
  if (picture->failure_) throw Failure(*picture, namedAt.file ? namedAt : picture->namedAt_);
  return picture;
}

const Picture* PictureLibrary::Find(const std::string& path) const {
  const auto it = pictures_.find(path);
  return it == pictures_.end() ? nullptr : it->second.get();
}

void PictureLibrary::Want(const std::string& path) { WantFrom(path, {}); }

void PictureLibrary::WantFrom(const std::string& path, const ContentLocation& namedAt) {
  wanted_.push_back(Entry(path, namedAt));
}

bool PictureLibrary::Ready(const std::string& path) const {
  const Picture* picture = Find(path);
  if (!picture) return false;
  if (picture->failure_) throw Failure(*picture, picture->namedAt_);
  // A texture at an older scale still counts as ready.
  return picture->document_ && (!renderer_ || !picture->texture_.empty());
}

void PictureLibrary::Poll() { Absorb(queue_.Poll()); }

void PictureLibrary::Finish() {
  while (!jobs_.empty()) Absorb(queue_.Wait());
  // failed_ is not emptied here, so later calls throw the same error until ReleaseUnused drops
  // that picture.
  if (!failed_.empty()) throw Failure(*failed_.front(), failed_.front()->namedAt_);
}

void PictureLibrary::ReleaseUnused() {
  // The local holds these shares until the function returns, so their counts stay above 1 in the
  // loop below; the next call may drop them.
  const auto keep = std::exchange(wanted_, {});  // asked for since the last call: kept this once more
  // Two owners are pictures_ and failed_ itself, so nobody else holds the picture. This must
  // precede the loop, or the share in failed_ would keep the entry alive.
  std::erase_if(failed_, [](const auto& p) { return p.use_count() <= 2; });
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.use_count() == 1 ? pictures_.erase(it) : std::next(it);
}

std::vector<RasterResult> PictureLibrary::TakeOtherResults() { return std::exchange(others_, {}); }

}  // namespace eng
