// The font configuration read on a thread of its own: one at a time, waited
// for once, and fonts usable after it.
#include "ui/font_preload.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <optional>

#include "support/qt_test_app.h"

namespace rp58 {
namespace {

TEST(FontPreloadTest, OneAtATimeWaitedForOnceAndFontsWorkAfterIt) {
  FontPreload::Wait();  // none running: returns at once
  std::optional<FontPreload> first(std::in_place);
  {
    const FontPreload second;  // starts nothing while the first runs
  }
  FontPreload::Wait();
  FontPreload::Wait();  // already done
  first.reset();
  test::TestApp();
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  const FontPreload again;  // a new one may start once the first has gone
}

}  // namespace
}  // namespace rp58
