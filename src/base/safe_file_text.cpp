/*
 * Builds the message for an append or read problem; a failed open or write takes its reason from
 * errno if recorded, otherwise from the string table.
 */
#include <cstring>

#include "base/file_problem.h"
#include "base/safe_file.h"
#include "base/string_table.h"

namespace rp58 {

namespace {

std::string Reason(int fallbackId, int error) {
  // strerror may reuse its buffer on a later call, so the text is copied into a string at once.
  if (error != 0) return std::strerror(error);
  return std::string(LocalText(fallbackId));
}

}  // namespace

std::string FileProblemText(const std::string& path, const AppendResult& problem) {
  switch (problem.result) {
    case FileAppend::Ok:
      return path;
    case FileAppend::NotRegular:
      return path + ": " + std::string(LocalText(sid::kNotARegularFile));
    case FileAppend::CannotOpen:
      return path + ": " + Reason(sid::kFileCannotOpen, problem.error);
    case FileAppend::CannotWrite:
      return path + ": " + Reason(sid::kFileCannotWrite, problem.error);
  }
  return path;
}

std::string FileProblemText(const std::string& path, FileRead problem) {
  return FileReadProblem(problem, path);
}

}  // namespace rp58
