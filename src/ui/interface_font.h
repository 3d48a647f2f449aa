// The interface's own CJK glyphs: a small font, built in, holding exactly the
// CJK characters of the tool's texts. Registered from memory and placed right
// after each interface font's primary family, it draws the Chinese texts
// without loading the system's large CJK font; anything it lacks (file names,
// user data) still falls back to the system's fonts.
#pragma once

#include <QFont>
#include <QString>
#include <cstddef>

namespace rp58 {

// Generated at build time (cmake/interface_font.py); size 0 when the build
// had no font tools or no CJK font.
extern const unsigned char kInterfaceFontData[];
extern const std::size_t kInterfaceFontSize;
extern const char kInterfaceFontSource[];  // family the glyphs were cut from

// Registers the built-in font (once) and puts it into the application's
// fonts. Call before the first window is made. Returns its family, or an
// empty string when there is none.
QString InstallInterfaceFont();

// `font` drawing CJK through the built-in font: its family resolved to the
// one the system really uses, then the built-in one. `font` itself when
// there is no built-in font.
QFont WithInterfaceFont(QFont font);

}  // namespace rp58
