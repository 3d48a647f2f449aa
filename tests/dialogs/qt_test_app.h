// The dialogs' tests use the one QApplication of a GUI test process.
#pragma once

#include "../app/qt_test_app.h"

namespace rp58::test {

inline QApplication& App() { return TestApp(); }

}  // namespace rp58::test
