/*
 * Synthesises sounds on one worker thread and hands the clips to the owning thread. A requested
 * name moves from queue to working to results under the lock, then Poll or GetOrLoadNow takes it
 * into ready_. That map has no lock, so the methods touching it belong on one thread; the worker
 * never does.
 */
#include "engine/audio/audio_library.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/audio/recipe_fault.hpp"
#include "engine/audio/sound_recipes.hpp"

namespace eng {

// State shared with the worker thread; everything in it is guarded by `lock`.
struct AudioLibrary::Shared {
  struct Result {
    std::string name;
    ClipRef clip;
    std::exception_ptr error;
  };

  std::mutex lock;
  std::condition_variable wake;  // new work, or stop
  std::condition_variable done;  // a result arrived
  std::deque<std::string> queue;
  std::string working;  // the name being synthesised now, if any
  std::vector<Result> results;
  bool stop = false;
  std::thread worker;

  void Run(const std::filesystem::path& dir) {
    std::unique_lock guard(lock);
    while (true) {
      wake.wait(guard, [&] { return stop || !queue.empty(); });
      // Tested before the queue, so work still waiting at shutdown is dropped.
      if (stop) return;
      working = std::move(queue.front());
      queue.pop_front();
      // A private copy, readable after the lock is released.
      const std::string name = working;
      // Synthesis runs unlocked, so Request and Poll need not wait for it.
      guard.unlock();
      Result r{name, nullptr, nullptr};
      try {
        r.clip = std::make_shared<const AudioClip>(SynthesizeSound(dir, name));
      } catch (...) {
        // An exception leaving the thread function would end the program, so it is stored and
        // rethrown on the thread that collects the result.
        r.error = std::current_exception();
      }
      guard.lock();
      // Cleared and replaced by a result under one lock, so a waiter that sees the name gone from
      // working finds its result.
      working.clear();
      results.push_back(std::move(r));
      done.notify_all();
    }
  }
};

AudioLibrary::AudioLibrary(std::filesystem::path soundsDir)
    : dir_(std::move(soundsDir)), shared_(std::make_shared<Shared>()) {}

AudioLibrary::~AudioLibrary() {
  {
    std::lock_guard guard(shared_->lock);
    // Set under the lock so the worker cannot miss the wake-up between testing the condition and
    // going to sleep.
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  // Waits for a sound in progress to finish. The worker holds a plain pointer to Shared, which
  // therefore has to outlive it; without a single request there is no thread to join.
  if (shared_->worker.joinable()) shared_->worker.join();
}

bool AudioLibrary::HasRecipe(std::string_view name) const {
  return Find(name) || std::filesystem::exists(dir_ / (std::string(name) + ".yaml"));
}

void AudioLibrary::Request(std::string_view name) {
  if (Find(name)) return;
  const std::filesystem::path file = dir_ / (std::string(name) + ".yaml");
  if (!std::filesystem::exists(file))
    throw sound::RecipeFault(file.string(), 0, std::string(name), "no such sound recipe");
  {
    std::lock_guard guard(shared_->lock);
    // Looks in all three places a name can be, so repeated requests cause one synthesis. A failed
    // name can be queued again once its result has been taken.
    const bool queued =
        std::find(shared_->queue.begin(), shared_->queue.end(), name) != shared_->queue.end() ||
        shared_->working == name ||
        std::any_of(shared_->results.begin(), shared_->results.end(),
                    [&](const Shared::Result& r) { return r.name == name; });
    if (queued) return;
    shared_->queue.emplace_back(name);
    if (!shared_->worker.joinable())
      shared_->worker = std::thread([s = shared_.get(), dir = dir_] { s->Run(dir); });
  }
  shared_->wake.notify_one();
}

std::vector<std::string> AudioLibrary::Poll() {
  std::vector<Shared::Result> results;
  {
    std::lock_guard guard(shared_->lock);
    // Swapping keeps the lock short; the clips are filed without it.
    results.swap(shared_->results);
  }
  std::vector<std::string> names;
  std::exception_ptr firstError;
  for (Shared::Result& r : results) {
    if (r.error) {
      // Later clips are still stored before the first failure is rethrown.
      if (!firstError) firstError = r.error;
      continue;
    }
    ready_.emplace(r.name, std::move(r.clip));
    names.push_back(std::move(r.name));
  }
  if (firstError) std::rethrow_exception(firstError);
  return names;
}

ClipRef AudioLibrary::Find(std::string_view name) const {
  auto it = ready_.find(name);
  return it == ready_.end() ? nullptr : it->second;
}

ClipRef AudioLibrary::GetOrLoadNow(std::string_view name) {
  if (ClipRef clip = Find(name)) return clip;
  Shared& s = *shared_;
  {
    std::unique_lock guard(s.lock);
    // Not started yet: take it off the worker's list and do it here.
    auto queued = std::find(s.queue.begin(), s.queue.end(), name);
    // Once erased under the lock, the name can no longer be picked up by the worker.
    if (queued != s.queue.end()) s.queue.erase(queued);
    // Started: wait for it rather than doing the work twice.
    s.done.wait(guard, [&] { return s.working != name; });
    auto r = std::find_if(s.results.begin(), s.results.end(),
                          [&](const Shared::Result& x) { return x.name == name; });
    if (r != s.results.end()) {
      Shared::Result result = std::move(*r);
      s.results.erase(r);
      guard.unlock();
      // A failure in the worker reaches this caller just as one from synthesising here would.
      if (result.error) std::rethrow_exception(result.error);
      ready_.emplace(result.name, result.clip);
      return result.clip;
    }
  }
  // Reached when the name was never requested or was still queued; the lock is released by now, so
  // the worker can carry on with other sounds.
  ClipRef clip = std::make_shared<const AudioClip>(SynthesizeSound(dir_, name));
  ready_.emplace(std::string(name), clip);
  return clip;
}

int AudioLibrary::Pending() const {
  std::lock_guard guard(shared_->lock);
  // The three terms are read under one lock, so a name moving between them is not counted twice or
  // missed.
  return static_cast<int>(shared_->queue.size() + shared_->results.size()) +
         (shared_->working.empty() ? 0 : 1);
}

}  // namespace eng
