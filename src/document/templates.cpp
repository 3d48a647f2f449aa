/*
 * Maps channel spacing codes to template file names and recognises such a name at the end of a
 * path, ignoring the case of ASCII letters.
 */
#include "document/templates.h"

#include <algorithm>

namespace rp58 {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view TemplateName(int code) {
  return code >= 0 && code < kTemplateCount ? kTemplateNames[static_cast<std::size_t>(code)]
                                            : std::string_view{};
}

std::string JoinPath(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

bool IsTemplateName(std::string_view path) {
  const auto slash = path.rfind('/');
  // A path ending in '/' leaves an empty name, which matches no template.
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::any_of(kTemplateNames.begin(), kTemplateNames.end(),
                     [&](std::string_view name) { return EqualsIgnoringCase(file, name); });
}

}  // namespace rp58
