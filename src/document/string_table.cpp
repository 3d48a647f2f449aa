/*
 * Looks up fixed texts by number and fills in their "%1". The texts sit in a constant array
 * searched by halving, which is why its order by id is checked at compile time. An id without an
 * entry gives an empty text, and FormatString then returns an empty string too.
 */
#include "document/string_table.h"

#include <algorithm>
#include <iterator>

namespace rp58 {
namespace {

struct StringEntry {
  int id;
  std::string_view text;
};

// One table for the whole program, sorted by id. Add new texts in id order.
constexpr StringEntry kStrings[] = {
    {32, "文件打开错误\r\nFile Name = %1"},
    {33, "文件写入错误"},
    {34, "文件读取错误\r\nFile Name = %1"},
    {35, "文件打开错误\r\n%1"},
    {36, "是否写入默认文件?"},
    {37, "文件不能打开.\r\n文件格式不合法或不支持"},
    {49, "文件属性为只读.\r\nFile Name = %1"},
    {53, "Do you copy Ch%1 data to Ch %2?\n(Only visible columns)"},
};

constexpr bool StrictlySorted() {
  return std::adjacent_find(std::begin(kStrings), std::end(kStrings),
                            [](const StringEntry& a, const StringEntry& b) {
                              // Using >= rather than > makes a duplicate id stop the build as
                              // well.
                              return a.id >= b.id;
                            }) == std::end(kStrings);
}
static_assert(StrictlySorted(), "string table ids must be unique and in ascending order");

}  // namespace

std::string_view StringText(int id) {
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                   [](const StringEntry& e, int key) { return e.id < key; });
  if (it == std::end(kStrings) || it->id != id) return {};
  return it->text;
}

std::string SubstituteArg(std::string_view text, std::string_view arg) {
  std::string out;
  out.reserve(text.size() + arg.size());
  for (std::size_t i = 0; i < text.size();) {
    // A lone '%' at the end compares unequal and is copied. The argument "%1" put into "Ch%1"
    // gives "Ch%1" again, since only text is scanned.
    if (text.compare(i, 2, "%1") == 0) {
      out.append(arg);
      i += 2;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::string FormatString(int id, std::string_view arg) {
  return SubstituteArg(StringText(id), arg);
}

}  // namespace rp58
