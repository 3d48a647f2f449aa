// The application's style: the platform's own, except that the icons of the
// menu bar's and the tool bars' overflow buttons are read only when one is
// first drawn. Reading them at once (as each bar does when it is made) loads
// the image-format plugins and decodes images that a window wide enough to
// show every menu and button never draws.
#pragma once

namespace rp58 {

// Call before the first widget is made; later calls do nothing.
void InstallInterfaceStyle();

}  // namespace rp58
