/*
 * Runs picture-making jobs on worker threads and hands the results back in batches. Submit queues
 * a numbered job and wakes a worker; Impl::Run takes it, works with the mutex released and files a
 * result, which Poll or Wait swaps out. The mutex guards the job queue, the results, the counters
 * and the stop flag.
 */
#include "engine/render/raster_queue.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/render/svg_document.hpp"

namespace eng {

Image RasterResult::Take() {
  if (error) std::rethrow_exception(error);
  if (!image) throw std::logic_error("RasterResult::Take called twice for " + name);
  Image out = std::move(*image);
  // A moved-from optional still counts as full, so it is emptied to let a second call be noticed.
  image.reset();
  return out;
}

struct RasterQueue::Impl {
  struct Job {
    RasterTicket ticket;
    std::string name;
    std::function<Image()> work;
  };

  mutable std::mutex mutex;
  std::condition_variable jobReady;
  std::condition_variable jobDone;
  std::deque<Job> jobs;
  std::vector<RasterResult> done;
  std::size_t outstanding = 0;  // submitted, not yet handed over
  bool stopping = false;
  RasterTicket nextTicket = 1;
  std::vector<std::thread> threads;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      // The condition is tested before sleeping and after each wake-up, so a job queued while all
      // workers were busy is not missed.
      jobReady.wait(lock, [&] { return stopping || !jobs.empty(); });
      if (stopping) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      RasterResult result{job.ticket, std::move(job.name), std::nullopt, nullptr};
      // An exception leaving a thread would end the program, so it is stored for Take to rethrow.
      try {
        result.image = job.work();
      } catch (...) {
        result.error = std::current_exception();
      }
      job.work = nullptr;  // release what the job held before reporting it done
      lock.lock();
      done.push_back(std::move(result));
      jobDone.notify_all();
    }
  }
};

RasterQueue::RasterQueue(unsigned workers) : impl_(std::make_unique<Impl>()) {
  SvgDocument::PrepareLibraries();
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency() - 1);
  impl_->threads.reserve(workers);
  for (unsigned i = 0; i < workers; ++i) impl_->threads.emplace_back([this] { impl_->Run(); });
}

RasterQueue::~RasterQueue() {
  {
    std::lock_guard lock(impl_->mutex);
    // Set under the mutex so that no worker can test the flag, miss the change and then sleep
    // through the notification.
    impl_->stopping = true;
  }
  impl_->jobReady.notify_all();
  // Workers use Impl until they return, so they must be joined before it is destroyed.
  for (std::thread& t : impl_->threads) t.join();
}

RasterTicket RasterQueue::Submit(std::string name, std::function<Image()> job) {
  RasterTicket ticket;
  {
    std::lock_guard lock(impl_->mutex);
    ticket = impl_->nextTicket++;
    impl_->jobs.push_back({ticket, std::move(name), std::move(job)});
    ++impl_->outstanding;
  }
  impl_->jobReady.notify_one();
  return ticket;
}

RasterTicket RasterQueue::SubmitSvg(std::string path, float scale) {
  // Copied before the path is moved into the job.
  std::string name = path;
  return Submit(std::move(name),
                [path = std::move(path), scale] { return SvgDocument::Load(path).Rasterise(scale); });
}

RasterTicket RasterQueue::SubmitSvg(std::shared_ptr<const SvgDocument> document, float scale) {
  std::string name = document->path();
  return Submit(std::move(name),
                [document = std::move(document), scale] { return document->Rasterise(scale); });
}

std::vector<RasterResult> RasterQueue::Poll() {
  std::lock_guard lock(impl_->mutex);
  std::vector<RasterResult> out;
  out.swap(impl_->done);
  impl_->outstanding -= out.size();
  return out;
}

std::vector<RasterResult> RasterQueue::Wait() {
  std::unique_lock lock(impl_->mutex);
  // Finished results stay counted until handed over: with 3 outstanding and 1 done, this sleeps
  // until done holds 3. With nothing outstanding it returns an empty list at once.
  impl_->jobDone.wait(lock, [&] { return impl_->done.size() == impl_->outstanding; });
  std::vector<RasterResult> out;
  out.swap(impl_->done);
  impl_->outstanding -= out.size();
  return out;
}

std::size_t RasterQueue::Outstanding() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->outstanding;
}

unsigned RasterQueue::workers() const { return unsigned(impl_->threads.size()); }

}  // namespace eng
