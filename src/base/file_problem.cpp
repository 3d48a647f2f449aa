/*
 * Turns a read result into one line of text by putting the path into a string-table entry; only Ok
 * skips the table.
 */
#include "base/file_problem.h"

#include "base/string_table.h"

namespace rp58 {

std::string FileReadProblem(FileRead result, const std::string& path) {
  switch (result) {
    case FileRead::Ok:
      return path;
    case FileRead::NotRegular:
      return FormatString(sid::kPathNotRegular, path);
    case FileRead::TooLarge:
      return FormatString(sid::kPathTooLarge, path);
    case FileRead::CannotOpen:
    case FileRead::ReadError:
      break;
  }
  return FormatString(sid::kPathCannotRead, path);
}

}  // namespace rp58
