// How an outside service reports the end of something it was asked to do. A service finishes its work on its
// own threads; the result is always handed back on the game's main thread (see main_queue.hpp).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class TaskStatus { Completed, Canceled, Faulted };

// One error of a faulted task. `serviceCode` is the service's own error name when the service raised it
// (empty for any other failure, such as a lost connection).
struct TaskError {
  std::string serviceCode;
  std::string message;
};

struct TaskResult {
  TaskStatus status = TaskStatus::Completed;
  std::vector<TaskError> errors;  // only for Faulted

  static TaskResult Done() { return {}; }
  static TaskResult Canceled() { return {TaskStatus::Canceled, {}}; }
  static TaskResult Fault(std::string serviceCode, std::string message) {
    return {TaskStatus::Faulted, {{std::move(serviceCode), std::move(message)}}};
  }
};

using TaskCallback = std::function<void(const TaskResult&)>;

}  // namespace platform
