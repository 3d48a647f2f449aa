#include "ui/font_preload.h"

namespace rp58 {

// Windows keeps its fonts in a system service that Qt asks directly: there
// is no configuration to read ahead, so no thread is started.
FontPreload::FontPreload() = default;

FontPreload::~FontPreload() = default;

void FontPreload::Wait() {}

}  // namespace rp58
