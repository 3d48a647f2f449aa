// What the fuzz targets share: a check that stops the run where libFuzzer
// sees it, and a fresh document.
#pragma once

#include <cstdlib>

#include "image/document_data.h"

namespace rp58::fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Every group's defaults, packed and read back as a loaded file would be.
inline const DocumentData& FreshDocument() {
  static const DocumentData doc = [] {
    DocumentData d;
    SetDocumentDefaults(d);
    PackAll(d);
    UnpackAll(d);
    return d;
  }();
  return doc;
}

}  // namespace rp58::fuzz
