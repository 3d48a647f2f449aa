#include "app/command_plugins.h"

namespace rp58 {

void InstallCommandPlugins(CommandPlugins& plugins) {
  // One line per family, e.g. plugins.upload = RunUploadSequence;
  (void)plugins;
}

}  // namespace rp58
